#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"

using namespace Tradehall;
using platform::NSRange;
using platform::UIKeyboardType;
using testsupport::sameColor;

namespace {

class BoxedField : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    template <typename Field>
    std::shared_ptr<Field> placed() {
        auto field = Field::create({16, 100, 343, 48});
        window->addSubview(field);
        window->layoutIfNeeded();
        return field;
    }
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace

TEST_F(BoxedField, TheBoxsBorderFollowsFocusInTheHighlightColour) {
    const Keelbase::UIColorEx theme;
    for (const auto& field : std::vector<std::shared_ptr<EXBasicTextField>>{placed<EXBasicTextField>(),
                                                                            placed<EXSecureTextField>()}) {
        const auto& box = field->bandView;
        ASSERT_TRUE(box);
        EXPECT_EQ(field->baseLine(), box);
        EXPECT_EQ(box->frame(), field->bounds());
        EXPECT_EQ(box->layer()->cornerRadius(), 8);
        EXPECT_EQ(box->layer()->borderWidth(), 1);
        EXPECT_TRUE(sameColor(box->layer()->borderColor(), theme.bBorder()));
        field->input()->becomeFirstResponder();
        EXPECT_TRUE(sameColor(box->layer()->borderColor(), theme.bButton()));
        field->input()->resignFirstResponder();
        EXPECT_TRUE(sameColor(box->layer()->borderColor(), theme.bBorder()));
    }
}

// The input starts 16 points into the box; the plain one ends 12 before its
// right edge, the password's eye 16 before it, 13 after the input.
TEST_F(BoxedField, EachKindKeepsItsBoxsInsets) {
    auto plain = placed<EXBasicTextField>();
    EXPECT_EQ(plain->input()->frame(), (platform::CGRect{16, 0, 343 - 16 - 12, 48}));
    auto secure = placed<EXSecureTextField>();
    EXPECT_EQ(secure->eye()->frame(), (platform::CGRect{343 - 16 - 20, 14, 20, 20}));
    EXPECT_EQ(secure->input()->frame(), (platform::CGRect{16, 0, 343 - 16 - 16 - 20 - 13, 48}));
}

TEST_F(BoxedField, TypingRulesTable) {
    struct Row {
        const char* what;
        bool secure;
        UIKeyboardType keyboard;
        std::string current;
        NSRange range;
        std::string replacement;
        bool accepted;
    };
    const std::string full(32, 'a');
    const std::vector<Row> rows = {
        {"a 33rd character of a password", true, UIKeyboardType::defaultType, full, {32, 0}, "b", false},
        {"a 33rd on an e-mail keyboard", true, UIKeyboardType::emailAddress, full, {32, 0}, "b", false},
        {"a password's 32nd", true, UIKeyboardType::defaultType, std::string(31, 'a'), {31, 0}, "b", true},
        {"deleting at the limit", true, UIKeyboardType::defaultType, full, {31, 1}, "", true},
        {"replacing at the limit", true, UIKeyboardType::defaultType, full, {0, 1}, "x", true},
        {"a long e-mail address", false, UIKeyboardType::emailAddress, std::string(60, 'a'), {60, 0}, "@", true},
        {"a letter on a number pad", false, UIKeyboardType::numberPad, "12", {2, 0}, "x", false},
        {"a digit on a number pad", false, UIKeyboardType::numberPad, "12", {2, 0}, "3", true},
    };
    auto plain = placed<EXBasicTextField>();
    auto secure = placed<EXSecureTextField>();
    for (const auto& row : rows) {
        const std::shared_ptr<EXBasicTextField> field = row.secure ? secure : plain;
        field->input()->setKeyboardType(row.keyboard);
        field->input()->setText(row.current);
        EXPECT_EQ(field->shouldChangeCharactersIn(*field->input(), row.range, row.replacement), row.accepted)
            << row.what;
    }
}

TEST_F(BoxedField, ThePasswordHidesItsTextUntilTheEyeShowsIt) {
    auto field = placed<EXSecureTextField>();
    EXPECT_TRUE(field->input()->isSecureTextEntry());
    EXPECT_EQ(field->eye()->currentImage(), Keelbase::UIImageTheme::themeImageNamed("login_eyeoff"));
    field->input()->becomeFirstResponder();
    platform::UIWindow::sendText(std::string(32, 'a'));
    platform::UIWindow::sendText("b");
    EXPECT_EQ(field->input()->text(), std::string(32, 'a'));

    // The eye's images are missing here, so it has no size to tap: send its tap directly.
    const auto tapEye = [&] { field->eye()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside); };
    tapEye();
    EXPECT_FALSE(field->input()->isSecureTextEntry());
    EXPECT_EQ(field->eye()->currentImage(), Keelbase::UIImageTheme::themeImageNamed("login_eyeon"));
    tapEye();
    EXPECT_TRUE(field->input()->isSecureTextEntry());
    EXPECT_FALSE(field->eye()->isSelected());
}

TEST_F(BoxedField, AnErrorColoursTheBoxAndEditingGivesThePlaceholderItsGreyBack) {
    auto field = placed<EXBasicTextField>();
    std::vector<std::string> values;
    field->textfieldValueChangeBlock = [&](const std::string& v) { values.push_back(v); };
    field->configPlaceHolder("Password");
    field->showError();
    EXPECT_EQ(field->bandView->backgroundColor(), Keelbase::ThemeState::fail());
    EXPECT_EQ(field->input()->attributedPlaceholder()->attributesAtIndex(0).foregroundColor,
              Keelbase::ThemeState::fail());
    field->input()->becomeFirstResponder();
    EXPECT_EQ(field->input()->attributedPlaceholder()->attributesAtIndex(0).foregroundColor,
              Keelbase::ThemeLabel::colorDark());
    platform::UIWindow::sendText("abc");
    EXPECT_EQ(values.back(), "abc");
}

TEST_F(BoxedField, AFieldIsFreedWithItsPresenterAndObservers) {
    for (const std::function<std::shared_ptr<EXBasicTextField>()>& make :
         {std::function<std::shared_ptr<EXBasicTextField>()>([] { return EXBasicTextField::create(); }),
          std::function<std::shared_ptr<EXBasicTextField>()>([] { return EXSecureTextField::create(); })}) {
        auto field = make();
        window->addSubview(field);
        field->input()->becomeFirstResponder();
        field->input()->resignFirstResponder();
        std::weak_ptr<EXBasicTextField> weak = field;
        field->removeFromSuperview();
        field.reset();
        EXPECT_TRUE(weak.expired());
    }
}
