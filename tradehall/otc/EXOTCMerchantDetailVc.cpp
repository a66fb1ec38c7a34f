/*
 * Shows a merchant's page: a profile header above two advert lists, one per side, of which one is
 * visible at a time. The screen gives each list the merchant's id and a side, and the list then
 * loads its own pages. A tap on a trade button travels from the cell to its list, which turns the
 * merchant's side into the user's, and on to the screen, which adds the balance and payment
 * methods it holds and starts the check before trading. Profile, balance, payment and blacklist
 * replies arrive through callbacks that bindVm must set before the first load.
 */
#include "tradehall/otc/EXOTCMerchantDetailVc.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

namespace {

// True gives the small, dimmer caption style, false the bold value style; callers then override
// the font or alignment where a label differs.
std::shared_ptr<platform::UILabel> merchantLabel(bool title) {
    auto label = platform::UILabel::create();
    label->setFont(title ? Keelbase::ThemeFont::SecondaryRegular() : Keelbase::ThemeFont::BodyBold());
    label->setTextColor(title ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite());
    return label;
}

}  // namespace

// Sets up what stays the same for the life of a reused cell. The volume and limit captions put in
// here are overwritten by configure, which repeats the caption in front of the figures.
void EXOTCMerchantAdCell::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    symbolLabel = merchantLabel(false);
    symbolLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    holdCoinLabel = merchantLabel(true);
    holdCoinLabel->setText(Keelbase::localized("charge_text_volume"));
    tradeLimitRange = merchantLabel(true);
    tradeLimitRange->setText(Keelbase::localized("otc_text_priceLimit"));
    unitPriceTitle = merchantLabel(true);
    unitPriceTitle->setText(Keelbase::localized("otc_text_price"));
    unitPriceTitle->setTextAlignment(platform::NSTextAlignment::right);
    unitPrice = merchantLabel(false);
    unitPrice->setFont(Keelbase::ThemeFont::HeadBold());
    unitPrice->setTextAlignment(platform::NSTextAlignment::right);
    payTypeContainer = EXOTCPaymentIcons::create();
    tradeBtn = EXFlatBtn::create();
    tradeBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    // The cell owns the button and the button owns this closure, so a strong capture would keep
    // the cell alive for good.
    std::weak_ptr<EXOTCMerchantAdCell> weak = std::static_pointer_cast<EXOTCMerchantAdCell>(shared_from_this());
    tradeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto cell = weak.lock();
            if (cell && cell->onTradeCallback) cell->onTradeCallback();
        },
        platform::UIControlEventTouchUpInside);
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             symbolLabel, holdCoinLabel, tradeLimitRange, unitPriceTitle, unitPrice, payTypeContainer, tradeBtn})
        contentView()->addSubview(v);
}

// Reads tradeType to choose the button's wording, so the caller must set that field first. Each
// text that depends on the advert is written again here, because a reused cell still carries the
// previous advert's values.
void EXOTCMerchantAdCell::configure(const EXAdListItem& advert) {
    // The merchant's buying adverts are sold to, its selling ones bought from.
    const bool userSells = tradeType == OTCTradeType::otcbuy;
    tradeBtn->setTitle(Keelbase::localized(userSells ? "otc_action_sell" : "otc_action_buy"),
                       platform::UIControlStateNormal);
    // An advert without a coin shows a blank name instead of asking for the display name of an
    // empty one.
    symbolLabel->setText(advert.coin.empty() ? std::string() : otcCoinShowName(advert.coin));
    payTypeContainer->setPayments(advert.payments);
    // The volume is shown with the coin's own display precision, so the same figure can have a
    // different number of decimals from one coin to another.
    const int places = EXAppMarketManager::shared()->coinShowPrecision(advert.coin);
    holdCoinLabel->setText(Keelbase::localized("charge_text_volume") + " " +
                           Keelbase::figureText(advert.volume, places, false, Keelbase::AmountSign::nonNegative) + " " +
                           otcCoinShowName(advert.coin));
    tradeLimitRange->setText(Keelbase::localized("otc_text_priceLimit") + " " +
                             otcLimitsText(advert.paySymbol, advert.payCoin, advert.minTrade, advert.maxTrade));
    unitPrice->setText(advert.fmtPrice());
    // Set on every call, in both directions, so a cell that last showed an advert not on offer
    // does not stay disabled for the next one.
    tradeBtn->setEnabled(advert.isOffered());
    setNeedsLayout();
}

