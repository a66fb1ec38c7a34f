/*
 * Holds the contract public information of the current app context and restores it from the user
 * defaults at construction. `allSceneItems` reads what was restored, so without a successful load
 * it gives an empty text.
 */
#include "tradehall/base/core/models/contract/ContractPublicInfoManager.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Tradehall {

ContractPublicInfoManager& ContractPublicInfoManager::shared() {
    return platform::AppContext::current().get<ContractPublicInfoManager>();
}

ContractPublicInfoManager::ContractPublicInfoManager() {
    loadCachedPublicInfo();
}

void ContractPublicInfoManager::loadCachedPublicInfo() {
    auto data = platform::UserDefaults::standard().data(kContractPublicInfo);
    if (!data) return;
    const std::string text(data->begin(), data->end());
    if (auto info = ContractPublicInfo::fromJson(text)) publicinfo = std::move(*info);
}

std::string ContractPublicInfoManager::allSceneItems() const {
    std::string joined;
    if (!publicinfo) return joined;
    const auto& scenes = publicinfo->sceneList;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // The comma goes before each code but the first: "1" and "2" give "1,2".
        if (i > 0) joined += ",";
        joined += scenes[i].item;
    }
    return joined;
}

}  // namespace Tradehall
