/*
 * Instantiates the order screen template for spot orders, so its members are compiled here.
 */
#include "tradehall/base/orders/EXCoinEntrustVC.hpp"

#include "tradehall/base/orders/EXOrdersScreenVCImpl.hpp"

namespace Tradehall {

template class EXOrdersScreenVC<EXSpotOrderKind>;

}  // namespace Tradehall
