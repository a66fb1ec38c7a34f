#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "swap/marketdetail/EXCOKlineDetailTableHeader.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Swap {

// The intervals behind the strip's More button: the contract list less the
// strip's own four.
std::vector<std::string> exsOtherKlineScales();

// The option button of the drop panels: its border marks the selection.
class EXNEWDropMenuBtn : public platform::UIButton {
public:
    static std::shared_ptr<EXNEWDropMenuBtn> create();
    EXNEWDropMenuBtn();
    void setSelected(bool selected) override;
};

// The panel of the other intervals under the strip.
class EXSKlineScaleDropMenu : public EXCOKlineScalePanel {
public:
    static std::shared_ptr<EXSKlineScaleDropMenu> create(const platform::CGRect& frame = {});
    explicit EXSKlineScaleDropMenu(const platform::CGRect& frame);

    bool isSwap = false;
    std::vector<std::shared_ptr<EXNEWDropMenuBtn>> scaleItems;
    std::shared_ptr<platform::UIButton> scaleBtn;

    // Rows of up to five (or all in one row when more than five), 24 points each.
    static double getHeight();
    double panelHeight() const override { return getHeight(); }
    void configMenus(bool swap);
    void updateScale(const std::string& scaleKey) override;
    void scaleBtnDidTap(platform::UIButton& sender);
    void zoomAction(platform::UIButton& sender);
    void uploadSwap() override;
};

// The switch under the indicator panel that marks the user's past orders on
// the candles; it keeps its state in the stored setting.
class COHistoryOrderShowFooter : public EXCOCustomBaseView {
public:
    static std::shared_ptr<COHistoryOrderShowFooter> create();
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::function<void(bool)> showBSblock;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UILabel> titleLabel, contentLabel;
    std::shared_ptr<platform::UIButton> imageIV;

    void click();
    void layoutSubviews() override;

protected:
    void setSubView() override;
};

// The indicator panel: one main and one lower indicator, the selected one
// tapped again hides it.
class EXSKlineIndexDropMenu : public EXCOKlineIndexPanel {
public:
    static std::shared_ptr<EXSKlineIndexDropMenu> create(const platform::CGRect& frame = {});
    explicit EXSKlineIndexDropMenu(const platform::CGRect& frame);

    std::vector<std::shared_ptr<EXNEWDropMenuBtn>> masterMenus, assistantMenus;
    std::shared_ptr<platform::UILabel> topTitleLabel, mainLabel, subLabel;
    std::shared_ptr<COHistoryOrderShowFooter> footer;

    void configMenus();
    void updateMasterType(EXSMasterAlgorithmType masterType, EXSAssistantAlgorithmType assistantType) override;
    void mainAlgorithmAction(platform::UIButton& sender);
    void assistantAlgorithmAction(platform::UIButton& sender);
    void updateSwapLoad() override;
    void layoutSubviews() override;

private:
    bool swapLayout_ = false;
};

// The Y-axis step of a depth chart from its largest amount: one significant
// digit of a fifth of it, never below 1, so a small book still has labels.
double exsDepthYAxisIncrement(float maxAmount);

// The depth chart shown in place of the K-line, with its legend and the
// middle price under it.
class EXNEWKlineDepthView : public EXCOKlineDepthPanel, public COKDepthChartDelegate {
public:
    static std::shared_ptr<EXNEWKlineDepthView> create(const platform::CGRect& frame = {});
    explicit EXNEWKlineDepthView(const platform::CGRect& frame);

    std::vector<COKDepthChartItem> depthDatas;
    float maxAmount = 0;
    std::string precision = "0.01";
    EXSCoinMapEntity entity;
    std::shared_ptr<platform::UILabel> priceLabel;

    // Price decimals of the entity, 4 when its precision is no whole number.
    int priceDecimals() const;
    void updatedepthData(const std::vector<COKDepthChartItem>& models, float max, const std::string& price,
                         const EXSCoinMapEntity& symbol, bool isSwap);
    void layoutSubviews() override;

    int numberOfPointsInDepthChart(CODepthChartView& chart) override;
    COKDepthChartItemPtr depthChartValueForPointAtIndex(CODepthChartView& chart, int index) override;
    std::string depthChartLabelOnYAxisForValue(CODepthChartView& chart, double value) override;
    int depthChartOfDecimal(CODepthChartView& chart) override;
    int depthChartOfVolDecimal(CODepthChartView&) override { return 6; }
    std::optional<double> baseValueForYAxisInDepthChart(CODepthChartView&) override { return 0.0; }
    std::optional<bool> depthChartOfNeedCalculateDepth(CODepthChartView&) override { return false; }

private:
    void build();
};

// The header's panels as the contract detail uses them.
EXCOKlineDetailParts exsContractDetailParts();

}  // namespace Swap
