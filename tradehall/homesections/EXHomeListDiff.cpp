#include "tradehall/homesections/EXHomeListDiff.hpp"

#include <algorithm>
#include <unordered_map>

namespace Tradehall {

EXHomeListDiff EXHomeListDiff::between(const std::vector<std::shared_ptr<EXHomeTicker>>& from,
                                       const std::vector<std::shared_ptr<EXHomeTicker>>& to) {
    EXHomeListDiff diff;
    // Equal by identity and order: the common case of a list handed in again.
    if (from == to) return diff;
    std::unordered_map<const EXHomeTicker*, std::size_t> oldIndex;
    oldIndex.reserve(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) oldIndex.emplace(from[i].get(), i);
    // The old places of the kept tickers, in their new order.
    std::vector<std::size_t> kept;
    kept.reserve(to.size());
    for (const auto& ticker : to) {
        const auto at = oldIndex.find(ticker.get());
        if (at == oldIndex.end()) {
            ++diff.insertions;
        } else {
            kept.push_back(at->second);
            oldIndex.erase(at);  // a ticker listed twice counts once as kept
        }
    }
    diff.deletions = from.size() - kept.size();
    // The longest run already in order stays; every other kept ticker moves.
    std::vector<std::size_t> tails;
    for (const auto index : kept) {
        const auto slot = std::lower_bound(tails.begin(), tails.end(), index);
        if (slot == tails.end()) {
            tails.push_back(index);
        } else {
            *slot = index;
        }
    }
    diff.moves = kept.size() - tails.size();
    return diff;
}

}  // namespace Tradehall
