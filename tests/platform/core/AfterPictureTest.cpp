#include "platform/core/AfterPicture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"

namespace {

using platform::AfterPicture;
using platform::RunLoop;

}  // namespace

// One queue, two lanes: what a lane keeps goes in the order it came once its
// last hold ends, a hold of one lane keeps nothing of the other's, and the
// queue is the application context's: a run started anew meets no hold of
// the run before, and a hold ends on the queue it was taken on.
TEST(AfterPicture, EachLaneLetsGoInOrderOnItsLastHoldAndTheQueueIsTheRunsOwn) {
    std::vector<std::string> order;
    const auto note = [&](std::string what) { return [&order, what] { order.push_back(what); }; };
    {
        const AfterPicture::Hold outer(AfterPicture::Lane::frames);
        {
            const AfterPicture::Hold inner(AfterPicture::Lane::frames);
            platform::afterPicture(note("frame 1"));
            EXPECT_TRUE(AfterPicture::shared().keep(AfterPicture::Lane::frames, note("kept")));
            EXPECT_FALSE(AfterPicture::shared().keep(AfterPicture::Lane::sends, note("never")))
                << "the sends lane is not held";
        }
        platform::afterPicture(note("frame 2"));
        RunLoop::runPending();
        EXPECT_TRUE(order.empty()) << "an outer hold still holds";
        {
            platform::AppContext anew;
            EXPECT_FALSE(AfterPicture::shared().held(AfterPicture::Lane::frames));
            platform::afterPicture(note("another run's"));
            RunLoop::runPending();
            EXPECT_EQ(order, std::vector<std::string>{"another run's"});
            order.clear();
        }
        EXPECT_TRUE(AfterPicture::shared().held(AfterPicture::Lane::frames));
    }
    EXPECT_EQ(order, std::vector<std::string>{"kept"}) << "a kept release runs as the hold ends";
    RunLoop::runPending();
    EXPECT_EQ(order, (std::vector<std::string>{"kept", "frame 1", "frame 2"}));
    platform::afterPicture(note("at once"));
    RunLoop::runPending();
    EXPECT_EQ(order.back(), "at once");
}
