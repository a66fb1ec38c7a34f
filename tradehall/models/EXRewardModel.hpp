#pragma once

#include "tradehall/models/EXBaseModel.hpp"

namespace Tradehall {

// The reward centre's configuration; `confSwitch` 1 while the centre is offered.
struct EXRewardModel : EXBaseModel {
    int confSwitch = 0;
};
BOOST_DESCRIBE_STRUCT(EXRewardModel, (EXBaseModel), (confSwitch))

}  // namespace Tradehall
