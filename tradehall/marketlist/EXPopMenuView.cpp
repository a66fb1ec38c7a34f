/*
 * Shows a row of text buttons in a popover and hands the tapped item to the caller. pop stores the
 * items, has setMenuData build the buttons and work out the size, and shows the result;
 * layoutSubviews centres the strip and its arrow, and itemClick reports the choice and dismisses.
 * A button's tag is its index in acionItems, so buttons and items must be replaced together. The
 * `show` flag holds from pop until the dismissal.
 */
#include "tradehall/marketlist/EXPopMenuView.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/core/Log.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace Tradehall {

namespace {

// A menu button keeps the width measured for its title, whatever its
// intrinsic size, so the strip lines the buttons up at those widths.
class EXPopMenuButton : public platform::UIButton {
public:
    EXPopMenuButton(platform::CGFloat width, platform::CGFloat height)
        : platform::UIButton(platform::CGRect{0, 0, width, height}), size_{width, height} {}
    platform::CGSize intrinsicContentSize() const override { return size_; }

private:
    platform::CGSize size_;
};

constexpr platform::CGFloat kButtonSpacing = 10;

}  // namespace

platform::UIFontPtr PopMenuItem::defaultFont() {
    return Keelbase::ThemeFont::BodyMedium();
}

// The pointer is never deleted, so the menu is not torn down among the static objects at exit. It
// has to be a shared pointer because pop calls shared_from_this.
const std::shared_ptr<EXPopMenuView>& EXPopMenuView::memuView() {
    // Shared by every list for the program's whole life.
    static auto* const instance = new std::shared_ptr<EXPopMenuView>(std::make_shared<EXPopMenuView>());
    return *instance;
}

EXPopMenuView::EXPopMenuView(const platform::CGRect& frame) : platform::UIView(frame) {}

const std::shared_ptr<platform::UIStackView>& EXPopMenuView::containerView() {
    if (!containerView_) {
        containerView_ = platform::UIStackView::create();
        containerView_->setAxis(platform::UILayoutConstraintAxis::horizontal);
        containerView_->setDistribution(platform::UIStackViewDistribution::fill);
        containerView_->setSpacing(kButtonSpacing);
        containerView_->layer()->setCornerRadius(4);
        containerView_->setClipsToBounds(true);
        addSubview(containerView_);
    }
    return containerView_;
}

const std::shared_ptr<platform::UIImageView>& EXPopMenuView::arrowImage() {
    if (!arrowImage_) {
        arrowImage_ = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("arrow_down_black"));
        arrowImage_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
        addSubview(arrowImage_);
    }
    return arrowImage_;
}

void EXPopMenuView::pop(const std::shared_ptr<platform::UIView>& source, std::vector<PopMenuItem> items,
                        std::function<void(const PopMenuItem&)> handler) {
    // A call while the menu is up is dropped whole: neither its items nor its handler are kept.
    if (show) return;
    show = true;
    acionItems = std::move(items);
    popover = Keelbase::EXPopover::create(Keelbase::EXPopover::commonTradePopOption(), nullptr, nullptr);
    popover->margin = magin;
    popover->showBlackOverlay = false;
    popover->popoverType = Keelbase::EXPopoverType::up;
    popover->arrowSize = arrowSize;
    popover->popoverColor = Keelbase::extColorWithHex("#303133", 1);
    // This view holds the popover and the popover holds the handler, so a strong pointer here
    // would form a cycle.
    std::weak_ptr<EXPopMenuView> weak = std::static_pointer_cast<EXPopMenuView>(shared_from_this());
    popover->didDismissHandler = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before dismissend runs, so a pop made from that callback is not refused.
        self->show = false;
        if (self->dismissend) self->dismissend();
    };
    // Size, frame and layout are settled before show, so the popover receives a content view in
    // its final shape.
    const auto size = setMenuData(acionItems);
    setFrame({0, 0, size.width, size.height});
    clickViewBlock = std::move(handler);
    layoutIfNeeded();
    popover->show(shared_from_this(), source);
    // Without a window nothing shows and no dismissal would ever reopen the menu.
    if (!popover->superview()) show = false;
}

