/*
 * Checks the functions that bind colour keys, borders and corners to views and text controls, and
 * the one that changes a layout constraint's multiplier. The fixture loads a light and a dark
 * palette; a test then picks a trend or chart mode through EXTheme where it matters, applies a key
 * and compares the colour that results. The expectations set the background, which follows a
 * reversed trend, apart from border and text colours, which don't.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "platform/ui/CALayer.hpp"
#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

namespace {

using namespace Keelbase;
using namespace themetest;
using platform::NSLayoutAttribute;
using platform::NSLayoutConstraint;
using platform::NSLayoutRelation;
using platform::UIView;

class UIViewThemeTest : public ThemeFixture {
protected:
    void SetUp() override { start(kLightColors, kDarkColors); }
};

TEST_F(UIViewThemeTest, ThemebgSwapsOnlyTheTwoExactKlineKeysWhileTrendIsReversed) {
    struct Row {
        const char* key;
        bool reversed;
        std::array<double, 4> expected;
    };
    // The first two rows show the swap: kline.up is green 0xAA normally and red 0xAA when
    // reversed. kline.up15 begins with the same text but keeps its own green 0xBB at alpha 0.15,
    // so matching by prefix instead of by the whole key would fail here.
    const std::vector<Row> rows = {
        {"kline.up", false, rgba(0, grey(0xAA), 0)},
        {"kline.up", true, rgba(grey(0xAA), 0, 0)},
        {"kline.down", true, rgba(0, grey(0xAA), 0)},
        {"kline.up15", true, rgba(0, grey(0xBB), 0, 0.15)},
        {"bBg1", true, rgba(grey(0x10), grey(0x10), grey(0x10))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + (row.reversed ? " reversed" : " normal"));
        // Set explicitly for both values: the trend lives outside the view, so a new view alone
        // would not clear what an earlier row left active.
        EXTheme::KLineTrend(row.reversed ? EXTheme::KLineTrend::reversed : EXTheme::KLineTrend::normal).active();
        UIView view;
        setThemebg(view, row.key);
        EXPECT_EQ(rgba(view.backgroundColor()), row.expected);
    }
}

TEST_F(UIViewThemeTest, BorderColourNeverSwapsAndKlineKeysReadTheChartScope) {
    // Both settings are needed to tell the cases apart: a swap would turn kline.up red and the day
    // palette would give green 0xAA, while the expected value is green 0xCC.
    EXTheme::KLineTrend(EXTheme::KLineTrend::reversed).active();
    EXTheme::dayKLineNight().active();
    UIView view;
    setBorderC(view, "kline.up");
    // Unswapped, and in the night chart's mode although the screens are day.
    EXPECT_EQ(rgba(view.layer()->borderColor()), rgba(0, grey(0xCC), 0));
    setBorderC(view, "bBg1");
    EXPECT_EQ(rgba(view.layer()->borderColor()), rgba(grey(0x10), grey(0x10), grey(0x10)));
}

TEST_F(UIViewThemeTest, AbsentKeysLeaveTheViewUnchangedAndTextGettersAnswerEmpty) {
    UIView view;
    setThemebg(view, "bBg1");
    setBorderC(view, "bBg1");
    auto background = view.backgroundColor();
    auto border = view.layer()->borderColor();
    setThemebg(view, std::nullopt);
    setBorderC(view, std::nullopt);
    EXPECT_EQ(view.backgroundColor(), background);
    EXPECT_EQ(view.layer()->borderColor(), border);
    // bBg1 was applied above, yet the getters answer an empty string, so a key can't be read back
    // through them.
    EXPECT_EQ(themebg(view), "");
    EXPECT_EQ(borderC(view), "");
}

TEST_F(UIViewThemeTest, CornerRadiusClipsOnlyWhenPositiveAndWidthReadsBack) {
    UIView view;
    setCorneradius(view, 6);
    EXPECT_TRUE(view.clipsToBounds());
    EXPECT_EQ(corneradius(view), 6);
    setCorneradius(view, 0);
    EXPECT_FALSE(view.clipsToBounds());
    EXPECT_EQ(corneradius(view), 0);
    setBorderW(view, 1.5);
    EXPECT_EQ(borderW(view), 1.5);
}

TEST_F(UIViewThemeTest, SetMultiplierReplacesTheActiveConstraintKeepingItsSettings) {
    auto parent = UIView::create({0, 0, 200, 100});
    auto child = UIView::create();
    parent->addSubview(child);
    auto old = NSLayoutConstraint::constraintWithItem(child, NSLayoutAttribute::width, NSLayoutRelation::equal, parent,
                                                      NSLayoutAttribute::width, 0.5, 4);
    old->setIdentifier("half");
    old->setPriority(750);
    old->setActive(true);

    // As in UIKit, where a constraint's multiplier is read-only, a new value means a new object.
    // The old one is deactivated and its constant, identifier, priority, relation and items carry
    // over, so a caller has to keep the returned pointer.
    auto replacement = setMultiplier(old, 0.25);
    ASSERT_NE(replacement, old);
    EXPECT_FALSE(old->isActive());
    EXPECT_TRUE(replacement->isActive());
    EXPECT_EQ(replacement->multiplier(), 0.25);
    EXPECT_EQ(replacement->constant(), 4);
    EXPECT_EQ(replacement->identifier(), "half");
    EXPECT_EQ(replacement->priority(), 750);
    EXPECT_EQ(replacement->firstItem(), child);
    EXPECT_EQ(replacement->secondItem(), parent);
    EXPECT_EQ(replacement->relation(), NSLayoutRelation::equal);
}

TEST_F(UIViewThemeTest, SetMultiplierWithoutAFirstItemReturnsTheConstraintUnchanged) {
    auto parent = UIView::create({0, 0, 200, 100});
    // The child is owned by a local of the lambda and is gone once it returns. The constraint
    // doesn't keep its items alive, which is how its first item becomes null.
    auto constraint = [&] {
        auto child = UIView::create();
        return NSLayoutConstraint::constraintWithItem(child, NSLayoutAttribute::width, NSLayoutRelation::equal, parent,
                                                      NSLayoutAttribute::width, 0.5, 0);
    }();
    ASSERT_EQ(constraint->firstItem(), nullptr);
    // With no first item nothing is rebuilt: the same pointer comes back and the requested 2 is
    // dropped, leaving 0.5.
    EXPECT_EQ(setMultiplier(constraint, 2), constraint);
    EXPECT_EQ(constraint->multiplier(), 0.5);
}

}  // namespace

TEST_F(UIViewThemeTest, ControlBindingsNeverSwapTheTrendAndIgnoreAbsentKeys) {
    EXTheme::KLineTrend(EXTheme::KLineTrend::reversed).active();
    auto label = platform::UILabel::create();
    setThemeTxtColor(*label, "kline.up");
    EXPECT_EQ(rgba(label->textColor()), rgba(0, grey(0xAA), 0));  // not swapped, unlike themebg
    setThemeTxtColor(*label, std::nullopt);
    EXPECT_EQ(rgba(label->textColor()), rgba(0, grey(0xAA), 0));
    EXPECT_EQ(themeTxtColor(*label), "");

    auto button = platform::UIButton::create();
    setTitleC(*button, "bBg1");
    // A swap would make this green; the highlighted title stays red 0xAA, and the normal title
    // keeps its own colour beside it.
    setHtitleC(*button, "kline.down");
    EXPECT_EQ(rgba(button->titleColorForState(platform::UIControlStateNormal)),
              rgba(grey(0x10), grey(0x10), grey(0x10)));
    EXPECT_EQ(rgba(button->titleColorForState(platform::UIControlStateHighlighted)), rgba(grey(0xAA), 0, 0));
    EXPECT_EQ(titleC(*button), "");
    EXPECT_EQ(htitleC(*button), "");

    auto field = platform::UITextField::create();
    setTitleC(*field, "bBg1");
    EXPECT_EQ(rgba(field->textColor()), rgba(grey(0x10), grey(0x10), grey(0x10)));
}

TEST_F(UIViewThemeTest, LabelAttributedTextPrefersItsOwnThenBuildsFromPlainText) {
    auto label = platform::UILabel::create();
    // A label without text gives null rather than an empty attributed string, so the result must
    // be tested before use.
    EXPECT_EQ(ex_NSAttributedString(*label), nullptr);
    label->setText("BTC");
    auto built = ex_NSAttributedString(*label);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->string(), "BTC");
    EXPECT_EQ(ex_font(*built), label->font());
    auto own = std::make_shared<platform::NSAttributedString>("ETH");
    label->setAttributedText(own);
    EXPECT_EQ(ex_NSAttributedString(*label)->string(), "ETH");
}
