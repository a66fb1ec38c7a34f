#include "keelbase/stream/StreamInbox.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "keelbase/foundation/StreamChannels.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using Keelbase::StreamInbox;
using platform::RunLoop;
using testsupport::kWait;

std::string gzText(const std::string& json) {
    const auto bytes = platform::Compression::gzip(json);
    return std::string(bytes.begin(), bytes.end());
}

std::string inboxFrame(const std::string& channel, const std::string& mark, bool reply = false) {
    return gzText(R"({"channel":")" + channel + R"(","mark":")" + mark + "\"" + (reply ? R"(,"event_rep":"rep")" : "") +
                  "}");
}

// The inbox of a market stream, writing down the mark of every frame the
// main queue gets.
struct InboxFixture {
    explicit InboxFixture(StreamInbox::Limits limits = {}) {
        inbox = std::make_shared<StreamInbox>(
            limits, [](std::string_view channel) { return Keelbase::carriesWholeState(channel, "depth_step"); },
            [this](StreamInbox&, std::vector<StreamInbox::Item>& items) {
                ++deliveries;
                for (auto& item : items) {
                    if (!item.frame) {
                        got.push_back("text:" + item.text);
                        continue;
                    }
                    const platform::Value* mark = item.frame->find("mark");
                    got.push_back(mark && mark->string() ? *mark->string() : "?");
                    frames.push_back(std::move(*item.frame));
                }
            });
    }
    // Every frame handed in is decoded before the main queue runs.
    void decodeAll() { ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait)); }

    std::shared_ptr<StreamInbox> inbox;
    std::vector<std::string> got;
    std::vector<platform::ValueObject> frames;
    int deliveries = 0;
};

constexpr const char* kInboxDepth = "market_btcusdt_depth_step0";
constexpr const char* kInboxDeals = "market_btcusdt_trade_ticker";
constexpr const char* kInboxTicker = "market_btcusdt_ticker";
constexpr const char* kInboxBars = "market_btcusdt_kline_1min";

// While the main queue is busy, a book or ticker push stands in for the one
// of its channel still waiting; deals, bars, replies and texts keep their
// order; channels come in the order their first frame did, all in one task.
TEST(StreamInbox, OnlyTheLatestBookAndTickerWaitWhileOtherFramesKeepTheirOrder) {
    InboxFixture f;
    const std::vector<std::pair<std::string, bool>> sent = {
        {inboxFrame(kInboxDepth, "d1"), false},       {inboxFrame(kInboxDeals, "t1"), false},
        {inboxFrame(kInboxDepth, "d2"), false},       {inboxFrame(kInboxTicker, "k1"), false},
        {inboxFrame(kInboxBars, "b1"), false},        {inboxFrame(kInboxDeals, "t2"), false},
        {inboxFrame(kInboxDepth, "r1", true), false}, {"hello", true},
        {inboxFrame(kInboxDepth, "d3"), false},       {inboxFrame(kInboxTicker, "k2"), false},
        {inboxFrame(kInboxBars, "b2"), false},
    };
    for (const auto& [bytes, text] : sent) EXPECT_TRUE(f.inbox->take(bytes, text));
    f.decodeAll();
    EXPECT_EQ(f.inbox->counts().frames, 8u);
    EXPECT_EQ(f.inbox->counts().replaced, 3u);
    EXPECT_EQ(RunLoop::pendingCount(), 1u) << "one task of the main queue for all of them";
    RunLoop::runPending();
    EXPECT_EQ(f.got, (std::vector<std::string>{"r1", "d3", "t1", "t2", "k2", "b1", "b2", "text:hello"}));
    EXPECT_EQ(f.deliveries, 1);
    EXPECT_EQ(f.inbox->counts().frames, 0u);
}

