/*
 * Checks delivery by name: a post queues the matching handlers, which run later, either on the
 * main queue when the test pumps RunLoop or away from the main thread. A subscription ends through
 * its token, through unsubscribe with the raw owner pointer, or with its owner's life, and an
 * ended one must not run even if a post has already queued it. The buses are local to each test,
 * but the run loop is reached through static calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "libs/eventbus/EventBus.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"

using eventbus::Delivery;
using eventbus::EventBus;
using platform::RunLoop;

TEST(EventBus, MainHandlersRunOnTheMainQueueAfterThePost) {
    EventBus bus;
    std::string got;
    bool onMain = false;
    auto sub = bus.subscribe("onLinkReconnected", Delivery::Main, [&](const std::any& payload) {
        onMain = platform::DispatchQueue::isMainThread();
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // wrong payload type would show up as an empty string below.
        if (auto* s = std::any_cast<std::string>(&payload)) got = *s;
    });
    bus.post("onLinkReconnected", std::string("again"));
    EXPECT_EQ(got, "");  // never inline
    RunLoop::runPending();
    EXPECT_EQ(got, "again");
    EXPECT_TRUE(onMain);
}

TEST(EventBus, BackgroundHandlersRunOffTheMainThread) {
    EventBus bus;
    // The handler writes these on another thread while the test polls. It stores offMain before
    // raising calls, so once the wait sees 1 the flag is settled.
    std::atomic<int> calls{0};
    std::atomic<bool> offMain{false};
    auto sub = bus.subscribe("onNetworkConnected", Delivery::Background, [&](const std::any&) {
        offMain = !platform::DispatchQueue::isMainThread();
        ++calls;
    });
    bus.post("onNetworkConnected");
    ASSERT_TRUE(RunLoop::runUntil([&] { return calls.load() == 1; }, 10.0));
    EXPECT_TRUE(offMain);
}

TEST(EventBus, CancelledOrOwnerlessHandlersAreNotRunEvenIfAlreadyQueued) {
    struct Owner {
        int calls = 0;
    };
    EventBus bus;
    int tokenCalls = 0;
    auto owner = std::make_shared<Owner>();
    auto sub = bus.subscribe("e", Delivery::Main, [&](const std::any&) { ++tokenCalls; });
    bus.subscribe<Owner>(owner, "e", Delivery::Main, [](Owner& o, const std::any&) { ++o.calls; });
    EXPECT_EQ(bus.handlerCount("e"), 2u);

    // Both handlers are live when queued here, so the two cancellations below only work if they
    // are looked up again at delivery.
    bus.post("e");
    sub.cancel();  // after the post, before delivery
    auto* raw = owner.get();
    bus.unsubscribe(raw, "e");
    RunLoop::runPending();
    EXPECT_EQ(tokenCalls, 0);
    EXPECT_EQ(owner->calls, 0);

    bus.subscribe<Owner>(owner, "e", Delivery::Main, [](Owner& o, const std::any&) { ++o.calls; });
    owner.reset();
    bus.post("e");
    RunLoop::runPending();
    EXPECT_EQ(bus.handlerCount("e"), 0u);
}

TEST(EventBus, OnlyHandlersOfThePostedNameRun) {
    EventBus bus;
    std::string order;
    auto a = bus.subscribe("a", Delivery::Main, [&](const std::any&) { order += 'a'; });
    auto b = bus.subscribe("b", Delivery::Main, [&](const std::any&) { order += 'b'; });
    auto a2 = bus.subscribe("a", Delivery::Main, [&](const std::any&) { order += 'A'; });
    bus.post("a");
    RunLoop::runPending();
    // The result also pins the order: handlers of one name run as they were subscribed.
    EXPECT_EQ(order, "aA");
}

// Screens subscribe to names that are seldom posted: an ended owner's
// handler, and what it holds, goes when the next owner subscribes, not only
// at the next post.
TEST(EventBus, AnEndedOwnersHandlerIsReleasedWhenTheNextOwnerSubscribes) {
    struct Owner {};
    EventBus bus;
    auto held = std::make_shared<int>(0);
    auto first = std::make_shared<Owner>();
    bus.subscribe<Owner>(first, "onNetworkDisconnected", Delivery::Main, [held](Owner&, const std::any&) {});
    first.reset();
    auto second = std::make_shared<Owner>();
    // The new subscription is under a different name, so the sweep of ended owners can't be
    // limited to the name being subscribed to.
    bus.subscribe<Owner>(second, "onNetworkConnected", Delivery::Main, [](Owner&, const std::any&) {});
    EXPECT_EQ(held.use_count(), 1);
}
