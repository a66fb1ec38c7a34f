#include "tradehall/services/EXAuthenticManagerTool.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/settings/XUserDefault.hpp"

namespace Tradehall {

bool EXKycUserWithdrawAmountInfo::allowsWithdrawal() const {
    return Keelbase::isBig(withdrawAmount, "0");
}

namespace {

// The allowance requests under way; dropped with the run.
struct KycRightRequests {
    rx::DisposeBag bag;
};

}  // namespace

UserAuthInfo& UserAuthInfo::shared() {
    return platform::AppContext::current().get<UserAuthInfo>();
}

void EXAuthenticManagerTool::getKycRightInfo(const std::optional<std::string>& symbol,
                                             std::function<void(const EXKycUserWithdrawAmountInfo&)> completion) {
    const auto token = savedLoginToken();
    if (!token) return;
    platform::AppContext::current().get<KycRightRequests>().bag.insert(
        mapModel<EXKycUserWithdrawAmountInfo>(
            NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getKycRightInfo(symbol)))
            .subscribe(
                [completion, asked = *token](const EXKycUserWithdrawAmountInfo& info) {
                    // The allowance of a user who has logged out since must not outlive them.
                    if (savedLoginToken() != asked) return;
                    UserAuthInfo::shared().kycRight = info;
                    if (completion) completion(info);
                },
                [](const rx::Error&) {}));
}

bool EXAuthenticManagerTool::checkKycPermission(int kind, std::function<void()> later, std::function<void()> verify) {
    const auto& right = UserAuthInfo::shared().kycRight;
    if (right && ((kind == 1 && right->allowsDeposit()) || (kind == 2 && right->allowsWithdrawal()))) return true;
    auto alert = Keelbase::EXCommonAlert::create();
    alert->configAlert(nullptr, Keelbase::localized("kyc_common_title"), Keelbase::localized("kyc_common_content"),
                       std::nullopt, Keelbase::localized("kyc_common_button_later"),
                       Keelbase::localized("kyc_common_button_verify"), std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, [later, verify](Keelbase::BottomBtnType button) {
                           if (button == Keelbase::BottomBtnType::sure) {
                               if (verify) verify();
                           } else if (later) {
                               later();
                           }
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
    return false;
}

}  // namespace Tradehall
