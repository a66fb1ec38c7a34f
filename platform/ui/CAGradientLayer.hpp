#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CALayer.hpp"

namespace platform {

enum class CAGradientLayerType { axial, radial };

// A layer that fills its bounds with a gradient. Points are in unit
// coordinates of the bounds: (0.5, 0) to (0.5, 1) runs top to bottom.
class CAGradientLayer : public CALayer {
public:
    static std::shared_ptr<CAGradientLayer> layer();

    const std::vector<std::shared_ptr<UIColor>>& colors() const { return colors_; }
    void setColors(std::vector<std::shared_ptr<UIColor>> colors) {
        colors_ = std::move(colors);
        changed();
    }
    // Empty: spread evenly. Otherwise one per colour, 0...1.
    const std::vector<CGFloat>& locations() const { return locations_; }
    void setLocations(std::vector<CGFloat> locations) {
        locations_ = std::move(locations);
        changed();
    }
    CGPoint startPoint() const { return startPoint_; }
    void setStartPoint(CGPoint p) {
        startPoint_ = p;
        changed();
    }
    CGPoint endPoint() const { return endPoint_; }
    void setEndPoint(CGPoint p) {
        endPoint_ = p;
        changed();
    }
    // Radial: centred on the start point, reaching the end point.
    CAGradientLayerType type() const { return type_; }
    void setType(CAGradientLayerType type) {
        type_ = type;
        changed();
    }

    void drawInContext(CGContext& context) override;

private:
    std::vector<std::shared_ptr<UIColor>> colors_;
    std::vector<CGFloat> locations_;
    CGPoint startPoint_{0.5, 0};
    CGPoint endPoint_{0.5, 1};
    CAGradientLayerType type_ = CAGradientLayerType::axial;
};

using CAGradientLayerPtr = std::shared_ptr<CAGradientLayer>;

}  // namespace platform
