#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "swap/models/EXStoreData.hpp"

namespace Swap {

// The framework's private configuration: plain fields the host writes before
// it starts the framework and again when its line, configuration or catalogue
// changes. One record for the run; nothing of it is persisted. It carries no
// private key: the framework signs with nothing of the host's.
struct EXSwapPrivateConfig {
    // A proxy for the stream; nothing in the system sets them.
    std::optional<std::string> proxyHost;
    std::int32_t proxyPort = 0;
    std::int32_t wssPort = 0;
    std::string base_host;  // the contract API's base address
    std::string ws;         // the contract stream's address
    std::string host_Header;
    std::string headers;
    std::string appName;
    std::string appIcon;  // the host's icon, by name; empty when it has none
    std::string sharePage;
    // Written by the host's fiat callback: the currency code, then its sign,
    // rate and precision.
    std::string fiatCoinSymbol;
    std::tuple<std::string, std::string, std::int64_t> coinInfo;
    // Coin to its display decimals; coins without an entry show 8.
    std::map<std::string, std::int64_t> coinPrecisionMap;
    std::string coCouponSwitchUrl;
    std::string coCouponSwitchUrlStatus;  // "1" shows the coupon entry
    std::string companyDomain;
    std::string profitUrl;  // the asset page of the last positions reply

    // Whether the coupon entry of the asset list is offered.
    bool couponEntryShown() const { return !coCouponSwitchUrl.empty() && coCouponSwitchUrlStatus == "1"; }
    // The display decimals of a coin's amounts.
    std::int64_t coinPrecision(const std::string& coin) const;

    static EXSwapPrivateConfig& shared();
};

// The position sides the order history offers.
enum class EXSPositionType { all, openMore, openEmpty };

}  // namespace Swap
