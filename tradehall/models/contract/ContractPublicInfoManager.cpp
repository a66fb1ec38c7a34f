/*
 * Owns the shared holder of contract public info, which fills itself from the copy in user
 * defaults when constructed. Creation and reset take the same mutex; use of the returned object
 * does not.
 */
#include "tradehall/models/contract/ContractPublicInfoManager.hpp"

#include <mutex>

#include "platform/core/NoDestructor.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Tradehall {

namespace {

std::mutex& publicInfoMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<ContractPublicInfoManager>& publicInfoSlot() {
    static platform::NoDestructor<std::unique_ptr<ContractPublicInfoManager>> slot;
    return *slot;
}

}  // namespace

ContractPublicInfoManager& ContractPublicInfoManager::shared() {
    std::lock_guard lock(publicInfoMutex());
    auto& slot = publicInfoSlot();
    // The constructor runs with the mutex held, so nothing it calls may call shared, or the thread
    // would deadlock.
    if (!slot) slot = std::make_unique<ContractPublicInfoManager>();
    return *slot;
}

// Destroys the instance, so references obtained earlier dangle; the next shared call builds a new
// one from the cache.
void ContractPublicInfoManager::resetShared() {
    std::lock_guard lock(publicInfoMutex());
    publicInfoSlot().reset();
}

ContractPublicInfoManager::ContractPublicInfoManager() {
    loadCachedPublicInfo();
}

void ContractPublicInfoManager::loadCachedPublicInfo() {
    auto data = platform::UserDefaults::standard().data(kContractPublicInfo);
    if (!data) return;
    const std::string text(data->begin(), data->end());
    // Absent or unparsable data leaves publicinfo as it was.
    if (auto info = ContractPublicInfo::fromJson(text)) publicinfo = std::move(*info);
}

std::string ContractPublicInfoManager::allSceneItems() const {
    std::string joined;
    if (!publicinfo) return joined;
    const auto& scenes = publicinfo->sceneList;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (i > 0) joined += ",";
        joined += scenes[i].item;
    }
    return joined;
}

}  // namespace Tradehall
