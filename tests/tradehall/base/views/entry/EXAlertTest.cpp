#include <gtest/gtest.h>

#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

using namespace Tradehall;

namespace {

class EXAlertTest : public presentertest::PresenterFixture {};

// With the application's arguments an alert ignores taps beside it, while a
// sheet closes on a tap on the dimmed background.
TEST_F(EXAlertTest, AlertIgnoresOutsideTapsWhileSheetClosesOnThem) {
    EXAlert::showAlert(box(300, 200), 20, false);
    settle();
    entryWindow()->tap({10, 100});
    settle();
    EXPECT_TRUE(EXAlert::isCurrentlyDisplaying());
    EXAlert::dismiss();
    settle();
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying());

    EXAlert::showSheet(box(375, 300), true, true, false);
    settle();
    ASSERT_TRUE(EXAlert::isCurrentlyDisplaying());
    entryWindow()->tap({10, 100});
    settle();
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying());
}

}  // namespace
