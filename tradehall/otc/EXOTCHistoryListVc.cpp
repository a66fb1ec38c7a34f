/*
 * Shows the user's OTC orders as a paged, filterable list and opens one order's detail from it.
 * Pulls, a confirmed filter and a status change seen in an open detail all lead to `loadOrders`,
 * which hands the filter to `ordersVm_` and gets pages back through two callbacks. `handleOrders`
 * then replaces or extends `historyModel`, which the table reads its rows from. `page` is shared
 * by these steps: it decides whether a reply starts the list anew, and it steps back when a later
 * page is lost.
 */
#include "tradehall/otc/EXOTCHistoryListVc.hpp"

#include <cctype>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// The market store's coins, then its followed coins, the first that `take` accepts.
template <typename Take>
CoinListPtr historyCoin(Take take) {
    // Null entries are skipped, and a coin present in both lists is taken from the first. The
    // result is null when no coin matches, so callers need a fallback.
    const auto& vm = EXAppMarketManager::shared()->marketVm;
    for (const auto* list : {&vm->coinList, &vm->followCoinList})
        for (const auto& coin : *list)
            if (coin && take(*coin)) return coin;
    return nullptr;
}

// `key` names the translated text the user sees, while `value` is what the filter carries; the
// value must not be translated.
EXFilterItemPtr historyChoice(const std::string& key, const std::string& value) {
    auto item = EXFilterItem::create();
    item->text = LanguageTools::getString(key);
    item->valueKey = value;
    return item;
}

std::shared_ptr<platform::UILabel> historyLabel(const std::shared_ptr<platform::UIFont>& font,
                                                const std::shared_ptr<platform::UIColor>& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

// A 13-digit time is in milliseconds; dropping the last three digits leaves seconds, so
// "1700000000123" becomes "1700000000". Texts of another length stay as they came.
void EXOTCHistoryListItem::afterFill() {
    if (createTime.size() == 13) createTime = createTime.substr(0, 10);
}

// Gives an empty text rather than a made-up date when the time can't be read. The comparison with
// "x" catches input that `DecimalString` turns into the same result as a text that is no number.
std::string EXOTCHistoryListItem::timeText() const {
    if (createTime.empty() || Keelbase::DecimalString(createTime, 0) == Keelbase::DecimalString("x", 0)) return {};
    // Lets through digits, points and minus signs alone, so a form such as "1e9" shows no time.
    // The cast is needed because `isdigit` is undefined for negative values, which bytes beyond
    // ASCII can have as plain `char`.
    for (const char c : createTime)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') return {};
    return Keelbase::DateTools::strToTimeString(createTime, "MM/dd HH:mm");
}

// Writes the formatted amount back into `volume`, so the unformatted figure is lost on this
// object. Without a coin symbol there is no precision to look up, and the text is returned as
// received.
std::string EXOTCHistoryListItem::volumeText() {
    if (!coinSymbol.empty())
        volume = Keelbase::DecimalString(volume, EXAppMarketManager::shared()->coinShowPrecision(coinSymbol));
    return volume;
}

// Falls back to the raw symbol when the coin is in neither market list or has no display name, so
// a known symbol never shows as blank.
std::string EXOTCHistoryListItem::coinShowName() const {
    if (coinSymbol.empty()) return coinSymbol;
    const auto coin = historyCoin([&](const CoinListEntity& c) { return c.name == coinSymbol; });
    return coin && !coin->showName.empty() ? coin->showName : coinSymbol;
}

// Subviews are added before any constraint is made, since constraints between views need a common
// ancestor. From the top the rows take 15 + 22 for the title, 4 + 16 for the time and 10 + 44 for
// the columns, so the content ends at 111 points. The table's row height has to leave room for
// that.
EXOTCHistoryListCell::EXOTCHistoryListCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      tradeSideTitle(historyLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite())),
      tradeSymbol(historyLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite())),
      stateLabel(historyLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())),
      infoView(EXThreeColumnView::create({0, 0, platform::UIScreen::mainScreen().bounds().size.width - 30, 44})),
      enterIcon(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"))),
      timeLabel(historyLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{tradeSideTitle, tradeSymbol, stateLabel,
                                                                        infoView, enterIcon, timeLabel})
        contentView()->addSubview(v);
    constraints::makeConstraints(tradeSideTitle, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(15);
        make.height().equalTo(22);
    });
    constraints::makeConstraints(tradeSymbol, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(tradeSideTitle).right()).offset(6);
        make.centerY().equalTo(tradeSideTitle);
    });
    constraints::makeConstraints(enterIcon, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(tradeSideTitle);
        make.width().height().equalTo(12);
    });
    constraints::makeConstraints(stateLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(enterIcon).left()).offset(-4);
        make.centerY().equalTo(tradeSideTitle);
    });
    constraints::makeConstraints(timeLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(tradeSideTitle);
        make.top().equalTo(constraints::of(tradeSideTitle).bottom()).offset(4);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(infoView, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalTo(constraints::of(timeLabel).bottom()).offset(10);
        make.height().equalTo(44);
    });
}

