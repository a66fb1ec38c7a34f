/*
 * Carries streamed prices into the home page's rows. Spot tickers gather in `EXHomeTickerBuffer`,
 * one slot a pair, until `take` hands them out; `apply` then gives them to ranking and header
 * rows, and formats and sorts only what is drawn. Tickers are shared rather than copied, so the
 * buffer must not write into one that a row or a taken batch still holds, and use counts decide
 * that. Contract tickers skip the buffer and reach their rows at once through `applyContract`.
 */
#include "tradehall/home/EXHomeLivePrices.hpp"

#include <algorithm>

namespace Tradehall {

namespace {

void eraseEvery(std::string& text, std::string_view marker) {
    // The search resumes at the cut, where the following text has moved up, so adjacent markers
    // both go. An empty marker would never end the loop.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) text.erase(at, marker.size());
}

}  // namespace

void EXHomeTickerBuffer::keepOnly(const std::vector<std::string>& symbols) {
    decltype(slots_) kept;
    kept.reserve(symbols.size());
    // Counted again from the slots that stay, since waiting tickers of dropped pairs go with them.
    waiting_ = 0;
    for (const auto& symbol : symbols) {
        auto [at, added] = kept.try_emplace(symbol);
        // A repeated symbol must stop here: its old slot is already moved from, and taking it
        // again would lose the ticker and count it twice.
        if (!added) continue;
        if (auto old = slots_.find(symbol); old != slots_.end()) {
            at->second = std::move(old->second);
            if (at->second.waiting) ++waiting_;
        }
    }
    slots_ = std::move(kept);
    // Set even for an empty list, after which `receive` drops every frame until pairs are named
    // again.
    filtering_ = true;
}

void EXHomeTickerBuffer::Slot::ownTicker() {
    // The two tickers alternate. The first frame makes A; after a take the next makes B and A
    // becomes the spare; after another take A is written again if its rows have let it go,
    // otherwise a new one is made.
    std::swap(tick, spare);
    if (!tick || tick.use_count() != 1) tick = std::make_shared<EXHomeRawTicker>();
}

EXHomeTickerBuffer::Pending EXHomeTickerBuffer::take() {
    Pending out;
    if (waiting_ == 0) return out;
    out.reserve(waiting_);
    for (auto& [symbol, slot] : slots_) {
        if (!slot.waiting) continue;
        slot.waiting = false;
        // Shares the ticker; the raised use count makes the next `receive` switch to another one.
        out.emplace(symbol, slot.tick);
    }
    waiting_ = 0;
    // Unfiltered, the slots of pairs no row names would only grow.
    if (!filtering_) slots_.clear();
    return out;
}

namespace {

// A page holds ten rows: inserting each in place keeps equal changes in order
// without the buffer the merge sort allocates; longer lists take the merge.
template <typename Less>
void stableSortRows(std::vector<std::shared_ptr<EXHomeTicker>>& rows, Less less) {
    constexpr std::size_t kInsertedRows = 16;
    if (rows.size() > kInsertedRows) {
        std::stable_sort(rows.begin(), rows.end(), less);
        return;
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Only a strictly smaller row moves, which keeps equal ones in order: changes 2, 5, 2
        // sorted falling give 5, 2, 2 with the first 2 still ahead.
        if (!less(rows[i], rows[i - 1])) continue;
        auto row = std::move(rows[i]);
        std::size_t at = i;
        for (; at > 0 && less(row, rows[at - 1]); --at) rows[at] = std::move(rows[at - 1]);
        rows[at] = std::move(row);
    }
}

}  // namespace

void EXHomeLivePrices::sortList(EXRecommendList& list, EXHomeRowLookups* lookups) {
    auto& rows = list.list;
    // A sorted list is the one drawn, and the sort reads the formatted change.
    if (!lookups) {
        EXHomeRowLookups own;
        sortList(list, &own);
        return;
    }
    // Comes before the "hot" return, because that list is drawn too although it keeps its order.
    for (const auto& row : rows) {
        if (row) row->settle(lookups);
    }
    if (list.key == EXRecommendList::hot) return;
    if (list.key == EXRecommendList::rasing) {
        // The operands are swapped to put the largest change first; reversing a rising sort would
        // also reverse equal rows.
        stableSortRows(rows, [](const auto& a, const auto& b) { return b->rose1 < a->rose1; });
    } else {
        stableSortRows(rows, [](const auto& a, const auto& b) { return a->rose1 < b->rose1; });
    }
}

EXHomeApplyResult EXHomeLivePrices::apply(EXHomeIndexViewModel& model, int rankIdx,
                                          const EXHomeTickerBuffer::Pending& taken) {
    EXHomeApplyResult result;
    if (taken.empty()) return result;
    // Lives for one call: rows share each rate and colour read, and the next call sees fresh ones.
    EXHomeRowLookups lookups;
    auto& lists = model.home_recommend_list;
    // An index outside the lists sorts nothing, yet the rows still take their tickers.
    const bool hasSelected = rankIdx >= 0 && static_cast<std::size_t>(rankIdx) < lists.size();
    for (std::size_t l = 0; l < lists.size(); ++l) {
        bool changed = false;
        for (const auto& row : lists[l].list) {
            auto tick = taken.find(row->symbol);
            if (tick == taken.end()) continue;
            // Formatted when drawn: the selected list below, the others when shown.
            row->takeTicker(tick->second);
            changed = true;
        }
        // After the row loop, so many changed rows cost one sort. `rankingChanged` is also set for
        // "hot", whose figures change while its order stays.
        if (changed && hasSelected && l == static_cast<std::size_t>(rankIdx)) {
            sortList(lists[l], &lookups);
            result.rankingChanged = true;
        }
    }
    // The header pairs are a few, and each mostly takes a ticker.
    result.headerRows.reserve(model.header_symbol.size());
    for (std::size_t j = 0; j < model.header_symbol.size(); ++j) {
        auto tick = taken.find(model.header_symbol[j]->symbol);
        if (tick == taken.end()) continue;
        // The header pairs are always drawn.
        model.header_symbol[j]->updateModelWithTicker(tick->second, &lookups);
        result.headerRows.push_back(j);
    }
    return result;
}

std::string EXHomeLivePrices::contractSymbolOf(std::string channel) {
    // "market_btcusdt_ticker" becomes "btcusdt".
    eraseEvery(channel, "market_");
    eraseEvery(channel, "_ticker");
    return channel;
}

std::optional<std::int64_t> EXHomeLivePrices::applyContract(EXHomeIndexViewModel& model, const std::string& channel,
                                                            const EXTickerModel& tick) {
    // Without a matching row in any list the result is none. Rows are formatted at once and the
    // lists keep their order.
    const std::string symbol = contractSymbolOf(channel);
    std::optional<std::int64_t> contractId;
    for (auto& list : model.home_recommend_list) {
        auto row = std::find_if(list.list.begin(), list.list.end(), [&](const auto& r) { return r->symbol == symbol; });
        if (row == list.list.end()) continue;
        (*row)->updateModelWithTicker(tick);
        contractId = (*row)->contract_id;
    }
    return contractId;
}

}  // namespace Tradehall
