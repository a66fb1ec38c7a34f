#include "swap/markets/EXCOMarketSortType.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace Swap {

EXCOMarketSortType exsSortType(EXCOSortColumn column, EXSDirectionActionType state) {
    if (state == EXSDirectionActionType::none) return EXCOMarketSortType::normal;
    const bool up = state == EXSDirectionActionType::ascending;
    switch (column) {
        case EXCOSortColumn::name:
            return up ? EXCOMarketSortType::nameUp : EXCOMarketSortType::nameDown;
        case EXCOSortColumn::price:
            return up ? EXCOMarketSortType::priceUp : EXCOMarketSortType::priceDown;
        case EXCOSortColumn::change:
            return up ? EXCOMarketSortType::rose : EXCOMarketSortType::falls;
    }
    return EXCOMarketSortType::normal;
}

double exsSortKey(std::string_view text) {
    if (text.empty()) return 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '+') ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || end != last || !std::isfinite(value)) return 0;
    return value;
}

std::vector<EXSwapItemModel> exsSortCoins(const std::vector<EXSwapItemModel>& rows, EXCOMarketSortType type) {
    if (type == EXCOMarketSortType::normal || rows.size() < 2) return rows;
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const bool descending = type == EXCOMarketSortType::nameDown || type == EXCOMarketSortType::priceDown ||
                            type == EXCOMarketSortType::falls;
    if (type == EXCOMarketSortType::nameUp || type == EXCOMarketSortType::nameDown) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return descending ? rows[b].symbol < rows[a].symbol : rows[a].symbol < rows[b].symbol;
        });
    } else {
        const bool price = type == EXCOMarketSortType::priceUp || type == EXCOMarketSortType::priceDown;
        std::vector<double> keys(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            keys[i] = exsSortKey(price ? rows[i].last_px : rows[i].change_rate);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return descending ? keys[b] < keys[a] : keys[a] < keys[b];
        });
    }
    // Copied once, straight into their places: the rows are many strings each.
    std::vector<EXSwapItemModel> sorted;
    sorted.reserve(rows.size());
    for (const std::size_t i : order) sorted.push_back(rows[i]);
    return sorted;
}

}  // namespace Swap
