/*
 * Closes a position either with a close order sent by close() or with the single request of
 * speedClose(). For the first way a caller builds the order with closeOrder() and asks refusal()
 * about price and volume, since close() doesn't repeat that check. Both ways need the page's view
 * model alive, keep their money action for the next call, and share the same follow-up once a
 * close is taken.
 */
#include "swap/tradescreen/EXPositionCloseVm.hpp"

#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/orders/EXContractOrderRequests.hpp"
#include "swap/orders/EXContractOrderTexts.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/ui/EXAlert.hpp"

namespace Swap {

namespace {

// A taken close: said, and the page's lists asked again.
std::function<void()> closeTaken(const std::weak_ptr<EXContractHomeViewModel>& page) {
    // The page is held weakly, so a close that is taken after the page has gone still shows its
    // message and only skips the refresh.
    return [page] {
        EXAlert::showSuccess(EXLanguageTools::getString("cp_extra_text109"));
        if (auto model = page.lock()) model->refreshAfterClose();
    };
}

}  // namespace

EXPositionCloseVm::EXPositionCloseVm(const std::shared_ptr<EXContractHomeViewModel>& page) : page_(page) {}

// The order takes the side opposite to the position: a long one (openMore) is closed by a sell,
// any other by a buy. Leverage, position type and pid come from the position, so the order matches
// what it closes.
EXContractOrderModel EXPositionCloseVm::closeOrder(const EXSwapPositionModel& position, const std::string& price,
                                                   EXSwapMarketOrderPriceType priceType, const std::string& volume) {
    auto order = EXContractOrderTexts::newContractCloseOrder(
        position.instrument_id,
        priceType == EXSwapMarketOrderPriceType::marketPrice ? BTContractOrderCategory::market
                                                             : BTContractOrderCategory::normal,
        position.side == BTPositionType::openMore ? BTContractOrderWay::sell_CloseLong
                                                  : BTContractOrderWay::buy_CloseShort,
        position.pid, price, volume);
    order.priceType = priceType;
    order.position_type = position.position_type;
    order.leverage = position.leverageLevel;
    order.closePosition = true;
    return order;
}

std::optional<std::string> EXPositionCloseVm::refusal(const std::string& price, EXSwapMarketOrderPriceType priceType,
                                                      const std::string& volume) {
    // The price counts only for a limit order. A limit price of "0" is refused, while a market
    // order with that price and volume "3" passes.
    if (priceType == EXSwapMarketOrderPriceType::limitPrice && lessThanOrEqual(price, "0.00"))
        return EXLanguageTools::getString("cp_extra_text181");
    if (lessThanOrEqual(volume, "0.00")) return EXLanguageTools::getString("cp_extra_text182");
    return std::nullopt;
}

bool EXPositionCloseVm::close(const EXContractOrderModel& order) {
    auto page = page_.lock();
    if (!page) return false;
    // A close is an order placed on the contract, held with any other placed on it.
    if (!close_)
        close_ = page->makeMoneyAction(
            Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "creatOrder")));
    // The action is reused for later closes, perhaps on another contract, so its concern is set
    // again before each order. For instrument 7 it carries "7".
    close_->setConcern(Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "creatOrder"),
                                                  std::to_string(order.instrument_id)));
    return EXContractNetwork::creatOrder(*close_, EXContractOrderRequests::generateOrderBy(order), closeTaken(page_),
                                         nullptr);
}

bool EXPositionCloseVm::speedClose(const EXSwapPositionModel& position) {
    auto page = page_.lock();
    if (!page) return false;
    if (!speedClose_)
        speedClose_ = page->makeMoneyAction(
            Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "speedCloseOrder")));
    return EXContractNetwork::speedCloseOrder(*speedClose_, position.instrument_id,
                                              position.side == BTPositionType::openMore ? "SELL" : "BUY",
                                              position.positionType, closeTaken(page_), nullptr);
}

}  // namespace Swap
