/*
 * Instantiates the orders screen template for margin orders, which the header declares extern.
 */
#include "tradehall/margin/EXLeverEntrustVC.hpp"

#include "tradehall/base/kit/orders/EXOrdersScreenVCImpl.hpp"

namespace Tradehall {

template class EXOrdersScreenVC<EXLeverOrderKind>;

}  // namespace Tradehall
