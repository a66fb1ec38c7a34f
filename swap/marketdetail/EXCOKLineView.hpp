#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIImageView.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/marketdetail/EXCOKLineSelectedInfoView.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSKLineChartItem.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Swap {

// The spinner over a contract chart while its bars are on the way.
class EXKlineProgress : public platform::UIView {
public:
    static constexpr double kImageSize = 30;
    static std::shared_ptr<EXKlineProgress> create(const platform::CGRect& frame);
    explicit EXKlineProgress(const platform::CGRect& frame);
    std::shared_ptr<platform::UIImageView> imgV;
};

// The posted event when a chart's scrolling reaches its oldest bar. It
// names the chart: the portrait, landscape and fold-out charts all listen,
// and only the one that reached its start may load older bars.
inline constexpr const char* kContractOnKlinePrePageTrigger = "contractOnKlinePrePageTrigger";

class EXCOKLineView;
struct EXCOKlinePrePageEvent {
    const EXCOKLineView* sender = nullptr;
};

// The contract K-line panel over the chart engine: it holds the bars, answers
// the chart, formats the axes, applies the stored indicators and the time
// line, merges live bars, shows the selected bar's box and a spinner that
// appears only when loading lasts past half a second. No network work: the
// owner fetches the bars and hands them in.
class EXCOKLineView : public EXCOCustomBaseView, public COKLineChartDelegate {
public:
    static constexpr double kLoadingDelay = 0.5;
    static std::shared_ptr<EXCOKLineView> create(const COKLineChartStylePtr& style);
    explicit EXCOKLineView(COKLineChartStylePtr style);
    ~EXCOKLineView() override;

    std::vector<EXSKLineChartItem> kLineDatas;
    std::shared_ptr<EXCOKLineSelectedInfoView> infoView = EXCOKLineSelectedInfoView::create();
    std::optional<EXContractsModel> contactM;
    std::shared_ptr<COKLineChartView> chartsView = COKLineChartView::create();
    bool isSwap = false;
    std::shared_ptr<EXKlineProgress> progressHud;
    bool isLoading = false;
    COKLineChartStylePtr style;

    const std::string& priceDecimal() const { return priceDecimal_; }
    void setPriceDecimal(const std::string& decimals);
    const std::string& volumeDecimal() const { return volumeDecimal_; }
    void setVolumeDecimal(const std::string& decimals);

    virtual void config();
    void showLoading();
    void performLoding();
    void hideLoading();
    void updateMasterAlgorithm(EXSMasterAlgorithmType type, bool reloadData);
    void updateAssistantAlgorithm(EXSAssistantAlgorithmType type, bool reloadData);
    // Merges one live bar by id: the same id replaces the newest, a newer one
    // is appended, an older one is dropped. The zoom the user chose is kept.
    void appendData(const EXSKLineChartItem& data);
    // A page of bars now stands in `kLineDatas`: the spinner goes; a page of
    // older bars moves the window by the `prepended` bars so the same ones stay
    // in view, any other shows the newest 40.
    void showHistoryPage(bool prepage, int prepended);
    void chartSerieSwitchToLineMode(bool on);
    // Takes the box and the cross-hair away (menus, interval or contract change).
    void clearSelection();

    // Whether a posted previous-page event came from this chart.
    bool isPrePageEventFromSelf(const std::any& payload) const;

    // The chart's questions.
    int numberOfPointsInKLineChart(COKLineChartView& chart) override;
    COChartItemPtr kLineChartValueForPointAtIndex(COKLineChartView& chart, int index) override;
    bool kLineChartFillPoints(COKLineChartView& chart, COChartItems& points) override;
    std::string kLineChartLabelOnYAxisForValue(COKLineChartView& chart, double value, int atIndex,
                                               COSection& section) override;
    std::optional<std::string> kLineChartLabelOnXAxisForIndex(COKLineChartView& chart, int index) override;
    std::optional<int> kLineChartDecimalAt(COKLineChartView& chart, int section) override;
    void kLineChartDidSelectAt(COKLineChartView& chart, int index, const COChartItemPtr& item) override;
    void kLineChartPinched() override;
    void kLineChartScrolled() override;
    void kLinePrePage() override;

protected:
    void setSubView() override;
    // Steps shared by every variant's configuration: the stored indicators and the first spinner.
    void applyStoredIndicators();

private:
    // A reload that keeps the visible range: the engine's own reload puts it
    // back to 40 bars, which would undo a pinch on every live bar.
    void reloadKeepingRange(COChartViewScrollPosition position, bool reset);
    std::string priceDecimal_ = "8";
    std::string volumeDecimal_ = "8";
    std::optional<platform::TaskId> loadingTask_;
    // The points handed to the chart at its last reload, in bar order.
    std::vector<COChartItemPtr> points_, lastPoints_;
    std::size_t pointCursor_ = 0;
    int nextPointIndex_ = 0;
    // Axis texts the last passes asked for: every redraw asks for the same
    // few again, and formatting them costs more than looking them up.
    struct YLabel {
        double value;
        int decimal;
        bool volume;
        std::string decimals, text;
    };
    struct XLabel {
        std::int64_t time;
        bool dateOnly;
        std::string zone, text;
    };
    std::vector<YLabel> yLabels_;
    std::vector<XLabel> xLabels_;
    // Whether the stored interval shows dates alone, as read at the settings'
    // change count: every label of a pass would read it again.
    const void* scaleDefaults_ = nullptr;
    std::uint64_t scaleChanges_ = 0;
    bool dateOnlyScale_ = false;
};

// The K-line view that always draws the small price-line style.
class EXSmallKlineView : public EXCOKLineView {
public:
    static std::shared_ptr<EXSmallKlineView> create(const COKLineChartStylePtr& style);
    using EXCOKLineView::EXCOKLineView;
    void config() override;
};

}  // namespace Swap
