/*
 * Shows one kind of search result, spot pairs or contracts, and keeps the visible prices moving.
 * vcType picks the kind, and with it the row source, the ticker stream, the favourites call and
 * the detail screen, so it must be set before the view loads. The owner fills dataSources or
 * contractDataSources, reloads the table and calls followResults() so that the held tickers match
 * the rows. An incoming tick is matched to a row and painted on its cell; a contract tick is also
 * stored in the row, a spot tick is not.
 */
#include "tradehall/markets/search/EXTopSearchResultListVC.hpp"

#include <algorithm>
#include <charconv>

#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/search/EXTopSearchCell.hpp"

namespace Tradehall {

// Each call builds a new record from the pair, so nothing from an earlier tick is carried over.
// Callers that have a tick apply it to the result.
EXHomeTicker searchTickerFromPair(const CoinMapEntity& pair) {
    platform::ValueObject fields;
    fields.set("symbol", platform::Value(pair.symbol));
    fields.set("name", platform::Value(pair.name));
    fields.set("showName", platform::Value(pair.showName));
    fields.set("coinName", platform::Value(pair.coinName));
    fields.set("volume", platform::Value(pair.volume));
    fields.set("app_serial_number", platform::Value(pair.app_serial_number));
    fields.set("doubleSort", platform::Value(pair.doubleSort));
    return EXHomeTicker::fromDictionary(fields);
}

// A wsSymbol of "btcusdt" gives "market_btcusdt_ticker". applyContractTicker() compares this whole
// string with the channel of an incoming ticker.
std::string contractTickerChannel(const EXSearchContractInfo& contract) {
    return "market_" + contract.wsSymbol + "_ticker";
}

std::shared_ptr<EXTopSearchResultListVC> EXTopSearchResultListVC::create(EXMarketSegmentType type) {
    auto list = std::make_shared<EXTopSearchResultListVC>();
    list->vcType = type;
    return list;
}

EXTopSearchResultListVC::EXTopSearchResultListVC() : coinUsrWm(UserSymbolsVM::create()) {}

const std::shared_ptr<platform::UITableView>& EXTopSearchResultListVC::searchTable() {
    if (!searchTable_) searchTable_ = EXTopSearchCell::makeTable();
    return searchTable_;
}

int EXTopSearchResultListVC::rowCount() const {
    return static_cast<int>(vcType == EXMarketSegmentType::coExchange ? contractDataSources.size()
                                                                      : dataSources.size());
}

void EXTopSearchResultListVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    // shared_from_this() needs a shared owner, so the list has to be made through create() or
    // make_shared.
    auto self = std::static_pointer_cast<EXTopSearchResultListVC>(shared_from_this());
    EXTopSearchCell::showTable(self, *view(), searchTable());
    bindTickerStream();
    tickers_ = holdWhileShown(
        [this] { return vcType == EXMarketSegmentType::coExchange ? holdContractTickers() : holdSpotTickers(); });
}

// Without rows the result is an empty subscription and the service is not asked. Two pairs give
// one string such as "market_btcusdt_ticker,market_ethusdt_ticker".
EXMarketSubscription EXTopSearchResultListVC::holdSpotTickers() const {
    if (dataSources.empty()) return {};
    std::string channels;
    // The fixed parts of an entry take 15 characters (7 + 7 and a comma), which leaves 9 for the
    // symbol. Longer symbols merely make the string grow.
    channels.reserve(dataSources.size() * 24);
    for (const auto& pair : dataSources) {
        if (!channels.empty()) channels += ',';
        channels += "market_";
        channels += pair->symbol;
        channels += "_ticker";
    }
    return EXMarketService::shared()->hold("sub_batch", channels);
}

EXMarketSubscription EXTopSearchResultListVC::holdContractTickers() const {
    std::vector<EXSearchContractInfo> contracts;
    contracts.reserve(contractDataSources.size());
    // An item without contract info adds a default record, so the vector keeps one entry per row.
    for (const auto& item : contractDataSources)
        contracts.push_back(item.contractInfo.value_or(EXSearchContractInfo{}));
    // Only the search's own hold: the lists and the trading screen hold theirs.
    return EXSearchContracts::shared().holdTickers(contracts);
}