// While a window paints the picture an input brings, frames wait for it:
// the flush owed then comes once the picture is out, with every frame that
// came meanwhile (the newest book and ticker standing in for older ones),
// in one task, none lost; held again, the same.
TEST(StreamInbox, FramesThatComeWhileAnInputsPictureIsUnderWayWaitForItAndLoseNothing) {
    InboxFixture f;
    f.inbox->take(inboxFrame(kInboxDepth, "d1"), false);
    f.inbox->take(inboxFrame(kInboxDeals, "t1"), false);
    f.decodeAll();
    {
        const platform::AfterPicture::Hold hold(platform::AfterPicture::Lane::frames);
        RunLoop::runPending();
        EXPECT_TRUE(f.got.empty()) << "nothing before the picture";
        f.inbox->take(inboxFrame(kInboxDepth, "d2"), false);
        f.inbox->take(inboxFrame(kInboxTicker, "k1"), false);
        f.inbox->take(inboxFrame(kInboxDeals, "t2"), false);
        f.decodeAll();
        RunLoop::runPending();
        EXPECT_TRUE(f.got.empty());
        EXPECT_EQ(RunLoop::pendingCount(), 0u) << "no second flush is posted while one is owed";
    }
    RunLoop::runPending();
    EXPECT_EQ(f.got, (std::vector<std::string>{"d2", "t1", "t2", "k1"}));
    EXPECT_EQ(f.deliveries, 1);
    f.inbox->take(inboxFrame(kInboxDeals, "t3"), false);
    f.decodeAll();
    {
        const platform::AfterPicture::Hold hold(platform::AfterPicture::Lane::frames);
        RunLoop::runPending();
    }
    EXPECT_EQ(f.deliveries, 1);
    RunLoop::runPending();
    EXPECT_EQ(f.got.back(), "t3");
    EXPECT_EQ(f.deliveries, 2);
}

