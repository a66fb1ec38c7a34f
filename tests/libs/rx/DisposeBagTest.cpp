/*
 * Checks that a subscription's life follows its bag: destroying or replacing the bag ends what it
 * held and releases the callbacks with their captures. The effect is seen from outside, through
 * the relay's observer state, the run loop's count of pending work and weak pointers to captured
 * tokens. Chains that finish, or whose source is gone, must let go of their callbacks without a
 * bag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "libs/rx/Rx.hpp"
#include "platform/core/RunLoop.hpp"

namespace {

using rx::BehaviorRelay;
using rx::DisposeBag;
using rx::Observable;
using rx::PublishRelay;

TEST(DisposeBag, EndsEverySubscriptionItHoldsWhenDestroyed) {
    PublishRelay<int> relay;
    int seen = 0;
    {
        DisposeBag bag;
        relay.subscribe([&](int) { ++seen; }).disposed(bag);
        relay.map([](int v) { return v; }).subscribe([&](int) { ++seen; }).disposed(bag);
        relay.accept(1);
        EXPECT_EQ(seen, 2);
    }
    EXPECT_FALSE(relay.hasObservers());
    relay.accept(2);
    EXPECT_EQ(seen, 2);
}

TEST(DisposeBag, ReplacingABagEndsTheOldSubscriptionsOnly) {
    PublishRelay<int> relay;
    std::vector<int> oldSeen;
    std::vector<int> newSeen;
    DisposeBag bag;
    relay.subscribe([&](int v) { oldSeen.push_back(v); }).disposed(bag);
    DisposeBag fresh;
    relay.subscribe([&](int v) { newSeen.push_back(v); }).disposed(fresh);
    // Move assignment ends what bag held before and takes over the subscriptions of fresh, which
    // stay live.
    bag = std::move(fresh);
    relay.accept(1);
    EXPECT_TRUE(oldSeen.empty());
    EXPECT_EQ(newSeen, std::vector<int>{1});
}

TEST(DisposeBag, EndsPendingTimersWithTheOwner) {
    int ticks = 0;
    {
        DisposeBag bag;
        Observable<int>::interval(1.0).subscribe([&](int) { ++ticks; }).disposed(bag);
        // Ticks come at 1 s and 2 s. After the bag is gone five more seconds add none, and the
        // pending count of 0 shows the timer itself was removed.
        platform::RunLoop::advance(2.0);
    }
    platform::RunLoop::advance(5.0);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(platform::RunLoop::pendingCount(), 0u);
}

TEST(DisposeBag, DoesNotPileUpHandlesOfFinishedSubscriptions) {
    DisposeBag bag;
    // just() finishes during subscribe, so each handle is already spent when it reaches the bag.
    // The loose bound of 100 leaves open how often spent handles are cleared out.
    for (int i = 0; i < 10000; ++i) Observable<int>::just(i).subscribe([](int) {}).disposed(bag);
    EXPECT_LT(bag.size(), 100u);

    // Live ones are all kept.
    PublishRelay<int> relay;
    for (int i = 0; i < 200; ++i) relay.subscribe([](int) {}).disposed(bag);
    EXPECT_GE(bag.size(), 200u);
}

// A screen that keeps a bag and subscribes with itself held weakly.
class Screen : public std::enable_shared_from_this<Screen> {
public:
    static std::shared_ptr<Screen> create(const BehaviorRelay<int>& relay, const std::shared_ptr<int>& token) {
        auto screen = std::make_shared<Screen>();
        // The screen owns the bag and the bag keeps the subscription, so a strong capture here
        // would close a cycle and the screen could not go away.
        std::weak_ptr<Screen> weak = screen;
        relay
            .subscribe([weak, token](int v) {
                if (auto self = weak.lock()) self->last = v;
            })
            .disposed(screen->bag);
        return screen;
    }
    int last = 0;
    DisposeBag bag;
};

TEST(DisposeBag, WeakOwnerCapturesLetTheOwnerAndItsCallbacksGo) {
    BehaviorRelay<int> relay(1);
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> weakToken = token;
    auto screen = Screen::create(relay, token);
    // From here the callback's copy is the only strong reference to the token, so its expiry tells
    // when the callback is released.
    token.reset();
    std::weak_ptr<Screen> weakScreen = screen;
    relay.accept(7);
    EXPECT_EQ(screen->last, 7);

    screen.reset();
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakToken.expired()) << "the callback and what it captured are released with the bag";
    EXPECT_FALSE(relay.hasObservers());
}

TEST(DisposeBag, FinishedOrUnreachableChainsReleaseTheirCallbacks) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> weakToken = token;
    {
        // A chain whose source is gone cannot send again; it must not keep its callbacks.
        rx::PublishSubject<int> subject;
        // Nothing is sent and the handle is dropped, so only the end of the subject at the closing
        // brace can free the chain.
        subject.map([](int v) { return v * 2; })
            .debounce(0.1)
            .flatMapLatest([](int v) { return Observable<int>::just(v); })
            .subscribe([token](int) {});
    }
    // A finished chain releases them too, even while its handle is kept.
    auto kept = Observable<int>::just(1).delaySubscription(0.1).subscribe([token](int) {});
    // The advance passes the 0.1 s delay, so the value arrives and the chain completes while kept
    // still exists. Resetting the token then drops the test's own reference, the last one if both
    // chains released theirs.
    platform::RunLoop::advance(1.0);
    token.reset();
    EXPECT_TRUE(weakToken.expired());
}

}  // namespace
