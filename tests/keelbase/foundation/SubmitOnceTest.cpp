/*
 * These tests walk SubmitOnce through its three states and check after each step what it reports.
 * begin() moves it from ready to inFlight, ended() brings it back, and unknown() moves it to
 * refreshing and returns a callback that the refreshes call when they answer. The callbacks are
 * kept beside the helper, so they can arrive late, after a newer submit or after the helper is
 * gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/SubmitOnce.hpp"

namespace {

using Keelbase::SubmitOnce;
using SubmitState = SubmitOnce::State;

// One step on the helper: a tap, the reply, a lost reply with its refreshes,
// or the answer of one refresh (of the n-th lost reply, counted from 0).
enum class SubmitOp { tap, reply, lost, answer };
// The meaning of n depends on op: for lost it is how many refreshes must answer, for answer it is
// the index of the stored callback. The state in after is checked for every kind of step.
struct SubmitStep {
    SubmitOp op;
    int n = 0;           // a lost reply's refreshes; the lost reply an answer belongs to
    bool taken = false;  // for a tap: whether it went out
    SubmitState after = SubmitState::ready;
};

struct SubmitRow {
    const char* what;
    std::vector<SubmitStep> steps;
};

TEST(SubmitOnce, ATapIsTakenOnlyWhenNothingIsOutOrAwaited) {
    // In the row with two refreshes, one callback is called twice: the first call leaves the state
    // at refreshing, the second makes it ready. In the late-answer row, callback 0 is called again
    // during the second wait and must not count towards it; only callback 1 ends that wait.
    const SubmitRow rows[] = {
        {"a reply frees the action",
         {{SubmitOp::tap, 0, true, SubmitState::inFlight},
          {SubmitOp::tap, 0, false, SubmitState::inFlight},
          {SubmitOp::reply, 0, false, SubmitState::ready},
          {SubmitOp::tap, 0, true, SubmitState::inFlight}}},
        {"a lost reply holds it until its refresh answers",
         {{SubmitOp::tap, 0, true, SubmitState::inFlight},
          {SubmitOp::lost, 1, false, SubmitState::refreshing},
          {SubmitOp::tap, 0, false, SubmitState::refreshing},
          {SubmitOp::reply, 0, false, SubmitState::refreshing},
          {SubmitOp::answer, 0, false, SubmitState::ready},
          {SubmitOp::tap, 0, true, SubmitState::inFlight}}},
        {"every refresh must answer",
         {{SubmitOp::tap, 0, true, SubmitState::inFlight},
          {SubmitOp::lost, 2, false, SubmitState::refreshing},
          {SubmitOp::answer, 0, false, SubmitState::refreshing},
          {SubmitOp::tap, 0, false, SubmitState::refreshing},
          {SubmitOp::answer, 0, false, SubmitState::ready}}},
        {"nothing to refresh frees it at once",
         {{SubmitOp::tap, 0, true, SubmitState::inFlight},
          {SubmitOp::lost, 0, false, SubmitState::ready},
          {SubmitOp::tap, 0, true, SubmitState::inFlight}}},
        {"an earlier lost reply's late answer frees nothing",
         {{SubmitOp::tap, 0, true, SubmitState::inFlight},
          {SubmitOp::lost, 1, false, SubmitState::refreshing},
          {SubmitOp::answer, 0, false, SubmitState::ready},
          {SubmitOp::tap, 0, true, SubmitState::inFlight},
          {SubmitOp::lost, 1, false, SubmitState::refreshing},
          {SubmitOp::answer, 0, false, SubmitState::refreshing},
          {SubmitOp::answer, 1, false, SubmitState::ready}}},
        {"a reply or a lost reply with nothing out changes nothing",
         {{SubmitOp::reply, 0, false, SubmitState::ready},
          {SubmitOp::lost, 1, false, SubmitState::ready},
          {SubmitOp::tap, 0, true, SubmitState::inFlight}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SubmitOnce submit;
        std::vector<SubmitState> told;
        submit.onChange = [&](SubmitState state) { told.push_back(state); };
        // Callbacks stay here until the row ends, even after use, so a later step can replay an
        // old one.
        std::vector<std::function<void()>> answers;
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const auto& step = row.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (step.op) {
                case SubmitOp::tap:
                    EXPECT_EQ(submit.begin(), step.taken);
                    break;
                case SubmitOp::reply:
                    submit.ended();
                    break;
                case SubmitOp::lost:
                    // The callback is stored even when nothing was out, so an index counts the
                    // lost steps of the row and not its refreshes.
                    answers.push_back(submit.unknown(step.n));
                    break;
                case SubmitOp::answer:
                    // The assertion leaves the test on a bad index, before the vector is read past
                    // its end.
                    ASSERT_LT(static_cast<std::size_t>(step.n), answers.size());
                    answers[static_cast<std::size_t>(step.n)]();
                    break;
            }
            EXPECT_EQ(submit.state(), step.after);
            EXPECT_EQ(submit.busy(), step.after != SubmitState::ready);
            // The list is empty until the first change, as in the row that begins with a reply
            // while nothing is out. Only the latest reported state is compared, not how often it
            // was reported.
            if (!told.empty()) EXPECT_EQ(told.back(), submit.state()) << "the screen hears every change";
        }
    }
}

// A refresh can outlast the screen that owns the helper, so the callback must notice that its
// helper was destroyed.
TEST(SubmitOnce, ARefreshAnsweringAfterItsOwnerIsGoneDoesNothing) {
    auto submit = std::make_unique<SubmitOnce>();
    ASSERT_TRUE(submit->begin());
    auto answered = submit->unknown();
    submit.reset();
    // There is no expectation to check here: the test passes if the call returns without touching
    // the destroyed object.
    answered();
}

}  // namespace
