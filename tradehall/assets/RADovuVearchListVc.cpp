/*
 * Shows a searchable, sectioned list of coins and turns a tap into a callback or a pushed deposit
 * or withdrawal screen. viewDidLoad builds the views and fills list_ from searchCoinVm; the
 * table's counts, cells and taps then all read list_, so each change to it has to be followed by a
 * table reload. Search text goes through reloadList, which also takes the popular coins header off
 * or puts it back. The popular coins arrive later, through hotCoins. Set sourceType and
 * subsetCoinAccountType before the view loads, because the groups are built from them there.
 */
#include "tradehall/assets/RADovuVearchListVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/assets/EXHotCoinView.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVc.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/EXFiatScreens.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXPickerSearchBar.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

RADovuVearchCell::RADovuVearchCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      coinName(platform::UILabel::create()) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    auto right = platform::UILabel::create();
    coinName->setTextColor(Keelbase::ThemeLabel::colorLite());
    coinName->setFont(Keelbase::ThemeFont::BodyRegular());
    right->setTextColor(Keelbase::ThemeLabel::colorDark());
    contentView()->addSubview(coinName);
    contentView()->addSubview(right);
    constraints::makeConstraints(coinName, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(right, [&](constraints::ConstraintMaker& make) {
        // Offsets are added to the edge's position, so an inset from the right is negative: -30
        // puts the label's right edge 30 points inside the row.
        make.right().equalToSuperview().offset(-30);
        make.centerY().equalToSuperview();
    });
    // The field is a weak pointer: once the local pointer goes, the label lives as long as the
    // content view holds it.
    rightLabel = right;
}

EXSearchSectionTitle::EXSearchSectionTitle(const platform::CGRect& frame)
    : platform::UIView(frame), titleLabel(platform::UILabel::create()) {}

std::shared_ptr<EXSearchSectionTitle> EXSearchSectionTitle::create(const platform::CGRect& frame) {
    // The label is placed once the header is shared: a view under construction has no self to hang it from.
    auto header = std::make_shared<EXSearchSectionTitle>(frame);
    header->addSubview(header->titleLabel);
    constraints::makeConstraints(header->titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
    });
    return header;
}

// Does just the work that needs no shared owner. shared_from_this is usable once make_shared has
// finished, so the delegates, the bar and the bindings wait for later calls.
RADovuVearchListVc::RADovuVearchListVc()
    : searchBarView(platform::UIView::create()),
      searchTable(platform::UITableView::create()),
      cancelBtn(platform::UIButton::create()),
      searchbar(EXNaviSearchBar::create()) {
    searchTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

// Built at the first request and then kept, so bindSearch and setupTable work with the same bar.
// The screen must already be held by a shared_ptr, since the bar is given shared_from_this.
std::shared_ptr<EXNavigation> RADovuVearchListVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), false);
    }
    return navigation_;
}

void RADovuVearchListVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    searchBarView->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(searchBarView);
    searchBarView->addSubview(cancelBtn);
    // The screen owns the button and the button keeps the closure, so a strong capture here would
    // be a cycle that keeps all three alive.
    std::weak_ptr<RADovuVearchListVc> weak = std::static_pointer_cast<RADovuVearchListVc>(shared_from_this());
    cancelBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->cancelBtnAction();
        },
        platform::UIControlEventTouchUpInside);
    // The bar goes to the view through bindSearch. setupTable pins the table to the bar's bottom
    // without adding the bar itself, so it has to come second.
    bindSearch();
    setupTable();
    groupCoins();
    // Any bottom inset selects the taller bar: an inset of 34 gives 88 points, an inset of 0 gives
    // 64.
    searchBarHeight = EXAppUIDefines::bottomSafeAreaInset() > 0 ? 88 : 64;
    constraints::makeConstraints(searchBarView, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(searchBarHeight);
    });
    searchTable->sectionIndexBackgroundColor = platform::UIColor::clearColor();
    searchTable->sectionIndexColor = Keelbase::ThemeLabel::colorLite();
    // The loading indicator shows until the spot account's load has ended.
    std::weak_ptr<platform::UIViewController> screen = shared_from_this();
    detail::loadingHudOnMain(screen, true);
    // loadBalances answers after a failure as well, so the indicator does not stay up. The closure
    // holds the screen weakly and does not prolong its life while the request is out.
    RADovuVearchVm::loadBalances([screen] { detail::loadingHudOnMain(screen, false); });
    fetchHotCoins();
}