// The item is taken by value because `volumeText` rewrites its volume; the list's own record keeps
// the figure it was loaded with. A side other than exactly "BUY", lower case included, is shown as
// a sale.
void EXOTCHistoryListCell::configure(EXOTCHistoryListItem item) {
    const bool buy = item.side == "BUY";
    tradeSideTitle->setText(LanguageTools::getString(buy ? "otc_text_tradeObjectBuy" : "otc_text_tradeObjectSell"));
    tradeSideTitle->setTextColor(buy ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down());
    timeLabel->setText(item.timeText());
    const auto coin = item.coinShowName();
    tradeSymbol->setText(coin);
    stateLabel->setText(item.status_text);
    // Price and total share one format, that of the item's pay coin, whereas the volume follows
    // the precision of the traded coin.
    const auto fiat = [&](const std::string& amount) {
        return formatByCoinPrecision(item.paySymbol, true, true, amount, Keelbase::AmountSign::nonNegative);
    };
    infoView->setItems(
        {ExThreeColumnDataModel::create(LanguageTools::getString("otc_text_price") + "(" + item.paySymbol + ")",
                                        fiat(item.price)),
         ExThreeColumnDataModel::create(LanguageTools::getString("charge_text_volume") + "(" + coin + ")",
                                        item.volumeText()),
         ExThreeColumnDataModel::create(LanguageTools::getString("otc_text_orderTotal") + "(" + item.paySymbol + ")",
                                        fiat(item.totalPrice))},
        false);
}

EXOTCHistoryListVc::EXOTCHistoryListVc() : filter(EXFilterView::create()) {}

// Blocks kept by the table, the button and `ordersVm_` capture this weak pointer, because a strong
// one would form a cycle with the screen that owns them. It needs a screen already held by a
// `shared_ptr`, so it can't be used in the constructor.
std::weak_ptr<EXOTCHistoryListVc> EXOTCHistoryListVc::weakSelf() {
    return std::static_pointer_cast<EXOTCHistoryListVc>(shared_from_this());
}

void EXOTCHistoryListVc::setNavCustomV() {
    setTitle(LanguageTools::getString("otc_text_myOrder"), nullptr, nullptr);
    setNavtype(NavType::list);
    auto screening = platform::UIButton::create();
    screening->setImage(Keelbase::UIImageTheme::themeImageNamed("screening"), platform::UIControlStateNormal);
    auto weak = weakSelf();
    screening->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->showFilter();
        },
        platform::UIControlEventTouchUpInside);
    setRightModule({screening});
}

void EXOTCHistoryListVc::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    historyTable = platform::UITableView::create({}, platform::UITableViewStyle::plain);
    historyTable->setBackgroundColor(Keelbase::ThemeView::bg());
    historyTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    // Has to precede the first reload: `cellForRowAtIndexPath` uses the dequeued cell without a
    // null check and casts it to this class.
    historyTable->registerCell(EXOTCHistoryListCell::kIdentifier,
                               [](const std::string& id) -> platform::UITableViewCellPtr {
                                   return std::make_shared<EXOTCHistoryListCell>(id);
                               });
    auto self = std::static_pointer_cast<EXOTCHistoryListVc>(shared_from_this());
    historyTable->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
    historyTable->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
    contentView()->addSubview(historyTable);
    constraints::makeConstraints(historyTable, [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    setXscrollView(historyTable);
    auto weak = weakSelf();
    // The header starts over from the first page and the footer asks for the next. Both stay in
    // their refreshing state until `endRefreshing` or `handleOrders` ends them.
    refresh::setHeader(*historyTable,
                       refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
                           if (auto s = weak.lock()) s->reloadFirstPage();
                       }));
    refresh::setFooter(*historyTable,
                       refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
                           if (auto s = weak.lock()) s->loadNextPage();
                       }));
    exEmptyDataSet(*historyTable);
    // Comes last, because the load's callbacks work on the table and on the header and footer
    // attached above.
    reloadFirstPage();
}

