#pragma once

#include <memory>

#include "platform/ui/CAShapeLayer.hpp"
#include "swap/ui/EXSButton.hpp"

namespace Swap {

// A text button of the framework's family whose title colours follow the
// theme and which can show a thin highlight border while selected. Made for
// interface files; create in code with `EXSTextButton::make()`.
class EXSTextButton : public EXSButton {
public:
    static std::shared_ptr<EXSTextButton> make(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSTextButton(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::CAShapeLayer> bgLayer = platform::CAShapeLayer::layer();
    std::shared_ptr<platform::CAShapeLayer> markLayer = platform::CAShapeLayer::layer();
    platform::UIColorPtr highlightColor;
    platform::UIColorPtr unCheckColor;
    platform::UIColorPtr checkstrokeColor;
    platform::UIColorPtr uncheckstrokeColor;
    // The border shows while selected only when this is on.
    bool supportCheckHighlight = false;
    platform::CGFloat checkstrokeWidth = 1;
    platform::UIColorPtr normalTextColor;
    platform::UIColorPtr highlighTextColor;

    void setSelected(bool selected) override;
    // Draws nothing of its own: the title and the layers show.
    void draw(const platform::CGRect&) override {}

private:
    void configure();
};

}  // namespace Swap
