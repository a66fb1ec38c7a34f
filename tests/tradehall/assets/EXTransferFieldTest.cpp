/*
 * Checks the amount field of the transfer form by itself, with no exchange behind it. One test
 * taps the all-in button through a real window and follows the balance into the input and out
 * through the change block. The other marks the field as wrong, starts editing and reads back the
 * placeholder's colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/assets/transfer/EXTransferField.hpp"

using namespace Tradehall;

namespace {

TEST(EXTransferField, AllInFillsTheBalanceAndReportsEvenAnEmptyOne) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto field = EXTransferField::create({16, 100, 343, 90});
    window->addSubview(field);
    window->layoutIfNeeded();
    std::vector<std::string> reported;
    field->textfieldValueChangeBlock = [&](const std::string& t) { reported.push_back(t); };
    // The window takes taps in its own coordinates, so the button's bounds are converted first.
    // This needs the layout pass above, which gives the button its place.
    const auto b = field->allInButton->convertRectToView(field->allInButton->bounds(), window.get());
    const platform::CGPoint all{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};

    field->avalibleBalance = "12.5";
    window->tap(all);
    platform::RunLoop::advance(1);
    EXPECT_EQ(field->input()->text(), "12.5");
    // An empty balance replaces the "12.5" already typed and is reported as well, so the block
    // sees two values.
    field->avalibleBalance = "";
    window->tap(all);
    platform::RunLoop::advance(1);
    EXPECT_EQ(field->input()->text(), "");
    EXPECT_EQ(reported, (std::vector<std::string>{"12.5", ""}));
}

TEST(EXTransferField, EditingDrawsAMarkedPlaceholderAgainInTheNormalColour) {
    auto field = EXTransferField::create({0, 0, 343, 90});
    field->setPlaceholderText("Amount", 14);
    EXPECT_EQ(field->placeHolder, "Amount");
    field->showError();
    int began = 0;
    field->textfieldDidBeginBlock = [&] { ++began; };
    field->inputDidBeginEditing();
    EXPECT_EQ(began, 1);
    const auto placeholder = field->input()->attributedPlaceholder();
    ASSERT_TRUE(placeholder);
    const auto colour = placeholder->attributesAtIndex(0).foregroundColor;
    ASSERT_TRUE(colour);
    EXPECT_TRUE(colour->isEqual(*Keelbase::ThemeLabel::colorDark()));
}

}  // namespace
