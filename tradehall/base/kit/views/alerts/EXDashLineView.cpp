/*
 * Strokes one dashed line across the width of the given rect, at height zero whatever the rect's
 * own y is.
 */
#include "tradehall/base/kit/views/alerts/EXDashLineView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/DashStroke.hpp"

namespace Tradehall {

void EXDashLineView::draw(const platform::CGRect& rect) {
    Keelbase::strokeDashSeparator(rect.origin.x, rect.origin.x + rect.size.width, 0,
                                  Keelbase::ThemekLine::viewbgIcon());
}

}  // namespace Tradehall
