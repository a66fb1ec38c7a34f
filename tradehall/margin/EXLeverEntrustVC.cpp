#include "tradehall/margin/EXLeverEntrustVC.hpp"

#include "tradehall/base/orders/EXOrdersScreenVCImpl.hpp"

namespace Tradehall {

template class EXOrdersScreenVC<EXLeverOrderKind>;

}  // namespace Tradehall
