#include "keelbase/ui/extensions/UITextFieldEx.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
namespace kb = Keelbase;

TEST(DecimalPadText, CommasReadAsPointsOnlyOnTheDecimalPad) {
    struct Case {
        UIKeyboardType keyboard;
        std::string stored;
        std::string read;
    };
    const std::vector<Case> cases = {
        {UIKeyboardType::decimalPad, "1,5", "1.5"}, {UIKeyboardType::decimalPad, "1,000,5", "1.000.5"},
        {UIKeyboardType::decimalPad, "", ""},       {UIKeyboardType::defaultType, "1,5", "1,5"},
        {UIKeyboardType::numberPad, "1,5", "1,5"},
    };
    for (const auto& c : cases) {
        auto field = UITextField::create();
        field->setKeyboardType(c.keyboard);
        field->setText(c.stored);
        EXPECT_EQ(field->text(), c.read) << c.stored;
        EXPECT_EQ(field->storedText(), c.stored);
    }
}

TEST(DecimalPadText, RepeatedAwakeKeepsTheExchangeInPlace) {
    kb::UITextFieldAwake::awake();
    kb::UITextFieldAwake::awake();
    kb::NothingToSeeHere::harmlessFunction();
    auto field = UITextField::create();
    field->setKeyboardType(UIKeyboardType::decimalPad);
    field->setText("2,25");
    EXPECT_EQ(field->text(), "2.25");
}

TEST(TextFieldClearButton, TappingItEmptiesTheFieldOnceAndItShowsOnlyWhileEditing) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto field = UITextField::create({20, 100, 300, 40});
    window->addSubview(field);
    window->makeKeyAndVisible();
    int changes = 0;
    field->addTarget([&](UIControl&, const UIEvent*) { ++changes; }, UIControlEventEditingChanged);
    kb::setModifyClearButton(*field, false);
    ASSERT_NE(field->rightView(), nullptr);
    EXPECT_EQ(field->rightViewMode(), UITextFieldViewMode::whileEditing);
    EXPECT_EQ(field->rightView()->frame().size, (CGSize{35, 32}));
    auto button = std::dynamic_pointer_cast<UIButton>(field->rightView()->subviews().at(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->imageEdgeInsets(), (UIEdgeInsets{0, 19, 0, 0}));

    field->setText("0.5");
    field->becomeFirstResponder();
    field->layoutIfNeeded();
    EXPECT_FALSE(field->rightView()->isHidden());
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(changes, 1);

    field->resignFirstResponder();
    field->layoutIfNeeded();
    EXPECT_TRUE(field->rightView()->isHidden() || field->rightView()->superview() == nullptr);
}

TEST(TextFieldClearButton, TheKitsButtonReplacesTheFieldsOwnSoOnlyOneShows) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto field = UITextField::create({20, 100, 300, 40});
    window->addSubview(field);
    window->makeKeyAndVisible();
    field->setClearButtonMode(UITextFieldViewMode::whileEditing);
    kb::setModifyClearButton(*field, false);
    field->becomeFirstResponder();
    field->setText("btc");
    field->layoutIfNeeded();
    EXPECT_FALSE(field->rightView()->isHidden());
    EXPECT_FALSE(field->isClearButtonVisible());
    EXPECT_TRUE(field->clearButton()->isHidden() || field->clearButton()->superview() == nullptr);
}

TEST(TextFieldPlaceholder, PlaceholderTakesTheColourAndTheThemeFaceOfTheWeight) {
    auto field = UITextField::create();
    const auto grey = UIColor::grayColor();
    kb::setPlaceHolderAtt(*field, "Amount", grey, 13);
    auto placeholder = field->attributedPlaceholder();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->string(), "Amount");
    EXPECT_EQ(placeholder->attributesAtIndex(0).foregroundColor, grey);
    EXPECT_EQ(placeholder->attributesAtIndex(0).font->pointSize(), 13);
    EXPECT_EQ(placeholder->attributesAtIndex(0).font->weight(), UIFontWeight::regular);
    kb::setPlaceHolderAtt(*field, "Amount", grey, 13, UIFontWeight::medium);
    EXPECT_EQ(field->attributedPlaceholder()->attributesAtIndex(0).font->weight(), UIFontWeight::medium);
}
