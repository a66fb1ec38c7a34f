#include "keelbase/foundation/UIViewTheme.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CALayer.hpp"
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
