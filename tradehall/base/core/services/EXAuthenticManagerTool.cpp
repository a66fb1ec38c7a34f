/*
 * Decides whether the user may trade C2C, deposit or withdraw, and prompts for identity
 * verification when not. getKycRightInfo() fetches the allowance and stores it in UserAuthInfo;
 * allows() later reads that stored copy without a request of its own, and checkKycPermission()
 * wraps it with the alert. So a load must have succeeded before kinds 0 to 2 can pass.
 */
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

bool EXKycUserWithdrawAmountInfo::allowsWithdrawal() const {
    // Withdrawal depends on an amount compared with zero, while deposits and C2C depend on a
    // status equal to "1".
    return Keelbase::isBig(withdrawAmount, "0");
}

namespace {

// The allowance requests under way; dropped with the run.
struct KycRightRequests {
    // Lives in the app context because getKycRightInfo() is static and returns before the reply;
    // the bag keeps each subscription alive until then.
    rx::DisposeBag bag;
};

}  // namespace

UserAuthInfo& UserAuthInfo::shared() {
    return platform::AppContext::current().get<UserAuthInfo>();
}

void EXAuthenticManagerTool::getKycRightInfo(const std::optional<std::string>& symbol,
                                             std::function<void(const EXKycUserWithdrawAmountInfo&)> completion,
                                             std::function<void()> failed) {
    const auto token = savedLoginToken();
    // Without a saved login neither callback runs, so a caller must not wait on one to end a
    // loading state.
    if (!token) return;
    platform::AppContext::current().get<KycRightRequests>().bag.insert(
        mapModel<EXKycUserWithdrawAmountInfo>(
            NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getKycRightInfo(symbol)))
            .subscribe(
                [completion, asked = *token](const EXKycUserWithdrawAmountInfo& info) {
                    // The allowance of a user who has logged out since must not outlive them.
                    if (savedLoginToken() != asked) return;
                    // A reference to the stored optional, so the old allowance has to be compared
                    // before the assignment below overwrites it. The first load finds it empty and
                    // never counts as decided. If depositStatus was "0" and the reply says "1",
                    // decided is true and the profile is reloaded; a changed withdrawAmount that
                    // stays above zero does not trigger that.
                    auto& held = UserAuthInfo::shared().kycRight;
                    // A review decided since the last allowance moves the profile's level too,
                    // which withdrawals and transfers ask.
                    const bool decided = held && (held->allowsDeposit() != info.allowsDeposit() ||
                                                  held->allowsWithdrawal() != info.allowsWithdrawal());
                    // Stored before the completion runs, so a completion that calls allows()
                    // already sees the new allowance.
                    held = info;
                    if (decided) UserInfoEntity::sharedInstance()->getUserInfo({}, {});
                    if (completion) completion(info);
                },
                [failed, asked = *token](const rx::Error&) {
                    // A failure leaves the stored allowance as it was, and after a logout or a
                    // change of token it is not reported.
                    if (failed && savedLoginToken() == asked) failed();
                }));
}

bool EXAuthenticManagerTool::allows(int kind) {
    // Kinds outside 0 to 2 skip the allowance and ask the profile's level, so allows(3) can be
    // true while kycRight is still empty.
    if (kind != 0 && kind != 1 && kind != 2) return UserInfoEntity::sharedInstance()->authLevel == "1";
    const auto& right = UserAuthInfo::shared().kycRight;
    // Not loaded yet counts as refused, the same answer as a real refusal.
    if (!right) return false;
    if (kind == 0) return right->c2cStatus == "1";
    if (kind == 1) return right->allowsDeposit();
    return right->allowsWithdrawal();
}

// Returns at once; on false the user's choice arrives later through the alert's handler, which
// therefore captures kind and both callbacks by value. A caller should stop its action on false
// and continue from the callbacks.
bool EXAuthenticManagerTool::checkKycPermission(int kind, std::function<void()> later, std::function<void()> verify) {
    if (allows(kind)) return true;
    auto alert = Keelbase::EXCommonAlert::create();
    alert->configAlert(nullptr, Keelbase::localized("kyc_common_title"), Keelbase::localized("kyc_common_content"),
                       std::nullopt, Keelbase::localized("kyc_common_button_later"),
                       Keelbase::localized("kyc_common_button_verify"), std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, [kind, later, verify](Keelbase::BottomBtnType button) {
                           if (button == Keelbase::BottomBtnType::sure) {
                               // A given verify callback replaces the levels screen rather than
                               // running before it.
                               if (verify) return verify();
                               if (auto levels = EXIdentityScreens::shared().levelsScreen())
                                   Keelbase::AppService::pushOnTop(levels);
                           } else if (later) {
                               // With no later callback, kinds 1 and 2 leave the page for the
                               // assets root, while kind 0 or 3 just stays where it is.
                               later();
                           } else if (kind == 1 || kind == 2) {
                               popToAssetsRoot();
                           }
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
    return false;
}

void EXAuthenticManagerTool::openIdentityVerification() {
    if (auto entry = EXIdentityScreens::shared().entryScreen()) Keelbase::AppService::pushOnTop(entry);
}

void EXAuthenticManagerTool::popToAssetsRoot() {
    EXIdentityScreens::shared().popToAssetsRoot();
}

EXKycUserWithdrawAmountInfo EXKycUserWithdrawAmountInfo::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that gives no record becomes a default one, whose empty depositStatus is not
    // "1", so deposits stay refused.
    return makeRecord<EXKycUserWithdrawAmountInfo>(d).value_or(EXKycUserWithdrawAmountInfo{});
}

}  // namespace Tradehall