// Frames that nothing stands in for are bounded too: per channel the newest
// wait, and in all; what is dropped is the oldest.
TEST(StreamInbox, WaitingFramesAreBoundedPerChannelAndInAllDroppingTheOldest) {
    struct Case {
        std::string name;
        int frames;
        bool distinctChannels;
        std::size_t waiting;
        std::string first;
        std::string last;
    };
    const std::vector<Case> cases = {
        {"200 deals on one channel", 200, false, 64, "136", "199"},
        {"3,000 deals on as many channels", 3000, true, 1024, "1976", "2999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InboxFixture f;
        for (int i = 0; i < c.frames; ++i) {
            const std::string channel =
                c.distinctChannels ? "market_p" + std::to_string(i) + "usdt_trade_ticker" : std::string(kInboxDeals);
            f.inbox->take(inboxFrame(channel, std::to_string(i)), false);
        }
        f.decodeAll();
        EXPECT_EQ(f.inbox->counts().frames, c.waiting);
        EXPECT_EQ(f.inbox->counts().dropped, c.frames - c.waiting);
        EXPECT_LE(RunLoop::pendingCount(), 1u);
        RunLoop::runPending();
        ASSERT_EQ(f.got.size(), c.waiting);
        EXPECT_EQ(f.got.front(), c.first);
        EXPECT_EQ(f.got.back(), c.last);
    }
}

// A channel keeps its place while a frame of it waits; once the bound has
// dropped all of them, its next frame comes after every other channel.
TEST(StreamInbox, ADroppedChannelComesBackLastAndALiveOneKeepsItsPlace) {
    struct Case {
        std::string name;
        std::size_t bound;
        std::vector<std::pair<std::string, std::string>> sent;  // channel, mark
        std::vector<std::string> got;
    };
    const std::string a = "market_a_trade_ticker", b = "market_b_trade_ticker", c = "market_c_trade_ticker";
    const std::vector<Case> cases = {
        {"all of a dropped, a again", 2, {{a, "a1"}, {b, "b1"}, {c, "c1"}, {a, "a2"}}, {"c1", "a2"}},
        {"a loses its oldest, keeps its place", 2, {{a, "a1"}, {b, "b1"}, {a, "a2"}}, {"a2", "b1"}},
        {"dropped twice over", 1, {{a, "a1"}, {b, "b1"}, {a, "a2"}, {b, "b2"}, {a, "a3"}}, {"a3"}},
        {"a dropped, then b's oldest", 3, {{a, "a1"}, {b, "b1"}, {c, "c1"}, {b, "b2"}, {a, "a2"}}, {"b2", "c1", "a2"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        StreamInbox::Limits limits;
        limits.frames = k.bound;
        InboxFixture f(limits);
        for (const auto& [channel, mark] : k.sent) f.inbox->take(inboxFrame(channel, mark), false);
        f.decodeAll();
        RunLoop::runPending();
        EXPECT_EQ(f.got, k.got);
    }
}

// The socket's buffer is read during the hand-in only: it may be reused at
// once, and a long burst of frames of many sizes comes through whole.
TEST(StreamInbox, TakeCopiesTheBytesItIsHanded) {
    InboxFixture f;
    std::string buffer;
    std::vector<std::string> sent;
    for (int i = 0; i < 300; ++i) {
        const std::string mark = std::to_string(i) + std::string(static_cast<std::size_t>(i * 37 % 900), 'x');
        sent.push_back(mark);
        buffer = inboxFrame("market_p" + std::to_string(i % 7) + "_trade_ticker", mark);
        f.inbox->take(buffer, false);
        buffer.assign(buffer.size(), '\0');
    }
    f.decodeAll();
    RunLoop::runPending();
    ASSERT_EQ(f.got.size(), sent.size());
    std::vector<std::string> got = f.got, expected = sent;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

// Frames that fail to inflate, pass the size bound or are no JSON object
// never reach the main queue; a book is cut to its levels where it is
// decoded.
TEST(StreamInbox, BadFramesAreDroppedAndBooksCutOffTheMainQueue) {
    StreamInbox::Limits limits;
    limits.maxFrameBytes = 4096;
    limits.maxBookLevels = 2;
    InboxFixture f(limits);
    f.inbox->take("not compressed", false);
    f.inbox->take(gzText(R"({"channel":"market_x_ticker","pad":")" + std::string(5000, 'a') + "\"}"), false);
    f.inbox->take(gzText(R"([{"channel":"market_x_ticker"}])"), false);
    f.inbox->take(gzText(R"({"channel":"market_btcusdt_depth_step0","mark":"book","tick":{"asks":[[1,1],[2,1],[3,1]],)"
                         R"("buys":[[1,1],[0.5,1],[0.2,1]]}})"),
                  false);
    f.inbox->take(gzText(R"({"channel":"market_btcusdt_trade_ticker","mark":"deals","tick":{"data":[{"id":1},)"
                         R"({"id":2},{"id":3}]},"data":[1,2,3]})"),
                  false);
    f.decodeAll();
    RunLoop::runPending();
    ASSERT_EQ(f.got, (std::vector<std::string>{"book", "deals"}));
    const platform::Value* tick = f.frames.front().find("tick");
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->find("asks")->array()->size(), 2u);
    EXPECT_EQ(tick->find("buys")->array()->size(), 2u);
    // A push's deals are the tick's too; a reply's history beside it is the frame's own.
    EXPECT_EQ(f.frames.back().find("tick")->find("data")->array()->size(), 2u);
    EXPECT_EQ(f.frames.back().find("data")->array()->size(), 3u);
}

// A full inbox answers that it takes no more, so the socket stops reading;
// the resume runs once decoding has freed half the bound, or at once when
// there is room already, and a close lets a paused socket go.
TEST(StreamInbox, AFullInboxPausesTheSocketUntilDecodingFreesRoom) {
    StreamInbox::Limits limits;
    limits.rawBytes = 1;
    InboxFixture f(limits);
    EXPECT_FALSE(f.inbox->take(inboxFrame(kInboxDeals, "t1"), false)) << "past the bound with its first byte";
    std::atomic<int> resumed{0};
    f.inbox->whenReady([&] { ++resumed; });
    f.decodeAll();
    EXPECT_EQ(resumed, 1);
    f.inbox->whenReady([&] { ++resumed; });
    EXPECT_EQ(resumed, 2) << "room already: at once";

    InboxFixture closing(limits);
    std::atomic<int> letGo{0};
    // Closed before the frame is decoded or after: either way the socket is let go.
    closing.inbox->take(inboxFrame(kInboxDeals, "t1"), false);
    closing.inbox->whenReady([&] { ++letGo; });
    closing.inbox->close();
    closing.decodeAll();
    EXPECT_EQ(letGo, 1);
    RunLoop::runPending();
    EXPECT_TRUE(closing.got.empty()) << "a closed inbox delivers nothing";
    EXPECT_TRUE(closing.inbox->take(inboxFrame(kInboxDeals, "t2"), true)) << "and takes nothing";
}

TEST(StreamInbox, FramesHandedBackWhileOthersDecodeChangeNothingDelivered) {
    // Each delivered frame goes straight back to the lane, which frees them
    // between decodes of the frames still coming: every frame still arrives,
    // each channel's in its order, and the inbox ends empty.
    std::vector<std::string> got;
    std::vector<std::string> sent;
    auto inbox = std::make_shared<StreamInbox>(
        StreamInbox::Limits{}, [](std::string_view) { return false; },
        [&](StreamInbox& self, std::vector<StreamInbox::Item>& items) {
            for (auto& item : items) {
                const platform::Value* mark = item.frame ? item.frame->find("mark") : nullptr;
                got.push_back(mark && mark->string() ? *mark->string() : "?");
                if (item.frame) self.release(std::move(*item.frame), item.lane);
            }
        });
    // Three rounds of a burst of one frame per channel, several flushes long.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 150; ++i) {
            const std::string mark = std::to_string(round) + "." + std::to_string(i);
            sent.push_back(mark);
            inbox->take(inboxFrame("market_s" + std::to_string(i) + "usdt_ticker", mark), false);
        }
        const std::size_t expected = sent.size();
        ASSERT_TRUE(RunLoop::runUntil([&] { return got.size() >= expected; }, kWait));
    }
    EXPECT_EQ(got, sent);
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
    EXPECT_EQ(inbox->counts().frames, 0u);
    EXPECT_EQ(inbox->counts().dropped, 0u);
}

