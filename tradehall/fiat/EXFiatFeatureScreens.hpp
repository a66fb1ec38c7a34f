/*
 * Implements the EXFiatScreens interface with base view controller return types, which lets the
 * asset screens open fiat deposit, withdrawal and journal detail without including the concrete
 * screen classes.
 */
#pragma once

#include "tradehall/base/core/services/EXFiatScreens.hpp"

namespace Tradehall {

// The fiat feature's screens for the asset screens.
class EXFiatFeatureScreens : public EXFiatScreens {
public:
    std::shared_ptr<platform::UIViewController> makeDeposit(const B2CCoinMapItem& coin) override;
    std::shared_ptr<platform::UIViewController> makeWithdraw(const B2CCoinMapItem& coin) override;
    std::shared_ptr<platform::UIViewController> makeJournalDetail(const FinanceItem& item, const std::string& sceneKey,
                                                                  std::function<void()> onCancelled) override;
};

}  // namespace Tradehall
