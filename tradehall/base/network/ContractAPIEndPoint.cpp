#include "tradehall/base/network/ContractAPIEndPoint.hpp"

#include "tradehall/base/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string ContractAPIEndPoint::baseURL(const ContractAPIEndPoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

ContractAPIEndPoint ContractAPIEndPoint::make(std::string name, RequestParams params, bool captcha,
                                              std::size_t variant) {
    return ContractAPIEndPoint(
        declaredCase("ContractAPIEndPoint", std::move(name), std::move(params), captcha, variant));
}

ContractAPIEndPoint ContractAPIEndPoint::orderList(const std::string& orderType) {
    ParamBuilder p;
    p.add("order_type", orderType);
    return make("orderList", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::changeLevel(const std::string& contractId, const std::string& level) {
    ParamBuilder p;
    p.add("contractId", contractId);
    p.add("leverageLevel", level);
    return make("changeLevel", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::capitalTransfer(const std::string& fromType, const std::string& toType,
                                                         const std::string& amount, const std::string& bound) {
    ParamBuilder p;
    p.add("fromType", fromType);
    p.add("toType", toType);
    p.add("amount", amount);
    p.add("bond", bound);
    return make("capitalTransfer", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::getOrderList(const std::string& contractId, const std::string& pageSize,
                                                      const std::string& page, const std::string& side) {
    ParamBuilder p;
    p.add("contractId", contractId);
    p.ifNotEmpty("pageSize", pageSize);
    p.ifNotEmpty("page", page);
    p.ifNotEmpty("side", side);
    return make("getOrderList", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::cancelOrder(const std::string& orderId, const std::string& contractId) {
    ParamBuilder p;
    p.add("orderId", orderId);
    p.add("contractId", contractId);
    return make("cancelOrder", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::getHistoryList(const std::string& symbol, const std::string& contractType,
                                                        const std::string& pageSize, const std::string& page,
                                                        const std::string& side, const std::string& orderType,
                                                        const std::string& isShowCanceled, const std::string& startTime,
                                                        const std::string& endTime, const std::string& action) {
    ParamBuilder p;
    p.add("symbol", symbol);
    p.add("contractType", contractType);
    p.ifNotEmpty("pageSize", pageSize);
    p.ifNotEmpty("page", page);
    p.ifNotEmpty("side", side);
    p.ifNotEmpty("isShowCanceled", isShowCanceled);
    p.ifNotEmpty("startTime", startTime);
    p.ifNotEmpty("endTime", endTime);
    p.ifNotEmpty("orderType", orderType);
    p.ifNotEmpty("action", action);
    return make("getHistoryList", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::takeOrder(const std::string& contractId, const std::string& volume,
                                                   const std::string& price, const std::string& orderType,
                                                   const std::string& copType, const std::string& side,
                                                   const std::string& closeType, const std::string& level,
                                                   const std::string& positionId) {
    ParamBuilder p;
    p.add("contractId", contractId);
    p.add("volume", volume);
    p.add("orderType", orderType);
    p.add("copType", copType);
    p.add("side", side);
    p.add("closeType", closeType);
    p.add("level", level);
    p.add("price", price);
    p.add("positionId", positionId);
    return make("takeOrder", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::tagPrice(const std::string& contractId) {
    ParamBuilder p;
    p.add("contractId", contractId);
    return make("tagPrice", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::userPosition(const std::string& contractId) {
    ParamBuilder p;
    p.add("contractId", contractId);
    return make("userPosition", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::liquidationRate(const std::string& contractId) {
    ParamBuilder p;
    p.add("contractId", contractId);
    return make("liquidationRate", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::transferMargin(const std::string& contractId, const std::string& amount,
                                                        const std::string& positionId) {
    ParamBuilder p;
    p.add("contractId", contractId);
    p.add("amount", amount);
    p.add("positionId", positionId);
    return make("transferMargin", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::swapTransfer(const std::string& type, const std::string& amount,
                                                      const std::string& bound) {
    ParamBuilder p;
    p.add("transferType", type);
    p.add("amount", amount);
    p.add("coinSymbol", bound);
    return make("swapTransfer", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::contractPublicInfo() {
    ParamBuilder p;
    return make("contractPublicInfo", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::holdContractList() {
    ParamBuilder p;
    return make("holdContractList", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::accountBalance() {
    ParamBuilder p;
    return make("accountBalance", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::contractAccountList() {
    ParamBuilder p;
    return make("contractAccountList", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::businessTxList(const std::string& item, const std::string& childItem,
                                                        const std::optional<std::string>& start,
                                                        const std::optional<std::string>& end,
                                                        const std::optional<std::string>&, const std::string& page) {
    ParamBuilder p;
    p.add("item", item);
    p.add("childItem", childItem);
    p.add("pageSize", "20");
    p.add("page", page);
    if (start && end) {
        p.add("startTime", *start);
        p.add("endTime", *end);
    }
    return make("businessTxList", p.take(), false);
}

ContractAPIEndPoint ContractAPIEndPoint::initTakeOrder(const std::string& contractId,
                                                       const std::optional<std::string>& volume,
                                                       const std::optional<std::string>& price,
                                                       const std::optional<std::string>& level,
                                                       const std::optional<std::string>& orderType) {
    ParamBuilder p;
    p.add("contractId", contractId);
    p.ifPresent("orderType", orderType);
    p.add("volume", volume && !volume->empty() ? *volume : std::string("1"));
    p.ifGiven("level", level);
    p.ifGiven("price", price);
    return make("initTakeOrder", p.take(), false);
}

}  // namespace Tradehall