// Frames taken while the main side delivers go to the next task: a burst
// handed in wave after wave, each wave during the delivery of the one
// before, comes through whole, in order, over as many tasks.
TEST(StreamInbox, FramesTakenWhileTheMainSideDeliversComeInALaterTaskInOrder) {
    StreamInbox::Limits limits;
    limits.framesPerChannel = 4096;
    limits.frames = 4096;
    std::vector<std::string> sent;
    std::vector<std::string> got;
    int deliveries = 0;
    int waves = 0;
    std::shared_ptr<StreamInbox> inbox;
    const auto sendWave = [&] {
        for (int i = 0; i < 150; ++i) {
            sent.push_back(std::to_string(waves) + "." + std::to_string(i));
            inbox->take(inboxFrame(kInboxDeals, sent.back()), false);
        }
        ++waves;
    };
    inbox = std::make_shared<StreamInbox>(
        limits, [](std::string_view) { return false; },
        [&](StreamInbox& self, std::vector<StreamInbox::Item>& items) {
            ++deliveries;
            for (auto& item : items) {
                const platform::Value* mark = item.frame ? item.frame->find("mark") : nullptr;
                got.push_back(mark && mark->string() ? *mark->string() : "?");
                if (item.frame) self.release(std::move(*item.frame), item.lane);
            }
            if (waves < 4) sendWave();
        });
    sendWave();
    ASSERT_TRUE(RunLoop::runUntil([&] { return got.size() >= 600; }, kWait));
    EXPECT_EQ(got, sent);
    EXPECT_GE(deliveries, 4);
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
    RunLoop::runPending();
    EXPECT_EQ(got.size(), 600u) << "nothing twice";
    EXPECT_EQ(inbox->counts().dropped, 0u);
    EXPECT_EQ(inbox->counts().frames, 0u);
}