// The price and the button share a right edge 15 from the side: at a width of 375 the caption runs
// from 240 to 360, the price from 210 to 360 and the button from 280 to 360. The limit and payment
// rows end at 260, 20 short of the button. The payment icons and the button both end at 108, which
// is the height the row has to offer.
void EXOTCMerchantAdCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const double w = bounds().size.width;
    symbolLabel->setFrame({15, 10, w / 2, 22});
    holdCoinLabel->setFrame({15, 38, w - 130, 18});
    tradeLimitRange->setFrame({15, 60, w - 130, 18});
    payTypeContainer->setFrame({15, 84, w - 130, 24});
    unitPriceTitle->setFrame({w - 135, 12, 120, 16});
    unitPrice->setFrame({w - 165, 30, 150, 24});
    tradeBtn->setFrame({w - 95, 76, 80, 32});
}

// build needs shared_from_this for the table's data source and its callbacks, so it can run only
// after make_shared has returned.
std::shared_ptr<EXOTCMerchantListView> EXOTCMerchantListView::create() {
    auto view = std::make_shared<EXOTCMerchantListView>();
    view->build();
    return view;
}

EXOTCMerchantListView::EXOTCMerchantListView() {
    setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXOTCMerchantListView::build() {
    tableView = platform::UITableView::create(bounds(), platform::UITableViewStyle::plain);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    addSubview(tableView);
    auto self = std::static_pointer_cast<EXOTCMerchantListView>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    EXBaseCell::registerIn<EXOTCMerchantAdCell>(*tableView);
    std::weak_ptr<EXOTCMerchantListView> weak = self;
    // Pulling down asks for page 1 again, while the footer asks for the page after the last one
    // that arrived.
    refresh::setHeader(*tableView, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto list = weak.lock()) list->loadAdverts(1);
    }));
    refresh::setFooter(*tableView, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
        if (auto list = weak.lock()) list->loadAdverts(list->page + 1);
    }));
}

void EXOTCMerchantListView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    tableView->setFrame(bounds());
}

// Starts the first load through the header, so the spinner shows and the block set in build
// requests page 1. loadAdverts later ends that spinner.
void EXOTCMerchantListView::startLoading() {
    if (auto header = refresh::header(*tableView)) header->beginRefreshing();
}

// Passes uid and side to the view model on each call, so both must be set on the list before the
// first load. The number asked for is not stored here: page moves on only when a reply arrives.
void EXOTCMerchantListView::loadAdverts(int number) {
    std::weak_ptr<EXOTCMerchantListView> weak = std::static_pointer_cast<EXOTCMerchantListView>(shared_from_this());
    // Takes the list as a parameter and captures nothing, so the copies kept in the view model's
    // callbacks do not hold the list.
    const auto endAll = [](EXOTCMerchantListView& list, bool noMore) {
        if (auto header = refresh::header(*list.tableView)) header->endRefreshing();
        if (auto footer = refresh::footer(*list.tableView)) {
            if (noMore) {
                footer->endRefreshingWithNoMoreData();
            } else {
                // A footer that had reached the end must be reset, or it would not load again
                // after a refresh that brings a full page.
                footer->resetNoMoreData();
                footer->endRefreshing();
            }
        }
    };
    adsVm_->uid = uid;
    adsVm_->side = otcTradeType;
    adsVm_->onPage = [weak, endAll](const EXMerchantAdListModel& reply, int number) {
        auto list = weak.lock();
        if (!list) return;
        // Cleared when the new first page is here, not when it is requested, so the old adverts
        // stay visible meanwhile.
        if (number == 1) list->listModel.adList.clear();
        list->listModel.adList.insert(list->listModel.adList.end(), reply.adList.begin(), reply.adList.end());
        // With page at 2, a request for 3 that is lost leaves page at 2, and the next pull of the
        // footer asks for 3 again.
        list->page = number;
        // A reply shorter than kPageSize is taken as the last page. When the total is an exact
        // multiple of kPageSize, the last full page leaves the footer open, and one more, empty
        // reply closes it.
        endAll(*list, reply.adList.size() < EXOTCMerchantAdsVm::kPageSize);
        list->tableView->reloadData();
    };
    // A lost page ends the spinners but does not mark the end of the list, so the user can pull
    // again.
    adsVm_->onPageLost = [weak, endAll] {
        if (auto list = weak.lock()) endAll(*list, false);
    };
    (void)adsVm_->load(number);
}

