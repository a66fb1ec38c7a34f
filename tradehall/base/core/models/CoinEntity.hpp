#pragma once

#include <memory>
#include <string>

#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

// One zone chip of a coin strip: its title and whether it is the chosen one.
class CoinEntity : public SuperEntityOf<CoinEntity> {
public:
    static std::shared_ptr<CoinEntity> create() { return std::make_shared<CoinEntity>(); }
    CoinEntity();

    // The custom zone's localised title until an owner names the chip.
    std::string name;
    bool showLine = false;

    BOOST_DESCRIBE_CLASS(CoinEntity, (SuperEntityOf<CoinEntity>), (name, showLine), (), ())
};

}  // namespace Tradehall
