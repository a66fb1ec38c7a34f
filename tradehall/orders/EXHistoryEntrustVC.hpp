#pragma once

#include <map>
#include <memory>
#include <string>

#include "tradehall/orders/EXHistoryEntrustView.hpp"
#include "tradehall/orders/EXOrderPageVC.hpp"

namespace Tradehall {

// The order history page of the orders screen.
class EXHistoryEntrustVC : public EXOrderPageVC<EXHistoryEntrustView> {
public:
    static std::shared_ptr<EXHistoryEntrustVC> create() { return std::make_shared<EXHistoryEntrustVC>(); }

    void setEntity(const CoinMapEntity& pair);
    // The filter replaces the list's own and the list starts from its first page.
    void handleFilter(const std::map<std::string, std::string>& filter);

protected:
    // An opened order goes on this page's navigation stack.
    void didMakeMainView(EXHistoryEntrustView& list) override;
};

}  // namespace Tradehall
