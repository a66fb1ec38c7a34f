#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

// A view backed by a gradient layer, its properties a window on that layer.
// Every new gradient view starts axial from (0, 0) to (1, 1) in the theme's
// "gradient.default" colours (left unset when the theme has no such list);
// the owner's own values replace them.
class EXGradientView : public platform::UIView {
public:
    static std::shared_ptr<EXGradientView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXGradientView(const platform::CGRect& frame = platform::CGRect{});

    virtual std::shared_ptr<platform::CAGradientLayer> gradientLayer() const;

    // Nothing when the layer has no colours.
    std::optional<std::vector<std::shared_ptr<platform::UIColor>>> colors() const;
    void setColors(const std::optional<std::vector<std::shared_ptr<platform::UIColor>>>& colors);
    std::optional<std::vector<platform::CGFloat>> locations() const;
    void setLocations(const std::optional<std::vector<platform::CGFloat>>& locations);
    platform::CGPoint startPoint() const;
    void setStartPoint(platform::CGPoint point);
    platform::CGPoint endPoint() const;
    void setEndPoint(platform::CGPoint point);
    platform::CAGradientLayerType type() const;
    void setType(platform::CAGradientLayerType type);

    // The view as drawn now, as a pattern colour; nothing when it has no area.
    virtual std::shared_ptr<platform::UIColor> snapshotColor();
};

}  // namespace Keelbase
