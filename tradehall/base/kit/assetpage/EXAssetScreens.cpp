#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"

#include "platform/core/Seam.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXAssetScreens>& assetScreensSlot() {
    return platform::SeamSlot<EXAssetScreens>::current();
}

}  // namespace

EXAssetScreens& EXAssetScreens::shared() {
    return assetScreensSlot().get();
}

std::shared_ptr<EXAssetScreens> EXAssetScreens::install(std::shared_ptr<EXAssetScreens> screens) {
    return assetScreensSlot().install(std::move(screens));
}

}  // namespace Tradehall