void RADovuVearchListVc::bindSearch() {
    std::weak_ptr<RADovuVearchListVc> weak = std::static_pointer_cast<RADovuVearchListVc>(shared_from_this());
    // The search field is a member of this screen, so both closures take it weakly, and
    // disposeBag_ ends the subscriptions together with the screen.
    embedPickerSearchBar(
        *view(), navigation(), searchbar,
        [weak] {
            if (auto self = weak.lock()) self->customBack();
        },
        [weak](const std::string& text) {
            if (auto self = weak.lock()) self->reloadList(text);
        },
        disposeBag_);
}

void RADovuVearchListVc::setupTable() {
    searchTable->setBackgroundColor(Keelbase::ThemeView::bg());
    // cellForRowAtIndexPath casts what it dequeues under this identifier without a check, so the
    // factory must go on making RADovuVearchCell.
    searchTable->registerCell(RADovuVearchCell::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<RADovuVearchCell>(id);
    });
    auto self = std::static_pointer_cast<RADovuVearchListVc>(shared_from_this());
    searchTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    searchTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(searchTable);
    auto nav = navigation();
    constraints::makeConstraints(searchTable, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(nav).bottom());
        make.left().right().bottom().equalToSuperview();
    });
}

void RADovuVearchListVc::groupCoins() {
    // buildCoinList reads the purpose from the view model, so it is copied over before the call.
    // With no account chosen, the spot account's coins are listed.
    searchCoinVm.sourceType = sourceType;
    list_.setGroups(searchCoinVm.buildCoinList(subsetCoinAccountType.value_or(EXAccountType::coin)));
    // The current search key is run over the new groups, so that replacing them keeps a typed
    // search in force.
    list_.reloadList(list_.searchKey());
    searchTable->reloadData();
}

// list_ is filtered before the table reloads, because the reload asks list_ for its section and
// row counts.
void RADovuVearchListVc::reloadList(const std::string& text) {
    list_.reloadList(text);
    // The popular coins head the whole list only: a search shows its matches alone.
    if (hotCoinView_) searchTable->setTableHeaderView(text.empty() ? hotCoinView_ : nullptr);
    searchTable->reloadData();
}

void RADovuVearchListVc::fetchHotCoins() {
    std::weak_ptr<RADovuVearchListVc> weak = std::static_pointer_cast<RADovuVearchListVc>(shared_from_this());
    // Set before load() so that an answer arriving at once still finds its handler. hotCoins
    // belongs to the screen, hence the weak capture.
    hotCoins->onLoaded = [weak] {
        if (auto self = weak.lock()) self->drawHotCoins();
    };
    hotCoins->load();
}

// Takes a model already in hand and draws it the same way as one that was requested.
void RADovuVearchListVc::showHotCoins(const EXHotCoinModel& model) {
    hotCoins->take(model);
    drawHotCoins();
}

void RADovuVearchListVc::drawHotCoins() {
    if (hotCoins->codes.empty()) return;
    const platform::CGFloat width = view()->bounds().size.width;
    // The height depends on the number of codes, so each draw makes a new view in place of
    // resizing the last one.
    hotCoinView_ = EXHotCoinView::create(platform::CGRect{0, 0, width, hotCoinHeaderHeight(hotCoins->codes.size())});
    std::weak_ptr<RADovuVearchListVc> weak = std::static_pointer_cast<RADovuVearchListVc>(shared_from_this());
    hotCoinView_->selectedIndex = [weak](int index) {
        if (auto self = weak.lock()) self->openHotCoinDeposit(index);
    };
    // The view shows names, but the index it reports is looked up in codes, so both lists must
    // have the same length and order.
    hotCoinView_->setCoins(hotCoins->names);
    // While a search is on, the new header just waits in hotCoinView_; reloadList puts it up when
    // the text is cleared.
    if (list_.searchKey().empty()) searchTable->setTableHeaderView(hotCoinView_);
}

// Compares names exactly, case included, and returns the first match as a copy, which a later
// balance load does not change.
std::optional<EXAccountCoinMapItem> RADovuVearchListVc::heldCoin(const std::string& name) {
    for (const auto& coin : EXAccountBalanceManager::shared()->accountModel->allCoinMapList) {
        if (coin.coinName == name) return coin;
    }
    return std::nullopt;
}

