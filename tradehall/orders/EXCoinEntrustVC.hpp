/*
 * Gives the spot orders screen a class name; the extern declaration keeps including files from
 * instantiating the template, which EXCoinEntrustVC.cpp does once.
 */
#pragma once

#include <memory>

#include "tradehall/orders/EXCurrentEntrustVC.hpp"
#include "tradehall/orders/EXHistoryEntrustVC.hpp"
#include "tradehall/orders/EXOrdersScreenVC.hpp"
#include "tradehall/orders/EXSpotOrderKind.hpp"

namespace Tradehall {

// The spot orders screen.
class EXCoinEntrustVC : public EXOrdersScreenVC<EXSpotOrderKind> {
public:
    static std::shared_ptr<EXCoinEntrustVC> create() { return make<EXCoinEntrustVC>(); }
};

extern template class EXOrdersScreenVC<EXSpotOrderKind>;

}  // namespace Tradehall
