#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/marketdetail/EXSTickItem.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"

namespace Swap {

class CODepthChartView;
class EXCOKLineView;
class EXCOKlineETFHeader;
class EXCOKlineFilterMenu;
class EXCOKlineTickerHeader;

// What the header asks of the detail screen's interval panel.
class EXCOKlineScalePanel : public platform::UIView {
public:
    using platform::UIView::UIView;
    std::function<void(platform::UIButton&, const std::string&)> scaleDidChange;
    std::function<void(platform::UIButton&)> zoomActionCallback;
    virtual double panelHeight() const = 0;
    // Marks the entry whose title this is.
    virtual void updateScale(const std::string& scaleKey) = 0;
    virtual void uploadSwap() = 0;
};

// What the header asks of the detail screen's indicator panel.
class EXCOKlineIndexPanel : public platform::UIView {
public:
    static constexpr double kHeight = 185;
    using platform::UIView::UIView;
    std::function<void(EXSMasterAlgorithmType)> masterTypeChange;
    std::function<void(EXSAssistantAlgorithmType)> assistantTypeChange;
    virtual void updateMasterType(EXSMasterAlgorithmType masterType, EXSAssistantAlgorithmType assistantType) = 0;
    virtual void updateSwapLoad() = 0;
};

// The depth chart shown in place of the K-line; the labels are optional.
class EXCOKlineDepthPanel : public platform::UIView {
public:
    using platform::UIView::UIView;
    std::shared_ptr<platform::UILabel> leftLabel, rightLabel;
    std::shared_ptr<CODepthChartView> depthView;
};

// The parts the detail screen hands in; a missing one is skipped.
struct EXCOKlineDetailParts {
    std::shared_ptr<EXCOKlineScalePanel> scaleDrop;
    std::shared_ptr<EXCOKlineIndexPanel> indexDrop;
    std::shared_ptr<EXCOKlineDepthPanel> klineDepthView;
};

// The upper block of the portrait contract detail: ticker, funding bar,
// strip, and the chart area with the K-line or the depth chart, 580 points
// in all. It opens the two panels under the strip over a dimming mask,
// keeps the indicator choice in the settings and passes every strip action
// on to the screen.
class EXCOKlineDetailTableHeader : public platform::UIView {
public:
    static constexpr double kHeight = 580;
    static constexpr double kChartHeight = 429;
    using MenuActionCallback = std::function<void(EXSKLineFilterMenuAction, platform::UIButton&, const std::string&)>;

    static std::shared_ptr<EXCOKlineDetailTableHeader> create(const EXSCoinMapEntity& entity, bool isSwap,
                                                              EXCOKlineDetailParts parts = {});
    EXCOKlineDetailTableHeader(const EXSCoinMapEntity& entity, bool isSwap, EXCOKlineDetailParts parts);

    double showMenuDuration = 0.23;
    double hideMenuDuration = 0.23;
    std::vector<std::shared_ptr<platform::UIView>> dropDownViews;
    int openedIndex = 0;
    bool opened = false;
    std::shared_ptr<platform::UIButton> dropDownSender;
    bool isSwap;
    std::shared_ptr<platform::UIView> filterContainer, maskbgView;
    EXSCoinMapEntity coinEntity;
    MenuActionCallback onMenuActionCallback;
    std::shared_ptr<EXCOKlineTickerHeader> tickerHeader;
    std::shared_ptr<EXCOKlineETFHeader> etfBar;
    std::shared_ptr<EXCOKlineFilterMenu> menuBar;
    std::shared_ptr<EXCOKLineView> klineView;
    std::shared_ptr<EXCOKlineDepthPanel> klineDepthView;
    std::shared_ptr<platform::UIView> klineContainer, gap;
    std::shared_ptr<EXCOKlineScalePanel> scaleDrop;
    std::shared_ptr<EXCOKlineIndexPanel> indexDrop;

    // Re-applies the stored indicators to the chart.
    void setMenuModel(const EXCOMenuSelectionModel& model);
    void reloadLable();
    void updateTicker(const EXSTickItem& item);
    void hideMenu();
    void switchDepth(bool change);
    void handleMenuAction(EXSKLineFilterMenuAction action, platform::UIButton& sender, const std::string& key);
    void showAndHideMenu(int index);
    void showMenu(const std::shared_ptr<platform::UIView>& dropView, std::function<void()> didComplete = {});
    void hideMenu(const std::shared_ptr<platform::UIView>& dropView, std::function<void()> didComplete = {});
    void maskViewClicked();

private:
    void build();
    void configFilters();
    void clearChartSelection();
    double panelHeight(int index) const;
    std::shared_ptr<platform::UIView> panelAt(int index) const;
    bool nowRedrawPending_ = false;
};

}  // namespace Swap
