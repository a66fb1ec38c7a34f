#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"

using namespace Tradehall;
using platform::NSRange;
using platform::UIKeyboardType;

namespace {

class BoxedField : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        field = EXBasicTextField::create({16, 100, 343, 48});
        window->addSubview(field);
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXBasicTextField> field;
};

}  // namespace

TEST_F(BoxedField, BorderFollowsFocusInTheHighlightColour) {
    const Keelbase::UIColorEx theme;
    EXPECT_EQ(field->layer()->cornerRadius(), 8);
    EXPECT_EQ(field->layer()->borderWidth(), 1);
    EXPECT_EQ(field->layer()->borderColor(), theme.bBorder());
    field->textField()->becomeFirstResponder();
    EXPECT_TRUE(field->isHighlighted());
    EXPECT_EQ(field->layer()->borderColor(), theme.bButton());
    field->textField()->resignFirstResponder();
    EXPECT_EQ(field->layer()->borderColor(), theme.bBorder());

    // No colour while editing keeps the border; later focus changes leave it alone.
    field->textField()->becomeFirstResponder();
    field->setHighlightColor(nullptr);
    EXPECT_EQ(field->layer()->borderColor(), theme.bButton());
    field->textField()->resignFirstResponder();
    EXPECT_EQ(field->layer()->borderColor(), theme.bButton());
}

TEST_F(BoxedField, AnotherUpdaterReplacesTheBorderReaction) {
    std::vector<bool> hints;
    field->setHighlightUpdater(EXViewStateUpdater::create([&](bool state) { hints.push_back(state); }));
    const auto border = field->layer()->borderColor();
    field->textField()->becomeFirstResponder();
    field->textField()->resignFirstResponder();
    EXPECT_EQ(hints, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(field->layer()->borderColor(), border);
}

TEST_F(BoxedField, TypingRulesTable) {
    struct Row {
        const char* what;
        UIKeyboardType keyboard;
        std::string decimal;
        std::int64_t maxLength;
        std::string current;
        NSRange range;
        std::string replacement;
        bool accepted;
    };
    const auto big = std::numeric_limits<std::int64_t>::max();
    const std::vector<Row> rows = {
        {"sixth of five", UIKeyboardType::defaultType, "", 5, "12345", {5, 0}, "6", false},
        {"delete at the limit", UIKeyboardType::defaultType, "", 5, "12345", {4, 1}, "", true},
        {"replace one of five", UIKeyboardType::defaultType, "", 5, "12345", {1, 1}, "x", true},
        {"third decimal", UIKeyboardType::decimalPad, "2", big, "1.23", {4, 0}, "4", false},
        {"second decimal", UIKeyboardType::decimalPad, "2", big, "1.2", {3, 0}, "3", true},
        {"no decimal rule", UIKeyboardType::decimalPad, "", big, "1.234", {5, 0}, "5", true},
        {"decimal not a number", UIKeyboardType::decimalPad, "x", big, "1.234", {5, 0}, "5", true},
        {"lone zero, no decimals", UIKeyboardType::numberPad, "0", big, "", {0, 0}, "0", false},
        {"leading zero, no decimals", UIKeyboardType::numberPad, "0", big, "0", {1, 0}, "1", false},
        {"whole number", UIKeyboardType::numberPad, "0", big, "1", {1, 0}, "0", true},
        {"keyboard ignores decimals", UIKeyboardType::defaultType, "2", big, "1.23", {4, 0}, "4", true},
    };
    for (const auto& row : rows) {
        field->textField()->setKeyboardType(row.keyboard);
        field->decimal = row.decimal;
        field->setMaxLength(row.maxLength);
        field->textField()->setText(row.current);
        EXPECT_EQ(field->shouldChangeCharactersIn(*field->textField(), row.range, row.replacement), row.accepted)
            << row.what;
    }
}

TEST_F(BoxedField, PreferredSizeWinsUntilCleared) {
    const auto inherited = field->intrinsicContentSize();
    field->setPreferedContentSize(platform::CGSize{platform::UIViewNoIntrinsicMetric, 44});
    EXPECT_EQ(field->intrinsicContentSize(), (platform::CGSize{platform::UIViewNoIntrinsicMetric, 44}));
    field->setPreferedContentSize(std::nullopt);
    EXPECT_EQ(field->intrinsicContentSize(), inherited);
}

TEST_F(BoxedField, InterfaceActsOnTheInnerTextFieldAndReportsEachDistinctText) {
    std::vector<std::string> values;
    field->textfieldValueChangeBlock = [&](const std::string& v) { values.push_back(v); };
    field->setText("abc");
    field->textField()->sendActionsForControlEvents(platform::UIControlEventValueChanged);
    field->textField()->sendActionsForControlEvents(platform::UIControlEventValueChanged);
    EXPECT_EQ(values, (std::vector<std::string>{"abc"}));
    EXPECT_TRUE(field->hasText());
    EXPECT_FALSE(field->isEmpty());

    field->setPlaceholder("Email");
    EXPECT_EQ(field->placeholder(), "Email");
    const auto colour = field->attributedPlaceholder()->attributesAtIndex(0).foregroundColor;
    field->setFont(platform::UIFont::systemFontOfSize(18));
    const auto attributes = field->attributedPlaceholder()->attributesAtIndex(0);
    EXPECT_EQ(attributes.font->pointSize(), 18);
    EXPECT_EQ(attributes.foregroundColor, colour);
    field->setPlaceholder(std::nullopt);
    EXPECT_FALSE(field->attributedPlaceholder());
    EXPECT_EQ(field->placeholder(), std::nullopt);
}

TEST_F(BoxedField, ErrorLookIsUndoneWhenEditingBegins) {
    field->configPlaceHolder("Password");
    field->showError();
    EXPECT_EQ(field->backgroundColor(), Keelbase::ThemeState::fail());
    field->textField()->becomeFirstResponder();
    EXPECT_EQ(field->attributedPlaceholder()->attributesAtIndex(0).foregroundColor, Keelbase::ThemeLabel::colorDark());
}

TEST_F(BoxedField, FieldIsFreedWithItsPresenterAndObservers) {
    std::weak_ptr<EXBasicTextField> weak = field;
    field->removeFromSuperview();
    field.reset();
    EXPECT_TRUE(weak.expired());
}
