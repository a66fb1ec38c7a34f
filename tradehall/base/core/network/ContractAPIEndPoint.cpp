#include "tradehall/base/core/network/ContractAPIEndPoint.hpp"

#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string ContractAPIEndPoint::baseURL(const ContractAPIEndPoint& endpoint) {
    return declaredHostAddress(endpoint.host);
}

ContractAPIEndPoint ContractAPIEndPoint::make(std::string name, const ApiValues& values, bool captcha,
                                              std::size_t variant) {
    return ContractAPIEndPoint(declaredCase("ContractAPIEndPoint", std::move(name), values, captcha, variant));
}

ContractAPIEndPoint ContractAPIEndPoint::orderList(const std::string& orderType) {
    return make("orderList", {{"order_type", orderType}}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::changeLevel(const std::string& contractId, const std::string& level) {
    return make("changeLevel", {{"contractId", contractId}, {"leverageLevel", level}}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::capitalTransfer(const std::string& fromType, const std::string& toType,
                                                         const std::string& amount, const std::string& bound) {
    return make("capitalTransfer", {{"fromType", fromType}, {"toType", toType}, {"amount", amount}, {"bond", bound}},
                false);
}

ContractAPIEndPoint ContractAPIEndPoint::getOrderList(const std::string& contractId, const std::string& pageSize,
                                                      const std::string& page, const std::string& side) {
    return make("getOrderList",
                {{"contractId", contractId},
                 {"pageSize", nonEmpty(pageSize)},
                 {"page", nonEmpty(page)},
                 {"side", nonEmpty(side)}},
                false);
}

ContractAPIEndPoint ContractAPIEndPoint::cancelOrder(const std::string& orderId, const std::string& contractId) {
    return make("cancelOrder", {{"orderId", orderId}, {"contractId", contractId}}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::getHistoryList(const std::string& symbol, const std::string& contractType,
                                                        const std::string& pageSize, const std::string& page,
                                                        const std::string& side, const std::string& orderType,
                                                        const std::string& isShowCanceled, const std::string& startTime,
                                                        const std::string& endTime, const std::string& action) {
    return make("getHistoryList",
                {{"symbol", symbol},
                 {"contractType", contractType},
                 {"pageSize", nonEmpty(pageSize)},
                 {"page", nonEmpty(page)},
                 {"side", nonEmpty(side)},
                 {"isShowCanceled", nonEmpty(isShowCanceled)},
                 {"startTime", nonEmpty(startTime)},
                 {"endTime", nonEmpty(endTime)},
                 {"orderType", nonEmpty(orderType)},
                 {"action", nonEmpty(action)}},
                false);
}

ContractAPIEndPoint ContractAPIEndPoint::takeOrder(const std::string& contractId, const std::string& volume,
                                                   const std::string& price, const std::string& orderType,
                                                   const std::string& copType, const std::string& side,
                                                   const std::string& closeType, const std::string& level,
                                                   const std::string& positionId) {
    return make("takeOrder",
                {{"contractId", contractId},
                 {"volume", volume},
                 {"orderType", orderType},
                 {"copType", copType},
                 {"side", side},
                 {"closeType", closeType},
                 {"level", level},
                 {"price", price},
                 {"positionId", positionId}},
                false);
}

ContractAPIEndPoint ContractAPIEndPoint::tagPrice(const std::string& contractId) {
    return make("tagPrice", {{"contractId", contractId}}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::userPosition(const std::string& contractId) {
    return make("userPosition", {{"contractId", contractId}}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::liquidationRate(const std::string& contractId) {
    return make("liquidationRate", {{"contractId", contractId}}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::transferMargin(const std::string& contractId, const std::string& amount,
                                                        const std::string& positionId) {
    return make("transferMargin", {{"contractId", contractId}, {"amount", amount}, {"positionId", positionId}}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::swapTransfer(const std::string& type, const std::string& amount,
                                                      const std::string& bound) {
    return make("swapTransfer", {{"transferType", type}, {"amount", amount}, {"coinSymbol", bound}}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::contractPublicInfo() {
    return make("contractPublicInfo", {}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::holdContractList() {
    return make("holdContractList", {}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::accountBalance() {
    return make("accountBalance", {}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::contractAccountList() {
    return make("contractAccountList", {}, false);
}

ContractAPIEndPoint ContractAPIEndPoint::businessTxList(const std::string& item, const std::string& childItem,
                                                        const std::optional<std::string>& start,
                                                        const std::optional<std::string>& end,
                                                        const std::optional<std::string>&, const std::string& page) {
    const bool period = start && end;
    return make("businessTxList",
                {{"item", item},
                 {"childItem", childItem},
                 {"pageSize", "20"},
                 {"page", page},
                 {"startTime", period ? start : std::nullopt},
                 {"endTime", period ? end : std::nullopt}},
                false);
}

ContractAPIEndPoint ContractAPIEndPoint::initTakeOrder(const std::string& contractId,
                                                       const std::optional<std::string>& volume,
                                                       const std::optional<std::string>& price,
                                                       const std::optional<std::string>& level,
                                                       const std::optional<std::string>& orderType) {
    return make("initTakeOrder",
                {{"contractId", contractId},
                 {"orderType", orderType},
                 {"volume", volume && !volume->empty() ? *volume : std::string("1")},
                 {"level", nonEmpty(level)},
                 {"price", nonEmpty(price)}},
                false);
}

}  // namespace Tradehall
