#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/Decimal.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/trading/EXSwapMarketPriceCells.hpp"

namespace Swap {

// The order book beside the order form: the best asks over the last and mark
// price over the best bids, read from the public store after each depth
// frame. A tap on a priced row hands that row to the owner.
class EXSwapMarketPriceView : public platform::UIView,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXSwapMarketPriceView> create(const platform::CGRect& frame = {});
    explicit EXSwapMarketPriceView(const platform::CGRect& frame = {});

    std::function<void(const EXOrderBookModel&)> clickRightBlock;
    int decimal = 0;
    std::function<void(int)> clickDepthBtnBlock;

    const std::optional<EXSwapItemModel>& itemModel() const { return itemModel_; }
    // Nothing for none; another contract selects the first depth step.
    void setItemModel(const std::optional<EXSwapItemModel>& model);

    void updateData(const std::string& fairPx, const std::string& indexPx);
    std::optional<bool> isCoin() const;

    std::vector<EXOrderBookModel> buyTableViewRowDatas;
    std::vector<EXOrderBookModel> sellTableViewRowDatas;
    std::vector<EXOrderBookModel> tableViewRowDatas;
    // Price rows of both sides together; the owner keeps it even.
    int maximumDataCount = 16;
    int middleTCRow() const { return middleTCRow_ == -1 ? maximumDataCount / 2 : middleTCRow_; }
    int depthCount() const { return depthCount_ == 0 ? maximumDataCount / 2 : depthCount_; }

    void updateHeadUnit();
    void reloadView();
    void updateDepthData(std::optional<std::int64_t> instrument_id);
    void clearDepathData();
    void setBuy(const std::vector<EXOrderBookModel>& levels, const std::string& max);
    void setSell(const std::vector<EXOrderBookModel>& levels, const std::string& max);
    void setTableViewRowDatasTip();
    void updateMiddleTCRowData();
    void setTableViewRowDatas();
    static int getViewHeight(int maxCount) { return maxCount * 20 + 114; }

    const std::shared_ptr<EXSwapMarketPriceHeaderView>& headView();
    std::shared_ptr<EXSwapMarketPriceMiddleTC> middleCell;
    const std::shared_ptr<EXSwapMarketPriceFooterView>& footView();
    const std::shared_ptr<platform::UITableView>& tableView();

    std::string findMaxVolFromDepthData();
    // The bar scale of both sides: their largest volume.
    std::string maxVolumeOf(const std::vector<EXOrderBookModel>& bids, const std::vector<EXOrderBookModel>& asks) const;
    void updatePercisionBtn(const std::optional<EXSwapItemModel>& item, int idx);
    void clickPrecisionBtn();
    // The footer's mode handler: moves the middle row and rebuilds the rows.
    void changeShowType(EXSwapMarketPriceShowType type);
    // Shows `tableViewRowDatas`: rewrites the rows on screen in place while
    // the table keeps its shape, else reloads the table.
    void reloadRows();
    // What a tap on row `row` does.
    void selectRow(int row);

    // Table
    int numberOfRowsInSection(platform::UITableView&, int) override { return maximumDataCount + 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath&) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                              const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 20; }
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int) override { return 30; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override { return headView(); }
    std::shared_ptr<platform::UIView> viewForFooterInSection(platform::UITableView&, int) override { return footView(); }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

    static constexpr const char* kPriceCellId = "EXSwapMarketPriceTC";
    static constexpr const char* kMiddleCellId = "EXSwapMarketPriceMiddleTC";

private:
    void build();
    void writeColumnTitles(const EXContractsModel& contract);
    void changeRowsFor(EXSwapMarketPriceShowType type);

    std::optional<EXSwapItemModel> itemModel_;
    int middleTCRow_ = -1;
    int depthCount_ = 0;
    // The own orders' prices rounded at `markedDecimal_`, sorted, as the
    // orders of `markedContract_` stood at `markedRevision_`: orders change
    // far less often than depth, and reading them all on each frame cost more
    // than the frame's rows.
    std::uint64_t markedRevision_ = 0;
    std::int64_t markedContract_ = -1;
    int markedDecimal_ = -1;
    std::vector<Keelbase::Decimal> marked_;
    // The shape the table was last loaded with.
    int loadedRows_ = -1;
    int loadedMiddle_ = -1;
    std::shared_ptr<EXSwapMarketPriceHeaderView> headView_;
    std::shared_ptr<EXSwapMarketPriceFooterView> footView_;
    std::shared_ptr<platform::UITableView> tableView_;
};

}  // namespace Swap
