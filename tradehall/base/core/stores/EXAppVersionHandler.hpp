#pragma once

#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The market-data version of "common/getUpdateVersion".
struct EXVersionModel : EXBaseModel {
    std::string updateVersion;
    static EXVersionModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXVersionModel, (EXBaseModel), (updateVersion))

class EXAppVersionHandler {
public:
    // Compares the server's market-data version with the last one seen and
    // has the market store reload its configuration when it changed.
    static void checkUpdateVersion();
    // Applies one fetched version: true when the market store is asked to reload.
    static bool applyUpdateVersion(const std::string& version);
};

}  // namespace Tradehall
