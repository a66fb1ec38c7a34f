#include "swap/core/EXContractApiEndPoint.hpp"

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ApiRequest.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

using platform::Value;
constexpr auto W = EXLoadingIndicator::window;
constexpr auto S = EXLoadingIndicator::screen;

Value id(std::int64_t value) {
    return Value(static_cast<long long>(value));
}

}  // namespace

EXContractApiEndPoint::EXContractApiEndPoint(std::string name, EXRequestParams params,
                                             std::optional<std::string> reuseKey, EXLoadingIndicator indicator,
                                             std::size_t variant)
    : name_(std::move(name)), params_(std::move(params)), reuseKey_(std::move(reuseKey)), indicator_(indicator) {
    // A case missing from the table goes nowhere: no path, and the shape test names it.
    if (const auto* row = Keelbase::ApiTable::row("EXContractApiEndPoint", name_, variant)) {
        path_ = row->path;
        method_ = row->method == Keelbase::ApiMethod::Get ? "GET" : "POST";
        host_ = row->host;
    }
}

std::optional<std::string> EXContractApiEndPoint::baseURL() {
    const std::string& host = EXSwapPrivateConfig::shared().base_host;
    if (!Keelbase::ApiRequest::address(host, {})) return std::nullopt;
    return host;
}

std::optional<std::string> EXContractApiEndPoint::url() const {
    return Keelbase::ApiRequest::address(EXSwapPrivateConfig::shared().base_host, path_);
}

