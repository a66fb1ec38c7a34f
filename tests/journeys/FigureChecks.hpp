#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/journeys/Journey.hpp"

namespace journey {

// Whether a view shows a figure that may be below zero (a change, a profit).
using SignedFigure = std::function<bool(const platform::UIView&)>;

// What no figure on a screen may show, whatever the exchange sent: "NaN",
// "inf", an exponent ("1.2e+08"), a run of more than 40 digits, 20 or more
// decimals, or a minus before an amount. A minus is a signed figure's when its label is drawn in
// the rise or fall colour, or `isSigned` says so. One line per problem,
// naming the text; empty when the screen is sound.
std::vector<std::string> figureProblems(const std::vector<Shown>& shown, const SignedFigure& isSigned = {});

// Rows offered for trade although a figure they trade at is unknown: a
// table or collection cell that shows "--" (or a figure the check above
// refuses) and still has an enabled button titled `tradeTitles` (the
// shipped texts of buying and selling when none are given).
std::vector<std::string> tradeOfferProblems(const std::vector<Shown>& shown,
                                            const std::vector<std::string>& tradeTitles = {});

// Figures drawn as zero ("0", "0.00000000", "≈$0.00", "0 USDT", "0.00%"),
// alone or after words ("Available 0 USDT"), outside text fields: against an
// exchange whose every figure is no number, a zero on screen was read from a
// field that held none. One line each. The views whose figures come from the
// market streams, which no proxy rewrites, are passed over: a pair that did
// not move reads "0.00%" there.
std::vector<std::string> zeroFigureProblems(const std::vector<Shown>& shown);

// A caption that names a unit in brackets ("24h Vol(BTC)") over a figure
// written with another unit ("250 ETH", "12 Contracts"): the caption and
// its figure count in different things. One line each.
std::vector<std::string> captionUnitProblems(const std::vector<Shown>& shown);

// The checks above over one screen: what a crawler or audit calls on each
// screen it reaches.
std::vector<std::string> screenFigureProblems(const std::vector<Shown>& shown, const SignedFigure& isSigned = {});

}  // namespace journey
