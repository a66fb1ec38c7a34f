/*
 * Returns no hit when the touch lands on the container itself, while hits on its subviews stand.
 */
#include "keelbase/ui/base/PassThroughView.hpp"

namespace Keelbase {

std::shared_ptr<platform::UIView> PassThroughView::hitTest(platform::CGPoint point, const platform::UIEvent* event) {
    auto hit = UIView::hitTest(point, event);
    if (hit.get() == this) return nullptr;
    return hit;
}

}  // namespace Keelbase
