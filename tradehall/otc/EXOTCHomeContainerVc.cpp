/*
 * Switches between two OTC pages, buy at index 0 and sell at index 1, which both live as child
 * controllers for as long as the screen does. Title taps, trade commands and viewDidLoad all go
 * through showPage, which attaches a page's views on first showing and hides the other page. The
 * page not shown at the start is told to search ahead without views. The filter sheet takes its
 * sections from filterDataSource and hands its result to filterConfirmWithParams, which stores it
 * for both pages but searches only on the shown one. Titles are worked out again on each
 * appearance and when user information arrives, because the merchant title depends on that
 * information.
 */
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHomeVm.hpp"
#include "tradehall/otc/EXOTCManagerVC.hpp"

namespace Tradehall {

namespace {

EXFilterItemPtr otcHomeChoice(const char* key, const char* value) {
    auto item = EXFilterItem::create();
    item->text = Keelbase::localized(key);
    item->valueKey = value;
    return item;
}

}  // namespace

// setTitles reaches the view through shared_from_this, so a title view has to live in a
// shared_ptr. The bar is built here before a caller can set titles on it.
std::shared_ptr<EXOTCHomeTitleView> EXOTCHomeTitleView::create() {
    auto view = std::make_shared<EXOTCHomeTitleView>();
    view->build();
    return view;
}

EXOTCHomeTitleView::EXOTCHomeTitleView() = default;

void EXOTCHomeTitleView::build() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    titleBar = EXSelectionTitleBar::create();
    titleBar->setBackgroundColor(Keelbase::ThemeNav::bg());
    titleBar->baseScroll->setBackgroundColor(Keelbase::ThemeView::card1());
    titleBar->seperator->setHidden(true);
    addSubview(titleBar);
}

void EXOTCHomeTitleView::setTitles(const std::vector<std::string>& titles) {
    // The screen asks again each time it appears; the same titles keep their bar.
    if (titles == shownTitles_ && !titleBar->titleBtns.empty()) {
        // selectedIndex may have changed while the titles did not, so the mark is still brought up
        // to date.
        showSelected();
        return;
    }
    shownTitles_ = titles;
    // The bar lays its titles out as they are set: at its real size, so the next layout pass keeps them.
    titleBar->setFrame(bounds());
    // Colours go by position, so buy has to stay first and sell second in the list of titles.
    titleBar->setTitles(titles, {Keelbase::ThemekLine::up(), Keelbase::ThemekLine::down()});
    std::weak_ptr<EXOTCHomeTitleView> weak = std::static_pointer_cast<EXOTCHomeTitleView>(shared_from_this());
    // The delegate is looked up at the tap, so it may be set after the titles, and a tap once it
    // is gone does nothing.
    titleBar->titleBarCallback = [weak](int index) {
        auto self = weak.lock();
        if (!self) return;
        if (auto target = self->delegate.lock()) target->didSelectTitle(index);
    };
    showSelected();
}

void EXOTCHomeTitleView::showSelected() {
    // Before the first setTitles the bar has no buttons, so even index 0 stops here.
    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= titleBar->titleBtns.size()) return;
    for (std::size_t i = 0; i < titleBar->titleBtns.size(); ++i)
        titleBar->titleBtns[i]->setIsSelected(static_cast<int>(i) == selectedIndex);
}

void EXOTCHomeTitleView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    titleBar->setFrame(bounds());
}

// Built on first use and then kept. It hands shared_from_this to the bar, so it cannot be called
// from a constructor.
std::shared_ptr<EXNavigation> EXOTCHomeContainerVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), true);
        navigation_->setBackgroundColor(Keelbase::ThemeNav::bg());
    }
    return navigation_;
}

void EXOTCHomeContainerVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    auto self = std::static_pointer_cast<EXOTCHomeContainerVc>(shared_from_this());
    // The callbacks below are held by a bar that this screen owns; a strong pointer in them would
    // keep the screen alive for good.
    std::weak_ptr<EXOTCHomeContainerVc> weak = self;

    auto bar = navigation();
    bar->customBackCallback = [weak] {
        if (auto screen = weak.lock()) screen->back();
    };
    bar->middleTitle()->setText(Keelbase::localized(
        EXAppConfigManager::shared()->cfgModel().fiat_trade_open == "1" ? "otc_text_desc_forotc" : "otc_text_desc"));
    // An item's position here is the index rightItemTapped receives: 0 opens the order history, 1
    // the filter.
    bar->setRightItems({"fiat_order", "screening"}, true, Keelbase::ThemeLabel::colorMedium(), false);
    bar->rightItemCallback = [weak](int index) {
        if (auto screen = weak.lock()) screen->rightItemTapped(index);
    };
    view()->addSubview(bar);

    // Set before either page loads or searches, since loadAdverts passes the trade type on with
    // its search.
    buyVc->tradeType = OTCTradeType::otcbuy;
    sellVc->tradeType = OTCTradeType::otcsell;
    const auto size = platform::UIScreen::mainScreen().bounds().size;
    const double top = EXAppUIDefines::navigationHeight();
    // The frame comes before setTitles, which lays the bar out at these bounds. The bar is 42 high
    // and the pages begin 46 below the same top: with a top of 88 on a screen 800 high, the page
    // area starts at 134 and is 666 high.
    otcPageTitle->setFrame({0, top, size.width, 42});
    otcPageTitle->delegate = std::static_pointer_cast<OTCPageTitleDelegate>(self);
    view()->addSubview(otcPageTitle);
    titleArr = {Keelbase::localized("otc_action_buy"), Keelbase::localized("otc_action_sell")};
    otcPageTitle->setTitles(titleArr);

    // Pages that cannot be swiped: the one shown is the one chosen.
    pageContentView_ = platform::UIView::create({0, top + 46, size.width, size.height - top - 46});
    pageContentView_->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(pageContentView_);
    // The hidden page asks for its adverts now too, so they are there when it is first shown.
    const int shown = jumpIndex == 1 ? 1 : 0;
    for (const auto& page : {buyVc, sellVc}) {
        addChildViewController(page);
        if (page == pageAt(shown))
            attachPage(*page);
        else
            page->loadFirstPageUnseen();
    }
    // This replaces the pay coin that prepare picked for the pages just above. Their first
    // searches wait until the picture under way is out, so they still read the coin set here.
    const auto& info = OTCPulbicManager::shared()->publicInfo;
    if (!info.otcDefaultPaycoin.empty()) {
        buyFilterParam["payCoin"] = info.otcDefaultPaycoin;
        sellFilterParam["payCoin"] = info.otcDefaultPaycoin;
        buyVc->payCoin = info.otcDefaultPaycoin;
        sellVc->payCoin = info.otcDefaultPaycoin;
    }
    // A user's merchant status can arrive after the screen is up, and the third title then has to
    // come or go.
    platform::NotificationCenter::defaultCenter().addObserver<EXOTCHomeContainerVc>(
        self, AppNotification::getUserInfoSuccess,
        [](EXOTCHomeContainerVc& screen, const platform::Notification&) { screen.userInfo(); });
    // No page has index -1, so the showPage call below counts as a change whatever was held
    // before, and opening on sell asks for the balance.
    selectIndex = -1;
    showPage(shown);
}

void EXOTCHomeContainerVc::attachPage(EXOTCHomeVc& page) {
    // isViewLoaded is asked first because view() on its own would load the page just to find out
    // whether it is attached.
    if (page.isViewLoaded() && page.view()->superview()) return;
    page.view()->setFrame(pageContentView_->bounds());
    pageContentView_->addSubview(page.view());
}

void EXOTCHomeContainerVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // Asked once the screen's picture is out; nothing of it is drawn.
    platform::afterPicture([] { EXOTCHomeVm::refreshAllowance(); });
    userInfo();
}

void EXOTCHomeContainerVc::viewDidAppear(bool animated) {
    BaseVC::viewDidAppear(animated);
    // Asked again on each return to the sell page, so a balance changed on another screen is
    // picked up.
    if (selectIndex == 1) sellVc->loadOtcBalance();
}

void EXOTCHomeContainerVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    if (filter) filter->dismiss();
}

void EXOTCHomeContainerVc::handleTradeCmd(const std::string&, const std::string& action) {
    if (action == "buy")
        jumpIndex = 0;
    else if (action == "sell")
        jumpIndex = 1;
    else
        return;
    // Before the views exist only jumpIndex is kept, and viewDidLoad opens on that page.
    if (isViewLoaded()) showPage(jumpIndex);
}

void EXOTCHomeContainerVc::didSelectTitle(int index) {
    // Only merchants have this third title. It opens a screen instead of a page, so selectIndex
    // stays as it is and userInfo marks the old title again on return.
    if (index == 2) {
        if (auto nav = navigationController()) nav->pushViewController(EXOTCManagerVC::create(), true);
        return;
    }
    showPage(index);
}

