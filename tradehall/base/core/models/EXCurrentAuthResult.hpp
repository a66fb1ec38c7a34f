#pragma once

#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The user's highest verification level ("sumsub/get_max_level"): its name
// and whether it is passed.
struct EXCurrentAuthResult : EXBaseHanyJsonModel {
    std::string showName;
    bool isPass = false;

    static EXCurrentAuthResult fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCurrentAuthResult, (EXBaseHanyJsonModel), (showName, isPass))

}  // namespace Tradehall
