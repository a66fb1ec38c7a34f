/*
 * Builds the API's order request in three stages: the fields common to all orders, then type and
 * price by category, then the volume of orders entered as a value. The price must be settled
 * before the last stage, which divides by it. A category without a matching type returns early
 * with only the common fields filled.
 */
#include "swap/orders/EXContractOrderRequests.hpp"

#include "swap/formula/EXFormula.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

EXContractCreatOrder EXContractOrderRequests::generateOrderBy(const EXContractOrderModel& o) {
    EXContractCreatOrder request;
    request.positionType = o.position_type;
    request.contractId = o.instrument_id;
    request.leverageLevel = o.leverage;
    request.open = std::string(openParm(o.side));
    request.side = std::string(sideParm(o.side));
    request.volume = o.qty;
    request.takerProfitTrigger = o.takerProfitTrigger;
    request.stopLossTrigger = o.stopLossTrigger;
    request.priceType = std::string(priceTypeParm(o.priceType));
    request.isCheckLiq = o.isCheckLiq;

    const auto type = EXSwapMarketOrderType::creatBy(o.category);
    if (!type) return request;
    // If the type's text is not a plain integer, request.type keeps its default.
    if (const auto number = exsStrictInt(type->parmDesc())) request.type = static_cast<int>(*number);
    // Market orders leave here, so their volume stays o.qty even when openOrderType is value.
    if (type->kind == EXSwapMarketOrderType::Kind::market) {
        request.price = "0";
        return request;
    }
    if (type->kind == EXSwapMarketOrderType::Kind::planOrder) {
        request.isConditionOrder = true;
        request.triggerPrice = o.triggerPrice;
        request.price = type->isMarket ? "0" : o.exec_px;
        if (const auto period = makeEXSwapPlanOrderValidityPeriod(o.orderCycle))
            request.expireTime = std::string(parm(*period));
    } else {
        request.price = o.px;
    }

    // Plan-market orders are excluded and keep o.qty as their volume, as market orders do. The
    // rest convert at request.price, which is exec_px for plan orders and px otherwise; if the
    // contract is not stored, o.qty also stays.
    if (o.openOrderType == EXOpenOrderType::value && o.category != BTContractOrderCategory::planMarket) {
        if (const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(o.instrument_id)) {
            // The contracts the value buys at the price that is actually sent.
            request.volume = EXFormula::valueToCoin(o.qty, request.price, contract);
        }
    }
    return request;
}

}  // namespace Swap
