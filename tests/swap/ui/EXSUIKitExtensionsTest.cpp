#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIViewController.hpp"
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

TEST_F(EXSUIKitExtensionsTest, ButtonTitleSizeAddsPaddingsAndTheImageOnlyWhenAsked) {
    auto button = platform::UIButton::create();
    button->setTitle("Long", platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    button->setImage(platform::UIImage::create(), platform::UIControlStateNormal);
    button->imageView()->setFrame({0, 0, 12, 12});
    const auto text = Keelbase::textSizeWithFont("Long", Keelbase::ThemeFont::BodyRegular(), 10000,
                                                 platform::NSStringDrawingUsesLineFragmentOrigin);
    ASSERT_GT(text.width, 0);
    const auto plain = titleResizeSize(*button, 4, 10, 6, false);
    EXPECT_NEAR(plain.width, text.width + 20, 0.01);
    EXPECT_NEAR(plain.height, text.height + 8, 0.01);
    const auto withImage = titleResizeSize(*button, 4, 10, 6, true);
    EXPECT_NEAR(withImage.width, text.width + 20 + 12 + 6, 0.01);
    EXPECT_NEAR(withImage.height, plain.height, 0.01);

    button->setTitle("", platform::UIControlStateNormal);
    EXPECT_GT(titleResizeSize(*button, 0, 0, 0, false).height, 0) << "an empty title still measures a line";
}

TEST_F(EXSUIKitExtensionsTest, LabelResizeUpdatesItsSizeOnceAndLowersTheBaseline) {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    label->setText("VIP 3");
    window->addSubview(label);
    const auto natural = label->intrinsicContentSize();
    titleResizeSize(*label, 2, 6);
    titleResizeSize(*label, 2, 6);  // a second call must not pile up constraints
    window->layoutIfNeeded();
    EXPECT_NEAR(label->frame().size.width, natural.width + 12, 0.01);
    EXPECT_NEAR(label->frame().size.height, natural.height + 4, 0.01);
    ASSERT_TRUE(label->attributedText());
    EXPECT_EQ(label->attributedText()->string(), "VIP 3");
    const auto offset = Keelbase::ex_baselineOffset(*label->attributedText());
    ASSERT_TRUE(offset);
    EXPECT_NEAR(*offset, label->font()->lineHeight() - natural.height, 0.01);
}

TEST_F(EXSUIKitExtensionsTest, TheNearestControllerIsFoundUpTheChain) {
    auto controller = platform::UIViewController::create();
    auto inner = platform::UIView::create();
    auto deeper = platform::UIView::create();
    controller->view()->addSubview(inner);
    inner->addSubview(deeper);
    EXPECT_EQ(ex_viewController(*deeper), nullptr) << "the controller's view is not in a window yet";
    window->addSubview(controller->view());
    EXPECT_EQ(ex_viewController(*deeper), controller);
    EXPECT_EQ(ex_viewController(*controller->view()), controller);
    auto loose = platform::UIView::create();
    EXPECT_EQ(ex_viewController(*loose), nullptr);
    auto plain = platform::UIView::create();
    window->addSubview(plain);
    EXPECT_EQ(ex_viewController(*plain), nullptr) << "the window itself is no screen";
}

TEST_F(EXSUIKitExtensionsTest, SnapshotIgnoresTheMaskAndPutsItBack) {
    auto view = platform::UIView::create(platform::CGRect{0, 0, 20, 10});
    view->setBackgroundColor(platform::UIColor::redColor());
    auto mask = platform::CALayer::create();  // empty: hides everything on screen
    view->layer()->setMask(mask);
    const auto image = asImage(*view);
    ASSERT_TRUE(image);
    const double scale = platform::UIScreen::mainScreen().scale();
    EXPECT_EQ(image->pixelWidth(), static_cast<int>(20 * scale));
    EXPECT_EQ(image->pixelHeight(), static_cast<int>(10 * scale));
    const auto pixel = image->pixelAt(image->pixelWidth() / 2, image->pixelHeight() / 2);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_EQ(view->layer()->mask(), mask);
}

TEST_F(EXSUIKitExtensionsTest, CentredPlaceholderKeepsFontAndColour) {
    auto field = platform::UITextField::create();
    const auto font = Keelbase::ThemeFont::BodyRegular();
    exs_CenterPlaceHolderAtt(*field, "Amount", Keelbase::ThemeLabel::colorDark(), font);
    const auto& placeholder = field->attributedPlaceholder();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->string(), "Amount");
    EXPECT_EQ(Keelbase::ex_alignment(*placeholder), platform::NSTextAlignment::center);
    EXPECT_EQ(*Keelbase::ex_font(*placeholder), *font);
    EXPECT_EQ(*Keelbase::ex_textColor(*placeholder), *Keelbase::ThemeLabel::colorDark());
}
