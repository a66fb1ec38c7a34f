#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/NoDestructor.hpp"

namespace platform {

class Timer;

enum class NetworkStatus { NotReachable, ReachableViaWiFi, ReachableViaWWAN };

// The network status as the platform reports it: Wi-Fi, cellular or none.
// On Linux a wired or wireless link counts as Wi-Fi and a modem link (wwan*,
// ppp*) as cellular. Tests set an override instead of touching the system.
class Reachability {
public:
    // Posted on the main queue's notification centre when the status changes;
    // the user info "status" holds the new NetworkStatus.
    static constexpr const char* kChangedNotification = "kNetworkReachabilityChangedNotification";

    static Reachability& shared();

    NetworkStatus currentStatus();
    bool isReachable() { return currentStatus() != NetworkStatus::NotReachable; }
    // "WIFI", "WWAN" or "NONE".
    static std::string statusText(NetworkStatus status);

    // Reads the links from the system (a folder laid out as /sys/class/net).
    static NetworkStatus readSystemStatus(const std::string& netClassDir = "/sys/class/net");

    // Fixes the status (tests); nothing restores the system reading. Posts a
    // change when the status differs from the last one seen.
    void setOverride(std::optional<NetworkStatus> status);

    // Checks the system every `interval` seconds on the main clock and posts changes.
    void startNotifier(double interval = 2.0);
    void stopNotifier();

    // Compares with the last status seen and posts on a change.
    void refresh();

private:
    friend class NoDestructor<Reachability>;
    Reachability() = default;
    std::mutex mutex_;
    std::optional<NetworkStatus> override_;
    std::optional<NetworkStatus> lastSeen_;
    // Walks the links and keeps what it read.
    NetworkStatus readNow();
    static constexpr std::chrono::seconds kReadValidFor{1};
    // While the notifier runs, its reading serves until after its next one.
    std::chrono::steady_clock::duration readValidFor_ = kReadValidFor;
    std::optional<NetworkStatus> lastRead_;
    std::chrono::steady_clock::time_point lastReadAt_;
    std::shared_ptr<Timer> timer_;
};

}  // namespace platform
