/*
 * Lays out the content of the detail screen: a table whose header holds the chart, a bar of tabs,
 * a single cell showing the chosen tab's page, and a footer with two trade buttons. Pages are
 * created when first needed and kept until the tabs are rebuilt, which happens when the pair
 * changes or its coin brief arrives. The outer table does the scrolling, so the cell is made as
 * tall as the page needs. The footer buttons leave for the trading hub by way of the screen
 * navigator and a notification.
 */
#include "tradehall/marketdetail/EXKlineDetailNewView.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/EXAppNoti.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/marketdetail/EXKlineDetailDealView.hpp"
#include "tradehall/marketdetail/EXKlineDetailDepthView.hpp"
#include "tradehall/marketdetail/EXKlineDetailExtraPages.hpp"
#include "tradehall/marketdetail/EXKlineDetailStyle.hpp"
#include "tradehall/navigation/EXScreenNavigator.hpp"
#include "tradehall/views/tabsheet/EXTradingTabSheetItemView.hpp"

namespace Tradehall {

namespace E = EXKlineSocketEvents;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

// Registration and dequeuing must use the same identifier, so it is kept in one place.
constexpr const char* kPageCellId = "EXKlineDetailPageCell";

}  // namespace

// Sets up the children and puts the buttons on the background, but does not attach anything to the
// footer itself; create() does that.
EXKlineFooter::EXKlineFooter(KLineAccountType type) : footerType(type) {
    footerBg = platform::UIView::create();
    footerBg->setBackgroundColor(klineColor("kline.viewbg"));
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(klineColor("kline.viewseperator"));
    buyBtn = platform::UIButton::create();
    buyBtn->setTitle(Keelbase::localized("trade_title"), UIControlStateNormal);
    buyBtn->setTitleColor(platform::UIColor::whiteColor(), UIControlStateNormal);
    buyBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadMedium());
    buyBtn->setBackgroundColor(klineColor("btn.normal"));
    // Half of the button's height of 42, which makes both ends round.
    buyBtn->layer()->setCornerRadius(21);
    sellBtn = platform::UIButton::create();
    sellBtn->setTitle(Keelbase::localized("trade_contract_title"), UIControlStateNormal);
    sellBtn->titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
    sellBtn->setTitleColor(klineColor("bText2"), UIControlStateNormal);
    footerBg->addSubview(buyBtn);
    footerBg->addSubview(sellBtn);
}

// Attaches the background first and the line second, so the line lies on top. At this point a
// shared_ptr already owns the footer, which is not so inside the constructor.
std::shared_ptr<EXKlineFooter> EXKlineFooter::create(KLineAccountType type) {
    auto footer = std::make_shared<EXKlineFooter>(type);
    footer->addSubview(footer->footerBg);
    footer->addSubview(footer->lineV);
    return footer;
}

void EXKlineFooter::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    footerBg->setFrame(bounds());
    // One physical pixel: at scale 3 the line is a third of a point high.
    lineV->setFrame({0, 0, size.width, 1 / platform::UIScreen::mainScreen().scale()});
    // The contract button is as wide as its title, but at least 24, so a short translation can
    // still be tapped.
    const double contractWidth = std::max(24.0, sellBtn->intrinsicContentSize().width);
    sellBtn->setFrame({size.width - 30 - contractWidth, 15, contractWidth, 42});
    // Takes what is left of the width. At 375 with a contract button of 60, that button starts at
    // 285 and this one is 239 wide, from 16 to 255, with a gap of 30 between them.
    buyBtn->setFrame({16, 15, size.width - 16 - 30 - contractWidth - 30, 42});
}

EXKlineDetailNewView::EXKlineDetailNewView(std::shared_ptr<EXKlineDetailNewViewModel> model)
    : viewModel(std::move(model)) {}

