/*
 * Exercises two text fields through their public calls: one that stacks labels above and below an
 * inner field, and one that hides what is typed. Where frames or typing matter, the field is first
 * added to a key window and laid out. Each test builds its own field, so no state passes between
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXCommonTextField.hpp"

using namespace Tradehall;

TEST(CommonTextField, CaptionAndNoteAreAddedOnceOnFirstRead) {
    auto field = EXCommonTextField::create({0, 0, 300, 100});
    ASSERT_EQ(field->contentView()->arrangedSubviews().size(), 1u);
    // The bottom label is read first and must still end up last: a label's row follows its role,
    // not the order of the reads.
    auto bottom = field->bottomLabel();
    auto top = field->topLabel();
    // Reading a label again must add nothing, or the stack would hold five rows instead of three.
    field->topLabel();
    field->bottomLabel();
    const auto& rows = field->contentView()->arrangedSubviews();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], top);
    EXPECT_EQ(rows[1], field->basicTextField);
    EXPECT_EQ(rows[2], bottom);
}

TEST(CommonTextField, InsetsMoveTheStackAndTextGoesToTheInnerField) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto field = EXCommonTextField::create({0, 0, 300, 100});
    window->addSubview(field);
    field->setContentInset({10, 10, 10, 10});
    window->layoutIfNeeded();
    // The insets come off both sides: 300 - 10 - 10 is 280 and 100 - 10 - 10 is 80.
    EXPECT_EQ(field->contentView()->frame(), (platform::CGRect{10, 10, 280, 80}));

    field->setText("hello");
    EXPECT_EQ(field->basicTextField->textField()->text(), "hello");
    EXPECT_TRUE(field->hasText());
}

TEST(SecureTextField, HidesTextTakesAtMostThirtyTwoAndTheEyeToggles) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto field = EXSecureTextField::create({16, 100, 343, 48});
    window->addSubview(field);
    window->layoutIfNeeded();
    EXPECT_TRUE(field->textField()->isSecureTextEntry());
    EXPECT_EQ(field->secureButton()->currentImage(), field->secureOffImage);

    // A limit of 100 is brought down to 32, so the 32 letters below fill the field and the b, as
    // the 33rd, is dropped.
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
    tapEye();
    EXPECT_FALSE(field->textField()->isSecureTextEntry());
    EXPECT_EQ(field->secureButton()->currentImage(), field->secureOnImage);
    tapEye();
    EXPECT_TRUE(field->textField()->isSecureTextEntry());
    EXPECT_FALSE(field->secureButton()->isSelected());
}
