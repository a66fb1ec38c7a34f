#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Value.hpp"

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

}  // namespace Tradehall
