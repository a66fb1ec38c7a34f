/*
 * Drives a six-box pin code field inside a real window, with keys, pastes, taps and a clock moved
 * by hand. The fixture's owner sets the number of boxes, allows or refuses a paste and records the
 * reported texts. The checks compare three views of one state: the stored digits, what the boxes
 * draw and what the owner heard. Typing needs the field focused first, while set and paste work
 * without focus. A last test leaves the owner out and shows that the field then stays empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXPinCodeField.hpp"

using namespace Tradehall;

namespace {

// Plays both roles towards the field. A test changes count or allowPaste in place, and heard keeps
// the reports in order, repeats included.
struct Owner : EXPinCodeFieldDataSource, EXPinCodeFieldDelegate {
    int count = 6;
    bool allowPaste = true;
    std::vector<std::string> heard;
    int numberOfDigits(EXPinCodeField&) override { return count; }
    bool canPasteFromPasteBoard(EXPinCodeField&, const std::string&) override { return allowPaste; }
    void pinCodeField(EXPinCodeField&, const std::string& text) override { heard.push_back(text); }
};

class PinCode : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        // The owner is attached before the first layout, so the six boxes it asks for are there as
        // soon as SetUp ends.
        owner = std::make_shared<Owner>();
        field = EXPinCodeField::create({20, 200, 300, 48});
        field->dataSource = owner;
        field->delegate = owner;
        window->addSubview(field);
        window->layoutIfNeeded();
    }
    // What each box shows: its character, "|" for the cursor, " " when empty.
    std::string boxes() const {
        std::string shown;
        // An empty label adds one space, so the string keeps one character per box: the code 12
        // reads as "12|" and three spaces.
        for (const auto& box : field->digitsView) shown += box->label->text().empty() ? " " : box->label->text();
        return shown;
    }
    void type(const std::vector<std::string>& keys) {
        // The text goes to whatever has focus, not to a given field, so a test calls
        // becomeFirstResponder before it types.
        for (const auto& key : keys) platform::UIWindow::sendText(key);
    }
    // The label opacity the screen shows now.
    static double shownOpacity(const DigitView& box) {
        // The scope must still be alive when the opacity is read; the read inside it gives the
        // animated value.
        platform::CALayer::PresentationScope scope(*box.label->layer());
        return box.label->layer()->opacity();
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<Owner> owner;
    std::shared_ptr<EXPinCodeField> field;
};

}  // namespace

TEST_F(PinCode, TypingFillsBoxesMovesTheCursorAndReportsEachDigit) {
    ASSERT_EQ(field->digitsView.size(), 6u);
    EXPECT_EQ(boxes(), "      ");
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(boxes(), "|     ");
    type({"1", "2", "3"});
    EXPECT_EQ(boxes(), "123|  ");
    type({"4", "5", "6"});
    EXPECT_EQ(boxes(), "123456");  // a complete code leaves no cursor
    // A seventh key finds the code full: it changes neither the digits nor the list of reports.
    type({"7"});
    EXPECT_EQ(field->digits, "123456");
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"1", "12", "123", "1234", "12345", "123456"}));
}

TEST_F(PinCode, OnlySingleDigitsAreTyped) {
    field->becomeFirstResponder();
    type({"12", "a", "-", "+", "\u0663", " ", "5"});
    EXPECT_EQ(field->digits, "5");
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"5"}));
}

TEST_F(PinCode, DeletingMovesTheCursorBackAndEmptyDeletesNothing) {
    field->becomeFirstResponder();
    // With nothing to delete the owner is not told either, so heard stays empty until the first
    // digit.
    platform::UIWindow::sendBackspace();
    EXPECT_TRUE(owner->heard.empty());
    type({"1", "2", "3"});
    platform::UIWindow::sendBackspace();
    EXPECT_EQ(field->digits, "12");
    EXPECT_EQ(boxes(), "12|   ");
    EXPECT_EQ(owner->heard.back(), "12");
}

TEST_F(PinCode, PasteTakesWhatTheOwnerAllowsWhole) {
    // Eight digits for six boxes: a paste is not cut to the box count. The field stores and
    // reports the eight, while the boxes show the first six.
    platform::UIPasteboard::general().setString("12345678");
    owner->allowPaste = false;
    field->paste();
    EXPECT_EQ(field->digits, "");
    owner->allowPaste = true;
    field->paste();
    EXPECT_EQ(field->digits, "12345678");
    EXPECT_EQ(boxes(), "123456");
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"12345678"}));
}

TEST_F(PinCode, SettingTheSameCodeReportsAgainWithoutRedrawing) {
    // The limit differs from that of a paste: seven digits are refused here because there are six
    // boxes.
    field->set("1234567");  // longer than the boxes: refused silently
    EXPECT_TRUE(owner->heard.empty());
    field->set("12");
    EXPECT_EQ(boxes(), "12|   ");
    // The "x" is a marker. Drawing the boxes again would overwrite it, so finding it after the
    // second set proves that the same code was reported but not redrawn.
    field->digitsView[0]->label->setText("x");
    field->set("12");
    EXPECT_EQ(field->digitsView[0]->label->text(), "x");
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"12", "12"}));
    field->reset();
    EXPECT_EQ(boxes(), "|     ");
}

TEST_F(PinCode, CursorBlinksForEverOnTheMainClockAndResumesAfterTheBackground) {
    field->becomeFirstResponder();
    const auto& box = *field->digitsView[0];
    ASSERT_TRUE(box.label->layer()->animationForKey(DigitView::kHighlightAnimationKey));
    struct Moment {
        double at;
        double opacity;
    };
    double now = 0;
    // One blink lasts 0.8 seconds: opacity falls from 1 to 0 in 0.4 and is back at 0.8. So 80.2
    // seconds is 100 blinks plus 0.2, halfway down at 0.5, and 100.4 is 125 blinks plus 0.4, fully
    // out.
    for (const Moment& m : {Moment{0.4, 0}, Moment{0.8, 1}, Moment{0.2 + 0.8 * 100, 0.5}, Moment{100.4, 0}}) {
        // The clock moves by a difference, not to a point in time, so the time already passed is
        // taken off.
        platform::RunLoop::advance(m.at - now);
        now = m.at;
        EXPECT_NEAR(shownOpacity(box), m.opacity, 0.02) << "at " << m.at;
    }

    // The platform drops animations in the background; only the focused box blinks again.
    type({"1"});
    platform::UIApplication::shared().enterBackground();
    for (const auto& b : field->digitsView) b->label->layer()->removeAllAnimations();
    platform::UIApplication::shared().enterForeground();
    EXPECT_FALSE(field->digitsView[0]->label->layer()->animationForKey(DigitView::kHighlightAnimationKey));
    EXPECT_TRUE(field->digitsView[1]->label->layer()->animationForKey(DigitView::kHighlightAnimationKey));
}

TEST_F(PinCode, TouchOpensTheKeyboardAndStyleReachesBuiltBoxes) {
    // The point lies 20 points inside the field's left edge and halfway down its height of 48.
    window->tap({40, 224});
    EXPECT_TRUE(field->isFirstResponder());
    field->setCornerRadius(10);
    const auto red = platform::UIColor::redColor();
    field->setTextColor(red);
    for (const auto& box : field->digitsView) {
        EXPECT_EQ(box->layer()->cornerRadius(), 10);
        // The corner radius goes to the box alone; its inner focus view keeps 4.
        EXPECT_EQ(box->focusView->layer()->cornerRadius(), 4);
        EXPECT_EQ(box->label->textColor(), red);
    }
}

TEST(PinCodeWithoutSource, TakesNoInputBuildsNoBoxesAndStillBegins) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto field = EXPinCodeField::create({20, 200, 300, 48});
    window->addSubview(field);
    window->layoutIfNeeded();
    int began = 0;
    // Focus still counts as the start of editing without a data source, and the event must come
    // exactly once.
    field->addTarget([&](platform::UIControl&, const platform::UIEvent*) { ++began; },
                     platform::UIControlEventEditingDidBegin);
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(field->digitsView.empty());
    field->insertText("1");
    platform::UIPasteboard::general().setString("1234");
    field->paste();
    field->set("1");
    EXPECT_EQ(field->digits, "");
}
