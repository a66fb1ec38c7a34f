#include "swap/core/EXSwapPlatformSDK.hpp"

#include "platform/core/NoDestructor.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

EXSwapPlatformSDK& EXSwapPlatformSDK::shared() {
    static platform::NoDestructor<EXSwapPlatformSDK> sdk;
    return *sdk;
}

void EXSwapPlatformSDK::resetShared() {
    shared() = EXSwapPlatformSDK{};
}

void EXSwapPlatformSDK::resetToDefaultConfig() {
    using platform::Value;
    EXStoreData::setStoreObjectAndKey(Value("1"), "swapComfirmAlert");
    EXStoreData::setStoreObjectAndKey(Value(false), "contract_chart_hasSet");
    EXStoreData::setStoreObjectAndKey(Value(true), "contract_chart_open");
    EXStoreData::setStoreObjectAndKey(Value(true), "contract_chart_top");
    EXStoreData::setStoreObjectAndKey(Value(false), "swapKlineHistoryShow");
    EXStoreData::setStoreObjectAndKey(Value(false), "contract_stopLossAndProfit_firstip");
    EXStoreData::setStoreObjectAndKey(Value(1), "filter_selectId");
    EXStoreData::setStoreObjectAndKey(Value(false), "HAS_OPNE_CONTRACT");
    EXStoreData::setStoreObjectAndKey(Value("-1"), "EXNewFuturesContractID");
}

void EXSwapPlatformSDK::updateContractLan() {
    Swap::updateContractLan();
}

void EXSwapPlatformSDK::resetUSerConfig() {
    EXStoreData::setStoreObjectAndKey(platform::Value(false), "HAS_OPNE_CONTRACT");
}

bool exsHasActiveAccount() {
    return EXSwapPlatformSDK::shared().isLoggedIn();
}

}  // namespace Swap
