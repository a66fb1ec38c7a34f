#pragma once

#include "tradehall/base/core/services/EXRedPacketScreens.hpp"

namespace Tradehall {

// The asset screens the red-packet screens open.
class EXRedPacketAssetScreens : public EXRedPacketScreens {
public:
    std::shared_ptr<platform::UIViewController> makeCoinAssets() override;
};

}  // namespace Tradehall
