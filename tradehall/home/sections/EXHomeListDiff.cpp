#include "tradehall/home/sections/EXHomeListDiff.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace Tradehall {

namespace {

// Rankings hold ten rows: a middle this short is diffed on the stack.
constexpr std::size_t kShortMiddle = 64;

// The fewest moves that reorder the kept tickers: all but the longest run
// of old places already in order.
template <typename Places>
std::size_t movesOf(const Places& kept, std::size_t count, Places& tails) {
    std::size_t length = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const auto slot = std::lower_bound(tails.begin(), tails.begin() + static_cast<std::ptrdiff_t>(length), kept[k]);
        if (slot == tails.begin() + static_cast<std::ptrdiff_t>(length)) ++length;
        *slot = kept[k];
    }
    return count - length;
}

}  // namespace

bool EXHomeListDiff::differs(const std::vector<std::shared_ptr<EXHomeTicker>>& from,
                             const std::vector<std::shared_ptr<EXHomeTicker>>& to) {
    // Equal lengths with the same object at every place leave nothing to
    // insert, delete or move; any other pair of lists leaves something.
    if (from.size() != to.size()) return true;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() != to[i].get()) return true;
    }
    return false;
}

EXHomeListDiff EXHomeListDiff::between(const std::vector<std::shared_ptr<EXHomeTicker>>& from,
                                       const std::vector<std::shared_ptr<EXHomeTicker>>& to) {
    EXHomeListDiff diff;
    // What both lists start and end with in the same order is unchanged.
    std::size_t head = 0;
    while (head < from.size() && head < to.size() && from[head] == to[head]) ++head;
    std::size_t tail = 0;
    while (tail < from.size() - head && tail < to.size() - head &&
           from[from.size() - 1 - tail] == to[to.size() - 1 - tail])
        ++tail;
    const std::size_t oldCount = from.size() - head - tail;
    const std::size_t newCount = to.size() - head - tail;
    if (oldCount == 0 || newCount == 0) {
        diff.deletions = oldCount;
        diff.insertions = newCount;
        return diff;
    }
    if (oldCount <= kShortMiddle && newCount <= kShortMiddle) {
        std::array<bool, kShortMiddle> taken{};
        std::array<std::size_t, kShortMiddle> kept;  // filled before read
        std::array<std::size_t, kShortMiddle> tails;
        std::size_t keptCount = 0;
        for (std::size_t j = 0; j < newCount; ++j) {
            const auto* ticker = to[head + j].get();
            std::size_t i = 0;
            while (i < oldCount && (taken[i] || from[head + i].get() != ticker)) ++i;
            if (i == oldCount) {
                ++diff.insertions;
            } else {
                taken[i] = true;
                kept[keptCount++] = i;
            }
        }
        diff.deletions = oldCount - keptCount;
        diff.moves = movesOf(kept, keptCount, tails);
        return diff;
    }
    std::unordered_map<const EXHomeTicker*, std::size_t> oldIndex;
    oldIndex.reserve(oldCount);
    for (std::size_t i = 0; i < oldCount; ++i) oldIndex.emplace(from[head + i].get(), i);
    std::vector<std::size_t> kept;
    kept.reserve(newCount);
    for (std::size_t j = 0; j < newCount; ++j) {
        const auto at = oldIndex.find(to[head + j].get());
        if (at == oldIndex.end()) {
            ++diff.insertions;
        } else {
            kept.push_back(at->second);
            oldIndex.erase(at);  // a ticker listed twice counts once as kept
        }
    }
    diff.deletions = oldCount - kept.size();
    std::vector<std::size_t> tails(kept.size());
    diff.moves = movesOf(kept, kept.size(), tails);
    return diff;
}

}  // namespace Tradehall
