#pragma once

#include <memory>

#include "platform/ui/CAShapeLayer.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The option button of filter panels and drop-down sheets: clear in every
// state, its title dimmed until chosen. With `supportCheckHighlight` the
// chosen button also shows a thin highlight border.
class EXTextButton : public EXButton {
public:
    static std::shared_ptr<EXTextButton> create(const platform::CGRect& frame = platform::CGRect{}) {
        return EXButton::create<EXTextButton>(frame);
    }
    explicit EXTextButton(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::CAShapeLayer> bgLayer = platform::CAShapeLayer::layer();
    // Kept for owners; nothing draws it.
    std::shared_ptr<platform::CAShapeLayer> markLayer = platform::CAShapeLayer::layer();
    platform::UIColorPtr highlightColor;
    platform::UIColorPtr unCheckColor = platform::UIColor::clearColor();
    platform::UIColorPtr checkstrokeColor = platform::UIColor::whiteColor();
    platform::UIColorPtr uncheckstrokeColor = platform::UIColor::clearColor();
    bool supportCheckHighlight = false;
    platform::CGFloat checkstrokeWidth = 1;
    platform::UIColorPtr normalTextColor;
    platform::UIColorPtr highlighTextColor;

    void setSelected(bool selected) override;
    // The set-up: clear backgrounds, the two title colours, the layer's corners.
    void clearColors() override;
    void draw(const platform::CGRect& rect) override;
};

}  // namespace Tradehall
