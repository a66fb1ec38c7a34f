/*
 * Checks that holds on stream channels last exactly as long as their screen is shown. The first
 * tests run a real screen in a navigation controller and window, covering and uncovering it, while
 * the last drives ShownHolds directly through show() and hide(). Both read the outcome from
 * channelHolds() on a stream without a connection. After each push or pop the pending run loop
 * work must run before the counts are read.
 */
#include "keelbase/ui/screens/ShownHolds.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "keelbase/stream/MarketStream.hpp"
#include "keelbase/ui/screens/ScreenBase.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"

namespace {

using Keelbase::MarketStream;
using Keelbase::MarketSubscription;

// A stream with no socket: holds are counted, nothing goes out.
class CountingStream final : public MarketStream {
public:
    class Host final : public MarketStream::Host {
    public:
        std::string marketHost() override { return {}; }
        void track(const std::string&, const std::map<std::string, std::string>&) override {}
        void reportInterfaceData(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {}
        void raiseWsAlarm() override {}
    };
    CountingStream() : MarketStream(Keelbase::MarketStreamKind{}, std::make_shared<Host>()) {}

protected:
    // Messages that reach this hook are dropped, since the tests look only at the number of holds.
    void routeUnrecorded(const std::string&, platform::ValueObject) override {}
};

// A screen holding one channel while shown; its "will" hooks leave out their
// base, as a careless override would.
class HoldingScreen final : public Keelbase::ScreenBase {
public:
    explicit HoldingScreen(std::shared_ptr<CountingStream> stream) : stream_(std::move(stream)) {}
    std::string channel = "market_a_ticker";
    Keelbase::ShownHold hold;

    void viewDidLoad() override {
        Keelbase::ScreenBase::viewDidLoad();
        // The closure is kept and run again on each return or renewal. It reads the channel at
        // that moment, so a changed name takes effect only then and not on assignment.
        hold = holdWhileShown([this] { return stream_->hold("sub", channel); });
    }
    void viewWillAppear(bool) override {}
    void viewWillDisappear(bool) override {}

private:
    std::shared_ptr<CountingStream> stream_;
};

class ShownHoldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        nav = platform::UINavigationController::create(screen);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        // Lets the screen finish coming into view, so that each test starts with its first hold
        // taken.
        platform::RunLoop::runPending();
    }
    std::size_t held(const std::string& channel) const { return stream->channelHolds(channel); }

    // Members are initialised in the order they are declared, so the stream must stand before the
    // screen that is built from it.
    std::shared_ptr<CountingStream> stream = std::make_shared<CountingStream>();
    std::shared_ptr<HoldingScreen> screen = std::make_shared<HoldingScreen>(stream);
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UINavigationController> nav;
};

}  // namespace

// Covered by another screen the hold ends; uncovered it is taken again; each
// time whatever the screen's own hooks did.
TEST_F(ShownHoldsTest, AScreensHoldEndsWhenItGoesAndIsTakenAgainWhenItComesBack) {
    ASSERT_EQ(held("market_a_ticker"), 1u) << "not taken as the screen came into view";
    // The second visit shows that a hold taken again can also be ended again, and that the counts
    // neither pile up nor run out.
    for (int visit = 0; visit < 2; ++visit) {
        nav->pushViewController(platform::UIViewController::create(), false);
        platform::RunLoop::runPending();
        EXPECT_EQ(held("market_a_ticker"), 0u) << "kept after its screen went, visit " << visit;
        nav->popViewControllerAnimated(false);
        platform::RunLoop::runPending();
        EXPECT_EQ(held("market_a_ticker"), 1u) << "not taken again when the screen came back, visit " << visit;
    }
    window->setRootViewController(platform::UIViewController::create());
    // Read without running pending work: swapping the root ends the hold at once.
    EXPECT_EQ(held("market_a_ticker"), 0u) << "kept after the window showed another root";
}

// A renewal while shown moves the hold, the new channel taken before the old
// ends; while away it takes nothing, and the return takes what names now.
TEST_F(ShownHoldsTest, ARenewalFollowsWhatTheScreenShowsOnlyWhileItShows) {
    screen->channel = "market_b_ticker";
    // Assigning the channel moved nothing by itself; renew() runs the closure, which now names b,
    // and a drops to 0.
    screen->hold.renew();
    EXPECT_EQ(held("market_a_ticker"), 0u);
    EXPECT_EQ(held("market_b_ticker"), 1u);
    EXPECT_TRUE(screen->hold.holds());

    nav->pushViewController(platform::UIViewController::create(), false);
    platform::RunLoop::runPending();
    screen->channel = "market_c_ticker";
    screen->hold.renew();
    EXPECT_EQ(held("market_c_ticker"), 0u) << "taken for a screen no one sees";
    EXPECT_FALSE(screen->hold.holds());
    nav->popViewControllerAnimated(false);
    platform::RunLoop::runPending();
    // The renewal made while covered left nothing behind, yet the closure still reads the new
    // name, so the return takes c and not b, which ended when the screen was covered.
    EXPECT_EQ(held("market_c_ticker"), 1u);
    EXPECT_EQ(held("market_b_ticker"), 0u);
}

// What a model adds beside the hold goes with it, by part or as a whole.
TEST(ShownHolds, PartsAddedWhileShownEndWithTheScreenOrByName) {
    auto stream = std::make_shared<CountingStream>();
    Keelbase::ShownHolds screen;
    // Nothing is held yet, as keep() only stores the closure. It captures the stream by reference,
    // so the stream is declared first and outlives the holds.
    const auto hold = screen.keep([&] { return stream->hold("sub", "market_a_ticker"); });
    // The stream does hand out a hold here, but add() lets it go since the screen is not shown,
    // and the count is back at 0.
    hold.add(stream->hold("sub", "market_b_ticker"), "b");
    EXPECT_EQ(stream->channelHolds("market_b_ticker"), 0u) << "kept for a screen not shown";
    screen.show();
    hold.add(stream->hold("sub", "market_b_ticker"), "b");
    hold.put("c", stream->hold("sub", "market_c_ticker"));
    // The name belongs to the part and not to the channel: putting "c" again swaps the hold on
    // market_c_ticker for one on market_d_ticker.
    hold.put("c", stream->hold("sub", "market_d_ticker"));
    EXPECT_EQ(stream->channelHolds("market_c_ticker"), 0u) << "a part put again keeps only the new hold";
    // Dropping one part must leave the closure's own hold and the other parts alone, which the
    // counts for a and d confirm.
    hold.dropPart("b");
    EXPECT_EQ(stream->channelHolds("market_b_ticker"), 0u);
    EXPECT_EQ(stream->channelHolds("market_a_ticker"), 1u);
    EXPECT_EQ(stream->channelHolds("market_d_ticker"), 1u);
    screen.hide();
    EXPECT_EQ(stream->channelHolds("market_a_ticker"), 0u);
    EXPECT_EQ(stream->channelHolds("market_d_ticker"), 0u);
}
