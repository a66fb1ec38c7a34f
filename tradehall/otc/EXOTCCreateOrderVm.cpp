/*
 * Places one order on an advert as a money action and works out what became of it when the reply
 * is lost. Loading the advert keeps its coins and then the user's orders on it; placing copies
 * that list and the typed figures before sending. After a lost reply the list is read again and
 * searched for an order with those figures that was not in the copy. A placing this object did not
 * send is settled by comparing marks, sets of "advert:" and "order:" facts taken before and after.
 */
#include "tradehall/otc/EXOTCCreateOrderVm.hpp"

#include <algorithm>
#include <string_view>
#include <utility>
#include <tuple>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "keelbase/net/MoneyHolds.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

// The callbacks hold a bare `this`, which is sound only while the action dies with the model. Code
// that hands `place_` to a longer-lived owner must change them to weak references first.
EXOTCCreateOrderVm::EXOTCCreateOrderVm()
    // The action is this model's own: its refresh never outlives it.
    : place_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcBuyOrderSave")),
          [this](Keelbase::MoneyAction::Answered answered) { findPlacedOrder(std::move(answered)); },
          // The person's orders on the advert: one placed shows as a new one.
          [this](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
              // A list that has not loaded is not an empty one. A mark without orders would make
              // older orders look new in a later comparison, so nothing is returned instead.
              if (!advertOrders_) return std::nullopt;
              Keelbase::MoneyMark mark;
              // Where the orders are read, as the mark from the send names
              // it, so that it is never taken for a new order.
              if (const auto where = like ? advertOf(*like) : advertFact()) mark.insert(*where);
              // For advert 77 with one order A1, selling USDT for EUR, the mark is {"advert:77":
              // "sell/USDT/EUR", "order:A1": ""}. Only the keys of order facts carry meaning.
              for (const auto& sequence : *advertOrders_) mark["order:" + sequence] = "";
              return mark;
          },
          [](const std::string& text) { EXAlert::showFail(text); })) {
    place_->onChange = [this](Keelbase::MoneyAction::State) {
        if (onHeldChanged) onHeldChanged();
    };
    // Placed from a run or a screen before this one: the order it made is
    // the one on the advert that was not there when it sent.
    place_->onCarriedOut = [this](const std::optional<Keelbase::MoneyMark>& before,
                                  const std::optional<Keelbase::MoneyMark>& now) {
        // Without both marks no order can be told to be new, so nothing is reported. The return
        // inside the loop keeps it to one `onPlaced` call even if several orders are new.
        if (!before || !now || !onPlaced) return;
        const std::string order = "order:";
        for (const auto& [fact, value] : *now)
            if (fact.starts_with(order) && !before->contains(fact)) return onPlaced(fact.substr(order.size()));
    };
}

namespace {

constexpr std::string_view kAdvertFact = "advert:";

// The first page of the person's orders of one side and pair, which a
// placing on one of its adverts shows in.
AppAPIEndPoint advertOrdersOf(const std::string& side, const std::string& coin, const std::string& payCoin) {
    return AppAPIEndPoint::otcOrderHistory("1", side, coin, payCoin, "1", std::nullopt, std::nullopt, "20");
}

}  // namespace

std::optional<std::pair<std::string, std::string>> EXOTCCreateOrderVm::advertOf(const Keelbase::MoneyMark& mark) {
    for (const auto& fact : mark)
        if (fact.first.starts_with(kAdvertFact)) return fact;
    return std::nullopt;
}

// The value joins side, coin and pay coin with slashes, and `serveOrdersFoundAgain` cuts it apart
// again, so the two must keep the same form. The sent advert goes before the shown one, because it
// is the one the order was made on.
std::optional<std::pair<std::string, std::string>> EXOTCCreateOrderVm::advertFact() const {
    const auto& advert = sentAdvert_ ? sentAdvert_ : shownAdvert_;
    if (!advert || !tradeType || advertId.empty()) return std::nullopt;
    const std::string side = *tradeType == OTCTradeType::otcsell ? "sell" : "buy";
    return std::make_pair(std::string(kAdvertFact) + advertId, side + "/" + advert->coin + "/" + advert->payCoin);
}

