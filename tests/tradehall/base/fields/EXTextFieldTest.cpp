/*
 * Exercises a titled text field on a view controller's page: title space, the privacy eye, change
 * reports, editing callbacks, typing rules, error colours and release. Typed text passes through
 * the focused input, and the outcome is read from the input, the layout constraints, the recorded
 * values or a message on the root view. The clock is moved by hand because messages and taps need
 * time to take effect. Several tests run tables of steps or cases on one field, so what a row
 * leaves behind matters to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"

using namespace Tradehall;
using platform::UIKeyboardType;

namespace {

class TitledField : public testing::Test {
protected:
    // Texts show as their keys, so the checks read the keys the fields ask for.
    testsupport::ScopedKeyTexts keyTexts_;
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        // The root controller's view is where shownMessage looks for the failure message, so the
        // field is placed on that page and not straight on the window.
        root = platform::UIViewController::create();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        field = EXTextField::create({16, 100, 343, 90});
        root->view()->addSubview(field);
        // Records the field's reports, not the control events; one test below depends on the
        // difference.
        field->textfieldValueChangeBlock = [this](const std::string& text) { values.push_back(text); };
    }
    // Types each piece as one insertion, as the keyboard or a paste does.
    void type(const std::vector<std::string>& pieces) {
        field->input()->becomeFirstResponder();
        for (const auto& piece : pieces) platform::UIWindow::sendText(piece);
    }
    // The failure message on screen, once its delay has passed.
    std::string shownMessage() {
        // Without a message the result is an empty string, so a case that expects "" also proves
        // that nothing was shown.
        platform::RunLoop::advance(1.2);
        auto hud = progresshud::ProgressHUD::HUDForView(root->view());
        return hud ? hud->label()->text() : "";
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<EXTextField> field;
    std::vector<std::string> values;
};

}  // namespace

TEST_F(TitledField, FreshFieldHasNoTitleSpaceNorEyeRoomAndTitleModeMovesTheInput) {
    EXPECT_EQ(field->topMarginConsaint->constant(), 0);
    EXPECT_EQ(field->inputRightMargin->constant(), 0);
    field->setEnableTitleModel(true);
    window->layoutIfNeeded();
    // Title mode pushes the input down by topMargin, and turning it off must bring it back to 0.
    // Layout runs before each reading because the frame follows the constraint only then.
    EXPECT_EQ(field->input()->frame().origin.y, EXTextField::topMargin);
    field->setEnableTitleModel(false);
    window->layoutIfNeeded();
    EXPECT_EQ(field->input()->frame().origin.y, 0);
}

TEST_F(TitledField, PrivacyModeStepsHideAndShowTheText) {
    struct Step {
        const char* what;
        std::function<void()> act;
        bool secure;
        bool eyeSelected;
        double rightInset;
    };
    field->setInputText("secret");
    // The steps run in order on the same field, each from the state the one before left. The eye
    // sits at the right end, so the tap point is 10 points in from the edge at 359. While the mode
    // is on, the input gives up 25 points for it.
    const std::vector<Step> steps = {
        {"tap while off does nothing",
         [&] {
             window->tap({16 + 343 - 10, 100 + 20});
         },
         false, false, 0},
        {"on hides at once", [&] { field->setEnablePrivacyModel(true); }, true, false, 25},
        {"first tap shows",
         [&] {
             window->tap({16 + 343 - 10, 100 + 20});
         },
         false, true, 25},
        {"second tap hides",
         [&] {
             window->tap({16 + 343 - 10, 100 + 20});
         },
         true, false, 25},
        {"off keeps the text hidden", [&] { field->setEnablePrivacyModel(false); }, true, true, 0},
    };
    window->layoutIfNeeded();
    for (const auto& step : steps) {
        step.act();
        // Lets a tap finish before the state is read and before the next step begins.
        platform::RunLoop::advance(1);
        EXPECT_EQ(field->input()->isSecureTextEntry(), step.secure) << step.what;
        EXPECT_EQ(field->privacyBtn->isSelected(), step.eyeSelected) << step.what;
        EXPECT_EQ(field->inputRightMargin->constant(), step.rightInset) << step.what;
        EXPECT_EQ(field->privacyBtn->isHidden(), step.rightInset == 0) << step.what << ": the eye shows on a secret field only";
    }
}

TEST_F(TitledField, TextSetTwiceSendsTwoEventsButReportsOnce) {
    int events = 0;
    field->input()->addTarget([&](platform::UIControl&, const platform::UIEvent*) { ++events; },
                              platform::UIControlEventValueChanged);
    field->setInputText("12");
    // The control sends its event for the second, equal text as well; the field's callback runs
    // only when the text differs from the last one.
    field->setInputText("12");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(values, (std::vector<std::string>{"12"}));
}

TEST_F(TitledField, BeginEditingRedrawsThePlaceholderAndRunsTheCallbacksInOrder) {
    std::vector<std::string> calls;
    field->textfieldDidBeginBlock = [&] { calls.push_back("begin"); };
    field->textfieldDidEndBlock = [&] { calls.push_back("end"); };
    // Red at 20 points is chosen to differ from the field's own look, so the checks below can tell
    // that focus redrew the placeholder at 14 points in the dark label colour and kept its words.
    Keelbase::setPlaceHolderAtt(*field->input(), "Amount", platform::UIColor::redColor(), 20);

    field->input()->becomeFirstResponder();
    const auto placeholder = field->input()->attributedPlaceholder();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->string(), "Amount");
    const auto attributes = placeholder->attributesAtIndex(0);
    EXPECT_EQ(attributes.foregroundColor, Keelbase::ThemeLabel::colorDark());
    EXPECT_DOUBLE_EQ(attributes.font->pointSize(), 14);
    field->input()->resignFirstResponder();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(TitledField, TypingThroughTheTextFieldFollowsTheFieldsRule) {
    struct Case {
        const char* what;
        UIKeyboardType keyboard;
        std::string decimal;
        std::vector<std::string> typed;
        std::string expected;
        std::string message;
    };
    // Pieces are judged one by one against the text so far. After "0" the "5" is refused, so "."
    // and "5" make 0.5. "3.14159" has too many places and is refused whole, not cut to 3.14; the
    // next piece then enters an empty field.
    const std::vector<Case> cases = {
        {"third decimal dropped", UIKeyboardType::decimalPad, "2", {"1", "2", ".", "3", "4", "5"}, "12.34", ""},
        {"leading zero dropped", UIKeyboardType::decimalPad, "2", {"0", "5", ".", "5"}, "0.5", ""},
        {"paste judged whole", UIKeyboardType::decimalPad, "2", {"3.14159", "3.14"}, "3.14", ""},
        // The message lets the keyboard go, so the key after the refused paste reaches nothing.
        {"phone paste with a letter",
         UIKeyboardType::numberPad,
         "",
         {"138", "00a1", "0"},
         "138",
         "userinfo_tip_inputPhone"},
    };
    for (const auto& c : cases) {
        // The field is emptied before the new keyboard and precision are set, so text from the
        // last case is not carried into the next.
        field->setInputText("");
        field->input()->setKeyboardType(c.keyboard);
        field->decimal = c.decimal;
        type(c.typed);
        EXPECT_EQ(field->input()->text(), c.expected) << c.what;
        // Read while the field is still in its editing round; the call also moves the clock on by
        // 1.2 seconds.
        EXPECT_EQ(shownMessage(), c.message) << c.what;
        field->input()->resignFirstResponder();
        // Five more seconds pass so that a message from this case is not taken for one of the
        // next.
        platform::RunLoop::advance(5);
    }
}

TEST_F(TitledField, ShowErrorColoursTheLineAndAnExistingPlaceholder) {
    field->showError();
    EXPECT_EQ(field->baseLine()->backgroundColor(), Keelbase::ThemeState::fail());
    // An error on a field without a placeholder colours the line only and must not create a
    // placeholder.
    EXPECT_FALSE(field->input()->attributedPlaceholder());

    field->configPlaceHolder("Address");
    field->showError();
    EXPECT_EQ(field->input()->attributedPlaceholder()->attributesAtIndex(0).foregroundColor,
              Keelbase::ThemeState::fail());
}

TEST_F(TitledField, BaseLineTakesTheStyleColourWhileEditing) {
    field->input()->becomeFirstResponder();
    EXPECT_EQ(field->baseLine()->backgroundColor(), field->style->highlightColor);
    field->input()->resignFirstResponder();
    // The line goes back to the separator colour when editing ends, not to the colour it had
    // before.
    EXPECT_EQ(field->baseLine()->backgroundColor(), Keelbase::ThemeTextField::seperator());
}

TEST_F(TitledField, FieldAndItsPresenterAreFreedTogether) {
    std::weak_ptr<EXTextField> weakField = field;
    std::weak_ptr<EXTextFieldPresenter> weakPresenter = field->presenter();
    // The page holds a reference to the field as well, so the field must leave its superview
    // before the test drops its own. If field and presenter owned each other, neither weak pointer
    // would expire.
    field->removeFromSuperview();
    field.reset();
    EXPECT_TRUE(weakField.expired());
    EXPECT_TRUE(weakPresenter.expired());
}
