#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "keelbase/foundation/SubmitOnce.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/models/EXCurrentEntrustEntity.hpp"

namespace Swap {
struct EXSCoinMapEntity;
}  // namespace Swap

namespace Tradehall {

using CoinMapEntity = Swap::EXSCoinMapEntity;

// The one place where a spot or margin order is held against the pair's
// minimums, sent, reported to analytics, and where an open order is
// cancelled. A second create while one is in flight is dropped, and so is a
// second cancel of an order whose cancel is in flight: one submission per tap.
// A create whose reply never came may have placed the order: the handler
// says so, the screen refreshes what the order concerns, and creates stay
// dropped until that refresh has answered. Replies after the handler is
// gone do nothing.
class EXTradeOrderHandler : public std::enable_shared_from_this<EXTradeOrderHandler> {
public:
    static std::shared_ptr<EXTradeOrderHandler> create();

    rx::DisposeBag disposeBag;
    std::function<void(const EXCurrentEntrustEntity&)> onCreateSuccessCallback;
    std::function<void(const EXCurrentEntrustEntity&)> onCancelSuccessCallback;
    std::function<void()> onErrorCallback;
    // A create's reply never came: the screen refreshes its open orders and
    // balances and runs `answered` once that refresh has answered, either way.
    // Unset, creates are taken again at once.
    std::function<void(std::function<void()> answered)> onOutcomeUnknownCallback;
    // A create is out, or the refresh after a lost reply is still to answer.
    bool requesting() const { return submit_.busy(); }

    void createOrder(const std::string& side, const std::string& type, const std::string& volume,
                     const std::string& price, const CoinMapEntity& entity, bool isLever);
    void cancelOrder(const EXCurrentEntrustEntity& order, bool isLever);

    // The message of the first minimum the order falls below, if any.
    static std::optional<std::string> minimumFailure(const std::string& side, const std::string& type,
                                                     const std::string& volume, const std::string& price,
                                                     const CoinMapEntity& entity);
    bool isCancelling(const std::string& orderId) const { return cancelling_.contains(orderId); }

    EXTradeOrderHandler() = default;

private:
    Keelbase::SubmitOnce submit_;
    std::set<std::string> cancelling_;
};

}  // namespace Tradehall
