#pragma once

#include <memory>

#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"

namespace Tradehall {

// The set-up screen of each bind-first checklist item.
class ShellSafetyItemScreens final : public EXSafetyItemScreens {
public:
    std::shared_ptr<platform::UIViewController> screenFor(SafetyTypes type) override;
};

// The login flow's screens, followed by the prompt to set a quick unlock
// when the account has none.
class ShellLoginFlowUI final : public EXScreenLoginFlowUI {
public:
    void loginCompleted() override;
};

}  // namespace Tradehall
