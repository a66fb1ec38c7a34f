/*
 * Runs the orders screen: two order pages stacked in one area under a shared menu, with one filter
 * map for both. A menu tap opens a sheet, the sheet's answer sets the menu title and one key of
 * currentFilterParam, and the page on show is reloaded with the whole map. The hidden page is not
 * told; it gets the map when clickBtn brings it forward. Both pages must exist before setEntity or
 * viewDidLoad, as make() arranges. Callbacks hold the screen weakly and do nothing once it is
 * gone.
 */
#pragma once

// The orders screen's code, for the sources that make it for one account kind.

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/ui/UIButton.hpp"
#include "tradehall/base/kit/orders/EXEntrustmentMenus.hpp"
#include "tradehall/base/kit/orders/EXOrderNames.hpp"
#include "tradehall/base/kit/orders/EXOrdersScreenVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXCoinMapSheet.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"

namespace Tradehall {

// A page title of the orders screen's bar, unselected.
std::shared_ptr<platform::UIButton> makeOrdersPageButton(const char* key);
// The selected title is the larger one.
void selectOrdersPageButton(platform::UIButton& button, bool selected);

// Positions in the list from EXEntrustMenuItem::getMenuItems(), so they have to follow its order
// if items are moved or inserted.
inline constexpr std::size_t kOrdersPairMenu = 0;
inline constexpr std::size_t kOrdersStatusMenu = 3;

template <typename Kind>
const std::shared_ptr<EXEntrustmentMenus>& EXOrdersScreenVC<Kind>::entrustMenu() {
    if (!entrustMenu_) entrustMenu_ = EXEntrustmentMenus::create(EXEntrustMenuItem::getMenuItems());
    return entrustMenu_;
}

template <typename Kind>
const std::shared_ptr<platform::UIButton>& EXOrdersScreenVC<Kind>::currentBtn() {
    if (!currentBtn_) {
        currentBtn_ = makeOrdersPageButton("contract_text_currentEntrust");
        selectOrdersPageButton(*currentBtn_, true);
    }
    return currentBtn_;
}

template <typename Kind>
const std::shared_ptr<platform::UIButton>& EXOrdersScreenVC<Kind>::historyBtn() {
    if (!historyBtn_) historyBtn_ = makeOrdersPageButton("contract_text_historyCommision");
    return historyBtn_;
}

// Keeps a copy that viewDidLoad reads for the pair menu's title, so the pair has to be set before
// the view loads to appear there.
template <typename Kind>
void EXOrdersScreenVC<Kind>::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    currentVC->setEntity(pair);
    historyVC->setEntity(pair);
}

template <typename Kind>
void EXOrdersScreenVC<Kind>::setNavCustomV() {
    setLastVC(true);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    setNavtype(NavType::list);
    const auto& bar = navCustomView();
    // The screen owns the buttons and the buttons keep these handlers, so a strong capture would
    // form a cycle and keep the screen alive.
    std::weak_ptr<EXOrdersScreenVC> weak = std::static_pointer_cast<EXOrdersScreenVC>(shared_from_this());
    for (const auto& button : {currentBtn(), historyBtn()}) {
        bar->addSubview(button);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto screen = weak.lock()) screen->clickBtn(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    constraints::makeConstraints(currentBtn(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(bar).offset(15);
        make.bottom().equalTo(bar).offset(-10);
    });
    // Hangs on the right edge of the current title, so it moves along when that title's font
    // changes. Both buttons are in the bar by now, which constraints between them need.
    constraints::makeConstraints(historyBtn(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(currentBtn()).right()).offset(15);
        make.bottom().equalTo(bar).offset(-10);
    });
}

template <typename Kind>
void EXOrdersScreenVC<Kind>::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    addChildViewController(currentVC);
    addChildViewController(historyVC);
    const auto& content = contentView();
    const auto& menu = entrustMenu();
    const auto& currentView = currentVC->view();
    const auto& historyView = historyVC->view();
    content->addSubview(currentView);
    content->addSubview(historyView);
    content->addSubview(menu);
    constraints::makeConstraints(menu, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(content);
        make.height().equalTo(EXEntrustmentMenus::kHeight);
    });
    // Both pages fill the same area below the menu, and the hidden flag decides which one shows.
    for (const auto& page : {currentView, historyView}) {
        constraints::makeConstraints(page, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(menu).bottom());
            make.left().right().bottom().equalTo(content);
        });
    }
    historyView->setHidden(true);
    std::weak_ptr<EXOrdersScreenVC> weak = std::static_pointer_cast<EXOrdersScreenVC>(shared_from_this());
    menu->onMenuActionCallback = [weak](const EXEntrustMenuItem& item) {
        if (auto screen = weak.lock()) screen->handleSheetAction(item);
    };
    if (!menu->menuItems.empty()) menu->setItemTitle(kOrdersPairMenu, entity_.showName);
}

