#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UILabel.hpp"

namespace testsupport {

// One level of a book as the screen shows it: its price text and where.
struct ShownLevel {
    std::string price;
    platform::CGRect frame;
};

// The level a price label shows, where it shows on screen; nothing for a row
// without a price ("--", empty) or a label that is not shown.
inline std::optional<ShownLevel> shownLevel(const platform::UILabel& price) {
    if (price.text().empty() || price.text() == "--") return std::nullopt;
    for (const platform::UIView* v = &price; v; v = v->superview().get())
        if (v->isHidden() || v->alpha() <= 0) return std::nullopt;
    return ShownLevel{price.text(), price.convertRectToView(price.bounds(), nullptr)};
}

// Whether a book on screen puts each side's best price against the spread,
// whatever way it is laid out: asks over bids (the lowest ask at the bottom of
// the asks, the highest bid at the top of the bids), or side by side in rows
// (both best in the top row). Every level of a side is worse than the one
// nearer the spread, and the best bid is just under the best ask.
inline ::testing::AssertionResult bestPricesAgainstSpread(std::vector<ShownLevel> asks, std::vector<ShownLevel> bids) {
    const auto price = [](const ShownLevel& l) {
        std::string digits;
        for (char c : l.price)
            if (c != ',') digits += c;
        return std::strtod(digits.c_str(), nullptr);
    };
    const auto top = [](const ShownLevel& l) { return l.frame.origin.y; };
    const auto byTop = [&](const ShownLevel& a, const ShownLevel& b) { return top(a) < top(b); };
    std::sort(asks.begin(), asks.end(), byTop);
    std::sort(bids.begin(), bids.end(), byTop);
    std::ostringstream shown;
    shown << "\nasks from the top:";
    for (const auto& l : asks) shown << " " << l.price;
    shown << "\nbids from the top:";
    for (const auto& l : bids) shown << " " << l.price;
    if (asks.size() < 2 || bids.size() < 2)
        return ::testing::AssertionFailure() << "fewer than two levels a side" << shown.str();
    // Asks wholly over the bids: a stacked book, else rows side by side.
    const bool stacked = asks.back().frame.maxY() <= bids.front().frame.origin.y + 0.5;
    for (std::size_t i = 1; i < asks.size(); ++i) {
        const bool falls = price(asks[i]) < price(asks[i - 1]);
        if (falls != stacked)
            return ::testing::AssertionFailure() << (stacked ? "stacked asks fall towards the spread under them"
                                                             : "asks in rows rise away from the spread in the top row")
                                                 << ", row " << i << shown.str();
    }
    for (std::size_t i = 1; i < bids.size(); ++i)
        if (!(price(bids[i]) < price(bids[i - 1])))
            return ::testing::AssertionFailure() << "bids fall away from the spread, row " << i << shown.str();
    const double bestAsk = price(stacked ? asks.back() : asks.front());
    const double bestBid = price(bids.front());
    if (!(bestBid < bestAsk))
        return ::testing::AssertionFailure() << "the best bid is not under the best ask" << shown.str();
    // The best prices meet around the last price: a few steps apart, not the book's depth.
    if ((bestAsk - bestBid) / bestAsk > 0.01)
        return ::testing::AssertionFailure() << "the best prices are far apart" << shown.str();
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
