#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/config/RegionEntity.hpp"

namespace Tradehall {

// The built-in countries and regions with their dialling codes, in table
// order (alphabetical by English name).
class CountryList {
public:
    // Every row but those whose number code the configuration's
    // `limitCountryList` names; the configuration is read once per call.
    static std::vector<RegionEntity> allowedRegions();
    // Every row but those whose number code `hidden` names.
    static std::vector<RegionEntity> allowedRegions(const std::vector<std::string>& hidden);
    // The first row with this dialling code ("+" added when missing); hidden rows count.
    static std::optional<RegionEntity> regionWithDialingCode(const std::string& code);
    // The first row with exactly this number code; hidden rows count.
    static std::optional<RegionEntity> regionForNumberCode(const std::string& code);
    // Every row, in table order.
    static const std::vector<RegionEntity>& countries();
};

}  // namespace Tradehall
