#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UITextView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

UIKey keyOf(UIKeyboardHIDUsage code, unsigned modifiers = 0) {
    return {code, modifiers, {}};
}
UIKey shortcut(char letter) {
    return {static_cast<UIKeyboardHIDUsage>(static_cast<int>(UIKeyboardHIDUsage::keyboardA) + (letter - 'a')),
            UIKeyModifierControl, std::string(1, letter)};
}
void press(UIKeyboardHIDUsage code, unsigned modifiers = 0) {
    UIWindow::sendKey(keyOf(code, modifiers));
}
void type(const std::string& text) {
    UIWindow::sendText(text);
}

// Every proposed edit with its range, and a rule that vetoes some.
class VetoingFieldDelegate : public UITextFieldDelegate {
public:
    struct Edit {
        NSRange range;
        std::string replacement;
        bool operator==(const Edit&) const = default;
    };
    std::vector<Edit> edits;
    std::function<bool(NSRange, const std::string&)> allow = [](NSRange, const std::string&) { return true; };
    bool shouldChangeCharactersIn(UITextField&, NSRange range, const std::string& replacement) override {
        edits.push_back({range, replacement});
        return allow(range, replacement);
    }
};

class FieldEditingByKeys : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        field = UITextField::create({20, 100, 300, 40});
        window->addSubview(field);
        window->makeKeyAndVisible();
        delegate = std::make_shared<VetoingFieldDelegate>();
        field->setDelegate(delegate);
        ASSERT_TRUE(field->becomeFirstResponder());
    }
    void TearDown() override { field->resignFirstResponder(); }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITextField> field;
    std::shared_ptr<VetoingFieldDelegate> delegate;
};

}  // namespace

TEST_F(FieldEditingByKeys, TypingMovesSelectsCopiesPastesAndDeletesWithTheRealRangesOffered) {
    // The delegate refuses any letter "x" and any edit that empties the field.
    delegate->allow = [this](NSRange range, const std::string& text) {
        if (text.find('x') != std::string::npos) return false;
        return !(range.location == 0 && range.length == field->selectedRange().length && text.empty() &&
                 range.length == TextUnits::utf16Length(field->storedText()));
    };
    type("12");
    type("x");  // vetoed
    type("34");
    EXPECT_EQ(field->text(), "1234");
    EXPECT_EQ(field->selectedRange(), (NSRange{4, 0}));

    press(UIKeyboardHIDUsage::keyboardLeftArrow);
    press(UIKeyboardHIDUsage::keyboardLeftArrow);
    type(".");
    EXPECT_EQ(field->text(), "12.34");
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{2, 0}, "."}));

    // Shift+arrows select; typing replaces the selection with its range offered.
    press(UIKeyboardHIDUsage::keyboardRightArrow, UIKeyModifierShift);
    press(UIKeyboardHIDUsage::keyboardRightArrow, UIKeyModifierShift);
    EXPECT_EQ(field->selectedRange(), (NSRange{3, 2}));
    UIWindow::sendKey(shortcut('c'));
    EXPECT_EQ(UIPasteboard::general().string(), "34");
    type("5");
    EXPECT_EQ(field->text(), "12.5");
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{3, 2}, "5"}));

    // Home, then paste what was copied.
    press(UIKeyboardHIDUsage::keyboardHome);
    UIWindow::sendKey(shortcut('v'));
    EXPECT_EQ(field->text(), "3412.5");
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{0, 0}, "34"}));
    EXPECT_EQ(field->selectedRange(), (NSRange{2, 0}));

    // Delete removes forward, Backspace backward.
    press(UIKeyboardHIDUsage::keyboardDeleteForward);
    EXPECT_EQ(field->text(), "342.5");
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{2, 1}, ""}));
    press(UIKeyboardHIDUsage::keyboardDeleteOrBackspace);
    EXPECT_EQ(field->text(), "32.5");
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{1, 1}, ""}));

    // Select all and cut: the delegate refuses emptying the field, so the text stays.
    UIWindow::sendKey(shortcut('a'));
    EXPECT_EQ(field->selectedRange(), (NSRange{0, 4}));
    UIWindow::sendKey(shortcut('x'));
    EXPECT_EQ(field->text(), "32.5");
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{0, 4}, ""}));
    EXPECT_EQ(UIPasteboard::general().string(), "32.5");

    // End, then a vetoed paste leaves text and caret as they were.
    press(UIKeyboardHIDUsage::keyboardEnd);
    UIPasteboard::general().setString("9x");
    UIWindow::sendKey(shortcut('v'));
    EXPECT_EQ(field->text(), "32.5");
    EXPECT_EQ(field->selectedRange(), (NSRange{4, 0}));
}

