#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"
#include "tradehall/markets/detail/EXKlineEnum.hpp"

namespace Tradehall {

enum class KLineFilterMenuAction { changeScale, moreScale, switchDepth, showIndex, zoom };

// The configured intervals (the built-in nine when the configuration has none).
std::vector<std::string> configuredKlineScales();
// The localised title of an interval key; empty for a key we do not know.
std::string klineIntervalTitle(const std::string& key);

// The one-line menu over the detail chart: the main intervals, "more", depth,
// indicators and full screen, with an underline under the chosen entry. It
// reports every tap to its owner and decides nothing itself.
class EXKlineFilterMenu : public platform::UIView {
public:
    using Callback = std::function<void(KLineFilterMenuAction, platform::UIButton&, const std::string&)>;
    static std::shared_ptr<EXKlineFilterMenu> create(const platform::CGRect& frame = {});
    explicit EXKlineFilterMenu(const platform::CGRect& frame);

    Callback actionCallback;
    std::vector<std::shared_ptr<platform::UIButton>> menuScaleBtns;
    std::vector<std::shared_ptr<platform::UIButton>> menuMoreBtns;
    double gap = 10;
    std::shared_ptr<platform::UIButton> selectedBtn;
    double insetMargin = 5;
    std::shared_ptr<platform::UIButton> indexMenu, moreMenu, depthMenu, scaleBtn;
    std::shared_ptr<platform::UIView> indicator, bottomLine;

    void buildMenu();
    void selectScale(const std::string& key);
    void btnSelcted(platform::UIButton& sender);
    void zoomAction(platform::UIButton& sender);
    void computeGap();
    void layoutSubviews() override;

    const std::vector<std::string>& mainScales() const { return mainScales_; }

private:
    void moveIndicator(const platform::UIButton& button);
    std::shared_ptr<platform::UIButton> menuButton(const std::string& title, double inset);
    std::vector<std::string> mainScales_;
    std::vector<std::shared_ptr<platform::UIButton>> rowButtons_;
};

// The panel of further intervals, four to a row, under the menu bar.
class KlineScaleDropMenu : public platform::UIView {
public:
    static double menuHeight();
    static std::shared_ptr<KlineScaleDropMenu> create(const platform::CGRect& frame);
    explicit KlineScaleDropMenu(const platform::CGRect& frame);

    std::vector<std::shared_ptr<platform::UIButton>> scaleItems;
    std::function<void(platform::UIButton&, const std::string&)> scaleDidChange;
    std::function<void(platform::UIButton&, const std::string&)> zoomActionCallback;

    void selectTitle(const std::string& title);
    void scaleBtnDidTap(platform::UIButton& sender);
};

// The indicator panel: MA and BOLL over the prices, MACD, KDJ, RSI and WR below.
class KlineIndexDropMenu : public platform::UIView {
public:
    static constexpr double kHeight = 162;
    static std::shared_ptr<KlineIndexDropMenu> create(const platform::CGRect& frame);
    explicit KlineIndexDropMenu(const platform::CGRect& frame);

    std::vector<std::shared_ptr<platform::UIButton>> masterMenus;
    std::vector<std::shared_ptr<platform::UIButton>> assistantMenus;
    std::function<void(MasterAlgorithmType)> masterTypeChange;
    std::function<void(AssistantAlgorithmType)> assistantTypeChange;
    std::shared_ptr<platform::UILabel> mainLabel, subLabel;

    void selectAlgorithms(MasterAlgorithmType master, AssistantAlgorithmType assistant);
    void mainAlgorithmAction(platform::UIButton& sender);
    void assistantAlgorithmAction(platform::UIButton& sender);
    void layoutSubviews() override;
};

class EXButton;
class EXTextButton;

// The indicator panel laid out by its interface file: a row of overlays and
// a row of lower-chart indicators, each with its hide button. Unlike the
// drop-down panel a chosen indicator stays chosen when tapped again.
class EXAlgorithmDropView : public NibBaseView {
public:
    static std::shared_ptr<EXAlgorithmDropView> create(const platform::CGRect& frame = {0, 0, 375, 120});
    using NibBaseView::NibBaseView;

    // Connected by the interface file.
    std::shared_ptr<platform::UILabel> masterTitleLabel, assistantTitleLabel;
    std::vector<std::shared_ptr<EXTextButton>> masterMenus, assistantMenus;
    std::shared_ptr<EXButton> masterHideBtn, assistantHideBtn;
    std::function<void(MasterAlgorithmType)> masterTypeChange;
    std::function<void(AssistantAlgorithmType)> assistantTypeChange;
    EXMenuSelectionModel menuModel;

    void algorithmTapped(platform::UIButton& sender);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
