/*
 * Checks the small behaviours of the paste, search, bordered, basic and titled fields: what they
 * report, which colours and texts they show, and how their clear button works. Fields that need
 * touches or focus are added to a key window and laid out first, since taps are given in window
 * coordinates. Texts resolve to their keys throughout, so the expected strings are keys too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"

using namespace Tradehall;

namespace {

class SmallFields : public testing::Test {
protected:
    // Texts show as their keys, so the checks read the keys the fields ask for.
    testsupport::ScopedKeyTexts keyTexts_;
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // Declared after keyTexts_, so it is destroyed first and its views go while texts still show
    // as keys.
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace

TEST_F(SmallFields, PasteButtonReplacesTheTextWholeAndRepeatsAreNotReported) {
    auto field = EXPasteField::create({16, 100, 343, 60});
    window->addSubview(field);
    window->layoutIfNeeded();
    // A field without a title keeps no room for one.
    EXPECT_EQ(field->topHeight->constant(), 0);
    std::vector<std::string> reported;
    int events = 0;
    field->textfieldValueChangeBlock = [&](const std::string& t) { reported.push_back(t); };
    field->input()->addTarget([&](platform::UIControl&, const platform::UIEvent*) { ++events; },
                              platform::UIControlEventValueChanged);

    // With nothing to paste the action must leave the field alone and send no event.
    platform::UIPasteboard::general().setStrings({});
    field->pasteAction();
    EXPECT_EQ(events, 0);

    field->setInputText("old");
    // Forty characters, so a paste that went through the typing limit would arrive cut to 32.
    const std::string code(40, '7');
    platform::UIPasteboard::general().setString(code);
    // The tap needs window coordinates, so the button's bounds are converted; this relies on the
    // layout pass above having placed the button.
    const auto button = field->pasteBtn->convertRectToView(field->pasteBtn->bounds(), window.get());
    window->tap({button.origin.x + button.size.width / 2, button.origin.y + button.size.height / 2});
    EXPECT_EQ(field->input()->text(), code);  // longer than the typing limit of 32
    // Pastes the same code again. The events from "old", the tap and this repeat add up to three,
    // while the block hears only the two texts that differ.
    field->pasteAction();
    EXPECT_EQ(events, 3);
    EXPECT_EQ(reported, (std::vector<std::string>{"old", code}));
    EXPECT_EQ(field->pasteBtn->titleForState(platform::UIControlStateNormal), "common_action_paste");
}

TEST_F(SmallFields, SearchBarStylesItsParts) {
    auto bar = EXNaviSearchBar::create({0, 0, 375, 44});
    EXPECT_EQ(bar->borderBg->layer()->cornerRadius(), 16);
    EXPECT_TRUE(bar->borderBg->clipsToBounds());
    EXPECT_EQ(bar->searchField->placeholder(), "assets_action_search");
    // One clear button while editing: the kit's, in place of the field's own.
    EXPECT_EQ(bar->searchField->rightViewMode(), platform::UITextFieldViewMode::whileEditing);
    EXPECT_NE(bar->searchField->rightView(), nullptr);
    EXPECT_EQ(bar->searchField->clearButtonMode(), platform::UITextFieldViewMode::never);
    EXPECT_EQ(bar->cancelBtn->titleForState(platform::UIControlStateNormal), "common_text_btnCancel");
    // The area that takes touches is 20 points wider in total than the visible button.
    const auto hit = Keelbase::enlargedRect(*bar->cancelBtn);
    const auto bounds = bar->cancelBtn->bounds();
    EXPECT_EQ(hit.size.width, bounds.size.width + 20);
}

TEST_F(SmallFields, BorderedFieldLightsItsBoxAndShowsErrorsInTheWholeBox) {
    auto field = EXBorderField::create({16, 100, 343, 40});
    window->addSubview(field);
    int changes = 0;
    field->textfieldValueChangeBlock = [&](const std::string&) { ++changes; };
    // The box has its border before any editing, in the same colour it returns to afterwards.
    EXPECT_EQ(field->bgView->layer()->borderColor(), Keelbase::ThemeView::border());
    field->input()->becomeFirstResponder();
    EXPECT_EQ(field->bgView->layer()->borderColor(), field->style->highlightColor);
    // Text goes to whichever input is first responder, so this has to come between becoming and
    // resigning.
    platform::UIWindow::sendText("5");
    EXPECT_EQ(changes, 1);
    field->input()->resignFirstResponder();
    EXPECT_EQ(field->bgView->layer()->borderColor(), Keelbase::ThemeView::border());
    // An error fills the background, which the checks above have not seen change; they read only
    // the border.
    field->showError();
    EXPECT_EQ(field->bgView->backgroundColor(), Keelbase::ThemeState::fail());
}

TEST_F(SmallFields, ATitledFieldShowsItsTitleSpaceAtOnce) {
    auto view = EXTextField::titled({0, 0, 343, 90});
    EXPECT_TRUE(view->enableTitleModel());
    // The title room is there straight from creation, without a layout pass or a title text.
    EXPECT_EQ(view->topMarginConsaint->constant(), EXTextField::topMargin);
}

// The kit's clear button stands in the right view of these inputs: shown only
// while editing, and a tap empties the text and tells editing observers.
TEST_F(SmallFields, KitClearButtonShowsWhileEditingAndEmptiesTheInput) {
    // Separates the view to put in the window from the input to drive, because the search bar
    // keeps its input in searchField while the others return it from input().
    struct Made {
        std::shared_ptr<platform::UIView> view;
        std::shared_ptr<platform::UITextField> input;
    };
    struct Case {
        const char* name;
        std::function<Made()> make;
    };
    const std::vector<Case> cases{
        {"basic",
         [] {
             auto f = EXBasicTextField::create({16, 100, 343, 48});
             return Made{f, f->input()};
         }},
        {"titled",
         [] {
             auto f = EXTextField::create({16, 100, 343, 90});
             return Made{f, f->input()};
         }},
        {"search bar",
         [] {
             auto f = EXNaviSearchBar::create({0, 100, 375, 44});
             return Made{f, f->searchField};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = c.make();
        window->addSubview(made.view);
        int changes = 0;
        // Counts the event sent for edits by the user. The count of 1 after the tap means that
        // setText below sent none and that clearing sent exactly one.
        made.input->addTarget([&](platform::UIControl&, const platform::UIEvent*) { ++changes; },
                              platform::UIControlEventEditingChanged);
        made.input->setText("abc");
        // Stops the test here if there is no right view, since the lines below dereference it.
        ASSERT_TRUE(made.input->rightView());
        EXPECT_EQ(made.input->rightViewMode(), platform::UITextFieldViewMode::whileEditing);
        // Whether the clear button is hidden is read after a layout pass, here and after each
        // change of focus.
        window->layoutIfNeeded();
        EXPECT_TRUE(made.input->rightView()->isHidden());

        ASSERT_TRUE(made.input->becomeFirstResponder());
        window->layoutIfNeeded();
        const auto& clear = made.input->rightView();
        EXPECT_FALSE(clear->isHidden());
        EXPECT_EQ(clear->bounds().size.width, 35);
        // At 35 wide, a quarter of the width puts the tap 8.75 points in from the button's left
        // edge.
        const auto at = clear->convertRectToView(clear->bounds(), window.get());
        // Its left part: the titled field's eye button lies over the right end.
        window->tap({at.origin.x + at.size.width * 0.25, at.origin.y + at.size.height / 2});
        EXPECT_EQ(made.input->text(), "");
        EXPECT_EQ(changes, 1);

        made.input->resignFirstResponder();
        window->layoutIfNeeded();
        EXPECT_TRUE(made.input->rightView()->isHidden());
        // The cases use overlapping frames, so a field left in the window could lie in the way of
        // the next one's tap.
        made.view->removeFromSuperview();
    }
}