// Builds the parts before reloadTabs at the end, since that call selects a tab and thereby uses
// the tab bar, its indicator and the table.
void EXKlineDetailNewView::onCreate() {
    setBackgroundColor(klineColor("kline.viewbg"));
    auto self = std::static_pointer_cast<EXKlineDetailNewView>(shared_from_this());
    mainTable_ = platform::UITableView::create();
    mainTable_->setBackgroundColor(klineColor("kline.viewbg"));
    mainTable_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    // Has to precede the first reload, as cells are dequeued under this identifier.
    mainTable_->registerClass<platform::UITableViewCell>(kPageCellId);
    mainTable_->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    mainTable_->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    pagingHeader_ = EXView::create<EXKlineDetailHeader>(viewModel);
    mainTable_->setTableHeaderView(pagingHeader_);
    // Without a view model the footer falls back to the coin type.
    footer_ = EXKlineFooter::create(viewModel ? viewModel->kDetailType : KLineAccountType::coin);
    tabBar_ = platform::UIView::create({0, 0, klineScreenWidth(), kTabBarHeight});
    tabBar_->setBackgroundColor(klineColor("kline.viewbg"));
    tabIndicator_ = platform::UIView::create();
    tabIndicator_->setBackgroundColor(klineColor("kline.viewhighlight"));
    tabBar_->addSubview(tabIndicator_);
    addSubview(mainTable_);
    addSubview(footer_);
    reloadTabs();
}

void EXKlineDetailNewView::onBind() {
    std::weak_ptr<EXKlineDetailNewView> weak = std::static_pointer_cast<EXKlineDetailNewView>(shared_from_this());
    // The header reports its height possibly in the middle of a layout pass, so the change is put
    // off to the main queue. Setting the same header again is what makes the table take over the
    // new height; changing the frame alone would leave the rows where they were. The view is
    // looked up again inside the queued block because it may be gone by then.
    pagingHeader_->heightCallback = [weak](double height) {
        platform::DispatchQueue::main().async([weak, height] {
            auto self = weak.lock();
            if (!self) return;
            auto f = self->pagingHeader_->frame();
            f.size.height = height;
            self->pagingHeader_->setFrame(f);
            self->mainTable_->setTableHeaderView(self->pagingHeader_);
        });
    };
    if (viewModel) {
        viewModel->wsEventSubject
            .subscribe([weak](const EXKlineSocketEvent& event) {
                auto self = weak.lock();
                // The other events do not affect the set of tabs. A new pair can change all of
                // them, and the coin brief decides whether a third one exists; reacting to more
                // would throw the pages away for nothing.
                if (self && (std::holds_alternative<E::KLineChangedEntity>(event) ||
                             std::holds_alternative<E::KLineCoinBrief>(event)))
                    self->reloadTabs();
            })
            .disposed(disposeBag_);
    }
    footer_->buyBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->buyAction();
        },
        platform::UIControlEventTouchUpInside);
    footer_->sellBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->sellAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXKlineDetailNewView::layoutSubviews() {
    EXView::layoutSubviews();
    const auto size = bounds().size;
    double footerHeight = EXKlineFooter::kHeight;
    const double bottomInset = platform::UIScreen::mainScreen().safeAreaInsets().bottom;
    // On screens with a bottom inset the footer grows by it, while its buttons keep their distance
    // from the top. An inset of 34 therefore adds 34 points of background below them.
    if (bottomInset > 0) footerHeight += bottomInset;
    // The lower bound of zero matters while the view is still smaller than the footer, when the
    // difference would be negative.
    mainTable_->setFrame({0, 0, size.width, std::max(0.0, size.height - footerHeight)});
    footer_->setFrame({0, size.height - footerHeight, size.width, footerHeight});
    layoutTabBar();
}

