/*
 * Shared helpers for tests of the favourites lists: they build a numbered catalogue, read and
 * write the favourites kept on the device, read the recorded ticker subscription and run a local
 * exchange for one user. A test calls start first, which brings the exchange up, registers the
 * token with it and then points the app's host and stored token at it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/Favourites.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

namespace favouritestest {

using Symbols = std::vector<std::string>;

// A USDT market of `count` pairs p0usdt .. p<count-1>usdt, named P<i>/USDT.
inline std::string numberedCatalogue(int count) {
    // Keys count from 1 and symbols from 0: a count of 2 gives "1" for p0usdt and "2" for p1usdt.
    // A count of 0 gives an empty USDT market.
    std::string pairs;
    for (int i = 0; i < count; ++i) {
        if (!pairs.empty()) pairs += ',';
        const auto n = std::to_string(i);
        pairs += "\"" + std::to_string(i + 1) + "\": {\"symbol\": \"p" + n + "usdt\", \"name\": \"P" + n +
                 "/USDT\", \"showName\": \"P" + n + "/USDT\", \"price\": \"2\", \"volume\": \"2\"}";
    }
    return R"({"marketSort": ["USDT"], "market": {"USDT": {)" + pairs + "}}}";
}

// Replaces the stored list as a whole and keeps the given order; an empty argument stores an empty
// array.
inline void setDeviceList(const Symbols& symbols) {
    platform::Value::Array list;
    for (const auto& s : symbols) list.emplace_back(s);
    (void)Tradehall::XUserDefault::setObject(platform::Value(std::move(list)), "collectionCoinMap");
}

inline Symbols deviceList() {
    return Tradehall::XUserDefault::getCollectionCoinMap();
}

// The channel text of the one recorded "sub_batch"; empty without exactly one.
inline std::string recordedChannels() {
    const auto& tasks = Tradehall::EXMarketService::shared()->resumeTasks();
    if (tasks.size() != 1) return "";
    const auto sent = platform::json::parse(tasks.front());
    return *sent->object()->find("params")->object()->find("channel")->string();
}

// The close is pasted into the JSON text as it stands, so pass a plain number such as "2.5". The
// other three fields are fixed.
inline Tradehall::EXTickerModel closeTicker(const std::string& close) {
    return Tradehall::EXTickerModel::fromDictionary(
        *platform::json::parse(R"({"close": ")" + close + R"(", "rose": "0.01", "vol": "5", "amount": "1"})"));
}

// The local exchange holding one logged-in user's favourites.
struct OnlineFavourites {
    nettest::UIRecorder ui;
    std::unique_ptr<ExchangeSim::Exchange> exchange;
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Favourites> favourites;

    // Returns false when the exchange does not start or the token cannot be stored. In the first
    // case api and favourites stay null, so check the result before using them.
    bool start(const std::string& token,
               ExchangeSim::ExchangeOptions options = {.marketStream = ExchangeSim::kStillStream,
                                                       .contractStream = ExchangeSim::kStillStream}) {
        ui.install();
        exchange = std::make_unique<ExchangeSim::Exchange>(std::move(options));
        if (!exchange->start()) return false;
        api = simtest::held(exchange->api());
        favourites = simtest::held(exchange->favourites());
        api->setValidToken(token);
        Tradehall::EXNetworkDoctor::shared()->appApihost = exchange->httpUrl("/");
        return Tradehall::XUserDefault::setObject(platform::Value(token), "token").ok();
    }
    // Does nothing when start was never called, so a TearDown can call it without a check. The
    // exchange object itself lives on until this struct is destroyed.
    void stop() {
        if (exchange) exchange->stop();
    }
};

}  // namespace favouritestest
