#pragma once

#include <string>
#include <vector>

#include "tradehall/config/RegionEntity.hpp"

namespace Tradehall {

// The built-in countries and regions with their dialling codes, in table order.
class CountryList {
public:
    // Every row but those whose number code the configuration's
    // `limitCountryList` (`hidden`) names.
    static std::vector<RegionEntity> allowedRegions(const std::vector<std::string>& hidden);
};

}  // namespace Tradehall
