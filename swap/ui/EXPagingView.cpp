/*
 * Builds a paging view through the base class's factory, then hides the main table's scroll
 * indicators and clears its background so what lies behind shows through; the caller must keep the
 * weakly passed delegate alive.
 */
#include "swap/ui/EXPagingView.hpp"

#include "platform/graphics/UIColor.hpp"

namespace Swap {

std::shared_ptr<EXPagingView> EXPagingView::create(std::weak_ptr<segmentedtitle::PagingViewDelegate> delegate,
                                                   segmentedtitle::ListContainerType listContainerType) {
    auto view = segmentedtitle::PagingView::make<EXPagingView>(std::move(delegate), listContainerType);
    view->mainTableView()->showsVerticalScrollIndicator = false;
    view->mainTableView()->showsHorizontalScrollIndicator = false;
    view->mainTableView()->setBackgroundColor(platform::UIColor::clearColor());
    return view;
}

}  // namespace Swap
