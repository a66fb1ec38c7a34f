#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"

namespace Tradehall {

// Spot tickers waiting for the next 2-second apply: the last one of a pair
// wins, so a busy stream costs one map lookup a frame. The stream also
// carries the pairs other screens asked for; once the page has named its
// pairs, their frames are dropped at that lookup, as no row could take them.
// A take hands the waiting tickers out shared: the rows keep them as they
// are, and the buffer writes the next ones into tickers no row holds any more.
class EXHomeTickerBuffer {
public:
    using Pending = EXHomeTickers;

    // The pairs the page's rows show. Waiting tickers of these pairs stay;
    // before the first call every pair is kept.
    void keepOnly(const std::vector<std::string>& symbols);

    // Keeps only the figures a row takes from a ticker: the derived change
    // texts and colour are worked out again by the row, so copying them
    // (a shared colour among them) was wasted on every frame.
    void receive(const std::string& symbol, const EXTickerModel& tick) {
        auto at = slots_.find(symbol);
        if (at == slots_.end()) {
            if (filtering_) return;
            at = slots_.try_emplace(symbol).first;
        }
        auto& slot = at->second;
        if (!slot.waiting) {
            slot.waiting = true;
            ++waiting_;
            // The first frame since the take: the ticker handed out may still be a row's.
            if (slot.tick.use_count() != 1) slot.ownTicker();
        }
        auto& raw = *slot.tick;
        raw.amount = tick.amount;
        raw.close = tick.close;
        raw.high = tick.high;
        raw.low = tick.low;
        raw.open = tick.open;
        raw.rose = tick.rose;
        raw.vol = tick.vol;
    }
    // Everything buffered, leaving the buffer empty.
    Pending take();
    std::size_t size() const { return waiting_; }

private:
    struct Slot {
        // Written only while the buffer alone holds it.
        std::shared_ptr<EXHomeRawTicker> tick;
        // The ticker handed out the time before, taken back once no row holds it.
        std::shared_ptr<EXHomeRawTicker> spare;
        bool waiting = false;
        void ownTicker();
    };
    // The named pairs' slots are made once and their two tickers reused, so
    // a frame writes into strings that already hold a price of the same length.
    std::unordered_map<std::string, Slot, EXHomeSymbolHash, EXHomeSymbolEqual> slots_;
    std::size_t waiting_ = 0;
    bool filtering_ = false;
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
    // by its key once. Only the header rows and the selected list are
    // formatted; the other lists' rows format when drawn (settle()).
    static EXHomeApplyResult apply(EXHomeIndexViewModel& model, int rankIdx, const EXHomeTickerBuffer::Pending& taken);
    // "hot" keeps the server's order, "rasing" falls by change, others rise;
    // equal changes keep their order. The rows are formatted first.
    static void sortList(EXRecommendList& list, EXHomeRowLookups* lookups = nullptr);
    // The pair of a contract channel: every "market_" and every "_ticker" removed.
    static std::string contractSymbolOf(std::string channel);
    // A contract ticker into the first row of each list holding the contract;
    // the later list's contract id is the one given back.
    static std::optional<std::int64_t> applyContract(EXHomeIndexViewModel& model, const std::string& channel,
                                                     const EXTickerModel& tick);
};

}  // namespace Tradehall
