#include "tradehall/margin/EXLeverageHistoryView.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/margin/EXLeverOrderRecords.hpp"
#include "tradehall/orders/EXHistoryDetailVC.hpp"
#include "tradehall/orders/EXOrderListViews.hpp"
#include "tradehall/orders/EXOrderNames.hpp"
#include "tradehall/orders/EXOrderPaging.hpp"

namespace Tradehall {

namespace {

std::string leverHistoryFilterValue(const std::map<std::string, std::string>& filter, const std::string& key) {
    const auto it = filter.find(key);
    return it == filter.end() ? std::string() : it->second;
}

}  // namespace

void EXLeverageHistoryTC::configure(const EXLeverageHistoryDetailModel& order) {
    const CoinMapEntity& pair = orderPairOf(order.baseCoin, order.countCoin);
    const bool buy = order.side == "BUY";
    buytypeLabel->setText(Keelbase::localized(buy ? "otc_text_tradeObjectBuy" : "otc_text_tradeObjectSell"));
    buytypeLabel->setTextColor(Keelbase::RiseFallColor::color(buy));
    nameLabel->setText(order.getShowName());
    typeLabel->setText(order.status_text);
    timeLabel->setText(Keelbase::DateTools::strToTimeString(order.time_long, "MM-dd HH:mm:ss"));
    const auto figure = [](EXHistoryEntrustDetailView& view, const char* key, const std::string& coin,
                           const std::string& value) {
        view.nameLabel->setText(orderFigureTitle(key, coin));
        view.volumLabel->setText(value);
    };
    figure(*volumView, "charge_text_volume", order.baseCoin,
           Keelbase::formatAmountUseDecimal(order.volume, pair.volume, true, Keelbase::AmountSign::nonNegative));
    figure(*priceView, "contract_text_price", order.countCoin,
           order.type == "2"
               ? Keelbase::localized("contract_action_marketPrice")
               : Keelbase::formatAmountUseDecimal(order.price, pair.price, true, Keelbase::AmountSign::nonNegative));
    figure(*dealView, "contract_text_dealDone", order.baseCoin,
           Keelbase::formatAmountUseDecimal(order.deal_volume, pair.volume, true, Keelbase::AmountSign::nonNegative));
    figure(*averageView, "contract_text_dealAverage", order.countCoin,
           Keelbase::formatAmountUseDecimal(order.avg_price, pair.price, true, Keelbase::AmountSign::nonNegative));
    figure(*dealTotalAmountView, "noun_order_GMV", order.countCoin,
           Keelbase::formatAmountUseDecimal(order.deal_money, "8", true, Keelbase::AmountSign::nonNegative));
}

std::shared_ptr<EXLeverageHistoryView> EXLeverageHistoryView::create() {
    auto view = std::make_shared<EXLeverageHistoryView>();
    view->build();
    return view;
}

void EXLeverageHistoryView::build() {
    auto self = std::static_pointer_cast<EXLeverageHistoryView>(shared_from_this());
    std::weak_ptr<EXLeverageHistoryView> weak = self;
    tableView_ = makeOrderTable<EXLeverageHistoryTC>(self);
    pager_.attach(
        *tableView_,
        [weak] {
            auto view = weak.lock();
            if (!view) return;
            view->page = 1;
            view->loadOrders();
        },
        [weak] {
            if (auto view = weak.lock()) view->loadOrders();
        });
    footerView_ = EXEntrustFooterView::create();
    addSubview(tableView_);
    addSubview(footerView_);
    constraints::makeConstraints(tableView_, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(self);
        // As tall as the note under it leaves room for.
        make.height().equalTo(self).priority(250);
    });
    constraints::makeConstraints(footerView_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(tableView_).bottom());
        make.left().right().bottom().equalTo(self);
    });
}

void EXLeverageHistoryView::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    filterData["symbol"] = pair.symbol;
    // A new pair starts from its first page, with none of the old pair's rows.
    page = 1;
    tableViewRowDatas.clear();
    tableView_->reloadData();
    loadOrders();
}

void EXLeverageHistoryView::loadOrders() {
    std::string symbol = entity_.symbol;
    const std::string coin = orderLower(leverHistoryFilterValue(filterData, "coin"));
    const std::string market = orderLower(leverHistoryFilterValue(filterData, "market"));
    if (!coin.empty() && !market.empty()) filterData["symbol"] = coin + market;
    if (auto it = filterData.find("symbol"); it != filterData.end()) symbol = it->second;
    if (symbol.empty()) {
        // Nothing is asked without a pair. The rows shown, and any reply still
        // on its way, belong to the pair chosen before: neither may stand
        // under "all pairs".
        pager_.dropPending();
        page = 1;
        if (!tableViewRowDatas.empty()) {
            tableViewRowDatas.clear();
            tableView_->reloadData();
        }
        pager_.endRefreshing();
        return;
    }
    std::string isShowCanceled;
    if (auto it = filterData.find("isShowCanceled"); it != filterData.end())
        isShowCanceled = it->second == "1" ? "0" : "1";
    symbol = orderRequestSymbol(symbol);
    const auto endpoint = AppAPIEndPoint::getLeverOrderHistory(
        std::to_string(page), "20", symbol, isShowCanceled, leverHistoryFilterValue(filterData, "side"),
        leverHistoryFilterValue(filterData, "type"), leverHistoryFilterValue(filterData, "status"));
    pager_.load(std::static_pointer_cast<EXLeverageHistoryView>(shared_from_this()), endpoint, page,
                &EXLeverageHistoryView::tableViewRowDatas, &EXLeverageHistoryModel::orderList,
                &EXLeverageHistoryView::page);
}

void EXLeverageHistoryView::openDetail(const EXLeverageHistoryDetailModel& order) {
    const bool open =
        order.status == "2" || order.status == "3" || (order.status == "4" && Keelbase::isBig(order.deal_volume, "0"));
    if (!open) return;
    auto screen = owner.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    auto detail = EXHistoryDetailVC::create();
    detail->setLeverEntity(order);
    detail->setType(EXHistoryDetailType::lever);
    navigation->pushViewController(detail, true);
}

int EXLeverageHistoryView::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(tableViewRowDatas.size());
}

platform::UITableViewCellPtr EXLeverageHistoryView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                          const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXLeverageHistoryTC>(
        table.dequeueReusableCell(EXLeverageHistoryTC::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tableViewRowDatas.size()) cell->configure(tableViewRowDatas[row]);
    return cell;
}

std::optional<platform::CGFloat> EXLeverageHistoryView::heightForRowAtIndexPath(platform::UITableView&,
                                                                                const platform::NSIndexPath&) {
    return EXLeverageHistoryTC::kRowHeight;
}

void EXLeverageHistoryView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tableViewRowDatas.size()) openDetail(tableViewRowDatas[row]);
}

}  // namespace Tradehall
