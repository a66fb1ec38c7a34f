#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tradehall/base/core/market/EXHomeTicker.hpp"

namespace Tradehall {

// The difference between two ranking lists by ticker identity and order:
// the tickers only the old list holds, those only the new one holds, and
// those both hold that changed place (the fewest moves that reorder them).
struct EXHomeListDiff {
    std::size_t deletions = 0;
    std::size_t insertions = 0;
    std::size_t moves = 0;

    bool empty() const { return deletions == 0 && insertions == 0 && moves == 0; }
    // Whether the difference would hold anything: a page deciding to reload
    // needs no counts, so this stops at the first entry that is not the same.
    static bool differs(const std::vector<std::shared_ptr<EXHomeTicker>>& from,
                        const std::vector<std::shared_ptr<EXHomeTicker>>& to);
    static EXHomeListDiff between(const std::vector<std::shared_ptr<EXHomeTicker>>& from,
                                  const std::vector<std::shared_ptr<EXHomeTicker>>& to);
};

}  // namespace Tradehall
