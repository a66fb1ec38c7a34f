#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tradehall/home/EXHomeIndexViewModel.hpp"
#include "tradehall/models/EXMarketWsModel.hpp"

namespace Tradehall {

// Spot tickers waiting for the next 2-second apply: the last one of a pair
// wins, so a busy stream costs one map write a frame.
class EXHomeTickerBuffer {
public:
    using Pending = std::unordered_map<std::string, EXTickerModel>;

    // Keeps only the figures a row takes from a ticker: the derived change
    // texts and colour are worked out again by the row, so copying them
    // (a shared colour among them) was wasted on every frame.
    void receive(const std::string& symbol, const EXTickerModel& tick) {
        auto& slot = pending_[symbol];
        slot.amount = tick.amount;
        slot.close = tick.close;
        slot.high = tick.high;
        slot.low = tick.low;
        slot.open = tick.open;
        slot.rose = tick.rose;
        slot.vol = tick.vol;
    }
    // Everything buffered, leaving the buffer empty.
    Pending take() {
        Pending out;
        out.swap(pending_);
        return out;
    }
    std::size_t size() const { return pending_.size(); }

private:
    Pending pending_;
};

// What one apply changed: the header pairs by index and whether the
// selected ranking list took a ticker (it is re-sorted then).
struct EXHomeApplyResult {
    std::vector<std::size_t> headerRows;
    bool rankingChanged = false;
};

class EXHomeLivePrices {
public:
    // Applies the taken tickers to the rows' data: every list and header
    // entry of a pair takes it, shown or not; the selected list is re-sorted
    // by its key once.
    static EXHomeApplyResult apply(EXHomeIndexViewModel& model, int rankIdx, const EXHomeTickerBuffer::Pending& taken);
    // "hot" keeps the server's order, "rasing" falls by change, others rise;
    // equal changes keep their order.
    static void sortList(EXRecommendList& list);
    // The pair of a contract channel: every "market_" and every "_ticker" removed.
    static std::string contractSymbolOf(std::string channel);
    // A contract ticker into the first row of each list holding the contract;
    // the later list's contract id is the one given back.
    static std::optional<std::int64_t> applyContract(EXHomeIndexViewModel& model, const std::string& channel,
                                                     const EXTickerModel& tick);
};

}  // namespace Tradehall
