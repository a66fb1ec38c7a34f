#pragma once

#include <functional>
#include <optional>

#include "libs/rx/Disposable.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The public-information reply.
struct EXPublicInfoModel {
    std::vector<EXContractsModel> contractList;
    double currentTimeMillis = 0;
    std::vector<std::string> marginCoinList;
    std::vector<EXSLanguageModel> langList;

    static EXPublicInfoModel fromDictionary(const platform::ValueObject& object);
};

// The contract API's operations; their replies go to the callers' closures
// on the main queue and some into the framework's stores.
class EXContractNetwork {
public:
    using Failure = std::function<void(const std::optional<EXSError>&)>;

    // The public information: contracts, server clock, margin coins and
    // languages into the public store, then the language file's download.
    static rx::Disposable queryPublicInfo(std::function<void(const EXPublicInfoModel&)> success, Failure failure,
                                          bool showError);
};

}  // namespace Swap
