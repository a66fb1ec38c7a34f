#pragma once

#include <memory>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/views/alerts/SafeSetItem.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/EXOTCOrderEnums.hpp"
#include "tradehall/otc/EXOrderInfoModelFactory.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXCountDownBtnFooter;

// How the order detail's footer is set for an order: what the table of
// states says, applied by `configOrderFooter`.
struct EXOrderFooterConfig {
    enum class Countdown { unchanged, started, stopped };
    bool touched = false;  // false: no side, the footer stays as it is
    bool hidden = false;
    bool removeLeft = false;
    std::string leftKey;   // text keys; empty gives an empty title
    std::string rightKey;
    std::optional<bool> rightEnabled;  // none: unchanged
    Countdown countdown = Countdown::unchanged;
};

// Where the trade gate stops for a user, advert and balance.
struct EXOTCGateStep {
    enum class Kind { login, safety, noPayment, lowBalance, check };
    Kind kind = Kind::check;
    std::vector<SafetyTypes> items;  // safety: the settings to offer
    std::string messageKey;
    bool hasPayment = false;
};

// The OTC view model one screen owns: the order-state tables the order
// detail asks, and (with the trade gate) the prompts of its screen.
class EXOTCVm : public std::enable_shared_from_this<EXOTCVm> {
public:
    // What a footer button stands for.
    enum ActionCode { cancelOrder = 0, buyerPaid = 1, refresh = 2, appeal = 3, sellerRelease = 4, cancelAppeal = 5,
                      noAction = 6 };

    static std::shared_ptr<EXOTCVm> create() { return std::make_shared<EXOTCVm>(); }

    std::shared_ptr<EXOrderInfoModelFactory> modelConfiger = EXOrderInfoModelFactory::create();
    std::weak_ptr<platform::UIViewController> currentVc;
    rx::DisposeBag disposebag;
    std::function<void()> refreshList;
    CoinMapItem otcCoinMap;

    static std::optional<std::string> orderTipText(const EXOTCOrderDetailModel& order);
    static bool isOrderInProgress(const std::string& status);
    static EXOrderFooterConfig orderFooterConfig(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order);
    static void configOrderFooter(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order,
                                  EXCountDownBtnFooter& footer);
    static int orderActionCode(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order, bool leftButton);
    // The gate before the order form: login, then for a buyer the nickname
    // and identity; for a seller the basic safety, the fund password, a
    // payment method the advert takes, and the balance, first failing first.
    static EXOTCGateStep gateStep(OTCTradeType side, std::optional<bool> balanceEmpty, bool hasPaymentType,
                                  const std::vector<OTCPaymentModel>& advertPayments,
                                  const CommonAryModel& userPayments);
    static bool hasMatchingPayment(const std::vector<OTCPaymentModel>& advertPayments,
                                   const CommonAryModel& userPayments);
    void checkBalanceBeforeTrade(const std::string& advertId, OTCTradeType side,
                                 const std::shared_ptr<platform::UIViewController>& vc,
                                 std::optional<bool> balanceEmpty, bool hasPaymentType,
                                 const std::vector<OTCPaymentModel>& advertPayments,
                                 const CommonAryModel& userPayments, std::function<void()> refreshList = {});
    void requestTradeCheck(const std::string& advertId, OTCTradeType side);
    void showErrorAlert(int code, const std::string& message);
    // The screen that fixes a setting; the phone and authenticator items lead to
    // the security centre, which offers both bindings.
    void openSecuritySetting(SafetyTypes type);
    std::shared_ptr<platform::UIViewController> securityScreenFor(SafetyTypes type) const;


    // The detail's 30-s refresh runs while the other party is to act.
    static bool needsRefresh(const EXOTCOrderDetailModel& order);
    // The payee's rows are shown except for cancelled orders and to an unpaid order's seller.
    static bool showsPaymentSection(const EXOTCOrderDetailModel& order);

private:
};

}  // namespace Tradehall
