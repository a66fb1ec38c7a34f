#pragma once

#include <functional>
#include <optional>

#include "libs/rx/Disposable.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/models/EXContractInfoRecords.hpp"
#include "swap/models/EXContractPublicRecords.hpp"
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

    // The failure closure's argument for a stream error.
    static std::optional<EXSError> contractError(const rx::Error& error);
};

}  // namespace Swap
