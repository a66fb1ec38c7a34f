#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/contract/ContractPublicInfo.hpp"

namespace Tradehall {

// The application's store of contract public information: what an earlier
// run saved under "kContractPublicInfo", restored once at creation. It never
// refreshes itself.
class ContractPublicInfoManager {
public:
    static constexpr const char* kContractPublicInfo = "kContractPublicInfo";
    static constexpr const char* kContractLastClosePriceSymbol = "kContractLastClosePriceSymbol";
    static constexpr const char* kContractContentModel = "kContractContentModel";
    static constexpr const char* kNotificationRefreshPublicInfo = "kNotificationRefreshPublicInfo";

    static ContractPublicInfoManager& shared();

    rx::DisposeBag disposebag;
    std::optional<ContractPublicInfo> publicinfo;
    ContractContentModel selectedModel;

    // Reads the saved JSON data; a missing value or data that is no JSON
    // object leaves `publicinfo` as it was.
    void loadCachedPublicInfo();
    // The scene codes joined with ",": "" without information or scenes.
    std::string allSceneItems() const;

    ContractPublicInfoManager();
};

}  // namespace Tradehall
