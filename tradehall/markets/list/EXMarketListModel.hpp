#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"
#include "tradehall/markets/EXMarketsDataHandler.hpp"
#include "tradehall/markets/list/EXMarketSortType.hpp"

namespace Tradehall {

// What a zone market page knows apart from its views: its zones and rows, the
// active sort and zone, the tickers waiting for the next flush and the rows on
// screen. Main thread only: tickers are applied here, on the main queue, so no
// row record is ever touched from two threads.
class EXMarketListModel {
public:
    std::string symbol;
    std::vector<CoinDetailsList> marketCoins;
    std::vector<EXCoinZoneType> marketZones;
    // The current zone's rows in the active order; empty while unsorted.
    CoinDetailsList sortedCoins;
    EXMarketSortType currentSortType = EXMarketSortType::normal;
    // Rows (section 0) on screen when last looked; only these are re-bound.
    std::vector<int> subIdxPaths;
    // The latest ticker per pair since the last flush.
    std::unordered_map<std::string, EXTickerModel> tickerReceiver;
    int currentZoneIdx = 0;

    // Stores the first non-empty binding, putting a zone `all` in front when
    // there are several zones. False when the page was bound already.
    bool bindMarketsAndZone(std::vector<CoinDetailsList> markets, std::vector<EXCoinZoneType> zones);

    // The zone bar's title keys; empty when the page shows no zone bar.
    std::vector<std::string> zoneTitleKeys() const;

    // The rows the table shows, in display order.
    const CoinDetailsList& rowSource() const;
    std::size_t numberOfRows() const { return rowSource().size(); }

    // A fresh sort of the current zone from its delivered order.
    void setSortType(EXMarketSortType type);
    // False when the zone is already shown; the sort survives the switch.
    bool selectZone(int index);

    // The ticker channels one "sub_batch" carries, joined with ",": every
    // listing of every zone while unsorted, else the sorted rows.
    std::string subscriptionChannels() const;

    // Keeps the latest ticker of a pair for the next flush.
    void receiveTicker(const std::string& pair, const EXTickerModel& ticker);

    // Applies the waiting tickers to the rows and, under a price or change
    // sort, re-sorts once. Returns the visible rows whose cell must be bound
    // again with the record now at that row, ascending; empty when nothing
    // waited.
    std::vector<int> flush();

    // Refreshes the rows of the pairs a review frame (pair -> ticker
    // dictionary) carries, in every zone, without laying names out again.
    // Returns the visible rows it refreshed, ascending, for re-binding in
    // place as a flush does; the order waits for the next flush.
    std::vector<int> applyReview(const platform::Value::Object& review);

    // The rows of `subIdxPaths` within the shown list, ascending and once each.
    std::vector<int> visibleRows() const;

private:
    void indexRows();

    // Every distinct record by pair, across the zones.
    std::unordered_map<std::string, std::vector<CoinDetailsEntity*>> rowsByPair_;
};

}  // namespace Tradehall
