/*
 * Instantiates the shared order history list for margin orders here, once for the program, and
 * creates the view already built.
 */
#include "tradehall/margin/EXLeverageHistoryView.hpp"

#include "tradehall/base/kit/orders/EXOrderListsImpl.hpp"
#include "tradehall/margin/EXLeverOrderRecords.hpp"

namespace Tradehall {

template class EXOrderHistoryList<EXLeverOrderKind>;

std::shared_ptr<EXLeverageHistoryView> EXLeverageHistoryView::create() {
    auto view = std::make_shared<EXLeverageHistoryView>();
    view->build();
    return view;
}

}  // namespace Tradehall
