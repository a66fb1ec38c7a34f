#include "swap/markets/EXCOMarketSortType.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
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

namespace {

// The powers of ten a double holds exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal ("-12.5", ".5", "7.") of at most 15 significant digits and
// 22 decimals, read by hand: both the digits and the power of ten are exact
// doubles, so the one division rounds as the full reading does. Anything
// else is left to that reading.
std::optional<double> plainDecimal(const char* first, const char* last) {
    const bool negative = first != last && *first == '-';
    if (negative) ++first;
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool point = false;
    bool any = false;
    for (const char* p = first; p != last; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            any = true;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (digits != 0 && ++significant > 15) return std::nullopt;
            if (point && ++decimals > 22) return std::nullopt;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!any) return std::nullopt;
    const double value = static_cast<double>(digits) / kExactTens[decimals];
    return negative ? -value : value;
}

}  // namespace

double exsSortKey(std::string_view text) {
    if (text.empty()) return 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '+') ++first;
    // Sorting reads a key per row; nearly every figure is a plain decimal.
    if (const auto plain = plainDecimal(first, last)) return *plain;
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
