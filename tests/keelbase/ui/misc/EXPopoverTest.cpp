#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tests/support/GoldenImage.hpp"

using namespace Keelbase;
using platform::CGFloat;
using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;
using platform::RunLoop;
using platform::UIView;

namespace {

class EXPopoverTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        start();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        sheetClosed = platform::NotificationCenter::defaultCenter().addObserver(
            "EXSheetDissmissed", nullptr, [this](const auto&) { ++closedNotices; });
    }

    // Shows and lets the spring finish, so frames are read without the growing transform.
    void settle() {
        RunLoop::advance(2);
        window->layoutIfNeeded();
    }

    std::shared_ptr<UIView> sourceAt(const CGRect& frame) {
        auto source = UIView::create(frame);
        window->addSubview(source);
        return source;
    }

    static void expectRect(const CGRect& actual, const CGRect& expected) {
        EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-6);
        EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-6);
        EXPECT_NEAR(actual.size.width, expected.size.width, 1e-6);
        EXPECT_NEAR(actual.size.height, expected.size.height, 1e-6);
    }

    std::shared_ptr<platform::UIWindow> window;
    platform::ObserverToken sheetClosed;
    int closedNotices = 0;
};

}  // namespace

TEST_F(EXPopoverTest, TradeOptionListsHoldSixEntriesInOrderAndAreBuiltAnewOnEachRead) {
    using Kind = EXPopoverOption::Kind;
    const std::vector<Kind> kinds = {
        Kind::type,     Kind::cornerRadius, Kind::verticalOffset, Kind::showBlackOverlay, Kind::blackOverlayColor,
        Kind::arrowSize};
    struct Case {
        const char* name;
        std::vector<EXPopoverOption> (*read)();
        EXPopoverType type;
    };
    for (const Case& c : std::vector<Case>{{"common", &EXPopover::commonTradePopOption, EXPopoverType::auto_},
                                           {"up", &EXPopover::upTradePopOption, EXPopoverType::up}}) {
        SCOPED_TRACE(c.name);
        const auto first = c.read();
        const auto second = c.read();
        ASSERT_EQ(first.size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(first[i].kind(), kinds[i]);
        EXPECT_EQ(first, second);
        const auto& overlay = std::get<platform::UIColorPtr>(first[4].payload());
        EXPECT_NE(overlay.get(), std::get<platform::UIColorPtr>(second[4].payload()).get());
        CGFloat r, g, b, a;
        overlay->getRed(&r, &g, &b, &a);
        EXPECT_DOUBLE_EQ(a, 0.1);

        auto popover = EXPopover::create(first, nullptr, nullptr);
        EXPECT_EQ(popover->popoverType, c.type);
        EXPECT_EQ(popover->cornerRadius, 4);
        EXPECT_EQ(popover->verticalOffset, 5);
        EXPECT_EQ(popover->arrowSize.width, 10);
        EXPECT_GT(popover->arrowSize.height, 0);
        EXPECT_LT(popover->arrowSize.height, 1e-300);
    }
}

TEST_F(EXPopoverTest, LaterOptionsOverrideEarlierOnesAndTypesOutsideTheRangeAreNoPlacement) {
    auto popover = EXPopover::create(
        std::vector<EXPopoverOption>{EXPopoverOption::sideEdge(4), EXPopoverOption::type(EXPopoverType::left),
                                     EXPopoverOption::sideEdge(9),
                                     EXPopoverOption::overlayBlur(EXBlurEffectStyle::dark)},
        nullptr, nullptr);
    EXPECT_EQ(popover->sideEdge, 9);
    EXPECT_EQ(popover->popoverType, EXPopoverType::left);
    ASSERT_TRUE(popover->overlayBlur);
    EXPECT_EQ(popover->overlayBlur->style, EXBlurEffectStyle::dark);
    EXPECT_EQ(EXPopoverTypeFromRawValue(4), EXPopoverType::auto_);
    EXPECT_FALSE(EXPopoverTypeFromRawValue(5));
    EXPECT_FALSE(EXPopoverTypeFromRawValue(-1));
}

TEST_F(EXPopoverTest, PlacementPutsTheArrowTipAtTheSourceViewForEveryType) {
    // Content 100 x 40 next to a 50 x 30 source at (100, 200); arrow 16 x 10.
    struct Case {
        const char* name;
        EXPopoverType type;
        CGPoint tip;
        CGRect frame;
        CGPoint anchor;
    };
    const std::vector<Case> cases = {
        {"down", EXPopoverType::down, {125, 230}, {75, 230, 100, 50}, {0.5, 0}},
        {"up", EXPopoverType::up, {125, 200}, {75, 150, 100, 50}, {0.5, 1}},
        {"left", EXPopoverType::left, {94, 215}, {-16, 195, 110, 40}, {1, 0.5}},
        {"right", EXPopoverType::right, {156, 215}, {156, 195, 110, 40}, {0, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto popover = EXPopover::create();
        popover->popoverType = c.type;
        auto content = UIView::create({0, 0, 100, 40});
        popover->show(content, sourceAt({100, 200, 50, 30}));
        settle();
        ASSERT_TRUE(popover->arrowShowPoint());
        EXPECT_EQ(popover->arrowShowPoint()->x, c.tip.x);
        EXPECT_EQ(popover->arrowShowPoint()->y, c.tip.y);
        expectRect(popover->frame(), c.frame);
        EXPECT_EQ(popover->layer()->anchorPoint().x, c.anchor.x);
        EXPECT_EQ(popover->layer()->anchorPoint().y, c.anchor.y);
        // The content fills the popover, arrow area included.
        expectRect(content->frame(), popover->bounds());
        // The arrow's tip lies on the outline, at the popover's tip point.
        const CGPoint local = popover->convertPointFromView(c.tip, window.get());
        const auto box = popover->outlinePath()->cgPath().boundingBox();
        EXPECT_TRUE(local.x >= box.origin.x - 1e-6 && local.x <= box.origin.x + box.size.width + 1e-6);
        EXPECT_TRUE(local.y >= box.origin.y - 1e-6 && local.y <= box.origin.y + box.size.height + 1e-6);
        EXPECT_NEAR(box.size.width, popover->bounds().size.width, 1e-6);
        popover->dismiss();
        settle();
    }
}

TEST_F(EXPopoverTest, AutoGoesAboveOnlyWhenTheContentDoesNotFitBelow) {
    // top + height + arrow height + content height against the container's 812.
    struct Case {
        CGFloat top;
        EXPopoverType chosen;
    };
    const std::vector<Case> cases = {{812 - 30 - 10 - 40, EXPopoverType::down},
                                     {812 - 30 - 10 - 40 + 1, EXPopoverType::up}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        auto popover = EXPopover::create(EXPopover::commonTradePopOption(), nullptr, nullptr);
        popover->arrowSize = {16, 10};
        popover->show(UIView::create({0, 0, 100, 40}), sourceAt({100, c.top, 50, 30}));
        EXPECT_EQ(popover->popoverType, c.chosen);  // kept after the showing
        settle();
        const CGFloat expectedY = c.chosen == EXPopoverType::up ? c.top - 50 : c.top + 30 + 5;
        EXPECT_NEAR(popover->frame().origin.y, expectedY, 1e-6);
    }
    // A source outside any view goes below.
    auto popover = EXPopover::create(EXPopover::commonTradePopOption(), nullptr, nullptr);
    popover->show(UIView::create({0, 0, 10, 10}), UIView::create({0, 800, 10, 10}), window);
    EXPECT_EQ(popover->popoverType, EXPopoverType::down);
}

TEST_F(EXPopoverTest, PopoversNearTheContainerSidesMoveInwardsBySideEdgeUnlessWiderThanTheContainer) {
    struct Case {
        const char* name;
        CGFloat pointX;
        CGFloat contentWidth;
        CGFloat frameX;
    };
    const std::vector<Case> cases = {
        {"fits, centred on the point", 200, 100, 150},
        {"overflows right: moved back plus side edge", 350, 100, 375 - 100 - 20},
        {"overflows left: moved in plus side edge", 5, 200, 20},
        {"wider than the container: only the overflow", 300, 400, -25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto popover = EXPopover::create();
        popover->show(UIView::create({0, 0, c.contentWidth, 40}), CGPoint{c.pointX, 100});
        settle();
        EXPECT_NEAR(popover->frame().origin.x, c.frameX, 1e-6);
        popover->dismiss();
        settle();
    }
    // The point 5 from the left edge: the arrow lies left of the body.
    auto popover = EXPopover::create();
    popover->show(UIView::create({0, 0, 200, 40}), CGPoint{5, 100});
    settle();
    const auto box = popover->outlinePath()->cgPath().boundingBox();
    EXPECT_LT(box.origin.x, 0);
}

TEST_F(EXPopoverTest, DialogsHaveNoArrowAndGrowFromTheirCentre) {
    auto popover = EXPopover::create();
    popover->showAsDialog(UIView::create({0, 0, 200, 100}));
    EXPECT_EQ(popover->arrowSize.width, 0);
    EXPECT_EQ(popover->arrowSize.height, 0);
    EXPECT_EQ(popover->layer()->anchorPoint().x, 0.5);
    EXPECT_EQ(popover->layer()->anchorPoint().y, 0.5);
    settle();
    expectRect(popover->frame(), {87.5, 356, 200, 100});
}

TEST_F(EXPopoverTest, ShowRunsItsHandlersAndGrowsTheOverlayIn) {
    std::vector<std::string> calls;
    auto popover = EXPopover::create([&] { calls.push_back("didShow"); }, nullptr);
    popover->willShowHandler = [&] {
        calls.push_back("willShow");
        EXPECT_EQ(popover->transform().a, 0);
    };
    popover->show(UIView::create({0, 0, 100, 40}), CGPoint{100, 100});
    EXPECT_EQ(calls, std::vector<std::string>{"willShow"});
    EXPECT_EQ(popover->blackOverlay()->superview(), window);
    RunLoop::advance(0.61);
    EXPECT_EQ(calls, (std::vector<std::string>{"willShow", "didShow"}));
    EXPECT_TRUE(popover->transform().isIdentity());
    EXPECT_EQ(popover->blackOverlay()->alpha(), 1);
}

TEST_F(EXPopoverTest, OverlayIsAddedOnlyWhenItShowsOrDismissesAndATapOnItDismisses) {
    struct Case {
        bool tapDismisses;
        bool shows;
        bool overlayAdded;
    };
    for (const auto& c :
         std::vector<Case>{{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.tapDismisses) + std::to_string(c.shows));
        auto popover = EXPopover::create();
        popover->dismissOnBlackOverlayTap = c.tapDismisses;
        popover->showBlackOverlay = c.shows;
        popover->show(UIView::create({0, 0, 100, 40}), CGPoint{100, 100});
        settle();
        EXPECT_EQ(popover->blackOverlay()->superview() == window, c.overlayAdded);
        window->tap({300, 700});
        settle();
        EXPECT_EQ(popover->superview() == nullptr, c.tapDismisses);
        popover->dismiss();
        settle();
        EXPECT_FALSE(popover->superview());
        EXPECT_FALSE(popover->blackOverlay()->superview());
    }
}

TEST_F(EXPopoverTest, WillDismissRunsWithOrWithoutADidDismissHandlerWhichAloneSilencesTheSheetNotice) {
    struct Case {
        bool willSet;
        bool didSet;
        int notices;
    };
    for (const auto& c : std::vector<Case>{{false, false, 1}, {true, false, 1}, {false, true, 0}, {true, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.willSet) + std::to_string(c.didSet));
        closedNotices = 0;
        std::vector<std::string> calls;
        auto popover = EXPopover::create();
        if (c.willSet) popover->willDismissHandler = [&] { calls.push_back("will"); };
        if (c.didSet) popover->didDismissHandler = [&] { calls.push_back("did"); };
        auto content = UIView::create({0, 0, 100, 40});
        popover->show(content, CGPoint{100, 100});
        settle();
        popover->dismiss();
        EXPECT_EQ(closedNotices, c.notices);
        EXPECT_EQ(calls, c.willSet ? std::vector<std::string>{"will"} : std::vector<std::string>{});
        settle();
        std::vector<std::string> expected;
        if (c.willSet) expected.push_back("will");
        if (c.didSet) expected.push_back("did");
        EXPECT_EQ(calls, expected);
        EXPECT_FALSE(popover->superview());
        EXPECT_FALSE(content->superview());
        EXPECT_TRUE(popover->transform().isIdentity());
        // A popover that is not shown ignores a further dismissal.
        popover->dismiss();
        EXPECT_EQ(closedNotices, c.notices);
    }
}

TEST_F(EXPopoverTest, AccessibilityEscapeDismissesAndReportsItHandled) {
    auto popover = EXPopover::create();
    popover->show(UIView::create({0, 0, 100, 40}), CGPoint{100, 100});
    settle();
    EXPECT_TRUE(popover->accessibilityPerformEscape());
    settle();
    EXPECT_FALSE(popover->superview());
}

TEST_F(EXPopoverTest, HighlightCutsAHoleAroundTheSourceOutOfTheOverlay) {
    auto popover = EXPopover::create();
    popover->highlightFromView = true;
    popover->show(UIView::create({0, 0, 100, 40}), sourceAt({100, 200, 50, 30}));
    settle();
    const auto& sublayers = popover->blackOverlay()->layer()->sublayers();
    ASSERT_EQ(sublayers.size(), 1u);
    auto shape = std::dynamic_pointer_cast<platform::CAShapeLayer>(sublayers[0]);
    ASSERT_TRUE(shape && shape->path());
    EXPECT_TRUE(shape->path()->contains({10, 10}, platform::CGPathFillRule::evenOdd));
    EXPECT_FALSE(shape->path()->contains({120, 210}, platform::CGPathFillRule::evenOdd));
    EXPECT_FALSE(popover->blackOverlay()->backgroundColor());
}

namespace {

// The popover alone, drawn at scale 2 on a neutral backdrop.
std::shared_ptr<platform::UIImage> renderPopover(EXPopover& popover) {
    const CGRect b = popover.bounds();
    platform::UIGraphicsImageRenderer renderer({b.size.width + 8, b.size.height + 8}, {2, false});
    return renderer.image([&](platform::CGContext& ctx) {
        ctx.setFillColor(platform::UIColor::colorWithWhite(0.5));
        ctx.fill({0, 0, b.size.width + 8, b.size.height + 8});
        ctx.translateBy(4, 4);
        popover.draw(b);
    });
}

}  // namespace

TEST_F(EXPopoverTest, ArrowOutlinesMatchTheirGoldenImagesInDayAndNightThemes) {
    struct Case {
        const char* name;
        EXTheme theme;
        EXPopoverType type;
        CGPoint point;
        bool border;
    };
    const std::vector<Case> cases = {
        {"popover_down_day", EXTheme::light(), EXPopoverType::down, {120, 100}, true},
        {"popover_down_night", EXTheme::dark(), EXPopoverType::down, {120, 100}, true},
        {"popover_up_day", EXTheme::light(), EXPopoverType::up, {60, 300}, false},
        {"popover_up_night", EXTheme::dark(), EXPopoverType::up, {60, 300}, false},
        {"popover_left_day", EXTheme::light(), EXPopoverType::left, {300, 300}, true},
        {"popover_right_night", EXTheme::dark(), EXPopoverType::right, {60, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.theme.active();
        auto popover = EXPopover::create();
        popover->popoverType = c.type;
        popover->popoverColor = themeColor(view_alertbg_key);
        if (c.border) popover->borderColor = themeColor(view_highlight_key);
        popover->show(UIView::create({0, 0, 80, 36}), c.point);
        settle();
        testsupport::expectMatchesGolden(renderPopover(*popover),
                                         std::filesystem::path(__FILE__).parent_path() / "golden", c.name);
        popover->dismiss();
        settle();
    }
}
