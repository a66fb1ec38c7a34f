/*
 * Parses the texts of a trading pair and completes the record from them. Once the raw fields are
 * in, afterFill normalises the precisions, splits the name into its coins and builds two depth
 * lists, one of decimal counts and one of display texts, that share their positions. The number
 * parsers built on std::from_chars refuse partial matches instead of returning what they could
 * read.
 */
#include "swap/models/EXSCoinMapEntity.hpp"

#include <algorithm>
#include <charconv>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DecimalSteps.hpp"

namespace Swap {

std::optional<int> integerText(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        // std::from_chars takes a minus but no plus, so the plus is removed by hand; a second sign
        // is refused, or "+-5" would pass as -5.
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int out = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Text left over after the digits fails just as an overflow does, so "12px" gives nothing
    // rather than 12.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return out;
}

std::optional<int> decimalsText(std::string_view text) {
    return Keelbase::figureCountOf(text);
}

std::optional<double> doubleText(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    double out = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return out;
}

// Returns at least one part, even for an empty text, which is what lets afterFill read parts[0]
// unchecked; "a,,b" gives three parts.
std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

int EXSCoinMapEntity::depthDecimals(std::string_view step) {
    return std::min(Keelbase::decimalsOfStep(step), kMostShownDecimals);
}

std::string EXSCoinMapEntity::mapPrecision(int precision) {
    return Keelbase::unitOfDecimals(precision);
}

void EXSCoinMapEntity::afterFill() {
    if (showName.empty()) showName = name;
    // Held to what a figure can show once, here, for every reader of the
    // texts: screens pass them on as decimal counts of their own.
    if (const auto decimals = decimalsText(price)) price = std::to_string(*decimals);
    if (const auto decimals = decimalsText(volume)) volume = std::to_string(*decimals);
    // An unreadable sort leaves doubleSort at the value it already had.
    if (auto d = doubleText(sort)) doubleSort = *d;
    // Built afresh, so a record filled again (from its own export) does not
    // double its steps.
    depthArray.clear();
    const auto steps = splitText(depth, ',');
    for (const auto& step : steps) depthArray.push_back(depthDecimals(step));
    auto parts = splitText(name, '/');
    coinName = parts[0];
    if (parts.size() >= 2) marketName = parts[1];
    // A depth of "10,0.01" gives the counts 0 and 2 and the texts "10" and "0.01"; a step of "1"
    // goes through mapPrecision and still shows as "1".
    depthArrayShow.clear();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A whole step of 10 or more keeps its own text: it merges by tens,
        // which no count of decimals can show.
        const bool wholeStep = depthArray[i] == 0 && integerText(steps[i]).value_or(0) > 1;
        depthArrayShow.push_back(wholeStep ? steps[i] : mapPrecision(depthArray[i]));
    }
}

int EXSCoinMapEntity::priceDecimal() const {
    return pricePrecision().value_or(8);
}

int EXSCoinMapEntity::volDecimal() const {
    return volumePrecision().value_or(8);
}

std::vector<std::string> EXSCoinMapEntity::getAllSymbolsAndETFs() const {
    if (etfUpAndDown.empty()) return {symbol};
    // Joined and split again so that an entry that itself holds several symbols, as in "A,B",
    // comes out as separate ones.
    std::string joined = symbol;
    for (const auto& s : etfUpAndDown) joined += "," + s;
    return splitText(joined, ',');
}

void EXSCoinMapEntity::truncationDepth(std::string_view steps) {
    for (const auto& step : splitText(steps, ',')) depthArray.push_back(depthDecimals(step));
}

}  // namespace Swap
