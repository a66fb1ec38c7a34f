#include "swap/models/EXSwapPersonInfo.hpp"

#include "platform/core/NoDestructor.hpp"

namespace Swap {

EXSwapPersonInfo& EXSwapPersonInfo::shared() {
    static platform::NoDestructor<EXSwapPersonInfo> info;
    return *info;
}

void EXSwapPersonInfo::clearUserData() {
    historyKlineDataDict.clear();
    positionDict.clear();
    positionCoinDict.clear();
    swapOrderDict.clear();
    swapPlanOrderDict.clear();
    swapAssetDict.clear();
}

bool EXSwapPersonInfo::empty() const {
    return historyKlineDataDict.empty() && positionDict.empty() && positionCoinDict.empty() && swapOrderDict.empty() &&
           swapPlanOrderDict.empty() && swapAssetDict.empty();
}

}  // namespace Swap
