/*
 * Turns a sort header's column and arrow state into one sort order and applies that order to a
 * list of market rows in place. A caller passes the result of sortTypeFor to sortMarketRows, and
 * asks sortFollowsTickers whether the same order has to be applied again when live figures change.
 * Nothing is remembered between calls.
 */
#include "tradehall/markets/list/EXMarketSortType.hpp"

#include <algorithm>

#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/markets/EXMarketsDataHandler.hpp"

namespace Tradehall {

EXMarketSortType sortTypeFor(EXMarketSortColumn column, DirectionActionType state) {
    // Without an arrow the column plays no part: price with none gives normal, just as name with
    // none does.
    if (state == DirectionActionType::none) return EXMarketSortType::normal;
    const bool up = state == DirectionActionType::ascending;
    switch (column) {
        case EXMarketSortColumn::name:
            return up ? EXMarketSortType::nameUp : EXMarketSortType::nameDown;
        case EXMarketSortColumn::price:
            return up ? EXMarketSortType::priceUp : EXMarketSortType::priceDown;
        case EXMarketSortColumn::change:
            return up ? EXMarketSortType::rose : EXMarketSortType::falls;
    }
    return EXMarketSortType::normal;
}

bool sortFollowsTickers(EXMarketSortType type) {
    switch (type) {
        case EXMarketSortType::priceUp:
        case EXMarketSortType::priceDown:
        case EXMarketSortType::rose:
        case EXMarketSortType::falls:
            return true;
        // A sort type added later lands here and counts as not following tickers until it gets its
        // own case.
        default:
            return false;
    }
}

void sortMarketRows(CoinDetailsList& rows, EXMarketSortType type) {
    using Row = std::shared_ptr<CoinDetailsEntity>;
    switch (type) {
        case EXMarketSortType::nameUp:
            sortCoinDetailsEntitiesByName(rows);
            return;
        case EXMarketSortType::nameDown:
            sortCoinDetailsByNameDescending(rows);
            return;
        case EXMarketSortType::priceUp:
            // Ties keep their earlier order: closes 3, 1, 3 become 1, 3, 3 with the first 3 still
            // ahead of the second.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const Row& a, const Row& b) { return a->doubleClose < b->doubleClose; });
            return;
        case EXMarketSortType::priceDown:
            // The operands are swapped rather than the result negated, because a negated `<` would
            // call equal prices ordered both ways, which std::stable_sort does not allow.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const Row& a, const Row& b) { return b->doubleClose < a->doubleClose; });
            return;
        case EXMarketSortType::rose:
            std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->rose1 < b->rose1; });
            return;
        case EXMarketSortType::falls:
            std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return b->rose1 < a->rose1; });
            return;
        case EXMarketSortType::normal:
            return;
    }
}

}  // namespace Tradehall
