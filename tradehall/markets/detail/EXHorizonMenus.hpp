#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/TickItem.hpp"
#include "tradehall/markets/detail/EXKlineEnum.hpp"

namespace Tradehall {

// The day's high, low and volume at the top right of the landscape chart.
class EXHorizontalTopRight : public platform::UIView {
public:
    static std::shared_ptr<EXHorizontalTopRight> create();
    // Title and value of each row: high, low, volume.
    std::vector<std::pair<std::shared_ptr<platform::UILabel>, std::shared_ptr<platform::UILabel>>> labels;
    void showTicker(const TickItem& tick, const std::string& quoteCoin);
    void showTickerRaw(const TickItem& tick);
    void layoutSubviews() override;
};

// One interval of the landscape strip: its title and the mark under it.
class EXKLineScaleView : public platform::UIView {
public:
    static std::shared_ptr<EXKLineScaleView> create(const std::string& title);
    std::shared_ptr<platform::UIButton> bgBtn, scaleBtn;
    std::shared_ptr<platform::UIView> identifer;
    void layoutSubviews() override;
};

// The interval strip at the bottom of the landscape chart.
class EXHorizonlIndexContainer : public platform::UIView {
public:
    static std::shared_ptr<EXHorizonlIndexContainer> create();
    std::vector<std::shared_ptr<EXKLineScaleView>> items;
    std::function<void(const std::string&)> scaleDidChage;
    void buildScales();
    void selectScale(const std::optional<std::string>& interval);
    void scaleBtnDidTap(platform::UIControl& sender);
    void layoutSubviews() override;
};

// The lower-chart indicator menu at the side of the landscape chart.
class EXHorizonAssistantMenu : public platform::UIView {
public:
    static std::shared_ptr<EXHorizonAssistantMenu> create();
    // In raw-value order; each button's tag is the raw value it selects.
    std::vector<std::shared_ptr<platform::UIButton>> menus;
    AssistantAlgorithmType currentType = AssistantAlgorithmType::Hides;
    std::function<void(AssistantAlgorithmType)> assistantAlgorithmCallback;
    void styleMenus();
    void selectType(AssistantAlgorithmType type);
    void didSelectAlgorithm(platform::UIControl& sender);
    void layoutSubviews() override;
};

}  // namespace Tradehall
