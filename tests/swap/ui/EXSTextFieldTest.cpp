#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/ui/EXSTextField.hpp"
#include "tests/support/ColorCompare.hpp"

namespace {

using testsupport::sameColor;

TEST(EXSTextFieldTest, ForwardsDistinctTextsAndEditingToItsBlocks) {
    auto field = Swap::EXSTextField::create({0, 0, 335, 64});
    ASSERT_TRUE(field->input && field->titleLabel && field->baseLine && field->privacyBtn && field->extraLabel);
    std::vector<std::string> values;
    int began = 0;
    int ended = 0;
    field->textfieldValueChangeBlock = [&](const std::string& value) { values.push_back(value); };
    field->textfieldDidBeginBlock = [&] { ++began; };
    field->textfieldDidEndBlock = [&] { ++ended; };
    field->input->setText("5");
    field->input->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    field->input->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    field->configText("50");
    field->input->sendActionsForControlEvents(platform::UIControlEventEditingDidBegin);
    EXPECT_TRUE(sameColor(field->baseLine->backgroundColor(), Keelbase::ThemeView::highlight()));
    field->input->sendActionsForControlEvents(platform::UIControlEventEditingDidEnd);
    EXPECT_TRUE(sameColor(field->baseLine->backgroundColor(), Keelbase::ThemeTextField::seperator()));
    EXPECT_EQ(values, (std::vector<std::string>{"5", "50"}));
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(field->topMarginConsaint->constant(), 0);
    EXPECT_EQ(field->inputRightMargin->constant(), 0);
}

TEST(EXSTextFieldTest, TheEyeButtonOnlyWorksInPrivacyMode) {
    auto field = Swap::EXSTextField::create();
    field->privacyDidTap(*field->privacyBtn);
    EXPECT_FALSE(field->input->isSecureTextEntry());
    EXPECT_FALSE(field->privacyBtn->isSelected());
    field->enablePrivacyModel = true;
    field->privacyDidTap(*field->privacyBtn);
    EXPECT_TRUE(field->input->isSecureTextEntry());
    EXPECT_TRUE(field->privacyBtn->isSelected());
    field->privacyBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_FALSE(field->input->isSecureTextEntry());
    EXPECT_FALSE(field->privacyBtn->isSelected());
}

TEST(EXSTextFieldTest, ErrorsAndReleaseWithTheSharedStyle) {
    std::weak_ptr<Swap::EXSTextField> weak;
    {
        auto field = Swap::EXSTextField::create();
        field->showError();
        EXPECT_TRUE(sameColor(field->baseLine->backgroundColor(), Keelbase::ThemeState::fail()));
        EXPECT_FALSE(field->input->attributedPlaceholder());
        weak = field;
    }
    EXPECT_TRUE(weak.expired()) << "neither the shared style nor the presenter keeps the field";
}

}  // namespace