EXContractApiEndPoint EXContractApiEndPoint::leverMagrinInfo(ID contractId) {
    return {"leverMagrinInfo", {{"contractId", id(contractId)}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::publicMarketInfo(const std::string& symbol, ID contractId) {
    return {"publicMarketInfo",

            {{"symbol", Value(symbol)}, {"contractId", id(contractId)}},
            "publicMarketInfo" + std::to_string(contractId)};
}

EXContractApiEndPoint EXContractApiEndPoint::getLadderInfo(ID contractId) {
    return {"getLadderInfo", {{"contractId", id(contractId)}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::createContractAccount(const std::string& token) {
    return {"createContractAccount", {{"token", Value(token)}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::getUserConfig(ID contractId) {
    return {"getUserConfig",

            {{"contractId", id(contractId)}},
            "getUserConfig" + std::to_string(contractId)};
}

EXContractApiEndPoint EXContractApiEndPoint::changeMarginMode(const std::string& currentMode, ID contractId) {
    return {"changeMarginMode",

            {{"contractId", id(contractId)}, {"marginModel", Value(currentMode)}},
            {},
            S};
}

EXContractApiEndPoint EXContractApiEndPoint::editLeverage(const std::string& currentValue, ID contractId) {
    return {"editLeverage", {{"contractId", id(contractId)}, {"nowLevel", Value(currentValue)}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::editUserConfig(ID contractId,
                                                            const std::optional<std::string>& positionModel,
                                                            const std::optional<std::string>& coUnit,
                                                            const std::optional<std::string>& expiredTime,
                                                            const std::optional<std::string>& priceBasis) {
    EXRequestParams params{{"contractId", id(contractId)}};
    if (positionModel) params.set("positionModel", *positionModel);
    if (coUnit) params.set("coUnit", *coUnit);
    params.set("pcSecondConfirm", "1");
    if (expiredTime) params.set("expireTime", *expiredTime);
    if (priceBasis) params.set("priceBasis", *priceBasis);
    return {"editUserConfig", std::move(params)};
}

EXContractApiEndPoint EXContractApiEndPoint::getUserPositionOrAsset_new(const std::string& onlyAccount,
                                                                        const std::optional<std::string>& marginCoin) {
    EXRequestParams params{{"onlyAccount", Value(onlyAccount)}};
    if (marginCoin) params.set("marginCoin", *marginCoin);
    return {"getUserPositionOrAsset_new", std::move(params)};
}

EXContractApiEndPoint EXContractApiEndPoint::getUserPositionOrAsset(const std::string& onlyAccount,
                                                                    const std::optional<std::string>& marginCoin) {
    EXRequestParams params{{"onlyAccount", Value(onlyAccount)}};
    if (marginCoin) params.set("marginCoin", *marginCoin);
    // The key names every parameter, the margin coin included.
    return {"getUserPositionOrAsset", std::move(params),
            "getUserPositionOrAsset" + onlyAccount + "#" + marginCoin.value_or("")};
}

EXContractApiEndPoint EXContractApiEndPoint::getUserHistoryPosition(ID contractId, const std::string& side, int page,
                                                                    int limit) {
    EXRequestParams params;
    if (contractId >= 1) params.set("contractId", id(contractId));
    params.set("page", page);
    params.set("limit", limit);
    params.set("side", side);
    return {"getUserHistoryPosition", std::move(params)};
}

EXContractApiEndPoint EXContractApiEndPoint::changePositionMargin(ID contractId, ID positionId,
                                                                  const std::string& amount, const std::string& type) {
    return {"changePositionMargin",

            {{"id", id(contractId)}, {"positionId", id(positionId)}, {"amount", Value(amount)}, {"type", Value(type)}},
            {},
            W};
}

EXContractApiEndPoint EXContractApiEndPoint::creatOrder(const EXContractCreatOrder& model) {
    return {"creatOrder", model.getParams(), {}, W};
}

EXContractApiEndPoint EXContractApiEndPoint::cancelOrder(ID contractId, std::optional<ID> orderId,
                                                         bool isConditionOrder) {
    EXRequestParams params{{"contractId", id(contractId)}};
    if (orderId) params.set("orderId", id(*orderId));
    params.set("isConditionOrder", isConditionOrder);
    return {"cancelOrder", std::move(params), {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::cancelAllOrders(ID contractId, bool isConditionOrder) {
    // On the wire this is the cancel without an order id; the server has no path of its own for it.
    return {"cancelAllOrders", {{"contractId", id(contractId)}, {"isConditionOrder", Value(isConditionOrder)}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::creatOrderForStopProfitOrStopLoss(
    const SLContractCreatStopProfitOrStopLossOrder& model) {
    return {"creatOrderForStopProfitOrStopLoss", model.getParams(), {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::revokeOrderForStopProfitOrStopLoss(ID contractId,
                                                                                const std::string& orderIds) {
    return {"revokeOrderForStopProfitOrStopLoss",

            {{"contractId", id(contractId)}, {"orderIds", Value(orderIds)}},
            {},
            S};
}

EXContractApiEndPoint EXContractApiEndPoint::speedCloseOrder(ID contractId, const std::string& open,
                                                             const std::string& side, const std::string& positionType) {
    return {"speedCloseOrder",

            {{"contractId", id(contractId)},
             {"open", Value(open)},
             {"side", Value(side)},
             {"positionType", Value(positionType)}},
            {},
            W};
}

EXContractApiEndPoint EXContractApiEndPoint::closeAllOrder(std::optional<ID> contractId) {
    EXRequestParams params;
    if (contractId) params.set("contractId", id(*contractId));
    return {"closeAllOrder", std::move(params), {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::currentOrderList(const EXContractQueryCurrentOrderList& model) {
    const bool trigger = model.needTrigger.value_or(false);
    const bool history = model.isHistory.value_or(false);
    // The table lists the four paths as current, history, trigger, history of triggers.
    const std::size_t variant = (trigger ? 2 : 0) + (history ? 1 : 0);
    return {"currentOrderList", model.getParams(), {}, EXLoadingIndicator::none, variant};
}

EXContractApiEndPoint EXContractApiEndPoint::queryProfitAndLossList(ID contractId, const std::string& orderSide) {
    return {"queryProfitAndLossList",

            {{"contractId", id(contractId)}, {"orderSide", Value(orderSide)}},
            {},
            S};
}

EXContractApiEndPoint EXContractApiEndPoint::queryTradeDetailList(ID contractId, std::optional<ID> orderId) {
    EXRequestParams params{{"contractId", id(contractId)}};
    if (orderId) params.set("orderId", id(*orderId));
    return {"queryTradeDetailList", std::move(params), {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::getTransactionRecordList(const EXSQueryTransactionRecordList& model) {
    return {"getTransactionRecordList", model.getParams()};
}

EXContractApiEndPoint EXContractApiEndPoint::depthChart(ID contractId) {
    return {"depthChart", {{"contractId", id(contractId)}}};
}

EXContractApiEndPoint EXContractApiEndPoint::transfer(const std::string& coinSymbol, const std::string& amount,
                                                      const std::string& type) {
    return {"transfer",

            {{"coinSymbol", Value(coinSymbol)}, {"amount", Value(amount)}, {"transferType", Value(type)}},
            {},
            S};
}

EXContractApiEndPoint EXContractApiEndPoint::transferList(const std::optional<std::string>& coinSymbol,
                                                          const std::string& transactionScene,
                                                          const std::optional<std::string>& startTime,
                                                          const std::optional<std::string>& endTime,
                                                          const std::string& page) {
    EXRequestParams params{
        {"transactionScene", Value(transactionScene)}, {"page", Value(page)}, {"pageSize", Value("20")}};
    if (startTime && endTime) {
        params.set("startTime", *startTime);
        params.set("endTime", *endTime);
    }
    if (coinSymbol) params.set("coinSymbol", *coinSymbol);
    return {"transferList", std::move(params)};
}

EXContractApiEndPoint EXContractApiEndPoint::riskBalanceList(const std::string& coinSymbol, int page, int limit) {
    return {"riskBalanceList",

            {{"symbol", Value(coinSymbol)}, {"page", Value(page)}, {"limit", Value(limit)}}};
}

EXContractApiEndPoint EXContractApiEndPoint::fundingRateList(ID contractId, int page, int limit) {
    return {"fundingRateList",

            {{"contractId", id(contractId)}, {"page", Value(page)}, {"limit", Value(limit)}}};
}

EXContractApiEndPoint EXContractApiEndPoint::get_risk_account(const std::string& coinSymbol) {
    return {"get_risk_account", {{"coinSymbol", Value(coinSymbol)}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::contract_optional_set(const std::string& contractOptionalList) {
    return {"contract_optional_set", {{"contractOptionalList", Value(contractOptionalList)}}};
}

EXContractApiEndPoint EXContractApiEndPoint::publicInfo() {
    return {"publicInfo", {}};
}

EXContractApiEndPoint EXContractApiEndPoint::price_list() {
    return {"price_list", {}, "price_list"};
}

EXContractApiEndPoint EXContractApiEndPoint::receiveCoupon() {
    return {"receiveCoupon", {}};
}

EXContractApiEndPoint EXContractApiEndPoint::symbol_rate_list() {
    return {"symbol_rate_list", {}};
}

EXContractApiEndPoint EXContractApiEndPoint::contract_optional_list() {
    return {"contract_optional_list", {}};
}

}  // namespace Swap