void RADovuVearchListVc::openHotCoinDeposit(int index) {
    // With 3 codes, indexes 0 to 2 pass, while -1 and 3 return. A code with no record in the
    // balance store opens nothing either.
    if (index < 0 || static_cast<std::size_t>(index) >= hotCoins->codes.size()) return;
    const auto coin = heldCoin(hotCoins->codes[static_cast<std::size_t>(index)]);
    auto nav = navigationController();
    if (!coin || !nav) return;
    auto deposit = EXCoinRechageVc::create();
    deposit->symbol = coin->coinName;
    nav->pushViewController(deposit, true);
}

void RADovuVearchListVc::openFiat(const std::string& symbol) {
    const auto coin = EXB2CAccountListModel::shareInstance().getCoinMapWithCoinSymbol(symbol);
    auto nav = navigationController();
    // A callback takes precedence over needPush: the pick is handed back and the screen popped,
    // and the callback runs even with no navigation controller.
    if (b2cOnEntityCallback) {
        b2cOnEntityCallback(coin);
        if (nav) nav->popViewControllerAnimated(true);
        return;
    }
    if (!nav || !needPush) return;
    // Stays null for a purpose other than deposit or withdrawal, and then nothing is pushed.
    std::shared_ptr<platform::UIViewController> next;
    if (sourceType == RADovuVearchSourceType::sourceForDeposit) next = EXFiatScreens::shared().makeDeposit(coin);
    if (sourceType == RADovuVearchSourceType::sourceForWithdraw) next = EXFiatScreens::shared().makeWithdraw(coin);
    if (next) nav->pushViewController(next, true);
}

void RADovuVearchListVc::customBack() {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

// Dismisses through the navigation controller, where customBack pops a single screen.
void RADovuVearchListVc::cancelBtnAction() {
    if (auto nav = navigationController()) nav->dismissViewControllerAnimated(true);
}

platform::UITableViewCellPtr RADovuVearchListVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                       const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<RADovuVearchCell>(table.dequeueReusableCell(RADovuVearchCell::kIdentifier, indexPath));
    // The display name is for the eye alone; taps go by the entry's own name. If there is no
    // entry, the table still gets its cell.
    if (auto coin = list_.entry(indexPath.section, indexPath.row))
        cell->coinName->setText(EXAppMarketManager::shared()->marketVm->coinDisplayName(coin->name));
    return cell;
}

std::shared_ptr<platform::UIView> RADovuVearchListVc::viewForHeaderInSection(platform::UITableView&, int section) {
    // The height of 32 matches heightForHeaderInSection, so change both together.
    auto header = EXSearchSectionTitle::create(platform::CGRect{0, 0, view()->bounds().size.width, 32});
    header->setBackgroundColor(Keelbase::ThemeNav::bg());
    header->titleLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    header->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    const auto& keys = list_.sections();
    if (section >= 0 && static_cast<std::size_t>(section) < keys.size())
        header->titleLabel->setText(keys[static_cast<std::size_t>(section)]);
    return header;
}

void RADovuVearchListVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto coin = list_.entry(indexPath.section, indexPath.row);
    if (!coin) return;
    auto nav = navigationController();
    // An unset account type compares unequal to b2c, so it goes on to the coin cases below.
    if (subsetCoinAccountType == EXAccountType::b2c) {
        openFiat(coin->name);
        return;
    }
    // needPush with sourceForDeposit opens the next screen, while needPush with sourceForAll falls
    // through to the callback at the end.
    if (needPush && sourceType != RADovuVearchSourceType::sourceForAll) {
        // The row holds a catalogue entry, but the next screen needs the balance record, so the
        // two are joined by name. A coin without a record opens nothing.
        const auto held = heldCoin(coin->name);
        if (!held || !nav) return;
        if (sourceType == RADovuVearchSourceType::sourceForDeposit) {
            auto deposit = EXCoinRechageVc::create();
            deposit->symbol = held->coinName;
            nav->pushViewController(deposit, true);
        } else if (sourceType == RADovuVearchSourceType::sourceForWithdraw) {
            auto withdraw = EXCoinWithdrawVc::create();
            withdraw->coinModel = *held;
            nav->pushViewController(withdraw, true);
        }
        return;
    }
    // Reached when the pick is to be handed back. The screen closes even if no callback was set.
    if (onEntityCallback) onEntityCallback(*coin);
    if (nav) nav->popViewControllerAnimated(true);
}

}  // namespace Tradehall
