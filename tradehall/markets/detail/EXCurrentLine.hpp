#pragma once

#include <memory>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/COChartNowMarker.hpp"

namespace Tradehall {

// The now-price marker of our K-line charts while the newest bar is scrolled
// off: a dashed line with the price in a box and an arrow back to the newest
// bars. The chart places it, fills the value and wires the button itself.
class EXCurrentLine : public Swap::COChartNowMarker {
public:
    static constexpr double kBoxWidth = 84;
    static std::shared_ptr<EXCurrentLine> create();
    EXCurrentLine();

    std::weak_ptr<platform::UILabel> valueLabelOutlet;
    std::weak_ptr<platform::UIButton> actionButtonOutlet;
    std::weak_ptr<platform::UIView> containerView;
    std::weak_ptr<platform::UIImageView> arrowImageView;

    std::shared_ptr<platform::UILabel> valueLabel() const override { return valueLabelOutlet.lock(); }
    std::shared_ptr<platform::UIButton> actionButton() const override { return actionButtonOutlet.lock(); }
    void layoutSubviews() override;

private:
    // The content of the marker's layout file, then the styling of its outlets.
    void loadContent();
    void onCreate();
    std::shared_ptr<platform::UIView> dashLine_;
};

}  // namespace Tradehall
