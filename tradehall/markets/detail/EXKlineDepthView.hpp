/*
 * Declares a depth chart view that implements the chart's delegate interface, and the legend label
 * used beside the chart. The caller hands the points, the price text, the pair and a maximum over
 * together through reloadDepth; the chart can then ask the view for the point count, for points by
 * index and for its label text and decimals.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace Tradehall {

// A legend label: a coloured square, then the text.
class DepthViewTitleLabel : public platform::UILabel {
public:
    static std::shared_ptr<DepthViewTitleLabel> create() { return std::make_shared<DepthViewTitleLabel>(); }
    // The left inset of 12 is 6 more than the square's width, which gives the square its place and
    // leaves a gap before the text.
    double topInset = 0, bottomInset = 0, leftInset = 12, rightInset = 0;
    double squareWidth = 6;
    std::shared_ptr<platform::UIColor> fillcolor;
    void draw(const platform::CGRect& rect) override;
    void drawTextInRect(const platform::CGRect& rect) override;
    platform::CGSize intrinsicContentSize() const override;
};

// The detail screen's depth chart with its two legends and the middle price.
class EXKlineDepthView : public platform::UIView, public Swap::COKDepthChartDelegate {
public:
    static std::shared_ptr<EXKlineDepthView> create(const platform::CGRect& frame = {});
    explicit EXKlineDepthView(const platform::CGRect& frame);

    std::shared_ptr<Swap::CODepthChartView> depthView;
    std::shared_ptr<DepthViewTitleLabel> leftLabel, rightLabel;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::vector<Swap::COKDepthChartItem> depthDatas;
    CoinMapEntity entity;

    void reloadDepth(std::vector<Swap::COKDepthChartItem> items, const std::string& price, const CoinMapEntity& pair,
                     float maximum);
    void layoutSubviews() override;

    int numberOfPointsInDepthChart(Swap::CODepthChartView&) override;
    Swap::COKDepthChartItemPtr depthChartValueForPointAtIndex(Swap::CODepthChartView&, int index) override;
    std::string depthChartLabelOnYAxisForValue(Swap::CODepthChartView&, double value) override;
    int depthChartOfDecimal(Swap::CODepthChartView&) override;
    // Volumes get six decimals whatever the pair, unlike prices, whose decimals come from a method
    // with its own body.
    int depthChartOfVolDecimal(Swap::CODepthChartView&) override { return 6; }
    // A set value of 0, not an empty optional, so the Y axis gets an explicit base.
    std::optional<double> baseValueForYAxisInDepthChart(Swap::CODepthChartView&) override { return 0; }
    std::optional<bool> depthChartOfNeedCalculateDepth(Swap::CODepthChartView&) override { return false; }
};

}  // namespace Tradehall
