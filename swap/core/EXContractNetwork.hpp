#pragma once

#include <functional>
#include <optional>

#include "libs/rx/Disposable.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXContractInfoRecords.hpp"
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
    static void editUserConfig(std::int64_t id, const std::string& positionModel, const std::string& coUnit,
                               const std::string& expiredTime, const std::optional<std::string>& priceType,
                               Completion completion);
    static void creatContractAccount(const std::string& token, Completion completion);
    static void changeMarginMode(std::int64_t id, SLMarginMode currentMode, Completion completion);
    static void editLeverageValue(const std::string& value, std::int64_t id, Completion completion);
    static void changePositionMargin(std::int64_t id, std::int64_t positionId, const std::string& amount,
                                     const std::string& type, Completion completion);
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

    // The failure closure's argument for a stream error.
    static std::optional<EXSError> contractError(const rx::Error& error);
};

}  // namespace Swap
