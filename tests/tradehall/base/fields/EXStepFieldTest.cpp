/*
 * Tests a number field with a minus and a plus button by tapping its two ends in a window. The
 * field's decimal string sets the step, its text is the starting value, and a tap must update the
 * shown text, the stored inputText and the change callback alike. Further tests cover the minus
 * icon, the border colour while editing and placeholders in a narrow frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/fields/FieldIcons.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"

using namespace Tradehall;

namespace {

class StepField : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        field = EXStepField::create({20, 100, 200, 40});
        window->addSubview(field);
        window->layoutIfNeeded();
        // Set after the first layout, so reported holds only what comes later; the tests clear it
        // again before the tap they measure.
        field->textfieldValueChangeBlock = [this](const std::string& text) { reported.push_back(text); };
    }
    // The field covers 20 to 220 across and 100 to 140 down, so both points lie 10 points inside
    // an end, at mid height. A change to the frame in SetUp must move them too.
    void tapMinus() { window->tap({30, 120}); }
    void tapPlus() { window->tap({210, 120}); }
    std::string text() const { return field->input()->text(); }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXStepField> field;
    std::vector<std::string> reported;
};

struct StepRow {
    const char* what;
    std::string decimal;
    std::string start;
    bool plus;
    std::string expected;
};

}  // namespace

TEST_F(StepField, EachTapMovesOneUnitOfTheLastPlaceAndNeverBelowZero) {
    // With precision 2 the step is 0.01. 1.005 plus 0.01 is 1.015, cut to 1.01; 1.99 plus 0.01 is
    // 2.00, shown as 2. From -1 even a plus gives -0.99, which is raised to 0. "+1" is read as one
    // place, so 0.5 becomes 0.6.
    const std::vector<StepRow> rows = {
        {"empty, plus", "2", "", true, "0.01"},
        {"empty, minus", "2", "", false, "0"},
        {"smallest unit, minus", "2", "0.01", false, "0"},
        {"rounded down after the sum", "2", "1.005", true, "1.01"},
        {"whole numbers up", "0", "7", true, "8"},
        {"whole numbers down", "0", "7", false, "6"},
        {"trailing zero kept out", "2", "1.50", true, "1.51"},
        {"trailing zeros removed", "2", "1.99", true, "2"},
        {"negative, plus", "2", "-1", true, "0"},
        {"negative, minus", "2", "-1", false, "0"},
        {"signed precision", "+1", "0.5", true, "0.6"},
    };
    for (const auto& row : rows) {
        field->decimal = row.decimal;
        field->setInputText(row.start);
        // Cleared after the starting text is set, so the comparison below sees the tap's report
        // alone and catches a doubled one.
        reported.clear();
        row.plus ? tapPlus() : tapMinus();
        platform::RunLoop::advance(1);
        EXPECT_EQ(text(), row.expected) << row.what;
        EXPECT_EQ(field->inputText, row.expected) << row.what;
        EXPECT_EQ(reported, (std::vector<std::string>{row.expected})) << row.what;
    }
}

TEST_F(StepField, ButtonsDoNothingWithoutAUsablePrecision) {
    // No value, a word, a fraction and a number far too large: with each of them both buttons
    // leave the 3 alone and report nothing.
    for (const std::string decimal : {"", "two", "1.5", "40000"}) {
        field->decimal = decimal;
        field->setInputText("3");
        reported.clear();
        tapPlus();
        platform::RunLoop::advance(1);
        tapMinus();
        platform::RunLoop::advance(1);
        EXPECT_EQ(text(), "3") << decimal;
        EXPECT_TRUE(reported.empty()) << decimal;
    }
}

TEST_F(StepField, MinusLooksDisabledAtZeroOrBelowAndStillWorks) {
    // The icons must be in place before a field asks for its images. Each has its own width, so 10
    // means the normal minus, 12 the disabled one.
    fieldtest::FieldIcons icons(
        {{"exchange_reduction", 10}, {"exchange_reduction_disable", 12}, {"exchange_increase", 14}});
    auto minusSide = [&] {
        auto image = field->minusBtn->imageForState(platform::UIControlStateNormal);
        return image ? image->size().width : 0.0;
    };
    auto fresh = EXStepField::create({20, 200, 200, 40});
    EXPECT_EQ(fresh->minusBtn->imageForState(platform::UIControlStateNormal)->size().width, 12);
    // A new field starts with the disabled minus, and running the layout setup puts the normal one
    // in, although no text was entered.
    fresh->setupLayout();
    EXPECT_EQ(fresh->minusBtn->imageForState(platform::UIControlStateNormal)->size().width, 10);

    field->decimal = "2";
    field->setInputText("0.02");
    EXPECT_EQ(minusSide(), 10);
    // The icon changes only when the value reaches zero: 0.02 goes to 0.01 and then to 0, where
    // the width becomes 12.
    tapMinus();
    EXPECT_EQ(text(), "0.01");
    platform::RunLoop::advance(1);
    tapMinus();
    EXPECT_EQ(text(), "0");
    EXPECT_EQ(minusSide(), 12);
    field->setInputText("-3");
    EXPECT_EQ(minusSide(), 12);
}

TEST_F(StepField, FieldBorderTakesItsOwnStyleColourWhileEditing) {
    auto other = EXStepField::create({20, 300, 200, 40});
    window->addSubview(other);
    auto sell = platform::UIColor::redColor();
    // The colour is changed on this field's own style. If the two fields shared one style object,
    // the last check would find the sell colour on the other field too.
    field->style->highlightColor = sell;
    field->input()->becomeFirstResponder();
    EXPECT_EQ(field->layer()->borderColor(), sell);
    // Focus on the second field ends editing in the first, which must go back to the idle border.
    other->input()->becomeFirstResponder();
    EXPECT_EQ(field->layer()->borderColor(), Keelbase::ThemeView::border());
    EXPECT_NE(other->layer()->borderColor(), sell);
}

// Between its buttons the narrow order form's field (165 points wide) takes
// each unit's placeholder whole, smaller where it must be, and keeps it so
// once touched to type.
TEST_F(StepField, TheNarrowFormsPlaceholdersFitBetweenTheButtons) {
    field->setFrame({0, 100, 165, 40});
    for (const char* placeholder : {"Amount(BTC)", "Amount(USDT)", "Price(USDT)", "数量(USDT)"}) {
        SCOPED_TRACE(placeholder);
        field->setPlaceholderText(placeholder, 14);
        window->layoutIfNeeded();
        // The tap lands between the buttons and starts editing. The width is measured after that,
        // so a placeholder redrawn at full size on focus would fail here.
        window->tap({80, 120});
        window->layoutIfNeeded();
        ASSERT_TRUE(field->input()->isFirstResponder());
        const auto& input = *field->input();
        const auto room = input.placeholderRectForBounds(input.bounds()).size.width;
        ASSERT_TRUE(input.attributedPlaceholder());
        const auto& shown = *input.attributedPlaceholder();
        const auto drawn = platform::sizeWithAttributes(shown.string(), shown.attributesAtIndex(0)).width;
        // One point of slack is allowed between the measured text and the room for it.
        EXPECT_LE(drawn, room + 1);
        field->input()->resignFirstResponder();
    }
}
