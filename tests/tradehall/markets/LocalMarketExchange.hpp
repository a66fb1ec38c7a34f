#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "exchange-sim/Exchange.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"

namespace markettest {

// The local exchange whose streams push and ping only when a test asks.
inline ExchangeSim::ExchangeOptions stillExchange(std::uint64_t seed, std::uint16_t port = 0, bool depthMap = true) {
    return {.port = port,
            .seed = seed,
            .marketStream = ExchangeSim::kStillStream,
            .contractStream = ExchangeSim::kStillStream,
            .depthMap = depthMap};
}

// The market stream's address, and nothing else.
class FixedMarketHost final : public Tradehall::EXMarketServiceHost {
public:
    explicit FixedMarketHost(std::string address) : address_(std::move(address)) {}
    std::string marketHost() override { return address_; }
    void track(const std::string&, const std::map<std::string, std::string>&) override {}
    void reportInterfaceData(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void raiseWsAlarm() override {}

private:
    std::string address_;
};

}  // namespace markettest
