/*
 * Runs many kinds of input field through one set of checks, using the base type they share. One
 * test types into twelve kinds and follows the text, the reports and the highlight; another builds
 * rows from configs and measures the parts against each other; the last does this for the box
 * layout. Frames are compared in window coordinates, so a field must be in the window and laid out
 * before it is measured. The loops take each field out again, so the next one starts with an empty
 * window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/assets/transfer/EXTransferField.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"
#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/fields/EXPersentageField.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/quant/EXQuantHeaderViews.hpp"

using namespace Tradehall;

namespace {

class InputFields : public testing::Test {
protected:
    testsupport::ScopedKeyTexts keyTexts_;
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    std::shared_ptr<platform::UIWindow> window;
};

// Parts may sit in different parent views, where their frames have different origins; converting
// the bounds to the window makes them comparable.
platform::CGRect inWindow(const std::shared_ptr<platform::UIView>& view, const platform::UIWindow& window) {
    return view->convertRectToView(view->bounds(), &window);
}

platform::CGFloat midY(const platform::CGRect& r) { return r.origin.y + r.size.height / 2; }
platform::CGFloat maxX(const platform::CGRect& r) { return r.origin.x + r.size.width; }
platform::CGFloat maxY(const platform::CGRect& r) { return r.origin.y + r.size.height; }

}  // namespace

// Every kind of field is the one input field with its own parts: each must
// still apply the typing rules as its text field's delegate, report typing,
// begin and end to its owner, and light what it lights while editing.
TEST_F(InputFields, EveryKindReportsTypingThroughItsRulesAndLightsWhileEditing) {
    using Make = std::function<std::shared_ptr<EXInputField>()>;
    // Says where the highlight is expected while editing: on the line under the input, on a
    // border, or not checked here. The shares field has its outline checked in its own tests.
    enum class Lights { line, border, nothing };
    struct Kind {
        const char* name;
        Make make;
        // Amount kinds cut to the precision; the others to a forced length.
        bool amount;
        Lights lights;
        // False for the two selection kinds: the typing block is skipped for them, and they are
        // checked only for holding an input and reporting a set text.
        bool typed = true;
        // Typed text in a colour of the field's own (the shares' rise colour) rather than the page's.
        bool ownColour = false;
    };
    const std::vector<Kind> kinds = {
        {"paste", [] { return EXPasteField::create({0, 0, 343, 60}); }, false, Lights::line},
        {"border", [] { return EXBorderField::create({0, 0, 343, 40}); }, false, Lights::border},
        {"withdraw amount", [] { return EXWithDrawAmountField::create({0, 0, 343, 100}); }, true, Lights::line},
        {"trade amount", [] { return EXOTCTradeTextField::create({0, 0, 343, 100}); }, false, Lights::line},
        {"transfer amount", [] { return EXTransferField::create({0, 0, 343, 100}); }, true, Lights::line},
        {"count-down", [] { return EXCountField::create({0, 0, 343, 60}); }, false, Lights::line},
        {"titled", [] { return EXTextField::create({0, 0, 343, 60}); }, false, Lights::line},
        {"step", [] { return EXStepField::create({0, 0, 200, 40}); }, true, Lights::border},
        {"shares", [] { return EXPersentageField::create({0, 0, 200, 80}); }, true, Lights::nothing, true, true},
        {"grid amount", [] { return EXQuantAmountInputView::create({0, 0, 200, 40}); }, true, Lights::border},
        {"selection", [] { return EXSelectionField::create(); }, false, Lights::line, false},
        {"icon selection", [] { return EXIconSelectionField::create(); }, false, Lights::line, false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto field = kind.make();
        window->addSubview(field);
        window->layoutIfNeeded();
        std::vector<std::string> reported;
        int began = 0, ended = 0;
        // The blocks refer to locals of this loop pass, so the field must not stay in the window
        // after the pass ends.
        field->textfieldValueChangeBlock = [&](const std::string& value) { reported.push_back(value); };
        field->textfieldDidBeginBlock = [&] { ++began; };
        field->textfieldDidEndBlock = [&] { ++ended; };
        const auto input = field->input();
        ASSERT_TRUE(input);
        EXPECT_EQ(input->superview() != nullptr, true) << "the input is on the field";

        if (kind.typed) {
            // The platform's black typed text is lost on the night's page.
            if (!kind.ownColour) {
                EXPECT_EQ(input->textColor(), Keelbase::ThemeLabel::colorLite());
            }
            // Both limits are set on each kind, and the kind decides which one shows. For the
            // letters the fifth one breaks the length of 4. For the amount, the 4 after 1.23 would
            // be a third decimal and also a fifth character.
            field->decimal = "2";
            field->maxLenth = 4;
            field->forceInputLenth = true;
            if (kind.amount) {
                EXPECT_EQ(input->keyboardType(), platform::UIKeyboardType::decimalPad);
            }
            ASSERT_TRUE(input->becomeFirstResponder());
            EXPECT_EQ(began, 1);
            // Stays null for kinds that do not light a border, and is read only in the border
            // branch.
            const auto lit = kind.lights == Lights::border ? field->style->highlightColor : nullptr;
            if (kind.lights == Lights::line) {
                EXPECT_EQ(field->baseLine()->backgroundColor(), field->style->highlightColor);
            }
            if (kind.lights == Lights::border) {
                // In the box layout the border belongs to the view that also serves as the base
                // line. Other border kinds carry it on the field's own layer.
                const auto box = field->config().layout == EXInputFieldConfig::Layout::box
                                     ? field->baseLine()
                                     : std::static_pointer_cast<platform::UIView>(field);
                EXPECT_EQ(box->layer()->borderColor(), lit);
            }
            const std::string keys = kind.amount ? "1.2345" : "abcdef";
            // The keys go in one at a time because an edit is taken or refused as a whole: 1, 1.,
            // 1.2 and 1.23 pass, then 4 and 5 are refused. Inserted in one piece, 1.2345 is too
            // precise for two places and would leave nothing to compare.
            for (char key : keys) input->insertText(std::string(1, key));
            const std::string kept = kind.amount ? "1.23" : "abcd";
            EXPECT_EQ(input->text(), kept) << "the typing rule runs as the delegate";
            // Must stop the test here, since back() on an empty vector is undefined.
            ASSERT_FALSE(reported.empty());
            EXPECT_EQ(reported.back(), kept);
            input->resignFirstResponder();
            EXPECT_EQ(ended, 1);
        }
        // Typing has already filled the list for most kinds; clearing it lets the next check
        // demand exactly one report.
        reported.clear();
        field->setInputText("7");
        EXPECT_EQ(reported, std::vector<std::string>{"7"}) << "a set text reports like typing";
        field->removeFromSuperview();
    }
}

// The row lays the parts out the same for every kind: the leading word, the
// input, each trailing part its gap after the last and on the input's centre
// line, the last ending at the field's right edge, the line under the input
// and the labels under the line.
TEST_F(InputFields, TheRowPlacesLeadingInputTrailingLineAndBelowInOrder) {
    // Fresh parts for each row: a part keeps its own size rules.
    const auto label = [](const char* text) {
        auto made = std::make_shared<platform::UILabel>();
        made->setText(text);
        return made;
    };
    const auto button = [] { return std::static_pointer_cast<platform::UIView>(platform::UIButton::create()); };
    struct Row {
        const char* name;
        EXInputFieldConfig config;
    };
    // A trailing part is given as view, gap, width and height. For the paste-like row the field
    // runs from x 16 to 316, so its 60 wide button starts at 256 and, with a gap of 8, the input
    // ends at 248.
    const std::vector<Row> rows = {
        {"bare", {}},
        {"paste-like, no title room", {.inputTop = 0, .trailing = {{button(), 8, 60, 32}}}},
        {"amount with coin and divider",
         {.leading = label("USDT"),
          .trailing = {{platform::UIView::create(), 8, 1, 12}, {button(), 8, 48, 32}},
          .below = {label("Available")}}},
        {"band with two below",
         {.band = Keelbase::ThemeView::bg(),
          .trailing = {{label("BTC"), 8}, {button(), 12, 0, 32}},
          .below = {label("Available"), label("Limit")}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto field = EXInputField::create(row.config, {16, 100, 300, 110});
        // The field must be in the window before layout, because the checks below convert to
        // window coordinates.
        window->addSubview(field);
        window->layoutIfNeeded();
        const auto frame = inWindow(field, *window);
        const auto input = inWindow(field->input(), *window);
        EXPECT_EQ(input.origin.y, frame.origin.y + row.config.inputTop);
        EXPECT_EQ(input.size.height, 40);
        if (row.config.leading) {
            const auto word = inWindow(row.config.leading, *window);
            EXPECT_EQ(word.origin.x, frame.origin.x);
            // The gap of 8 after the leading word is fixed by the field; unlike the trailing gaps,
            // it is not part of the config.
            EXPECT_EQ(input.origin.x, maxX(word) + 8);
            EXPECT_EQ(midY(word), midY(input));
        } else {
            EXPECT_EQ(input.origin.x, frame.origin.x);
        }
        // Holds the right edge of the part placed last. It starts at the input and moves on with
        // each trailing part, so with no trailing parts the input itself has to reach the field's
        // right edge.
        platform::CGFloat end = maxX(input);
        for (const auto& part : row.config.trailing) {
            const auto placed = inWindow(part.view, *window);
            EXPECT_EQ(placed.origin.x, end + part.gap);
            EXPECT_EQ(midY(placed), midY(input));
            // A size of 0 sets no expectation, and the part keeps a size of its own. The button in
            // the band row gives 0 by 32, so its height is checked and its width is not.
            if (part.width > 0) {
                EXPECT_EQ(placed.size.width, part.width);
            }
            if (part.height > 0) {
                EXPECT_EQ(placed.size.height, part.height);
            }
            end = maxX(placed);
        }
        EXPECT_EQ(end, maxX(frame)) << "the last part ends at the right edge";
        const auto line = inWindow(field->baseLine(), *window);
        // With the input at the field's top, y 100, the line lies at 140 and is 1 high, so labels
        // below would start at 147.
        EXPECT_EQ(line.origin.y, maxY(input));
        EXPECT_EQ(line.size.width, frame.size.width);
        EXPECT_EQ(line.size.height, 1);
        // Labels below share one row, so both have the same top instead of stacking.
        for (const auto& label : row.config.below) EXPECT_EQ(inWindow(label, *window).origin.y, maxY(line) + 6);
        // Two labels are pushed apart to the field's edges. For a single label only the vertical
        // place is checked.
        if (row.config.below.size() == 2) {
            EXPECT_EQ(inWindow(row.config.below[0], *window).origin.x, frame.origin.x);
            EXPECT_EQ(maxX(inWindow(row.config.below[1], *window)), maxX(frame));
        }
        // The band spans the whole field behind input and trailing parts, but is only as high as
        // the input.
        if (row.config.band) {
            const auto band = inWindow(field->bandView, *window);
            EXPECT_EQ(band.origin.y, input.origin.y);
            EXPECT_EQ(band.size.height, input.size.height);
            EXPECT_EQ(band.size.width, frame.size.width);
        }
        field->removeFromSuperview();
    }
}

// In a box the parts sit 12 inside its edges, and the box is the line: an
// error colours all of it and editing lights its border.
TEST_F(InputFields, ABoxHoldsTheInputAndUnitInsideAndIsItsOwnLine) {
    auto unit = std::make_shared<platform::UILabel>();
    unit->setText("USDT");
    auto field = EXInputField::create({.layout = EXInputFieldConfig::Layout::box, .trailing = {{unit}}},
                                      {16, 100, 300, 40});
    window->addSubview(field);
    window->layoutIfNeeded();
    EXPECT_FALSE(field->titleLabel) << "a box has no title";
    // Because the box is also the base line, whatever colours the line fills the whole box, which
    // the error check at the end relies on.
    EXPECT_EQ(field->baseLine(), field->bandView);
    const auto input = inWindow(field->input(), *window);
    EXPECT_EQ(input.origin.x, 16 + 12);
    EXPECT_EQ(input.size.height, 40);
    // The box runs from 16 to 316, so 12 inside its right edge the unit ends at 304.
    EXPECT_EQ(maxX(inWindow(unit, *window)), 16 + 300 - 12);
    // Read before any editing, so the border still has its idle colour.
    EXPECT_EQ(field->bandView->layer()->borderColor(), Keelbase::ThemeView::border());
    field->showError();
    EXPECT_EQ(field->bandView->backgroundColor(), Keelbase::ThemeState::fail());
}
