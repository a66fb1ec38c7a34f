#include <gtest/gtest.h>

#include <boost/asio/post.hpp>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "exchange-sim/core/Server.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/net/Networking.hpp"
#include "platform/net/detail/NetworkThread.hpp"
#include "platform/ui/PictureHold.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::AfterPicture;
using platform::net::NetworkThread;
using platform::net::postToNetwork;

// What ran on the network thread, in order.
struct Ran {
    std::mutex mutex;
    std::vector<int> order;
    std::function<void()> note(int n) {
        return [this, n] {
            std::lock_guard lock(mutex);
            order.push_back(n);
        };
    }
    // Everything posted to the thread before this call has run once it returns:
    // the thread runs its work in the order it was posted.
    std::vector<int> afterAllPosted() {
        std::promise<void> done;
        boost::asio::post(NetworkThread::shared().context(), [&done] { done.set_value(); });
        done.get_future().wait();
        std::lock_guard lock(mutex);
        return order;
    }
};

}  // namespace

TEST(SendsAfterPicture, WorkAskedForWhileHeldGoesInOrderOnceTheLastHoldEnds) {
    Ran ran;
    {
        const AfterPicture::Hold outer(AfterPicture::Lane::sends);
        {
            const AfterPicture::Hold inner(AfterPicture::Lane::sends);
            postToNetwork(ran.note(1));
            postToNetwork(ran.note(2));
            EXPECT_TRUE(ran.afterAllPosted().empty());
        }
        postToNetwork(ran.note(3));
        EXPECT_TRUE(ran.afterAllPosted().empty()) << "an outer hold still holds";
        // Another thread's work is not held by this one's.
        std::thread other([&] { postToNetwork(ran.note(4)); });
        other.join();
        EXPECT_EQ(ran.afterAllPosted(), (std::vector<int>{4}));
    }
    EXPECT_EQ(ran.afterAllPosted(), (std::vector<int>{4, 1, 2, 3}));
    postToNetwork(ran.note(5));
    EXPECT_EQ(ran.afterAllPosted(), (std::vector<int>{4, 1, 2, 3, 5}));
}

TEST(SendsAfterPicture, WhileAScreenHoldsThePictureForAReplyWhatItAsksGoesAtOnce) {
    Ran ran;
    {
        const AfterPicture::Hold turn(AfterPicture::Lane::sends);
        postToNetwork(ran.note(1));
        {
            // No picture comes out of this turn: the reply it waits for is the sooner the request goes.
            const auto waiting = platform::PictureHold::begin(0.01);
            postToNetwork(ran.note(2));
            EXPECT_EQ(ran.afterAllPosted(), (std::vector<int>{2}));
        }
        // The hold let go, the picture is under way again.
        postToNetwork(ran.note(3));
        EXPECT_EQ(ran.afterAllPosted(), (std::vector<int>{2}));
        {
            // Past its deadline the screen is painted as it stands: that picture waits for nothing.
            const auto late = platform::PictureHold::begin(0.01);
            platform::RunLoop::advance(0.02);
            postToNetwork(ran.note(4));
            EXPECT_EQ(ran.afterAllPosted(), (std::vector<int>{2}));
        }
    }
    EXPECT_EQ(ran.afterAllPosted(), (std::vector<int>{2, 1, 3, 4}));
}

TEST(SendsAfterPicture, HeldRequestsAreAnsweredAndOneCancelledWhileHeldNeverIs) {
    ExchangeSim::Server server;
    server.registerEndpoint("/echo", [](const ExchangeSim::Request&) { return ExchangeSim::success(); });
    ASSERT_TRUE(server.start());
    auto client = platform::HTTPClient::create();
    bool answered = false, cancelledRan = false;
    {
        const AfterPicture::Hold hold(AfterPicture::Lane::sends);
        client->send(platform::HTTPRequest::get(server.httpUrl("/echo")),
                     [&](const platform::HTTPResult& r) { answered = r.ok(); });
        auto cancelled = client->send(platform::HTTPRequest::get(server.httpUrl("/echo")),
                                      [&](const platform::HTTPResult&) { cancelledRan = true; });
        cancelled->cancel();
    }
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return answered; }, testsupport::kWait));
    // Once a later request is answered, the cancelled one would have been too.
    bool later = false;
    client->send(platform::HTTPRequest::get(server.httpUrl("/echo")), [&](const platform::HTTPResult&) { later = true; });
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return later; }, testsupport::kWait));
    EXPECT_FALSE(cancelledRan);
    server.stop();
}