// Derives the tabs from the current pair, drops the old buttons and pages and returns to the first
// tab. Without an entity the titles already held are used again.
void EXKlineDetailNewView::reloadTabs() {
    if (viewModel && viewModel->entity) {
        titles = {Keelbase::localized("kline_action_entrustMentOrder"),
                  Keelbase::localized("kline_action_dealHistory")};
        const auto coinInfo = Keelbase::localized("market_text_coinInfo");
        // An ETF pair gets four tabs. Another pair gets three if its brief names a coin, otherwise
        // two. The ETF test goes first, so a brief adds nothing to an ETF pair. makeTabPage relies
        // on these positions.
        if (viewModel->entity->etfOpen == "1") {
            titles.push_back(Keelbase::localized("market_text_tab_etf_info"));
            titles.push_back(Keelbase::localized("market_text_tab_etf_rule"));
        } else if (viewModel->coinBrief && !viewModel->coinBrief->coinSymbol.empty()) {
            titles.push_back(coinInfo);
        }
    }
    for (const auto& b : tabButtons_) b->removeFromSuperview();
    tabButtons_.clear();
    // One empty slot per title. Old pages are released here, so the new pair does not show content
    // made for the previous one.
    pages_.assign(titles.size(), nullptr);
    std::weak_ptr<EXKlineDetailNewView> weak = std::static_pointer_cast<EXKlineDetailNewView>(shared_from_this());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto button = platform::UIButton::create();
        button->setTitle(titles[i], UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        button->setTitleColor(klineColor("kline.labelcolorMedium"), UIControlStateNormal);
        button->setTitleColor(klineColor("kline.labelcolorLite"), UIControlStateSelected);
        // The tag is the tab's position and comes back as the argument of selectTab.
        button->setTag(static_cast<int>(i));
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->selectTab(sender.tag());
            },
            platform::UIControlEventTouchUpInside);
        tabBar_->addSubview(button);
        tabButtons_.push_back(button);
    }
    // Reset first, or selectTab(0) would return at once when the first tab was already selected
    // and the new page would not be shown.
    selectedIndex = -1;
    selectTab(0);
}

// Places the buttons from left to right by the width of their titles. With widths 60 and 40 they
// start at 16 and 100, and the indicator under the first begins at 16 + 30 - 7.5 = 38.5, centred
// with its width of 15.
void EXKlineDetailNewView::layoutTabBar() {
    double x = 16;
    for (const auto& b : tabButtons_) {
        const double w = b->intrinsicContentSize().width;
        b->setFrame({x, 0, w, kTabBarHeight});
        x += w + 24;
    }
    // Skips the indicator while no tab is selected, as during a rebuild.
    if (selectedIndex >= 0 && selectedIndex < static_cast<int>(tabButtons_.size())) {
        const auto f = tabButtons_[static_cast<std::size_t>(selectedIndex)]->frame();
        tabIndicator_->setFrame({f.origin.x + f.size.width / 2 - 7.5, kTabBarHeight - 3, 15, 3});
    }
}

// Maps a position to its page. Positions 0, 1 and 3 have one meaning, with 1 handled by the last
// line, but 2 is either the coin brief or the ETF information.
std::shared_ptr<EXTableView> EXKlineDetailNewView::makeTabPage(int index) {
    if (index == 0) return EXKlineDetailDepthView::create(viewModel);
    if (index == 2) {
        const auto coinInfo = Keelbase::localized("market_text_coinInfo");
        // Looks for the title among the tabs as built, so the page fits the tab the user sees and
        // not a brief that arrived since.
        const bool brief = viewModel && viewModel->entity && viewModel->entity->etfOpen != "1" &&
                           std::find(titles.begin(), titles.end(), coinInfo) != titles.end();
        if (brief) return EXView::create<EXKlineDetailBriefView>(viewModel);
        return EXView::create<EXKlineDetailETFInfoView>(viewModel);
    }
    if (index == 3) return EXView::create<EXKlineDetailWarehouseRecordView>(viewModel);
    return EXKlineDetailDealView::initViewModel(viewModel);
}

// Returns null outside the range. The slot is taken by reference, so a page made here is stored
// and later calls return the same object with its state.
std::shared_ptr<EXTableView> EXKlineDetailNewView::page(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
    auto& slot = pages_[static_cast<std::size_t>(index)];
    if (!slot) slot = makeTabPage(index);
    return slot;
}

// Ignores the current tab and positions without a title. The index must be stored before the table
// reloads, because cell and row height are both worked out from it.
void EXKlineDetailNewView::selectTab(int index) {
    if (index == selectedIndex || index < 0 || index >= static_cast<int>(titles.size())) return;
    selectedIndex = index;
    for (std::size_t i = 0; i < tabButtons_.size(); ++i) tabButtons_[i]->setSelected(static_cast<int>(i) == index);
    // Tells the page on every switch to it, not just when it is created, so a kept page learns
    // that it is visible again.
    if (auto shown = page(index)) shown->listWillAppear();
    layoutTabBar();
    mainTable_->reloadData();
}

