#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Swap {

// The now-price marker a K-line chart shows while the newest point is
// scrolled off: a value label and a button that jumps back to the newest
// points are all the chart uses of it.
class COChartNowMarker : public platform::UIView {
public:
    using platform::UIView::UIView;
    virtual std::shared_ptr<platform::UILabel> valueLabel() const = 0;
    virtual std::shared_ptr<platform::UIButton> actionButton() const = 0;
};

// The contract framework's marker: a dashed line across the chart with the
// price in a box at the right and an arrow back to the newest points.
class EXSCurrentLine : public COChartNowMarker {
public:
    static std::shared_ptr<EXSCurrentLine> create();
    EXSCurrentLine();

    std::shared_ptr<platform::UILabel> valueLabel() const override { return valueLabel_.lock(); }
    std::shared_ptr<platform::UIButton> actionButton() const override { return actionButton_.lock(); }
    void layoutSubviews() override;

private:
    void build();
    std::weak_ptr<platform::UILabel> valueLabel_;
    std::weak_ptr<platform::UIButton> actionButton_;
    std::shared_ptr<platform::UIView> container_;
    std::shared_ptr<platform::UIView> dashLine_;
};

}  // namespace Swap
