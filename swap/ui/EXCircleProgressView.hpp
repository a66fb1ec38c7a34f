#pragma once

#include <memory>
#include <string>

#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIView.hpp"

namespace Swap {

// The small ring of an open order's filled share: a grey full ring, an arc
// from twelve o'clock clockwise over `progress` percent, and the percentage
// in the middle. Owners set `progress` (0 to 100) and `textColor`, then ask
// for a redraw; the ring and the text follow the view's size on every layout.
class EXCircleProgressView : public platform::UIView {
public:
    static std::shared_ptr<EXCircleProgressView> create(const platform::CGRect& frame = {});
    explicit EXCircleProgressView(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UIColor> textColor;
    std::shared_ptr<platform::CAShapeLayer> staticLayer;
    std::shared_ptr<platform::CAShapeLayer> arcLayer;
    std::shared_ptr<platform::CATextLayer> textLayer;
    platform::CGFloat progress = 0;

    static constexpr platform::CGFloat kLineWidth = 4.4;
    static constexpr platform::CGFloat kTextWidth = 35;
    static constexpr platform::CGFloat kTextHeight = 16;

    // "45%" for 45.9: cut toward zero to whole percent.
    static std::string progressText(platform::CGFloat progress);
    platform::CGFloat ringRadius() const;

    void draw(const platform::CGRect& rect) override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::CAShapeLayer> createLayer(const std::shared_ptr<platform::UIColor>& color,
                                                        platform::CGFloat percent) const;
    void placeText();
};

}  // namespace Swap
