#include "tradehall/margin/EXLeverEntrustVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/orders/EXEntrustmentMenus.hpp"
#include "tradehall/orders/EXOrderNames.hpp"
#include "tradehall/screens/NavCustomView.hpp"
#include "tradehall/sheets/EXActionSheetView.hpp"
#include "tradehall/sheets/EXCoinMapSheet.hpp"
#include "tradehall/sheets/EXFilterDataModel.hpp"

namespace Tradehall {

namespace {

constexpr std::size_t kLeverPairMenu = 0;
constexpr std::size_t kLeverStatusMenu = 3;

std::shared_ptr<platform::UIButton> leverTabButton(const char* key) {
    auto button = platform::UIButton::create();
    button->setTitle(Keelbase::localized(key), platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
    button->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    return button;
}

void selectLeverTab(platform::UIButton& button, bool selected) {
    button.setSelected(selected);
    button.titleLabel()->setFont(selected ? Keelbase::ThemeFont::H1Bold() : Keelbase::ThemeFont::HeadBold());
    // The other font needs another width.
    button.invalidateIntrinsicContentSize();
    if (auto bar = button.superview()) bar->setNeedsLayout();
}

}  // namespace

void EXLeverageCurrentVC::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    mainView()->entity = pair;
    mainView()->loadOrders();
}

void EXLeverageCurrentVC::handleFilter(const std::map<std::string, std::string>& filter) {
    filterData = filter;
    mainView()->filterData = filter;
    Keelbase::scroll(*mainView()->tableView(), Keelbase::scrollsTo::top, false);
    mainView()->loadOrders();
}

void EXLeverageHistoryVC::didMakeMainView(EXLeverageHistoryView& list) {
    list.owner = std::static_pointer_cast<platform::UIViewController>(shared_from_this());
}

void EXLeverageHistoryVC::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    mainView()->setEntity(pair);
}

void EXLeverageHistoryVC::handleFilter(const std::map<std::string, std::string>& filter) {
    filterData = filter;
    mainView()->filterData = filter;
    mainView()->page = 1;
    Keelbase::scroll(*mainView()->tableView(), Keelbase::scrollsTo::top, false);
    mainView()->loadOrders();
}

std::shared_ptr<EXLeverEntrustVC> EXLeverEntrustVC::create() {
    auto screen = std::make_shared<EXLeverEntrustVC>();
    screen->currentVC = EXLeverageCurrentVC::create();
    screen->historyVC = EXLeverageHistoryVC::create();
    return screen;
}

const std::shared_ptr<EXEntrustmentMenus>& EXLeverEntrustVC::entrustMenu() {
    if (!entrustMenu_) entrustMenu_ = EXEntrustmentMenus::create(EXEntrustMenuItem::getMenuItems());
    return entrustMenu_;
}

const std::shared_ptr<platform::UIButton>& EXLeverEntrustVC::currentBtn() {
    if (!currentBtn_) {
        currentBtn_ = leverTabButton("contract_text_currentEntrust");
        selectLeverTab(*currentBtn_, true);
    }
    return currentBtn_;
}

const std::shared_ptr<platform::UIButton>& EXLeverEntrustVC::historyBtn() {
    if (!historyBtn_) historyBtn_ = leverTabButton("contract_text_historyCommision");
    return historyBtn_;
}

void EXLeverEntrustVC::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    currentVC->setEntity(pair);
    historyVC->setEntity(pair);
}

void EXLeverEntrustVC::setNavCustomV() {
    setLastVC(true);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    setNavtype(NavType::list);
    const auto& bar = navCustomView();
    std::weak_ptr<EXLeverEntrustVC> weak = std::static_pointer_cast<EXLeverEntrustVC>(shared_from_this());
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
    constraints::makeConstraints(historyBtn(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(currentBtn()).right()).offset(15);
        make.bottom().equalTo(bar).offset(-10);
    });
}

void EXLeverEntrustVC::viewDidLoad() {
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
    for (const auto& page : {currentView, historyView}) {
        constraints::makeConstraints(page, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(menu).bottom());
            make.left().right().bottom().equalTo(content);
        });
    }
    historyView->setHidden(true);
    std::weak_ptr<EXLeverEntrustVC> weak = std::static_pointer_cast<EXLeverEntrustVC>(shared_from_this());
    menu->onMenuActionCallback = [weak](const EXEntrustMenuItem& item) {
        if (auto screen = weak.lock()) screen->handleSheetAction(item);
    };
    if (!menu->menuItems.empty()) menu->setItemTitle(kLeverPairMenu, entity_.showName);
}

void EXLeverEntrustVC::clickBtn(const platform::UIButton& sender) {
    const bool current = &sender == currentBtn().get();
    if (current == (currentPage == 0)) return;
    selectLeverTab(*currentBtn(), current);
    selectLeverTab(*historyBtn(), !current);
    currentVC->view()->setHidden(!current);
    historyVC->view()->setHidden(current);
    currentPage = current ? 0 : 1;
    std::weak_ptr<EXEntrustmentMenus> menu = entrustMenu();
    platform::UIViewAnimation::animate(0.3, [menu, current] {
        if (auto bar = menu.lock()) bar->setItemHidden(kLeverStatusMenu, current);
    });
    reloadShownPage();
}

void EXLeverEntrustVC::handleSheetAction(const EXEntrustMenuItem& item) {
    std::weak_ptr<EXLeverEntrustVC> weak = std::static_pointer_cast<EXLeverEntrustVC>(shared_from_this());
    if (item.action == EXEntrustMenuAction::mixCoinMap) {
        auto sheet = EXCoinMapSheet::create();
        sheet->filterModel = EXFilterDataModel::makeCoinPairFilter();
        sheet->coinMarket = "";
        sheet->reloadItems();
        sheet->onCoinMapCallback = [weak, item](const std::string& answer) {
            if (auto screen = weak.lock()) screen->applyPairFilter(answer, item);
        };
        Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
        return;
    }
    const auto values = entrustMenuValues(item.action);
    int selected = 0;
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

void EXLeverEntrustVC::sheetSeleted(int index, const EXEntrustMenuItem& item) {
    const auto texts = entrustMenuTitles(item.action);
    const auto values = entrustMenuValues(item.action);
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size() ||
        static_cast<std::size_t>(index) >= values.size())
        return;
    const auto items = EXEntrustMenuItem::getMenuItems();
    const auto position = std::find_if(items.begin(), items.end(),
                                       [&](const EXEntrustMenuItem& entry) { return entry.action == item.action; });
    if (position != items.end())
        entrustMenu()->setItemTitle(static_cast<std::size_t>(position - items.begin()), texts[index]);
    updateFilter(item.paramKey, values[index]);
}

void EXLeverEntrustVC::applyPairFilter(const std::string& answer, const EXEntrustMenuItem& item) {
    std::string value;
    if (answer.empty()) {
        entrustMenu()->setItemTitle(kLeverPairMenu, Keelbase::localized("common_action_allTradingPairs"));
    } else {
        value = answer;
        std::erase(value, '/');
        value = orderLower(value);
        entrustMenu()->setItemTitle(kLeverPairMenu, answer);
    }
    updateFilter(item.paramKey, value);
}

void EXLeverEntrustVC::updateFilter(const std::string& key, const std::string& value) {
    currentFilterParam[key] = value;
    reloadShownPage();
}

void EXLeverEntrustVC::reloadShownPage() {
    if (currentPage != 0)
        historyVC->handleFilter(currentFilterParam);
    else
        currentVC->handleFilter(currentFilterParam);
}

}  // namespace Tradehall
