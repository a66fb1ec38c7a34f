#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/assets/EXAccountBalanceModel.hpp"
#include "tradehall/screens/EXTabScreen.hpp"

namespace Tradehall {

// The withdrawal screen until it is built: a titled empty screen holding
// what its openers hand it, so where a withdrawal landed can be seen.
class EXCoinWithdrawVc : public EXTabScreen {
public:
    EXCoinWithdrawVc() : EXTabScreen("EXCoinWithdrawVc") {}
    static std::shared_ptr<EXCoinWithdrawVc> create() { return std::make_shared<EXCoinWithdrawVc>(); }

    EXAccountCoinMapItem coinModel;
    std::vector<EXAccountCoinMapItem> allCoins;
    std::optional<std::string> totalBalanceSymbol;
};

}  // namespace Tradehall
