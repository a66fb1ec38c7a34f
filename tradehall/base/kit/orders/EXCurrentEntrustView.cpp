/*
 * Instantiates the current-order list for spot orders and creates the view based on it, setting
 * the frame before build() runs on a view that a shared_ptr already owns.
 */
#include "tradehall/base/kit/orders/EXCurrentEntrustView.hpp"

#include "tradehall/base/kit/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/core/models/EXHistoryEntrustRecords.hpp"
#include "tradehall/base/kit/orders/EXOrderListsImpl.hpp"

namespace Tradehall {

template class EXOrderCurrentList<EXSpotOrderKind>;

std::shared_ptr<EXCurrentEntrustView> EXCurrentEntrustView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXCurrentEntrustView>();
    view->setFrame(frame);
    view->build();
    return view;
}

}  // namespace Tradehall