// A receiver that closes the inbox part-way through a delivery, as a frame
// that ends its connection does, takes none of the frames after it, and
// nothing handed in later is delivered.
TEST(StreamInbox, AReceiverThatClosesTheInboxMidDeliveryTakesNoMoreFrames) {
    std::vector<std::string> got;
    auto inbox = std::make_shared<StreamInbox>(
        StreamInbox::Limits{}, [](std::string_view) { return false; },
        [&](StreamInbox& self, std::vector<StreamInbox::Item>& items) {
            for (auto& item : items) {
                if (self.isClosed()) return;
                const platform::Value* mark = item.frame ? item.frame->find("mark") : nullptr;
                got.push_back(mark && mark->string() ? *mark->string() : "?");
                if (got.size() == 3) self.close();
            }
        });
    for (int i = 0; i < 10; ++i) inbox->take(inboxFrame(kInboxDeals, std::to_string(i)), false);
    ASSERT_TRUE(RunLoop::runUntil([&] { return got.size() >= 3; }, kWait));
    EXPECT_TRUE(inbox->isClosed());
    inbox->take(inboxFrame(kInboxDeals, "late"), false);
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
    RunLoop::runPending();
    EXPECT_EQ(got, (std::vector<std::string>{"0", "1", "2"}));
}

