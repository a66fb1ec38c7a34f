#include <gtest/gtest.h>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tradehall/base/kit/views/alerts/PopUpView.hpp"

using namespace Tradehall;

namespace {

class PopUpViewTest : public presentertest::PresenterFixture {
protected:
    std::shared_ptr<PopUpView> shown(const std::string& content) {
        auto notice = PopUpView::create(appWindow->bounds());
        notice->titleLabel->setText("Notice");
        notice->contentLabel->setText(content);
        root->view()->addSubview(notice);
        appWindow->layoutIfNeeded();
        return notice;
    }
    static platform::CGRect inNotice(const std::shared_ptr<platform::UIView>& v, const std::shared_ptr<PopUpView>& n) {
        return v->convertRectToView(v->bounds(), n.get());
    }
};

}  // namespace

TEST_F(PopUpViewTest, EmptyTextKeepsTitleAndButtonAtFixedGapsAroundTheCentre) {
    auto notice = shown("");
    const auto content = inNotice(notice->contentLabel, notice);
    const auto title = inNotice(notice->titleLabel, notice);
    const auto button = inNotice(notice->commitBtn, notice);
    const auto card = inNotice(notice->backView, notice);
    const double centre = notice->bounds().midY();
    EXPECT_NEAR(content.midY(), centre, 0.5);
    EXPECT_NEAR(content.minY() - title.maxY(), 15, 0.5);
    EXPECT_NEAR(button.minY() - content.maxY(), 30, 0.5);
    EXPECT_NEAR(title.minY() - card.minY(), 20, 0.5);
    EXPECT_NEAR(card.maxY() - button.maxY(), 20, 0.5);
    EXPECT_NEAR(card.minX(), 20, 0.5);
    EXPECT_NEAR(notice->bounds().maxX() - card.maxX(), 20, 0.5);
}

TEST_F(PopUpViewTest, ButtonRemovesTheWholeNoticeAndTheDimmedLayerDoesNothing) {
    auto notice = shown("Body");
    appWindow->tap({5, 5});
    EXPECT_EQ(notice->superview(), root->view());
    const auto r = notice->commitBtn->convertRectToView(notice->commitBtn->bounds(), nullptr);
    appWindow->tap({r.midX(), r.midY()});
    EXPECT_EQ(notice->superview(), nullptr);
}

TEST_F(PopUpViewTest, LongTextIsCutAtTheScreenHeightLessTheCardsFrame) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "A long notice line that keeps going. ";
    auto notice = shown(text);
    const double limit = platform::UIScreen::mainScreen().bounds().size.height - 137;
    EXPECT_LE(notice->contentLabel->frame().size.height, limit + 0.5);
    EXPECT_NEAR(inNotice(notice->contentLabel, notice).midY(), notice->bounds().midY(), 0.5);
}
