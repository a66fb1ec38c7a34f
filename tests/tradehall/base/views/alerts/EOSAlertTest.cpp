/*
 * Puts the notice card into a real window and drives it with simulated taps. A tap on its button
 * or elsewhere on the card takes it out of its superview, while a tap beside it changes nothing.
 * The tests reach the card's parts through weak pointers, which stay valid because the card holds
 * those parts as subviews.
 */
#include <gtest/gtest.h>

#include "platform/ui/UILabel.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tradehall/base/kit/fields/CMLocalizedControls.hpp"
#include "tradehall/base/kit/views/alerts/EOSAlert.hpp"

using namespace Tradehall;

namespace {

class EOSAlertTest : public presentertest::PresenterFixture {
protected:
    std::shared_ptr<EOSAlert> shown() {
        auto notice = EOSAlert::create();
        notice->setCenter({appWindow->bounds().midX(), appWindow->bounds().midY()});
        notice->contentL.lock()->setText("Notice text");
        root->view()->addSubview(notice);
        appWindow->layoutIfNeeded();
        return notice;
    }
    // Converting to a null view gives window coordinates, which is what appWindow->tap expects.
    static platform::CGPoint centreOf(const std::shared_ptr<platform::UIView>& v) {
        const auto r = v->convertRectToView(v->bounds(), nullptr);
        return {r.midX(), r.midY()};
    }
};

}  // namespace

TEST_F(EOSAlertTest, OutletsAreConnectedAndLiveWithTheCard) {
    auto notice = shown();
    ASSERT_TRUE(notice->contentL.lock());
    ASSERT_TRUE(notice->cancel.lock());
    EXPECT_EQ(notice->contentL.lock()->superview().get(), notice.get());
    EXPECT_EQ(notice->cancel.lock()->superview().get(), notice.get());
}

TEST_F(EOSAlertTest, CancelButtonOrAnyTouchOnTheCardRemovesIt) {
    auto byButton = shown();
    appWindow->tap(centreOf(byButton->cancel.lock()));
    EXPECT_EQ(byButton->superview(), nullptr);

    auto byTouch = shown();
    appWindow->tap(centreOf(byTouch->contentL.lock()));
    EXPECT_EQ(byTouch->superview(), nullptr);

    auto untouched = shown();
    // The card sits at the window's centre, so a point near the corner misses it.
    appWindow->tap({2, 2});
    EXPECT_EQ(untouched->superview(), root->view());
}
