/*
 * Describes the contract requests as endpoint values; nothing is sent from here. A factory gives a
 * case name, its parameters and, where wanted, a reuse key and a loading indicator, and the
 * constructor looks the name and variant up in the ApiTable for path, method and host. Parameters
 * come from a list of named values through keyedParams, or ready-made from an order model through
 * withModel. The case name is thus the link to the table: renaming one here without its row leaves
 * the endpoint without a path. The full address is put together only when url() is called.
 */
#include "swap/core/EXContractApiEndPoint.hpp"

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ApiRequest.hpp"
#include "keelbase/net/ApiValues.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

using Keelbase::nonEmpty;
using Keelbase::onlyIf;
constexpr auto W = EXLoadingIndicator::window;
constexpr auto S = EXLoadingIndicator::screen;
// A money action: the screen that waits keeps its bar and back control.
constexpr auto M = EXLoadingIndicator::waiting;

// The order models write their own maps.

}  // namespace

// Delegates first, so the table row is already looked up when the parameters are built. The same
// name and variant are used for both steps, which keeps the parameters matched to the row.
EXContractApiEndPoint::EXContractApiEndPoint(std::string name, const Keelbase::ApiValues& values,
                                             std::optional<std::string> reuseKey, EXLoadingIndicator indicator,
                                             std::size_t variant)
    : EXContractApiEndPoint(std::move(name), std::move(reuseKey), indicator, variant) {
    // Must read name_, because name was moved into the delegated constructor and no longer holds
    // the case name.
    params_ = Keelbase::keyedParams("EXContractApiEndPoint", name_, variant, values);
}

// Leaves params_ untouched, so whoever calls it directly has to fill them in, as withModel does.
EXContractApiEndPoint::EXContractApiEndPoint(std::string name, std::optional<std::string> reuseKey,
                                             EXLoadingIndicator indicator, std::size_t variant)
    : name_(std::move(name)), reuseKey_(std::move(reuseKey)), indicator_(indicator) {
    // A case missing from the table goes nowhere: no path, and the shape test names it.
    if (const auto* row = Keelbase::ApiTable::row("EXContractApiEndPoint", name_, variant)) {
        // Keeps a pointer to the table's row and not a copy, so the row has to outlive the
        // endpoint.
        row_ = row;
        path_ = row->path;
        // Anything other than Get becomes "POST", so a further method in ApiMethod would need a
        // branch of its own here.
        method_ = row->method == Keelbase::ApiMethod::Get ? "GET" : "POST";
        host_ = row->host;
    }
}

// For models that write their own parameter map: it is stored as given and does not pass through
// keyedParams. Such endpoints have no reuse key.
EXContractApiEndPoint EXContractApiEndPoint::withModel(std::string name, EXRequestParams params,
                                                       EXLoadingIndicator indicator, std::size_t variant) {
    EXContractApiEndPoint endpoint(std::move(name), std::nullopt, indicator, variant);
    endpoint.params_ = std::move(params);
    return endpoint;
}

// The address call with an empty path serves only as a test of the host. When it yields nothing
// the result is empty; otherwise the configured host is returned unchanged, not the address that
// was built.
std::optional<std::string> EXContractApiEndPoint::baseURL() {
    const std::string& host = EXSwapPrivateConfig::shared().base_host;
    if (!Keelbase::ApiRequest::address(host, {})) return std::nullopt;
    return host;
}

// Reads the host from the private config on each call, so a host changed after the endpoint was
// made is picked up by the next call.
std::optional<std::string> EXContractApiEndPoint::url() const {
    return Keelbase::ApiRequest::address(EXSwapPrivateConfig::shared().base_host, path_);
}

EXContractApiEndPoint EXContractApiEndPoint::leverMagrinInfo(ID contractId) {
    // The empty braces stand for no reuse key; they are needed to reach the indicator, which is
    // the next argument.
    return {"leverMagrinInfo", {{"contractId", contractId}}, {}, S};
}

// The reuse key joins the case name and the contract id: contract 12 gives "publicMarketInfo12",
// so two contracts do not share a key.
EXContractApiEndPoint EXContractApiEndPoint::publicMarketInfo(const std::string& symbol, ID contractId) {
    return {"publicMarketInfo",
            {{"symbol", symbol}, {"contractId", contractId}},
            "publicMarketInfo" + std::to_string(contractId)};
}

