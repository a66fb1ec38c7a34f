#include "swap/tradescreen/EXContractGuide.hpp"

#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

std::string contractGuideAddress() {
    const auto& info = EXSwapPublicInfo::shared().infoModel;
    if (info && EXSwapPlatformSDK::isOwnWebAddress(info->contractProInfo)) return info->contractProInfo;
    const std::string domain = EXSwapPlatformSDK::ownWebDomain();
    if (domain.empty()) return {};
    return "https://" + domain + "/help-center/";
}

}  // namespace Swap
