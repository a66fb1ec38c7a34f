/*
 * Drives the guide overlay through whole user journeys: a dimming mask with a hole over the
 * current target, a bubble beside it, and a callback once the guide has gone. The fixture supplies
 * a 375 by 812 window and seeded button texts, and threeStepGuide puts an unstarted guide in that
 * window. Tests then start it, tap through the window and move time on with RunLoop::advance, so
 * fades are checked at chosen moments without real waiting. Order matters: items are added first,
 * startGuide shows the first step, and a tap moves on or begins a fade of about 0.3 seconds that
 * ends in the callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/guide/EXGuideMaskView.hpp"
#include "tradehall/base/kit/views/guide/EXHomeGuideBase.hpp"

using namespace Tradehall;
using platform::CGPoint;
using platform::CGRect;
using platform::RunLoop;
using platform::Value;

namespace {

// Gives the tests a fresh themed window, known texts and a callback counter. The helpers read what
// a person would see (dimming, opacity on screen, button titles) instead of the guide's internal
// bookkeeping.
class GuideMaskTest : public themetest::ThemeFixture {
protected:
    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans
    // the whole test.
    languagetest::ScopedLanguageToolsTexts texts;
    void SetUp() override {
        ThemeFixture::SetUp();
        // The key is built from the current phone language, so the texts are stored under the
        // language in use. They go in before a bubble is created, because the expected titles such
        // as "Skip(1/3)" and "Finish" are made from them.
        platform::UserDefaults::standard().set(
            "dl_" + LanguageTools::packKey(Keelbase::LanguageHandler::priviatePhoneLanguage()),
            Value(Value::Object{{"common_guide_skip_hint", "Skip"},
                                {"common_action_next", "Next"},
                                {"market_text_custom_finish", "Finish"}}));
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setBackgroundColor(platform::UIColor::whiteColor());
        window->makeKeyAndVisible();
    }
    void TearDown() override { ThemeFixture::TearDown(); }

    // Three steps over three targets: left-aligned, right-aligned with an
    // offset, and left-aligned again.
    std::shared_ptr<EXGuideMaskView> threeStepGuide() {
        // The guide is returned in the window but not started, so a test can still shorten its
        // lists or call showItem by hand.
        auto guide = EXGuideMaskView::create();
        // Shared, so a fade that outlives the test cannot reach into a gone fixture.
        guide->guideCallback = [count = callbacks] { ++*count; };
        // Window coordinates. The first and third bubbles should share their target's left edge
        // (20 and 40), while the second lines up with its target's right edge, 235 + 120 = 355.
        const std::vector<std::pair<CGRect, GuideViewAliemnts>> steps = {
            {{20, 100, 120, 40}, GuideViewAliemnts::bottomLeft},
            {{235, 300, 120, 40}, GuideViewAliemnts::bottomRight},
            {{40, 500, 200, 60}, GuideViewAliemnts::bottomLeft},
        };
        for (std::size_t i = 0; i < steps.size(); ++i) {
            auto bubble = EXHomeGuideBase::create("Step " + std::to_string(i + 1));
            // Just the middle step carries offsets, so the steps around it show the plain
            // placement. They move its bubble from x 135 to 129 and from y 345 to 349.
            if (i == 1) {
                bubble->xOffset = -6;
                bubble->yOffset = 4;
            }
            guide->addItem(bubble, steps[i].first, steps[i].second);
        }
        window->addSubview(guide);
        return guide;
    }

    // Tests the mask's geometry, not pixels. Under the even-odd rule a point inside both the outer
    // shape and a hole is enclosed twice and counts as outside the fill, so a hole reads as not
    // dimmed. A missing path also reads as not dimmed.
    static bool dimmed(EXGuideMaskView& guide, CGPoint p) {
        const auto& path = guide.fillLayer()->path();
        return path && path->contains(p, platform::CGPathFillRule::evenOdd);
    }
    // The opacity on screen, mid-animation included.
    static double shownAlpha(const std::shared_ptr<platform::UIView>& view) {
        platform::CALayer::PresentationScope scope(*view->layer());
        return view->layer()->opacity();
    }
    // A null target view means window coordinates, which is what window->tap expects. The result
    // is right only while the view is in the window and laid out.
    static CGPoint centre(const std::shared_ptr<platform::UIView>& view) {
        const auto r = view->convertRectToView(view->bounds(), nullptr);
        return {r.midX(), r.midY()};
    }
    // The fallback text keeps a button without a title distinct from one whose title is empty.
    static std::string title(const std::shared_ptr<platform::UIButton>& button) {
        return button->titleForState(platform::UIControlStateNormal).value_or("<none>");
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<int> callbacks = std::make_shared<int>(0);
};

}  // namespace

// The frame passed in is deliberately small and off the origin, yet the guide must fill the
// screen. The points lie near two opposite corners and in the middle, where a leftover hole or a
// short mask would show.
TEST_F(GuideMaskTest, CoversTheScreenWithTheThemeMaskAndNoHoleWhateverTheFrame) {
    auto guide = EXGuideMaskView::create({10, 10, 50, 50});
    EXPECT_EQ(guide->frame(), (CGRect{0, 0, 375, 812}));
    EXPECT_EQ(guide->clickIdx, 0);
    EXPECT_TRUE(guide->isOneByOne);
    EXPECT_EQ(guide->fillLayer()->fillRule(), platform::CAShapeLayerFillRule::evenOdd);
    EXPECT_EQ(themetest::rgba(guide->fillLayer()->fillColor()), themetest::rgba(Keelbase::ThemeView::mask()));
    EXPECT_DOUBLE_EQ(themetest::rgba(guide->fillLayer()->fillColor())[3], 0.5);
    for (const CGPoint p : {CGPoint{1, 1}, CGPoint{187, 406}, CGPoint{374, 811}}) EXPECT_TRUE(dimmed(*guide, p));
}

// Walks the whole guide by tapping the dimmed area, checking position, titles, fade and holes at
// each stop before moving on.
TEST_F(GuideMaskTest, ThreeStepsCutOneHoleEachAndTheThirdTapEndsTheGuide) {
    auto guide = threeStepGuide();
    ASSERT_TRUE(guide->startGuide());
    struct Step {
        CGPoint inHole;
        CGRect bubble;  // width and origin; the height is the bubble's own
        const char* skip;
        const char* next;
    };
    // Bubbles sit 5 points below their target: step one at 100 + 40 + 5 = 145, step three at 500 +
    // 60 + 5 = 565. Step two ends at its target's right edge before its offsets, so x is 235 + 120
    // - 220 - 6 = 129 and y is 300 + 40 + 5 + 4 = 349. The last step swaps "Next" for "Finish".
    const std::vector<Step> steps = {
        {{80, 120}, {20, 145, 220, 0}, "Skip(1/3)", "Next"},
        {{300, 320}, {235 + 120 - 220 - 6, 349, 220, 0}, "Skip(2/3)", "Next"},
        {{140, 530}, {40, 565, 220, 0}, "Skip(3/3)", "Finish"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const auto& s = steps[i];
        const auto& bubble = guide->viewItemArr[i];
        EXPECT_EQ(guide->clickIdx, static_cast<int>(i));
        EXPECT_EQ(bubble->superview(), guide);
        EXPECT_DOUBLE_EQ(shownAlpha(bubble), 0) << "fades in";
        // Halfway through the fade the opacity must lie strictly between the ends, so a bubble
        // that simply pops in fails. The next advance brings the total to 0.31 seconds, just past
        // the end.
        RunLoop::advance(0.15);
        EXPECT_GT(shownAlpha(bubble), 0.1);
        EXPECT_LT(shownAlpha(bubble), 0.9);
        RunLoop::advance(0.16);
        EXPECT_DOUBLE_EQ(shownAlpha(bubble), 1);
        EXPECT_EQ(guide->subviews().size(), 1u) << "the previous bubble has gone";
        EXPECT_DOUBLE_EQ(bubble->frame().origin.x, s.bubble.origin.x);
        EXPECT_DOUBLE_EQ(bubble->frame().origin.y, s.bubble.origin.y);
        EXPECT_DOUBLE_EQ(bubble->frame().size.width, s.bubble.size.width);
        EXPECT_EQ(title(bubble->skipBtn()), s.skip);
        EXPECT_EQ(title(bubble->nextBtn()), s.next);
        // Only the current hole is open.
        for (std::size_t j = 0; j < steps.size(); ++j) EXPECT_EQ(dimmed(*guide, steps[j].inHole), j != i) << j;
        EXPECT_TRUE(dimmed(*guide, {5, 5}));

        window->tap({10, 790});  // the dimmed area, away from every bubble
    }
    // The third tap finds no fourth step, so it starts the closing fade. At 0.25 seconds the guide
    // is still in the window and silent; at 0.35 it has left and called back once. The further
    // second would reveal a repeated callback.
    EXPECT_TRUE(guide->isDismissing());
    RunLoop::advance(0.25);
    EXPECT_EQ(*callbacks, 0) << "only after the fade";
    EXPECT_EQ(guide->superview(), window);
    RunLoop::advance(0.1);
    EXPECT_EQ(*callbacks, 1);
    EXPECT_EQ(guide->superview(), nullptr);
    RunLoop::advance(1);
    EXPECT_EQ(*callbacks, 1);
}

// The flag is changed after startGuide, so it has to be honoured at the moment of the tap and not
// just at the start. The second bubble must stay out of the view tree while the guide closes.
TEST_F(GuideMaskTest, WithoutOneByOneTheFirstTapEndsTheGuide) {
    auto guide = threeStepGuide();
    ASSERT_TRUE(guide->startGuide());
    guide->isOneByOne = false;
    RunLoop::advance(0.3);
    window->tap({10, 790});
    EXPECT_TRUE(guide->isDismissing());
    EXPECT_EQ(guide->viewItemArr[1]->superview(), nullptr) << "no second step";
    RunLoop::advance(0.31);
    EXPECT_EQ(*callbacks, 1);
    EXPECT_EQ(guide->superview(), nullptr);
}

// A bubble lies on top of the tappable mask, so one touch could count twice. Next must leave
// clickIdx at 1, where a second count would give 2, and skip must leave it at 0 while the guide
// closes.
TEST_F(GuideMaskTest, BubbleButtonsActOnceEachAndSkipClosesInsteadOfAdvancing) {
    struct Case {
        const char* what;
        bool skip;
        int clickIdx;
        bool dismissing;
    };
    for (const auto& c : {Case{"next", false, 1, false}, Case{"skip", true, 0, true}}) {
        SCOPED_TRACE(c.what);
        *callbacks = 0;
        auto guide = threeStepGuide();
        ASSERT_TRUE(guide->startGuide());
        RunLoop::advance(0.3);
        const auto& bubble = guide->viewItemArr[0];
        window->tap(centre(c.skip ? bubble->skipBtn() : bubble->nextBtn()));
        EXPECT_EQ(guide->clickIdx, c.clickIdx);
        EXPECT_EQ(guide->isDismissing(), c.dismissing);
        RunLoop::advance(0.31);
        EXPECT_EQ(*callbacks, c.dismissing ? 1 : 0);
        EXPECT_EQ(guide->superview() == nullptr, c.dismissing);
        // After the "next" case the guide is still open, so it is taken out before the following
        // case adds its own to the same window.
        guide->removeFromSuperview();
    }
}

// All three ways in are tried 0.1 seconds into the closing fade: the tap handler, a direct dismiss
// and a real touch. The step index must not move, and the callback must come once even after a
// full second.
TEST_F(GuideMaskTest, TapsWhileFadingOutNeitherAdvanceNorCallBackTwice) {
    auto guide = threeStepGuide();
    ASSERT_TRUE(guide->startGuide());
    RunLoop::advance(0.3);
    window->tap(centre(guide->viewItemArr[0]->skipBtn()));
    RunLoop::advance(0.1);
    guide->tapClickMask();
    guide->dismiss();
    window->tap({10, 790});
    EXPECT_EQ(guide->clickIdx, 0);
    RunLoop::advance(1);
    EXPECT_EQ(*callbacks, 1);
}

// The first tap lands before the first bubble has faded in, so its fade-in and its removal
// overlap. A late completion must neither leave an old bubble behind nor hide the current one.
TEST_F(GuideMaskTest, QuickTapsLeaveOnlyTheCurrentBubble) {
    auto guide = threeStepGuide();
    ASSERT_TRUE(guide->startGuide());
    window->tap({10, 790});
    RunLoop::advance(0.4);  // past the double-tap interval, inside no fade
    window->tap({10, 790});
    RunLoop::advance(0.31);
    ASSERT_EQ(guide->subviews().size(), 1u);
    EXPECT_EQ(guide->subviews().front(), guide->viewItemArr[2]);
    EXPECT_DOUBLE_EQ(guide->viewItemArr[2]->alpha(), 1);
}

// The guide keeps bubbles, rectangles and hole paths in parallel lists that an owner can change
// separately. An index counts as a step only when the lists it needs reach that far.
TEST_F(GuideMaskTest, StepListsOfDifferentLengthsNeverReadPastTheirEnd) {
    // Nothing to start.
    EXPECT_FALSE(EXGuideMaskView::create()->startGuide());

    auto guide = threeStepGuide();
    guide->transparentRects.pop_back();
    EXPECT_FALSE(guide->startGuide()) << "a step without its rectangle";
    // Index 2 has a bubble but no rectangle, while -1 and 7 lie outside the lists altogether. All
    // three calls must show nothing.
    guide->showItem(2);
    guide->showItem(-1);
    guide->showItem(7);
    EXPECT_TRUE(guide->subviews().empty());

    // Started by hand as an owner might, with a missing last hole: the
    // guide ends where the hole is missing instead of reading past it.
    auto manual = threeStepGuide();
    manual->transparentPaths.pop_back();
    // With two paths left, steps 0 and 1 can be shown. The first tap reaches step 1, and the
    // second finds no path for step 2 and closes the guide.
    manual->showItem(0);
    manual->tapClickMask();
    EXPECT_EQ(manual->clickIdx, 1);
    EXPECT_FALSE(manual->isDismissing());
    manual->tapClickMask();
    EXPECT_TRUE(manual->isDismissing());
    RunLoop::advance(0.35);
    EXPECT_EQ(*callbacks, 1);
}

// The badge is nested, so its own frame is not its place on screen. The hole must be at 16 + 200 =
// 216 and 200 + 30 = 230, and the bubble ends at the badge's right edge: 216 + 100 - 220 = 96. The
// point at x 100 is on the card but outside the badge, so it stays dimmed.
TEST_F(GuideMaskTest, HoleFollowsATargetViewWhereverItSits) {
    auto card = platform::UIView::create({16, 200, 343, 120});
    auto badge = platform::UIView::create({200, 30, 100, 40});
    card->addSubview(badge);
    window->addSubview(card);
    auto guide = EXGuideMaskView::create();
    guide->addItem(EXHomeGuideBase::create("Your balance"), *badge, GuideViewAliemnts::bottomRight);
    window->addSubview(guide);
    ASSERT_TRUE(guide->startGuide());
    EXPECT_EQ(guide->transparentRects.front(), (CGRect{216, 230, 100, 40}));
    EXPECT_FALSE(dimmed(*guide, {266, 250}));
    EXPECT_TRUE(dimmed(*guide, {100, 250}));
    EXPECT_DOUBLE_EQ(guide->viewItemArr.front()->frame().origin.x, 316 - 220);
}

// The light theme is activated before the views are made, so the colours don't depend on the theme
// in force earlier. The fade must be over and layout done before drawing, or the picture would
// catch a half-shown bubble.
TEST_F(GuideMaskTest, FirstStepMatchesItsGoldenImage) {
    Keelbase::EXTheme::light().active();
    auto target = platform::UIView::create({20, 120, 150, 44});
    target->setBackgroundColor(platform::UIColor::blueColor());
    window->addSubview(target);
    auto guide = EXGuideMaskView::create();
    guide->addItem(EXHomeGuideBase::create("Tap here to see your orders"), *target, GuideViewAliemnts::bottomLeft, 8);
    window->addSubview(guide);
    ASSERT_TRUE(guide->startGuide());
    RunLoop::advance(0.3);
    window->layoutIfNeeded();
    // The top part of the screen is enough to show the hole and the bubble.
    const CGRect area{0, 0, 375, 320};
    // The canvas is 320 high while the hierarchy is drawn at its full 812, so the lower part is
    // cut off and nothing is scaled. The golden folder is found relative to this source's own
    // path.
    platform::UIGraphicsImageRenderer renderer(area.size, {1, false});
    auto image = renderer.image([&](platform::CGContext&) { window->drawViewHierarchyInRect({0, 0, 375, 812}, true); });
    testsupport::expectMatchesGolden(image, std::filesystem::path(__FILE__).parent_path() / "golden", "guide_step_day");
}

// Looks at a bubble that no guide has shown yet, so the skip title is plain "Skip"; the "(1/3)"
// counter appears once a guide shows the step.
TEST_F(GuideMaskTest, BubbleStartsWithItsSizesAndThemedButtons) {
    auto bubble = EXHomeGuideBase::create("Orders live here");
    EXPECT_DOUBLE_EQ(bubble->arrowheight, 9);
    EXPECT_DOUBLE_EQ(bubble->arrowWidth, 10);
    EXPECT_DOUBLE_EQ(bubble->xOffset, 0);
    EXPECT_DOUBLE_EQ(bubble->yOffset, 0);
    EXPECT_DOUBLE_EQ(bubble->configWidth, 220);
    struct Case {
        const char* what;
        std::shared_ptr<platform::UIButton> button;
        const char* title;
        platform::UIColorPtr colour;
        platform::UIFontPtr font;
    };
    const std::vector<Case> cases = {
        {"skip", bubble->skipBtn(), "Skip", Keelbase::ThemeLabel::colorMedium(), Keelbase::ThemeFont::BodyRegular()},
        {"next", bubble->nextBtn(), "Next", Keelbase::ThemeLabel::colorHighlight(), Keelbase::ThemeFont::BodyMedium()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(title(c.button), c.title);
        EXPECT_EQ(themetest::rgba(c.button->titleColorForState(platform::UIControlStateNormal)),
                  themetest::rgba(c.colour));
        EXPECT_EQ(c.button->titleLabel()->font()->fontName(), c.font->fontName());
        EXPECT_DOUBLE_EQ(c.button->titleLabel()->font()->pointSize(), c.font->pointSize());
    }
    // A longer text makes a taller bubble at the same width.
    auto longer = EXHomeGuideBase::create(std::string(200, 'x'));
    EXPECT_GT(longer->sizeThatFits({220, 0}).height, bubble->sizeThatFits({220, 0}).height);
}
