/*
 * Works out the network status from the link folders and posts a notification when it changes. A
 * set override wins over the system; otherwise a recent reading is reused and an old one is
 * replaced by a fresh walk. The notifier is a repeating timer that calls refresh, which compares
 * the status with the last one seen. One non-recursive mutex guards the shared fields, and it is
 * released before calling a method that locks it and before posting.
 */
#include "platform/core/Reachability.hpp"

#include <algorithm>
#include <chrono>

#include <filesystem>
#include <fstream>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Timer.hpp"

namespace platform {
namespace {

// A file that cannot be read gives an empty line, which counts as not up.
std::string readLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

Reachability& Reachability::shared() {
    static NoDestructor<Reachability> instance;
    return *instance;
}

std::string Reachability::statusText(NetworkStatus status) {
    switch (status) {
        case NetworkStatus::ReachableViaWiFi: return "WIFI";
        case NetworkStatus::ReachableViaWWAN: return "WWAN";
        case NetworkStatus::NotReachable: break;
    }
    return "NONE";
}

NetworkStatus Reachability::readSystemStatus(const std::string& netClassDir) {
    std::error_code ec;
    bool wifi = false, wwan = false;
    // With the error code passed in, a folder that cannot be opened gives an empty loop, and so
    // NotReachable.
    for (const auto& entry : std::filesystem::directory_iterator(netClassDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "lo") continue;
        const std::string state = readLine(entry.path() / "operstate");
        // Some drivers report "unknown" for a working link; the carrier tells.
        const bool up = state == "up" || (state == "unknown" && readLine(entry.path() / "carrier") == "1");
        if (!up) continue;
        if (startsWith(name, "ww") || startsWith(name, "ppp")) {
            wwan = true;
        } else {
            wifi = true;
        }
    }
    // Wi-Fi wins when both kinds are up: eth0 and wwan0 together give ReachableViaWiFi.
    if (wifi) return NetworkStatus::ReachableViaWiFi;
    if (wwan) return NetworkStatus::ReachableViaWWAN;
    return NetworkStatus::NotReachable;
}

NetworkStatus Reachability::currentStatus() {
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex_);
        if (override_) return *override_;
        // Every request reads the status for its headers; the links are not
        // walked again within a second, nor between the notifier's readings.
        if (lastRead_ && now - lastReadAt_ < readValidFor_) return *lastRead_;
    }
    return readNow();
}

NetworkStatus Reachability::readNow() {
    // Taken before the walk, so a slow walk makes the reading count as older, not newer.
    const auto now = std::chrono::steady_clock::now();
    const NetworkStatus status = readSystemStatus();
    std::lock_guard lock(mutex_);
    lastRead_ = status;
    lastReadAt_ = now;
    return status;
}

void Reachability::setOverride(std::optional<NetworkStatus> status) {
    {
        std::lock_guard lock(mutex_);
        override_ = status;
    }
    refresh();
}

void Reachability::refresh() {
    bool overridden = false;
    {
        std::lock_guard lock(mutex_);
        overridden = override_.has_value();
    }
    // A change is seen at the notifier's reading, never a reading kept from before.
    const NetworkStatus now = overridden ? currentStatus() : readNow();
    {
        std::lock_guard lock(mutex_);
        // An empty lastSeen_ equals no status, so the first reading gets past this line.
        if (lastSeen_ == now) return;
        const bool first = !lastSeen_.has_value();
        lastSeen_ = now;
        // The first reading sets the baseline; only real changes are news.
        if (first) return;
    }
    // Posted with the mutex free, since observers run inside this call and may ask for the status
    // again.
    NotificationCenter::defaultCenter().post(kChangedNotification, nullptr, {{"status", now}});
}

void Reachability::startNotifier(double interval) {
    stopNotifier();
    {
        std::lock_guard lock(mutex_);
        // Sets the baseline here, so the first tick can already post a change since the start.
        lastSeen_ = override_ ? *override_ : readSystemStatus();
    }
    auto timer = Timer::scheduledTimer(interval, true, [this](Timer&) { refresh(); });
    std::lock_guard lock(mutex_);
    timer_ = std::move(timer);
    // Up to the notifier's next reading, a late tick of it included.
    readValidFor_ = kReadValidFor + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(std::max(0.0, interval)));
}

void Reachability::stopNotifier() {
    std::shared_ptr<Timer> timer;
    {
        std::lock_guard lock(mutex_);
        timer = std::move(timer_);
    }
    if (timer) timer->invalidate();
    std::lock_guard lock(mutex_);
    // With no notifier to renew it, a reading goes back to lasting one second.
    readValidFor_ = kReadValidFor;
}

}  // namespace platform