platform::UITableViewCellPtr EXOTCMerchantListView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                          const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXOTCMerchantAdCell>(
        table.dequeueReusableCell(EXOTCMerchantAdCell::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The table can ask for a row that the data no longer has; the cell is then returned as it is
    // instead of reading past the end.
    if (row >= listModel.adList.size()) return cell;
    // Must come before configure, which picks the button's title from it.
    cell->tradeType = otcTradeType;
    cell->configure(listModel.adList[row]);
    std::weak_ptr<EXOTCMerchantListView> weak = std::static_pointer_cast<EXOTCMerchantListView>(shared_from_this());
    // The advert is copied into the closure, so a tap trades the advert the cell was showing even
    // if the list has since been reloaded. The list is held weakly, since it owns the table and
    // its cells.
    cell->onTradeCallback = [weak, advert = listModel.adList[row]] {
        auto list = weak.lock();
        if (!list || !list->onTradeConfirmCallback) return;
        // An advert in which the merchant buys is one the user sells to, so otcbuy becomes otcsell
        // and the reverse; other values become none.
        const auto side = list->otcTradeType == OTCTradeType::otcbuy    ? OTCTradeType::otcsell
                          : list->otcTradeType == OTCTradeType::otcsell ? OTCTradeType::otcbuy
                                                                        : OTCTradeType::none;
        list->onTradeConfirmCallback(advert, side);
    };
    return cell;
}

std::shared_ptr<EXOTCMerchantHeaderView> EXOTCMerchantHeaderView::create() {
    auto view = std::make_shared<EXOTCMerchantHeaderView>();
    view->build();
    return view;
}

EXOTCMerchantHeaderView::EXOTCMerchantHeaderView() = default;

void EXOTCMerchantHeaderView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    avatarView = EXAvatarView::create();
    tradeTitle = merchantLabel(true);
    tradeTitle->setText(Keelbase::localized("otc_text_merchantTradeNumber"));
    tradeValue = merchantLabel(false);
    creditTitle = merchantLabel(true);
    creditTitle->setText(Keelbase::localized("otc_text_merchantCredit"));
    creditTitle->setTextAlignment(platform::NSTextAlignment::right);
    creditValue = merchantLabel(false);
    creditValue->setTextAlignment(platform::NSTextAlignment::right);
    phoneLabel = merchantLabel(true);
    identityLabel = merchantLabel(true);
    identityLabel->setTextAlignment(platform::NSTextAlignment::center);
    // These views are laid out by frame in layoutSubviews, so one added here needs a frame there
    // too.
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             avatarView, tradeTitle, tradeValue, creditTitle, creditValue, phoneLabel, identityLabel})
        addSubview(v);
}

// Both check marks compare with the exact text "1": a status of "1" adds the mark, while "0" or an
// empty string leaves the caption bare. The trade count and score are shown as received, with no
// formatting.
void EXOTCMerchantHeaderView::configure(const EXMerchantModel& model) {
    merchantModel = model;
    tradeValue->setText(model.completeOrders);
    creditValue->setText(model.trustScore);
    // A done mark beside each check the merchant passed.
    const auto mark = [](const char* key, bool done) { return Keelbase::localized(key) + (done ? " ✓" : ""); };
    phoneLabel->setText(mark("otc_text_merchantPhoneAuth", model.mobileAuthStatus == "1"));
    identityLabel->setText(mark("common_text_identify", model.authLevel == "1"));
    avatarView->configure(model.otcNickName, model.imageUrl, model.loginStatus == "1");
}

// Two columns split at the middle: at a width of 375 the right one starts at 187.5 and ends at
// 360, 15 from the edge. The last row ends at 144, inside the 170 that viewDidLoad gives the
// header.
void EXOTCMerchantHeaderView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double w = bounds().size.width;
    avatarView->setFrame({15, 16, w - 30, 32});
    tradeTitle->setFrame({15, 64, w / 2 - 15, 16});
    tradeValue->setFrame({15, 84, w / 2 - 15, 22});
    creditTitle->setFrame({w / 2, 64, w / 2 - 15, 16});
    creditValue->setFrame({w / 2, 84, w / 2 - 15, 22});
    phoneLabel->setFrame({15, 126, w / 3, 18});
    identityLabel->setFrame({w / 3, 126, w / 3, 18});
}

