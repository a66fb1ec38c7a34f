/*
 * Instantiates the shared open-order list for margin orders and creates the view in two steps,
 * construction and then build().
 */
#include "tradehall/margin/EXLeverageCurrentView.hpp"

#include "tradehall/base/kit/orders/EXOrderListsImpl.hpp"
#include "tradehall/margin/EXLeverOrderRecords.hpp"

namespace Tradehall {

// Pairs with the header's extern declaration, which keeps including files from instantiating the
// list themselves.
template class EXOrderCurrentList<EXLeverOrderKind>;

std::shared_ptr<EXLeverageCurrentView> EXLeverageCurrentView::create() {
    auto view = std::make_shared<EXLeverageCurrentView>();
    view->build();
    return view;
}

}  // namespace Tradehall
