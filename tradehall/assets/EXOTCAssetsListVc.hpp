#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/assets/EXAssetsVm.hpp"
#include "tradehall/base/kit/assetpage/EXAccountTableHeader.hpp"
#include "tradehall/base/kit/assetpage/EXAssetBaseVc.hpp"
#include "tradehall/base/kit/assetpage/EXAssetSearchHeader.hpp"

namespace refresh {
class RefreshHeader;
}

namespace Tradehall {

// The OTC account page of the assets tab: summary and tool bar, the search
// strip, one row per coin.
class EXOTCAssetsListVc : public EXAssetBaseVc,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXOTCAssetsListVc> create();
    EXOTCAssetsListVc();

    const std::shared_ptr<platform::UITableView> otcAssetTable;
    const std::shared_ptr<EXAccountTableHeader> toolbarHeader;
    const std::shared_ptr<EXAssetSearchHeader> searchHeader;
    const std::shared_ptr<EXAssetsVm> assetVm;
    EXCommonAssetModel accountModel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void reloadAssets() override;
    void refreshAssets() override { loadOtcAssets(); }
    void forgetUser() override;

    void setupToolBarHeader();
    void bindTable();
    void loadOtcAssets();
    void applyAssetSummary(const EXCommonAssetModel& summary);
    void showCoinActions(const CoinMapItem& coin);
    void onToolBarAction(EXAssetToolBarAction action);

    const std::vector<EXOtcAssetRow>& rows() const { return rows_; }

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rows_.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 100;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 50; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override {
        return searchHeader;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

private:
    std::vector<EXOtcAssetRow> rows_;
    std::shared_ptr<refresh::RefreshHeader> refreshHeader_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
