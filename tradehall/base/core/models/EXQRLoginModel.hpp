#pragma once

#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The computer asking to log in to the web site.
struct EXQRLoginModel : EXBaseModel {
    std::string ipAddress;
    std::string equipment;
    static EXQRLoginModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXQRLoginModel, (EXBaseModel), (ipAddress, equipment))

}  // namespace Tradehall
