/*
 * Wraps a line chart that starts at 99 by 36 points and gives both the same background; it has no
 * layout code, so an owner that resizes it must resize the chart too.
 */
#include "tradehall/home/sections/EXHomeKlineView.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"

namespace Tradehall {

std::shared_ptr<EXHomeKlineView> EXHomeKlineView::create(const platform::CGRect& frame) {
    return std::make_shared<EXHomeKlineView>(frame);
}

EXHomeKlineView::EXHomeKlineView(const platform::CGRect& frame)
    : platform::UIView(frame), view(XSHLineChartView::create({0, 0, 99, 36})) {
    setBackgroundColor(Keelbase::themeColor("view.bg"));
    view->setBackgroundColor(Keelbase::themeColor("view.bg"));
    addSubview(view);
}

}  // namespace Tradehall
