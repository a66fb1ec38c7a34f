/*
 * Sets the theme background before `setSubViews` runs, so a subclass can still replace it there.
 */
#include "tradehall/base/kit/views/base/EXCustomBaseView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

void EXCustomBaseView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    setSubViews();
}

}  // namespace Tradehall
