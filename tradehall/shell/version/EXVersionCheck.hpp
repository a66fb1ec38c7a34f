#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tradehall/models/EXBaseModel.hpp"

namespace Tradehall {

class EXNormalAlert;

// The build this program is; the server's announcement is newer only when
// its integer "build" is greater.
inline constexpr long long kRunningBuild = 5427;

// The upgrade check: "0" automatic (on activation), "1" manual (the About
// screen's button). A newer build brings a forced or optional prompt; a
// declined optional prompt ("zanbugengxin") silences later automatic ones.
void checkAppVersion(const std::string& checkType);
// Answers once whether a newer build exists.
void requestVersionInfo(std::function<void(bool newer)> completion);

// The prompt the check shows for a version reply, or none. Exposed so the
// reply rules are tested without the network.
std::shared_ptr<EXNormalAlert> handleVersionReply(const platform::Value& reply, const std::string& checkType);

// The market-data version of "common/getUpdateVersion".
struct EXVersionModel : EXBaseModel {
    std::string updateVersion;
    static EXVersionModel fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXVersionModel>(d).value_or(EXVersionModel{});
    }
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
