/*
 * Holds the explicit instantiation that the header's extern template declaration relies on.
 */
#include "tradehall/base/kit/orders/EXCoinEntrustVC.hpp"

#include "tradehall/base/kit/orders/EXOrdersScreenVCImpl.hpp"

namespace Tradehall {

template class EXOrdersScreenVC<EXSpotOrderKind>;

}  // namespace Tradehall
