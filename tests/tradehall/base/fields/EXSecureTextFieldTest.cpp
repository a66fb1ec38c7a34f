/*
 * Checks a password field through its inner text field and its eye button: text starts hidden,
 * input stops at 32 characters and each tap on the eye flips the hiding. The button's image and
 * selected state must follow the text field's secure flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"

using namespace Tradehall;

TEST(SecureTextField, HidesTextTakesAtMostThirtyTwoAndTheEyeToggles) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto field = EXSecureTextField::create({16, 100, 343, 48});
    window->addSubview(field);
    window->layoutIfNeeded();
    EXPECT_TRUE(field->textField()->isSecureTextEntry());
    EXPECT_EQ(field->secureButton()->currentImage(), field->secureOffImage);

    // A larger limit is cut down to 32, so the 33rd character typed below is dropped.
    field->setMaxLength(100);
    EXPECT_EQ(field->maxLength(), 32);
    field->textField()->becomeFirstResponder();
    platform::UIWindow::sendText(std::string(32, 'a'));
    platform::UIWindow::sendText("b");
    EXPECT_EQ(field->textField()->text(), std::string(32, 'a'));

    // The eye's images are missing here, so it has no size to tap: send its tap directly.
    const auto tapEye = [&] {
        field->secureButton()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    };
    // Two taps make a full round: the first shows the text with the on image, the second hides it
    // and leaves the button unselected.
    tapEye();
    EXPECT_FALSE(field->textField()->isSecureTextEntry());
    EXPECT_EQ(field->secureButton()->currentImage(), field->secureOnImage);
    tapEye();
    EXPECT_TRUE(field->textField()->isSecureTextEntry());
    EXPECT_FALSE(field->secureButton()->isSelected());
}
