/*
 * Steps a numeric field with its plus and minus buttons and checks the text left in it against the
 * values reported. A table covers plain decimals, empty input, percentages and steps that are
 * refused. Another test covers the layout, typed text and the border during editing. Steps and
 * typing report through separate blocks, so a step must leave the typing block silent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "tests/support/ColorCompare.hpp"

namespace {

using Swap::EXSStepInputView;

// decimal is the step size and precision the number of places kept, both as text. percentFlag is
// the flag expected with the report and is not compared when reported is null.
struct StepCase {
    const char* text;
    const char* decimal;
    const char* precision;
    bool percent;
    bool add;
    const char* shown;     // the field afterwards
    const char* reported;  // null: no report
    bool percentFlag;
};

TEST(EXSStepInputViewTest, StepRules) {
    // A step below zero is refused: 0.3 - 0.5 leaves "0.3" and reports nothing, while 0.5 - 0.5
    // reaches "0.00" and is reported. Empty input becomes the step size for plus and minus alike.
    // In percent mode "5%" plus 1 shows "6%" but reports "6" with the flag set; "1%" cannot go
    // down, "100%" cannot go up, and a "5" without the sign is left alone.
    const StepCase cases[] = {
        {"10", "0.5", "1", false, true, "10.5", "10.5", false},
        {"10", "0.5", "1", false, false, "9.5", "9.5", false},
        {"0.3", "0.5", "1", false, false, "0.3", nullptr, false},
        {"0.5", "0.5", "2", false, false, "0.00", "0.00", false},
        {"1.239", "0.001", "2", false, true, "1.24", "1.24", false},  // cut, not rounded
        {"", "0.01", "2", false, true, "0.01", "0.01", false},
        {"", "0.01", "2", false, false, "0.01", "0.01", false},
        {"", "1", "0", true, true, "1", "1", false},
        {"1%", "1", "0", true, false, "1%", nullptr, false},
        {"100%", "1", "0", true, true, "100%", nullptr, false},
        {"5%", "1", "0", true, true, "6%", "6", true},
        {"5%", "1", "0", true, false, "4%", "4", true},
        {"5", "1", "0", true, true, "5", nullptr, false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh view, so no text or report carries over from the one before.
        auto view = Swap::EXCOCustomBaseView::create<EXSStepInputView>(platform::CGRect{0, 0, 200, 36});
        view->decimal = c.decimal;
        view->precision = c.precision;
        view->percent = c.percent;
        std::vector<std::pair<std::string, bool>> reports;
        view->stepBtnsBlock = [&](const std::string& value, bool isPercent) { reports.emplace_back(value, isPercent); };
        int typed = 0;
        view->textValueChangeBLock = [&](const std::optional<std::string>&) { ++typed; };
        view->input()->setText(c.text);
        (c.add ? view->plusBtn() : view->minusBtn())->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        const auto label = std::string(c.text) + (c.add ? " + " : " - ") + c.decimal;
        EXPECT_EQ(view->input()->text(), c.shown) << label;
        if (c.reported) {
            ASSERT_EQ(reports.size(), 1u) << label;
            EXPECT_EQ(reports[0].first, c.reported) << label;
            EXPECT_EQ(reports[0].second, c.percentFlag) << label;
        } else {
            EXPECT_TRUE(reports.empty()) << label;
        }
        EXPECT_EQ(typed, 0) << "a step is not typing";
    }
}

TEST(EXSStepInputViewTest, LayoutTypingAndTheEditingBorder) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    auto view = Swap::EXCOCustomBaseView::create<EXSStepInputView>(platform::CGRect{0, 0, 200, 36});
    window->addSubview(view);
    window->layoutIfNeeded();
    // In a width of 200 the buttons take 38 each and leave a gap of 6 beside the input: it starts
    // at 38 + 6 = 44 and is 200 - 2 * 44 = 112 wide, and plus starts at 200 - 38 = 162.
    EXPECT_EQ(view->input()->frame(), (platform::CGRect{44, 0, 112, 36}));
    EXPECT_EQ(view->minusBtn()->frame(), (platform::CGRect{0, 0, 38, 36}));
    EXPECT_EQ(view->plusBtn()->frame(), (platform::CGRect{162, 0, 38, 36}));
    EXPECT_EQ(view->layer()->cornerRadius(), 4);
    EXPECT_EQ(view->input()->keyboardType(), platform::UIKeyboardType::decimalPad);
    EXPECT_TRUE(view->minusBtn()->imageForState(platform::UIControlStateNormal));

    std::vector<std::optional<std::string>> typed;
    view->textValueChangeBLock = [&](const std::optional<std::string>& text) { typed.push_back(text); };
    view->input()->setText("12");
    // The event is sent by hand after setText. Two entries for two events show that setting the
    // text reports nothing by itself.
    view->input()->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    view->input()->setText("");
    view->input()->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    // A cleared field is reported as no value rather than as an empty string.
    EXPECT_EQ(typed, (std::vector<std::optional<std::string>>{"12", std::nullopt}));

    view->input()->sendActionsForControlEvents(platform::UIControlEventEditingDidBegin);
    EXPECT_TRUE(testsupport::sameColor(view->layer()->borderColor(), Keelbase::ThemeView::highlight()));
    view->input()->sendActionsForControlEvents(platform::UIControlEventEditingDidEnd);
    EXPECT_TRUE(testsupport::sameColor(view->layer()->borderColor(), Keelbase::ThemeView::bgIcon()));
}

}  // namespace
