#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"

namespace Swap {
struct EXSCoinMapEntity;
}  // namespace Swap

namespace Tradehall {

using CoinMapEntity = Swap::EXSCoinMapEntity;

// The one place where a spot or margin order is held against the pair's
// minimums, sent, reported to analytics, and where an open order is
// cancelled. Creates and each order's cancel are money actions: a second
// create while one is out is dropped, and so is a second cancel of an order
// whose cancel is out. A reply that never came may have placed or cancelled
// the order: the screen's refresh of its orders and balances runs, and the
// action stays held until that refresh has brought them back. Replies after
// the handler is gone do nothing.
class EXTradeOrderVm : public std::enable_shared_from_this<EXTradeOrderVm> {
public:
    // The pair shown ("btcusdt") with its open orders and balances as the
    // screen last loaded them; none before a load.
    using ShownOrders = std::function<std::optional<std::pair<std::string, EXCurrentEntrustArr>>()>;

    // `refresh` reloads what an order concerns (open orders, balances) and
    // tells whether it came back; `shown` reads what it loaded.
    // `lever`: the orders shown are the margin account's.
    static std::shared_ptr<EXTradeOrderVm> create(Keelbase::MoneyAction::Refresh refresh, ShownOrders shown,
                                                  bool lever = false);

    rx::DisposeBag disposeBag;
    std::function<void(const EXCurrentEntrustEntity&)> onCreateSuccessCallback;
    std::function<void(const EXCurrentEntrustEntity&)> onCancelSuccessCallback;
    std::function<void()> onErrorCallback;
    // A create is out, or its outcome is unknown until a refresh comes back.
    bool requesting() const { return create_->busy(); }

    // The form shows the pair `symbol` (and has come into view): a held
    // order of that pair holds it, and the form says so as it shows.
    void showing(const std::string& symbol);

    void createOrder(const std::string& side, const std::string& type, const std::string& volume,
                     const std::string& price, const CoinMapEntity& entity, bool isLever);
    void cancelOrder(const EXCurrentEntrustEntity& order, bool isLever);

    // The message of the first minimum the order falls below, if any.
    static std::optional<std::string> minimumFailure(const std::string& side, const std::string& type,
                                                     const std::string& volume, const std::string& price,
                                                     const CoinMapEntity& entity);
    bool isCancelling(const std::string& orderId) const;

    EXTradeOrderVm(Keelbase::MoneyAction::Refresh refresh, ShownOrders shown, bool lever);

private:
    // An order placed shows as a new id among the pair's; a cancel as its id gone from them.
    // An order by its pair and id.
    using OrderOf = std::pair<std::string, std::string>;
    std::shared_ptr<Keelbase::MoneyAction> newAction(Keelbase::MoneyConcern concern,
                                                     std::optional<OrderOf> order) const;

    Keelbase::MoneyConcern createConcern(const std::string& symbol) const;

    bool lever_ = false;
    Keelbase::MoneyAction::Refresh refresh_;
    ShownOrders shown_;
    std::shared_ptr<Keelbase::MoneyAction> create_;
    // Each open order's cancel, by its id; other orders are cancelled meanwhile.
    std::map<std::string, std::shared_ptr<Keelbase::MoneyAction>> cancels_;
    std::shared_ptr<Keelbase::MoneyListing> listing_;
};

}  // namespace Tradehall
