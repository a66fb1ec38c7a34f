#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Seam.hpp"

namespace Tradehall {

// What the login flow asks of the screens around it. The program hands its
// implementation in at start-up; tests hand in a fake.
class EXLoginFlowUI {
public:
    virtual ~EXLoginFlowUI() = default;
    virtual void showSuccess(const std::string& text) = 0;
    virtual void showFail(const std::string& text) = 0;
    // The "already registered" alert; `onConfirm` runs on its confirm button.
    virtual void confirmAlreadyRegistered(std::function<void()> onConfirm) = 0;
    // Closes the whole presented login flow, then runs `completion`.
    virtual void dismissLoginFlow(std::function<void()> completion) = 0;
    // Once the login's screens are gone: a pending game authorisation; the
    // program adds the prompt to set a quick unlock.
    virtual void loginCompleted();

    static EXLoginFlowUI& shared();
    static std::shared_ptr<EXLoginFlowUI> install(std::shared_ptr<EXLoginFlowUI> impl);
};

using ScopedLoginFlowUI = platform::ScopedSeam<EXLoginFlowUI>;

// The program's: the kit's toasts and alert, and the presented login flow
// closed from the window.
class EXScreenLoginFlowUI : public EXLoginFlowUI {
public:
    void showSuccess(const std::string& text) override;
    void showFail(const std::string& text) override;
    void confirmAlreadyRegistered(std::function<void()> onConfirm) override;
    void dismissLoginFlow(std::function<void()> completion) override;
};

// The end of every way into an account: keeps the login, loads the profile
// (which hands the account to every store and the contract framework), says
// so and closes the flow; a profile that cannot be loaded logs out again.
// `done` runs with the outcome.
void completeLogin(const std::string& token, const std::string& quickToken, const std::string& account,
                   std::function<void(bool)> done = {});

}  // namespace Tradehall
