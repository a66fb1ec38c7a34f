#pragma once

#include <optional>

#include "tradehall/base/core/config/RegionEntity.hpp"

namespace Tradehall {

// The region currently chosen for phone numbers.
class RegionManager {
public:
    static RegionManager& shared();
    std::optional<RegionEntity> regionEntity;
};

}  // namespace Tradehall