platform::UITableViewCellPtr EXKlineDetailNewView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                         const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kPageCellId, indexPath);
    cell->selectionStyle = platform::UITableViewCellSelectionStyle::none;
    // A reused cell may still hold the page of another tab. Removing it does not destroy it, since
    // pages_ keeps it.
    for (const auto& sub : cell->contentView()->subviews()) sub->removeFromSuperview();
    if (auto shown = page(selectedIndex)) {
        // Asks the same method the table uses, so page and row cannot differ in height. The
        // optional can be read directly because that method returns a value on each path.
        shown->setFrame({0, 0, bounds().size.width, *heightForRowAtIndexPath(table, indexPath)});
        // The outer list scrolls; the page shows all its rows at once.
        shown->tableView()->setScrollEnabled(false);
        cell->contentView()->addSubview(shown);
    }
    return cell;
}

std::optional<platform::CGFloat> EXKlineDetailNewView::heightForRowAtIndexPath(platform::UITableView&,
                                                                               const platform::NSIndexPath&) {
    // The book and the deals hold 21 rows; the other pages as much as they show.
    double height = 21 * 30.0;
    if (selectedIndex >= 2) {
        if (auto shown = page(selectedIndex)) {
            // The page needs its real width and a layout pass before its content size can be
            // trusted. The result never drops below 630: content of 900 gives 900, content of 200
            // still gives 630.
            shown->setFrame({0, 0, bounds().size.width, height});
            shown->layoutIfNeeded();
            height = std::max(height, shown->tableView()->contentSize().height);
        }
    }
    return height;
}

namespace {

// Back to the tab bar on the tab of this module, then tells the trading hub
// which trading mode to show.
void klineDetailOpenTradeTab(EXAppConfigModules module, int type, const char* image, const char* nameKey) {
    // Ends without a change when there is no screen to leave, or when the module has no tab.
    if (!Keelbase::AppService::topViewController()) return;
    const auto index = EXScreenNavigator::shared().tabIndexOfModule(module);
    if (!index) return;
    // The notification is posted from the callback, after the tab has been reached, so that the
    // hub is in place to receive it. Both text pointers are captured as they are and must outlive
    // the call, which string literals do.
    EXScreenNavigator::shared().popToTab(
        *index, [type, image, nameKey](const std::shared_ptr<platform::UIViewController>&) {
            auto model = EXTradingTabSheetModel::create(type, Keelbase::UIImageTheme::themeImageNamed(image),
                                                        Keelbase::localized(nameKey), false);
            platform::NotificationCenter::defaultCenter().post(AppNotification::tradeIndex, nullptr,
                                                               {{AppNotification::tradeIndexKey, std::any(model)}});
        });
}

}  // namespace

// Does nothing for a contract pair. Otherwise the symbol and side are handed over before the hub
// tab is opened, so the trade form already has its pair; a lever pair asks for "leverBuy", the
// rest for "buy".
void EXKlineDetailNewView::buyAction() {
    if (!viewModel || !viewModel->entity) return;
    const auto type = viewModel->kDetailType;
    if (type == KLineAccountType::contract) return;
    EXScreenNavigator::shared().openSpotTrade(viewModel->entity->symbol,
                                              type == KLineAccountType::lever ? "leverBuy" : "buy");
    klineDetailOpenTradeTab(EXAppConfigModules::transaction, 2, "ic_spot_trading", "tab_coin2coin_trade");
}

// Opens the contract tab rather than placing a sale. An entity is required, but its symbol is not
// passed on.
void EXKlineDetailNewView::sellAction() {
    if (!viewModel || !viewModel->entity) return;
    klineDetailOpenTradeTab(EXAppConfigModules::contract, 1, "ic_contract_trading", "contract_trading");
}

}  // namespace Tradehall
