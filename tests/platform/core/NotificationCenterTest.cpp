/*
 * Checks who hears a posted notification, in what order, and when a registration ends. Each test
 * builds its own center, so no observer carries over to another test. Results are read straight
 * after post, which relies on delivery being finished when post returns. Registrations end in two
 * ways here: through a token that is destroyed or removed, or through an owner that dies or is
 * named in removeObserver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"

using namespace platform;

TEST(NotificationCenter, BlockObserverHearsItsNameUntilTheTokenGoes) {
    NotificationCenter center;
    std::vector<std::string> heard;
    {
        // The token holds the registration, so it needs a name that lasts to the closing brace.
        // Its destruction there is what keeps "bob" out of the list.
        auto token = center.addObserver("login", nullptr, [&](const Notification& n) {
            const std::string* user = n.info<std::string>("user");
            // A missing entry gives a null pointer; the question mark would then show up in the
            // comparison below.
            heard.push_back(user ? *user : "?");
        });
        center.post("login", nullptr, {{"user", std::string("ann")}});
        center.post("logout");
        EXPECT_EQ(center.observerCount("login"), 1u);
    }
    center.post("login", nullptr, {{"user", std::string("bob")}});
    EXPECT_EQ(heard, (std::vector<std::string>{"ann"}));
    EXPECT_EQ(center.observerCount("login"), 0u);
}

TEST(NotificationCenter, ObserverOfOneSenderIgnoresOthers) {
    NotificationCenter center;
    auto sender = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    int fromSender = 0, fromAny = 0;
    // The sender is compared by address, and null stands for any sender. Of the three posts only
    // the first carries this address, so the counts end at 1 and 3.
    auto a = center.addObserver("tick", sender.get(), [&](const Notification&) { ++fromSender; });
    auto b = center.addObserver("tick", nullptr, [&](const Notification&) { ++fromAny; });
    center.post("tick", sender);
    center.post("tick", other);
    center.post("tick");
    EXPECT_EQ(fromSender, 1);
    EXPECT_EQ(fromAny, 3);
}

TEST(NotificationCenter, TargetObserverEndsWithItsOwner) {
    struct Screen {
        int refreshes = 0;
    };
    NotificationCenter center;
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> weak = screen;
    // No token is kept: the registration lasts as long as the screen. The callback gets the Screen
    // as an argument, since capturing the shared_ptr would keep it alive and the expiry check
    // would fail.
    center.addObserver<Screen>(screen, "EXTheme", [](Screen& s, const Notification&) { ++s.refreshes; });
    center.post("EXTheme");
    EXPECT_EQ(screen->refreshes, 1);
    screen.reset();
    EXPECT_TRUE(weak.expired());  // the centre does not keep its observers alive
    center.post("EXTheme");
    // Counted after another post, so the test does not settle whether the dead entry goes at the
    // reset or at that post.
    EXPECT_EQ(center.observerCount("EXTheme"), 0u);
}

TEST(NotificationCenter, RemoveObserverByOwnerAndName) {
    struct Owner {
        int a = 0, b = 0;
    };
    NotificationCenter center;
    auto owner = std::make_shared<Owner>();
    center.addObserver<Owner>(owner, "a", [](Owner& o, const Notification&) { ++o.a; });
    center.addObserver<Owner>(owner, "b", [](Owner& o, const Notification&) { ++o.b; });
    // With a name only that registration of the owner goes; the call without a name below drops
    // the rest. So b is heard once, before the second removal.
    center.removeObserver(owner.get(), "a");
    center.post("a");
    center.post("b");
    center.removeObserver(owner.get());
    center.post("b");
    EXPECT_EQ(owner->a, 0);
    EXPECT_EQ(owner->b, 1);
}

TEST(NotificationCenter, ObserversMayRemoveThemselvesAndOthersWhileBeingTold) {
    NotificationCenter center;
    std::vector<std::string> heard;
    // These tokens are declared ahead of the callbacks that capture them by reference, and after
    // the center, so they are destroyed before it.
    ObserverToken late;
    ObserverToken second;
    ObserverToken first = center.addObserver("x", nullptr, [&](const Notification&) {
        heard.push_back("first");
        second.remove();  // removed before its turn: must not be told
        first.remove();
    });
    second = center.addObserver("x", nullptr, [&](const Notification&) { heard.push_back("second"); });
    auto third = center.addObserver("x", nullptr, [&](const Notification&) {
        // The guard on late adds the observer once only. First post: first, third. Second post:
        // third, late, as first and second are gone and late was added last.
        heard.push_back("third");
        // Added during delivery: heard from the next post on.
        if (!late) late = center.addObserver("x", nullptr, [&](const Notification&) { heard.push_back("late"); });
    });
    center.post("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    heard.clear();
    center.post("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"third", "late"}));
}

TEST(NotificationCenter, DeliveryFollowsTheOrderObserversWereAdded) {
    NotificationCenter center;
    std::string order;
    auto a = center.addObserver("n", nullptr, [&](const Notification&) { order += 'a'; });
    auto b = center.addObserver("n", nullptr, [&](const Notification&) { order += 'b'; });
    auto c = center.addObserver("n", nullptr, [&](const Notification&) { order += 'c'; });
    center.post("n");
    EXPECT_EQ(order, "abc");
}
