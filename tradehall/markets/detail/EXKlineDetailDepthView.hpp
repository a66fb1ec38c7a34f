/*
 * Declares the order-book page, its row data and its cell. The page keeps a fixed set of rows and
 * one volume total per side; applyDepth rewrites them from a frame, and the table's cells are
 * configured from a row together with both totals.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/views/EXTableView.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"

namespace Tradehall {

// One row of the depth list: a bid level on the left, an ask level on the
// right, each with the cumulative volume down to it.
struct EXKlineDepthRow {
    // The defaults stand for a missing level: dashes for the texts, and a running sum of "0",
    // which gives a bar without width.
    std::string buys = "--";
    std::string buysNum = "--";
    std::string asks = "--";
    std::string asksNum = "--";
    std::string buyslength = "0";
    std::string askslength = "0";
};

// A cell with the bid's volume and price on its left half and the ask's on its right, each half
// with a bar that grows outwards from the middle.
class TransactionDepthTC : public platform::UITableViewCell {
public:
    TransactionDepthTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::shared_ptr<platform::UILabel> buyNumLabel, buyPriceLabel, sellPriceLabel, sellNumLabel;
    std::shared_ptr<platform::CALayer> buyLayer, sellLayer;
    // The asks' total comes before the buys'. Both are strings, so the compiler won't notice a
    // swap.
    void configure(const EXKlineDepthRow& row, const std::string& asksTotal, const std::string& buysTotal);
    void layoutSubviews() override;
};

// The order-book page: 20 levels a side, best prices on top, over bars of
// the cumulative volume.
class EXKlineDetailDepthView : public EXTableView {
public:
    static constexpr std::size_t kRows = 20;
    static std::shared_ptr<EXKlineDetailDepthView> create(std::shared_ptr<EXKlineDetailNewViewModel> model);
    explicit EXKlineDetailDepthView(std::shared_ptr<EXKlineDetailNewViewModel> model);

    // Has to keep kRows entries: applyDepth writes and reads by index up to that count without
    // checking the size.
    std::vector<EXKlineDepthRow> depthDatas = std::vector<EXKlineDepthRow>(kRows);
    // Both totals are decimal text and equal the running sum of the last filled row on their side.
    std::string asksAlllength = "0";
    std::string buysAlllength = "0";
    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;

    // Replaces the whole book and doesn't merge levels. Without a pair, prices and volumes get 8
    // decimals.
    void applyDepth(const std::vector<COKDepthChartItem>& items, const std::optional<CoinMapEntity>& pair);
    void resetRows() { depthDatas.assign(kRows, EXKlineDepthRow{}); }

    // One more than the levels, for the title row: 21.
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(kRows) + 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 30;
    }

protected:
    void onCreate() override;
    void onBind() override;

private:
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
