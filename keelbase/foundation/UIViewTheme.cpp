#include "keelbase/foundation/UIViewTheme.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

void setThemebg(platform::UIView& view, std::optional<std::string_view> key) {
    if (!key) return;
    view.setBackgroundColor(themebgColor(*key));
}

std::string themebg(const platform::UIView&) {
    return {};
}

void setBorderC(platform::UIView& view, std::optional<std::string_view> key) {
    if (!key) return;
    view.layer()->setBorderColor(themeColor(*key));
}

std::string borderC(const platform::UIView&) {
    return {};
}

void setThemeIcon(platform::UIImageView& view, std::optional<std::string_view> imageName) {
    if (!imageName) return;
    view.setImage(UIImageTheme::themeImageNamed(*imageName));
}

std::string themeIcon(const platform::UIImageView&) { return {}; }

void setThemeIcon(platform::UIButton& button, std::optional<std::string_view> imageName) {
    if (!imageName) return;
    button.setImage(UIImageTheme::themeImageNamed(*imageName), platform::UIControlStateNormal);
}

std::string themeIcon(const platform::UIButton&) { return {}; }

void setTitleC(platform::UIButton& button, std::optional<std::string_view> key) {
    if (!key) return;
    button.setTitleColor(themeColor(*key), platform::UIControlStateNormal);
}

std::string titleC(const platform::UIButton&) { return {}; }

void setHtitleC(platform::UIButton& button, std::optional<std::string_view> key) {
    if (!key) return;
    button.setTitleColor(themeColor(*key), platform::UIControlStateHighlighted);
}

std::string htitleC(const platform::UIButton&) { return {}; }

void setThemeTxtColor(platform::UILabel& label, std::optional<std::string_view> key) {
    if (!key) return;
    label.setTextColor(themeColor(*key));
}

std::string themeTxtColor(const platform::UILabel&) { return {}; }

void setTitleC(platform::UITextField& field, std::optional<std::string_view> key) {
    if (!key) return;
    field.setTextColor(themeColor(*key));
}

std::string titleC(const platform::UITextField&) { return {}; }

void setCorneradius(platform::UIView& view, platform::CGFloat radius) {
    view.layer()->setCornerRadius(radius);
    view.layer()->setMasksToBounds(radius > 0);
}

platform::CGFloat corneradius(const platform::UIView& view) {
    return view.layer()->cornerRadius();
}

void setBorderW(platform::UIView& view, platform::CGFloat width) {
    view.layer()->setBorderWidth(width);
}

platform::CGFloat borderW(const platform::UIView& view) {
    return view.layer()->borderWidth();
}

platform::NSLayoutConstraintPtr setMultiplier(const platform::NSLayoutConstraintPtr& constraint,
                                              platform::CGFloat multiplier) {
    if (!constraint) return constraint;
    auto first = constraint->firstItem();
    if (!first) return constraint;
    constraint->setActive(false);
    auto replacement = platform::NSLayoutConstraint::constraintWithItem(
        first, constraint->firstAttribute(), constraint->relation(), constraint->secondItem(),
        constraint->secondAttribute(), multiplier, constraint->constant());
    replacement->setPriority(constraint->priority());
    replacement->setShouldBeArchived(constraint->shouldBeArchived());
    replacement->setIdentifier(constraint->identifier());
    replacement->setActive(true);
    return replacement;
}

}  // namespace Keelbase