TEST_F(FieldEditingByKeys, CaretMovesOverWholeCharactersAndRangesCountUtf16) {
    type("a\U0001F600e\u0301b");  // an emoji (2 units) and e + combining accent (2 units, one character)
    press(UIKeyboardHIDUsage::keyboardLeftArrow);
    press(UIKeyboardHIDUsage::keyboardLeftArrow);
    EXPECT_EQ(field->selectedRange(), (NSRange{3, 0}));
    press(UIKeyboardHIDUsage::keyboardDeleteOrBackspace);
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{1, 2}, ""}));
    EXPECT_EQ(field->text(), "ae\u0301b");
    press(UIKeyboardHIDUsage::keyboardDeleteForward);
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{1, 2}, ""}));
    EXPECT_EQ(field->text(), "ab");
    // Arrows stop at the ends.
    press(UIKeyboardHIDUsage::keyboardLeftArrow);
    press(UIKeyboardHIDUsage::keyboardLeftArrow);
    EXPECT_EQ(field->selectedRange(), (NSRange{0, 0}));
    press(UIKeyboardHIDUsage::keyboardEnd, UIKeyModifierShift);
    EXPECT_EQ(field->selectedRange(), (NSRange{0, 2}));
    // An arrow without Shift collapses a selection to its side.
    press(UIKeyboardHIDUsage::keyboardLeftArrow);
    EXPECT_EQ(field->selectedRange(), (NSRange{0, 0}));
}

TEST_F(FieldEditingByKeys, CompositionShowsInPlaceAndOnlyTheCommittedTextIsOffered) {
    type("买");
    UIWindow::sendMarkedText("ru", 2);
    EXPECT_EQ(field->text(), "买");
    EXPECT_EQ(field->markedText(), "ru");
    ASSERT_TRUE(field->markedTextRange());
    // Keys that move belong to the input method while it composes.
    press(UIKeyboardHIDUsage::keyboardLeftArrow);
    EXPECT_EQ(field->selectedRange(), (NSRange{1, 0}));
    UIWindow::sendMarkedText("入", 3);
    type("入");
    EXPECT_EQ(field->text(), "买入");
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(delegate->edits.back(), (VetoingFieldDelegate::Edit{{1, 0}, "入"}));
    // An abandoned composition leaves nothing.
    UIWindow::sendMarkedText("abc", 3);
    UIWindow::sendMarkedText("", 0);
    EXPECT_EQ(field->text(), "买入");
    EXPECT_EQ(delegate->edits.size(), 2u);
}

TEST_F(FieldEditingByKeys, ReturnAsksTheDelegateAndTypesNothing) {
    int returns = 0;
    field->addTarget([&](UIControl&, const UIEvent*) { ++returns; }, UIControlEventEditingDidEndOnExit);
    type("1");
    press(UIKeyboardHIDUsage::keyboardReturnOrEnter);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(field->text(), "1");
}

TEST_F(FieldEditingByKeys, SecureTextNeverReachesThePasteboard) {
    field->setSecureTextEntry(true);
    type("secret");
    UIPasteboard::general().setString("before");
    UIWindow::sendKey(shortcut('a'));
    UIWindow::sendKey(shortcut('c'));
    UIWindow::sendKey(shortcut('x'));
    EXPECT_EQ(UIPasteboard::general().string(), "before");
    EXPECT_EQ(field->text(), "secret");
}

