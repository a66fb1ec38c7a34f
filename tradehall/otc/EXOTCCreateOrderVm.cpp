#include "tradehall/otc/EXOTCCreateOrderVm.hpp"

#include <algorithm>
#include <tuple>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

EXOTCCreateOrderVm::EXOTCCreateOrderVm()
    // The action is this model's own: its refresh never outlives it.
    : place_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcBuyOrderSave")),
          [this](Keelbase::MoneyAction::Answered answered) { findPlacedOrder(std::move(answered)); },
          [](const std::string& text) { EXAlert::showFail(text); })) {
    place_->onChange = [this](Keelbase::MoneyAction::State) {
        if (onHeldChanged) onHeldChanged();
    };
}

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
                self->shownAdvert_ = model;
                if (self->onAdvert) self->onAdvert(model);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

bool EXOTCCreateOrderVm::place(const EXOTCWantedModel& advert, const std::string& total, const std::string& volume,
                               const std::string& type, const std::optional<std::string>& capitalPword) {
    if (place_->refuseWhileHeld()) return false;
    const auto endpoint = capitalPword ? OTCAPIEndPoint::otcSellOrderSave(advertId, total, volume, advert.price, type,
                                                                          *capitalPword, std::string())
                                       : OTCAPIEndPoint::otcBuyOrderSave(advertId, total, volume, advert.price, type,
                                                                         std::string());
    std::weak_ptr<EXOTCCreateOrderVm> weak = weak_from_this();
    MapOptions quiet;
    quiet.showToast = false;
    // Kept before the send: a reply lost at once looks for this order.
    const auto before = std::make_tuple(sentAdvert_, sentTotal_, sentVolume_);
    sentAdvert_ = advert;
    sentTotal_ = total;
    sentVolume_ = volume;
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
    if (!sent) std::tie(sentAdvert_, sentTotal_, sentVolume_) = before;
    return sent;
}

void EXOTCCreateOrderVm::findPlacedOrder(Keelbase::MoneyAction::Answered answered) {
    // Sent from another screen: this one's advert says where its orders are.
    const auto& advert = sentAdvert_ ? sentAdvert_ : shownAdvert_;
    if (!advert || !tradeType) return answered(false);
    const bool sentHere = sentAdvert_.has_value();
    const std::string side = *tradeType == OTCTradeType::otcsell ? "sell" : "buy";
    const auto endpoint = AppAPIEndPoint::otcOrderHistory("1", side, advert->coin, advert->payCoin, "1",
                                                          std::nullopt, std::nullopt, "20");
    std::weak_ptr<EXOTCCreateOrderVm> weak = weak_from_this();
    mapModel<EXOTCHistoryModel>(otcBackgroundRequest(endpoint), otcQuietReply())
        .subscribe(
            [weak, answered, sentHere](const EXOTCHistoryModel& reply) {
                auto self = weak.lock();
                if (!self) return;
                if (!sentHere) return answered(true);
                const auto same = [](const std::string& a, const std::string& b) {
                    return !Keelbase::isBig(a, b) && !Keelbase::isBig(b, a);
                };
                const auto placed = std::find_if(reply.orderList.begin(), reply.orderList.end(), [&](const auto& o) {
                    return o.adsId == self->advertId && same(o.volume, self->sentVolume_) &&
                           same(o.totalPrice, self->sentTotal_);
                });
                answered(true);
                if (placed != reply.orderList.end()) {
                    if (self->onPlaced) self->onPlaced(placed->sequence);
                } else if (self->onNotPlaced) {
                    self->onNotPlaced();
                }
            },
            [answered](const rx::Error&) { answered(false); })
        .disposed(bag_);
}

}  // namespace Tradehall
