/*
 * Drives the element, combining, flattening and error operators of the rx library and checks what
 * comes out of them, mostly without any clock. A test builds a chain, hands it to a Recorder,
 * pushes events by hand through subjects or relays, then reads the recorded values and counters.
 * Two tables of cases run one set of checks over many operators. Where the release of an upstream
 * matters, CountingSource or hasObservers() shows whether the subscription is really gone, since a
 * silent recorder alone would not prove it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "libs/rx/Rx.hpp"
#include "tests/libs/rx/Recorder.hpp"

namespace {

using rx::Error;
using rx::Observable;
using rx::PublishSubject;
using rxtest::Recorder;

// A source that counts its live subscriptions, to see whether an operator
// really lets go of its upstream.
struct CountingSource {
    PublishSubject<int> subject;
    // Shared, because the stream's lambda and its disposables keep their own copies of the pointer
    // and must all change the same number.
    std::shared_ptr<int> live = std::make_shared<int>(0);

    Observable<int> stream() const {
        // Captures copies, not this, so a stream stays usable without the CountingSource it came
        // from. The copied subject still reaches the same subscribers, so events pushed into the
        // member arrive here.
        return Observable<int>::create([subject = subject, live = live](const rx::Observer<int>& o) {
            ++*live;
            auto inner = subject.subscribe(o);
            // The count drops after the inner subscription is disposed. One subscription takes it
            // from 0 to 1 and its disposal back to 0, so a zero means the teardown has run, not
            // just that events stopped.
            return rx::Disposable::create([inner, live] {
                inner.dispose();
                --*live;
            });
        });
    }
};

// One row of the table below: the chain built by apply gets the input and must send exactly the
// expected elements, in that order.
struct ChainCase {
    const char* name;
    std::function<Observable<int>(Observable<int>)> apply;
    std::vector<int> input;
    std::vector<int> expected;
};

TEST(ObservableOperators, ElementOperatorsKeepOrderAndSelection) {
    // The generic lambdas are turned into the std::function type of apply, so auto s is an
    // Observable<int> in each row. In the keyed row the comparer divides by 10: 11 and 12 both
    // give 1, so 12 is dropped, while 13 passes because the element kept before it was 21.
    const std::vector<ChainCase> cases = {
        {"map", [](auto s) { return s.map([](int v) { return v * 10; }); }, {1, 2, 3}, {10, 20, 30}},
        {"filter", [](auto s) { return s.filter([](int v) { return v % 2 == 1; }); }, {1, 2, 3, 4, 5}, {1, 3, 5}},
        {"distinctUntilChanged drops only repeats in a row",
         [](auto s) { return s.distinctUntilChanged(); },
         {1, 1, 2, 2, 1, 3, 3},
         {1, 2, 1, 3}},
        {"distinctUntilChanged with a key",
         [](auto s) { return s.distinctUntilChanged([](int a, int b) { return a / 10 == b / 10; }); },
         {11, 12, 21, 25, 13},
         {11, 21, 13}},
        {"skip", [](auto s) { return s.skip(2); }, {1, 2, 3, 4}, {3, 4}},
        {"skip more than sent", [](auto s) { return s.skip(9); }, {1, 2}, {}},
        {"take", [](auto s) { return s.take(2); }, {1, 2, 3, 4}, {1, 2}},
        {"take zero", [](auto s) { return s.take(0); }, {1, 2}, {}},
        {"startWith", [](auto s) { return s.startWith(0); }, {1, 2}, {0, 1, 2}},
        {"skip then take", [](auto s) { return s.skip(1).take(2); }, {1, 2, 3, 4}, {2, 3}},
    };
    for (const auto& c : cases) {
        Recorder<int> rec;
        // The source sends its whole input during this call, so the checks can follow at once
        // without moving a clock.
        rec.subscribe(c.apply(Observable<int>::from(c.input)));
        EXPECT_EQ(rec->values, c.expected) << c.name;
        // Holds for the odd rows too: skip(9) over two elements and take(0) send nothing but still
        // complete once.
        EXPECT_EQ(rec->completions, 1) << c.name;
        EXPECT_EQ(rec->errors, 0) << c.name;
    }
}

// The error comes before any element, so each chain must hand it on without adding a value of its
// own. Debounce and throttle are in the list although no time passes here: an error must not wait
// for their timers.
TEST(ObservableOperators, ErrorsPassThroughEveryOperatorAndEndTheStream) {
    const std::vector<std::pair<const char*, std::function<Observable<int>(Observable<int>)>>> chains = {
        {"map", [](auto s) { return s.map([](int v) { return v; }); }},
        {"filter", [](auto s) { return s.filter([](int) { return true; }); }},
        {"distinct", [](auto s) { return s.distinctUntilChanged(); }},
        {"skip", [](auto s) { return s.skip(0); }},
        {"take", [](auto s) { return s.take(5); }},
        {"flatMap", [](auto s) { return s.flatMap([](int v) { return Observable<int>::just(v); }); }},
        {"flatMapLatest", [](auto s) { return s.flatMapLatest([](int v) { return Observable<int>::just(v); }); }},
        {"debounce", [](auto s) { return s.debounce(1.0); }},
        {"throttle", [](auto s) { return s.throttle(1.0); }},
        {"doOn", [](auto s) { return s.doOnNext([](int) {}); }},
    };
    for (const auto& [name, apply] : chains) {
        PublishSubject<int> subject;
        Recorder<int> rec;
        rec.subscribe(apply(subject));
        subject.onError(Error{42, "boom", {}});
        // Sent after the end on purpose; a chain still attached would record the 7 and fail the
        // check for empty values.
        subject.onNext(7);
        // Must be an ASSERT, since the next line dereferences the optional error, which is empty
        // if none arrived.
        ASSERT_EQ(rec->errors, 1) << name;
        EXPECT_EQ(rec->error->code, 42) << name;
        EXPECT_EQ(rec->completions, 0) << name;
        EXPECT_TRUE(rec->values.empty()) << name;
        // Nobody calls dispose here; the error by itself has to run the teardown, and just once.
        EXPECT_EQ(rec->disposals, 1) << name;
    }
}

// The 1 sent before the disposal arrives as 2. The 2 sent afterwards would arrive as 3, so a
// single recorded 2 shows that the cut happened between them.
TEST(ObservableOperators, DisposingASubscriptionStopsTheUpstreamAndFurtherEvents) {
    CountingSource source;
    Recorder<int> rec;
    auto d = rec.subscribe(source.stream().map([](int v) { return v + 1; }).filter([](int) { return true; }));
    EXPECT_EQ(*source.live, 1);
    source.subject.onNext(1);
    d.dispose();
    // Disposing the end of the chain has to travel through filter and map up to the source within
    // the dispose call.
    EXPECT_EQ(*source.live, 0);
    EXPECT_FALSE(source.subject.hasObservers());
    source.subject.onNext(2);
    EXPECT_EQ(rec->values, std::vector<int>{2});
    EXPECT_EQ(rec->disposals, 1);
    EXPECT_TRUE(d.isDisposed());
}

TEST(ObservableOperators, TakeReleasesItsUpstreamOnceDone) {
    CountingSource source;
    Recorder<int> rec;
    // The returned handle is dropped, yet the live count below is still 1: losing a handle does
    // not end a subscription.
    rec.subscribe(source.stream().take(2));
    source.subject.onNext(1);
    EXPECT_EQ(*source.live, 1);
    // The second element fills the quota, so take completes and lets go of a subject that has not
    // itself completed.
    source.subject.onNext(2);
    EXPECT_EQ(*source.live, 0);
    EXPECT_EQ(rec->completions, 1);

    // Taking the replayed value of a relay ends during the subscribe call itself.
    rx::BehaviorRelay<int> relay(5);
    Recorder<int> first;
    first.subscribe(relay.take(1));
    EXPECT_EQ(first->values, std::vector<int>{5});
    // The 5 arrives before the relay's subscribe call has returned a handle to dispose, so take
    // has to release the relay afterwards. Otherwise a finished subscription would stay attached.
    EXPECT_FALSE(relay.hasObservers());
}

TEST(ObservableOperators, SubscriptionHandleReportsDisposedOnceTheStreamEnds) {
    PublishSubject<int> subject;
    auto d = subject.subscribe([](int) {});
    EXPECT_FALSE(d.isDisposed());
    subject.onCompleted();
    EXPECT_TRUE(d.isDisposed());
}

// The first pair needs a value from both sides, and until then a newer value replaces the older
// one. So the 1 is never seen: "x" pairs with 2, "y" gives (2, y), and the 3 gives (3, y).
TEST(ObservableOperators, CombineLatestWaitsForEverySourceThenSendsEachChange) {
    PublishSubject<int> a;
    PublishSubject<std::string> b;
    Recorder<std::tuple<int, std::string>> rec;
    rec.subscribe(rx::combineLatest(a.asObservable(), b.asObservable()));
    a.onNext(1);
    a.onNext(2);
    EXPECT_TRUE(rec->values.empty());
    b.onNext("x");
    b.onNext("y");
    a.onNext(3);
    const std::vector<std::tuple<int, std::string>> expected = {{2, "x"}, {2, "y"}, {3, "y"}};
    EXPECT_EQ(rec->values, expected);

    // A completed source keeps its last value in play, so "z" still produces a pair; the result
    // completes after both sources have.
    a.onCompleted();
    EXPECT_EQ(rec->completions, 0);
    b.onNext("z");
    EXPECT_EQ(std::get<1>(rec->values.back()), "z");
    b.onCompleted();
    EXPECT_EQ(rec->completions, 1);
}

// Models a button that is enabled while both fields are filled. The raw results are false at
// subscribe, false after "me", true after "secret", true after "secret2" and false once the
// account is cleared; distinctUntilChanged reduces these five to false, true, false.
TEST(ObservableOperators, CombineLatestOfRelaysStartsWithTheirCurrentValues) {
    rx::BehaviorRelay<std::string> account("");
    rx::BehaviorRelay<std::string> password("");
    Recorder<bool> enabled;
    enabled.subscribe(rx::combineLatest(account, password)
                          .map([](const auto& t) { return !std::get<0>(t).empty() && !std::get<1>(t).empty(); })
                          .distinctUntilChanged());
    account.accept("me");
    password.accept("secret");
    password.accept("secret2");
    account.accept("");
    EXPECT_EQ(enabled->values, (std::vector<bool>{false, true, false}));
}

TEST(ObservableOperators, CombineLatestEndsEarlyWhenASourceCompletesEmptyAndFailsOnFirstError) {
    PublishSubject<int> a;
    PublishSubject<int> b;
    Recorder<std::tuple<int, int>> early;
    early.subscribe(rx::combineLatest(a.asObservable(), b.asObservable()));
    // With no value from a, no pair can ever form, so the result completes at once and also
    // releases b, which is still open.
    a.onCompleted();
    EXPECT_EQ(early->completions, 1);
    EXPECT_FALSE(b.hasObservers());

    PublishSubject<int> c;
    PublishSubject<int> d;
    Recorder<std::vector<int>> failed;
    // The list overload sends vectors instead of tuples, and the subjects convert to observables
    // in the braces.
    failed.subscribe(rx::combineLatest(std::vector<Observable<int>>{c, d}));
    c.onNext(1);
    // An error does not wait for a full set: d fails before sending any value, and that alone ends
    // the result and frees c.
    d.onError(Error{7, "", {}});
    EXPECT_EQ(failed->errors, 1);
    EXPECT_FALSE(c.hasObservers());
}

TEST(ObservableOperators, CombineLatestOverAListGivesValuesInSourceOrder) {
    std::vector<rx::BehaviorRelay<int>> rows = {rx::BehaviorRelay<int>(1), rx::BehaviorRelay<int>(2),
                                                rx::BehaviorRelay<int>(3)};
    Recorder<std::vector<int>> rec;
    // The relays convert to observables one by one; each still refers to its relay, so the accept
    // on rows[1] below reaches the combination.
    rec.subscribe(rx::combineLatest(std::vector<Observable<int>>(rows.begin(), rows.end())));
    rows[1].accept(20);
    // Guards front() and back(), which are undefined on an empty vector.
    ASSERT_FALSE(rec->values.empty());
    EXPECT_EQ(rec->values.front(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rec->values.back(), (std::vector<int>{1, 20, 3}));

    Recorder<std::vector<int>> none;
    // No source will ever report here, so the result has to complete by itself, without sending an
    // empty vector first.
    none.subscribe(rx::combineLatest(std::vector<Observable<int>>{}));
    EXPECT_TRUE(none->values.empty());
    EXPECT_EQ(none->completions, 1);
}

TEST(ObservableOperators, MergeInterleavesAndCompletesAfterAllSources) {
    PublishSubject<int> a;
    PublishSubject<int> b;
    Recorder<int> rec;
    // The just(0) sends and completes during the subscribe, which puts 0 first in the result and
    // leaves two of the three sources open.
    rec.subscribe(rx::merge(a.asObservable(), b.asObservable(), Observable<int>::just(0)));
    a.onNext(1);
    b.onNext(2);
    a.onNext(3);
    a.onCompleted();
    EXPECT_EQ(rec->completions, 0);
    b.onNext(4);
    b.onCompleted();
    EXPECT_EQ(rec->values, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rec->completions, 1);

    // A merge of sources that all finish at once completes exactly once.
    Recorder<int> sync;
    // The first source completes before the second has been subscribed. Counting just the sources
    // started so far would end the merge there and lose the 2.
    sync.subscribe(rx::merge(Observable<int>::just(1), Observable<int>::just(2)));
    EXPECT_EQ(sync->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(sync->completions, 1);
}

TEST(ObservableOperators, FlatMapLatestDisposesThePreviousInnerStream) {
    PublishSubject<int> outer;
    // Each element is constructed on its own, so the inner sources have separate counters. The
    // selector refers to this vector, which must not be resized or destroyed while the
    // subscription lives.
    std::vector<CountingSource> inners(3);
    Recorder<int> rec;
    rec.subscribe(outer.flatMapLatest([&inners](int i) { return inners[i].stream(); }));

    outer.onNext(0);
    inners[0].subject.onNext(10);
    // Switches from inner 0 to inner 1. The 11 sent to inner 0 afterwards is lost, while the 20
    // from inner 1 gets through.
    outer.onNext(1);
    EXPECT_EQ(*inners[0].live, 0);
    EXPECT_EQ(*inners[1].live, 1);
    inners[0].subject.onNext(11);
    inners[1].subject.onNext(20);
    EXPECT_EQ(rec->values, (std::vector<int>{10, 20}));

    // The outer completing waits for the current inner.
    outer.onCompleted();
    EXPECT_EQ(rec->completions, 0);
    inners[1].subject.onCompleted();
    EXPECT_EQ(rec->completions, 1);
}

TEST(ObservableOperators, FlatMapLatestDisposalEndsOuterAndInner) {
    PublishSubject<int> outer;
    CountingSource inner;
    Recorder<int> rec;
    // Disposal has to reach two upstreams: the outer subject and the inner stream that the element
    // 1 started.
    auto d = rec.subscribe(outer.flatMapLatest([&inner](int) { return inner.stream(); }));
    outer.onNext(1);
    d.dispose();
    EXPECT_EQ(*inner.live, 0);
    EXPECT_FALSE(outer.hasObservers());
}

// Unlike flatMapLatest, a new inner stream leaves the earlier ones running, so inner 0 can still
// deliver 3 after inner 1 has sent 2.
TEST(ObservableOperators, FlatMapMergesEveryInnerStream) {
    PublishSubject<int> outer;
    std::vector<PublishSubject<int>> inners(2);
    Recorder<int> rec;
    rec.subscribe(outer.flatMap([&inners](int i) { return inners[i]; }));
    outer.onNext(0);
    outer.onNext(1);
    inners[0].onNext(1);
    inners[1].onNext(2);
    inners[0].onNext(3);
    outer.onCompleted();
    inners[0].onCompleted();
    // The outer stream and inner 0 are done, but inner 1 is still open and holds back the
    // completion.
    EXPECT_EQ(rec->completions, 0);
    inners[1].onCompleted();
    EXPECT_EQ(rec->values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rec->completions, 1);
}

TEST(ObservableOperators, CatchErrorContinuesWithTheFallbackStream) {
    PublishSubject<int> source;
    Recorder<int> rec;
    // The handler builds the fallback from the error itself: code 5 gives the elements 5 and -1.
    // The completion recorded below is the fallback's, as the source ended with an error.
    rec.subscribe(source.catchError([](const Error& e) { return Observable<int>::from({e.code, -1}); }));
    source.onNext(1);
    source.onError(Error{5, "", {}});
    EXPECT_EQ(rec->values, (std::vector<int>{1, 5, -1}));
    EXPECT_EQ(rec->errors, 0);
    EXPECT_EQ(rec->completions, 1);

    Recorder<int> justReturn;
    justReturn.subscribe(Observable<int>::error(Error{}).catchErrorJustReturn(9));
    EXPECT_EQ(justReturn->values, std::vector<int>{9});

    // A fallback that fails again passes that failure on.
    Recorder<int> rethrown;
    // The handler covers the source, not its own fallback; if it were applied to the fallback as
    // well, this chain would never finish.
    rethrown.subscribe(
        Observable<int>::error(Error{1, "", {}}).catchError([](const Error& e) { return Observable<int>::error(e); }));
    EXPECT_EQ(rethrown->errors, 1);
}

TEST(ObservableOperators, DoHooksRunInOrderBeforeTheSubscriber) {
    std::vector<std::string> log;
    PublishSubject<int> source;
    // The hooks and handlers hold references to log, so it has to outlive the subscription. The
    // empty braces in subscribe stand for the error handler.
    auto d = source
                 .doOn({.onNext = [&](int v) { log.push_back("next " + std::to_string(v)); },
                        .onCompleted = [&] { log.push_back("completed"); },
                        .onSubscribe = [&] { log.push_back("subscribe"); },
                        .onSubscribed = [&] { log.push_back("subscribed"); },
                        .onDispose = [&] { log.push_back("dispose"); }})
                 .subscribe([&](int v) { log.push_back("got " + std::to_string(v)); }, {},
                            [&] { log.push_back("got completed"); });
    source.onNext(1);
    source.onCompleted();
    // The stream has already ended by now. The expected log has one "dispose", so this call must
    // not run the hook a second time.
    d.dispose();
    const std::vector<std::string> expected = {"subscribe", "subscribed",    "next 1", "got 1",
                                               "completed", "got completed", "dispose"};
    EXPECT_EQ(log, expected);
}

// An error can carry a value of the caller's own type. as<T>() gives a pointer to it when T is the
// stored type and null otherwise, so asking for int here must not reinterpret the struct.
TEST(ObservableOperators, ErrorPayloadCarriesTheCallersOwnErrorType) {
    struct NetworkFailure {
        int status;
    };
    Recorder<int> rec;
    rec.subscribe(Observable<int>::error(Error::wrapping(NetworkFailure{503}, 1, "down")));
    ASSERT_TRUE(rec->error);
    ASSERT_NE(rec->error->as<NetworkFailure>(), nullptr);
    EXPECT_EQ(rec->error->as<NetworkFailure>()->status, 503);
    EXPECT_EQ(rec->error->as<int>(), nullptr);
}

}  // namespace
