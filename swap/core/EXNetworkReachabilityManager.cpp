#include "swap/core/EXNetworkReachabilityManager.hpp"

#include "libs/eventbus/EventBus.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Reachability.hpp"

namespace Swap {

EXNetworkReachabilityManager& EXNetworkReachabilityManager::sharedManager() {
    return platform::AppContext::current().get<EXNetworkReachabilityManager>();
}

void EXNetworkReachabilityManager::startListen() {
    if (token_) return;
    token_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::Reachability::kChangedNotification, nullptr,
        [](const platform::Notification& note) { sharedManager().reachabilityChanged(note); });
    platform::Reachability::shared().startNotifier();
}

void EXNetworkReachabilityManager::stopListen() {
    token_ = {};
}

void EXNetworkReachabilityManager::reachabilityChanged(const platform::Notification& note) {
    const auto* status = note.info<platform::NetworkStatus>("status");
    const platform::NetworkStatus now = status ? *status : platform::Reachability::shared().currentStatus();
    const std::string text = platform::Reachability::statusText(now);
    {
        std::lock_guard lock(mutex_);
        networkStatus_ = text;
    }
    platform::log(platform::LogLevel::Info, "Reachable via " + text);
    eventbus::EventBus::shared().post(now == platform::NetworkStatus::NotReachable
                                          ? EXReachabilityKey::onNetworkLostConnection
                                          : EXReachabilityKey::onNetworkConnected);
}

bool EXNetworkReachabilityManager::netWorkIsOn() const {
    return platform::Reachability::shared().isReachable();
}

std::string EXNetworkReachabilityManager::getNetStatus() {
    return sharedManager().networkStatus();
}

std::string EXNetworkReachabilityManager::networkStatus() const {
    std::lock_guard lock(mutex_);
    return networkStatus_;
}

}  // namespace Swap
