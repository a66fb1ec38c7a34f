#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"

namespace platform {
class UIViewController;
}

namespace Tradehall {

class EXInputSheetModel;

// The security centre's switches that reach the exchange: the gesture lock
// (its codes sheet, closing it, or the token its drawing screens register
// with) and the linked wallets' login protection. The stored user follows
// only a change the exchange took.
class EXSecuritySwitchesVm : public std::enable_shared_from_this<EXSecuritySwitchesVm> {
public:
    static std::shared_ptr<EXSecuritySwitchesVm> create() { return std::make_shared<EXSecuritySwitchesVm>(); }

    // A gesture is stored for the current user.
    static bool gestureSet();
    // Turning one quick login on while the other is on is refused: its message.
    static std::string fastLoginConflict(const std::string& rowKey, bool on);

    // The gesture sheet: the password, then the SMS and authenticator codes the account has on.
    std::vector<std::shared_ptr<EXInputSheetModel>> gestureRows() const;
    void sendGestureSms();
    // The sheet's form: closes a set gesture, or opens one (`onGestureToken`).
    // A missing field is said, and nothing is sent.
    void submitGesture(const std::map<std::string, std::string>& form);

    // Asks the exchange to turn the protection the other way from the user's record.
    void toggleWalletProtection();

    // The screen whose loading indicator covers the protection request.
    std::weak_ptr<platform::UIViewController> loadingScreen;
    // What the last change that went through says, for the person.
    std::string notice;

    // A refusal of the input, for the person.
    std::function<void(const std::string&)> onFail;
    // The stored state changed (the rows redraw).
    std::function<void()> onChange;
    // The gesture was closed at the exchange and here.
    std::function<void()> onGestureClosed;
    // The exchange opened a gesture registration: its token.
    std::function<void(const std::string&)> onGestureToken;
    // The protection changed at the exchange: its new state.
    std::function<void(bool)> onProtectionChanged;

private:
    void say(const std::string& text);
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
