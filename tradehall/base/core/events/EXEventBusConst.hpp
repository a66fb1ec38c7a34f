#pragma once

#include <string>

namespace Tradehall {

// The event-bus keys that cross screens.
class EXEventBusConst {
public:
    static const std::string& onLinkReconnected();
};

namespace AppEvent {
// Posted by the reachability manager when the network comes back or goes.
inline constexpr const char* onNetworkConnected = "onNetworkConnected";
inline constexpr const char* onNetworkLostConnection = "onNetworkLostConnection";
inline constexpr const char* onLinkReconnected = "onLinkReconnected";
inline constexpr const char* onKlinePrePageTrigger = "onKlinePrePageTrigger";
inline constexpr const char* onOtcPublicInfoUpdated = "onOtcPublicInfoUpdated";
}  // namespace AppEvent

}  // namespace Tradehall
