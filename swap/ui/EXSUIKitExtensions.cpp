/*
 * Collects free helpers for buttons, labels, text fields and views. Most work only on the control
 * they are given, while the window mask helpers share state through the view tree: showInWindow()
 * adds a tagged mask to the root view, and getWindowMask() and removeFromWindow() find it again by
 * that tag. The label sizing helpers build on each other, one measuring and restyling the text,
 * the other turning the result into constraints.
 */
#include "swap/ui/EXSUIKitExtensions.hpp"

#include <string>

#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using platform::CGFloat;

// Casting an unlisted number would give a value that no case of setImageAndTitle() handles, so 3
// gives PositionRight while 4 and -1 give nothing.
std::optional<ButtonImagePosition> buttonImagePosition(int raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<ButtonImagePosition>(raw);
}

void setImageAndTitle(platform::UIButton& button, ButtonImagePosition type, CGFloat space) {
    // The image size is read from its current frame, so the image has to have its real size before
    // this call.
    const auto image = button.imageView()->frame().size;
    const auto label = button.titleLabel()->intrinsicContentSize();
    const CGFloat iw = image.width, ih = image.height, lw = label.width, lh = label.height, s = space / 2;
    switch (type) {
        case ButtonImagePosition::PositionTop:
            button.setTitleEdgeInsets({0, -iw, -ih - s, 0});
            button.setImageEdgeInsets({-lh - s, 0, 0, -lw});
            break;
        case ButtonImagePosition::Positionleft:
            button.setTitleEdgeInsets({0, s, 0, -s});
            button.setImageEdgeInsets({0, -s, 0, s});
            break;
        case ButtonImagePosition::PositionBottom:
            button.setTitleEdgeInsets({-ih - s, -iw, 0, 0});
            button.setImageEdgeInsets({0, 0, -lh - s, -lw});
            break;
        case ButtonImagePosition::PositionRight:
            // Equal and opposite side insets move a part without resizing it. With an image 20
            // wide, a title 50 wide and a space of 8, s is 4: the title moves left by 24, from
            // 20..70 to -4..46, and the image moves right by 54, from 0..20 to 54..74, which
            // leaves 8 between them.
            button.setTitleEdgeInsets({0, -iw - s, 0, iw + s});
            button.setImageEdgeInsets({0, lw + s, 0, -lw - s});
            break;
    }
}

void setUpAndDownText(platform::UILabel& label, std::string_view value) {
    const auto direction = Keelbase::RiseFallColor::ofDecimal(value);
    const bool rise = direction == Keelbase::RiseFall::rise;
    label.setTextColor(Keelbase::RiseFallColor::color(direction, Keelbase::ThemeLabel::colorMedium()));
    // A value that already carries a plus must not get a second one: "2.5" becomes "+2.5", while
    // "+2.5", "-1" and "0" are shown as they came.
    const bool signedAlready = !value.empty() && value.front() == '+';
    label.setText(!signedAlready && rise ? "+" + std::string(value) : std::string(value));
}

namespace {

// Null when there is no key window or it has no root controller; the mask helpers then do nothing.
std::shared_ptr<platform::UIView> rootView() {
    auto window = newKeyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    return root ? root->view() : nullptr;
}

}  // namespace

void showInWindow(const std::shared_ptr<platform::UIView>& view) {
    auto window = newKeyWindow();
    auto root = rootView();
    if (!window || !root) return;
    auto mask = platform::UIView::create(window->bounds());
    mask->setBackgroundColor(Keelbase::ThemeView::mask());
    // The view keeps its own frame inside the mask, so the caller positions it in the window's
    // coordinates.
    mask->addSubview(view);
    mask->setTag(kWindowMaskTag);
    root->addSubview(mask);
}

std::shared_ptr<platform::UIView> getWindowMask() {
    auto root = rootView();
    if (!root) return nullptr;
    // Only direct subviews are searched, in order, which matches showInWindow() adding the mask
    // straight to the root view.
    for (const auto& sub : root->subviews())
        if (sub->tag() == kWindowMaskTag) return sub;
    return nullptr;
}

void removeFromWindow() {
    if (auto mask = getWindowMask()) mask->removeFromSuperview();
}

platform::CGSize titleResizeSize(const platform::UIButton& button, CGFloat topAndBottom, CGFloat leftRight,
                                 CGFloat btnImageSpace, bool hasImage) {
    const auto s = Keelbase::titleContentSize(button, btnImageSpace, hasImage, Keelbase::ThemeFont::BodyRegular());
    // Paddings count on both sides: a 60 x 20 content with 5 above and below and 10 left and right
    // gives 80 x 30.
    return {s.width + 2 * leftRight, s.height + 2 * topAndBottom};
}

platform::CGSize titleResizedText(platform::UILabel& label, CGFloat topAndBottom, CGFloat leftRight) {
    // Measured before the text is replaced, so the returned size and the offset both come from the
    // label's original look.
    const auto size = label.intrinsicContentSize();
    if (!label.text().empty() && label.font()) {
        auto text =
            Keelbase::ex_mutableCopy(*Keelbase::ex_toNSAttributedString(label.text(), label.font(), label.textColor()));
        // A negative offset lowers the text. A line height of 16 in a label measured at 18 gives
        // -2.
        Keelbase::ex_baselineOffset(*text, label.font()->lineHeight() - size.height);
        label.setAttributedText(text);
    }
    return {size.width + 2 * leftRight, size.height + 2 * topAndBottom};
}

void titleResizeSize(platform::UILabel& label, CGFloat topAndBottom, CGFloat leftRight) {
    const auto size = titleResizedText(label, topAndBottom, leftRight);
    // The label must already be owned by a shared_ptr, because shared_from_this() is used to reach
    // its constraints.
    constraints::updateConstraints(label.shared_from_this(), [&](constraints::ConstraintMaker& make) {
        make.width().equalTo(size.width);
        make.height().equalTo(size.height);
    });
}

std::shared_ptr<platform::UIViewController> ex_viewController(const platform::UIView& view) {
    // The search begins with the view itself, so a controller's own view finds that controller
    // while it sits in a superview.
    for (auto current = view.shared_from_this(); current && current->superview(); current = current->superview())
        if (auto* controller = dynamic_cast<platform::UIViewController*>(current->nextResponder()))
            return controller->shared_from_this();
    return nullptr;
}

std::shared_ptr<platform::UIImage> asImage(platform::UIView& view) {
    const auto layer = view.layer();
    // The local pointer keeps the mask alive while the layer is without it, so the same mask can
    // be put back after drawing.
    auto mask = layer->mask();
    layer->setMask(nullptr);
    auto image = Keelbase::convertViewToImage(view);
    layer->setMask(std::move(mask));
    return image;
}

void exs_CenterPlaceHolderAtt(platform::UITextField& field, const std::string& placeholder,
                              std::shared_ptr<platform::UIColor> color, std::shared_ptr<platform::UIFont> font) {
    platform::NSTextAttributes attributes;
    attributes.foregroundColor = std::move(color);
    attributes.font = std::move(font);
    platform::NSParagraphStyle style;
    // Centring is carried by the placeholder's paragraph style, so the field's own text alignment
    // is not changed.
    style.alignment = platform::NSTextAlignment::center;
    attributes.paragraphStyle = style;
    field.setAttributedPlaceholder(platform::NSAttributedString::create(placeholder, attributes));
}

// The button comes without an action or a position; the caller adds both.
std::shared_ptr<platform::UIButton> exs_sheetCancelButton() {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setTitle(EXLanguageTools::getString("cp_overview_text56"), platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    return button;
}

}  // namespace Swap
