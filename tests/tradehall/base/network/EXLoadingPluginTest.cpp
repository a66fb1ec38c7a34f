#include <gtest/gtest.h>

#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"

using namespace Tradehall;

namespace {

Endpoint endpointFor(std::string path, bool quiet = false) {
    Endpoint e;
    e.baseURL = "https://appapi.tradehall.example/";
    e.path = std::move(path);
    e.quiet = quiet;
    return e;
}

class LoadingPlugin : public ::testing::Test {
protected:
    void SetUp() override { ui.install(); }
    nettest::UIRecorder ui;
    std::shared_ptr<EXLoadingPlugin> plugin = EXLoadingPlugin::create();
};

}  // namespace

TEST_F(LoadingPlugin, TimingEventsByRoundedMilliseconds) {
    struct Case {
        double seconds;
        int low;
    };
    const std::vector<Case> cases = {{0.3, 0}, {0.4004, 0}, {0.4005, 1}, {0.401, 1}, {2.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        ui.events.clear();
        auto e = endpointFor("common/x");
        auto entry = plugin->willSend(e);
        platform::RunLoop::advance(c.seconds);
        plugin->didReceive(e, entry);
        EXPECT_EQ(ui.eventCount("httpTrack"), 1);
        EXPECT_EQ(ui.eventCount("httpTrackLow"), c.low);
        EXPECT_EQ(ui.events[0].second.at("url"), "https://appapi.tradehall.example/common/x");
    }
}

TEST_F(LoadingPlugin, IndicatorOnlyForRequestsStillWaitingAfterHalfASecond) {
    auto fast = endpointFor("common/fast");
    auto entry = plugin->willSend(fast);
    platform::RunLoop::advance(0.3);
    plugin->didReceive(fast, entry);
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(ui.overlayShows, 0);

    auto slow = endpointFor("common/slow");
    entry = plugin->willSend(slow);
    platform::RunLoop::advance(0.49);
    EXPECT_FALSE(ui.overlayVisible);
    platform::RunLoop::advance(0.02);
    EXPECT_TRUE(ui.overlayVisible);
    EXPECT_TRUE(entry->loading);
    platform::RunLoop::advance(1.5);
    plugin->didReceive(slow, entry);
    EXPECT_FALSE(ui.overlayVisible);
    EXPECT_TRUE(plugin->loadings.empty());
}

TEST_F(LoadingPlugin, NeedLoadingSilencesOneRequestAndAnyReplyRestoresIt) {
    plugin->needLoading = false;
    auto e = endpointFor("common/x");
    auto entry = plugin->willSend(e);
    EXPECT_EQ(entry, nullptr);
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(ui.overlayShows, 0);
    plugin->didReceive(e, entry);
    EXPECT_TRUE(plugin->needLoading);
}

TEST_F(LoadingPlugin, QuietCasesAndExcludedPathsNeverShowIt) {
    auto quiet = endpointFor("common/index_v6", true);
    auto excluded = endpointFor("order_list");
    EXPECT_EQ(plugin->willSend(quiet), nullptr);
    EXPECT_EQ(plugin->willSend(excluded), nullptr);
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(ui.overlayShows, 0);
    EXPECT_EQ(plugin->trackItem.size(), 2u);
}

TEST_F(LoadingPlugin, OverlayStaysWhileAnotherRequestStillWaits) {
    auto a = endpointFor("common/a");
    auto b = endpointFor("common/b");
    auto quiet = endpointFor("common/index_v6", true);
    auto ea = plugin->willSend(a);
    auto eb = plugin->willSend(b);
    auto eq = plugin->willSend(quiet);
    platform::RunLoop::advance(0.6);
    EXPECT_EQ(ui.overlayShows, 1);
    // A quiet request's reply and one of two waiting replies leave it up.
    plugin->didReceive(quiet, eq);
    plugin->didReceive(a, ea);
    EXPECT_TRUE(ui.overlayVisible);
    plugin->didReceive(b, eb);
    EXPECT_FALSE(ui.overlayVisible);
    EXPECT_EQ(ui.overlayHides, 1);
}

TEST_F(LoadingPlugin, EachReplyEndsItsOwnRequestEvenWithTheSameKey) {
    auto e = endpointFor("common/same");
    auto first = plugin->willSend(e);
    platform::RunLoop::advance(0.2);
    auto second = plugin->willSend(e);
    platform::RunLoop::advance(0.35);  // the first has waited 0.55 s, the second 0.35 s
    EXPECT_TRUE(ui.overlayVisible);
    plugin->didReceive(e, first);
    EXPECT_FALSE(ui.overlayVisible);
    platform::RunLoop::advance(0.2);  // the second reaches its own half second
    EXPECT_TRUE(ui.overlayVisible);
    plugin->didReceive(e, second);
    EXPECT_FALSE(ui.overlayVisible);
}
