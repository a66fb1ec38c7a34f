/*
 * Loads one OTC order, sends its actions and keeps reloading it while that is needed. Everything
 * leads back to load(): the action's own refresh, the periodic reload, countdownEnded() and the
 * replies to the actions. A landed record passes through shownStatus_, follow(), onOrder and the
 * waiting answers, in that order, so each step finds state that already matches the record.
 * Request and timer callbacks reach the model through weak_from_this(), so a shared_ptr has to own
 * it before load() is called; otherwise the replies are dropped.
 */
#include "tradehall/otc/EXOTCOrderDetailVm.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/NumberText.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXOTCVm.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

namespace {

// The refusal of a release waits for the fund-password sheet to close.
constexpr double kReleaseRefusalDelay = 0.4;

}  // namespace

EXOTCOrderDetailVm::EXOTCOrderDetailVm()
    // The action is this model's own: its refresh never outlives it.
    : action_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "orderPayed")),
          [this](Keelbase::MoneyAction::Answered answered) { load(std::move(answered)); },
          // The order's state as last loaded: paying, releasing, cancelling or an appeal moves it.
          [this](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
              // No mark until this order has been loaded. After that the pair changes with the
              // status: order 77 gives {77, 1} while it is unpaid and {77, 2} once a load has
              // brought status 2.
              if (!shownStatus_ || !sequenceId) return std::nullopt;
              return Keelbase::MoneyMark{{*sequenceId, *shownStatus_}};
          },
          [](const std::string& text) { EXAlert::showFail(text); })) {}

void EXOTCOrderDetailVm::setSequenceId(std::optional<std::string> sequence) {
    // Compared before sequenceId is overwritten: the old order's status must not serve as the new
    // order's mark. Setting the same sequence again keeps the status.
    if (sequence != sequenceId) shownStatus_.reset();
    sequenceId = std::move(sequence);
    action_->setConcern(Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "orderPayed"),
                                                   sequenceId.value_or("")));
}

void EXOTCOrderDetailVm::load(Keelbase::MoneyAction::Answered answered) {
    if (!sequenceId) {
        // With no order there is nothing to request, so the caller hears false at once instead of
        // waiting in the list.
        if (answered) answered(false);
        return;
    }
    // Read before the move on the next line, after which `answered` can no longer be tested.
    const bool behind = static_cast<bool>(answered);
    if (answered) waitingLoads_.push_back(std::move(answered));
    std::weak_ptr<EXOTCOrderDetailVm> weak = weak_from_this();
    const auto ticket = loads_.begin();
    // Answers every waiting refresh, not just the one this load brought. If load A brings a
    // callback and load B starts before A lands, A's reply is ignored and B's result goes to A's
    // callback. The list is moved out first, so an answer that calls load() again joins an empty
    // list and does not disturb the loop.
    const auto tell = [weak](bool cameBack) {
        auto self = weak.lock();
        if (!self) return;
        auto waiting = std::move(self->waitingLoads_);
        self->waitingLoads_.clear();
        for (auto& answer : waiting) answer(cameBack);
    };
    const auto endpoint = OTCAPIEndPoint::otcOrderDetail(*sequenceId);
    auto request =
        behind ? otcBackgroundRequest(endpoint) : NetWorkService<OTCAPIEndPoint>::shared()->request(endpoint);
    mapModel<EXOTCOrderDetailModel>(std::move(request))
        .subscribe(
            [weak, ticket, tell](const EXOTCOrderDetailModel& record) {
                auto self = weak.lock();
                // Only the newest load is applied: an older reply never replaces a newer state.
                if (!self || !ticket.current()) return;
                // The status comes first so that the mark is already new when tell() runs the
                // answers. follow() comes before onOrder so that the handler reads
                // countdownFrom(), pastExpiry() and refreshing() for this record.
                self->shownStatus_ = record.status;
                self->follow(record);
                if (self->onOrder) self->onOrder(record);
                tell(true);
            },
            [weak, ticket, tell](const rx::Error&) {
                // A newer load is out and answers for this one too.
                if (!weak.lock() || !ticket.current()) return;
                tell(false);
            })
        .disposed(bag_);
}

EXOTCOrderDetailVm::~EXOTCOrderDetailVm() {
    // The interval is held in refresh_, not in bag_, so it is ended by hand.
    stopRefresh();
}

