/*
 * Checks the option action sheet: how showOptions sets its height, titles and marked row, and in
 * what order touches close it and report. Flags and maxHeight are set before showOptions; tests
 * that tap or scroll then present the sheet through the fake presenter. The sheet's callbacks
 * write into the presenter's log, so dismissals and results form one ordered list, and
 * RunLoop::advance moves time by hand to expose the delay before a row reports.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class OptionSheet : public testing::Test {
protected:
    void SetUp() override {
        presenter.install();
        UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
    }
    void TearDown() override { UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0}); }
    std::shared_ptr<EXActionSheetView> makeSheet() {
        auto sheet = EXActionSheetView::create();
        sheet->actionIdxCallback = [this](int i) { presenter.log.push_back("idx:" + std::to_string(i)); };
        sheet->actionCancelCallback = [this] { presenter.log.push_back("cancel"); };
        return sheet;
    }
    std::shared_ptr<EXActionSheetButtonItem> row(const EXActionSheetView& sheet, std::size_t i) {
        // The cast is unchecked and at() throws past the last row, so i must be below the option
        // count given to showOptions.
        return std::static_pointer_cast<EXActionSheetButtonItem>(sheet.contentStacks->arrangedSubviews().at(i));
    }
    sheettest::FakePresenter presenter;
};

std::vector<std::string> options(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("option " + std::to_string(i));
    return out;
}

}  // namespace

TEST_F(OptionSheet, HeightFollowsRowsTitleFooterAndInsetUpToTheCap) {
    const CGFloat title = EXActionSheetView::kTitleAreaHeight;
    struct Row {
        int count;
        bool withTitle;
        bool onlybtn;
        bool bottomInset;
        CGFloat maxHeight;
        CGFloat expected;
    };
    // Five titled rows give title + 5 * 60, plus 34 with the inset. Without a title 60 is added
    // instead, so three rows give 60 + 180 + 34 = 274, even with onlybtn off, where the footer
    // button is hidden. Twenty rows would need 60 + 1200 + 34 and are cut to 400.
    const std::vector<Row> rows = {
        {5, true, true, true, 1000, title + 300 + 34},
        {5, true, true, false, 1000, title + 300},
        {3, false, false, true, 1000, 60 + 180 + 34},
        {3, false, true, false, 1000, 60 + 180},
        {20, false, true, true, 400, 400},
        {5, true, true, true, title + 334, title + 334},  // at the cap it is the cap
    };
    for (const auto& r : rows) {
        UIScreen::mainScreen().setSafeAreaInsets({44, 0, r.bottomInset ? 34.0 : 0.0, 0});
        auto sheet = makeSheet();
        sheet->onlybtn = r.onlybtn;
        sheet->maxHeight = r.maxHeight;
        sheet->showOptions(r.withTitle ? std::optional<std::string>("Pick") : std::nullopt, options(r.count), 0);
        EXPECT_DOUBLE_EQ(sheet->frame().size.height, r.expected) << r.count << r.withTitle << r.onlybtn;
        EXPECT_EQ(sheet->footerCancelBtn->isHidden(), r.withTitle || !r.onlybtn);
        EXPECT_FALSE(sheet->inputSheetMode);
    }
}

TEST_F(OptionSheet, EmptyOptionListChangesNothing) {
    auto sheet = makeSheet();
    auto before = sheet->frame();
    // With a filled list showOptions leaves this flag false, so a true that survives shows that
    // the empty list stopped the call before it changed the mode.
    sheet->inputSheetMode = true;
    sheet->showOptions("Title", {}, 0);
    EXPECT_EQ(sheet->frame(), before);
    EXPECT_TRUE(sheet->contentStacks->arrangedSubviews().empty());
    EXPECT_EQ(sheet->actionTitle->text(), "");
    EXPECT_TRUE(sheet->inputSheetMode);
}

TEST_F(OptionSheet, OnlyAnIndexWithinTheListMarksARow) {
    struct Row {
        int selected;
        bool onlybtn;
        int marked;  // -1: none
    };
    // Both -1 and 3 lie outside a list of three, 3 being the first index past its end, and must
    // mark no row rather than the nearest one.
    for (auto r : std::vector<Row>{{1, true, 1}, {1, false, 1}, {-1, true, -1}, {3, true, -1}, {3, false, -1}}) {
        auto sheet = makeSheet();
        sheet->onlybtn = r.onlybtn;
        sheet->showOptions(std::nullopt, options(3), r.selected);
        for (int i = 0; i < 3; ++i) {
            auto item = row(*sheet, i);
            bool marked = i == r.marked;
            // With onlybtn the button carries the title and its selected state is the mark.
            // Otherwise the label and the check image do this, and the button's own title must be
            // empty.
            if (r.onlybtn) {
                EXPECT_EQ(item->actionBtn->isSelected(), marked) << r.selected << " row " << i;
                EXPECT_TRUE(item->checkImg->isHidden());
                EXPECT_EQ(item->actionBtn->currentTitle(), "option " + std::to_string(i));
            } else {
                EXPECT_EQ(!item->checkImg->isHidden(), marked) << r.selected << " row " << i;
                EXPECT_EQ(item->titleLabel->text(), "option " + std::to_string(i));
                EXPECT_EQ(item->actionBtn->currentTitle().value_or(""), "");
            }
        }
    }
}

TEST_F(OptionSheet, TouchesCloseAndReportInTheOrderOfTheDismissalTable) {
    struct Row {
        std::string action;  // "row", "cancel", "footer"
        bool manualDismiss;
        bool autoDismiss;
        std::vector<std::string> atOnce;
        std::vector<std::string> after;
    };
    // A row tap closes at once but holds its index back; manualDismiss drops the closing and keeps
    // the delay. The title's cancel button closes before it reports and also obeys manualDismiss.
    // The footer button reports before it closes, ignores manualDismiss and follows autoDismiss.
    const std::vector<Row> rows = {
        {"row", false, true, {"dismiss"}, {"dismiss", "idx:2"}},
        {"row", true, true, {}, {"idx:2"}},
        {"cancel", false, true, {"dismiss", "cancel"}, {"dismiss", "cancel"}},
        {"cancel", true, true, {"cancel"}, {"cancel"}},
        {"footer", false, true, {"cancel", "dismiss"}, {"cancel", "dismiss"}},
        {"footer", true, true, {"cancel", "dismiss"}, {"cancel", "dismiss"}},
        {"footer", false, false, {"cancel"}, {"cancel"}},
    };
    for (const auto& r : rows) {
        auto sheet = makeSheet();
        sheet->manualDismiss = r.manualDismiss;
        sheet->autoDismiss = r.autoDismiss;
        // The title area, and with it the cancel button, shows only with a title.
        auto title = r.action == "cancel" ? std::optional<std::string>("Pick") : std::nullopt;
        sheet->showOptions(title, options(3), 0);
        sheet->cancelBtn->setTitle("Cancel", UIControlStateNormal);
        presenter.present(sheet);
        presenter.log.clear();
        if (r.action == "row") presenter.tap(row(*sheet, 2)->actionBtn);
        if (r.action == "cancel") presenter.tap(sheet->cancelBtn);
        if (r.action == "footer") presenter.tap(sheet->footerCancelBtn);
        EXPECT_EQ(presenter.log, r.atOnce) << r.action << r.manualDismiss << r.autoDismiss;
        // Steps of 0.39 s and 0.02 s bracket the 0.4 s delay: nothing new may arrive before it,
        // and the index must be there just after.
        RunLoop::advance(0.39);
        EXPECT_EQ(presenter.log, r.atOnce) << r.action;
        RunLoop::advance(0.02);
        EXPECT_EQ(presenter.log, r.after) << r.action << r.manualDismiss << r.autoDismiss;
    }
}

TEST_F(OptionSheet, DelayedResultStillArrivesWhenTheCallerDroppedTheSheet) {
    int got = -1;
    {
        // The test's own pointer ends with this block, and after the tap the presenter shows
        // nothing either, so the pending result must carry what it needs to call back. The
        // variable got lives outside because it is written later, by reference.
        auto sheet = makeSheet();
        sheet->actionIdxCallback = [&](int i) { got = i; };
        sheet->showOptions(std::nullopt, options(2), 0);
        presenter.present(sheet);
        presenter.tap(row(*sheet, 1)->actionBtn);
    }
    EXPECT_FALSE(presenter.shown);
    RunLoop::advance(0.4);
    EXPECT_EQ(got, 1);
}

TEST_F(OptionSheet, ManyOptionsStopAtTheCapAndScroll) {
    auto sheet = makeSheet();
    sheet->maxHeight = 300;
    sheet->showOptions(std::nullopt, options(12), 0);
    presenter.present(sheet);
    EXPECT_DOUBLE_EQ(sheet->frame().size.height, 300);
    EXPECT_GT(sheet->scrollContainer->contentSize().height, sheet->scrollContainer->bounds().size.height);
    // Scrolled rows take 58 each although the sheet height counts 60: 12 * 58 = 696 of content
    // against a cap of 300.
    EXPECT_DOUBLE_EQ(sheet->scrollContainer->contentSize().height, 12 * 58);
}