void EXOTCHistoryListVc::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    // The filter is closed with the screen, so it does not stay open after the user has moved on.
    if (filter->isShow) filter->dismiss();
}

void EXOTCHistoryListVc::showFilter() {
    // A second tap on the button while the filter is open does nothing, so edits under way are not
    // overwritten by the assignment below.
    if (filter->isShow) return;
    filter->delegate = std::static_pointer_cast<EXFilterViewDelegate>(
        std::static_pointer_cast<EXOTCHistoryListVc>(shared_from_this()));
    // Hands over the last confirmed choice, so the filter opens on what the list is showing now.
    filter->filterParams = filterParam;
    // The offset is the status bar plus 44 points for the navigation bar: with a 20-point status
    // bar the filter starts at 64.
    filter->show(0, Keelbase::getStatusHeight2() + 44);
}

void EXOTCHistoryListVc::reloadFirstPage() {
    // Set before the request, since `handleOrders` looks at `page` to decide between replacing and
    // appending.
    page = 1;
    loadOrders(page);
}

void EXOTCHistoryListVc::loadNextPage() {
    // Does not advance `page` itself; that happens in `loadOrders`, and only once a request has
    // gone out.
    loadOrders(page + 1);
}

// Page 1 refreshes; any other page is the next one, asked once.
void EXOTCHistoryListVc::loadOrders(int asked) {
    auto weak = weakSelf();
    // Both callbacks are set before `load`, so an answer always finds them in place.
    ordersVm_->onPage = [weak](const EXOTCHistoryModel& reply, int) {
        if (auto s = weak.lock()) s->handleOrders(reply);
    };
    ordersVm_->onPageLost = [weak](int lost) {
        auto s = weak.lock();
        if (!s) return;
        // The page that failed is asked again by the next pull, not skipped.
        if (lost > 1 && s->page == lost) s->page = lost - 1;
        // Only a lost first page switches the table to its failed state; after a later one the
        // rows already loaded stay on view.
        if (lost <= 1) Keelbase::showFirstPageLoad(*s->historyTable, true);
        s->endRefreshing();
    };
    // Copied on each load, so a filter confirmed between two pulls takes effect with the next
    // request.
    ordersVm_->filterParam = filterParam;
    // `asked` only tells a refresh from a next page; the number comes back from `load`. When
    // nothing was sent, `page` keeps its value.
    if (const auto sent = ordersVm_->load(asked <= 1)) page = *sent;
}

// Header and footer are both ended, because a lost page does not say which pull asked for it.
// Either may be absent.
void EXOTCHistoryListVc::endRefreshing() {
    if (auto header = refresh::header(*historyTable)) header->endRefreshing();
    if (auto footer = refresh::footer(*historyTable)) footer->endRefreshing();
}

void EXOTCHistoryListVc::handleOrders(const EXOTCHistoryModel& reply) {
    if (auto header = refresh::header(*historyTable)) header->endRefreshing();
    if (page == 1) Keelbase::showFirstPageLoad(*historyTable, false);
    // The first page replaces the whole model, its other fields included; later pages add only
    // their orders, at the end, so the rows already shown keep their index.
    if (page == 1)
        historyModel = reply;
    else
        historyModel.orderList.insert(historyModel.orderList.end(), reply.orderList.begin(), reply.orderList.end());
    if (auto footer = refresh::footer(*historyTable)) {
        // A full page means there may be more, a shorter one ends the list. If the page size were
        // 20, a history of 40 orders would take a third, empty page to end. The reset comes first,
        // so a footer that had reported the end can be pulled again after a reload.
        if (static_cast<int>(reply.orderList.size()) >= kPageSize) {
            footer->resetNoMoreData();
            footer->endRefreshing();
        } else {
            footer->endRefreshingWithNoMoreData();
        }
    }
    historyTable->reloadData();
}

