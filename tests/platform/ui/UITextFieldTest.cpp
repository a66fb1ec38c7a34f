/*
 * Exercises UITextField from two sides. The editing tests put a field in a key window and send
 * keys through static UIWindow calls that name no view, so the field must be first responder
 * before it is typed into. A recording delegate and a shared list of event names then show what
 * the field asked and what it reported, in order. The display tests build fields without a window
 * and read back text, rectangles and sizes. The text read hook is set for the whole class, so the
 * test that installs one must also take it off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

// Records every proposed edit and allows those the filter allows.
class FieldRecorder : public UITextFieldDelegate {
public:
    // The range counts UTF-16 units in the text as it was before the edit. Typing gives an empty
    // range at the insertion point, a backspace gives a non-empty range with an empty replacement.
    struct Edit {
        NSRange range;
        std::string replacement;
        bool operator==(const Edit&) const = default;
    };
    std::vector<Edit> edits;
    // Left empty, it lets every edit through. A test can swap it in the middle of a run to change
    // the answer for later edits.
    std::function<bool(UITextField&, NSRange, const std::string&)> allow;
    bool allowBegin = true;
    int returns = 0;
    bool shouldChangeCharactersIn(UITextField& f, NSRange range, const std::string& replacement) override {
        // Recorded before the decision is made, so a refused edit is in the list too.
        edits.push_back({range, replacement});
        return allow ? allow(f, range, replacement) : true;
    }
    bool textFieldShouldBeginEditing(UITextField&) override { return allowBegin; }
    bool textFieldShouldReturn(UITextField&) override {
        ++returns;
        return true;
    }
};

// Keeps its own pointers to the window, the field and the delegate, so a test can change the
// delegate's answers and read its record while the field is in use.
class TextFieldEditing : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        field = UITextField::create({20, 100, 300, 40});
        window->addSubview(field);
        window->makeKeyAndVisible();
        delegate = std::make_shared<FieldRecorder>();
        field->setDelegate(delegate);
        // One closure for each kind of event writes to the same vector, so a test can check the
        // order across kinds and not just how often each came.
        for (auto [event, name] :
             std::vector<std::pair<unsigned, std::string>>{{UIControlEventEditingDidBegin, "begin"},
                                                           {UIControlEventEditingChanged, "changed"},
                                                           {UIControlEventEditingDidEnd, "end"},
                                                           {UIControlEventEditingDidEndOnExit, "exit"}}) {
            // The init-capture copies the name, because the loop variable is gone by the time the
            // event fires. The raw this means the closure must not run after the fixture has been
            // destroyed.
            field->addTarget([this, name = name](UIControl&, const UIEvent*) { events.push_back(name); }, event);
        }
    }
    // Gives up focus while the fixture's members still exist: the "end" closure may write to the
    // events list here. It also keeps focus from reaching into the next test.
    void TearDown() override { field->resignFirstResponder(); }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITextField> field;
    std::shared_ptr<FieldRecorder> delegate;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(TextFieldEditing, TapFocusesAndTypingAppendsWithEditingEvents) {
    // The point lies inside the field, which spans x 20 to 320 and y 100 to 140 in the window.
    window->tap({50, 120});
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(field->isEditing());
    UIWindow::sendText("1");
    UIWindow::sendText("2");
    UIWindow::sendBackspace();
    EXPECT_EQ(field->text(), "1");
    field->resignFirstResponder();
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "changed", "changed", "changed", "end"}));
    // The edits follow the growing text: "1" goes in at 0, "2" at 1, and the backspace on "12"
    // takes one unit at 1. The deletion counts as a change as well, hence three "changed" events
    // between "begin" and "end".
    EXPECT_EQ(delegate->edits, (std::vector<FieldRecorder::Edit>{{{0, 0}, "1"}, {{1, 0}, "2"}, {{1, 1}, ""}}));
}

TEST_F(TextFieldEditing, DelegateSeesUtf16RangesForEmojiAndCanVeto) {
    field->becomeFirstResponder();
    UIWindow::sendText("a");
    UIWindow::sendText("\U0001F600");  // one emoji: two UTF-16 units
    UIWindow::sendText("b");
    UIWindow::sendBackspace();
    UIWindow::sendBackspace();  // removes the whole emoji
    EXPECT_EQ(field->text(), "a");
    // "a" fills unit 0 and the emoji units 1 and 2, so "b" goes in at 3. The second backspace must
    // cover both halves of the pair, {1, 2}; a range of one unit would split the character.
    EXPECT_EQ(delegate->edits, (std::vector<FieldRecorder::Edit>{
                                   {{0, 0}, "a"}, {{1, 0}, "\U0001F600"}, {{3, 0}, "b"}, {{3, 1}, ""}, {{1, 2}, ""}}));

    // A vetoed edit changes nothing and sends no editingChanged.
    delegate->allow = [](UITextField&, NSRange, const std::string& s) { return s.find('.') == std::string::npos; };
    // Drops the events of the typing above, so that the empty list below speaks for the vetoed
    // edit alone.
    events.clear();
    UIWindow::sendText(".");
    EXPECT_EQ(field->text(), "a");
    EXPECT_TRUE(events.empty());
}

// The delegate calls setText from inside the question and then answers no. The result must be
// "77": "777" would mean the field inserted the key as well, and an empty text that it put the old
// value back.
TEST_F(TextFieldEditing, DelegateRewritingTheTextAndVetoingKeepsItsText) {
    delegate->allow = [](UITextField& f, NSRange, const std::string& s) {
        f.setText(f.text() + s + s);  // a formatter that applies the edit itself
        return false;
    };
    field->becomeFirstResponder();
    UIWindow::sendText("7");
    EXPECT_EQ(field->text(), "77");
}

TEST_F(TextFieldEditing, ReturnKeyAsksTheDelegateAndInsertsNothing) {
    field->becomeFirstResponder();
    UIWindow::sendText("\n");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(delegate->returns, 1);
    // "exit" comes without "end": the field is still editing after Return, even though the
    // delegate answered true.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "exit"}));
}

TEST_F(TextFieldEditing, DelegateCanRefuseFocusAndDisabledFieldsNeverFocus) {
    delegate->allowBegin = false;
    EXPECT_FALSE(field->becomeFirstResponder());
    // Consent is given back so that in the second half the disabled state is the one thing left to
    // stop the tap.
    delegate->allowBegin = true;
    field->setEnabled(false);
    window->tap({50, 120});
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(events.empty());
}

TEST_F(TextFieldEditing, ChangeNotificationCarriesTheField) {
    int posts = 0;
    // A null object subscribes to posts from any sender, so the closure itself has to compare the
    // sender with the field.
    const auto token = NotificationCenter::defaultCenter().addObserver(UITextFieldTextDidChangeNotification, nullptr,
                                                                       [&](const Notification& n) {
                                                                           if (n.object.get() == field.get()) ++posts;
                                                                       });
    field->becomeFirstResponder();
    UIWindow::sendText("x");
    field->setText("code");  // text set in code is no edit
    EXPECT_EQ(posts, 1);
}

TEST_F(TextFieldEditing, ClearButtonFollowsItsModeAndEmptiesTheText) {
    field->setClearButtonMode(UITextFieldViewMode::whileEditing);
    field->setText("abc");
    // There is text, but the field is not being edited, so the mode keeps the button hidden.
    EXPECT_FALSE(field->isClearButtonVisible());
    field->becomeFirstResponder();
    EXPECT_TRUE(field->isClearButtonVisible());
    // The button needs its laid-out frame before its position is read. Converting to a null view
    // gives window coordinates, which is what tap takes.
    field->layoutIfNeeded();
    const CGRect button = field->clearButton()->convertRectToView(field->clearButton()->bounds(), nullptr);
    events.clear();
    window->tap({button.origin.x + button.size.width / 2, button.origin.y + button.size.height / 2});
    EXPECT_EQ(field->text(), "");
    // Clearing counts as an edit but does not end editing, so no "end" follows. The button then
    // hides because the text is empty, although the field still has focus.
    EXPECT_EQ(events, std::vector<std::string>{"changed"});
    EXPECT_FALSE(field->isClearButtonVisible());
}

TEST(UITextFieldDisplay, SecureEntryShowsOneBulletPerCharacter) {
    auto field = UITextField::create();
    field->setText("p\u00e4ss\U0001F600");
    EXPECT_EQ(field->displayedText(), "p\u00e4ss\U0001F600");
    field->setSecureTextEntry(true);
    EXPECT_EQ(field->displayedText(), "\u2022\u2022\u2022\u2022\u2022");
    EXPECT_EQ(field->text(), "p\u00e4ss\U0001F600");
}

TEST(UITextFieldDisplay, SideViewsFollowTheirModesAndNarrowTheText) {
    auto field = UITextField::create({0, 0, 200, 40});
    auto unit = UIView::create({0, 0, 30, 20});
    field->setRightView(unit);
    field->setRightViewMode(UITextFieldViewMode::whileEditing);
    // The field is not being edited, so a view in whileEditing mode takes no room and the text
    // keeps all 200 points.
    EXPECT_EQ(field->textRectForBounds(field->bounds()).size.width, 200);
    field->setRightViewMode(UITextFieldViewMode::always);
    field->layoutIfNeeded();
    // The view sits against the right edge, 200 - 30 = 170, and is centred vertically, (40 - 20) /
    // 2 = 10. The text loses exactly its width.
    EXPECT_EQ(unit->frame(), (CGRect{170, 10, 30, 20}));
    EXPECT_FALSE(unit->isHidden());
    EXPECT_EQ(field->textRectForBounds(field->bounds()).size.width, 170);
    // A layout while the view is hidden must not shrink it for good.
    field->setRightViewMode(UITextFieldViewMode::whileEditing);
    field->layoutIfNeeded();
    EXPECT_TRUE(unit->isHidden());
    field->setRightViewMode(UITextFieldViewMode::always);
    field->layoutIfNeeded();
    EXPECT_EQ(unit->frame(), (CGRect{170, 10, 30, 20}));

    field->setAttributedPlaceholder(NSAttributedString::create("Amount", {.foregroundColor = UIColor::grayColor()}));
    EXPECT_EQ(field->placeholder(), "Amount");
    field->setKeyboardType(UIKeyboardType::decimalPad);
    EXPECT_EQ(field->keyboardType(), UIKeyboardType::decimalPad);
}

TEST(UITextFieldDisplay, TextReadHookFiltersEveryReadButNotTheStoredText) {
    // The destructor removes the hook however the test is left, so a failure cannot change what
    // fields in later tests return.
    struct ClearHook {
        ~ClearHook() { UITextField::setTextReadHook(nullptr); }
    } clearHook;
    UITextField::setTextReadHook([](const UITextField& f, const std::string& stored) {
        // The hook gets the field as well as the text, so it can pick fields by a property. The
        // name field has another keyboard and keeps its comma.
        if (f.keyboardType() != UIKeyboardType::decimalPad) return stored;
        std::string out = stored;
        std::replace(out.begin(), out.end(), ',', '.');
        return out;
    });
    auto amount = UITextField::create();
    auto name = UITextField::create();
    amount->setKeyboardType(UIKeyboardType::decimalPad);
    amount->setText("1,5");
    name->setText("a,b");
    EXPECT_EQ(amount->text(), "1.5");
    EXPECT_EQ(amount->storedText(), "1,5");
    EXPECT_EQ(name->text(), "a,b");
    UITextField::setTextReadHook(nullptr);
    // With the hook gone the comma is back, which proves that the replacement was made on reading
    // and not when the text was set.
    EXPECT_EQ(amount->text(), "1,5");
}

TEST(UITextFieldDisplay, NaturalWidthFollowsTheTextAndFontShownAgain) {
    // Sizes measured once are kept: each step must still measure what it shows.
    auto field = UITextField::create({0, 0, 300, 30});
    field->setBorderStyle(UITextBorderStyle::none);
    // Sets font and text on the same field before measuring, so a size kept from an earlier call
    // would show up as a wrong width.
    const auto widthOf = [&](const std::string& text, CGFloat size) {
        field->setFont(UIFont::systemFontOfSize(size));
        field->setText(text);
        return field->intrinsicContentSize().width;
    };
    const CGFloat small = widthOf("1234.5", 14);
    EXPECT_GT(widthOf("1234.56789", 14), small) << "a longer text";
    EXPECT_GT(widthOf("1234.5", 20), small) << "a larger font";
    // Goes back to the first pair after two others. A kept size must depend on both text and font,
    // or this would return the width of the last one.
    EXPECT_EQ(widthOf("1234.5", 14), small) << "the first again";
    field->setText("");
    field->setPlaceholder("Amount");
    EXPECT_GT(field->intrinsicContentSize().width, 0) << "the placeholder, when empty";
}
