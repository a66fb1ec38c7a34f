/*
 * Builds the reward configuration from a dictionary, with a default record as the fallback.
 */
#include "tradehall/base/core/models/EXRewardModel.hpp"

namespace Tradehall {

EXRewardModel EXRewardModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXRewardModel>(d).value_or(EXRewardModel{});
}

}  // namespace Tradehall
