#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "tradehall/market/EXMarketService.hpp"

namespace markettest {

// A local exchange with its API, catalogue and market stream; pushes and pings
// only when a test asks for them.
struct LocalMarketExchange {
    explicit LocalMarketExchange(std::uint64_t seed, std::uint16_t port = 0)
        : seed(seed), server({.port = port, .seed = seed}) {}
    bool start(bool withDepthMap = true) {
        if (!server.start()) return false;
        api->install(server);
        catalogue = ExchangeSim::Catalogue::install(server, *api, {.seed = seed});
        market = ExchangeSim::MarketStream::install(server, {.seed = seed, .pingInterval = 0, .pushInterval = 0},
                                                    catalogue->pairQuotes());
        if (withDepthMap) market->serveDepthMap(server, *api);
        return true;
    }
    ~LocalMarketExchange() {
        if (market) market->stop();
        server.stop();
    }
    std::string streamUrl() const { return server.wsUrl(ExchangeSim::MarketStream::kPath); }

    std::uint64_t seed;
    ExchangeSim::Server server;
    std::shared_ptr<ExchangeSim::ApiEndpoints> api = ExchangeSim::ApiEndpoints::create();
    std::shared_ptr<ExchangeSim::Catalogue> catalogue;
    std::shared_ptr<ExchangeSim::MarketStream> market;
};

// The market stream's address, and nothing else.
class FixedMarketHost final : public Tradehall::EXMarketService::QuietHost {
public:
    explicit FixedMarketHost(std::string address) : address_(std::move(address)) {}
    std::string marketHost() override { return address_; }

private:
    std::string address_;
};

}  // namespace markettest
