#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/EXLeverFinanceBalanceModel.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"

namespace Tradehall {

// The margin trading page's polls: the pair's margin account and its open
// margin orders, both silent on failure (they run every few seconds). A
// reply asked for a pair shown before never lands.
class EXLeverTradeVm : public std::enable_shared_from_this<EXLeverTradeVm> {
public:
    static std::shared_ptr<EXLeverTradeVm> create() { return std::make_shared<EXLeverTradeVm>(); }

    // The pair the page shows now.
    std::function<std::string()> shownSymbol;
    std::function<void(const EXLeverFinanceBalanceModel&)> onBalance;
    std::function<void(const EXCurrentEntrustArr&)> onOrders;
    // The open orders of the pair shown did not load.
    std::function<void()> onOrdersLost;

    // `ticket` is the page's selection the reply must still belong to.
    void loadBalance(const std::string& symbol, Keelbase::LatestRequest::Ticket ticket);
    // `answered` runs once the reply has come, either way.
    void loadOrders(const std::string& symbol, Keelbase::MoneyAction::Answered answered = {});

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
