#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/otc/EXOTCOrderEnums.hpp"
#include "tradehall/otc/EXOTCWantedModel.hpp"

namespace Tradehall {

struct EXOTCHistoryModel;

// The requests of the order form of one advert: the advert's detail and the
// order, placed once as a money action. A placing whose reply never came is
// looked for among the user's unpaid orders of the advert's coins; the order
// found for this advert and amount counts as placed, and the form stays held
// until that list has come back.
class EXOTCCreateOrderVm : public std::enable_shared_from_this<EXOTCCreateOrderVm> {
public:
    static std::shared_ptr<EXOTCCreateOrderVm> create() { return std::make_shared<EXOTCCreateOrderVm>(); }
    EXOTCCreateOrderVm();
    // Reads the advert's orders for a placing held with no form open on it
    // (found again at a start, or its form closed meanwhile): the order the
    // exchange placed late frees it, and the person is told.
    static void serveOrdersFoundAgain();

    std::string advertId;
    // The advert ordered from: a placing on it whose outcome is unknown holds the form.
    void setAdvertId(std::string advert);
    std::optional<OTCTradeType> tradeType;

    std::function<void(const EXOTCWantedModel&)> onAdvert;
    // The order the exchange placed, from its reply or found after a lost one.
    std::function<void(const std::string& sequence)> onPlaced;
    // The exchange refused the order.
    std::function<void(int code, const std::string& message)> onRefused;
    // After a lost reply, no such order was found: the form takes it again.
    std::function<void()> onNotPlaced;
    // The place action was held or freed.
    std::function<void()> onHeldChanged;

    void requestAdvertDetail();
    // The place action is out, or its outcome unknown.
    bool submitting() const { return place_->busy(); }
    // On its way; held by an unknown outcome the button still takes a tap to say so.
    bool sending() const { return place_->sending(); }
    // A tap while the placing is held: says so when its outcome is unknown. True when held.
    bool refuseWhileHeld() { return place_->refuseWhileHeld(); }
    // A seller's order carries the fund password. False when nothing was sent.
    bool place(const EXOTCWantedModel& advert, const std::string& total, const std::string& volume,
               const std::string& type, const std::optional<std::string>& capitalPword);

private:
    // The fact of a mark that names where the advert's orders are read: its
    // advert, and the side and coins of the list that shows them.
    static std::optional<std::pair<std::string, std::string>> advertOf(const Keelbase::MoneyMark& mark);
    std::optional<std::pair<std::string, std::string>> advertFact() const;
    void findPlacedOrder(Keelbase::MoneyAction::Answered answered);
    // The person's orders of the advert on the history's first page, kept as
    // what a placing whose reply is lost is looked for among.
    void loadAdvertOrders(std::function<void(const EXOTCHistoryModel*)> done);

    rx::DisposeBag bag_;
    // The sequences of the person's orders on the advert, as last loaded; none before a load.
    std::optional<std::vector<std::string>> advertOrders_;
    // Those of them when the last order was sent.
    std::vector<std::string> ordersBeforeSend_;
    std::shared_ptr<Keelbase::MoneyAction> place_;
    // The last order sent, which a refresh looks for.
    std::optional<EXOTCWantedModel> sentAdvert_;
    // The advert as it last loaded: a form opened on a placing of another
    // screen whose outcome is unknown looks among that advert's orders.
    std::optional<EXOTCWantedModel> shownAdvert_;
    std::string sentTotal_, sentVolume_;
};

}  // namespace Tradehall
