/*
 * Runs a small menu of text buttons, and builds a tappable guide view with two labels. A caller
 * opens the menu with pop, which stores the entries and the callback before handing the view to
 * the presenting helper. A tap comes back through itemClick, which uses the button's tag to find
 * the entry, so the stored entries must match the buttons on screen. Filling and layout read the
 * same geometry values, so the measured size fits the placed buttons.
 */
#include "swap/ui/EXPopMenuView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Swap {

using namespace platform;
using constraints::ConstraintMaker;

namespace {

// Shared by every contract list for the run.
struct SwapPopMenuSlot {
    std::shared_ptr<EXPopMenuView> menu = EXPopMenuView::create();
};

}  // namespace

const std::shared_ptr<EXPopMenuView>& EXPopMenuView::memuView() {
    // The menu lives in the current context's slot, so its show flag, entries and callback are
    // common to everyone who asks for it there.
    return platform::AppContext::current().get<SwapPopMenuSlot>().menu;
}

std::shared_ptr<EXPopMenuView> EXPopMenuView::create(const CGRect& frame) {
    auto menu = std::make_shared<EXPopMenuView>(frame);
    menu->addSubview(menu->containerView);
    menu->addSubview(menu->arrowImage);
    return menu;
}

EXPopMenuView::EXPopMenuView(const CGRect& frame)
    : UIView(frame), containerView(Keelbase::makePopMenuStack()), arrowImage(Keelbase::makePopMenuArrow()) {}

CGRect EXPopMenuView::setMenuData(const std::vector<PopMenuItem>& items) {
    std::vector<Keelbase::PopMenuEntry> entries;
    for (const auto& item : items) entries.push_back({item.name, item.tilteFont});
    // The buttons belong to this menu, so a strong pointer in their tap handler would form a cycle
    // and keep the menu alive.
    std::weak_ptr<EXPopMenuView> weak = std::static_pointer_cast<EXPopMenuView>(shared_from_this());
    const auto size =
        Keelbase::fillPopMenuStrip(*containerView, btnItems, entries, geometry(), [weak](UIButton& button) {
            if (auto self = weak.lock()) self->itemClick(button);
        });
    setNeedsLayout();
    return {0, 0, size.width, size.height};
}

void EXPopMenuView::pop(const std::shared_ptr<UIView>& fromView, std::vector<PopMenuItem> acionItem,
                        std::function<void(const PopMenuItem&)> callBack) {
    if (show) return;
    show = true;
    // Kept as a member because itemClick looks the tapped entry up here later, after this call has
    // returned.
    acionItems = std::move(acionItem);
    setFrame(setMenuData(acionItems));
    clickViewBlock = std::move(callBack);
    Keelbase::presentPopMenu(std::static_pointer_cast<EXPopMenuView>(shared_from_this()), fromView, magin, arrowSize);
}

void EXPopMenuView::itemClick(UIButton& btn) {
    const auto index = static_cast<std::size_t>(btn.tag());
    // With three entries, tags 0 to 2 reach the callback. A negative tag turns into a huge
    // unsigned value and fails the same range check, and the popover is dismissed either way.
    if (clickViewBlock && index < acionItems.size()) clickViewBlock(acionItems[index]);
    popover->dismiss();
}

std::shared_ptr<UIView> EXPopMenuView::hitTest(CGPoint point, const UIEvent* event) {
    // The ordinary hit test runs first; the helper then settles the final target from that result,
    // the point and the buttons.
    return Keelbase::popMenuHitTarget(UIView::hitTest(point, event), *this, point, btnItems);
}

void EXPopMenuView::layoutSubviews() {
    UIView::layoutSubviews();
    Keelbase::layoutPopMenu(*this, *containerView, *arrowImage, btnItems, geometry());
}

PopGuideItem::PopGuideItem()
    : textColor(UIColor::whiteColor()),
      tilteFont(Keelbase::ThemeFont::BodyBold()),
      subtitleFont(Keelbase::ThemeFont::SecondaryBold()) {}

std::shared_ptr<EXPopGuidItemView> EXPopGuidItemView::create(const CGRect& frame) {
    auto view = std::make_shared<EXPopGuidItemView>(frame);
    // Building waits until a shared pointer owns the view, because build calls shared_from_this,
    // which fails inside the constructor.
    view->build();
    return view;
}

EXPopGuidItemView::EXPopGuidItemView(const CGRect& frame) : UIView(frame) {
    titleLabel = UILabel::create();
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    titleLabel->setTextAlignment(NSTextAlignment::left);
    subTitleLabel = UILabel::create();
    subTitleLabel->setNumberOfLines(0);
    subTitleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    subTitleLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    subTitleLabel->setTextAlignment(NSTextAlignment::right);
}

void EXPopGuidItemView::build() {
    addSubview(titleLabel);
    addSubview(subTitleLabel);
    constraints::makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(marginTopBottom);
        make.left().equalToSuperview().offset(marginLeftRight);
        make.right().equalToSuperview().offset(-marginLeftRight);
        make.centerX().equalToSuperview();
    });
    // The subtitle hangs from the title's bottom edge, so a title that wraps onto more lines
    // pushes it down.
    constraints::makeConstraints(subTitleLabel, [this](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(itemsSpacing);
        make.right().equalToSuperview().offset(-marginLeftRight);
    });
    std::weak_ptr<EXPopGuidItemView> weak = std::static_pointer_cast<EXPopGuidItemView>(shared_from_this());
    addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        auto self = weak.lock();
        // The callback is read at the moment of the tap, so it can be set or replaced after the
        // view is created.
        if (self && self->tapCallBack) self->tapCallBack();
    }));
}

}  // namespace Swap
