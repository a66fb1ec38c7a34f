#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "swap/core/EXSNetWorkService.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The framework's entry points for the host.
class RERorezezuVAZ {
public:
    static constexpr const char* kLoadFuturesDataNotification = "EXContractLoadFuturesData_Notification";
    // Posted when the start's request for the public information brought no answer.
    static constexpr const char* kLoadFuturesDataFailedNotification = "EXContractLoadFuturesDataFailed_Notification";
    // The contracts on success, or why the start failed.
    using Finish =
        std::function<void(const std::optional<std::vector<EXContractsModel>>&, const std::optional<EXSError>&)>;

    // Starts the framework: name, host, language, chart defaults, the kit's
    // texts, then the public information. A failed request is reported
    // through `finish` and tried again whenever the network returns, until
    // one succeeds.
    static void ex_start(const std::string& appName, const EXSwapPrivateConfig& launchOption, Finish finish);
    // Whether the start's last request for the public information failed, so
    // that no contract is known to show.
    static bool publicInfoFailed();
    // Whether the host has started the framework in this run.
    static bool started();
    // Asks for the public information again, as the start does.
    static void retryPublicInfo();
    // Rebuilds the ticker rows from the stored contracts and reports them;
    // nothing without contracts.
    static void ex_loadFutureMarketData(Finish finish);
    // Clears the user's contract data and cancels the stream's tasks.
    static void alreadLogout();
};

}  // namespace Swap
