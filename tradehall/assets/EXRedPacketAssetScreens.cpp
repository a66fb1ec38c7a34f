#include "tradehall/assets/EXRedPacketAssetScreens.hpp"

#include "tradehall/assets/EXAssetsVc.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXRedPacketAssetScreens::makeCoinAssets() {
    auto assets = EXAssetsVc::create();
    assets->assetType = EXAccountType::coin;
    return assets;
}

}  // namespace Tradehall
