#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "tradehall/base/core/network/EXAccountContext.hpp"
#include "tradehall/base/core/network/Endpoint.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/wallet/ExWalletModels.hpp"
#include "tradehall/rewards/EXTaskCenterApiEndpoint.hpp"

namespace endpoint_probe {

// Arguments a builder is called with: `full` gives every optional value and a
// non-empty text, `bare` leaves every optional value out and every text empty,
// so a key in the bare call's map is one the builder always sends.
template <typename T>
struct Sample;

template <>
struct Sample<std::string> {
    static std::string full() { return "v1"; }
    static std::string bare() { return ""; }
};
template <>
struct Sample<std::optional<std::string>> {
    static std::optional<std::string> full() { return "v1"; }
    static std::optional<std::string> bare() { return std::nullopt; }
};
template <>
struct Sample<bool> {
    static bool full() { return true; }
    static bool bare() { return false; }
};
template <>
struct Sample<std::optional<bool>> {
    static std::optional<bool> full() { return true; }
    static std::optional<bool> bare() { return std::nullopt; }
};
template <>
struct Sample<long long> {
    static long long full() { return 7; }
    static long long bare() { return 0; }
};
template <>
struct Sample<std::optional<long long>> {
    static std::optional<long long> full() { return 7; }
    static std::optional<long long> bare() { return std::nullopt; }
};
template <>
struct Sample<Tradehall::EXAccountContext> {
    static Tradehall::EXAccountContext full() {
        Tradehall::EXAccountContext c;
        c.account = "someone@example.com";
        c.token = "t1";
        return c;
    }
    static Tradehall::EXAccountContext bare() { return {}; }
};
template <>
struct Sample<Tradehall::OTCPaymentExtras> {
    static Tradehall::OTCPaymentExtras full() {
        Tradehall::OTCPaymentExtras e;
        for (auto* field :
             {&e.qrcodeImg, &e.bankName, &e.bankOfDeposit, &e.smsAuthCode, &e.googleCode, &e.ifscCode, &e.isOpen,
              &e.icon, &e.title, &e.accountType, &e.coinName, &e.color, &e.email, &e.cci, &e.idNumber})
            *field = "v1";
        return e;
    }
    static Tradehall::OTCPaymentExtras bare() { return {}; }
};
template <>
struct Sample<Tradehall::TaskType> {
    static Tradehall::TaskType full() { return Tradehall::TaskType::novice; }
    static Tradehall::TaskType bare() { return Tradehall::TaskType::all; }
};
template <>
struct Sample<Tradehall::Web3WalletType> {
    static Tradehall::Web3WalletType full() { return Tradehall::Web3WalletType::tokenPocket; }
    static Tradehall::Web3WalletType bare() { return Tradehall::Web3WalletType::metaMask; }
};
// Maps the caller fills itself pass through unchanged: nothing to probe.
template <>
struct Sample<Tradehall::RequestParams> {
    static Tradehall::RequestParams full() { return {}; }
    static Tradehall::RequestParams bare() { return {}; }
};

// One builder called both ways, with the base address its set gives each call.
struct Probe {
    std::string set;
    std::string name;
    Tradehall::EndpointCase full;
    Tradehall::EndpointCase bare;
    std::string fullBase;
    std::string bareBase;
    bool passesCallerMap = false;  // the caller writes the parameters
};

template <typename Set, typename... Args>
Probe probe(std::string set, std::string name, Set (*builder)(Args...)) {
    const Set full = builder(Sample<std::remove_cvref_t<Args>>::full()...);
    const Set bare = builder(Sample<std::remove_cvref_t<Args>>::bare()...);
    return Probe{std::move(set),
                 std::move(name),
                 full,
                 bare,
                 Set::baseURL(full),
                 Set::baseURL(bare),
                 (std::is_same_v<std::remove_cvref_t<Args>, Tradehall::RequestParams> || ...)};
}

}  // namespace endpoint_probe
