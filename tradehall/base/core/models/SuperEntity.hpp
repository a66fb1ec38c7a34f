/*
 * Lets Tradehall code name the platform's entity base and its per-class template without the
 * platform prefix.
 */
#pragma once

#include "platform/foundation/SuperEntity.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

using SuperEntity = platform::SuperEntity;
template <typename Derived>
using SuperEntityOf = platform::SuperEntityOf<Derived>;

}  // namespace Tradehall
