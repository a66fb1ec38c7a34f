/*
 * Compiles the spot orders screen template once, here, for the whole program.
 */
#include "tradehall/orders/EXCoinEntrustVC.hpp"

#include "tradehall/orders/EXOrdersScreenVCImpl.hpp"

namespace Tradehall {

template class EXOrdersScreenVC<EXSpotOrderKind>;

}  // namespace Tradehall
