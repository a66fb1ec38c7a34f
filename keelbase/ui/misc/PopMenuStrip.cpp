/*
 * Builds and lays out a small pop-up menu: a horizontal strip of text buttons with an arrow at the
 * bottom edge. fillPopMenuStrip makes the buttons from the entries and returns the size the menu
 * needs; layoutPopMenu later centres the strip from those same buttons, so it has to run after
 * filling. popMenuHitTarget passes touches that miss the buttons on to one of them, and
 * makePopMenuPopover supplies the popover.
 */
#include "keelbase/ui/misc/PopMenuStrip.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Keelbase {

namespace {

// A menu button keeps the width measured for its title, whatever its
// intrinsic size, so the strip lines the buttons up at those widths.
class PopMenuButton : public platform::UIButton {
public:
    PopMenuButton(platform::CGFloat width, platform::CGFloat height)
        : platform::UIButton(platform::CGRect{0, 0, width, height}), size_{width, height} {}
    // layoutPopMenu reads the measured width back through this override, so both functions work
    // from the same number.
    platform::CGSize intrinsicContentSize() const override { return size_; }

private:
    platform::CGSize size_;
};

}  // namespace

std::shared_ptr<platform::UIStackView> makePopMenuStack() {
    auto stack = platform::UIStackView::create();
    stack->setAxis(platform::UILayoutConstraintAxis::horizontal);
    stack->setDistribution(platform::UIStackViewDistribution::fill);
    stack->setSpacing(kPopMenuButtonSpacing);
    stack->layer()->setCornerRadius(4);
    stack->setClipsToBounds(true);
    return stack;
}

std::shared_ptr<platform::UIImageView> makePopMenuArrow() {
    auto arrow = platform::UIImageView::create(UIImageTheme::themeImageNamed("arrow_down_black"));
    arrow->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    return arrow;
}

platform::CGSize fillPopMenuStrip(platform::UIStackView& strip,
                                  std::vector<std::shared_ptr<platform::UIButton>>& buttons,
                                  const std::vector<PopMenuEntry>& entries, const PopMenuGeometry& geometry,
                                  const std::function<void(platform::UIButton&)>& tapped) {
    // The loop walks a copy because removing a view changes the strip's own list. Both removals
    // are needed: removeArrangedSubview alone ends the arranging but leaves the view on screen as
    // a subview.
    for (const auto& view : std::vector(strip.arrangedSubviews())) {
        strip.removeArrangedSubview(view);
        view->removeFromSuperview();
    }
    buttons.clear();
    platform::CGFloat total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const auto measured =
            textSizeWithFont(entry.name, entry.font, 300, platform::NSStringDrawingUsesLineFragmentOrigin);
        const platform::CGFloat width = measured.width + 10;
        auto button = std::make_shared<PopMenuButton>(width, geometry.btnH);
        button->setTitle(entry.name, platform::UIControlStateNormal);
        button->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
        button->titleLabel()->setFont(entry.font);
        // The tag is the entry's index, which lets the tapped callback tell which entry a button
        // stands for.
        button->setTag(static_cast<int>(i));
        button->addTarget(
            [tapped](platform::UIControl& control, const platform::UIEvent*) {
                if (tapped) tapped(static_cast<platform::UIButton&>(control));
            },
            platform::UIControlEventTouchUpInside);
        button->setFrame({0, 0, width, geometry.btnH});
        strip.addArrangedSubview(button);
        buttons.push_back(button);
        total += width;
    }
    // Texts measuring 40 and 50 give buttons of 50 and 60, so the menu is 110 + 30 = 140 wide. The
    // gaps between buttons are not in the total and come out of the 30. With no entries the width
    // is just 30.
    return {total + 30, 2 * geometry.topBottomMargin + geometry.btnH};
}

void layoutPopMenu(platform::UIView& menu, platform::UIView& strip, platform::UIView& arrow,
                   const std::vector<std::shared_ptr<platform::UIButton>>& buttons, const PopMenuGeometry& geometry) {
    const auto bounds = menu.bounds();
    platform::CGFloat width = 0;
    for (const auto& button : buttons) width += button->intrinsicContentSize().width;
    // The size check matters for an empty list too: size() - 1 is unsigned and would wrap to a
    // huge number.
    if (buttons.size() > 1) width += kPopMenuButtonSpacing * static_cast<platform::CGFloat>(buttons.size() - 1);
    strip.setFrame({(bounds.size.width - width) / 2, geometry.topBottomMargin, width, geometry.btnH});
    const platform::CGFloat arrowH = geometry.arrowSize.height * 1.2;
    const platform::CGFloat arrowW = arrowH * kPopMenuArrowScale;
    // The arrow is centred on the menu's bottom edge, so half of it hangs below. An arrowSize
    // height of 10 becomes 12, and the frame starts 6 above the edge.
    arrow.setFrame({(bounds.size.width - arrowW) / 2, bounds.size.height - arrowH / 2, arrowW, arrowH});
}

std::shared_ptr<platform::UIView> popMenuHitTarget(const std::shared_ptr<platform::UIView>& hit,
                                                   const platform::UIView& menu, platform::CGPoint point,
                                                   const std::vector<std::shared_ptr<platform::UIButton>>& buttons) {
    // A hit on a button, or no hit at all, goes back unchanged; only touches on the menu itself or
    // on a stack view are redirected.
    if (hit.get() != &menu && !std::dynamic_pointer_cast<platform::UIStackView>(hit)) return hit;
    if (buttons.size() == 1) return buttons[0];
    // The split is the middle of the menu, not the border between the buttons: in a menu 140 wide,
    // x = 69 goes to the first and x = 70 to the second. The point must therefore be in the menu's
    // coordinates. With no buttons, or three or more, the hit stays as it was.
    if (buttons.size() == 2) return point.x < menu.bounds().size.width / 2 ? buttons[0] : buttons[1];
    return hit;
}

std::shared_ptr<EXPopover> makePopMenuPopover(platform::CGFloat margin, platform::CGSize arrowSize) {
    auto popover = EXPopover::create(EXPopover::commonTradePopOption(), nullptr, nullptr);
    // These fields are assigned after create, so they replace whatever the common options put
    // there.
    popover->margin = margin;
    popover->showBlackOverlay = false;
    popover->popoverType = EXPopoverType::up;
    popover->arrowSize = arrowSize;
    popover->popoverColor = extColorWithHex("#303133", 1);
    return popover;
}

}  // namespace Keelbase
