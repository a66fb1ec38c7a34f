#pragma once

#include "tradehall/base/core/services/EXRedPacketFormScreens.hpp"

namespace Tradehall {

// The red-packet feature's send form for the screens that open it.
class EXRedPacketFeatureScreens : public EXRedPacketFormScreens {
public:
    std::shared_ptr<platform::UIViewController> makeSendForm() override;
    std::shared_ptr<platform::UIView> makeEnvelope() override;
    std::shared_ptr<platform::UIView> showEnvelope(std::shared_ptr<platform::UIView> envelope,
                                                   const std::shared_ptr<platform::UIViewController>& page,
                                                   std::function<EXOTCSafetyCheckVm&()> checker) override;
};

}  // namespace Tradehall