template <typename Kind>
void EXOrdersScreenVC<Kind>::clickBtn(const platform::UIButton& sender) {
    const bool current = &sender == currentBtn().get();
    // The two sides are equal exactly when the tapped title belongs to the page on show. On the
    // history page, tapping history gives false == false and returns, unless the kind wants a
    // repeated tap to reload.
    if (!Kind::kShownTabReloads && current == (currentPage == 0)) return;
    selectOrdersPageButton(*currentBtn(), current);
    selectOrdersPageButton(*historyBtn(), !current);
    currentVC->view()->setHidden(!current);
    historyVC->view()->setHidden(current);
    currentPage = current ? 0 : 1;
    std::weak_ptr<EXEntrustmentMenus> menu = entrustMenu();
    platform::UIViewAnimation::animate(0.3, [menu, current] {
        // Hidden for current orders, shown for history; a status already chosen stays in the
        // filter map either way.
        if (auto bar = menu.lock()) bar->setItemHidden(kOrdersStatusMenu, current);
    });
    reloadShownPage();
}

template <typename Kind>
void EXOrdersScreenVC<Kind>::handleSheetAction(const EXEntrustMenuItem& item) {
    std::weak_ptr<EXOrdersScreenVC> weak = std::static_pointer_cast<EXOrdersScreenVC>(shared_from_this());
    if (item.action == EXEntrustMenuAction::mixCoinMap) {
        auto sheet = EXCoinMapSheet::create();
        sheet->filterModel = EXFilterDataModel::makeCoinPairFilter();
        // The pair filter hides its "all" item, so the sheet starts with no market.
        sheet->coinMarket = sheet->filterModel->itemListHiddenAll ? "" : "ForceALL";
        sheet->reloadItems();
        // The item is copied because the sheet answers after this call has returned.
        sheet->onCoinMapCallback = [weak, item](const std::string& answer) {
            if (auto screen = weak.lock()) screen->applyPairFilter(answer, item);
        };
        Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
        return;
    }
    const auto values = entrustMenuValues(item.action);
    int selected = 0;
    // Opens the sheet on the earlier choice. A stored value in third place gives 2; a key never
    // chosen, or a value not in the list, leaves 0, the first option.
    if (auto it = currentFilterParam.find(item.paramKey); it != currentFilterParam.end()) {
        const auto found = std::find(values.begin(), values.end(), it->second);
        if (found != values.end()) selected = static_cast<int>(found - values.begin());
    }
    auto sheet = EXActionSheetView::create();
    sheet->actionIdxCallback = [weak, item](int index) {
        if (auto screen = weak.lock()) screen->sheetSeleted(index, item);
    };
    sheet->showOptions(std::nullopt, entrustMenuTitles(item.action), selected);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

template <typename Kind>
void EXOrdersScreenVC<Kind>::sheetSeleted(int index, const EXEntrustMenuItem& item) {
    const auto texts = entrustMenuTitles(item.action);
    const auto values = entrustMenuValues(item.action);
    // Titles and values are parallel lists, so the index must fit both. The negative check comes
    // first, since -1 cast to size_t would become a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size() ||
        static_cast<std::size_t>(index) >= values.size())
        return;
    // The menu was built from the same getMenuItems() list, so a position found here is also the
    // position in the menu. When no entry has the action, the title stays but the filter is still
    // updated.
    const auto fresh = EXEntrustMenuItem::getMenuItems();
    const auto position = std::find_if(fresh.begin(), fresh.end(),
                                       [&](const EXEntrustMenuItem& entry) { return entry.action == item.action; });
    if (position != fresh.end())
        entrustMenu()->setItemTitle(static_cast<std::size_t>(position - fresh.begin()), texts[index]);
    updateFilter(item.paramKey, values[index]);
}

// For "BTC/USDT" the title keeps that text while the filter gets "btcusdt", the form
// orderRequestSymbol compares with. An empty answer stores an empty text rather than removing the
// key.
template <typename Kind>
void EXOrdersScreenVC<Kind>::applyPairFilter(const std::string& answer, const EXEntrustMenuItem& item) {
    std::string value;
    if (answer.empty()) {
        entrustMenu()->setItemTitle(kOrdersPairMenu, Keelbase::localized("common_action_allTradingPairs"));
    } else {
        value = answer;
        std::erase(value, '/');
        value = orderLower(value);
        entrustMenu()->setItemTitle(kOrdersPairMenu, answer);
    }
    updateFilter(item.paramKey, value);
}

// Replaces one key and leaves the others, so a side picked after a pair is handed over together
// with that pair.
template <typename Kind>
void EXOrdersScreenVC<Kind>::updateFilter(const std::string& key, const std::string& value) {
    currentFilterParam[key] = value;
    reloadShownPage();
}

template <typename Kind>
void EXOrdersScreenVC<Kind>::reloadShownPage() {
    if (currentPage != 0)
        historyVC->handleFilter(currentFilterParam);
    else
        currentVC->handleFilter(currentFilterParam);
}

}  // namespace Tradehall