void EXOTCCreateOrderVm::serveOrdersFoundAgain() {
    Keelbase::MoneyHolds::current().setSource(
        Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcBuyOrderSave").concern,
        [](const Keelbase::MoneyMark& before, std::function<void(std::optional<Keelbase::MoneyMark>)> done) {
            // Returning false means no request was started and `done` will not be called;
            // returning true means it is called from the reply or the error.
            const auto where = advertOf(before);
            if (!where) return false;
            const std::string& value = where->second;
            const auto first = value.find('/');
            // A missing first slash is passed on as a missing second, so one check covers both.
            // "buy/BTC/EUR" has slashes at 3 and 7 and gives "buy", "BTC" and "EUR".
            const auto second = first == std::string::npos ? first : value.find('/', first + 1);
            if (second == std::string::npos) return false;
            const std::string advert = where->first.substr(kAdvertFact.size());
            mapModel<EXOTCHistoryModel>(otcBackgroundRequest(advertOrdersOf(value.substr(0, first),
                                                                             value.substr(first + 1, second - first - 1),
                                                                             value.substr(second + 1))),
                                        otcQuietReply())
                .subscribe(
                    [done, where = *where, advert](const EXOTCHistoryModel& reply) {
                        // The new mark starts from the very fact the old one held, so the two can
                        // differ in their order facts alone.
                        Keelbase::MoneyMark now{where};
                        for (const auto& order : reply.orderList)
                            if (order.adsId == advert) now["order:" + order.sequence] = "";
                        done(std::move(now));
                    },
                    [done](const rx::Error&) { done(std::nullopt); });
            return true;
        });
}

