#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ApiValues.hpp"
#include "platform/net/HTTPClient.hpp"
#include "swap/core/EXNetParameterGenerator.hpp"
#include "swap/models/EXContractRequestRecords.hpp"

namespace Swap {

// What the loading plug-in shows while a request runs: nothing, a spinner
// over the window, one over the screen, or (a money action's) one over the
// screen that waits which holds no touch, so its bar and back control work.
enum class EXLoadingIndicator { none, window, screen, waiting };

// Every operation of the contract API: its unsigned parameters, with the path
// and method the declared API table gives its case. All are POSTs of a signed
// JSON body to the private configuration's API host.
class EXContractApiEndPoint {
public:
    using ID = std::int64_t;

    static EXContractApiEndPoint leverMagrinInfo(ID contractId);
    static EXContractApiEndPoint publicMarketInfo(const std::string& symbol, ID contractId);
    static EXContractApiEndPoint getLadderInfo(ID contractId);
    static EXContractApiEndPoint createContractAccount(const std::string& token);
    static EXContractApiEndPoint getUserConfig(ID id);
    static EXContractApiEndPoint changeMarginMode(const std::string& currentMode, ID id);
    static EXContractApiEndPoint editLeverage(const std::string& currentValue, ID id);
    // Only the fields given are sent, so an edit never overwrites a setting
    // the user did not touch.
    static EXContractApiEndPoint editUserConfig(ID id, const std::optional<std::string>& positionModel,
                                                const std::optional<std::string>& coUnit,
                                                const std::optional<std::string>& expiredTime,
                                                const std::optional<std::string>& priceBasis);
    static EXContractApiEndPoint getUserPositionOrAsset_new(const std::string& onlyAccount,
                                                            const std::optional<std::string>& marginCoin);
    static EXContractApiEndPoint getUserPositionOrAsset(const std::string& onlyAccount,
                                                        const std::optional<std::string>& marginCoin);
    static EXContractApiEndPoint getUserHistoryPosition(ID id, const std::string& side, int page, int limit);
    static EXContractApiEndPoint changePositionMargin(ID id, ID positionId, const std::string& amount,
                                                      const std::string& type);
    static EXContractApiEndPoint creatOrder(const EXContractCreatOrder& model);
    static EXContractApiEndPoint cancelOrder(ID contractId, std::optional<ID> orderId, bool isConditionOrder);
    // Every open order (or plan order) of the contract: its own operation
    // here, sent as the cancel without an order id.
    static EXContractApiEndPoint cancelAllOrders(ID contractId, bool isConditionOrder);
    static EXContractApiEndPoint creatOrderForStopProfitOrStopLoss(
        const SLContractCreatStopProfitOrStopLossOrder& model);
    static EXContractApiEndPoint revokeOrderForStopProfitOrStopLoss(ID contractId, const std::string& orderIds);
    static EXContractApiEndPoint speedCloseOrder(ID contractId, const std::string& open, const std::string& side,
                                                 const std::string& positionType);
    static EXContractApiEndPoint closeAllOrder(std::optional<ID> contractId);
    static EXContractApiEndPoint currentOrderList(const EXContractQueryCurrentOrderList& model);
    static EXContractApiEndPoint queryProfitAndLossList(ID id, const std::string& orderSide);
    static EXContractApiEndPoint queryTradeDetailList(ID contractId, std::optional<ID> orderId);
    static EXContractApiEndPoint getTransactionRecordList(const EXSQueryTransactionRecordList& model);
    static EXContractApiEndPoint depthChart(ID id);
    static EXContractApiEndPoint transfer(const std::string& coinSymbol, const std::string& amount,
                                          const std::string& type);
    static EXContractApiEndPoint transferList(const std::optional<std::string>& coinSymbol,
                                              const std::string& transactionScene,
                                              const std::optional<std::string>& startTime,
                                              const std::optional<std::string>& endTime, const std::string& page);
    static EXContractApiEndPoint riskBalanceList(const std::string& coinSymbol, int page, int limit);
    static EXContractApiEndPoint fundingRateList(ID contractId, int page, int limit);
    static EXContractApiEndPoint get_risk_account(const std::string& coinSymbol);
    static EXContractApiEndPoint contract_optional_set(const std::string& contractOptionalList);
    static EXContractApiEndPoint publicInfo();
    static EXContractApiEndPoint price_list();
    static EXContractApiEndPoint receiveCoupon();
    static EXContractApiEndPoint symbol_rate_list();
    static EXContractApiEndPoint contract_optional_list();

    const std::string& caseName() const { return name_; }
    // The case's row of the API table (a money action sends by it).
    const Keelbase::ApiRow& row() const { return row_ ? *row_ : Keelbase::ApiTable::noRow(); }
    const std::string& path() const { return path_; }
    const char* method() const { return method_; }
    // Always the framework's own API host; the table says so.
    Keelbase::ApiHost host() const { return host_; }
    // The case's parameters before signing.
    const EXRequestParams& parameters() const { return params_; }
    // The name the case's requests go by; every request is still signed afresh.
    const std::optional<std::string>& reuseKey() const { return reuseKey_; }
    EXLoadingIndicator indicator() const { return indicator_; }

    // The configured API host; none when it is empty or no http(s) address,
    // so nothing (and no token) is ever sent to a made-up host.
    static std::optional<std::string> baseURL();
    // The host with the path appended as one path component.
    std::optional<std::string> url() const;
    // The parameters signed now.
    EXRequestParams task() const { return EXNetParameterGenerator::generateParamter(params_, reuseKey_); }
    static platform::HTTPHeaders headers() { return EXNetParameterGenerator::getHeaderParams(); }

private:
    // Path, method and host come from the declared table's row of that name,
    // the parameters from the values for its keys.
    EXContractApiEndPoint(std::string name, const Keelbase::ApiValues& values,
                          std::optional<std::string> reuseKey = std::nullopt,
                          EXLoadingIndicator indicator = EXLoadingIndicator::none, std::size_t variant = 0);
    EXContractApiEndPoint(std::string name, std::optional<std::string> reuseKey, EXLoadingIndicator indicator,
                          std::size_t variant);
    // A case whose order model writes its own map.
    static EXContractApiEndPoint withModel(std::string name, EXRequestParams params,
                                           EXLoadingIndicator indicator = EXLoadingIndicator::none,
                                           std::size_t variant = 0);

    std::string name_;
    const Keelbase::ApiRow* row_ = nullptr;
    std::string path_;
    const char* method_ = "POST";
    Keelbase::ApiHost host_ = Keelbase::ApiHost::ContractSdk;
    EXRequestParams params_;
    std::optional<std::string> reuseKey_;
    EXLoadingIndicator indicator_;
};

}  // namespace Swap
