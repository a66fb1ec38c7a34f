#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "tradehall/markets/detail/EXKlineDepthView.hpp"

namespace Tradehall {

// A depth chart in a style of its own under a "loading" cover, with a
// vertical line at its right edge. Nothing fills it yet, so the cover stays.
class KLineDepthView : public platform::UIView, public Swap::COKDepthChartDelegate {
public:
    static constexpr double kChartHeight = 210;
    static std::shared_ptr<KLineDepthView> create(const platform::CGRect& frame = {});
    explicit KLineDepthView(const platform::CGRect& frame);

    std::vector<Swap::COKDepthChartItem> depthDatas;
    float maxAmount = 0;

    const Swap::COKLineChartStylePtr& depthStyle();
    const std::shared_ptr<Swap::CODepthChartView>& depthView();
    const std::shared_ptr<platform::UILabel>& noDataLabel();
    const std::shared_ptr<platform::UIView>& hline();

    // A fifth of the largest amount, to one significant digit.
    static double yAxisStep(float maxAmount);

    int numberOfPointsInDepthChart(Swap::CODepthChartView&) override;
    Swap::COKDepthChartItemPtr depthChartValueForPointAtIndex(Swap::CODepthChartView&, int index) override;
    std::string depthChartLabelOnYAxisForValue(Swap::CODepthChartView&, double value) override;
    int depthChartOfDecimal(Swap::CODepthChartView&) override { return 4; }
    int depthChartOfVolDecimal(Swap::CODepthChartView&) override { return 6; }
    std::optional<double> baseValueForYAxisInDepthChart(Swap::CODepthChartView&) override { return 0; }
    std::optional<double> incrementValueForYAxisInDepthChart(Swap::CODepthChartView&) override {
        return yAxisStep(maxAmount);
    }

    void layoutSubviews() override;

private:
    Swap::COKLineChartStylePtr depthStyle_;
    std::shared_ptr<Swap::CODepthChartView> depthView_;
    std::shared_ptr<platform::UILabel> noDataLabel_;
    std::shared_ptr<platform::UIView> hline_;
};

// The legend under that chart: bids left of the centre, asks right of it.
class BuyAndSellView : public platform::UIView {
public:
    static std::shared_ptr<BuyAndSellView> create(const platform::CGRect& frame = {});
    explicit BuyAndSellView(const platform::CGRect& frame);

    const std::shared_ptr<platform::UIView>& buyView();
    const std::shared_ptr<platform::UILabel>& buyLabel();
    const std::shared_ptr<platform::UIView>& sellView();
    const std::shared_ptr<platform::UILabel>& sellLabel();

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIView> buyView_, sellView_;
    std::shared_ptr<platform::UILabel> buyLabel_, sellLabel_;
};

// A tab button with a short bar under its title; its owner colours and shows the bar.
class EXDealBtn : public platform::UIButton {
public:
    static std::shared_ptr<EXDealBtn> create(const platform::CGRect& frame = {});
    explicit EXDealBtn(const platform::CGRect& frame);

    const std::shared_ptr<platform::UIView>& lineV();
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIView> lineV_;
};

// Column titles over a book: amount, price, amount.
class TransactionDepthTV : public platform::UIView {
public:
    static std::shared_ptr<TransactionDepthTV> create(const platform::CGRect& frame = {});
    explicit TransactionDepthTV(const platform::CGRect& frame);

    const std::shared_ptr<platform::UILabel>& buyNumLabel();
    const std::shared_ptr<platform::UILabel>& priceLabel();
    const std::shared_ptr<platform::UILabel>& sellNumLabel();

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> buyNumLabel_, priceLabel_, sellNumLabel_;
};

// A table cell with the detail depth chart under a three-column title bar.
class EXMarketDetailDepthCell : public platform::UITableViewCell {
public:
    static constexpr double kTitleHeight = 30;
    explicit EXMarketDetailDepthCell(const std::string& reuseIdentifier);

    std::shared_ptr<EXKlineDepthView> klineDepthView;
    std::shared_ptr<platform::UIView> titleBar;
    std::shared_ptr<platform::UILabel> leftTitle, middleTitle, rightTitle;

    // The styling that follows loading the cell's layout.
    void awakeFromNib();
    void layoutSubviews() override;
};

}  // namespace Tradehall