// Besides storing the id, this narrows the action's concern to the one advert; assigning
// `advertId` directly would leave the concern as it was.
void EXOTCCreateOrderVm::setAdvertId(std::string advert) {
    advertId = std::move(advert);
    place_->setConcern(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcBuyOrderSave"), advertId));
}

void EXOTCCreateOrderVm::requestAdvertDetail() {
    std::weak_ptr<EXOTCCreateOrderVm> weak = weak_from_this();
    mapModel<EXOTCWantedModel>(
        NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::otcWantedDetail(advertId)))
        .subscribe(
            [weak](const EXOTCWantedModel& model) {
                auto self = weak.lock();
                if (!self) return;
                // Kept before the orders are asked for, since `loadAdvertOrders` takes the coins
                // of its request from here when nothing has been sent.
                self->shownAdvert_ = model;
                if (self->onAdvert) self->onAdvert(model);
                // What an order placed from here would be told apart from.
                if (!self->advertOrders_) self->loadAdvertOrders({});
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

bool EXOTCCreateOrderVm::place(const EXOTCWantedModel& advert, const std::string& total, const std::string& volume,
                               const std::string& type, const std::optional<std::string>& capitalPword) {
    // Must come before the sent fields are touched: they still describe the earlier order, which a
    // refresh may be looking for.
    if (place_->refuseWhileHeld()) return false;
    // The presence of a fund password, not `tradeType`, chooses the sell endpoint.
    const auto endpoint = capitalPword ? OTCAPIEndPoint::otcSellOrderSave(advertId, total, volume, advert.price, type,
                                                                          *capitalPword, std::string())
                                       : OTCAPIEndPoint::otcBuyOrderSave(advertId, total, volume, advert.price, type,
                                                                         std::string());
    std::weak_ptr<EXOTCCreateOrderVm> weak = weak_from_this();
    // The toast is off because a refusal reaches the form through `onRefused` with its code and
    // message.
    MapOptions quiet;
    quiet.showToast = false;
    // Kept before the send: a reply lost at once looks for this order.
    const auto before = std::make_tuple(sentAdvert_, sentTotal_, sentVolume_);
    sentAdvert_ = advert;
    sentTotal_ = total;
    sentVolume_ = volume;
    ordersBeforeSend_ = advertOrders_.value_or(std::vector<std::string>{});
    const bool sent = place_->run<EXOTCOrderSaveModel>(
        endpoint.row(),
        mapModel<EXOTCOrderSaveModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(endpoint), quiet),
        [weak](const EXOTCOrderSaveModel& reply) {
            auto self = weak.lock();
            if (self && self->onPlaced) self->onPlaced(reply.sequence);
        },
        [weak](const rx::Error& error) {
            auto self = weak.lock();
            if (self && self->onRefused) self->onRefused(error.code, error.message);
        });
    // Nothing went out, so the former order's figures return. `make_tuple` copied them, so the
    // assignments above did not alter `before`.
    if (!sent) std::tie(sentAdvert_, sentTotal_, sentVolume_) = before;
    return sent;
}

// `done` gets null when the request can't be formed or fails. Otherwise the pointer refers to the
// subscriber's reply and must not be kept after the call.
void EXOTCCreateOrderVm::loadAdvertOrders(std::function<void(const EXOTCHistoryModel*)> done) {
    // Sent from another screen: this one's advert says where its orders are.
    const auto& advert = sentAdvert_ ? sentAdvert_ : shownAdvert_;
    if (!advert || !tradeType) {
        if (done) done(nullptr);
        return;
    }
    const std::string side = *tradeType == OTCTradeType::otcsell ? "sell" : "buy";
    const auto endpoint = advertOrdersOf(side, advert->coin, advert->payCoin);
    std::weak_ptr<EXOTCCreateOrderVm> weak = weak_from_this();
    mapModel<EXOTCHistoryModel>(otcBackgroundRequest(endpoint), otcQuietReply())
        .subscribe(
            [weak, done](const EXOTCHistoryModel& reply) {
                // The list is replaced before `done` runs, so whoever is called there already sees
                // the fresh one. A failed load leaves the former list in place.
                if (auto self = weak.lock()) {
                    std::vector<std::string> sequences;
                    for (const auto& order : reply.orderList)
                        if (order.adsId == self->advertId) sequences.push_back(order.sequence);
                    self->advertOrders_ = std::move(sequences);
                }
                if (done) done(&reply);
            },
            [done](const rx::Error&) {
                if (done) done(nullptr);
            })
        .disposed(bag_);
}

void EXOTCCreateOrderVm::findPlacedOrder(Keelbase::MoneyAction::Answered answered) {
    // Read before the request, so the answer depends on what was known when the refresh began, not
    // on a send made meanwhile.
    const bool sentHere = sentAdvert_.has_value();
    std::weak_ptr<EXOTCCreateOrderVm> weak = weak_from_this();
    loadAdvertOrders([weak, answered, sentHere](const EXOTCHistoryModel* reply) {
        if (!reply) return answered(false);
        auto self = weak.lock();
        // Without figures of its own the model can't search by amount. It only confirms that the
        // list came back, and `onCarriedOut` finds the order from the marks.
        if (!self || !sentHere) return answered(true);
        // Figures count as equal when neither is bigger, so 100 and 100.00 match where comparing
        // the texts would not.
        const auto same = [](const std::string& a, const std::string& b) {
            return !Keelbase::isBig(a, b) && !Keelbase::isBig(b, a);
        };
        const auto& before = self->ordersBeforeSend_;
        // This order, and not an earlier one of the same figures on the advert.
        const auto placed = std::find_if(reply->orderList.begin(), reply->orderList.end(), [&](const auto& o) {
            return o.adsId == self->advertId && same(o.volume, self->sentVolume_) &&
                   same(o.totalPrice, self->sentTotal_) &&
                   std::find(before.begin(), before.end(), o.sequence) == before.end();
        });
        // An empty sequence stands for "not found" from here on.
        const std::string sequence = placed != reply->orderList.end() ? placed->sequence : std::string();
        // The action is answered before the form hears the outcome, so a callback that asks about
        // the held state does not run ahead of the answer.
        answered(true);
        if (!sequence.empty()) {
            if (self->onPlaced) self->onPlaced(sequence);
        } else if (self->onNotPlaced) {
            self->onNotPlaced();
        }
    });
}

}  // namespace Tradehall
