/*
 * Exercises an amount input field inside a window: typing, placeholder, title position, input-only
 * mode and release. Each test gets its field from shown(), which has already attached it and laid
 * it out, then changes modes through the field's public members and reads back text, colours or
 * frames. Calls that move parts are followed by another layout pass, because the frames are
 * settled by layout. inField() converts a part's bounds into the field's own coordinates, so the
 * expected numbers do not depend on where the field stands in the window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using testsupport::sameColor;

namespace {

class EXSBorderFieldTest : public swapui::SwapUIFixture {
protected:
    // The default frame starts at y 100, so a part measured in window coordinates by mistake would
    // be off by 100.
    std::shared_ptr<EXSBorderField> shown(platform::CGRect frame = {0, 100, 300, 66}) {
        auto field = EXSBorderField::create(frame);
        window->addSubview(field);
        window->layoutIfNeeded();
        return field;
    }
    static platform::CGRect inField(const EXSBorderField& field, const platform::UIView& part) {
        return part.convertRectToView(part.bounds(), &field);
    }
};

TEST_F(EXSBorderFieldTest, TypingIsCheckedAsAnAmountAndToldOnce) {
    auto field = shown();
    field->symbol = "USDT";
    // The limit counts characters, not digits: "0.1234567" is nine with its point.
    field->maxLenth = 9;
    field->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    std::vector<std::string> told;
    std::vector<std::string> editing;
    field->textfieldValueChangeBlock = [&](const std::string& text) { told.push_back(text); };
    field->textfieldDidBeginBlock = [&] { editing.push_back("begin"); };
    field->textfieldDidEndBlock = [&] { editing.push_back("end"); };

    ASSERT_TRUE(field->input->becomeFirstResponder());
    platform::RunLoop::advance(0.1);
    EXPECT_TRUE(sameColor(field->bgView->layer()->borderColor(), Keelbase::ThemeView::highlight()));
    // After "0" the digit "1" is refused, the point is taken, and the six digits then give
    // "0.123456", eight characters long. That leaves room for the "7" below but not for the "8".
    for (const char* typed : {"0", "1", ".", "1", "2", "3", "4", "5", "6"}) field->input->insertText(typed);
    EXPECT_EQ(field->input->text(), "0.123456") << "a leading zero takes no digit but a point";
    field->input->insertText("7");
    field->input->insertText("8");
    EXPECT_EQ(field->input->text(), "0.1234567") << "nine characters is the limit";
    field->input->deleteBackward();
    field->input->insertText("9");
    EXPECT_EQ(field->input->text(), "0.1234569");
    field->input->resignFirstResponder();
    platform::RunLoop::advance(0.1);
    EXPECT_TRUE(sameColor(field->bgView->layer()->borderColor(), Keelbase::ThemeView::bgIcon()));
    EXPECT_EQ(editing, (std::vector<std::string>{"begin", "end"}));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "0");
    EXPECT_EQ(told.back(), "0.1234569");
    // Compares neighbours only, because a text may rightly come back later: "0.123456" occurs
    // before the "7" and again after the deletion. A refused key that was told anyway would put
    // two equal texts side by side.
    for (std::size_t i = 1; i < told.size(); ++i) EXPECT_NE(told[i], told[i - 1]) << "each text is told once";
}

TEST_F(EXSBorderFieldTest, CreationPutsTheTitleInTheInputAndHidesTheMarketCover) {
    auto field = shown();
    EXPECT_TRUE(sameColor(field->backgroundColor(), Keelbase::ThemeView::card1()));
    EXPECT_TRUE(sameColor(field->bgView->backgroundColor(), Keelbase::ThemeView::card2()));
    EXPECT_EQ(field->input->leftView(), field->leftView);
    EXPECT_EQ(field->input->delegate().get(), static_cast<platform::UITextFieldDelegate*>(field.get()));
    const auto& cover = field->marketPriceLabel();
    // Laid out again after the accessor, so that a cover which joins the field on first access has
    // its frame before it is compared.
    window->layoutIfNeeded();
    EXPECT_TRUE(cover->isHidden());
    EXPECT_EQ(cover->text(), "   " + EXLanguageTools::getString("cp_overview_text36"));
    EXPECT_EQ(inField(*field, *cover), inField(*field, *field->bgView)) << "the cover lies exactly over the box";
    EXPECT_EQ(inField(*field, *field->bgView), (platform::CGRect{0, 0, 300, 66}));
}

TEST_F(EXSBorderFieldTest, APlaceholderGoesToTheTitleWhenTheInputShowsIt) {
    auto field = shown();
    field->setPlaceHolder("Price", 14);
    EXPECT_EQ(field->input->placeholder(), "Price");
    EXPECT_TRUE(field->leftLabel->text().empty());

    field->input->setLeftViewMode(platform::UITextFieldViewMode::always);
    field->setPlaceHolder("Price", 14);
    // With the title always visible, the same call lands elsewhere: the title gets the text plus
    // four spaces, and the input falls back to a general prompt.
    EXPECT_EQ(field->leftLabel->text(), "Price    ");
    EXPECT_EQ(field->input->placeholder(), EXLanguageTools::getString("cp_content_text31"));
    ASSERT_TRUE(field->input->attributedPlaceholder());
    EXPECT_EQ(field->input->attributedPlaceholder()->string(), field->input->placeholder());
}

TEST_F(EXSBorderFieldTest, ATitleOnTopMovesTheBoxDownUnderIt) {
    auto field = shown();
    field->leftLabel->setText("Quantity");
    field->setTitleTop(true);
    window->layoutIfNeeded();
    EXPECT_FALSE(field->input->leftView());
    EXPECT_EQ(field->leftLabel->superview().get(), static_cast<platform::UIView*>(field.get()));
    EXPECT_EQ(inField(*field, *field->leftLabel).origin, (platform::CGPoint{0, 0}));
    EXPECT_EQ(inField(*field, *field->leftLabel).height(), 14);
    // The title is 14 high from y 0 and the box starts at 22, which leaves a gap of 8.
    EXPECT_EQ(inField(*field, *field->bgView).origin.y, 22);
    EXPECT_TRUE(sameColor(field->bgView->backgroundColor(), Keelbase::ThemeView::card1()));

    field->setCustomBgColor(Keelbase::ThemeView::bg());
    EXPECT_TRUE(sameColor(field->backgroundColor(), Keelbase::ThemeView::bg()));
    EXPECT_TRUE(sameColor(field->bgView->backgroundColor(), Keelbase::ThemeView::card2()));
}

TEST_F(EXSBorderFieldTest, InputOnlyFillsTheBoxWithoutTitleOrUnit) {
    auto field = shown({0, 100, 200, 40});
    // The unit gets a text first, so that it is hidden by the mode and not merely for being empty.
    field->unitLabel->setText("BTC");
    field->setOnlyInput(true);
    window->layoutIfNeeded();
    EXPECT_FALSE(field->input->leftView());
    EXPECT_TRUE(field->unitLabel->isHidden());
    // One point is left free on each side: 200 - 2 = 198 wide and 40 - 2 = 38 high.
    EXPECT_EQ(inField(*field, *field->bgView), (platform::CGRect{1, 1, 198, 38}));
    const auto input = inField(*field, *field->input);
    EXPECT_DOUBLE_EQ(input.midX(), 100) << "the input is centred in the box";
}

// Turns on the title mode and runs a whole edit before letting go, so that the bindings made on
// the way exist. One that held the field strongly would keep the weak pointer alive.
TEST_F(EXSBorderFieldTest, AReleasedFieldTakesItsBindingsWithIt) {
    std::weak_ptr<EXSBorderField> weak;
    {
        auto field = shown();
        field->setTitleTop(true);
        field->input->becomeFirstResponder();
        field->input->insertText("1");
        field->input->resignFirstResponder();
        weak = field;
        field->removeFromSuperview();
    }
    platform::RunLoop::advance(0.1);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
