// The position share card: what an unfilled card shows, where its elements
// sit in the on-screen and the capture layouts, and the invitation QR code.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <tuple>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/tradehall/base/share/ShareViewsFixture.hpp"
#include "tradehall/base/kit/share/EXShareView.hpp"

namespace {

using platform::CGRect;
using Tradehall::EXShareView;

// Each test builds its card through laidOut and reads frames through in, so positions are always
// in the card's own coordinates. The base fixture supplies the application name and the invitation
// link before the card is built, and its TearDown puts the screen's size and scale back, so a test
// may change them freely.
class EXShareViewTest : public sharetest::ShareViewsFixture {
protected:
    // A card as its sheet holds it, laid out in its compact or capture size.
    std::shared_ptr<EXShareView> laidOut(bool capture) {
        // The constraints below decide the final size. The host measures 375 by 667, the same as
        // the capture size, so a captured card fills it exactly.
        auto card = EXShareView::create({0, 0, 280, 500});
        auto host = platform::UIView::create({0, 0, 375, 667});
        host->addSubview(card);
        constraints::makeConstraints(card, [&](constraints::ConstraintMaker& make) {
            make.left().top().equalTo(host);
            make.width().equalTo(capture ? 375 : 280);
            make.height().equalTo(capture ? 667 : 500);
        });
        // The switch to the capture layout comes before the layout pass, so the frames read
        // afterwards are those of the chosen layout.
        if (capture) card->applyCaptureLayout();
        host->layoutIfNeeded();
        // The caller receives only the card, so the fixture keeps the host alive until the test
        // ends.
        hosts_.push_back(host);
        return card;
    }
    // Converting the view's bounds, not its frame, gives the right place however deeply the view
    // is nested in the card.
    static CGRect in(const EXShareView& card, const platform::UIView& view) {
        return view.convertRectToView(view.bounds(), &card);
    }

private:
    std::vector<std::shared_ptr<platform::UIView>> hosts_;
};

TEST_F(EXShareViewTest, AnUnfilledCardShowsItsPlaceholdersAndTheLongBadge) {
    auto card = laidOut(false);
    EXPECT_EQ(card->swapName->text(), "BTCUSDT");
    EXPECT_EQ(card->fairPrice->text(), "5249.00");
    EXPECT_EQ(card->openPrice->text(), "5230.00");
    EXPECT_EQ(card->rateLabel->text(), "--%");
    EXPECT_EQ(card->defineLabel->text(), "");
    // The title is optional; value_or turns a missing one into a plain mismatch with "Long".
    EXPECT_EQ(card->directBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Long");
    EXPECT_TRUE(testsupport::sameColor(card->directBtn->backgroundColor(), Keelbase::ThemekLine::up()));
    EXPECT_FALSE(card->directBtn->isUserInteractionEnabled());
    EXPECT_EQ(card->profitRate->text(), "Return");
    EXPECT_EQ(card->qrTipsLabel->text(), "Scan the code to learn more");
    EXPECT_EQ(card->titleLabel->text(), "Tradehall");
    EXPECT_TRUE(card->bgView->image() && !card->bgView->image()->isEmpty());
    EXPECT_TRUE(card->iconView->image() && !card->iconView->image()->isEmpty());
}

TEST_F(EXShareViewTest, TheTwoLayoutsPlaceTheHeaderColumnsFooterAndQRCodeAsTheCardIsSized) {
    struct Row {
        const char* what;
        // A function rather than a view, because each row is looked up on two different cards.
        std::function<std::shared_ptr<platform::UIView>(const EXShareView&)> view;
        CGRect compact;
        CGRect capture;
    };
    // The columns share the width left after 5 points at each side and two gaps of 5: (280 - 20) /
    // 3 is about 86.67, so the last one starts at 280 - 5 - 86.67 = 188.33. The badge starts 6
    // points after the caption: 140 + 6 = 146 on screen, 187.5 + 6 = 193.5 in the capture. The
    // capture numbers for these two hold for a screen 375 points wide.
    const std::vector<Row> rows = {
        {"header", [](const EXShareView& c) { return c.bgView; }, {0, 0, 280, 240}, {0, 0, 375, 345}},
        {"prompt", [](const EXShareView& c) { return c.defineLabel; }, {0, 264, 280, 20}, {0, 369, 375, 20}},
        // The caption ends at half the card's width on screen, half the screen's in the capture.
        {"return caption", [](const EXShareView& c) { return c.profitRate; }, {20, 304, 120, 14}, {20, 415, 167.5, 15}},
        {"side badge", [](const EXShareView& c) { return c.directBtn; }, {146, 304, 30, 14}, {193.5, 415, 30, 15}},
        {"return", [](const EXShareView& c) { return c.rateLabel; }, {20, 320, 240, 30}, {20, 434, 335, 30}},
        {"first column",
         [](const EXShareView& c) { return c.nameLabel; },
         {5, 371, (280 - 20) / 3.0, 14},
         {5, 499, (375 - 20) / 3.0, 14}},
        {"last value",
         [](const EXShareView& c) { return c.openPrice; },
         {280 - 5 - (280 - 20) / 3.0, 390, (280 - 20) / 3.0, 14},
         {375 - 5 - (375 - 20) / 3.0, 518, (375 - 20) / 3.0, 14}},
        {"footer rule", [](const EXShareView& c) { return c.line; }, {0, 419.5, 280, 0.5}, {0, 546.5, 375, 0.5}},
        {"QR code", [](const EXShareView& c) { return c.qrView; }, {205, 430, 60, 60}, {270, 562, 90, 90}},
        {"icon", [](const EXShareView& c) { return c.iconView; }, {20, 430, 30, 30}, {20, 570, 40, 40}},
        {"name", [](const EXShareView& c) { return c.titleLabel; }, {60, 430, 145, 15}, {70, 570, 240, 20}},
        {"download tip", [](const EXShareView& c) { return c.qrTipsView; }, {20, 470, 100, 20}, {20, 620, 100, 23}},
    };
    auto compact = laidOut(false);
    auto capture = laidOut(true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Both cards are laid out once and shared by all rows; the tolerance of 0.01 absorbs the
        // rounding of thirds and halves.
        const auto a = in(*compact, *row.view(*compact)), b = in(*capture, *row.view(*capture));
        EXPECT_NEAR(a.origin.x, row.compact.origin.x, 0.01);
        EXPECT_NEAR(a.origin.y, row.compact.origin.y, 0.01);
        EXPECT_NEAR(a.size.width, row.compact.size.width, 0.01);
        EXPECT_NEAR(a.size.height, row.compact.size.height, 0.01);
        EXPECT_NEAR(b.origin.x, row.capture.origin.x, 0.01);
        EXPECT_NEAR(b.origin.y, row.capture.origin.y, 0.01);
        EXPECT_NEAR(b.size.width, row.capture.size.width, 0.01);
        EXPECT_NEAR(b.size.height, row.capture.size.height, 0.01);
    }
    EXPECT_NE(compact->bgView->image(), capture->bgView->image()) << "the capture has the large header picture";
}

TEST_F(EXShareViewTest, OnAWideScreenTheCapturedCaptionEndsLeftOfTheCardsCentre) {
    // The screen is widened before the card is laid out, since the captured caption's width
    // depends on it. Half of 414 is 207, so the caption ends at 375 - 207 = 168, short of the
    // card's centre at 187.5.
    platform::UIScreen::mainScreen().setSize({414, 896});
    auto capture = laidOut(true);
    EXPECT_NEAR(in(*capture, *capture->profitRate).maxX(), 375 - 207, 0.01);
    EXPECT_LT(in(*capture, *capture->profitRate).maxX(), 375 / 2.0);
}

TEST_F(EXShareViewTest, WithoutTheFrameworksApplicationNameTheNameLineIsEmptyAndTheFooterKeepsItsPlace) {
    // The name is set before each card is built. The first card's label is read only after the
    // name has come back, so it also shows that a built card does not follow later changes.
    Swap::EXSwapPrivateConfig::shared().appName = "";
    auto unnamed = laidOut(false);
    Swap::EXSwapPrivateConfig::shared().appName = "Tradehall";
    auto named = laidOut(false);
    EXPECT_EQ(unnamed->titleLabel->text(), "");
    EXPECT_EQ(named->titleLabel->text(), "Tradehall");
    EXPECT_EQ(in(*unnamed, *unnamed->qrTipsLabel), in(*named, *named->qrTipsLabel));
    EXPECT_EQ(in(*unnamed, *unnamed->qrTipsView), in(*named, *named->qrTipsView));
}

TEST_F(EXShareViewTest, TheInvitationCodeIsLevelHInTheCardsColoursAndReadsBackWithZbar) {
    const auto image = EXShareView::inviteQRImage();
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->size().width, 50, 1);
    EXPECT_EQ(sharetest::zbarCodes(*image), std::vector<std::string>{sharetest::kInviteLink});
    // Collecting every pixel's colour in a set proves there are exactly two: one blended pixel at
    // a module's edge would add a third and fail the comparison below.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < image->pixelHeight(); ++y)
        for (int x = 0; x < image->pixelWidth(); ++x) {
            const auto p = image->pixelAt(x, y);
            colours.insert({p.r, p.g, p.b});
        }
    // Theme colours have components from 0 to 1 and pixels from 0 to 255, so they are rounded to
    // the nearest step before comparing: 0.5 becomes 127.5 and then 128.
    const auto rgb = [](const std::shared_ptr<platform::UIColor>& c) {
        platform::CGFloat r = 0, g = 0, b = 0, a = 0;
        c->getRed(&r, &g, &b, &a);
        return std::tuple<int, int, int>{int(std::lround(r * 255)), int(std::lround(g * 255)),
                                         int(std::lround(b * 255))};
    };
    EXPECT_EQ(colours, (std::set<std::tuple<int, int, int>>{rgb(Keelbase::ThemeLabel::colorLite()),
                                                            rgb(Keelbase::ThemeView::bg())}));

    // The user object is shared, and the fixture's SetUp fills the link in again for the next
    // test. Without a link the card can still be created; only its QR view stays without a
    // picture.
    Tradehall::UserInfoEntity::sharedInstance()->inviteUrl = "";
    EXPECT_FALSE(EXShareView::inviteQRImage()) << "no code for a link the user does not have";
    EXPECT_FALSE(EXShareView::create({0, 0, 280, 500})->qrView->image());
}

}  // namespace
