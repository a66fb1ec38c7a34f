#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"

#include <mutex>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/extensions/UIStackViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/buttons/EXTopIconBtn.hpp"

namespace Tradehall {

EXAssetToolBarItem EXAssetToolBarItem::make(EXAssetToolBarAction action, const char* titleKey, const char* icon) {
    EXAssetToolBarItem item;
    item.action = action;
    item.title = Keelbase::localized(titleKey);
    item.iconImageName = icon;
    return item;
}

std::shared_ptr<EXAssetToolBar> EXAssetToolBar::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXAssetToolBar")) return;
        // Equal buttons across the whole width.
        NibBaseView::registerNib("EXAssetToolBar", [](NibBaseView& owner) {
            auto& bar = static_cast<EXAssetToolBar&>(owner);
            auto content = platform::UIView::create();
            bar.containerView = platform::UIStackView::create();
            bar.containerView->setAxis(platform::UILayoutConstraintAxis::horizontal);
            bar.containerView->setDistribution(platform::UIStackViewDistribution::fillEqually);
            content->addSubview(bar.containerView);
            constraints::makeConstraints(bar.containerView, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(8);
                make.right().equalTo(content).offset(-8);
                make.top().bottom().equalTo(content);
            });
            return content;
        });
    });
    return NibBaseView::create<EXAssetToolBar>();
}

void EXAssetToolBar::setItems(std::vector<EXAssetToolBarItem> items) {
    if (!iconBtnsContainer.empty()) {
        if (containerView) Keelbase::removeAllArrangedSubviews(*containerView);
        iconBtnsContainer.clear();
    }
    toolbarItems = std::move(items);
    std::weak_ptr<EXAssetToolBar> weak = std::static_pointer_cast<EXAssetToolBar>(shared_from_this());
    for (std::size_t i = 0; i < toolbarItems.size(); ++i) {
        auto button = EXTopIconBtn::create();
        button->onTapGesture = [weak, i] {
            if (auto self = weak.lock()) self->itemTapped(i);
        };
        if (button->titleLabel) button->titleLabel->setText(toolbarItems[i].title);
        if (button->topIcon) button->topIcon->setImage(svgIconImage(toolbarItems[i].iconImageName, false));
        if (containerView) containerView->addArrangedSubview(button);
        iconBtnsContainer.push_back(std::move(button));
    }
}

void EXAssetToolBar::itemTapped(std::size_t index) {
    if (onToolBarSelected && index < toolbarItems.size()) onToolBarSelected(toolbarItems[index].action);
}

}  // namespace Tradehall
