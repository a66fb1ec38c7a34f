/*
 * Rewrites a ticker in place into its contract's units; the raw volume goes into the item's qty24
 * first, because the display volume is then asked for by that item.
 */
#include "tradehall/markets/list/EXMarketHorlzontalViewModel.hpp"

namespace Tradehall {

TickItem& EXMarketHorlzontalViewModel::formatContractTicker(TickItem& ticker) {
    if (!itemModel || !units_) return ticker;
    const auto contract = units_->contractId(*itemModel);
    if (!contract) return ticker;
    itemModel->qty24 = ticker.vol;
    ticker.vol = units_->qty24VolumeDisplay(*itemModel);
    ticker.high = units_->toPricePrecision(ticker.high, *contract);
    ticker.low = units_->toPricePrecision(ticker.low, *contract);
    return ticker;
}

}  // namespace Tradehall
