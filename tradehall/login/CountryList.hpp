#pragma once

#include <vector>

#include "tradehall/login/RegionEntity.hpp"

namespace Tradehall {

// The built-in countries and regions with their dialling codes, in table order.
class CountryList {
public:
    // Every row but those the configuration's `limitCountryList` hides.
    static std::vector<RegionEntity> allowedRegions();
};

}  // namespace Tradehall
