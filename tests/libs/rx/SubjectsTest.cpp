/*
 * Checks the subjects and relays that push values to many subscribers: what a new subscriber is
 * given, how an ended subject behaves, and what happens when handlers change the subscriptions.
 * The first tests record plain sequences with Recorder. The later ones subscribe, dispose or send
 * from inside a running emission, and the last does so from a second thread. Copies of a subject
 * or relay share one state, so a test can send through one copy and listen on another.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "libs/rx/Rx.hpp"
#include "tests/libs/rx/Recorder.hpp"

namespace {

using rx::BehaviorRelay;
using rx::BehaviorSubject;
using rx::Error;
using rx::PublishRelay;
using rx::PublishSubject;
using rxtest::Recorder;

TEST(Subjects, PublishSubjectGivesOnlyLaterElementsToEachSubscriber) {
    PublishSubject<int> subject;
    Recorder<int> early;
    early.subscribe(subject);
    subject.onNext(1);
    Recorder<int> late;
    late.subscribe(subject);
    subject.onNext(2);
    EXPECT_EQ(early->values, (std::vector<int>{1, 2}));
    // The 1 was sent before this subscriber came, and a PublishSubject keeps nothing to replay.
    EXPECT_EQ(late->values, std::vector<int>{2});
}

// A new subscriber gets the value held at that moment, not the initial one: the first sees false,
// the second sees true.
TEST(Subjects, BehaviorSubjectReplaysItsCurrentValueToEachNewSubscriber) {
    BehaviorSubject<bool> sheetClosed(false);
    Recorder<bool> first;
    first.subscribe(sheetClosed);
    EXPECT_EQ(first->values, std::vector<bool>{false});
    sheetClosed.onNext(true);
    Recorder<bool> second;
    second.subscribe(sheetClosed);
    EXPECT_EQ(second->values, std::vector<bool>{true});
    EXPECT_TRUE(sheetClosed.value());
}

TEST(Subjects, EndedSubjectsEndLateSubscribersTheSameWayAndIgnoreLaterEvents) {
    struct Case {
        const char* name;
        bool fail;
        bool behavior;
    };
    for (const auto& c : std::vector<Case>{{"publish completed", false, false},
                                           {"publish failed", true, false},
                                           {"behavior completed", false, true},
                                           {"behavior failed", true, true}}) {
        // Both kinds are built for each row, but just the one chosen by c.behavior gets events.
        PublishSubject<int> publish;
        BehaviorSubject<int> behavior(0);
        Recorder<int> before;
        if (c.behavior) {
            before.subscribe(behavior);
            c.fail ? behavior.onError(Error{3, "", {}}) : behavior.onCompleted();
            // Sent after the end; neither the earlier subscriber nor the later one may see this 9.
            behavior.onNext(9);
        } else {
            before.subscribe(publish);
            c.fail ? publish.onError(Error{3, "", {}}) : publish.onCompleted();
            publish.onNext(9);
        }
        Recorder<int> after;
        // The two branches subscribe to different types, and the casts to void drop the returned
        // handles explicitly.
        c.behavior ? (void)after.subscribe(behavior) : (void)after.subscribe(publish);
        for (const auto* rec : {&before, &after}) {
            EXPECT_EQ((*rec)->errors, c.fail ? 1 : 0) << c.name;
            EXPECT_EQ((*rec)->completions, c.fail ? 0 : 1) << c.name;
            // Looks for the 9 instead of an empty list, because an early subscriber of the
            // behavior subject has rightly recorded its initial 0.
            EXPECT_EQ(std::count((*rec)->values.begin(), (*rec)->values.end(), 9), 0) << c.name;
        }
        EXPECT_TRUE(after->values.empty()) << c.name << ": an ended subject replays no value";
    }
}

TEST(Subjects, BehaviorRelayHoldsItsValueAndHandsItOverAtOnce) {
    using Dict = std::map<std::string, std::string>;
    BehaviorRelay<Dict> review(Dict{});
    Recorder<std::map<std::string, std::string>> rec;
    rec.subscribe(review);
    // A copy of the map. Editing it leaves the relay's value alone until accept() stores it, which
    // is why the first recorded map is still empty.
    auto dict = review.value();
    dict["btcusdt"] = "tick";
    review.accept(dict);
    ASSERT_EQ(rec->values.size(), 2u);
    EXPECT_TRUE(rec->values[0].empty());
    EXPECT_EQ(rec->values[1].at("btcusdt"), "tick");
    EXPECT_EQ(review.value().size(), 1u);
}

TEST(Subjects, BehaviorRelaySkippingTheCurrentValueSeesOnlyLaterOnes) {
    BehaviorRelay<int> relay(1);
    Recorder<int> rec;
    // The replayed 1 uses up the skip, so the subscriber starts with the next accepted value.
    rec.subscribe(relay.skip(1));
    relay.accept(2);
    EXPECT_EQ(rec->values, std::vector<int>{2});
}

TEST(Subjects, OptionalRelayKeepsAnAbsentValueAsAValue) {
    BehaviorRelay<std::optional<std::string>> scale(std::nullopt);
    Recorder<std::optional<std::string>> rec;
    // An empty optional compares like any other value. Of the four values nullopt, "1min", "1min",
    // nullopt, the repeated "1min" alone is dropped, which leaves three.
    rec.subscribe(scale.distinctUntilChanged());
    scale.accept(std::string("1min"));
    scale.accept(std::string("1min"));
    scale.accept(std::nullopt);
    ASSERT_EQ(rec->values.size(), 3u);
    EXPECT_FALSE(rec->values[0].has_value());
    EXPECT_EQ(rec->values[1], "1min");
    EXPECT_FALSE(rec->values[2].has_value());
    EXPECT_FALSE(scale.value().has_value());
}

TEST(Subjects, RelaysHaveNoWayToEndTheirSubscribers) {
    PublishRelay<int> relay;
    Recorder<int> rec;
    rec.subscribe(relay);
    relay.accept(1);
    relay.accept(2);
    EXPECT_EQ(rec->values, (std::vector<int>{1, 2}));
    // Both counters only go up, so a sum of zero means that neither moved.
    EXPECT_EQ(rec->completions + rec->errors, 0);
    EXPECT_TRUE(relay.hasObservers());
}

TEST(Subjects, CopiesAreHandlesToTheSameSubject) {
    PublishRelay<int> relay;
    PublishRelay<int> copy = relay;
    rx::Observable<int> asStream = relay;
    Recorder<int> rec;
    rec.subscribe(asStream);
    // Sent through the copy and received by a subscriber of the original's stream, so both share
    // one list of subscribers.
    copy.accept(5);
    EXPECT_EQ(rec->values, std::vector<int>{5});
}

TEST(Subjects, SubscriberDisposedDuringAnEmissionGetsNothingMore) {
    PublishSubject<int> subject;
    // Declared empty first so that the first handler can refer to it; it gets the real handle
    // below, before anything is sent.
    rx::Disposable second;
    std::vector<std::string> log;
    auto first = subject.subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        // Runs while the 1 is being delivered and the second subscriber's turn is still to come.
        // That subscriber was attached when the emission began, so its state has to be checked
        // again right before delivery; the log must show no "second 1".
        second.dispose();
    });
    second = subject.subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    subject.onNext(1);
    subject.onNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 2"}));
    EXPECT_TRUE(subject.hasObservers());
    first.dispose();
    EXPECT_FALSE(subject.hasObservers());
}

TEST(Subjects, SubscriberDisposingItselfDuringAnEmissionIsSafe) {
    BehaviorRelay<int> relay(0);
    rx::Disposable self;
    std::vector<int> seen;
    // skip(1) swallows the replayed 0. Without it the handler would run inside subscribe, while
    // self is still empty, and its dispose would act on the wrong handle.
    self = relay.skip(1).subscribe([&](int v) {
        seen.push_back(v);
        // The handler ends the subscription it is being called from, so the rest of the call must
        // not depend on that subscription staying attached.
        self.dispose();
    });
    relay.accept(1);
    relay.accept(2);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(Subjects, SubscribingDuringAnEmissionGetsTheCurrentValueOnlyOnce) {
    BehaviorRelay<int> relay(0);
    std::vector<int> inner;
    // Declared after relay and inner, so it is destroyed before them.
    rx::DisposeBag bag;
    // The handler subscribes to the relay while the 1 is being sent. The new subscriber gets that
    // 1 as the replayed value and must not get it again from the running emission. With the 2 sent
    // later, it sees 1 and 2.
    relay.skip(1)
        .take(1)
        .subscribe([&](int) { relay.subscribe([&](int v) { inner.push_back(v); }).disposed(bag); })
        .disposed(bag);
    relay.accept(1);
    relay.accept(2);
    EXPECT_EQ(inner, (std::vector<int>{1, 2}));
}

TEST(Subjects, AcceptingInsideAHandlerReachesEverySubscriber) {
    PublishRelay<int> relay;
    std::vector<int> seen;
    rx::DisposeBag bag;
    relay
        .subscribe([&](int v) {
            // The nested accept runs while the 1 is still being delivered. The condition keeps the
            // 2 from starting another round, which would otherwise never end.
            if (v == 1) relay.accept(2);
        })
        .disposed(bag);
    relay.subscribe([&](int v) { seen.push_back(v); }).disposed(bag);
    relay.accept(1);
    // Checks that each value arrives exactly once and leaves the order open, since the nested 2
    // may reach the second subscriber before the 1.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 2), 1);
}

TEST(Subjects, SubscribersComingAndGoingOnAnotherThreadDuringEmissionsAreSafe) {
    PublishRelay<int> relay;
    // Read by one thread while the other writes, like rounds below, so both have to be atomic.
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread worker([&] {
        while (!stop) {
            // Builds, attaches and disposes a whole chain each time, so the subscriber list
            // changes while the main thread is walking it.
            auto d = relay.map([](int v) { return v + 1; }).filter([](int) { return true; }).subscribe([](int) {});
            d.dispose();
            ++rounds;
        }
    });
    // Runs for at least 20000 emissions and goes on until the worker has done 100 rounds, so the
    // two really overlap even if the thread starts late.
    for (int i = 0; i < 20000 || rounds < 100; ++i) relay.accept(i);
    stop = true;
    // Joining first means that the worker's last dispose has finished, so a remaining observer
    // would be a leaked one and not one in progress.
    worker.join();
    EXPECT_FALSE(relay.hasObservers());
}

}  // namespace
