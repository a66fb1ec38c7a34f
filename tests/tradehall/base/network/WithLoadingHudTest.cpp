/*
 * Checks that withLoadingHud shows and hides its host's loading indicator around a request without
 * changing the outcome. The indicator calls go through the main queue, so the tests run pending
 * work before they count them.
 */
#include <gtest/gtest.h>

#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"

using namespace Tradehall;

namespace {

// Counts the calls instead of drawing anything, so a show without a matching hide can be seen.
struct Host : LoadingHudHost {
    int shows = 0;
    int hides = 0;
    void showLoadingHud() override { ++shows; }
    void hideLoadingHud() override { ++hides; }
};

}  // namespace

// Covers two ways a request can end without a value: by an error, and by its subscriber giving up.
TEST(WithLoadingHud, ShownOnSubscribeHiddenAfterFailureOrDisposal) {
    auto host = std::make_shared<Host>();
    auto failing = withLoadingHud(rx::Single<int>::error(rx::Error{1, "x", {}}), host);
    auto out = nettest::observe(failing);
    EXPECT_EQ(out->calls, 1);
    EXPECT_EQ(host->shows, 0);  // both land on the main queue
    platform::RunLoop::runPending();
    EXPECT_EQ(host->shows, 1);
    // A lower bound, so more than one hide for the same request is accepted.
    EXPECT_GE(host->hides, 1);

    auto pending = std::make_shared<Host>();
    // A request in flight holds its observer, as the provider's does.
    auto held = std::make_shared<std::vector<rx::SingleObserver<int>>>();
    // Keeps the second subscription within reach, so the test can end it while the request is
    // still open.
    rx::Disposable keep;
    auto never = nettest::observe(withLoadingHud(rx::Single<int>::create([held](const rx::SingleObserver<int>& o) {
                                                     held->push_back(o);
                                                     return rx::Disposable::create([] {});
                                                 }),
                                                 pending),
                                  &keep);
    platform::RunLoop::runPending();
    EXPECT_EQ(pending->shows, 1);
    EXPECT_EQ(pending->hides, 0);
    // Disposing is the sole signal here, as no result ever comes; without a hide on disposal the
    // indicator would stay up for good.
    keep.dispose();
    platform::RunLoop::runPending();
    EXPECT_EQ(pending->hides, 1);
    // A disposed request reports neither a value nor an error.
    EXPECT_EQ(never->calls, 0);
}

// The 7 must arrive as it was sent, and success must hide the indicator just as failure does.
TEST(WithLoadingHud, ValuesPassThroughUnchanged) {
    auto host = std::make_shared<Host>();
    auto out = nettest::observe(withLoadingHud(rx::Single<int>::just(7), host));
    ASSERT_TRUE(out->value);
    EXPECT_EQ(*out->value, 7);
    platform::RunLoop::runPending();
    EXPECT_EQ(host->shows, 1);
    EXPECT_GE(host->hides, 1);

    // A request made for no screen runs as it is.
    auto alone = nettest::observe(withLoadingHud(rx::Single<int>::just(8), std::shared_ptr<Host>()));
    platform::RunLoop::runPending();
    ASSERT_TRUE(alone->value);
    EXPECT_EQ(*alone->value, 8);
}
