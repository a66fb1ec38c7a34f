#include "tradehall/base/kit/views/EXPopMenuView.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/misc/PopMenuStrip.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"

namespace Tradehall {

platform::UIFontPtr PopMenuItem::defaultFont() {
    return Keelbase::ThemeFont::BodyMedium();
}

namespace {

// Shared by every list for the whole run.
struct SharedPopMenuView {
    std::shared_ptr<EXPopMenuView> view = std::make_shared<EXPopMenuView>();
};

}  // namespace

const std::shared_ptr<EXPopMenuView>& EXPopMenuView::memuView() {
    return platform::AppContext::current().get<SharedPopMenuView>().view;
}

EXPopMenuView::EXPopMenuView(const platform::CGRect& frame) : platform::UIView(frame) {}

const std::shared_ptr<platform::UIStackView>& EXPopMenuView::containerView() {
    if (!containerView_) {
        containerView_ = Keelbase::makePopMenuStack();
        addSubview(containerView_);
    }
    return containerView_;
}

const std::shared_ptr<platform::UIImageView>& EXPopMenuView::arrowImage() {
    if (!arrowImage_) {
        arrowImage_ = Keelbase::makePopMenuArrow();
        addSubview(arrowImage_);
    }
    return arrowImage_;
}

void EXPopMenuView::pop(const std::shared_ptr<platform::UIView>& source, std::vector<PopMenuItem> items,
                        std::function<void(const PopMenuItem&)> handler) {
    if (show) return;
    show = true;
    acionItems = std::move(items);
    const auto size = setMenuData(acionItems);
    setFrame({0, 0, size.width, size.height});
    clickViewBlock = std::move(handler);
    Keelbase::presentPopMenu(std::static_pointer_cast<EXPopMenuView>(shared_from_this()), source, magin, arrowSize);
}

platform::CGSize EXPopMenuView::setMenuData(const std::vector<PopMenuItem>& items) {
    std::vector<Keelbase::PopMenuEntry> entries;
    for (const auto& item : items) entries.push_back({item.name, item.tilteFont});
    std::weak_ptr<EXPopMenuView> weak = std::static_pointer_cast<EXPopMenuView>(shared_from_this());
    const auto size = Keelbase::fillPopMenuStrip(
        *containerView(), btnItems, entries, {topBottomMargin, btnH, arrowSize}, [weak](platform::UIButton& button) {
            if (auto self = weak.lock()) self->itemClick(button);
        });
    setNeedsLayout();
    return size;
}

void EXPopMenuView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    Keelbase::layoutPopMenu(*this, *containerView(), *arrowImage(), btnItems, {topBottomMargin, btnH, arrowSize});
}

void EXPopMenuView::itemClick(platform::UIButton& btn) {
    platform::log(platform::LogLevel::Debug, "pop menu item " + std::to_string(btn.tag()));
    const auto index = static_cast<std::size_t>(btn.tag());
    if (clickViewBlock && index < acionItems.size()) clickViewBlock(acionItems[index]);
    popover->dismiss();
}

std::shared_ptr<platform::UIView> EXPopMenuView::hitTest(platform::CGPoint point, const platform::UIEvent* event) {
    return Keelbase::popMenuHitTarget(platform::UIView::hitTest(point, event), *this, point, btnItems);
}

}  // namespace Tradehall
