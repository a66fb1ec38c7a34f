/*
 * Covers an action sheet's height, row styling, callbacks and footer modes. Configuring the titles
 * builds the rows and sets the height, so those tests need no presentation. The callback tests
 * show the sheet through the shared alert and step the run loop to separate what happens at the
 * tap from what happens later. Several of them drop their own references and watch a weak pointer,
 * to prove that a closed sheet is freed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSActionSheetView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;

namespace {

class EXSActionSheetViewTest : public swapui::SwapUIFixture {
protected:
    // at() throws for an index past the last row, and a row of another type gives null rather than
    // a bad cast.
    std::shared_ptr<EXSButton> rowButton(const EXSActionSheetView& sheet, std::size_t i) {
        auto row = std::dynamic_pointer_cast<EXSActionSheetButtonItem>(sheet.contentStacks->arrangedSubviews().at(i));
        return row ? row->actionBtn : nullptr;
    }
    // The rows are configured before the sheet is shown, so its height is settled by then. The
    // second that follows lets the presentation finish before a test acts.
    std::shared_ptr<EXSActionSheetView> presented(const std::optional<std::string>& title,
                                                  const std::vector<std::string>& rows, int selected) {
        auto sheet = EXSActionSheetView::create();
        sheet->configButtonTitles(title, rows, selected);
        EXAlert::showSheet(sheet, true, true, false);
        RunLoop::advance(1);
        return sheet;
    }
};

}  // namespace

// The sheet's height: footer + rows x 60 + title row + 34 on a notched phone,
// never more than the screen below the navigation bar.
TEST_F(EXSActionSheetViewTest, HeightFollowsRowsTitleAndNotchUpToTheCap) {
    struct Row {
        const char* what;
        bool notched;
        bool titled;
        std::size_t entries;
        double height;
    };
    const double T = EXSActionSheetView::kTitleRowHeight;
    // Three rows and the footer make 3 x 60 + 60 = 240, and the notch adds 34 for 274. One row on
    // a notched phone is 60 + 60 + 34 = 154.
    const std::vector<Row> rows = {
        {"three with a title", false, true, 3, 240 + T},
        {"three with a title, notched", true, true, 3, 274 + T},
        {"three without a title", false, false, 3, 240},
        {"one without a title, notched", true, false, 1, 154},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The insets are set before the context is made and the sheet after both, so the sheet is
        // built under the device being tested.
        platform::UIScreen::mainScreen().setSafeAreaInsets({row.notched ? 44.0 : 20.0, 0, row.notched ? 34.0 : 0, 0});
        platform::AppContext run;  // a run on this device
        auto sheet = EXSActionSheetView::create();
        std::vector<std::string> entries(row.entries, "x");
        sheet->configButtonTitles(row.titled ? std::optional<std::string>("Pick") : std::nullopt, entries, 0);
        EXPECT_DOUBLE_EQ(sheet->sheetHeight->constant(), row.height);
        EXPECT_DOUBLE_EQ(sheet->frame().size.height, row.height);
        EXPECT_DOUBLE_EQ(sheet->sheetTitleConstraint->constant(), row.titled ? T : 0);
    }
    // Puts the insets back to zero, so the capped case and later tests do not inherit a notch from
    // the loop.
    platform::UIScreen::mainScreen().setSafeAreaInsets({});
    platform::AppContext run;
    auto tall = EXSActionSheetView::create();
    // Twenty rows and the footer need 1260 before the title is added, which goes over the cap.
    tall->configButtonTitles("Pick", std::vector<std::string>(20, "x"), 0);
    EXPECT_DOUBLE_EQ(tall->frame().size.height, Keelbase::CONTENT_H());
    window->addSubview(tall);
    window->layoutIfNeeded();
    // Rows that do not fit must be reachable by scrolling, so the content has to be taller than
    // its container.
    EXPECT_GT(tall->scrollContainer->contentSize().height, tall->scrollContainer->frame().size.height);
}

TEST_F(EXSActionSheetViewTest, SelectionFontsAndSeparatorsFollowTheEntries) {
    // 3 is one past the last index and -1 lies before the first. Both must leave every row
    // unselected.
    for (int selected : {1, 3, -1}) {
        SCOPED_TRACE(selected);
        auto sheet = EXSActionSheetView::create();
        sheet->configButtonTitles(std::nullopt, {"a", "b", "c"}, selected);
        for (std::size_t i = 0; i < 3; ++i) {
            auto button = rowButton(*sheet, i);
            // The index is cast to int because comparing an unsigned value with -1 would turn the
            // -1 into a huge number.
            const bool chosen = static_cast<int>(i) == selected;
            EXPECT_EQ(button->isSelected(), chosen);
            EXPECT_EQ(button->tag(), static_cast<int>(i));
            EXPECT_EQ(*button->titleLabel()->font(),
                      chosen ? *Keelbase::ThemeFont::HeadMedium() : *Keelbase::ThemeFont::HeadRegular());
            auto item = std::static_pointer_cast<EXSActionSheetButtonItem>(sheet->contentStacks->arrangedSubviews()[i]);
            // The last row hides its line, since no row follows it.
            EXPECT_EQ(item->lineView.lock()->isHidden(), i == 2);
        }
    }
    auto empty = EXSActionSheetView::create();
    // With no entries the call builds no rows and does not write the title either, although one
    // was given.
    empty->configButtonTitles("Title", {}, 0);
    EXPECT_TRUE(empty->contentStacks->arrangedSubviews().empty());
    EXPECT_EQ(empty->actionTitle->text(), "");
}

TEST_F(EXSActionSheetViewTest, ARowClosesAtOnceAndReportsItsIndexLater) {
    auto sheet = presented("Pick", {"a", "b", "c"}, 0);
    ASSERT_TRUE(EXAlert::isCurrentlyDisplaying());
    std::vector<int> picked;
    sheet->actionIdxCallback = [&](int i) { picked.push_back(i); };
    std::weak_ptr<EXSActionSheetView> weak = sheet;
    auto button = rowButton(*sheet, 2);
    // From here the test no longer holds the sheet, so what keeps it alive is the alert and the
    // pending call.
    sheet.reset();
    button->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    button.reset();
    // The two steps bracket the delay: nothing is reported at 0.39 seconds, and the index has
    // arrived at 0.41.
    RunLoop::advance(0.39);
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(weak.expired()) << "the pending call holds the sheet";
    RunLoop::advance(0.02);
    EXPECT_EQ(picked, std::vector<int>{2});
    // The extra second lets the closing finish, after which nothing may still hold the sheet.
    RunLoop::advance(1);
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying());
    EXPECT_TRUE(weak.expired()) << "a closed sheet is released";
}

TEST_F(EXSActionSheetViewTest, FooterAndTitleButtonsEndInTheCancelCallback) {
    std::vector<std::string> log;
    auto sheet = presented("Pick", {"a"}, 0);
    // The callback logs whether the alert is still up at that moment, which tells calling back
    // before closing from calling back after it.
    sheet->actionCancelCallback = [&] { log.push_back(EXAlert::isCurrentlyDisplaying() ? "cancel-shown" : "cancel"); };
    sheet->confirmAction();
    EXPECT_EQ(log, std::vector<std::string>{"cancel-shown"}) << "confirm calls back, then closes";
    // Lets the first sheet go away before the second one is presented.
    RunLoop::advance(1);

    log.clear();
    auto second = presented("Pick", {"a"}, 0);
    second->actionCancelCallback = [&] { log.push_back("cancel"); };
    second->cancelAction();
    // Cancelling also calls back at once, before any run loop time has passed.
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    std::weak_ptr<EXSActionSheetView> weak = second;
    second.reset();
    sheet.reset();
    RunLoop::advance(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(EXSActionSheetViewTest, FooterStylesForButtonAndInputModes) {
    auto sheet = EXSActionSheetView::create();
    EXPECT_EQ(sheet->sheetFooterHeight->constant(), 60);
    EXPECT_FALSE(sheet->seperator->isHidden());
    EXPECT_EQ(sheet->footerCancelBtn->titleForState(platform::UIControlStateNormal),
              EXLanguageTools::getString("cp_overview_text56"));
    // Input mode raises the footer from 60 to 104, hides the separator and changes the caption of
    // the cancel button.
    sheet->inputSheetFooterStyle(true);
    EXPECT_EQ(sheet->sheetFooterHeight->constant(), 104);
    EXPECT_TRUE(sheet->seperator->isHidden());
    EXPECT_EQ(sheet->footerCancelBtn->titleForState(platform::UIControlStateNormal),
              EXLanguageTools::getString("cp_calculator_text16"));
    // Makes sure the lookup returns real text and not the key itself, which would let the caption
    // checks pass without a translation.
    EXPECT_NE(EXLanguageTools::getString("cp_overview_text56"), "cp_overview_text56");
}
