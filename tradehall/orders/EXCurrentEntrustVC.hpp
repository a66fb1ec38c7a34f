#pragma once

#include <map>
#include <memory>
#include <string>

#include "tradehall/orders/EXCurrentEntrustView.hpp"
#include "tradehall/orders/EXOrderPageVC.hpp"

namespace Tradehall {

// The current-orders page of the orders screen.
class EXCurrentEntrustVC : public EXOrderPageVC<EXCurrentEntrustView> {
public:
    static std::shared_ptr<EXCurrentEntrustVC> create() { return std::make_shared<EXCurrentEntrustVC>(); }

    // Hands the pair to the list, which loads at once.
    void setEntity(const CoinMapEntity& pair);
    // The filter replaces the list's own; the list goes back to its top and reloads.
    void handleFilter(const std::map<std::string, std::string>& filter);
};

}  // namespace Tradehall
