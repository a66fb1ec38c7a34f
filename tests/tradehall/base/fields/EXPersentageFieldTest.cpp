/*
 * Tests an amount field with four share buttons that fill in 25, 50, 75 or 100 percent of a
 * maximum, and the separators drawn between them. A tap goes through the window to a button, which
 * marks the share and, if maximum and precision are set, fills the input and reports it. Typing by
 * hand removes the mark. The separators are checked on a rendered image, since what counts there
 * is the ink and not a property.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXPersentageField.hpp"

using namespace Tradehall;

namespace {

class ShareField : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        field = EXPersentageField::create({0, 100, 200, 80});
        window->addSubview(field);
        window->layoutIfNeeded();
        // Set after layout, so the list holds reports from the test's own actions.
        field->textfieldValueChangeBlock = [this](const std::string& text) { reported.push_back(text); };
    }
    // Taps the share button of `tag` through a touch at its centre.
    void tapShare(int tag) {
        // Buttons are picked by index while marked() answers with a tag, so the tests also rely on
        // steps being in tag order.
        const auto& button = field->steps[static_cast<std::size_t>(tag)];
        const auto frame = button->convertRectToView(button->bounds(), window.get());
        window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
        // Lets a second of simulated time pass, so work the tap has queued is done before the
        // checks.
        platform::RunLoop::advance(1);
    }
    // Finds the mark by title colour and gives -1 if no button has it, the same value selectIdx
    // has when nothing is selected.
    int marked() const {
        int found = -1;
        for (const auto& button : field->steps)
            if (button->titleColorForState(platform::UIControlStateNormal) == field->volumeColor) found = button->tag();
        return found;
    }
    std::string text() const { return field->input()->text(); }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXPersentageField> field;
    std::vector<std::string> reported;
};

}  // namespace

TEST_F(ShareField, SharesOfTheMaximumRoundDownToThePrecision) {
    struct Row {
        std::string max;
        std::string decimal;
        std::vector<std::string> byTag;
    };
    // Shares are cut, not rounded: 75 percent of 0.333 is 0.24975 and gives 0.24, and 25 percent
    // of 7 is 1.75 and gives 1 at zero places. No zeros are added, so 25 stays "25" at two places.
    const std::vector<Row> rows = {
        {"100", "2", {"25", "50", "75", "100"}},
        {"0.333", "2", {"0.08", "0.16", "0.24", "0.33"}},
        {"7", "0", {"1", "3", "5", "7"}},
    };
    for (const auto& row : rows) {
        field->maxValue = row.max;
        field->decimal = row.decimal;
        for (int tag = 0; tag < 4; ++tag) {
            tapShare(tag);
            EXPECT_EQ(text(), row.byTag[static_cast<std::size_t>(tag)]) << row.max << " tag " << tag;
            EXPECT_EQ(marked(), tag) << row.max;
            EXPECT_EQ(field->bottomView->selectIdx, tag) << row.max;
        }
    }
    EXPECT_EQ(reported.back(), "7");  // the owner hears every fill
}

TEST_F(ShareField, TapWithoutMaximumOrPrecisionMarksButFillsNothing) {
    // One pass lacks the maximum, the other the precision; either gap is enough to stop the fill.
    for (const auto& [max, decimal] : std::vector<std::pair<std::string, std::string>>{{"", "2"}, {"100", ""}}) {
        field->maxValue = max;
        field->decimal = decimal;
        // Emptied first, so an empty text after the tap means that nothing was filled in.
        field->setInputText("");
        tapShare(2);
        EXPECT_EQ(text(), "");
        EXPECT_EQ(marked(), 2);
        // Share 2 hides the dividers on both its sides, which are the second and the third.
        EXPECT_EQ(field->bottomView->visibleDividers(), (std::vector<bool>{true, false, false}));
    }
}

TEST_F(ShareField, TypingClearsTheMarkAndTheSameShareTwiceKeepsIt) {
    field->maxValue = "100";
    field->decimal = "2";
    tapShare(1);
    // A second tap on the same share must not work as a switch that takes the mark away.
    tapShare(1);
    EXPECT_EQ(text(), "50");
    EXPECT_EQ(marked(), 1);

    field->input()->becomeFirstResponder();
    platform::UIWindow::sendText("1");
    // The 1 lands after the filled-in 50. The maximum of 100 does not hold back typing.
    EXPECT_EQ(text(), "501");
    EXPECT_EQ(marked(), -1);
    EXPECT_EQ(field->bottomView->selectIdx, -1);
    EXPECT_EQ(field->bottomView->visibleDividers(), (std::vector<bool>{true, true, true}));
}

TEST_F(ShareField, OutlineFollowsEditingInTheOrderSideColour) {
    auto sell = platform::UIColor::redColor();
    field->setHighLightColor(sell);
    // Setting the side colour alone must not light the outline; that waits for editing to begin.
    EXPECT_EQ(field->bgView->outlineColor(), Keelbase::ThemeView::border());
    field->input()->becomeFirstResponder();
    EXPECT_EQ(field->bgView->outlineColor(), sell);
    field->input()->resignFirstResponder();
    EXPECT_EQ(field->bgView->outlineColor(), Keelbase::ThemeView::border());
    // The selected share takes the side colour too.
    field->maxValue = "10";
    field->decimal = "1";
    tapShare(3);
    EXPECT_EQ(field->steps[3]->titleColorForState(platform::UIControlStateNormal), sell);
}

namespace {

// Columns of a 200 x 10 separator view, drawn at scale 1, that carry ink.
std::vector<int> inkedSeparatorColumns(int selectIdx) {
    auto view = std::make_shared<EXPersentageBottomView>(platform::CGRect{0, 0, 200, 10});
    view->selectIdx = selectIdx;
    view->setBackgroundColor(platform::UIColor::whiteColor());
    // Drawn and read back at scale 1, so one pixel column is one point and the quarters of 200 lie
    // at 50, 100 and 150.
    auto image = platform::UIImage::imageWithData(platform::ScreenRenderer::snapshotPNG(*view, 1), 1);
    std::vector<int> columns;
    // Without an image the list is empty, which fails the caller's check, as each of its rows
    // expects at least one separator.
    if (!image) return columns;
    for (int x = 0; x < 200; ++x) {
        const auto p = image->pixelAt(x, 5);
        // The background is white, so a channel below 250 means ink; the small margin ignores
        // nearly white pixels.
        if (p.r < 250 || p.g < 250 || p.b < 250) columns.push_back(x);
    }
    return columns;
}

TEST(PersentageSeparators, DrawnAtQuartersExceptBesideTheSelectedStep) {
    struct Row {
        int selectIdx;
        std::vector<int> quarters;
    };
    // Step n hides the separators on its left and right: step 1 hides 50 and 100 and leaves 150.
    // The outer steps have one neighbour each, so 0 hides 50 and 3 hides 150. The index 6, beyond
    // the last step, draws the same as 3.
    const Row rows[] = {{-1, {50, 100, 150}}, {0, {100, 150}}, {1, {150}}, {2, {50}}, {3, {50, 100}}, {6, {50, 100}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selectIdx);
        const auto columns = inkedSeparatorColumns(row.selectIdx);
        // A half-point line centred on x inks the pixel columns on either side of x.
        std::vector<int> found;
        for (int x : columns) {
            // Integer division maps both columns of a line to its x: 49 gives 50 / 50 * 50 and 50
            // gives 51 / 50 * 50, both 50. Column 48 gives 0 and fails the next check.
            const int line = (x + 1) / 50 * 50;
            EXPECT_TRUE(x == line || x == line - 1) << "ink at column " << x;
            // Columns come in rising order, so comparing with the last entry is enough to count a
            // two-column line once.
            if (found.empty() || found.back() != line) found.push_back(line);
        }
        EXPECT_EQ(found, row.quarters);
    }
}

}  // namespace
