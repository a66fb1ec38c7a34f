/*
 * Exercises a strip of interval, depth, indicator and zoom buttons, from its layout to the taps it
 * reports. shownStrip stores an interval, puts a strip into the fixture's window and records what
 * its callback reports, so a test can tap a button and then read calls. The current interval is
 * marked on a quick button or, if it has none, on More, which then takes its title. The screen is
 * shared state: the layout tests resize it, start a new run and load the language before they make
 * a strip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/marketdetail/EXCOKlineFilterMenu.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::UIControlStateNormal;

namespace {

// One report from the strip, kept in order of arrival, so a test can check how many came as well
// as what each one said.
struct DetailStripCall {
    EXSKLineFilterMenuAction action;
    std::string key;
};

class ContractStripTest : public swapui::SwapUIFixture {
protected:
    // Tests resize the shared main screen, so its size and scale go back before the next test.
    // Without this a width of 150 would carry over into later layouts.
    void TearDown() override {
        platform::UIScreen::mainScreen().setSize({375, 812});
        platform::UIScreen::mainScreen().setScale(3);
        SwapUIFixture::TearDown();
    }
    // The interval is stored before the strip is made, so that the strip starts from it. With no
    // argument nothing is written or cleared: an interval stored by an earlier call in the same
    // test stays, so a table of cases has to put its empty case first.
    std::shared_ptr<EXCOKlineFilterMenu> shownStrip(std::optional<std::string> stored = std::nullopt) {
        if (stored) platform::UserDefaults::standard().setString(kExKlineScaleKey, *stored);
        auto strip = EXCOKlineFilterMenu::create({0, 100, 375, EXCOKlineFilterMenu::kHeight});
        window->rootViewController()->view()->addSubview(strip);
        strip->swapConfigMenu();
        // Set after swapConfigMenu, so calls holds nothing that setting up might report. The
        // lambda keeps a plain this, so the strip must not report once the fixture is gone.
        strip->actionCallback = [this](EXSKLineFilterMenuAction action, platform::UIButton&, const std::string& key) {
            calls.push_back({action, key});
        };
        // Tests read frames and tap button centres, and both need this layout pass first.
        window->layoutIfNeeded();
        return strip;
    }
    std::vector<DetailStripCall> calls;
};

}  // namespace

TEST_F(ContractStripTest, TheSideInsetAndTheGapFollowTheScreen) {
    struct Row {
        platform::CGSize size;
        double scale;
        double inset;
    };
    // The 320-point screen narrows the side inset to 4; the wider ones keep 10, whether the scale
    // is 2 or 3.
    const Row rows[] = {{{320, 568}, 2, 4}, {{375, 667}, 2, 10}, {{375, 812}, 3, 10}, {{414, 896}, 2, 10}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size.width);
        platform::UIScreen::mainScreen().setSize(row.size);
        platform::UIScreen::mainScreen().setScale(row.scale);
        // A run of its own, so the screen's size is read afresh.
        testsupport::FreshRun run;
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        auto strip = EXCOKlineFilterMenu::create();
        EXPECT_DOUBLE_EQ(strip->insetMargin, row.inset);
        // This strip is in no window, so the gap is worked out by a direct call. It has to land
        // between 0 and kMaxGap.
        strip->caculateGap();
        EXPECT_GE(strip->gap, 0);
        EXPECT_LE(strip->gap, EXCOKlineFilterMenu::kMaxGap);
    }
    // Texts that do not fit leave no gap at all.
    platform::UIScreen::mainScreen().setSize({150, 568});
    testsupport::FreshRun run;
    Swap::EXLanguageTools::shareInstance().initUserLanguage();
    auto narrow = EXCOKlineFilterMenu::create();
    narrow->caculateGap();
    // The gap stops at exactly 0 instead of going negative, which would pull the buttons over one
    // another.
    EXPECT_DOUBLE_EQ(narrow->gap, 0);
}

TEST_F(ContractStripTest, TheStoredIntervalIsMarkedOnItsButtonOrOnMore) {
    struct Row {
        std::optional<std::string> stored;
        // Place among the four quick buttons, or -1 for an interval that goes on More. Since i is
        // never -1, such a row expects all four to be unselected.
        int quickIndex;
        const char* moreTitle;
    };
    // Nothing stored acts like 15min: the first button is marked and More keeps its own title.
    // 5min has no quick button, so More takes both the title 5m and the mark.
    const Row rows[] = {{std::nullopt, 0, "More"}, {"15min", 0, "More"}, {"4h", 2, "More"},
                        {"5min", -1, "5m"},        {"1week", -1, "1W"},  {"Line", -1, "Time"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored.value_or("(none)"));
        calls.clear();
        auto strip = shownStrip(row.stored);
        ASSERT_EQ(strip->menuScaleBtns.size(), 5u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(strip->menuScaleBtns[i]->isSelected(), i == row.quickIndex) << i;
        EXPECT_EQ(strip->moreMenu()->isSelected(), row.quickIndex < 0);
        EXPECT_EQ(strip->moreMenu()->titleForState(UIControlStateNormal).value_or(""), row.moreTitle);
        // More keeps at least 45 points even with a title as short as 5m.
        EXPECT_GE(strip->moreMenu()->frame().size.width, 45);
        EXPECT_EQ(strip->selectedBtn == strip->moreMenu(), row.quickIndex < 0);
        // The rows share one window, so each strip is taken out before the next goes in.
        strip->removeFromSuperview();
    }
}

// Whatever the gap the screen leaves, each title of the strip shows whole,
// the depth switch's last of them too.
TEST_F(ContractStripTest, EveryTitleOfTheStripShowsWhole) {
    for (const double width : {320.0, 375.0, 414.0}) {
        SCOPED_TRACE(width);
        platform::UIScreen::mainScreen().setSize({width, 812});
        testsupport::FreshRun run;
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        auto strip = shownStrip();
        // Lays out first, because a changed title moves the widths only at the next layout pass.
        // The argument names the stage in a failure message.
        const auto allWhole = [&](const char* when) {
            window->layoutIfNeeded();
            for (const auto& button : strip->menuScaleBtns) {
                const auto& title = *button->titleLabel();
                EXPECT_FALSE(title.isTextCut()) << when << ": " << title.text() << " in " << title.bounds().size.width;
            }
        };
        allWhole("shown");
        // An interval from the panel renames More, and the strip's widths move.
        strip->moreMenuSelected("1week");
        allWhole("a week chosen");
        // The depth switch gives More its own title back.
        tapCentre(*strip->depthMenu());
        allWhole("depth shown");
        strip->removeFromSuperview();
    }
}

TEST_F(ContractStripTest, TapsReportTheirActionOnceAndTheCurrentButtonSendsNothing) {
    auto strip = shownStrip();
    const auto& buttons = strip->menuScaleBtns;
    // The first button is already current, so this tap must not ask for the same interval again.
    tapCentre(*buttons[0]);
    EXPECT_TRUE(calls.empty());
    tapCentre(*buttons[1]);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].action, EXSKLineFilterMenuAction::changeScale);
    EXPECT_EQ(calls[0].key, "60min");
    EXPECT_TRUE(buttons[1]->isSelected());
    EXPECT_FALSE(buttons[0]->isSelected());

    tapCentre(*strip->depthMenu());
    // The second tap on the depth switch adds no report: one change of interval and one switch
    // make two calls.
    tapCentre(*strip->depthMenu());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].action, EXSKLineFilterMenuAction::switchDepth);

    tapCentre(*strip->moreMenu());
    tapCentre(*strip->indexMenu());
    tapCentre(*strip->scaleBtn());
    // Checked before the entries are read, since an index past the end would be undefined.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2].action, EXSKLineFilterMenuAction::moreScale);
    EXPECT_EQ(calls[3].action, EXSKLineFilterMenuAction::showIndex);
    EXPECT_TRUE(strip->indexMenu()->isSelected());
    EXPECT_EQ(calls[4].action, EXSKLineFilterMenuAction::zoom);
}

TEST_F(ContractStripTest, AnIntervalFromThePanelGoesOnMoreAndAQuickOneTakesItBack) {
    auto strip = shownStrip();
    // The panel's choice comes in through this call and is not sent out by actionCallback: the
    // quick tap below is the only entry in calls.
    strip->moreMenuSelected("30min");
    EXPECT_EQ(strip->moreMenu()->titleForState(UIControlStateNormal).value_or(""), "30m");
    EXPECT_TRUE(strip->moreMenu()->isSelected());
    EXPECT_FALSE(strip->menuScaleBtns[0]->isSelected());
    // While More shows an interval it stays highlighted when a panel closes.
    strip->updateMoreBtn();
    EXPECT_TRUE(strip->moreMenu()->isSelected());

    tapCentre(*strip->menuScaleBtns[3]);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].key, "1day");
    EXPECT_EQ(strip->moreMenu()->titleForState(UIControlStateNormal).value_or(""), "More");
    EXPECT_FALSE(strip->moreMenu()->isSelected());
    // More has its plain title again, so the same call now leaves it unmarked.
    strip->updateMoreBtn();
    EXPECT_FALSE(strip->moreMenu()->isSelected());
}

TEST_F(ContractStripTest, TheRightButtonsSitAtTheRightEdge) {
    auto strip = shownStrip();
    const auto full = strip->scaleBtn()->frame();
    const auto index = strip->indexMenu()->frame();
    // Measured from the right on a 375-point strip: the zoom button spans 345 to 360, and the
    // indicator button ends 12 points before it, at 333.
    EXPECT_DOUBLE_EQ(full.maxX(), 375 - 15);
    EXPECT_DOUBLE_EQ(full.size.width, 15);
    EXPECT_DOUBLE_EQ(index.maxX(), full.minX() - 12);
    EXPECT_DOUBLE_EQ(strip->bottomLine->frame().size.height, 0.5);
    EXPECT_DOUBLE_EQ(strip->titleMenuContainer->frame().minX(), 5);
    // The intervals never run under the indicator button.
    EXPECT_LE(strip->titleMenuContainer->frame().maxX(), index.minX());
}

TEST_F(ContractStripTest, TheMoreArrowStaysInsideItsButtonAfterTheTitle) {
    for (const char* stored : {"15min", "5min", "1month"}) {
        SCOPED_TRACE(stored);
        auto strip = shownStrip(std::string(stored));
        auto more = strip->moreMenu();
        // The image and title frames are in the button's own coordinates and are set by its own
        // layout, so they are compared with its bounds.
        more->layoutIfNeeded();
        const auto image = more->imageView()->frame();
        const auto title = more->titleLabel()->frame();
        EXPECT_GT(image.size.width, 0);
        EXPECT_GE(image.minX(), title.maxX());
        EXPECT_LE(image.maxX(), more->bounds().width());
        EXPECT_GE(title.minX(), 0);
        strip->removeFromSuperview();
    }
}
