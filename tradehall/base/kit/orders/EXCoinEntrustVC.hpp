/*
 * Gives the orders screen template for spot orders a class of its own.
 */
#pragma once

#include <memory>

#include "tradehall/base/kit/orders/EXCurrentEntrustVC.hpp"
#include "tradehall/base/kit/orders/EXHistoryEntrustVC.hpp"
#include "tradehall/base/kit/orders/EXOrdersScreenVC.hpp"
#include "tradehall/base/kit/orders/EXSpotOrderKind.hpp"

namespace Tradehall {

// The spot orders screen.
class EXCoinEntrustVC : public EXOrdersScreenVC<EXSpotOrderKind> {
public:
    static std::shared_ptr<EXCoinEntrustVC> create() { return make<EXCoinEntrustVC>(); }
};

// Keeps including files from instantiating the members themselves; without the matching definition
// in EXCoinEntrustVC.cpp, linking would fail.
extern template class EXOrdersScreenVC<EXSpotOrderKind>;

}  // namespace Tradehall
