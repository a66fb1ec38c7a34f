#pragma once

#include <functional>
#include <optional>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/Disposable.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXContractInfoRecords.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXContractPublicRecords.hpp"
#include "swap/models/EXContractRequestRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The contract API's operations; their replies go to the callers' closures
// on the main queue and some into the framework's stores.
class EXContractNetwork {
public:
    using Failure = std::function<void(const std::optional<EXSError>&)>;

    // The public information: contracts, server clock, margin coins and
    // languages into the public store, then the language file's download.
    static rx::Disposable queryPublicInfo(std::function<void(const EXPublicInfoModel&)> success, Failure failure,
                                          bool showError);

    // The price list; only a reply with at least one usable entry reaches a
    // closure, so callers keep what they showed before.
    static rx::Disposable getPriceList(std::function<void(const std::vector<EXPricelistModel>&)> success,
                                       Failure failure);
    // Mark price, index price and funding rates of one contract.
    static void queryPublicMarketInfo(const std::string& symbol, std::int64_t contractId,
                                      std::function<void(const SLPublicMarketInfo&)> success, Failure failure);
    static void querySymboRatelist(std::function<void(const EXSymboRateList&)> success, Failure failure);

    // Per-contract and per-coin public data; nothing of it is stored.
    static void getLadderInfo(std::int64_t contractId, std::function<void(const EXContractLadderInfo&)> success,
                              Failure failure);
    static void queryLeverMaginInfo(std::int64_t contractId, std::function<void(const EXLeverMarginData&)> success,
                                    Failure failure);
    static void queryRiskBalanceList(const std::string& coinSymbol, int page, int limit,
                                     std::function<void(const EXSInstranceModel&)> success, Failure failure);
    static void queryRiskBalanceAccount(const std::string& coinSymbol,
                                        std::function<void(const EXSInstrunceblanceAmountModel&)> success,
                                        Failure failure);
    static void queryFundingRateList(std::int64_t contractId, int page, int limit,
                                     std::function<void(const EXSFundingRateModel&)> success, Failure failure);

    // The account, its configuration, positions and balances.
    using Completion = std::function<void(bool)>;
    // Asks up to three times, but never again after a login-ending code;
    // without an answer the result is `unknown`.
    static void queryUserHasOpenAccount(std::function<void(EXSHasContractAccount)> completion);
    // Refreshes the persisted settings from the server, for the first contract
    // with a ticker; nothing while logged out.
    static void getUserConfig();
    // Sends the non-empty texts and a present price type only: what the user
    // did not change stays the server's.
    // The user's settings for one contract, mapped (which stores them).
    static void queryUserConfig(std::int64_t id, std::function<void(const SLUserConfig&)> success, Failure failure);
    // Asks the server to grant the trial coupon.
    static void receiveCoupon(Completion completion);
    static void editUserConfig(std::int64_t id, const std::string& positionModel, const std::string& coUnit,
                               const std::string& expiredTime, const std::optional<std::string>& priceType,
                               Completion completion);
    static void creatContractAccount(const std::string& token, Completion completion);
    static void changeMarginMode(std::int64_t id, SLMarginMode currentMode, Completion completion);
    static void editLeverageValue(const std::string& value, std::int64_t id, Completion completion);
    // Money calls run as the caller's money action: each returns false, with
    // nothing sent, while that action is held.
    static bool changePositionMargin(Keelbase::MoneyAction& action, std::int64_t id, std::int64_t positionId,
                                     const std::string& amount, const std::string& type, Completion completion);
    static rx::Disposable getUserPositionOrAsset(bool onlyAccount, const std::optional<std::string>& marginCoin,
                                                 std::optional<bool> isNew,
                                                 std::function<void(const EXSPositionOrAssetModel&)> success,
                                                 Failure failure);
    // Balances by coin into the person store and, unless only the account was
    // asked for, the positions grouped by contract.
    static void handleResult(const EXSPositionOrAssetModel& model, bool onlyAccount);
    static void getTransactionRecordList(const EXSQueryTransactionRecordList& model,
                                         std::function<void(const std::vector<EXContractAssetRecordModel>&)> success,
                                         Failure failure);

    // Orders, fills and past positions.
    using Done = std::function<void()>;
    static bool creatOrder(Keelbase::MoneyAction& action, const EXContractCreatOrder& order, Done success,
                           Failure failure);
    // Closes every position, or those of one contract.
    static bool closeAllOrder(Keelbase::MoneyAction& action, std::optional<std::int64_t> contractId, Done success,
                              Failure failure);
    // Closes one position at the market.
    static bool speedCloseOrder(Keelbase::MoneyAction& action, std::int64_t contractId, const std::string& side,
                                const std::string& positionType, Done success, Failure failure);
    static bool cancelOrder(Keelbase::MoneyAction& action, std::int64_t contractId, std::optional<std::int64_t> orderId,
                            bool isConditionOrder, Done success, Failure failure);
    // Cancelling all is its own operation, so cancelling one order can never
    // go out without its id; on the wire it is the cancel without an id.
    static bool cancelAllOrders(Keelbase::MoneyAction& action, std::int64_t contractId, bool isConditionOrder,
                                Done success, Failure failure);
    // Plan orders when `needTrigger`, else ordinary ones, with their display
    // texts. Only a query of open ordinary orders of one contract writes that
    // contract's open-order list: finished and plan orders never land there.
    static rx::Disposable queryCurrentOrderList(
        const EXContractQueryCurrentOrderList& model,
        std::function<void(const std::vector<EXContractOrderModel>&, const EXContractQueryCurrentOrderList&)> success,
        Failure failure);
    // The finished orders of a contract for the chart's marks, from the
    // K-line order list once it is known.
    static void getHistoryOrderKlineData(std::int64_t contractId,
                                         std::function<void(const std::vector<platform::ValueObject>&)> success,
                                         Failure failure);
    static void queryTradeDetailList(std::int64_t contractId, std::optional<std::int64_t> orderId,
                                     std::function<void(const std::vector<EXContractTradeDetailItem>&)> success,
                                     Failure failure);
    static void getUserHistoryPosition(std::int64_t contractId, const std::string& side, int page, int limit,
                                       std::function<void(const std::vector<platform::ValueObject>&)> success,
                                       Failure failure);
    static void queryProfitAndLossList(std::int64_t id, const std::string& orderSide,
                                       std::function<void(const EXContractProfitAndLossListModel&)> success,
                                       Failure failure);
    // Sends the given orders of a position as one JSON list. `failure` gets
    // true when the server refused some of them (their messages are shown),
    // false when the request failed.
    static bool creatOrderStopProfitOrStopLossOrder(Keelbase::MoneyAction& action, const EXSwapPositionModel& position,
                                                    const std::optional<platform::ValueObject>& stopProfit,
                                                    const std::optional<platform::ValueObject>& stopLoss, Done success,
                                                    std::function<void(bool)> failure);
    static bool revokeOrderForStopProfitOrStopLoss(Keelbase::MoneyAction& action, std::int64_t contractId,
                                                   const std::vector<std::string>& orderIds, Done success,
                                                   Failure failure);

    // The failure closure's argument for a stream error.
    static std::optional<EXSError> contractError(const rx::Error& error);
};

}  // namespace Swap
