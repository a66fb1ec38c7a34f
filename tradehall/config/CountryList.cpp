/*
 * Supplies a fixed table of countries and regions, less the rows whose number code the caller
 * wants hidden.
 */
#include "tradehall/config/CountryList.hpp"

#include <algorithm>

namespace Tradehall {

namespace {

// The rows the shell preselects from; the login screens bring the full table.
const std::vector<RegionEntity>& countryRows() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<RegionEntity> rows{
        {"AUSTRALIA", "+61", "36"},     {"CANADA", "+1", "124"},
        {"CHINA", "+86", "156"},        {"HONG KONG", "+852", "344"},
        {"INDIA", "+91", "356"},        {"INDONESIA", "+62", "360"},
        {"JAPAN", "+81", "392"},        {"KOREA, REPUBLIC OF", "+82", "410"},
        {"MALAYSIA", "+60", "458"},     {"PHILIPPINES", "+63", "608"},
        {"SINGAPORE", "+65", "702"},    {"TAIWAN", "+886", "158"},
        {"THAILAND", "+66", "764"},     {"UNITED KINGDOM", "+44", "826"},
        {"UNITED STATES", "+1", "840"}, {"VIET NAM", "+84", "704"},
    };
    return rows;
}

}  // namespace

std::vector<RegionEntity> CountryList::allowedRegions(const std::vector<std::string>& hidden) {
    std::vector<RegionEntity> out;
    for (const auto& row : countryRows()) {
        // Compares number codes as exact strings, not dialling codes: "156" drops CHINA and leaves
        // 15 of the 16 rows, while "036" would not match AUSTRALIA's "36".
        if (std::find(hidden.begin(), hidden.end(), row.numberCode) == hidden.end()) out.push_back(row);
    }
    return out;
}

}  // namespace Tradehall
