#pragma once

#include <memory>
#include <string>

#include "platform/core/Seam.hpp"
#include "tradehall/base/kit/views/alerts/SafeSetItem.hpp"

namespace platform {
class UIViewController;
}

namespace Tradehall {

class EXOTCSafetyAlert;

// The set-up screen of each checklist item (the nickname, the bindings, the
// identity, the fund password, the payment methods), made by the program,
// which knows the features above the checks.
class EXSafetyItemScreens {
public:
    virtual ~EXSafetyItemScreens() = default;
    // A new screen for the item; none for `none`.
    virtual std::shared_ptr<platform::UIViewController> screenFor(SafetyTypes type) = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXSafetyItemScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXSafetyItemScreens> install(std::shared_ptr<EXSafetyItemScreens> impl);
};

using ScopedSafetyItemScreens = platform::ScopedSeam<EXSafetyItemScreens>;

// The checks before a sensitive action: each reads the current user and the
// configuration afresh, answers true when the action may go on, and
// otherwise shows the checklist of what is missing and answers false. A
// picked item opens its set-up screen on the screen that asked.
class EXOTCSafetyCheckVm : public std::enable_shared_from_this<EXOTCSafetyCheckVm> {
public:
    static EXOTCSafetyCheckVm& shared();
    static std::shared_ptr<EXOTCSafetyCheckVm> create() { return std::make_shared<EXOTCSafetyCheckVm>(); }

    // The screen of the last failing check, held weakly so a closed screen is not kept.
    std::weak_ptr<platform::UIViewController> currentVc;
    // The checklist the last failing check showed (kept until its choice is reported).
    std::shared_ptr<EXOTCSafetyAlert> shownAlert;

    bool checkGoogleBinding(const std::shared_ptr<platform::UIViewController>& vc);
    bool checkGoogleForWithdraw(const std::shared_ptr<platform::UIViewController>& vc);
    bool checkSecurity(const std::shared_ptr<platform::UIViewController>& vc);
    // The nickname, a verified identity and the authenticator, whatever the
    // configuration enforces.
    bool checkOtcBasic(const std::shared_ptr<platform::UIViewController>& vc);
    bool showSettingAlert(const std::shared_ptr<platform::UIViewController>& vc, bool hasPayment);
    // `scene` "1" is trading; anything else a deposit, withdrawal or transfer.
    bool checkKyc(const std::shared_ptr<platform::UIViewController>& vc, const std::string& scene);
    std::shared_ptr<EXOTCSafetyAlert> showSafetyAlert(SafetyTypes type, const std::string& messageKey);
    // The checklist of `types` as a sheet from the bottom over `vc`; a picked
    // item opens its set-up screen there.
    void showChecklistSheet(const std::shared_ptr<platform::UIViewController>& vc, const std::string& titleKey,
                            const std::string& messageKey, const std::vector<SafetyTypes>& types);
    void openSafetyItem(SafetyTypes type);

    // The shared predicates (Google enforced when "is_enforce_google_auth" is "1").
    static bool isBindingSatisfied();
    static bool needsGoogleBinding();
    static bool needsPhoneOrGoogleBinding();

private:
    std::shared_ptr<EXOTCSafetyAlert> makeAlert(const std::string& titleKey, const std::string& messageKey,
                                                const std::vector<SafetyTypes>& types, bool hasPayment);
    bool failCentred(const std::shared_ptr<platform::UIViewController>& vc, const std::string& titleKey,
                     const std::string& messageKey, const std::vector<SafetyTypes>& types, bool hasPayment = false);
};

}  // namespace Tradehall