// Built on first use and then kept, so viewDidLoad and applyBlacklist change the same bar. It
// hands shared_from_this to the bar, so it cannot be called from a constructor.
std::shared_ptr<EXNavigation> EXOTCMerchantDetailVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeNav::bg());
    }
    return navigation_;
}

// The order matters: the lists must exist before showList and startLoading touch them, and bindVm
// must run before the loads so that their replies find a handler.
void EXOTCMerchantDetailVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    auto self = std::static_pointer_cast<EXOTCMerchantDetailVc>(shared_from_this());
    std::weak_ptr<EXOTCMerchantDetailVc> weak = self;
    const auto size = platform::UIScreen::mainScreen().bounds().size;
    const double top = EXAppUIDefines::navigationHeight();
    header->setFrame({0, top, size.width, 170});
    view()->addSubview(header);
    segmentedView->setFrame({0, top + 170, size.width, 44});
    segmentedView->setBackgroundColor(Keelbase::ThemeView::bg());
    segmentedView->setTitles(
        {Keelbase::localized("otc_action_merchantBuy"), Keelbase::localized("otc_action_merchantSell")}, {});
    segmentedView->titleBarCallback = [weak](int index) {
        if (auto screen = weak.lock()) screen->showList(index);
    };
    view()->addSubview(segmentedView);
    // 214 is the header's 170 plus the 44 of the segment bar; a change to either height has to be
    // made here as well.
    const platform::CGRect listFrame{0, top + 214, size.width, size.height - top - 214};
    // Index 0 is the merchant's buying side, in line with the first segment title and with
    // showList; changing the order in one place would show the wrong list under a title.
    for (int i = 0; i < 2; ++i) {
        auto list = EXOTCMerchantListView::create();
        list->setFrame(listFrame);
        list->uid = userID;
        list->otcTradeType = i == 0 ? OTCTradeType::otcbuy : OTCTradeType::otcsell;
        // The screen owns the lists, so their callback refers back to it weakly.
        list->onTradeConfirmCallback = [weak](const EXAdListItem& advert, OTCTradeType side) {
            if (auto screen = weak.lock()) screen->trade(advert, side);
        };
        view()->addSubview(list);
        (i == 0 ? buyList : sellList) = list;
    }

    auto bar = navigation();
    bar->middleTitle()->setText(Keelbase::localized("otc_text_merchantHomePage"));
    bar->setRightItems({Keelbase::localized("otc_action_addBlackList")}, false, Keelbase::ThemeLabel::colorMedium(),
                       false);
    bar->rightItemCallback = [weak](int) {
        if (auto screen = weak.lock()) screen->confirmBlacklistToggle();
    };
    view()->addSubview(bar);
    // A payment method added on another screen changes what trade passes to its check, so the
    // methods are read again on this notification.
    platform::NotificationCenter::defaultCenter().addObserver<EXOTCMerchantDetailVc>(
        self, "AddPayMentSuccessNotification",
        [](EXOTCMerchantDetailVc& screen, const platform::Notification&) { screen.loadPaymentMethods(); });
    bindVm();
    loadBlacklistState();
    loadMerchantProfile();
    showList(0);
    // Both lists load at once, though one is hidden, so switching sides does not start a request.
    buyList->startLoading();
    sellList->startLoading();
}

void EXOTCMerchantDetailVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // Both lists trade, so the balance is read at start and on every return.
    loadOtcBalance();
}

// Hides one list and shows the other without reloading, so each keeps its rows and scroll
// position. An index other than 0 or 1 leaves the page as it is.
void EXOTCMerchantDetailVc::showList(int index) {
    if (index != 0 && index != 1) return;
    currentIdx = index;
    buyList->setHidden(index != 0);
    sellList->setHidden(index != 1);
}

// The view model belongs to the screen, so the callbacks that need the screen hold it weakly; a
// reply that lands after the screen is gone is dropped.
void EXOTCMerchantDetailVc::bindVm() {
    std::weak_ptr<EXOTCMerchantDetailVc> weak = std::static_pointer_cast<EXOTCMerchantDetailVc>(shared_from_this());
    detailVm_->userID = userID;
    detailVm_->onProfile = [weak](const EXMerchantModel& model) {
        if (auto screen = weak.lock()) screen->header->configure(model);
    };
    detailVm_->onBalance = [weak](const EXOTCAccountListModel& model) {
        if (auto screen = weak.lock()) screen->balanceModel = model;
    };
    detailVm_->onPaymentMethods = [weak](const CommonAryModel& reply) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->myPaymentTypeModel = reply;
        // Taken from the same reply as the stored model, so the flag and the list handed to the
        // trade check agree.
        screen->hasPaymentType = !reply.dictAry.empty();
    };
    detailVm_->onBlacklist = [weak](const std::vector<EXRelationShip>& list) {
        if (auto screen = weak.lock()) screen->applyBlacklist(list);
    };
    // Shows the message and nothing more; onMyList and the bar's wording change in applyBlacklist.
    detailVm_->onToggled = [](bool removed) {
        EXAlert::showSuccess(Keelbase::localized(removed ? "otc_tip_didRemoveBlackList" : "common_tip_didinBlacklist"));
    };
}

