/*
 * Tests the header row that shows a pair's title, its change and its tag, with buttons at the
 * right edge. The fixture places one header in a window, and the tests feed it through setTicker
 * or setTitleAndRate and then read visibility, text, colour and frames. Widths depend on the text
 * set last and are read after a layout pass. Two tests render or resize the row to see what is
 * actually drawn or fitted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

// The header sits at y 100, so window and header coordinates differ. Frames are therefore read
// through inHeader, which gives them relative to the row.
class TradeHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create(CGRect{0, 0, 375, 812});
        window->makeKeyAndVisible();
        header = EXTradeHeaderView::create(CGRect{0, 100, 375, 44});
        window->addSubview(header);
        window->layoutIfNeeded();
    }
    CGRect inHeader(const std::shared_ptr<UIView>& view) const {
        return view->convertRectToView(view->bounds(), header.get());
    }
    // Measures in H3Bold, the font the pair title is expected to have, so a font change in the
    // header shows up here as a wrong width.
    static CGFloat textWidth(const std::string& text) {
        return Keelbase::textSizeWithFont(text, Keelbase::ThemeFont::H3Bold(), 375,
                                          NSStringDrawingUsesLineFragmentOrigin)
            .width;
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<EXTradeHeaderView> header;
};

}  // namespace

TEST_F(TradeHeaderTest, ChangeRateShowsOnlyForARealChangeInTheRiseOrFallColour) {
    struct Case {
        const char* name;
        std::optional<TickItem> ticker;
        std::optional<std::string> shown;  // none: hidden
        bool rise;
    };
    // The colour comes from the flag and not from the sign of the text: 1 is a rise and any other
    // value a fall, so "0.00" with flag 2 is drawn as a fall. Only "--" or a missing ticker hides
    // the button; an empty text still shows, as a bare "%".
    const std::vector<Case> cases{
        {"no ticker", std::nullopt, std::nullopt, false},
        {"no change yet", TickItem{"--", 1}, std::nullopt, false},
        {"rose", TickItem{"3.21", 1}, "3.21%", true},
        {"fell", TickItem{"-1.05", 0}, "-1.05%", false},
        {"any other flag falls", TickItem{"0.00", 2}, "0.00%", false},
        {"empty text is still a change", TickItem{"", 1}, "%", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        header->setTicker("BTC/USDT", "", c.ticker);
        const auto& rate = header->rateBtn();
        EXPECT_EQ(rate->isHidden(), !c.shown.has_value());
        // Text and colour of a hidden button are not part of the rule, so those rows end here.
        if (!c.shown) continue;
        EXPECT_EQ(rate->titleForState(UIControlStateNormal), *c.shown);
        const auto colour = c.rise ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down();
        EXPECT_TRUE(rate->titleColorForState(UIControlStateNormal)->isEqual(*colour));
    }
}

TEST_F(TradeHeaderTest, TagShowsOnlyWhenGiven) {
    header->setTicker("ETH/USDT", "ETF", std::nullopt);
    EXPECT_FALSE(header->tagBtn()->isHidden());
    EXPECT_EQ(header->tagBtn()->titleForState(UIControlStateNormal), "ETF");
    header->setTicker("ETH/USDT", "", std::nullopt);
    EXPECT_TRUE(header->tagBtn()->isHidden());

    // Unlike setTicker, this call takes the finished rate text and adds no percent sign.
    header->setTitleAndRate("BTCUSDT", "10X", "+4.00%", UIColor::greenColor());
    EXPECT_FALSE(header->tagBtn()->isHidden());
    EXPECT_FALSE(header->rateBtn()->isHidden());
    EXPECT_EQ(header->rateBtn()->titleForState(UIControlStateNormal), "+4.00%");
    // Here a missing value hides the tag, where setTicker is given an empty text. A null colour is
    // passed along with the missing rate.
    header->setTitleAndRate("BTCUSDT", std::nullopt, std::nullopt, nullptr);
    EXPECT_TRUE(header->tagBtn()->isHidden());
    EXPECT_TRUE(header->rateBtn()->isHidden());
}

TEST_F(TradeHeaderTest, PairButtonWidensToItsTitleAndTheChangeFollowsIt) {
    // Before any title the button keeps its starting width.
    EXPECT_EQ(inHeader(header->marketBtn()), (CGRect{15, 0, 105, 44}));
    for (const std::string title : {"BTC/USDT", "A VERY LONG PAIR NAME/USDT"}) {
        SCOPED_TRACE(title);
        header->setTicker(title, "", TickItem{"1.00", 1});
        // The new width reaches the frames in a layout pass, so reading them before this call
        // would show the previous title's size.
        window->layoutIfNeeded();
        const auto pairButton = inHeader(header->marketBtn());
        // The button is 29 wider than its title. A title 80 wide gives a button of 109 that starts
        // at 15 and ends at 124, and the change then begins at 132.
        EXPECT_NEAR(pairButton.size.width, textWidth(title) + 29, 0.01);
        EXPECT_NEAR(inHeader(header->leftContainer()).origin.x, pairButton.maxX() + 8, 0.01);
        // With an empty tag the rate button starts exactly where its container does, so the hidden
        // tag takes up no room in front of it.
        EXPECT_NEAR(inHeader(header->rateBtn()).origin.x, pairButton.maxX() + 8, 0.01);
    }
    // An empty title leaves the last width.
    const auto before = inHeader(header->marketBtn()).size.width;
    header->setTicker("", "", std::nullopt);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(inHeader(header->marketBtn()).size.width, before);
}

TEST_F(TradeHeaderTest, RightButtonsSitAtTheRightEdgeAndTheExchangeButtonIsNeverPlaced) {
    const auto more = inHeader(header->moreBtn());
    const auto detail = inHeader(header->detailBtn());
    // Counted from the right: 375 - 9 - 32 puts the outer button at 334, and 334 - 3 - 32 puts the
    // inner one at 299. An offset of 6 centres 32 points in the 44 high row.
    EXPECT_EQ(more, (CGRect{375 - 9 - 32, 6, 32, 32}));
    EXPECT_EQ(detail, (CGRect{more.origin.x - 3 - 32, 6, 32, 32}));
    EXPECT_EQ(header->exchangeBtn()->superview(), nullptr);
    // The button has no superview, so the window's layout never reaches it. It has to be laid out
    // by itself before its size can be read.
    header->exchangeBtn()->layoutIfNeeded();
    EXPECT_EQ(header->exchangeBtn()->frame().size, (CGSize{32, 32}));
    header->setTicker("BTC/USDT", "tag", TickItem{"1", 1});
    EXPECT_EQ(header->exchangeBtn()->superview(), nullptr);
}

// Without a title the update leaves the button at 50, and the fitted width is 0 and not just the
// padding. A caller that uses the result directly has to expect that 0.
TEST_F(TradeHeaderTest, ButtonWidthHelpersIgnoreButtonsWithoutTitleText) {
    auto button = UIButton::create(CGRect{0, 0, 50, 20});
    window->addSubview(button);
    updateWidthToTitle(button, 20, 4);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->frame().size.width, 50);
    EXPECT_DOUBLE_EQ(contentFitWidth(*button, 10), 0);

    button->setTitle("Deposit", UIControlStateNormal);
    // contentFitWidth is compared with a measurement in H3Bold, so the label needs the same font.
    button->titleLabel()->setFont(Keelbase::ThemeFont::H3Bold());
    // Passing 10 gives the text width plus 15, not plus 10.
    EXPECT_NEAR(contentFitWidth(*button, 10), textWidth("Deposit") + 15, 0.01);
}

// The rounding follows the bounds of each layout pass, so a resized row keeps
// round top corners and square bottom ones.
TEST_F(TradeHeaderTest, TopCornersStayRoundAfterTheRowIsResized) {
    // An opaque background makes the shape visible in the alpha channel: inside the row a pixel is
    // painted, outside a rounded corner it is clear.
    header->setBackgroundColor(UIColor::blackColor());
    // Narrower than the 375 the row was created with. Rounding kept from the first layout would
    // leave the new top right corner square.
    header->setFrame(CGRect{0, 100, 300, 44});
    window->layoutIfNeeded();
    const CGRect b = header->bounds();
    UIGraphicsImageRenderer renderer(b.size, {1, false});
    const auto image = renderer.image([&](CGContext&) { header->drawViewHierarchyInRect(b, true); });
    struct Probe {
        int x, y;
        bool painted;
    };
    // In a row of 300 by 44 the last pixel is 299, 43. The two top corners must be clear and the
    // two bottom ones painted, and the probe at 150, 0 shows that the top edge is cut only near
    // its ends.
    for (const Probe p :
         {Probe{0, 0, false}, Probe{299, 0, false}, Probe{0, 43, true}, Probe{299, 43, true}, Probe{150, 0, true}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        // Half of the alpha range decides, so a partly covered pixel at a curve counts as one or
        // the other.
        EXPECT_EQ(image->pixelAt(p.x, p.y).a > 128, p.painted);
    }
}

TEST_F(TradeHeaderTest, ChangeRateWidensForALongerChangeAfterAShortOne) {
    const auto& rate = header->rateBtn();
    // One button is reused without a reset, going from the short "0.1%" to "-12.34%" and, after
    // another short text, to "-100.25%". A width left over from a short change would cut off the
    // next one.
    for (const auto& [rose, riseorfail] :
         std::vector<std::pair<std::string, int>>{{"0.1", 1}, {"-0.05", 0}, {"-12.34", 0}, {"3", 1}, {"-100.25", 0}}) {
        header->setTicker("BTC/USDT", "", TickItem{rose, riseorfail});
        window->layoutIfNeeded();
        const auto& label = rate->titleLabel();
        // The whole change is drawn: its label is as wide as its text.
        const CGFloat needed =
            Keelbase::textSizeWithFont(label->text(), label->font(), 375, NSStringDrawingUsesLineFragmentOrigin).width;
        // The half point allows for rounding of frames.
        EXPECT_GE(label->frame().size.width + 0.5, needed) << rose;
        // The button needs 8 more than its text, so a label that fits is not enough by itself.
        EXPECT_GE(rate->frame().size.width + 0.5, needed + 8) << rose;
    }
}
