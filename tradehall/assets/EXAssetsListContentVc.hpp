/*
 * Declares a page controller that acts as its own table data source and delegate. The table is
 * drawn from rows_, one row per element, with the search strip as section header, so rows_ and the
 * table must change together. The load and refresh methods and the table callbacks work on this
 * one object's state, and subscriptions are held in its dispose bag.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/assets/EXAssetsVm.hpp"
#include "tradehall/base/kit/assetpage/EXAccountTableHeader.hpp"
#include "tradehall/base/kit/assetpage/EXAssetBaseVc.hpp"
#include "tradehall/base/kit/assetpage/EXAssetSearchHeader.hpp"

namespace refresh {
// A forward declaration is enough while the class is held only through a shared_ptr; code that
// creates or calls it needs the full header.
class RefreshHeader;
}

namespace Keelbase {
class EXLoadFailedView;
}  // namespace Keelbase

namespace Tradehall {

// The spot account page of the assets tab: summary and tool bar, the search
// strip, one row per coin; the pie chart of the coins on show.
class EXAssetsListContentVc : public EXAssetBaseVc,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate,
                              public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXAssetsListContentVc> create();
    EXAssetsListContentVc();

    // The const applies to the pointers: each view and the view model stay the same objects for
    // the controller's whole life, while their contents may still change.
    const std::shared_ptr<platform::UITableView> coinAssetTable;
    const std::shared_ptr<EXAccountTableHeader> toolbarHeader;
    const std::shared_ptr<EXAssetSearchHeader> searchHeader;
    const std::shared_ptr<EXAssetsVm> assetVm;
    EXCommonAssetModel accountModel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void reloadAssets() override;
    void forgetUser() override;

    void setupToolBarHeader();
    void startAssetUpdates();
    void refreshAssets() override;
    void bindTable();
    void applyAssetSummary(const EXCommonAssetModel& summary);
    void showCoinActions(const EXAccountCoinMapItem& coin);
    void onToolBarAction(EXAssetToolBarAction action);
    // The coins a transfer may start from, by configuration.
    static std::vector<std::string> transferableCoinNames();
    void showPieChart();

    // Returns a reference to the live list, not a copy, so it must not be kept across a refresh
    // that refills rows_.
    const std::vector<EXSpotAssetRow>& rows() const { return rows_; }
    // Shown over the page while the spot balance failed to come and none is held.
    const std::shared_ptr<Keelbase::EXLoadFailedView>& loadFailedView() const { return loadFailed_; }

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rows_.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 50; }
    // Returns the same view for whatever section is asked; a view has one superview, so this suits
    // a table with a single section.
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override {
        return searchHeader;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

private:
    void placeLoadFailure();
    std::vector<EXSpotAssetRow> rows_;
    std::shared_ptr<Keelbase::EXLoadFailedView> loadFailed_;
    std::shared_ptr<refresh::RefreshHeader> refreshHeader_;
    // Declared last and so destroyed first: the subscriptions end while the other members still
    // exist.
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
