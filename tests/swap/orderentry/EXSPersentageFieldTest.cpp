/*
 * Checks a quantity field with four percentage steps beneath its input. A tap on a step lights it
 * and those before it, reports the ratio and, when the maximum and the decimals are usable, writes
 * that share of the maximum into the input. Typing works the other way and clears the steps. The
 * fixture records both callbacks in lists, so the tests can check how often the field reports as
 * well as what it reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using testsupport::sameColor;

namespace {

class EXSPersentageFieldTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        field = EXSPersentageField::create({15, 200, 345, 110});
        // Chosen so that no share fits into two decimals; rounding up and cutting off therefore
        // give different texts for each step.
        field->maxValue = "10.005";
        field->decimal = "2";
        field->textfieldValueChangeBlock = [this](const std::string& text) { texts.push_back(text); };
        field->clickBtnBlock = [this](const std::string& ratio) { ratios.push_back(ratio); };
        window->addSubview(field);
        window->layoutIfNeeded();
    }
    // Reads the steps from left to right, so a tap on the second gives true, true, false, false.
    std::vector<bool> lit() const {
        std::vector<bool> out;
        for (const auto& step : field->steps) out.push_back(step->selected);
        return out;
    }
    std::shared_ptr<EXSPersentageField> field;
    std::vector<std::string> texts;
    std::vector<std::string> ratios;
};

TEST_F(EXSPersentageFieldTest, StepsFillTheirShareRoundedUpExceptTheWhole) {
    struct Case {
        int step;
        std::string text;
        std::vector<bool> lit;
        bool total;
    };
    // A quarter of 10.005 is 2.50125 and becomes 2.51; the half, 5.0025, becomes 5.01. The whole
    // is cut to 10 instead, because rounding up would give 10.01, more than the maximum.
    for (const auto& c : std::vector<Case>{{0, "2.51", {true, false, false, false}, false},
                                           {1, "5.01", {true, true, false, false}, false},
                                           {2, "7.51", {true, true, true, false}, false},
                                           {3, "10", {true, true, true, true}, true}}) {
        tapCentre(*field->steps[static_cast<std::size_t>(c.step)]);
        EXPECT_EQ(field->input->text(), c.text) << c.step;
        EXPECT_EQ(lit(), c.lit) << c.step;
        EXPECT_EQ(field->total, c.total) << c.step;
    }
    // The whole lists are compared, so a tap that reported twice, or not at all, would fail here.
    EXPECT_EQ(texts, (std::vector<std::string>{"2.51", "5.01", "7.51", "10"}));
    EXPECT_EQ(ratios, (std::vector<std::string>{"0.25", "0.5", "0.75", "1.0"}));
    EXPECT_TRUE(sameColor(field->steps[0]->line->backgroundColor(), Keelbase::ThemeView::highlight()));
    EXPECT_EQ(field->steps[2]->titleLabel->text(), "75%");
}

TEST_F(EXSPersentageFieldTest, TypingClearsTheStepsAndTheWholeMark) {
    tapCentre(*field->steps[3]);
    // Makes sure the mark was set, otherwise finding it cleared after typing would prove nothing.
    ASSERT_TRUE(field->total);
    ASSERT_TRUE(field->input->becomeFirstResponder());
    field->input->insertText("1");
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(field->total);
    EXPECT_TRUE(sameColor(field->steps[0]->line->backgroundColor(), Keelbase::ThemeView::card2()));
    // Configuring the text already shown must not call the change block, which would report a
    // change that did not happen.
    const auto told = texts.size();
    field->configText(field->input->text());
    EXPECT_EQ(texts.size(), told) << "the same text again is not news";
}

TEST_F(EXSPersentageFieldTest, WithoutAUsableMaximumOrDecimalsTheStepsOnlyLight) {
    struct Case {
        std::string maxValue;
        std::string decimal;
    };
    // The decimals are a count of digits: "2" works, while an empty text or "0.01" does not. In
    // such cases the typed "3" has to stay, yet the step still lights up and its ratio is still
    // reported.
    for (const auto& c : std::vector<Case>{{"", "2"}, {"10", ""}, {"10", "0.01"}}) {
        field->maxValue = c.maxValue;
        field->decimal = c.decimal;
        field->configText("3");
        tapCentre(*field->steps[1]);
        EXPECT_EQ(field->input->text(), "3") << c.maxValue << "/" << c.decimal;
        EXPECT_EQ(lit(), (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(ratios.back(), "0.5");
    }
}

// The row of steps sizes each step by its own size without solving its
// constraints: that size must be where the laid-out bar and title end.
TEST_F(EXSPersentageFieldTest, EachStepsOwnSizeIsWhereItsPartsEnd) {
    ASSERT_EQ(field->steps.size(), 4u);
    for (const auto& step : field->steps) {
        const auto own = step->intrinsicContentSize();
        EXPECT_EQ(step->frame().size.height, own.height) << step->title;
        EXPECT_EQ(step->titleLabel->frame().maxY(), own.height) << step->title;
        EXPECT_EQ(step->line->frame().minY(), 0) << step->title;
        EXPECT_GT(own.width, 0) << step->title;
        // The row may stretch a step beyond its own width, so only an upper limit is checked here,
        // while the height has to match exactly.
        EXPECT_LE(own.width, step->frame().size.width) << step->title;
    }
}

TEST_F(EXSPersentageFieldTest, LooksAndReleaseFollowTheOwner) {
    EXPECT_EQ(field->titlable->text(), EXLanguageTools::getString("cp_overview_text8"));
    // The colour has to reach the inner views too, since each paints its own background over the
    // field's.
    field->setCustomBgColor(Keelbase::ThemeView::bg());
    for (const auto& part :
         std::vector<std::shared_ptr<platform::UIView>>{field, field->bgView, field->bottomView, field->stepStacks})
        EXPECT_TRUE(sameColor(part->backgroundColor(), Keelbase::ThemeView::bg()));
    ASSERT_TRUE(field->input->becomeFirstResponder());
    platform::RunLoop::advance(0.1);
    EXPECT_TRUE(sameColor(field->topView->layer()->borderColor(), Keelbase::ThemeView::highlight()));
    field->input->resignFirstResponder();

    // The window and the fixture both hold the field. Once they let go, the weak pointer expires
    // only if nothing inside the field, such as a step's callback, still owns it.
    std::weak_ptr<EXSPersentageField> weak = field;
    field->removeFromSuperview();
    field.reset();
    platform::RunLoop::advance(0.1);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
