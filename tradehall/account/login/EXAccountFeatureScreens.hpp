#pragma once

#include "tradehall/base/core/services/EXAccountScreens.hpp"

namespace Tradehall {

// The account feature's screens for the features that open them.
class EXAccountFeatureScreens final : public EXAccountScreens {
public:
    void presentEntry(bool showSignup) override;
    std::shared_ptr<platform::UIViewController> webLoginScreen(const std::string& code, const std::string& ipAddress,
                                                               const std::string& equipment) override;
    std::shared_ptr<platform::UIViewController> thirdPartyBindingsScreen() override;
};

}  // namespace Tradehall
