#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {
class UIColor;
}  // namespace platform

namespace Keelbase {

// The drawn sort and drop-down indicator of the program's and the
// framework's direction buttons: one triangle that points down (or up when
// checked), or two stacked ones of which one may be highlighted. Both hug the
// right edge of `bounds`.
struct DirectionTriangleShape {
    platform::CGFloat triangleWidth = 8;
    platform::CGFloat triangleHeight = 5;
    platform::CGFloat doubleTriangleStyleHeight = 4;
    platform::CGFloat doubleTriangleGap = 2;
    // Double style: 1 the upper, 2 the lower, anything else neither.
    int highlightIdx = 0;
    bool doubleTriangleStyle = false;
    bool isChecked = false;
};

struct DirectionTriangle {
    std::array<platform::CGPoint, 3> corners;
    bool highlighted = false;
};

std::vector<DirectionTriangle> directionTriangles(const DirectionTriangleShape& shape, platform::CGSize bounds);
// Fills the triangles in the current drawing context.
void fillDirectionTriangles(const std::vector<DirectionTriangle>& triangles,
                            const std::shared_ptr<platform::UIColor>& fillColor,
                            const std::shared_ptr<platform::UIColor>& highlight);

// The triangles as a view, on a clear background: the highlighted one in
// `highlight` ("label.colorLite" at first), the others in `fillColor`.
// Changing a field does not redraw.
class DirectionTriangleView : public platform::UIView, public DirectionTriangleShape {
public:
    DirectionTriangleView(const platform::CGRect& frame, std::shared_ptr<platform::UIColor> fill);

    std::shared_ptr<platform::UIColor> fillColor;
    std::shared_ptr<platform::UIColor> highlight;

    const DirectionTriangleShape& shape() const { return *this; }
    void draw(const platform::CGRect& rect) override;
};

}  // namespace Keelbase
