#pragma once

#include <memory>

#include "tradehall/base/kit/orders/EXOrderLists.hpp"
#include "tradehall/base/kit/orders/EXSpotOrderKind.hpp"

namespace Tradehall {

// The open spot orders of one pair, or of every pair, with pull-to-refresh
// and cancellation. The orders screen hands it the pair and the filter;
// "symbol", "side" and "type" are read, a key never set stays out of the request.
class EXCurrentEntrustView : public EXOrderCurrentList<EXSpotOrderKind> {
public:
    static std::shared_ptr<EXCurrentEntrustView> create(const platform::CGRect& frame = {});
};

extern template class EXOrderCurrentList<EXSpotOrderKind>;

}  // namespace Tradehall
