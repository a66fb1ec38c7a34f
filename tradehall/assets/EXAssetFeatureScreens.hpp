#pragma once

#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"

namespace Tradehall {

// The assets feature's screens for the features beside it.
class EXAssetFeatureScreens : public EXAssetScreens {
public:
    std::shared_ptr<platform::UIViewController> transferScreen(const EXTransferStart& start) override;
    std::shared_ptr<platform::UIViewController> coinSearchScreen(const EXCoinSearchStart& start) override;
    std::shared_ptr<platform::UIViewController> journalScreen(EXAccountType account) override;
};

}  // namespace Tradehall
