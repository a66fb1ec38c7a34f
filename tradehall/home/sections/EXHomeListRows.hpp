#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/market/KLineChartItem.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/home/HomeDisplayEntities.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXHomeKlineView;
class EXKlineWsVm;

// The rank of a list row from its tag (1000 + index): index + 1, the first
// three in the rise colour.
void showRankFromTag(platform::UILabel& label, int tag);

// One pair of the three-page home list: rank, name, volume, price, fiat,
// change, and in the compact layout a mini K-line of the last 21 one-minute bars.
class EXHomeTC : public EXBaseCell {
public:
    static constexpr int kMiniBars = 21;
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> rankLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> volumeLabel;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> rmbLabel;
    std::shared_ptr<platform::UILabel> amplitudeLabel;
    std::shared_ptr<platform::UIView> lineV;
    std::shared_ptr<EXHomeKlineView> kLine;
    std::shared_ptr<EXKlineWsVm> wsVm;
    std::vector<double> xdataarr;
    std::vector<double> ydataarr;
    HomeListEntity entity;
    EXHomeTicker itemModel;

    void configure(const HomeListEntity& entity);
    // One history event of the row's pair, oldest bar first.
    void drawMiniKline(const std::vector<KLineChartItem>& bars);
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    void applyLayoutVariant();
    void startMiniKline();
    bool compact_ = false;
    rx::DisposeBag historyBag_;
};

// One coin of the list's turnover page: rank, name, fiat price, turnover.
class EXHomeDealListTC : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> rankLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> turnoverLabel;
    std::shared_ptr<platform::UIView> lineV;

    void configure(const HomeListEntity& entity);
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    bool compact_ = false;
};

// Three ranking tables side by side in a paging scroll view, at most 10
// rows each; "deal" in `switchArr` makes a table a turnover table. No screen
// places it yet.
class EXHomeListTC : public EXBaseCell,
                     public platform::UITableViewDataSource,
                     public platform::UITableViewDelegate {
public:
    static constexpr int kMaxRows = 10;
    static constexpr double kRowHeight = 58;
    static constexpr double kPageHeight = 580;
    using EXBaseCell::EXBaseCell;

    std::function<void(int)> slidingBlock;
    std::vector<std::shared_ptr<HomeListEntity>> tableViewRowData1;
    std::vector<std::shared_ptr<HomeListEntity>> tableViewRowData2;
    std::vector<std::shared_ptr<HomeListEntity>> tableViewRowData3;
    std::array<std::string, 3> switchArr;
    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UITableView> tableView1;
    std::shared_ptr<platform::UITableView> tableView2;
    std::shared_ptr<platform::UITableView> tableView3;

    // The page the scroll view rests on.
    int currentPage() const;
    // What the owner calls when the pager comes to rest.
    void pageCameToRest();

    int numberOfRowsInSection(platform::UITableView& table, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView&) override { pageCameToRest(); }

protected:
    void onCreate() override;

private:
    int tableIndex(const platform::UITableView& table) const;
    const std::vector<std::shared_ptr<HomeListEntity>>* rowsOf(const platform::UITableView& table) const;
};

}  // namespace Tradehall
