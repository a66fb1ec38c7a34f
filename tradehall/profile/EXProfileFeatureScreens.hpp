/*
 * Declares the profile side of the EXProfileScreens interface, through which a caller gets screens
 * as base-class pointers and needs no header of the screens themselves.
 */
#pragma once

#include "tradehall/base/core/services/EXProfileScreens.hpp"

namespace Tradehall {

// The profile feature's screens for the home page.
class EXProfileFeatureScreens final : public EXProfileScreens {
public:
    std::shared_ptr<platform::UIViewController> personalCentreScreen() override;
    std::shared_ptr<platform::UIViewController> messagesScreen() override;
    std::shared_ptr<platform::UIViewController> noticesScreen() override;
    std::shared_ptr<platform::UIViewController> noticeScreen(const std::string& id, const std::string& title) override;
};

}  // namespace Tradehall
