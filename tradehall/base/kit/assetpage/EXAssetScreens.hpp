#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Seam.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/models/EXTransferFlow.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// How the transfer screen starts: its pair of accounts and what the opener
// already knows of the coin, as the screen's own fields of those names.
struct EXTransferStart {
    EXTransferFlow transferFlow = EXTransferFlow::exchangeToOther;
    std::string symbol;       // the spot pair, upper case
    std::string coinMapName;  // the margin pair
    std::string coinName;     // the margin pair's coin
    std::optional<CoinMapItem> otcModel;
    bool isPopRoot = false;  // back returns to the root of the stack
    bool isfromAsset = false;
};

// How the coin picker starts.
struct EXCoinSearchStart {
    RADovuVearchSourceType sourceType = RADovuVearchSourceType::sourceForAll;
    // The account whose coins are offered; none: the spot coins.
    std::optional<EXAccountType> subsetCoinAccountType;
    // A pick opens the purpose's deposit or withdrawal, where no callback takes it.
    bool needPush = false;
    // Takes a fiat currency picked, before the picker closes (fiat account only).
    std::function<void(const B2CCoinMapItem&)> b2cOnEntityCallback;
};

// The asset screens the other features open: the transfer, the coin picker
// and the journal. The shell hands in the assets feature's, made ready to push.
class EXAssetScreens {
public:
    virtual ~EXAssetScreens() = default;
    virtual std::shared_ptr<platform::UIViewController> transferScreen(const EXTransferStart& start) = 0;
    virtual std::shared_ptr<platform::UIViewController> coinSearchScreen(const EXCoinSearchStart& start) = 0;
    // The journal of one account.
    virtual std::shared_ptr<platform::UIViewController> journalScreen(EXAccountType account) = 0;

    static EXAssetScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXAssetScreens> install(std::shared_ptr<EXAssetScreens> screens);
};

using ScopedAssetScreens = platform::ScopedSeam<EXAssetScreens>;

}  // namespace Tradehall
