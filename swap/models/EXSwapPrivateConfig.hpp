#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Value.hpp"

namespace Swap {

// The framework's private configuration: plain fields the host writes before
// it starts the framework. One record for the run.
struct EXSwapPrivateConfig {
    std::string base_host;  // the contract API's base address
    std::string ws;         // the contract stream's address
    std::string appName;
    std::string appIcon;
    // A proxy for the stream; nothing in the system sets them.
    std::optional<std::string> proxyHost;
    std::int32_t wssPort = 0;
    // Written by the host's fiat callback.
    std::string fiatCoinSymbol;
    std::string coCouponSwitchUrl;
    std::string profitUrl;

    static EXSwapPrivateConfig& shared();
    static void resetShared();
};

// The framework's persisted settings, in the standard user defaults.
struct EXStoreData {
    // Stores the value under the key (none removes it) and synchronises.
    static void setStoreObjectAndKey(const std::optional<platform::Value>& value, const std::string& key);
    // True when "swapComfirmAlert" is missing, not a text, empty or "1".
    static bool getOnComfirmSwapAlert();
};

}  // namespace Swap
