/*
 * Builds the column titles of a pair's deal and depth tables and the row that displays them, so
 * that both tables word and fill their titles alike.
 */
#include "tradehall/markets/detail/EXKlineDetailRecordTable.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

EXKlineRecordTitles klineRecordTitles(const CoinMapEntity& pair) {
    const auto [base, quote] = pairCoins(pair.name);
    return {Keelbase::localized("contract_text_price") + "(" + coinDisplayName(quote) + ")",
            Keelbase::localized("charge_text_volume") + "(" + coinDisplayName(base) + ")"};
}

platform::UITableViewCellPtr klineRecordTitlesCell(platform::UITableView& table, const platform::NSIndexPath& indexPath,
                                                   const std::string& left, const std::string& middle,
                                                   const std::string& right) {
    // The static cast relies on kIdentifier being registered for EXMarketDetailRecordCell, so
    // registerKlineRecordTable() has to run on the table first.
    auto cell = std::static_pointer_cast<EXMarketDetailRecordCell>(
        table.dequeueReusableCell(EXMarketDetailRecordCell::kIdentifier, indexPath));
    cell->setTitles(left, middle, right);
    return cell;
}

}  // namespace Tradehall