// Frames handed back to an idle lane do not wake it: they wait until the
// next frame is decoded, or until as many as the bound allows wait, or the
// close, and are freed then.
TEST(StreamInbox, FramesHandedBackToAnIdleLaneWaitForItsNextDecoding) {
    struct Case {
        std::string name;
        std::size_t bound;
        int frames;
        std::size_t waitingAfterDelivery;
    };
    const std::vector<Case> cases = {
        {"below the bound", 8, 3, 3},
        {"one short of it", 4, 3, 3},
        {"at the bound", 3, 3, 0},
        {"past it", 2, 3, 0},
        {"no bound: the lane is woken for each", 0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StreamInbox::Limits limits;
        limits.spentFrames = c.bound;
        std::vector<std::string> got;
        auto inbox = std::make_shared<StreamInbox>(
            limits, [](std::string_view) { return false; },
            [&](StreamInbox& self, std::vector<StreamInbox::Item>& items) {
                for (auto& item : items) {
                    got.push_back(*item.frame->find("mark")->string());
                    self.release(std::move(*item.frame), item.lane);
                }
            });
        for (int i = 0; i < c.frames; ++i)
            inbox->take(inboxFrame("market_p" + std::to_string(i) + "_trade_ticker", std::to_string(i)), false);
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        RunLoop::runPending();
        ASSERT_EQ(got.size(), static_cast<std::size_t>(c.frames));
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        EXPECT_EQ(inbox->counts().spent, c.waitingAfterDelivery);

        // The next frame's decoding takes them; it is handed back in turn.
        inbox->take(inboxFrame(kInboxDeals, "next"), false);
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        EXPECT_EQ(inbox->counts().spent, 0u);
        RunLoop::runPending();
        EXPECT_EQ(got.back(), "next");
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        EXPECT_EQ(inbox->counts().spent, c.bound == 0 ? 0u : 1u);

        inbox->close();
        EXPECT_EQ(inbox->counts().spent, 0u) << "the close frees what waits";
    }
}

// A frame that decodes slowly on one lane holds back none of the frames
// after it from the other lane, and none of them overtakes it: they reach the
// main queue in the order they came, each with the lane that decoded it, the
// other lane running at most `kAhead` frames ahead. Closed meanwhile, the
// inbox delivers none of them and keeps none.
TEST(StreamInbox, FramesDecodedOutOfOrderOnTwoLanesArriveInTheOrderTheyCame) {
    struct Case {
        std::string name;
        int after;
        std::size_t decodedMeanwhile;
        bool closeMeanwhile;
    };
    const std::vector<Case> cases = {
        {"a few frames after the slow one", 5, 5, false},
        {"more than a lane may run ahead", static_cast<int>(StreamInbox::kAhead) + 50, StreamInbox::kAhead - 1, false},
        {"closed while the slow one decodes", 20, 20, true},
    };
    const std::string slowChannel = "market_slow_trade_ticker";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::condition_variable released;
        bool letGo = false;
        std::size_t decodedWhileHeld = 0;
        StreamInbox::Limits limits;
        limits.framesPerChannel = limits.frames = 4096;
        std::vector<std::string> got;
        std::vector<std::size_t> lanes;
        // The channel test runs on the lane as each frame is decoded: the
        // slow frame waits in it until let go.
        auto inbox = std::make_shared<StreamInbox>(
            limits,
            [&](std::string_view channel) {
                std::unique_lock lock(mutex);
                if (channel == slowChannel) {
                    released.wait_for(lock, std::chrono::duration<double>(kWait), [&] { return letGo; });
                } else if (!letGo) {
                    ++decodedWhileHeld;
                }
                return false;
            },
            [&](StreamInbox& self, std::vector<StreamInbox::Item>& items) {
                for (auto& item : items) {
                    got.push_back(*item.frame->find("mark")->string());
                    lanes.push_back(item.lane);
                    self.release(std::move(*item.frame), item.lane);
                }
            });
        std::vector<std::string> sent = {"slow"};
        inbox->take(inboxFrame(slowChannel, "slow"), false);
        for (int i = 0; i < c.after; ++i) {
            sent.push_back(std::to_string(i));
            inbox->take(inboxFrame(kInboxDeals, sent.back()), false);
        }
        // Waits for the other lane to decode what it may meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWait);
        while (inbox->counts().parked < c.decodedMeanwhile && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        const StreamInbox::Counts meanwhile = inbox->counts();
        if (c.closeMeanwhile) inbox->close();
        {
            std::lock_guard lock(mutex);
            letGo = true;
        }
        released.notify_all();
        EXPECT_EQ(meanwhile.parked, c.decodedMeanwhile) << "decoded behind the slow frame";
        EXPECT_EQ(meanwhile.frames, 0u) << "none held before it";
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        RunLoop::runPending();
        if (c.closeMeanwhile) {
            EXPECT_TRUE(got.empty());
            EXPECT_EQ(inbox->counts().parked, 0u);
            continue;
        }
        {
            std::lock_guard lock(mutex);
            EXPECT_EQ(decodedWhileHeld, c.decodedMeanwhile) << "no lane ran further ahead";
        }
        EXPECT_EQ(got, sent);
        ASSERT_EQ(lanes.size(), sent.size());
        for (std::size_t i = 1; i <= c.decodedMeanwhile; ++i) EXPECT_NE(lanes[i], lanes[0]) << got[i];
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        const StreamInbox::Counts after = inbox->counts();
        EXPECT_EQ(after.parked, 0u);
        EXPECT_EQ(after.frames, 0u);
        EXPECT_EQ(after.dropped, 0u);
    }
}

// With two lanes a big frame waiting behind small ones is taken before them,
// so it is not the last frame left, decoded by one lane while the other
// waits; one lane takes frames as they came. Either way the main queue gets
// them in the order they came.
TEST(StreamInbox, TwoLanesTakeABigFrameFirstAndStillDeliverItInItsPlace) {
    struct Case {
        std::string name;
        std::size_t lanes;
        bool bigFirst;
    };
    const std::vector<Case> cases = {{"two lanes", 2, true}, {"one lane", 1, false}};
    // Digits that hardly compress, so the frame stays big once compressed.
    std::string noise;
    for (std::uint32_t x = 12345; noise.size() < 3 * StreamInbox::kBigFrameBytes;) {
        x = x * 1103515245u + 12345u;
        noise += std::to_string(x >> 8);
    }
    const std::string big = inboxFrame("market_big_kline_1min", "big" + noise);
    ASSERT_GE(big.size(), StreamInbox::kBigFrameBytes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> entered;
        std::vector<std::string> letGo;
        std::vector<std::string> decoded;
        const auto has = [](const std::vector<std::string>& list, const std::string& name) {
            return std::find(list.begin(), list.end(), name) != list.end();
        };
        StreamInbox::Limits limits;
        limits.lanes = c.lanes;
        std::vector<std::string> got;
        // The channel test runs on the lane as each frame is decoded: a slow
        // frame holds its lane there until let go.
        auto inbox = std::make_shared<StreamInbox>(
            limits,
            [&](std::string_view channel) {
                const std::string name(channel);
                std::unique_lock lock(mutex);
                if (name.starts_with("market_slow")) {
                    entered.push_back(name);
                    changed.notify_all();
                    changed.wait_for(lock, std::chrono::duration<double>(kWait), [&] { return has(letGo, name); });
                } else {
                    decoded.push_back(name);
                    changed.notify_all();
                }
                return false;
            },
            [&](StreamInbox& self, std::vector<StreamInbox::Item>& items) {
                for (auto& item : items) {
                    const std::string& mark = *item.frame->find("mark")->string();
                    got.push_back(mark.starts_with("big") ? "big" : mark);
                    self.release(std::move(*item.frame), item.lane);
                }
            });
        const auto waitFor = [&](auto ready) {
            std::unique_lock lock(mutex);
            return changed.wait_for(lock, std::chrono::duration<double>(kWait), ready);
        };
        const auto release = [&](const std::vector<std::string>& names) {
            std::lock_guard lock(mutex);
            letGo.insert(letGo.end(), names.begin(), names.end());
            changed.notify_all();
        };
        inbox->take(inboxFrame("market_slow1_trade_ticker", "sl1"), false);
        inbox->take(inboxFrame("market_slow2_trade_ticker", "sl2"), false);
        // Every lane holds a slow frame before the others come in.
        ASSERT_TRUE(waitFor([&] { return entered.size() == c.lanes; }));
        std::vector<std::string> small;
        for (int i = 0; i < 11; ++i) {
            small.push_back("market_s" + std::to_string(i) + "_trade_ticker");
            if (i == 10) inbox->take(big, false);
            inbox->take(inboxFrame(small.back(), "s" + std::to_string(i)), false);
        }
        std::vector<std::string> expected = small;
        expected.insert(c.bigFirst ? expected.begin() : expected.begin() + 10, "market_big_kline_1min");
        if (c.lanes == 2) {
            // The first lane decodes them all while the second still holds its frame.
            release({"market_slow1_trade_ticker"});
            ASSERT_TRUE(waitFor([&] { return decoded.size() == expected.size(); }));
            release({"market_slow2_trade_ticker"});
        } else {
            release({"market_slow1_trade_ticker", "market_slow2_trade_ticker"});
        }
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        {
            std::lock_guard lock(mutex);
            EXPECT_EQ(decoded, expected);
        }
        RunLoop::runPending();
        std::vector<std::string> delivered = {"sl1", "sl2"};
        for (int i = 0; i < 10; ++i) delivered.push_back("s" + std::to_string(i));
        delivered.push_back("big");
        delivered.push_back("s10");
        EXPECT_EQ(got, delivered);
        EXPECT_EQ(inbox->counts().parked, 0u);
        EXPECT_EQ(inbox->counts().frames, 0u);
    }
}

// The clock a test moves by hand.
StreamInbox::Clock::time_point testNow = StreamInbox::Clock::time_point{} + std::chrono::hours(1);
StreamInbox::Clock::time_point readTestNow() {
    return testNow;
}

// A small frame on its own is decoded by the thread that hands it in and is
// on the main queue when `take` returns. A big one goes to a lane, and so
// does a small one while an older frame still decodes, which it never
// overtakes, and one that comes within a burst's gap of the frame before it,
// however long that one is done. A closed inbox decodes nothing.
TEST(StreamInbox, ASmallFrameOnItsOwnIsDecodedByItsTaker) {
    enum class Before { nothing, stillDecoding, doneJustBefore, doneAGapBefore };
    struct Case {
        std::string name;
        Before before;
        bool big;
        bool closed;
        bool byTaker;
    };
    const std::vector<Case> cases = {
        {"small, nothing before", Before::nothing, false, false, true},
        {"big, nothing before", Before::nothing, true, false, false},
        {"small, behind a frame still decoding", Before::stillDecoding, false, false, false},
        {"small, within a burst's gap of the one before", Before::doneJustBefore, false, false, false},
        {"small, a burst's gap after the one before", Before::doneAGapBefore, false, false, true},
        {"small, the inbox closed", Before::nothing, false, true, false},
    };
    const std::string small = inboxFrame(kInboxTicker, "small");
    const std::string before = inboxFrame(kInboxDeals, "before");
    const std::size_t smallBytes = std::max(small.size(), before.size());
    // Digits that hardly compress, so the frames stay bigger once compressed.
    std::string noise;
    for (std::uint32_t x = 12345; noise.size() < 2 * smallBytes;) {
        x = x * 1103515245u + 12345u;
        noise += std::to_string(x >> 8);
    }
    const std::string big = inboxFrame(kInboxTicker, "big" + noise);
    const std::string slow = inboxFrame("market_slow_trade_ticker", "slow" + noise);
    ASSERT_GT(big.size(), smallBytes);
    ASSERT_GT(slow.size(), smallBytes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::condition_variable changed;
        bool slowEntered = false;
        bool letGo = false;
        std::vector<std::thread::id> decodedOn;
        StreamInbox::Limits limits;
        limits.decodeAtOnceBytes = smallBytes;
        limits.now = &readTestNow;
        std::vector<std::string> got;
        std::vector<std::size_t> lanes;
        // The channel test runs where each frame is decoded; the slow frame
        // holds its lane there until let go.
        auto inbox = std::make_shared<StreamInbox>(
            limits,
            [&](std::string_view channel) {
                std::unique_lock lock(mutex);
                if (channel == "market_slow_trade_ticker") {
                    slowEntered = true;
                    changed.notify_all();
                    changed.wait_for(lock, std::chrono::duration<double>(kWait), [&] { return letGo; });
                } else {
                    decodedOn.push_back(std::this_thread::get_id());
                }
                return false;
            },
            [&](StreamInbox& self, std::vector<StreamInbox::Item>& items) {
                for (auto& item : items) {
                    const std::string& mark = *item.frame->find("mark")->string();
                    got.push_back(mark.starts_with("big") ? "big" : mark.starts_with("slow") ? "slow" : mark);
                    lanes.push_back(item.lane);
                    self.release(std::move(*item.frame), item.lane);
                }
            });
        std::vector<std::string> expected;
        auto gap = limits.burstGap;
        if (c.before == Before::stillDecoding) {
            inbox->take(slow, false);
            std::unique_lock lock(mutex);
            ASSERT_TRUE(changed.wait_for(lock, std::chrono::duration<double>(kWait), [&] { return slowEntered; }));
            expected.push_back("slow");
        } else if (c.before != Before::nothing) {
            inbox->take(before, false);
            RunLoop::runPending();
            ASSERT_EQ(got, std::vector<std::string>{"before"}) << "decoded by its taker, on its own";
            expected.push_back("before");
            if (c.before == Before::doneJustBefore) gap /= 2;
        }
        testNow += gap;
        if (c.closed) inbox->close();
        EXPECT_TRUE(inbox->take(c.big ? big : small, false));
        const std::size_t decodedBefore = c.before == Before::doneJustBefore || c.before == Before::doneAGapBefore;
        if (c.byTaker) {
            std::lock_guard lock(mutex);
            ASSERT_EQ(decodedOn.size(), decodedBefore + 1);
            EXPECT_EQ(decodedOn.back(), std::this_thread::get_id());
            EXPECT_EQ(RunLoop::pendingCount(), 1u) << "its delivery is posted before the take returns";
        }
        {
            std::lock_guard lock(mutex);
            letGo = true;
        }
        changed.notify_all();
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        RunLoop::runPending();
        if (c.closed) {
            EXPECT_TRUE(got.empty());
            EXPECT_TRUE(decodedOn.empty());
            continue;
        }
        expected.push_back(c.big ? "big" : "small");
        EXPECT_EQ(got, expected);
        ASSERT_EQ(decodedOn.size(), decodedBefore + 1);
        EXPECT_EQ(decodedOn.back() == std::this_thread::get_id(), c.byTaker);
        EXPECT_EQ(lanes.back() == StreamInbox::kTakerLane, c.byTaker);
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        const StreamInbox::Counts after = inbox->counts();
        EXPECT_EQ(after.taken, expected.size());
        EXPECT_EQ(after.frames, 0u);
        EXPECT_EQ(after.parked, 0u);
        if (c.byTaker) {
            EXPECT_EQ(after.spent, 0u) << "freed where it was released";
        }
        inbox->close();
    }
}

}  // namespace
