#include "swap/core/EXDrawViewModel.hpp"

#include <gtest/gtest.h>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::RunLoop;
using Swap::EXSwapSocketManager;

Swap::EXContractsModel relayContract(std::int64_t id, std::string subSymbol) {
    Swap::EXContractsModel contract;
    contract.instrument_id = id;
    contract.subSymbol = std::move(subSymbol);
    return contract;
}

class MarketRelays : public testing::Test {
protected:
    void SetUp() override {
        Swap::EXSwapPublicInfo::shared().setSwapInfo(
            {relayContract(1, "e_btcusdt"), relayContract(2, "e_ethusdt"), relayContract(3, "e_solusdt")});
        ASSERT_TRUE(exchange.start());
        stream = simtest::held(exchange.contractStream());
    }
    void TearDown() override {
        stream->stop();
        exchange.stop();
    }
    bool connect() {
        EXSwapSocketManager::shared()->connectServer(server.wsUrl(ExchangeSim::ContractStream::kPath));
        return RunLoop::runUntil(
            [] {
                return EXSwapSocketManager::shared()->webSocket() &&
                       EXSwapSocketManager::shared()->webSocket()->isConnected();
            },
            testsupport::kWait);
    }
    std::size_t reviewRequests() const {
        std::size_t count = 0;
        for (const auto& text : stream->receivedTexts()) count += text.find("\"review\"") != std::string::npos;
        return count;
    }
    ExchangeSim::Exchange exchange{
        {.seed = 5, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ContractStream> stream;
};

TEST_F(MarketRelays, TheReviewIsAskedForOnlyWhileNoneIsHeld) {
    auto review = Swap::EXContractMarketReqVm::shared();
    review->registerPubLicInfoSignal();  // no socket: nothing to send on
    ASSERT_TRUE(connect());
    review->registerPubLicInfoSignal();
    ASSERT_TRUE(RunLoop::runUntil([&] { return review->rx_wsReviewData.value().size() > 0; }, testsupport::kWait));
    // The review read in place is the stream's.
    EXPECT_EQ(review->review(), review->rx_wsReviewData.value());
    EXPECT_EQ(reviewRequests(), 1u);
    review->registerPubLicInfoSignal();
    // A marker sent after it: once the stream has it, anything sent before has arrived too.
    EXSwapSocketManager::shared()->requestOnce(platform::ValueObject{{"channel", "marker"}});
    ASSERT_TRUE(RunLoop::runUntil(
        [&] {
            for (const auto& text : stream->receivedTexts())
                if (text.find("marker") != std::string::npos) return true;
            return false;
        },
        testsupport::kWait));
    EXPECT_EQ(reviewRequests(), 1u);
}

TEST_F(MarketRelays, TheDrawerRelaysTickersWithTheirChannel) {
    ASSERT_TRUE(connect());
    auto drawer = std::make_shared<Swap::EXDrawViewModel>();
    std::vector<Swap::MarketEventType> events;
    rx::DisposeBag bag;
    drawer->eventSubject.subscribe([&](const Swap::MarketEventType& event) { events.push_back(event); }).disposed(bag);
    drawer->subcriber();
    // Held as the open drawer holds it.
    const auto batch = drawer->holdTickers();
    ASSERT_TRUE(RunLoop::runUntil([&] { return events.size() >= 3; }, testsupport::kWait));
    for (const auto& event : events) {
        EXPECT_EQ(event.kind, Swap::MarketEventType::Kind::updateTicker);
        EXPECT_TRUE(event.text.starts_with("market_e_") && event.text.ends_with("_ticker")) << event.text;
    }

    // Other events pass by; a released drawer relays nothing more.
    const auto seen = events.size();
    EXSwapSocketManager::shared()->onwsEventCallback.onNext(
        Swap::EXCOMarketWsMessage{Swap::EXCOMarketWsEvent::marketReview, {}, "x"});
    EXPECT_EQ(events.size(), seen);
    drawer.reset();
    EXSwapSocketManager::shared()->onwsEventCallback.onNext(
        Swap::EXCOMarketWsMessage{Swap::EXCOMarketWsEvent::ticker, {}, "x"});
    EXPECT_EQ(events.size(), seen);
}

}  // namespace
