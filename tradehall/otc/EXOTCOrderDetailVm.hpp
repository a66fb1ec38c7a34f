#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"

namespace Tradehall {

// The requests of one OTC order's detail: its loads, of which only the
// newest lands, and the order's actions (paid, release, cancel, cancel the
// appeal), which are one money action: a lost reply holds them all until a
// load has brought the order back. Every action reloads the order once the
// exchange has answered.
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

    // False when nothing was sent (held, or no order).
    bool markPaid(const std::string& paymentKey);
    // A refusal comes as the exchange's message, shortly after the sheet has closed.
    bool release(const std::string& fundPassword);
    bool cancelOrder();
    bool cancelAppeal();

private:
    // Sends an action that reloads the order whatever the exchange answered.
    bool sendReloading(const OTCAPIEndPoint& endpoint);

    rx::DisposeBag bag_;
    std::shared_ptr<Keelbase::MoneyAction> action_;
    // The order's state as last loaded; none before a load of this order.
    std::optional<std::string> shownStatus_;
    Keelbase::LatestRequest loads_;
    // Refreshes of the action waiting for the next load to come back.
    std::vector<Keelbase::MoneyAction::Answered> waitingLoads_;
};

}  // namespace Tradehall