void EXOTCHomeContainerVc::showPage(int index) {
    if (index != 0 && index != 1) return;
    const bool changed = index != selectIndex;
    selectIndex = index;
    if (pageContentView_) attachPage(*pageAt(index));
    // A page without views is skipped, since asking for its view would build it early.
    for (const auto& page : {buyVc, sellVc})
        if (page->isViewLoaded()) page->view()->setHidden(page != pageAt(index));
    otcPageTitle->selectedIndex = index;
    otcPageTitle->showSelected();
    // The sell page's checks read the OTC balance and the payment methods.
    if (changed && index == 1) sellVc->loadOtcBalance();
}

// Needs a non-empty login token, then either status is enough: an OTC status of "2" with a company
// status of "3" gives true, while "2" for both gives false.
bool EXOTCHomeContainerVc::isMerchant() {
    const auto token = savedLoginToken();
    if (!token || token->empty()) return false;
    auto user = UserInfoEntity::sharedInstance();
    const auto& company = user->userCompanyInfoModel.status;
    return user->otcCompanyInfoModel.status == "0" || company == "1" || company == "3";
}

void EXOTCHomeContainerVc::userInfo() {
    titleArr = {Keelbase::localized("otc_action_buy"), Keelbase::localized("otc_action_sell")};
    if (isMerchant()) titleArr.push_back(Keelbase::localized("otc_text_ad"));
    otcPageTitle->selectedIndex = selectIndex < 0 ? 0 : selectIndex;
    otcPageTitle->setTitles(titleArr);
}

void EXOTCHomeContainerVc::rightItemTapped(int index) {
    if (index == 0) {
        if (filter) filter->dismiss();
        if (savedLoginToken()) {
            if (auto nav = navigationController()) nav->pushViewController(EXOTCHistoryListVc::create(), true);
        } else {
            BusinessTools::presentLogin("");
        }
        return;
    }
    // A second tap while the sheet is up is ignored.
    if (index != 1 || (filter && filter->isShow)) return;
    if (!filter) {
        filter = EXFilterView::create();
        navigation()->filter = filter;
    }
    // The delegate and the shown side's parameters are set at each opening, before show, so the
    // sheet starts from the filter now in force.
    filter->delegate = std::static_pointer_cast<EXOTCHomeContainerVc>(shared_from_this());
    filter->filterParams = selectIndex == 1 ? sellFilterParam : buyFilterParam;
    filter->show(0, EXAppUIDefines::navigationHeight());
}

void EXOTCHomeContainerVc::back() {
    if (filter) filter->dismiss();
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

// Built anew at each call, so it follows the public information held at that moment: four sections
// when the fiats are mixed, five otherwise.
std::vector<EXFilterDataModelPtr> EXOTCHomeContainerVc::filterDataSource() {
    auto manager = OTCPulbicManager::shared();
    auto type = EXFilterDataModel::create();
    type->leftKey = "isBlockTrade";
    type->title = Keelbase::localized("common_type");
    type->filterType = AppFilterStyle::fold;
    type->items = {otcHomeChoice("filter_fold_normalTrade", "0"), otcHomeChoice("filter_fold_blockTrade", "1")};
    auto price = EXFilterDataModel::inputFilter("price", Keelbase::localized("filter_input_targetPrice"),
                                                "filter_Input_placeholder", std::string("CNY"),
                                                platform::UIKeyboardType::decimalPad);
    std::vector<EXFilterDataModelPtr> sections{type, price};
    // Mixed fiats are chosen in the pages' own strip instead.
    if (!manager->publicInfo.payCoinsMixed()) sections.push_back(manager->payCoinFilterSection());
    sections.push_back(manager->paymentFilterSection());
    sections.push_back(manager->countryFilterSection());
    return sections;
}

// The hidden page only stores the parameters, and its next search reads them. A "payCoin" among
// them becomes the page's own pay coin inside loadAdverts.
void EXOTCHomeContainerVc::filterConfirmWithParams(const FilterParams& params) {
    buyFilterParam = params;
    sellFilterParam = params;
    buyVc->searchParams = params;
    sellVc->searchParams = params;
    auto shown = selectIndex == 1 ? sellVc : buyVc;
    shown->page = 1;
    shown->loadAdverts(1);
}

}  // namespace Tradehall
