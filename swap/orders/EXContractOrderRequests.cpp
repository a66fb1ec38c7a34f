#include "swap/orders/EXContractOrderRequests.hpp"

#include <optional>

#include "swap/formula/EXFormula.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

namespace {

// The API's order-type number of a category; none for `unkown`.
std::optional<int> orderTypeNumber(BTContractOrderCategory category) {
    switch (category) {
        case BTContractOrderCategory::unkown:
            return std::nullopt;
        case BTContractOrderCategory::normal:
        case BTContractOrderCategory::plan:
            return 1;
        case BTContractOrderCategory::market:
        case BTContractOrderCategory::planMarket:
            return 2;
        case BTContractOrderCategory::IOC:
            return 3;
        case BTContractOrderCategory::FOK:
            return 4;
        case BTContractOrderCategory::postOnly:
            return 5;
    }
    return std::nullopt;
}

// The plan order's validity period as the API counts it, in days.
std::optional<std::string> validityDays(int orderCycle) {
    static constexpr const char* kDays[] = {"1", "7", "14", "30"};
    if (orderCycle < 0 || orderCycle > 3) return std::nullopt;
    return kDays[orderCycle];
}

}  // namespace

EXContractCreatOrder EXContractOrderRequests::generateOrderBy(const EXContractOrderModel& o) {
    EXContractCreatOrder request;
    request.positionType = o.position_type;
    request.contractId = o.instrument_id;
    request.leverageLevel = o.leverage;
    switch (o.side) {
        case BTContractOrderWay::buy_OpenLong:
            request.open = "OPEN", request.side = "BUY";
            break;
        case BTContractOrderWay::buy_CloseShort:
            request.open = "CLOSE", request.side = "BUY";
            break;
        case BTContractOrderWay::sell_CloseLong:
            request.open = "CLOSE", request.side = "SELL";
            break;
        case BTContractOrderWay::sell_OpenShort:
            request.open = "OPEN", request.side = "SELL";
            break;
        case BTContractOrderWay::unkown:
            break;
    }
    request.volume = o.qty;
    request.takerProfitTrigger = o.takerProfitTrigger;
    request.stopLossTrigger = o.stopLossTrigger;
    if (o.priceType == EXSwapMarketOrderPriceType::oppositeSideOptimal) request.priceType = "0";
    if (o.priceType == EXSwapMarketOrderPriceType::sameSideOptimal) request.priceType = "1";
    request.isCheckLiq = o.isCheckLiq;

    const auto type = orderTypeNumber(o.category);
    if (!type) return request;
    request.type = *type;
    if (o.category == BTContractOrderCategory::market) {
        request.price = "0";
        return request;
    }
    const bool isPlan =
        o.category == BTContractOrderCategory::plan || o.category == BTContractOrderCategory::planMarket;
    if (isPlan) {
        request.isConditionOrder = true;
        request.triggerPrice = o.triggerPrice;
        request.price = o.category == BTContractOrderCategory::planMarket ? "0" : o.exec_px;
        request.expireTime = validityDays(o.orderCycle);
    } else {
        request.price = o.px;
    }

    if (o.openOrderType == EXOpenOrderType::value && o.category != BTContractOrderCategory::planMarket) {
        if (const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(o.instrument_id)) {
            // The contracts the value buys at the price that is actually sent.
            request.volume = EXFormula::valueToCoin(o.qty, request.price, contract);
        }
    }
    return request;
}

}  // namespace Swap
