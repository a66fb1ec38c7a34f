#include "swap/core/EXNetworkReachabilityManager.hpp"

#include <gtest/gtest.h>

#include "libs/eventbus/EventBus.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/RunLoop.hpp"

namespace {

using Swap::EXNetworkReachabilityManager;
using Swap::EXReachabilityKey;

TEST(ContractReachabilityTest, EveryChangeSetsTheStatusAndPostsOnTheBus) {
    std::vector<std::string> posts;
    auto connected =
        eventbus::EventBus::shared().subscribe(EXReachabilityKey::onNetworkConnected, eventbus::Delivery::Main,
                                               [&](const std::any&) { posts.push_back("connected"); });
    auto lost =
        eventbus::EventBus::shared().subscribe(EXReachabilityKey::onNetworkLostConnection, eventbus::Delivery::Main,
                                               [&](const std::any&) { posts.push_back("lost"); });
    auto& manager = EXNetworkReachabilityManager::sharedManager();
    auto notify = [&](platform::NetworkStatus status) {
        platform::Notification note;
        note.name = platform::Reachability::kChangedNotification;
        note.userInfo = {{"status", status}};
        manager.reachabilityChanged(note);
        platform::RunLoop::advance(0);
    };
    notify(platform::NetworkStatus::ReachableViaWiFi);
    EXPECT_EQ(EXNetworkReachabilityManager::getNetStatus(), "WIFI");
    notify(platform::NetworkStatus::ReachableViaWWAN);
    EXPECT_EQ(EXNetworkReachabilityManager::getNetStatus(), "WWAN");
    notify(platform::NetworkStatus::NotReachable);
    notify(platform::NetworkStatus::NotReachable);
    EXPECT_EQ(EXNetworkReachabilityManager::getNetStatus(), "NONE");
    EXPECT_EQ(posts, (std::vector<std::string>{"connected", "connected", "lost", "lost"}));
}

}  // namespace
