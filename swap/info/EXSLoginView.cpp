/*
 * Shows an image, a text and one button as either of two prompts. create builds the view tree and
 * then styles it; setupLoginUI or setupRegisterUI fills in the texts and the picture and asks for
 * layout, which stacks the parts upwards from the bottom edge. Until one of those two has run, the
 * parts are styled but have no content.
 */
#include "swap/info/EXSLoginView.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

// Views have to be made here: the constructor alone leaves content_ and imageContainer_ null, and
// layoutSubviews uses both. build runs before onCreate because onCreate styles the parts that
// build makes.
std::shared_ptr<EXSLoginView> EXSLoginView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSLoginView>(frame);
    view->build();
    view->onCreate();
    return view;
}

EXSLoginView::EXSLoginView(const platform::CGRect& frame) : platform::UIView(frame) {}

// The panel's own tree: a content view filling it, holding the image in its
// container, the text and the button.
void EXSLoginView::build() {
    content_ = platform::UIView::create(bounds());
    imageContainer_ = platform::UIView::create();
    auto image = platform::UIImageView::create();
    auto label = platform::UILabel::create();
    auto button = platform::UIButton::create();
    imageContainer_->addSubview(image);
    content_->addSubview(imageContainer_);
    content_->addSubview(label);
    content_->addSubview(button);
    addSubview(content_);
    // The locals keep the three controls alive up to this point, and their superviews do so
    // afterwards. A control taken out of the tree can therefore make its accessor return null,
    // which is why callers test the result.
    tipImageView_ = image;
    tipLabel_ = label;
    confirmButton_ = button;
}

void EXSLoginView::onCreate() {
    setBackgroundColor(platform::UIColor::clearColor());
    content_->setBackgroundColor(platform::UIColor::clearColor());
    if (auto label = tipLabel()) {
        label->setTextColor(Keelbase::ThemeLabel::colorMedium());
        // Zero lifts the limit on lines, so a long text wraps and layoutSubviews can measure its
        // full height.
        label->setNumberOfLines(0);
        label->setTextAlignment(platform::NSTextAlignment::center);
        label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    }
    if (auto button = confirmButton()) {
        button->setTitleColor(Keelbase::themeColor("bText4"), platform::UIControlStateNormal);
        Keelbase::setBackgroundColor(*button, Keelbase::themeColor("bButton"), platform::UIControlStateNormal);
        Keelbase::setBackgroundColor(*button, Keelbase::themeColor("bButton"), platform::UIControlStateSelected);
        button->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::medium));
    }
    imageContainer_->setBackgroundColor(platform::UIColor::clearColor());
}

void EXSLoginView::setupLoginUI() {
    if (auto label = tipLabel()) label->setText(EXLanguageTools::getString("cp_overview_text64"));
    if (auto image = tipImageView()) image->setImage(svg_themeImageNamed("trade_treaty_notopened"));
    if (auto button = confirmButton())
        button->setTitle(EXLanguageTools::getString("cp_overview_text67"), platform::UIControlStateNormal);
    // The new text may take more or fewer lines, which moves both the text and the image above it.
    setNeedsLayout();
}

void EXSLoginView::setupRegisterUI() {
    if (auto label = tipLabel()) label->setText(EXLanguageTools::getString("cp_overview_text65"));
    if (auto image = tipImageView()) image->setImage(svg_themeImageNamed("trade_treaty_illustration"));
    if (auto button = confirmButton())
        button->setTitle(EXLanguageTools::getString("cp_overview_text66"), platform::UIControlStateNormal);
    setNeedsLayout();
}

// Bottom up: the button 12 above the bottom, the text 26 above the button,
// the 44-point image 8 above the text.
void EXSLoginView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto b = bounds();
    content_->setFrame(b);
    auto button = confirmButton();
    auto label = tipLabel();
    auto image = tipImageView();
    if (!button || !label || !image) return;
    // In a panel 300 wide and 200 high with a text of 120 by 40, the button starts at 148, the
    // text at 148 - 26 - 40 = 82 and the image at 82 - 8 - 44 = 30.
    const double buttonTop = b.height() - 12 - 40;
    button->setFrame({0, buttonTop, b.width(), 40});
    // The height of 10000 stands for no limit, so only the panel's width makes the text wrap.
    const auto textSize = label->sizeThatFits({b.width(), 10000});
    const double textWidth = std::min(textSize.width, b.width());
    const double textTop = buttonTop - 26 - textSize.height;
    label->setFrame({(b.width() - textWidth) / 2, textTop, textWidth, textSize.height});
    imageContainer_->setFrame({(b.width() - 44) / 2, textTop - 8 - 44, 44, 44});
    image->setFrame({0, 0, 44, 44});
    // Half the height of 40 gives round ends of radius 20. The frame has to be set first, as the
    // radius is read from the bounds.
    Keelbase::extSetCornerRadius(*button, button->bounds().height() / 2);
}

}  // namespace Swap
