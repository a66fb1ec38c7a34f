#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "libs/segmentedtitle/ListContainerView.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/base/kit/views/EXHomeSectionView.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace Keelbase {
class EKMaskSegmentDatasource;
class EKMaskSegmentIndicator;
class EXEmptyNetworkView;
}  // namespace Keelbase

namespace Tradehall {

class EXHomeSectionView;
class EXHomeRankMoreFooterView;

// A price ranking page: the column header, one row per ticker, the more footer.
class EXRankingCollectionItem : public platform::UIView,
                                public platform::UITableViewDataSource,
                                public platform::UITableViewDelegate,
                                public segmentedtitle::ListContainerList {
public:
    static std::shared_ptr<EXRankingCollectionItem> create();

    EXRecommendList rankModel;
    std::shared_ptr<EXHomeSectionView> header;
    std::shared_ptr<EXHomeRankMoreFooterView> footer;
    std::shared_ptr<platform::UITableView> rankTable;
    std::unordered_map<std::string, std::shared_ptr<EXHomeTicker>> currentSymbolInfo;
    // Times the page redrew its rows (a reload, or a live update re-binding
    // the visible rows), and of those the full table reloads.
    std::size_t reloads = 0;
    std::size_t tableReloads = 0;

    void configure(const EXRecommendList& list, int index);
    // "hot" keeps the server's order, "rasing" falls by change, others rise;
    // equal changes keep their order.
    static void sortList(EXRecommendList& list);
    // A stream ticker of a pair on the page: taken, re-sorted, reloaded.
    bool updateTicker(const EXTickerModel& ticker, const std::string& symbol);
    // Several at once: every lookup, then one sort and one reload.
    bool updateTickers(const EXHomeTickers& tickers);
    void openContractDetail(int row);
    void openSpotDetail(int row);

    std::shared_ptr<platform::UIView> listView() override { return shared_from_this(); }
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rankModel.list.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXHomeRankSizes::kRow;
    }
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;
    void layoutSubviews() override;

private:
    void build();
    void reload();
    // A live update: the same rows re-sorted, so the visible cells are re-bound
    // in place; a table of another length is reloaded.
    void rebindVisibleRows();
    // Takes what `updateTickers` found, re-sorts, moves the shown cells with
    // their rows and re-binds them.
    void resort();
    // The page's rows in the order the table shows them, before a re-sort.
    std::vector<const EXHomeTicker*> shownOrder_;
    std::vector<int> newRowOfOld_;
};

// The turnover page: coins with their fiat price and turnover.
class EXRankingDealItem : public platform::UIView,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate,
                          public segmentedtitle::ListContainerList {
public:
    static std::shared_ptr<EXRankingDealItem> create();

    EXRecommendList rankModel;
    std::shared_ptr<EXHomeSectionView> header;
    std::shared_ptr<platform::UITableView> rankTable;

    // Reloads only when the list is another than the one shown.
    void configure(const EXRecommendList& list, int index);
    // The prices are the rates' in the user's fiat: redrawn once the rates moved.
    void refreshPrices();

    std::shared_ptr<platform::UIView> listView() override { return shared_from_this(); }
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rankModel.list.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXHomeRankSizes::kRow;
    }
    void layoutSubviews() override;

private:
    void build();
    // The generation of the rates the rows were drawn with.
    std::uint64_t drawnRates_ = 0;
};

// The home ranking block: one tab per list and the selected list's page.
class EXRankingContainerCell : public EXBaseCell,
                               public segmentedtitle::SegmentedTitleViewDelegate,
                               public segmentedtitle::ListContainerDataSource {
public:
    static constexpr double kNoNetworkDelay = 5;
    static constexpr double kDefaultTabDelay = 0.01;
    using EXBaseCell::EXBaseCell;
    ~EXRankingContainerCell() override;

    std::function<void()> shouldUpdateHeightBlock;
    std::function<void(int, const std::string&)> onIndexChanges;
    std::function<void()> onReloadTable;
    std::vector<EXRecommendList> rowDatas;
    int defaultTabIndex = -1;
    std::map<std::string, std::shared_ptr<segmentedtitle::ListContainerList>, std::less<>> pages;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedTitle;
    std::shared_ptr<segmentedtitle::ListContainerView> listContainer;
    std::shared_ptr<Keelbase::EKMaskSegmentDatasource> segmentedDataSource;
    std::shared_ptr<Keelbase::EKMaskSegmentIndicator> indicatorLienView;
    std::shared_ptr<Keelbase::EXEmptyNetworkView> emptyNetwork;
    std::shared_ptr<platform::UIView> rounderView;

    void setRowDatas(const std::vector<EXRecommendList>& lists);
    void selectDefaultTab(int index);
    void refreshContractRow(std::int64_t contractId);
    void updateTicker(const EXTickerModel& ticker, const std::string& symbol);
    void updateTickers(const EXHomeTickers& tickers);
    static double rankingHeight(const EXRecommendList& list);
    bool isFirstRowNameMissing();
    bool isEmptyUI();
    bool isEmptyData() const { return rowDatas.empty(); }
    void refreshTable();
    void preformNetworkView();
    int selectedIndex() const;
    // The page of the selected tab, created when missing; none outside the lists.
    std::shared_ptr<segmentedtitle::ListContainerList> selectedPage();

    void setSelectedAnimated(bool selected, bool animated) override;
    void layoutSubviews() override;

    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;
    // A tap on the tab already selected is ignored.
    bool canClickItemAt(segmentedtitle::SegmentedTitleView& view, int index) override {
        return index != view.selectedIndex();
    }
    int numberOfLists(segmentedtitle::ListContainerView&) override { return static_cast<int>(rowDatas.size()); }
    std::shared_ptr<segmentedtitle::ListContainerList> initListAt(segmentedtitle::ListContainerView&,
                                                                  int index) override;

protected:
    void onCreate() override;

private:
    std::shared_ptr<segmentedtitle::ListContainerList> pageFor(const EXRecommendList& list);
    std::optional<platform::TaskId> networkTask_;
};

}  // namespace Tradehall
