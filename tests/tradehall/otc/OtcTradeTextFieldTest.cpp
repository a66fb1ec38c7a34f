/*
 * Exercises the OTC amount field inside a real window, with taps, focus and typed characters going
 * in and the field's callbacks coming out. The fixture writes each callback into one event list,
 * so a test checks their order as well as their number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"

using namespace Tradehall;

namespace {

class OtcTradeField : public ::testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        field = EXOTCTradeTextField::create({15, 100, 345, 90});
        window->addSubview(field);
        window->layoutIfNeeded();
        field->textfieldDidBeginBlock = [this] { events.push_back("begin"); };
        field->textfieldDidEndBlock = [this] { events.push_back("end"); };
        field->textfieldValueChangeBlock = [this](const std::string& text) { events.push_back("text " + text); };
    }
    // Taps the button's centre in window coordinates, so the touch has to find the button through
    // the view tree. This needs the layout done in SetUp.
    void tapAction() {
        const auto frame = field->actionBtn->convertRectToView(field->actionBtn->bounds(), window.get());
        window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXOTCTradeTextField> field;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(OtcTradeField, TheActionButtonCallsOnlyWhatIsSet) {
    tapAction();
    // Without a callback the tap does nothing, and it does not start editing either.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(field->input()->text(), "");
    // The list below holds just "all": text set from code is not reported as a change, unlike
    // typed text.
    field->sendAllCallback = [this] {
        field->input()->setText("12.5");
        events.push_back("all");
    };
    tapAction();
    EXPECT_EQ(events, (std::vector<std::string>{"all"}));
}

TEST_F(OtcTradeField, EditingReportsEachFilteredTextAndLightsTheLine) {
    // As the fiat withdrawal sets it up.
    field->input()->setKeyboardType(platform::UIKeyboardType::decimalPad);
    field->decimal = "2";
    field->maxLenth = 16;
    field->input()->becomeFirstResponder();
    EXPECT_EQ(field->baseLine()->backgroundColor(), field->style->highlightColor);
    // Characters are sent one by one because each accepted one must give its own report.
    for (const char* typed : {"1", ".", "2", "3", "4"}) platform::UIWindow::sendText(typed);
    field->input()->resignFirstResponder();
    EXPECT_NE(field->baseLine()->backgroundColor(), field->style->highlightColor);
    // The third decimal is refused by the field's own rule before it is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "text 1", "text 1.", "text 1.2", "text 1.23", "end"}));
    EXPECT_EQ(field->input()->text(), "1.23");
}

TEST_F(OtcTradeField, BeginningWithoutAPlaceholderStillReportsTheStart) {
    field->input()->becomeFirstResponder();
    EXPECT_EQ(field->input()->placeholder(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    field->input()->resignFirstResponder();
    // The placeholder must still be there once editing has begun.
    field->setPlaceholderText("Amount", 14);
    field->input()->becomeFirstResponder();
    EXPECT_EQ(field->input()->placeholder(), "Amount");
}
