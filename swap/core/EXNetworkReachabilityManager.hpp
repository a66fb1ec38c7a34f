#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/core/NotificationCenter.hpp"

namespace Swap {

// The event-bus names of the network's coming and going.
struct EXReachabilityKey {
    static constexpr const char* onNetworkConnected = "onNetworkConnected";
    static constexpr const char* onNetworkLostConnection = "onNetworkLostConnection";
};

// Watches the platform's reachability and posts every change on the event bus.
class EXNetworkReachabilityManager {
public:
    static EXNetworkReachabilityManager& sharedManager();

    // Starts watching; a second call adds nothing.
    void startListen();
    void stopListen();
    // Handles one change notification of the platform's monitor.
    void reachabilityChanged(const platform::Notification& note);
    bool netWorkIsOn() const;
    // "NONE", "WWAN" or "WIFI".
    static std::string getNetStatus();
    std::string networkStatus() const;

private:
    mutable std::mutex mutex_;
    std::string networkStatus_ = "NONE";
    platform::ObserverToken token_;
};

}  // namespace Swap