// Rebuilds the strip from nothing and returns the size the menu needs; applying that size is left
// to the caller.
platform::CGSize EXPopMenuView::setMenuData(const std::vector<PopMenuItem>& items) {
    const auto& container = containerView();
    // The loop runs over a copy because removal changes the container's own list. Ending the
    // arrangement does not take a view out of the hierarchy, hence the second call.
    for (const auto& view : std::vector(container->arrangedSubviews())) {
        container->removeArrangedSubview(view);
        view->removeFromSuperview();
    }
    btnItems.clear();
    std::weak_ptr<EXPopMenuView> weak = std::static_pointer_cast<EXPopMenuView>(shared_from_this());
    platform::CGFloat total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const auto measured =
            Keelbase::textSizeWithFont(item.name, item.tilteFont, 300, platform::NSStringDrawingUsesLineFragmentOrigin);
        // Adds 5 points on either side of the title: a text 40 wide gets a button 50 wide.
        const platform::CGFloat width = measured.width + 10;
        auto button = std::make_shared<EXPopMenuButton>(width, btnH);
        button->setTitle(item.name, platform::UIControlStateNormal);
        button->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
        button->titleLabel()->setFont(item.tilteFont);
        button->setTag(static_cast<int>(i));
        button->addTarget(
            [weak](platform::UIControl& control, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->itemClick(static_cast<platform::UIButton&>(control));
            },
            platform::UIControlEventTouchUpInside);
        button->setFrame({0, 0, width, btnH});
        container->addArrangedSubview(button);
        btnItems.push_back(button);
        total += width;
    }
    setNeedsLayout();
    // The total holds button widths alone, so the 30 has to cover the gaps as well as the sides.
    // Buttons of 50 and 60 give 140: the strip takes 120 with its gap, and 10 is left on each
    // side.
    return {total + 30, 2 * topBottomMargin + btnH};
}

void EXPopMenuView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto bounds = this->bounds();
    platform::CGFloat strip = 0;
    for (const auto& button : btnItems) strip += button->intrinsicContentSize().width;
    // Gaps lie between buttons, so there is one fewer than buttons. The guard also keeps an empty
    // list away from the subtraction, where the unsigned size would wrap round.
    if (btnItems.size() > 1) strip += kButtonSpacing * static_cast<platform::CGFloat>(btnItems.size() - 1);
    containerView()->setFrame({(bounds.size.width - strip) / 2, topBottomMargin, strip, btnH});
    // The arrow is drawn at 1.2 times the popover's arrow height and centred on the bottom edge.
    // For a height of 10 it is 12 tall, with 6 inside the bounds and 6 below, so clipping this
    // view would cut it in half.
    const platform::CGFloat arrowH = arrowSize.height * 1.2;
    const platform::CGFloat arrowW = arrowH * ArrowScale;
    arrowImage()->setFrame({(bounds.size.width - arrowW) / 2, bounds.size.height - arrowH / 2, arrowW, arrowH});
}

void EXPopMenuView::itemClick(platform::UIButton& btn) {
    platform::log(platform::LogLevel::Debug, "pop menu item " + std::to_string(btn.tag()));
    const auto index = static_cast<std::size_t>(btn.tag());
    // A negative tag turns into a huge index in the cast and fails the range check, leaving just
    // the dismissal. The handler runs before the menu is dismissed.
    if (clickViewBlock && index < acionItems.size()) clickViewBlock(acionItems[index]);
    popover->dismiss();
}

// Widens the touch area of short menus: a touch on the background or the strip, not on a button,
// still goes to one. With two buttons the middle decides, so in a menu 140 wide x = 69 picks the
// first and x = 70 the second. A touch outside gives null and is returned as it is, and longer
// menus keep the normal result.
std::shared_ptr<platform::UIView> EXPopMenuView::hitTest(platform::CGPoint point, const platform::UIEvent* event) {
    auto hit = platform::UIView::hitTest(point, event);
    if (hit.get() != this && !std::dynamic_pointer_cast<platform::UIStackView>(hit)) return hit;
    if (btnItems.size() == 1) return btnItems[0];
    if (btnItems.size() == 2) return point.x < bounds().size.width / 2 ? btnItems[0] : btnItems[1];
    return hit;
}

}  // namespace Tradehall
