/*
 * Checks the one-result streams of the rx library: that each subscription starts its own work,
 * ends with one value or one error, and cancels what is still pending when disposed. FakeRequest
 * plays the server, placing its replies on the main queue, and the tests move the virtual clock
 * with RunLoop::advance to let them arrive. Its two counters tell how many requests really started
 * and how many were stopped before their reply.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/Rx.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/libs/rx/Recorder.hpp"

namespace {

using rx::Error;
using rx::Observable;
using rx::Single;
using rx::SingleObserver;
using rxtest::Recorder;

// A request stand-in: the reply comes later on the main queue; disposing
// cancels it.
struct FakeRequest {
    int sent = 0;
    // Counts replies stopped in time, not disposals: teardown after a delivered reply leaves it
    // unchanged.
    int cancelled = 0;

    // The Single captures this, so the FakeRequest must outlive the subscriptions made from it.
    // With fail set, the reply text becomes the message of the error.
    Single<std::string> request(std::string reply, bool fail = false, double after = 0.5) {
        return Single<std::string>::create([this, reply, fail, after](const SingleObserver<std::string>& o) {
            // Runs per subscription, not per call of request(), which is what the cold and retry
            // tests rely on.
            ++sent;
            auto id = platform::DispatchQueue::main().schedule(after, [o, reply, fail] {
                fail ? o.onFailure(Error{-1001, reply, {}}) : o.onSuccess(reply);
            });
            return rx::Disposable::create([this, id] {
                // cancel() returns true if the task was still waiting. Teardown also runs after a
                // normal reply, and the test keeps that from being counted as a cancellation.
                if (platform::DispatchQueue::main().cancel(id)) ++cancelled;
            });
        });
    }
};

// The producers break the rule of one result on purpose. The first event wins: success(1) followed
// by success(2) and a failure leaves just the value 1.
TEST(Single, DeliversExactlyOneResultWhateverTheProducerSends) {
    struct Case {
        const char* name;
        std::function<void(const SingleObserver<int>&)> produce;
        std::vector<int> values;
        int errors;
    };
    const std::vector<Case> cases = {
        {"success then more",
         [](const auto& o) {
             o.onSuccess(1);
             o.onSuccess(2);
             o.onFailure(Error{});
         },
         {1},
         0},
        {"failure then success",
         [](const auto& o) {
             o.onFailure(Error{});
             o.onSuccess(2);
         },
         {},
         1},
    };
    for (const auto& c : cases) {
        Recorder<int> rec;
        rec.subscribe(Single<int>::create([&c](const SingleObserver<int>& o) {
            c.produce(o);
            // An empty handle, as the producer has finished and there is nothing to cancel. The
            // recorder must still see one disposal.
            return rx::Disposable();
        }));
        EXPECT_EQ(rec->values, c.values) << c.name;
        EXPECT_EQ(rec->errors, c.errors) << c.name;
        EXPECT_EQ(rec->disposals, 1) << c.name;
    }
}

TEST(Single, IsColdAndEachSubscriptionSendsItsOwnRequest) {
    FakeRequest server;
    auto single = server.request("ok");
    // Building the Single sends nothing; each of the two subscribes below raises the count by one.
    EXPECT_EQ(server.sent, 0);
    std::vector<std::string> replies;
    single.subscribe([&](const std::string& r) { replies.push_back(r); });
    single.subscribe([&](const std::string& r) { replies.push_back(r); });
    EXPECT_EQ(server.sent, 2);
    platform::RunLoop::advance(0.5);
    EXPECT_EQ(replies, (std::vector<std::string>{"ok", "ok"}));
}

TEST(Single, DisposingBeforeTheReplyCancelsItAndDeliversNothing) {
    FakeRequest server;
    int calls = 0;
    auto d = server.request("ok").subscribe([&](const std::string&) { ++calls; }, [&](const Error&) { ++calls; });
    // The reply is due at 0.5 and the clock has not moved, so it is still in the queue and can be
    // cancelled. Advancing to 1.0 afterwards shows that neither handler runs late.
    d.dispose();
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(server.cancelled, 1);
    EXPECT_EQ(calls, 0);
}

TEST(Single, MapFlatMapAndCatchChainLikeARequestPipeline) {
    FakeRequest server;
    Recorder<int> rec;
    // The reply "12" arrives at 0.5 and becomes 12; flatMap then sends a second request for "24",
    // due at 1.0.
    rec.subscribe(server.request("12").map([](const std::string& s) { return std::stoi(s); }).flatMap([&server](int n) {
        return server.request(std::to_string(n * 2)).map([](const std::string& s) { return std::stoi(s); });
    }));
    // Just long enough for both requests, provided the second one is timed from the moment the
    // first reply ran and not from the end of this advance.
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(rec->values, std::vector<int>{24});
    EXPECT_EQ(rec->completions, 1);

    // A failure handler that reports and fails again keeps the failure.
    int reported = 0;
    Recorder<std::string> failed;
    failed.subscribe(server.request("timeout", true).catchError([&](const Error& e) {
        ++reported;
        return Single<std::string>::error(e);
    }));
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(reported, 1);
    // Stops the test here if no error came, as the next line dereferences it.
    ASSERT_EQ(failed->errors, 1);
    EXPECT_EQ(failed->error->code, -1001);

    Recorder<std::string> recovered;
    recovered.subscribe(server.request("x", true).catchErrorJustReturn("fallback"));
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(recovered->values, std::vector<std::string>{"fallback"});
}

// In the first two rows "hide" appears twice: once from the result hook, before the handler, and
// once from onDispose, after it. Whatever is hidden this way must therefore accept a second hide.
// Early disposal gives no result, so onDispose alone provides the "hide" there.
TEST(Single, DoHooksShowAndHideAroundTheRequestInEveryEnding) {
    struct Case {
        const char* name;
        bool fail;
        bool disposeEarly;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"success", false, false, {"show", "hide", "handler", "hide"}},
        {"failure", true, false, {"show", "hide", "handler", "hide"}},
        {"disposed before the reply", false, true, {"show", "hide"}},
    };
    for (const auto& c : cases) {
        FakeRequest server;
        std::vector<std::string> log;
        auto d = server.request("r", c.fail)
                     .doOn({.onSuccess = [&](const std::string&) { log.push_back("hide"); },
                            .onError = [&](const Error&) { log.push_back("hide"); },
                            .onSubscribe = [&] { log.push_back("show"); },
                            .onDispose = [&] { log.push_back("hide"); }})
                     .subscribe([&](const std::string&) { log.push_back("handler"); },
                                [&](const Error&) { log.push_back("handler"); });
        // Happens before the clock moves, so the reply is still pending and neither the result
        // hooks nor the handlers may run.
        if (c.disposeEarly) d.dispose();
        platform::RunLoop::advance(1.0);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// The attempts include the first send. Two failures with three attempts make three sends and
// succeed; three failures use up all three, and the last error comes through.
TEST(Single, RetrySendsAgainAfterFailuresUntilTheAttemptsRunOut) {
    struct Case {
        const char* name;
        int failuresFirst;
        std::size_t attempts;
        bool async;
        int expectedSends;
        bool succeeds;
    };
    const std::vector<Case> cases = {
        {"success needs no retry", 0, 3, true, 1, true},
        {"two failures then success within three attempts", 2, 3, true, 3, true},
        {"three failures exhaust three attempts", 3, 3, true, 3, false},
        {"failing at once retries without piling up", 5, 4, false, 4, false},
        {"immediate failure then immediate success", 1, 2, false, 2, true},
    };
    for (const auto& c : cases) {
        int sends = 0;
        auto request = Single<int>::create([&sends, &c](const SingleObserver<int>& o) {
            // Compares the number of earlier sends, then counts this one. With failuresFirst 2,
            // sends 0 and 1 fail and the third succeeds, as 2 < 2 is false.
            const bool fail = sends++ < c.failuresFirst;
            auto reply = [o, fail] { fail ? o.onFailure(Error{-1, "", {}}) : o.onSuccess(1); };
            // The immediate path answers before create's lambda has returned its handle, so retry
            // has to cope with a failure that arrives inside its own subscribe call.
            if (!c.async) {
                reply();
                return rx::Disposable();
            }
            auto id = platform::DispatchQueue::main().schedule(0.1, reply);
            return rx::Disposable::create([id] { platform::DispatchQueue::main().cancel(id); });
        });
        Recorder<int> rec;
        rec.subscribe(request.retry(c.attempts));
        // Up to three delayed attempts of 0.1 each need 0.3, so the full second leaves room for a
        // surplus send to show up in the count.
        platform::RunLoop::advance(1.0);
        EXPECT_EQ(sends, c.expectedSends) << c.name;
        EXPECT_EQ(rec->values.size(), c.succeeds ? 1u : 0u) << c.name;
        EXPECT_EQ(rec->errors, c.succeeds ? 0 : 1) << c.name;
    }
}

TEST(Single, DisposingARetriedRequestStopsFurtherAttempts) {
    FakeRequest server;
    auto d = server.request("x", true).retry(5).subscribe([](const std::string&) {});
    // At 0.5 the first reply fails and retry subscribes again at once, giving two sends with the
    // second reply pending.
    platform::RunLoop::advance(0.5);
    EXPECT_EQ(server.sent, 2);
    d.dispose();
    platform::RunLoop::advance(5.0);
    EXPECT_EQ(server.sent, 2);
    // One and not two: the first request had already replied, so the dispose found just the second
    // one to cancel.
    EXPECT_EQ(server.cancelled, 1);
}

TEST(Single, AsSingleTakesTheFirstElementOrFailsWhenThereIsNone) {
    rx::PublishSubject<int> subject;
    Recorder<int> first;
    first.subscribe(subject.asSingle());
    // One element is enough: the Single does not wait for the subject to complete, and it releases
    // the subject straight away.
    subject.onNext(4);
    EXPECT_FALSE(subject.hasObservers());
    EXPECT_EQ(first->values, std::vector<int>{4});
    EXPECT_EQ(first->completions, 1);

    Recorder<int> empty;
    // A Single has no way to end without a result, so an empty source is turned into a NoElements
    // error.
    empty.subscribe(Observable<int>::empty().asSingle());
    ASSERT_EQ(empty->errors, 1);
    EXPECT_EQ(empty->error->code, Error::NoElements);
}

TEST(Single, ObserveOnMainDeliversTheResultOnALaterTurn) {
    Recorder<int> rec;
    rec.subscribe(Single<int>::just(3).observeOn(platform::DispatchQueue::main()));
    // The value is ready at subscribe time, but observeOn places it on the queue, so nothing may
    // arrive until the loop runs.
    EXPECT_TRUE(rec->values.empty());
    platform::RunLoop::runPending();
    EXPECT_EQ(rec->values, std::vector<int>{3});
}

}  // namespace