TEST_F(FieldEditingByKeys, CaretBlinksOnTheMainClockAndShowsAgainOnEveryChange) {
    EXPECT_TRUE(field->isCaretVisible());
    RunLoop::advance(TextEditor::kBlinkInterval);
    EXPECT_FALSE(field->isCaretVisible());
    RunLoop::advance(TextEditor::kBlinkInterval);
    EXPECT_TRUE(field->isCaretVisible());
    RunLoop::advance(TextEditor::kBlinkInterval);
    ASSERT_FALSE(field->isCaretVisible());
    type("1");
    EXPECT_TRUE(field->isCaretVisible());
    field->resignFirstResponder();
    EXPECT_FALSE(field->isCaretVisible());
    RunLoop::advance(5 * TextEditor::kBlinkInterval);
    EXPECT_FALSE(field->isCaretVisible());
}

TEST_F(FieldEditingByKeys, TapPlacesTheCaretAndDragSelects) {
    field->setText("0123456789");
    const CGRect at3 = [&] {
        field->setSelectedRange({3, 0});
        return field->caretRect();
    }();
    const CGRect at7 = [&] {
        field->setSelectedRange({7, 0});
        return field->caretRect();
    }();
    ASSERT_GT(at7.origin.x, at3.origin.x);
    const CGPoint p3 = field->convertPointToView({at3.origin.x + 1, at3.origin.y + at3.size.height / 2}, nullptr);
    const CGPoint p7 = field->convertPointToView({at7.origin.x + 1, at7.origin.y + at7.size.height / 2}, nullptr);
    window->tap(p3);
    EXPECT_EQ(field->selectedRange(), (NSRange{3, 0}));
    window->sendTouch(UITouch::Phase::began, p3);
    window->sendTouch(UITouch::Phase::moved, {(p3.x + p7.x) / 2, p3.y});
    window->sendTouch(UITouch::Phase::moved, p7);
    window->sendTouch(UITouch::Phase::ended, p7);
    EXPECT_EQ(field->selectedRange(), (NSRange{3, 4}));
}

TEST_F(FieldEditingByKeys, ALongLineScrollsToKeepTheCaretInTheField) {
    for (int i = 0; i < 60; ++i) type("8");
    const CGRect textRect = field->editingRectForBounds(field->bounds());
    EXPECT_LE(field->caretRect().maxX(), textRect.maxX() + 1);
    EXPECT_GE(field->caretRect().origin.x, textRect.origin.x - 1);
    press(UIKeyboardHIDUsage::keyboardHome);
    EXPECT_NEAR(field->caretRect().origin.x, textRect.origin.x - 1, 1);
}

// --- The multi-line view ---

namespace {

class TextViewEditRecorder : public UITextViewDelegate {
public:
    std::vector<std::pair<NSRange, std::string>> edits;
    bool shouldChangeTextIn(UITextView&, NSRange range, const std::string& replacement) override {
        edits.push_back({range, replacement});
        return replacement != "!";
    }
};

}  // namespace

TEST(TextViewEditingByKeys, ReturnBreaksLinesAndHomeEndUpDownStayOnLines) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto view = UITextView::create({10, 10, 300, 200});
    window->addSubview(view);
    window->makeKeyAndVisible();
    auto delegate = std::make_shared<TextViewEditRecorder>();
    view->setDelegate(delegate);
    ASSERT_TRUE(view->becomeFirstResponder());
    type("first");
    press(UIKeyboardHIDUsage::keyboardReturnOrEnter);
    type("second");
    EXPECT_EQ(view->text(), "first\nsecond");
    press(UIKeyboardHIDUsage::keyboardHome);
    EXPECT_EQ(view->selectedRange(), (NSRange{6, 0}));
    press(UIKeyboardHIDUsage::keyboardUpArrow);
    EXPECT_EQ(view->selectedRange(), (NSRange{0, 0}));
    press(UIKeyboardHIDUsage::keyboardEnd, UIKeyModifierShift);
    EXPECT_EQ(view->selectedRange(), (NSRange{0, 5}));
    type("!");  // vetoed: the selection stays
    EXPECT_EQ(view->text(), "first\nsecond");
    EXPECT_EQ(delegate->edits.back(), (std::pair<NSRange, std::string>{{0, 5}, "!"}));
    press(UIKeyboardHIDUsage::keyboardDeleteOrBackspace);
    EXPECT_EQ(view->text(), "\nsecond");
    press(UIKeyboardHIDUsage::keyboardDownArrow);
    EXPECT_EQ(view->selectedRange(), (NSRange{1, 0}));
    view->resignFirstResponder();
}
