// The market stream's frame handler: any binary frame, compressed or not, is
// routed or dropped, with every subscription kind recorded so that each route
// is reachable.
#include <map>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"

namespace {

// Fed by the fuzzer alone: no address, nothing reported.
class FedStreamHost final : public Keelbase::MarketStream::Host {
public:
    std::string marketHost() override { return {}; }
    void track(const std::string&, const std::map<std::string, std::string>&) override {}
    void reportInterfaceData(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void raiseWsAlarm() override {}
};

struct HeldStream {
    std::shared_ptr<Tradehall::EXMarketService> stream;
    std::vector<Keelbase::MarketSubscription> holds;
};

std::shared_ptr<Tradehall::EXMarketService>& service() {
    static HeldStream instance = [] {
        platform::RunLoop::useVirtualClock(0);
        HeldStream held{Tradehall::EXMarketService::create(std::make_shared<FedStreamHost>()), {}};
        auto& s = held.stream;
        // A socket is needed to hold records; this one never connects.
        s->connect("ws://placeholder.invalid/kline-api/ws");
        held.holds.push_back(s->hold("sub_batch", "market_btcusdt_ticker,market_ethusdt_ticker"));
        held.holds.push_back(s->holdRecords({
            Tradehall::WSRecordItem("sub", "market_btcusdt_depth_step0", "d", "150", "150", "", -1, -1),
            Tradehall::WSRecordItem("req", "market_btcusdt_kline_1min", "k", "", "", "", 300, -1),
            Tradehall::WSRecordItem("req", "market_btcusdt_trade_ticker", "t", "", "", "20", -1, -1),
            Tradehall::WSRecordItem("sub", "market_ltcusdt_ticker", "l", "", "", "", -1, -1),
        }));
        return held;
    }();
    return instance.stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& s = service();
    static rx::DisposeBag bag = [&] {
        rx::DisposeBag b;
        s->onwsEventCallback.subscribe([](const Tradehall::EXMarketWsMessage& m) { (void)m.symbol.size(); })
            .disposed(b);
        s->onwskLineEventCallback.subscribe([](const Tradehall::EXMarketKlineMessage& m) { (void)m.frame.size(); })
            .disposed(b);
        return b;
    }();
    if (size == 0) return 0;
    // The first byte says whether the rest arrives as sent or gzip-compressed,
    // so the fuzzer reaches the routes without learning to write gzip.
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1) {
        s->handleBinaryFrame(platform::Compression::gzip(rest, 1));
    } else {
        s->handleBinaryFrame(rest);
    }
    s->republishLatestTicker();
    platform::RunLoop::runPending();
    return 0;
}
