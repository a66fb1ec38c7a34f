/*
 * Draws a grid of currency buttons below a title row, the last button being a toggle that folds or
 * unfolds the hidden currencies. reloadButtons rebuilds the grid from paycoins by way of makeItems
 * and splitPayCoins, so paycoins must be set and reloadButtons called before currencies appear. A
 * tap comes back through itemDidTapAction, which uses the button's tag as an index into models, so
 * models and btnsAry must keep the same order and length.
 */
#include "tradehall/otc/EXFiatFilterView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "tradehall/base/kit/sheets/ChoiceGridLayout.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

std::shared_ptr<EXFiatFilterView> EXFiatFilterView::create() {
    auto view = std::make_shared<EXFiatFilterView>();
    view->onCreate();
    return view;
}

// The starting height of 146 is what contentHeight gives for two rows: 36 * 2 + 15 + 59.
EXFiatFilterView::EXFiatFilterView()
    : UIView(CGRect{0, 0, EXAppUIDefines::screenWidth(), 146}),
      titleLabel(UILabel::create()),
      containerView(UIView::create()),
      selectLabel(UILabel::create()),
      expandBtn(UIButton::buttonWithType(UIButtonType::custom)) {}

void EXFiatFilterView::onCreate() {
    for (auto view : std::vector<std::shared_ptr<UIView>>{titleLabel, selectLabel, expandBtn, containerView}) {
        addSubview(view);
    }
    titleLabel->setText(SheetUI::shared().localized("filter_fold_currencyType"));
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    selectLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
}

void EXFiatFilterView::layoutSubviews() {
    UIView::layoutSubviews();
    auto w = bounds().size.width;
    // At a width of 375 the chosen name ends at 330 and the arrow button spans 336 to 360, which
    // leaves the title's 15 point margin on the right too.
    titleLabel->setFrame({15, 12, w / 2 - 15, 20});
    selectLabel->setFrame({w / 2, 12, w / 2 - 45, 20});
    expandBtn->setFrame({w - 39, 10, 24, 24});
    containerView->setFrame({0, 44, w, std::max<CGFloat>(0, bounds().size.height - 44)});
}

void EXFiatFilterView::splitPayCoins() {
    showModel.clear();
    hideModel.clear();
    if (!paycoins) return;
    for (const auto& coin : paycoins()) {
        if (coin.hide == "0") showModel.push_back(coin);
        if (coin.hide == "1") hideModel.push_back(coin);
    }
}

std::vector<EXFilterItemPtr> EXFiatFilterView::makeItems() {
    splitPayCoins();
    std::vector<EXFilterItemPtr> items;
    auto add = [&items](const std::string& title, const std::string& key) {
        auto item = EXFilterItem::create();
        item->text = title;
        item->valueKey = key;
        items.push_back(item);
    };
    for (const auto& coin : showModel) add(coin.title, coin.key);
    if (isExpand) {
        for (const auto& coin : hideModel) add(coin.title, coin.key);
    }
    add(SheetUI::shared().localized(isExpand ? "common_action_hideMore" : "common_action_showMore"), "expand");
    return items;
}

void EXFiatFilterView::reloadButtons(bool unfolded) {
    for (auto& button : btnsAry) button->removeFromSuperview();
    btnsAry.clear();
    isExpand = unfolded;
    models = makeItems();
    if (models.empty()) return;
    // The view owns the buttons and they own this handler, so a strong pointer here would keep the
    // view alive for good.
    std::weak_ptr<EXFiatFilterView> weak = std::static_pointer_cast<EXFiatFilterView>(shared_from_this());
    for (std::size_t i = 0; i < models.size(); ++i) {
        auto button = EXTextButton::create(choiceFrame(i, 51, 36));
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        button->supportCheckHighlight = true;
        button->setColor(Keelbase::ThemeView::bgTab());
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), UIControlStateSelected);
        button->setTitle(models[i]->text, UIControlStateNormal);
        button->setTag(static_cast<int>(i));
        button->addTarget(
            [weak](UIControl& sender, const UIEvent*) {
                if (auto self = weak.lock()) self->itemDidTapAction(static_cast<UIButton&>(sender));
            },
            UIControlEventTouchUpInside);
        // With nothing chosen yet the first item is only displayed as chosen: selectedItemValue
        // stays empty and onFiatCallback is not called. A chosen currency that is folded away has
        // no button to highlight.
        if (!selectedItemValue.empty()) {
            button->setSelected(models[i]->valueKey == selectedItemValue);
        } else if (i == 0) {
            button->setSelected(true);
            selectLabel->setText(models[0]->text);
        }
        containerView->addSubview(button);
        btnsAry.push_back(button);
    }
}

double EXFiatFilterView::contentHeight() {
    // Counts the items for the current isExpand without touching the buttons. Three rows give 36 *
    // 3 + 15 * 2 + 59 = 197, where 59 is the container's top at 44 plus 15 below the grid.
    auto rows = static_cast<double>(choiceRows(makeItems().size()));
    return 36 * rows + 15 * (rows - 1) + 59;
}

void EXFiatFilterView::itemDidTapAction(UIButton& sender) {
    auto tag = static_cast<std::size_t>(sender.tag());
    if (tag >= models.size()) return;
    if (tag + 1 == btnsAry.size()) {
        // Flipped before the callback, so an owner that asks for contentHeight there gets the
        // height of the new state.
        isExpand = !isExpand;
        if (showMoreCallback) showMoreCallback(isExpand);
        reloadButtons(isExpand);
        return;
    }
    for (auto& button : btnsAry) button->setSelected(button.get() == &sender);
    selectLabel->setText(models[tag]->text);
    selectedItemValue = models[tag]->valueKey;
    if (onFiatCallback) onFiatCallback(selectedItemValue);
}

}  // namespace Tradehall