platform::UITableViewCellPtr EXOTCHistoryListVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                       const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<EXOTCHistoryListCell>(table.dequeueReusableCell(EXOTCHistoryListCell::kIdentifier));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The bound keeps a row the table still asks for from reading past a list that has become
    // shorter.
    if (row < historyModel.orderList.size()) cell->configure(historyModel.orderList[row]);
    return cell;
}

void EXOTCHistoryListVc::didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    openOrderDetail(static_cast<std::size_t>(indexPath.row));
    table.deselectRowAtIndexPath(indexPath, true);
}

void EXOTCHistoryListVc::openOrderDetail(std::size_t row) {
    // Guards the index before the reference below is taken; that reference points into the list,
    // so it must not be used after a reload.
    if (row >= historyModel.orderList.size()) return;
    const auto& item = historyModel.orderList[row];
    auto detail = EXOTCOrderDetailVC::create();
    detail->isFromOrderList = true;
    detail->sequenceId = item.sequence;
    // The same exact "BUY" test as in the cell, so the detail opens on the side the row showed.
    detail->tradeType = item.side == "BUY" ? OTCTradeType::otcbuy : OTCTradeType::otcsell;
    auto weak = weakSelf();
    // Its first value and first loaded status are not changes.
    detail->rx_orderStatus.asObservable()
        .skip(2)
        .distinctUntilChanged()
        .subscribe([weak](const std::optional<EXOTCOrderDetailStatus>&) {
            if (auto s = weak.lock()) s->reloadFirstPage();
        })
        .disposed(bag_);
    // Pushed after the status is subscribed to, so the two skipped values are counted from the
    // start. Outside a navigation controller nothing opens.
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

// Each section's key names the parameter its choice is stored under, and the item's value is what
// is stored. Renaming a key here therefore also changes what `ordersVm_` receives in
// `filterParam`.
std::vector<EXFilterDataModelPtr> EXOTCHistoryListVc::filterDataSource() {
    auto side = EXFilterDataModel::create();
    side->title = LanguageTools::getString("common_type");
    side->leftKey = "tradeType";
    side->filterType = AppFilterStyle::fold;
    side->items = {historyChoice("common_action_sendall", "ALL"), historyChoice("otc_action_buy", "buy"),
                   historyChoice("otc_action_sell", "sell")};
    std::vector<EXFilterItemPtr> fiats;
    // The pay coins are read from the public info at the time of the call. If none have loaded,
    // the section simply has no fiat choices.
    for (const auto& coin : OTCPulbicManager::shared()->publicInfo.paycoins) {
        auto item = EXFilterItem::create();
        item->text = coin.title;
        item->valueKey = coin.key;
        fiats.push_back(item);
    }
    // One section fills two parameters: the typed coin goes under "coinSymbol" and the chosen fiat
    // under "payCoin".
    auto unit =
        EXFilterDataModel::makeInputFilterSection(LanguageTools::getString("filter_fold_tradeUnit"), "coinSymbol",
                                                  "payCoin", "filter_input_coinsymbol", std::move(fiats));
    auto status = EXFilterDataModel::create();
    status->title = LanguageTools::getString("filter_fold_orderState");
    status->leftKey = "status";
    status->filterType = AppFilterStyle::fold;
    // The values are status codes and not positions: they jump from 5 to 8, so they can't be
    // derived from an item's index.
    status->items = {historyChoice("common_action_sendall", "ALL"), historyChoice("filter_otc_waitPay", "1"),
                     historyChoice("filter_otc_didPay", "2"),       historyChoice("filter_otc_complete", "3"),
                     historyChoice("filter_otc_cancel", "4"),       historyChoice("filter_otc_appeal", "5"),
                     historyChoice("filter_otc_appealDone", "8"),   historyChoice("filter_otc_appealCancel", "9")};
    return {side, unit, status,
            EXFilterDataModel::dateRange("startTime", "endTime", LanguageTools::getString("charge_text_date"))};
}

void EXOTCHistoryListVc::filterConfirmWithParams(const FilterParams& params) {
    // Stored before the reload, which passes it on to `ordersVm_`. Starting at page 1 keeps orders
    // of the old filter from mixing with the new.
    filterParam = params;
    reloadFirstPage();
}

EXOTCHistoryModel EXOTCHistoryModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that can't be made into a record gives an empty history instead of an error, so
    // callers can't tell the two apart.
    return makeRecord<EXOTCHistoryModel>(d).value_or(EXOTCHistoryModel{});
}

}  // namespace Tradehall