void EXOTCMerchantDetailVc::loadMerchantProfile() {
    // Copied again before the request, so an id changed after bindVm is the one that is used.
    detailVm_->userID = userID;
    detailVm_->loadProfile();
}

void EXOTCMerchantDetailVc::loadOtcBalance() {
    detailVm_->loadOtcBalance();
}

void EXOTCMerchantDetailVc::loadPaymentMethods() {
    detailVm_->loadPaymentMethods();
}

// Keeps three answers apart: no value while no balance has arrived, true for an empty balance in
// that coin and false otherwise. Turning the missing value into true or false would pass a guess
// to the trade check.
std::optional<bool> EXOTCMerchantDetailVc::balanceEmpty(const std::string& coin) const {
    if (!balanceModel) return std::nullopt;
    return otcBalanceEmpty(*balanceModel, coin);
}

// side is already the user's side, turned round by the list, so it must not be flipped again. The
// closure reloads both lists from page 1, and holds the screen weakly because it may run after the
// user has left.
void EXOTCMerchantDetailVc::trade(const EXAdListItem& advert, OTCTradeType side) {
    std::weak_ptr<EXOTCMerchantDetailVc> weak = std::static_pointer_cast<EXOTCMerchantDetailVc>(shared_from_this());
    otcVm->checkBalanceBeforeTrade(
        advert.advertId, side, std::static_pointer_cast<platform::UIViewController>(shared_from_this()),
        balanceEmpty(advert.coin), hasPaymentType, advert.payments, myPaymentTypeModel, [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->buyList->loadAdverts(1);
            self->sellList->loadAdverts(1);
        });
}

void EXOTCMerchantDetailVc::confirmBlacklistToggle() {
    // Without a saved token the login screen opens and the tap ends there; the user has to tap
    // again after logging in.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(Keelbase::localized("common_text_tip"),
                            Keelbase::localized(onMyList ? "common_tip_removeBlackList" : "common_tip_addToBlackList"),
                            Keelbase::localized("common_action_thinkAgain"),
                            Keelbase::localized("common_text_btnConfirm"));
    std::weak_ptr<EXOTCMerchantDetailVc> weak = std::static_pointer_cast<EXOTCMerchantDetailVc>(shared_from_this());
    alert->alertCallback = [weak](int index) {
        // Only index 0 goes ahead; any other answer leaves the blacklist untouched.
        if (index != 0) return;
        if (auto screen = weak.lock()) screen->toggleBlacklist();
    };
    EXAlert::showAlert(alert, 20, false);
}

// Passes on the flag that also chose the question's wording, so the direction of the change
// depends on the last list applied.
void EXOTCMerchantDetailVc::toggleBlacklist() {
    detailVm_->userID = userID;
    (void)detailVm_->toggleBlacklist(onMyList);
}

void EXOTCMerchantDetailVc::loadBlacklistState() {
    detailVm_->userID = userID;
    detailVm_->loadBlacklist();
}

void EXOTCMerchantDetailVc::applyBlacklist(const std::vector<EXRelationShip>& list) {
    // Only the first 100 entries are looked at, as many as the page asks for.
    const auto end = list.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(list.size(), 100));
    // A shorter list is searched whole: 30 entries means all 30, 150 means the first 100. An empty
    // list gives false, and the bar then offers to add the merchant.
    onMyList = std::any_of(list.begin(), end, [&](const EXRelationShip& r) { return r.userId == userID; });
    // Replaces only the item's wording; the tap handler set in viewDidLoad is not assigned again
    // and reads onMyList when it runs.
    navigation()->setRightItems(
        {Keelbase::localized(onMyList ? "common_action_removeBlackList" : "otc_action_addBlackList")}, false,
        Keelbase::ThemeLabel::colorMedium(), false);
}

}  // namespace Tradehall
