#pragma once

#include <string>

#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"

namespace Tradehall {

// What the detail screen's deal and depth pages share: a row of column
// titles over rows of one cell kind.
template <typename RowCell>
void registerKlineRecordTable(platform::UITableView& table, const std::string& rowIdentifier) {
    table.registerClass<EXMarketDetailRecordCell>(EXMarketDetailRecordCell::kIdentifier);
    table.registerClass<RowCell>(rowIdentifier);
}

// A pair's column titles: the price in its quote coin, the volume in its base coin.
struct EXKlineRecordTitles {
    std::string price, volume;
};
EXKlineRecordTitles klineRecordTitles(const CoinMapEntity& pair);

// The titles row, filled from left to right.
platform::UITableViewCellPtr klineRecordTitlesCell(platform::UITableView& table, const platform::NSIndexPath& indexPath,
                                                   const std::string& left, const std::string& middle,
                                                   const std::string& right);

}  // namespace Tradehall