EXContractApiEndPoint EXContractApiEndPoint::getLadderInfo(ID contractId) {
    return {"getLadderInfo", {{"contractId", contractId}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::createContractAccount(const std::string& token) {
    return {"createContractAccount", {{"token", token}}, {}, S};
}

// Keyed per contract like publicMarketInfo; the case name in front keeps the two apart for the
// same contract.
EXContractApiEndPoint EXContractApiEndPoint::getUserConfig(ID contractId) {
    return {"getUserConfig", {{"contractId", contractId}}, "getUserConfig" + std::to_string(contractId)};
}

// The mode is sent under "marginModel", so the parameter name here is not the name on the wire.
EXContractApiEndPoint EXContractApiEndPoint::changeMarginMode(const std::string& currentMode, ID contractId) {
    return {"changeMarginMode", {{"contractId", contractId}, {"marginModel", currentMode}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::editLeverage(const std::string& currentValue, ID contractId) {
    return {"editLeverage", {{"contractId", contractId}, {"nowLevel", currentValue}}, {}, S};
}

// Settings the caller leaves out are handed on as empty optionals, not as empty strings. Besides
// them "pcSecondConfirm" is set to "1" in every call, and expiredTime travels under the name
// "expireTime".
EXContractApiEndPoint EXContractApiEndPoint::editUserConfig(ID contractId,
                                                            const std::optional<std::string>& positionModel,
                                                            const std::optional<std::string>& coUnit,
                                                            const std::optional<std::string>& expiredTime,
                                                            const std::optional<std::string>& priceBasis) {
    return {"editUserConfig",
            {{"contractId", contractId},
             {"positionModel", positionModel},
             {"coUnit", coUnit},
             {"pcSecondConfirm", "1"},
             {"expireTime", expiredTime},
             {"priceBasis", priceBasis}}};
}

// Takes the same parameters as getUserPositionOrAsset but sets no reuse key.
EXContractApiEndPoint EXContractApiEndPoint::getUserPositionOrAsset_new(const std::string& onlyAccount,
                                                                        const std::optional<std::string>& marginCoin) {
    return {"getUserPositionOrAsset_new", {{"onlyAccount", onlyAccount}, {"marginCoin", marginCoin}}};
}

// Account "1" with coin "USDT" gives the key "getUserPositionOrAsset1#USDT", and without a coin
// "getUserPositionOrAsset1#". The separator keeps the end of one value from running into the start
// of the next. A missing coin and an empty one give the same key.
EXContractApiEndPoint EXContractApiEndPoint::getUserPositionOrAsset(const std::string& onlyAccount,
                                                                    const std::optional<std::string>& marginCoin) {
    // The key names every parameter, the margin coin included.
    return {"getUserPositionOrAsset",
            {{"onlyAccount", onlyAccount}, {"marginCoin", marginCoin}},
            "getUserPositionOrAsset" + onlyAccount + "#" + marginCoin.value_or("")};
}

// A contract id below 1 means no particular contract: 0 or -1 is passed on as no value, while 1
// and above is sent as it is.
EXContractApiEndPoint EXContractApiEndPoint::getUserHistoryPosition(ID contractId, const std::string& side, int page,
                                                                    int limit) {
    return {"getUserHistoryPosition",
            {{"contractId", onlyIf(contractId >= 1, contractId)}, {"page", page}, {"limit", limit}, {"side", side}}};
}

// The contract id is sent as plain "id", next to "positionId". Both arguments have the same type,
// so the compiler does not notice when they are swapped.
EXContractApiEndPoint EXContractApiEndPoint::changePositionMargin(ID contractId, ID positionId,
                                                                  const std::string& amount, const std::string& type) {
    return {"changePositionMargin",
            {{"id", contractId}, {"positionId", positionId}, {"amount", amount}, {"type", type}},
            {},
            M};
}

EXContractApiEndPoint EXContractApiEndPoint::creatOrder(const EXContractCreatOrder& model) {
    return withModel("creatOrder", model.getParams(), M);
}

// An empty orderId is accepted and passed on. By the note in cancelAllOrders, a cancel without an
// order id is the cancel of all orders, so a caller who means a single order must make sure the id
// is there.
EXContractApiEndPoint EXContractApiEndPoint::cancelOrder(ID contractId, std::optional<ID> orderId,
                                                         bool isConditionOrder) {
    return {"cancelOrder",
            {{"contractId", contractId}, {"orderId", orderId}, {"isConditionOrder", isConditionOrder}},
            {},
            M};
}

EXContractApiEndPoint EXContractApiEndPoint::cancelAllOrders(ID contractId, bool isConditionOrder) {
    // On the wire this is the cancel without an order id; the server has no path of its own for it.
    return {"cancelAllOrders", {{"contractId", contractId}, {"isConditionOrder", isConditionOrder}}, {}, M};
}

EXContractApiEndPoint EXContractApiEndPoint::creatOrderForStopProfitOrStopLoss(
    const SLContractCreatStopProfitOrStopLossOrder& model) {
    return withModel("creatOrderForStopProfitOrStopLoss", model.getParams(), M);
}

// The ids arrive as one string and are passed on unchanged, so the caller has to join them
// beforehand.
EXContractApiEndPoint EXContractApiEndPoint::revokeOrderForStopProfitOrStopLoss(ID contractId,
                                                                                const std::string& orderIds) {
    return {"revokeOrderForStopProfitOrStopLoss", {{"contractId", contractId}, {"orderIds", orderIds}}, {}, M};
}

// The three texts open, side and positionType are told apart by position only; mixing them up
// still compiles and sends a different order.
EXContractApiEndPoint EXContractApiEndPoint::speedCloseOrder(ID contractId, const std::string& open,
                                                             const std::string& side, const std::string& positionType) {
    return {"speedCloseOrder",
            {{"contractId", contractId}, {"open", open}, {"side", side}, {"positionType", positionType}},
            {},
            M};
}

// The contract is optional, and an empty one is handed on as empty and not replaced by a default.
EXContractApiEndPoint EXContractApiEndPoint::closeAllOrder(std::optional<ID> contractId) {
    return {"closeAllOrder", {{"contractId", contractId}}, {}, M};
}

EXContractApiEndPoint EXContractApiEndPoint::currentOrderList(const EXContractQueryCurrentOrderList& model) {
    // A flag the model leaves unset counts as false, so a model with neither set asks for the
    // current orders. The two flags then form the row number: history alone gives 0 + 1 = 1,
    // trigger alone 2 + 0 = 2, both 2 + 1 = 3. The order of the rows in the table must stay in
    // step with this sum.
    const bool trigger = model.needTrigger.value_or(false);
    const bool history = model.isHistory.value_or(false);
    // The table lists the four paths as current, history, trigger, history of triggers.
    const std::size_t variant = (trigger ? 2 : 0) + (history ? 1 : 0);
    // The variant only selects the table row; the parameters are the model's own map in all four
    // cases.
    return withModel("currentOrderList", model.getParams(), EXLoadingIndicator::none, variant);
}

EXContractApiEndPoint EXContractApiEndPoint::queryProfitAndLossList(ID contractId, const std::string& orderSide) {
    return {"queryProfitAndLossList", {{"contractId", contractId}, {"orderSide", orderSide}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::queryTradeDetailList(ID contractId, std::optional<ID> orderId) {
    return {"queryTradeDetailList", {{"contractId", contractId}, {"orderId", orderId}}, {}, S};
}

EXContractApiEndPoint EXContractApiEndPoint::getTransactionRecordList(const EXSQueryTransactionRecordList& model) {
    return withModel("getTransactionRecordList", model.getParams());
}

EXContractApiEndPoint EXContractApiEndPoint::depthChart(ID contractId) {
    return {"depthChart", {{"contractId", contractId}}};
}

// The type is sent as "transferType". As a money action it uses the waiting indicator, like the
// order calls above.
EXContractApiEndPoint EXContractApiEndPoint::transfer(const std::string& coinSymbol, const std::string& amount,
                                                      const std::string& type) {
    return {"transfer", {{"coinSymbol", coinSymbol}, {"amount", amount}, {"transferType", type}}, {}, M};
}

EXContractApiEndPoint EXContractApiEndPoint::transferList(const std::optional<std::string>& coinSymbol,
                                                          const std::string& transactionScene,
                                                          const std::optional<std::string>& startTime,
                                                          const std::optional<std::string>& endTime,
                                                          const std::string& page) {
    // The period counts only when both ends are given: a start time without an end time sends
    // neither, so the list is then not limited by time. The page size is fixed at 20, and the page
    // is a string here, where the other paged lists take a number.
    const bool period = startTime && endTime;
    return {"transferList",
            {{"transactionScene", transactionScene},
             {"page", page},
             {"pageSize", "20"},
             {"startTime", period ? startTime : std::nullopt},
             {"endTime", period ? endTime : std::nullopt},
             {"coinSymbol", coinSymbol}}};
}

// The coin goes out under "symbol" here, while get_risk_account sends the same kind of value as
// "coinSymbol".
EXContractApiEndPoint EXContractApiEndPoint::riskBalanceList(const std::string& coinSymbol, int page, int limit) {
    return {"riskBalanceList", {{"symbol", coinSymbol}, {"page", page}, {"limit", limit}}};
}

// The contract id is sent whatever its value; the rule of getUserHistoryPosition that drops ids
// below 1 does not apply here.
EXContractApiEndPoint EXContractApiEndPoint::fundingRateList(ID contractId, int page, int limit) {
    return {"fundingRateList", {{"contractId", contractId}, {"page", page}, {"limit", limit}}};
}

EXContractApiEndPoint EXContractApiEndPoint::get_risk_account(const std::string& coinSymbol) {
    return {"get_risk_account", {{"coinSymbol", coinSymbol}}, {}, S};
}

// Takes the whole list as one string that the caller has already put together.
EXContractApiEndPoint EXContractApiEndPoint::contract_optional_set(const std::string& contractOptionalList) {
    return {"contract_optional_set", {{"contractOptionalList", contractOptionalList}}};
}

EXContractApiEndPoint EXContractApiEndPoint::publicInfo() {
    return {"publicInfo", {}};
}

// With no parameters to tell calls apart, the case name alone is enough as the reuse key.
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
