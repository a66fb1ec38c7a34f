/*
 * Expands a sparse table of leverage ceilings into one entry for each whole leverage in a range.
 * The overload taking server values keeps the numeric ones as text and hands them to the text
 * overload, which sorts the tiers and walks them once.
 */
#include "swap/models/EXLeverTables.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "swap/maths/EXSDecimalText.hpp"

namespace Swap::EXSTools {

std::map<std::string, std::string> generateLeverAndMaxCoinDic(std::string_view maxLever, std::string_view minLever,
                                                              const std::map<std::string, std::string>& leverCeiling) {
    std::map<std::string, std::string> result;
    const auto max = exsStrictInt(maxLever);
    const auto min = exsStrictInt(minLever);
    if (!max || !min || *max <= 0 || leverCeiling.empty() || *max < *min) return result;
    std::vector<std::pair<std::int64_t, const std::string*>> tiers;
    // Map keys are texts, where "10" sorts before "5", hence the numeric sort that follows. The
    // tiers point into leverCeiling instead of copying its amounts.
    for (const auto& [key, amount] : leverCeiling) tiers.emplace_back(exsStrictInt(key).value_or(0), &amount);
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t cursor = 0;
    // Each leverage takes the first tier that reaches it, so tiers below the
    // minimum are skipped; the table ends with the last tier.
    for (std::int64_t lever = *min; lever <= *max; ++lever) {
        while (cursor < tiers.size() && tiers[cursor].first < lever) ++cursor;
        // With tiers 5 and 10 and a range of 3 to 12, leverages 3 to 5 take the first amount, 6 to
        // 10 the second, and 11 ends the table.
        if (cursor == tiers.size()) break;
        result[std::to_string(lever)] = *tiers[cursor].second;
    }
    return result;
}

std::map<std::string, std::string> generateLeverAndMaxCoinDic(std::string_view maxLever, std::string_view minLever,
                                                              const platform::ValueObject& leverCeiling) {
    std::map<std::string, std::string> tiers;
    for (const auto& [lever, value] : leverCeiling)
        if (const auto* number = value.number()) tiers[lever] = number->text;
    return generateLeverAndMaxCoinDic(maxLever, minLever, tiers);
}

}  // namespace Swap::EXSTools
