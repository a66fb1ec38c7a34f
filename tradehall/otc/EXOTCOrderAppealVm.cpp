#include "tradehall/otc/EXOTCOrderAppealVm.hpp"

#include <utility>

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXOTCOrderAppealVc.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

EXOTCOrderAppealVm::EXOTCOrderAppealVm()
    // The action is this model's own: its refresh never outlives it.
    : action_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcComplainOrder")),
          [this](Keelbase::MoneyAction::Answered answered) { reloadOrder(std::move(answered)); },
          // The order's state as last loaded: an appeal moves it.
          [this](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
              if (!shownStatus_ || sequence.empty()) return std::nullopt;
              return Keelbase::MoneyMark{{sequence, *shownStatus_}};
          },
          [](const std::string& text) { EXAlert::showFail(text); })) {
    // Appealed from a run or a form before this one: the form ends as on its
    // own appeal, before the word that it was carried out, which the form's
    // own message would otherwise cover.
    action_->onCarriedOut = [this](const std::optional<Keelbase::MoneyMark>&,
                                   const std::optional<Keelbase::MoneyMark>& now) {
        if (!now) return;
        const auto shown = now->find(sequence);
        if (shown != now->end() && shown->second == rawValue(EXOTCOrderDetailStatus::orderComplain)) appealed();
    };
}

void EXOTCOrderAppealVm::appealed() {
    if (std::exchange(appealed_, true)) return;
    if (onAppealed) onAppealed();
}

void EXOTCOrderAppealVm::setSequence(std::string order) {
    sequence = std::move(order);
    action_->setConcern(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcComplainOrder"), sequence));
    // Asked once for each order; the lost reply's refresh reads it again.
    if (statusOf_ == sequence) return;
    statusOf_ = sequence;
    shownStatus_.reset();
    loadStatus();
}

void EXOTCOrderAppealVm::loadStatus() {
    std::weak_ptr<EXOTCOrderAppealVm> weak = weak_from_this();
    mapModel<EXOTCOrderDetailModel>(otcBackgroundRequest(OTCAPIEndPoint::otcOrderDetail(sequence)), otcQuietReply())
        .subscribe(
            [weak, asked = sequence](const EXOTCOrderDetailModel& order) {
                auto self = weak.lock();
                if (self && self->sequence == asked && !self->shownStatus_) self->shownStatus_ = order.status;
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

bool EXOTCOrderAppealVm::send(const std::string& appealType, const std::string& reason,
                              const std::optional<std::string>& imgUrl, const std::optional<std::string>& complainId) {
    std::weak_ptr<EXOTCOrderAppealVm> weak = weak_from_this();
    const auto sequenceOfOrder = sequence;
    // The complaint follows the report within the same action.
    const auto& complaint = Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcComplainOrder");
    const auto complain = [sequenceOfOrder, follow = action_->follower(complaint)](const std::string& id) {
        return follow(mapModel<EXVoidModel>(
            NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::otcComplainOrder(sequenceOfOrder, id))));
    };
    auto request =
        complainId ? complain(*complainId)
                   : mapModel<EXOTCAppealModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                                    AppAPIEndPoint::createProblem(appealType, reason, imgUrl,
                                                                                  std::nullopt, std::nullopt)))
                         .flatMap([weak, complain](const EXOTCAppealModel& reply) {
                             if (reply.complainId.empty())
                                 return rx::Single<EXVoidModel>::error(makeError(CustomNetworkError::ParseDataError));
                             if (auto self = weak.lock(); self && self->onReportFiled)
                                 self->onReportFiled(reply.complainId);
                             return complain(reply.complainId);
                         });
    return action_->run<EXVoidModel>(complaint, std::move(request),
                                     [weak](const EXVoidModel&) {
                                         if (auto self = weak.lock()) self->appealed();
                                     },
                                     {});
}

void EXOTCOrderAppealVm::reloadOrder(Keelbase::MoneyAction::Answered answered) {
    std::weak_ptr<EXOTCOrderAppealVm> weak = weak_from_this();
    mapModel<EXOTCOrderDetailModel>(otcBackgroundRequest(OTCAPIEndPoint::otcOrderDetail(sequence)), otcQuietReply())
        .subscribe(
            [weak, answered](const EXOTCOrderDetailModel& order) {
                if (auto self = weak.lock()) self->shownStatus_ = order.status;
                answered(true);
                auto self = weak.lock();
                if (!self) return;
                if (self->onOrderStatus) self->onOrderStatus(order.status);
                if (order.status == rawValue(EXOTCOrderDetailStatus::orderComplain)) self->appealed();
            },
            [answered](const rx::Error&) { answered(false); })
        .disposed(bag_);
}

}  // namespace Tradehall