void EXTopSearchResultListVC::followResults() {
    tickers_.renew();
}

// The kind is read once here, so a later change of vcType would leave the list on the wrong
// stream. The handlers hold a weak pointer, so a subscription does not keep the list alive.
void EXTopSearchResultListVC::bindTickerStream() {
    std::weak_ptr<EXTopSearchResultListVC> weak = std::static_pointer_cast<EXTopSearchResultListVC>(shared_from_this());
    if (vcType == EXMarketSegmentType::coExchange) {
        EXSearchContracts::shared()
            .tickers
            .subscribe([weak](const EXSearchContractTicker& ticker) {
                if (auto self = weak.lock()) self->applyContractTicker(ticker);
            })
            .disposed(disposeBag_);
        return;
    }
    EXMarketService::shared()
        ->onwsEventCallback
        .subscribe([weak](const EXMarketWsMessage& message) {
            // The event callback carries other kinds of message too; their tick is not read.
            if (message.event != EXMarketWsEvent::ticker) return;
            if (auto self = weak.lock()) self->applySpotTicker(message.model.tick, message.symbol);
        })
        .disposed(disposeBag_);
}

// Paints the tick on the cell and leaves dataSources as it is. A row that is configured again
// starts from the pair's own fields until its next tick.
void EXTopSearchResultListVC::applySpotTicker(const EXTickerModel& tick, const std::string& pairSymbol) {
    const auto it = std::find_if(dataSources.begin(), dataSources.end(),
                                 [&](const CoinMapPtr& pair) { return pair->symbol == pairSymbol; });
    if (it == dataSources.end()) return;
    const auto row = static_cast<int>(it - dataSources.begin());
    auto cell = std::dynamic_pointer_cast<EXTopSearchCell>(
        searchTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    // The table gives no cell for a row that is scrolled out of view, so there is nothing to
    // paint.
    if (!cell) return;
    auto record = searchTickerFromPair(**it);
    record.updateModelWithTicker(tick);
    cell->setTicker(record);
}

void EXTopSearchResultListVC::applyContractTicker(const EXSearchContractTicker& ticker) {
    // The whole channel must match: a contract whose symbol ends another's
    // ("xbtcusdt", "btcusdt") must not take its ticker.
    const auto it = std::find_if(contractDataSources.begin(), contractDataSources.end(), [&](const auto& item) {
        return item.contractInfo && contractTickerChannel(*item.contractInfo) == ticker.channel;
    });
    if (it == contractDataSources.end()) return;
    // The change is made on a copy, which refreshContractRow() then writes back into the list and
    // shows.
    EXSearchContractItem item = *it;
    item.change_rate = ticker.tick.rose;
    item.last_px = ticker.tick.close;
    refreshContractRow(item);
}

// Finds the row by instrument_id and stores the item before looking for a cell. A row out of view
// thus has the new price when it is next configured. An item whose id is not in the list is
// dropped.
void EXTopSearchResultListVC::refreshContractRow(const EXSearchContractItem& item) {
    const auto it = std::find_if(contractDataSources.begin(), contractDataSources.end(),
                                 [&](const auto& row) { return row.instrument_id == item.instrument_id; });
    if (it == contractDataSources.end()) return;
    *it = item;
    const auto row = static_cast<int>(it - contractDataSources.begin());
    auto cell = std::dynamic_pointer_cast<EXTopSearchCell>(
        searchTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    if (!cell) return;
    cell->model = item;
    cell->configureContract();
}

void EXTopSearchResultListVC::toggleFavorite(const std::string& id, platform::UIButton& star) {
    if (feedbackGenerator()) feedbackGenerator()->impactOccurred();
    // The star's state on entry is taken as the wanted one: selected means add, unselected means
    // remove. That is why a failure has to flip it back.
    const bool add = star.isSelected();
    // The answer may come after the star is gone, so the callback holds it weakly and then does
    // nothing.
    auto weakStar = std::weak_ptr<platform::UIView>(star.shared_from_this());
    auto flipBack = [weakStar](bool ok) {
        if (ok) return;
        if (auto button = std::dynamic_pointer_cast<platform::UIButton>(weakStar.lock())) {
            button->setSelected(!button->isSelected());
        }
    };
    if (vcType == EXMarketSegmentType::coExchange) {
        std::int64_t instrumentId = 0;
        const auto parsed = std::from_chars(id.data(), id.data() + id.size(), instrumentId);
        // The whole id must be a number. "12a" parses as 12 but stops at the "a", so it is
        // refused, as are an empty id and one too large for 64 bits; the star flips back and no
        // request is sent.
        if (parsed.ec != std::errc{} || parsed.ptr != id.data() + id.size()) {
            flipBack(false);
            return;
        }
        EXSearchContracts::shared().setFavourite(instrumentId, add, flipBack);
        return;
    }
    // For a spot pair the id is its symbol, and that is the sole field filled in for the request.
    CoinMapEntity pair;
    pair.symbol = id;
    coinUsrWm->updateFavorites(add ? UserSymbolsAction::add : UserSymbolsAction::remove, {pair}, flipBack);
}

void EXTopSearchResultListVC::openResult(int row) {
    // rowCount() follows vcType, so this one check covers the index into either list below.
    if (row < 0 || row >= rowCount()) return;
    auto navigation = navigationController();
    if (vcType == EXMarketSegmentType::coExchange) {
        const auto& item = contractDataSources[static_cast<std::size_t>(row)];
        // A contract without info leaves no history entry, yet its detail screen is still asked
        // for.
        if (item.contractInfo) addSearchHistoryKeyword(item.contractInfo->showName);
        auto detail = EXSearchContracts::shared().detailScreen(item);
        if (detail && navigation) navigation->pushViewController(detail, true);
        return;
    }
    const auto& pair = dataSources[static_cast<std::size_t>(row)];
    addSearchHistoryKeyword(pair->coinName);
    if (navigation) navigation->pushViewController(EXKlineDetailNewVC::create(pair), true);
}

platform::UITableViewCellPtr EXTopSearchResultListVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                            const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(EXTopSearchCell::kReuseIdentifier, indexPath);
    auto row = std::dynamic_pointer_cast<EXTopSearchCell>(cell);
    // The table must get a cell back in any case, so a row outside the list returns the dequeued
    // one without configuring it.
    if (!row || indexPath.row < 0 || indexPath.row >= rowCount()) return cell;
    row->vcType = vcType;
    const auto index = static_cast<std::size_t>(indexPath.row);
    if (vcType == EXMarketSegmentType::coExchange) {
        // The model has to be set first, since configureContract() takes no arguments and works
        // from the cell.
        row->model = contractDataSources[index];
        row->configureContract();
    } else {
        const auto& pair = dataSources[index];
        // The stored favourites are read anew for each spot row, so a reload picks up stars
        // changed on other screens.
        const auto favourites = XUserDefault::getCollectionCoinMap();
        const bool favourite = std::find(favourites.begin(), favourites.end(), pair->symbol) != favourites.end();
        // The hot list passes a rank counted from 1 as the last argument; search results have no
        // rank and pass -1.
        row->configure(searchTickerFromPair(*pair), favourite, -1);
    }
    std::weak_ptr<EXTopSearchResultListVC> weak = std::static_pointer_cast<EXTopSearchResultListVC>(shared_from_this());
    // Cells are reused, so the block is set each time a row is configured. The weak pointer keeps
    // a cell from owning the list that shows it.
    row->favorateBlock = [weak](const std::string& id, platform::UIButton& star) {
        if (auto self = weak.lock()) self->toggleFavorite(id, star);
    };
    return cell;
}

void EXTopSearchResultListVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    openResult(indexPath.row);
}

}  // namespace Tradehall