// Expiry takes two rounds. The first unpaid record with time 0 leaves pastExpiry_ false;
// countdownEnded() then sets reloadedAtExpiry_ and reloads. If the next record is still unpaid at
// 0, pastExpiry_ turns true and the interval starts.
void EXOTCOrderDetailVm::follow(const EXOTCOrderDetailModel& record) {
    order_ = record;
    const bool unpaid = record.status == "1";
    const bool timeShowsOut = unpaid && record.limitTime == "0";
    pastExpiry_ = timeShowsOut && reloadedAtExpiry_;
    countdownFrom_.reset();
    if (unpaid)
        countdownFrom_ =
            platform::NumberText::parseInt64(Keelbase::DecimalString(record.limitTime, 0)).value_or(60);
    if (EXOTCVm::needsRefresh(record) || pastExpiry_) {
        // Each landed order starts the period again.
        stopRefresh();
        std::weak_ptr<EXOTCOrderDetailVm> weak = weak_from_this();
        refresh_ = rx::Observable<std::int64_t>::interval(kRefreshSeconds).subscribe([weak](std::int64_t) {
            if (auto self = weak.lock()) self->load();
        });
    } else {
        stopRefresh();
    }
    // A record that is paid, or has time left again, allows a new single reload at its next
    // expiry.
    if (!timeShowsOut) reloadedAtExpiry_ = false;
}

void EXOTCOrderDetailVm::stopRefresh() {
    if (refresh_) refresh_->dispose();
    refresh_.reset();
}

void EXOTCOrderDetailVm::countdownEnded() {
    // Only a record already showing 0 counts here. A countdown that began at 45 leaves the flag
    // alone, so the record fetched now may show 0 once before the periodic reload takes over.
    if (order_ && order_->status == "1" && order_->limitTime == "0") reloadedAtExpiry_ = true;
    load();
}

bool EXOTCOrderDetailVm::markPaid(const std::string& paymentKey) {
    if (!sequenceId) return false;
    std::weak_ptr<EXOTCOrderDetailVm> weak = weak_from_this();
    // A refusal is the network layer's toast.
    const auto endpoint = OTCAPIEndPoint::orderPayed(*sequenceId, paymentKey);
    return action_->run<EXVoidModel>(endpoint.row(),
                                     mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(endpoint)),
                                     [weak](const EXVoidModel&) {
                                         if (auto self = weak.lock()) self->load();
                                     },
                                     {});
}

bool EXOTCOrderDetailVm::release(const std::string& fundPassword) {
    if (!sequenceId) return false;
    std::weak_ptr<EXOTCOrderDetailVm> weak = weak_from_this();
    MapOptions quiet;
    // The error handler shows the refusal itself, after the delay; with the mapping's toast left
    // on, the message would appear twice.
    quiet.showToast = false;
    const auto endpoint = OTCAPIEndPoint::otcConfirmOrder(*sequenceId, fundPassword);
    return action_->run<EXVoidModel>(
        endpoint.row(), mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(endpoint), quiet),
        [weak](const EXVoidModel&) {
            auto self = weak.lock();
            if (!self) return;
            EXAlert::showSuccess(LanguageTools::getString("otc_tip_sendCoinSuccess"));
            self->load();
        },
        [](const rx::Error& error) {
            // The exchange's refusal; the order stays as it is.
            const auto message = error.message;
            platform::DispatchQueue::main().asyncAfter(kReleaseRefusalDelay,
                                                       [message] { EXAlert::showFail(message); });
        });
}

bool EXOTCOrderDetailVm::cancelOrder() {
    // The check short-circuits, so *sequenceId is read only when there is an order.
    return sequenceId && sendReloading(OTCAPIEndPoint::orderCancel(*sequenceId));
}

bool EXOTCOrderDetailVm::cancelAppeal() {
    return sequenceId && sendReloading(OTCAPIEndPoint::otcComplainCancel(*sequenceId));
}

bool EXOTCOrderDetailVm::sendReloading(const OTCAPIEndPoint& endpoint) {
    std::weak_ptr<EXOTCOrderDetailVm> weak = weak_from_this();
    // Success and failure share this closure, so after a refused cancel onOrder still receives the
    // order as the exchange now has it.
    const auto reload = [weak] {
        if (auto self = weak.lock()) self->load();
    };
    return action_->run<EXVoidModel>(
        endpoint.row(), mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(endpoint)),
        [reload](const EXVoidModel&) { reload(); }, [reload](const rx::Error&) { reload(); });
}

}  // namespace Tradehall
