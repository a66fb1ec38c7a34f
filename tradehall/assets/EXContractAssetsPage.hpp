#pragma once

#include <memory>

#include "swap/assets/EXSwapAssetListVC.hpp"
#include "tradehall/assets/EXAccountSummaryVm.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/kit/assetpage/EXAssetBaseVc.hpp"

namespace Tradehall {

// The contract account's page of the assets tab: the contract framework's
// asset list, given the program's transfer, the contracts tab and the
// contract total for its header.
class EXContractAssetsPage : public EXAssetBaseVc {
public:
    explicit EXContractAssetsPage(EXCommonAssetModel summary);
    static std::shared_ptr<EXContractAssetsPage> create(EXCommonAssetModel summary);

    const std::shared_ptr<Swap::EXSwapAssetListVC>& list() const { return list_; }

    void viewDidLoad() override;
    // The hide switch changed: the list follows it without a request.
    void reloadAssets() override;
    void refreshAssets() override;
    void forgetUser() override;

private:
    void loadHeader();

    EXCommonAssetModel summary_;
    std::shared_ptr<Swap::EXSwapAssetListVC> list_ = Swap::EXSwapAssetListVC::create();
    const std::shared_ptr<EXAccountSummaryVm> totals_ = EXAccountSummaryVm::create();
};

}  // namespace Tradehall
