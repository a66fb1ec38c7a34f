#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/Disposable.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"

namespace Tradehall {

// The requests of one OTC order's detail: its loads, of which only the
// newest lands, and the order's actions (paid, release, cancel, cancel the
// appeal), which are one money action: a lost reply holds them all until a
// load has brought the order back. Every action reloads the order once the
// exchange has answered. It keeps the order's clock too: an unpaid order
// counts down from its time left, and an order the other side is to act on,
// a paid one and an unpaid one still unpaid after the reload at its expiry
// are reloaded every 30 s.
class EXOTCOrderDetailVm : public std::enable_shared_from_this<EXOTCOrderDetailVm> {
public:
    static std::shared_ptr<EXOTCOrderDetailVm> create() { return std::make_shared<EXOTCOrderDetailVm>(); }
    EXOTCOrderDetailVm();

    // The order the loads and actions are about; its actions are held while
    // one on it, from any screen, has an unknown outcome.
    std::optional<std::string> sequenceId;
    void setSequenceId(std::optional<std::string> sequence);
    // The newest load's order.
    std::function<void(const EXOTCOrderDetailModel&)> onOrder;

    // `answered`, when given, learns whether the order came back; such a load
    // runs behind the screen.
    void load(Keelbase::MoneyAction::Answered answered = {});
    // An action is out, or its outcome is unknown.
    bool actionHeld() const { return action_->busy(); }

    static constexpr double kRefreshSeconds = 30;
    // The newest order's countdown, in seconds: its time left (60 when it
    // gives none readable); none for an order that is not unpaid.
    std::optional<std::int64_t> countdownFrom() const { return countdownFrom_; }
    // Unpaid past the one reload at its expiry: its countdown stays stopped
    // and the periodic reload takes over.
    bool pastExpiry() const { return pastExpiry_; }
    bool refreshing() const { return refresh_.has_value(); }
    // The screen's countdown ran out: the order is reloaded now.
    void countdownEnded();
    ~EXOTCOrderDetailVm();

    // False when nothing was sent (held, or no order).
    bool markPaid(const std::string& paymentKey);
    // A refusal comes as the exchange's message, shortly after the sheet has closed.
    bool release(const std::string& fundPassword);
    bool cancelOrder();
    bool cancelAppeal();

private:
    // What a landed order does to the countdown and the periodic reload.
    void follow(const EXOTCOrderDetailModel& record);
    void stopRefresh();
    // Sends an action that reloads the order whatever the exchange answered.
    bool sendReloading(const OTCAPIEndPoint& endpoint);

    rx::DisposeBag bag_;
    std::shared_ptr<Keelbase::MoneyAction> action_;
    // The order's state as last loaded; none before a load of this order.
    std::optional<std::string> shownStatus_;
    Keelbase::LatestRequest loads_;
    // Refreshes of the action waiting for the next load to come back.
    std::vector<Keelbase::MoneyAction::Answered> waitingLoads_;
    std::optional<EXOTCOrderDetailModel> order_;
    std::optional<std::int64_t> countdownFrom_;
    bool pastExpiry_ = false;
    // An unpaid order whose time shows 0 reloads once at expiry, then on the periodic reload.
    bool reloadedAtExpiry_ = false;
    std::optional<rx::Disposable> refresh_;
};

}  // namespace Tradehall
