/*
 * Instantiates the current-order list template for spot orders and provides the factory that makes
 * a ready view.
 */
#include "tradehall/base/orders/EXCurrentEntrustView.hpp"

#include "tradehall/base/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/orders/EXHistoryEntrustRecords.hpp"
#include "tradehall/base/orders/EXOrderListsImpl.hpp"

namespace Tradehall {

template class EXOrderCurrentList<EXSpotOrderKind>;

std::shared_ptr<EXCurrentEntrustView> EXCurrentEntrustView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXCurrentEntrustView>();
    // The frame goes in before build, so build can already read the view's size.
    view->setFrame(frame);
    view->build();
    return view;
}

}  // namespace Tradehall
