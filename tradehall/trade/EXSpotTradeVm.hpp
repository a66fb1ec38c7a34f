#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/trade/EXEtfNetValueVm.hpp"
#include "tradehall/trade/EXTradeLimitInfoModel.hpp"

namespace Tradehall {

// The spot trading page's asks: the pair's open orders, its trade limits
// and a leveraged token's net value. Each reply lands only while the
// page's ticket for the pair it was asked for is current, so a slow reply
// of the pair shown before never lands over the one shown now.
class EXSpotTradeVm : public std::enable_shared_from_this<EXSpotTradeVm> {
public:
    using Ticket = Keelbase::LatestRequest::Ticket;
    static std::shared_ptr<EXSpotTradeVm> create() { return std::make_shared<EXSpotTradeVm>(); }

    std::function<void(const EXCurrentEntrustArr&)> onOrders;
    // The open orders of the pair shown did not load.
    std::function<void()> onOrdersLost;
    std::function<void(const EXTradeLimitInfoModel&)> onTradeLimit;
    std::function<void(const std::string& price)> onNetValue;

    // `answered` runs once the reply has come, either way, after it has landed.
    void loadOrders(const std::string& symbol, Ticket ticket, Keelbase::MoneyAction::Answered answered = {});
    // False, with nothing asked, when the exchange keeps no trade limits.
    bool loadTradeLimit(const std::string& symbol, Ticket ticket);
    // False, with nothing asked, for a pair that is not a token's.
    bool loadNetValue(const CoinMapEntity& pair, Ticket ticket);

private:
    std::shared_ptr<EXEtfNetValueVm> netValue_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
