#include "swap/ui/EXSUIKitExtensions.hpp"

#include <string>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using platform::CGFloat;

std::optional<ButtonImagePosition> buttonImagePosition(int raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<ButtonImagePosition>(raw);
}

void setImageAndTitle(platform::UIButton& button, ButtonImagePosition type, CGFloat space) {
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
            button.setTitleEdgeInsets({0, -iw - s, 0, iw + s});
            button.setImageEdgeInsets({0, lw + s, 0, -lw - s});
            break;
    }
}

void setUpAndDownText(platform::UILabel& label, std::string_view value) {
    const bool rise = Keelbase::isBig(value, "0.00");
    if (Keelbase::isSmall(value, "0.00"))
        label.setTextColor(Keelbase::ThemekLine::down());
    else if (rise)
        label.setTextColor(Keelbase::ThemekLine::up());
    else
        label.setTextColor(Keelbase::ThemeLabel::colorMedium());
    const bool signedAlready = !value.empty() && value.front() == '+';
    label.setText(!signedAlready && rise ? "+" + std::string(value) : std::string(value));
}

namespace {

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
    mask->addSubview(view);
    mask->setTag(kWindowMaskTag);
    root->addSubview(mask);
}

std::shared_ptr<platform::UIView> getWindowMask() {
    auto root = rootView();
    if (!root) return nullptr;
    for (const auto& sub : root->subviews())
        if (sub->tag() == kWindowMaskTag) return sub;
    return nullptr;
}

void removeFromWindow() {
    if (auto mask = getWindowMask()) mask->removeFromSuperview();
}

}  // namespace Swap
