#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {
class EXSUIKitExtensionsTest : public swapui::SwapUIFixture {};
}  // namespace

TEST_F(EXSUIKitExtensionsTest, SignedChangesTakeTheirSignAndColour) {
    struct Row {
        const char* value;
        const char* shown;
        std::shared_ptr<platform::UIColor> color;
    };
    const std::vector<Row> rows = {{"1.5", "+1.5", Keelbase::ThemekLine::up()},
                                   {"-2", "-2", Keelbase::ThemekLine::down()},
                                   {"0", "0", Keelbase::ThemeLabel::colorMedium()},
                                   {"+3", "+3", Keelbase::ThemekLine::up()}};
    for (const auto& r : rows) {
        auto label = platform::UILabel::create();
        setUpAndDownText(*label, r.value);
        EXPECT_EQ(label->text(), r.shown);
        EXPECT_EQ(*label->textColor(), *r.color) << r.value;
    }
}

TEST_F(EXSUIKitExtensionsTest, ImageOnTopOfTheTitle) {
    auto button = platform::UIButton::create({0, 0, 100, 60});
    button->imageView()->setFrame({0, 0, 20, 20});
    button->setTitle("Ab", platform::UIControlStateNormal);
    const auto title = button->titleLabel()->intrinsicContentSize();
    setImageAndTitle(*button, ButtonImagePosition::PositionTop, 6);
    EXPECT_EQ(button->titleEdgeInsets(), (platform::UIEdgeInsets{0, -20, -23, 0}));
    EXPECT_EQ(button->imageEdgeInsets(), (platform::UIEdgeInsets{-title.height - 3, 0, 0, -title.width}));
    EXPECT_FALSE(buttonImagePosition(4).has_value());
}

TEST_F(EXSUIKitExtensionsTest, WindowMaskComesAndGoes) {
    removeFromWindow();
    EXPECT_EQ(getWindowMask(), nullptr);
    auto content = platform::UIView::create({0, 0, 10, 10});
    showInWindow(content);
    auto mask = getWindowMask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->frame().size, (platform::CGSize{375, 812}));
    EXPECT_EQ(content->superview(), mask);
    removeFromWindow();
    EXPECT_EQ(getWindowMask(), nullptr);
}
