/*
 * Keeps the state of a form that attaches take-profit and stop-loss orders to one position, and
 * sends its requests. The position is set first, since confirming, loading, pricing and cancelling
 * do nothing without it. Confirming checks the inputs and builds both orders, which are then sent
 * at once or parked until a dialog is accepted. Placing and cancelling run through three lazily
 * made actions, which reload the order lists and compare them to settle an outcome. Network
 * replies hold the model weakly and reach the screen through optional callbacks.
 */
#include "swap/orders/EXStopProfitLossVcViewModel.hpp"

#include "swap/ui/EXAlert.hpp"

#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orders/EXStoplossAlert.hpp"

namespace Swap {

// The model must be owned by a shared_ptr: the callbacks below use weak_from_this(), which gives
// an empty pointer for an object made any other way, and their replies would then be dropped.
std::shared_ptr<EXStopProfitLossVcViewModel> EXStopProfitLossVcViewModel::create() {
    return std::make_shared<EXStopProfitLossVcViewModel>();
}

EXStopProfitLossVcViewModel::EXStopProfitLossVcViewModel() = default;

// A missing position or contract leaves the margin coin as "-".
void EXStopProfitLossVcViewModel::setPosition(std::optional<EXSwapPositionModel> position) {
    positionModel = std::move(position);
    const EXContractsModel* contract = positionModel ? positionModel->ex_contractInfo() : nullptr;
    marginCoin = contract ? contract->marginCoin : "-";
    // Opened on a position whose orders' placing or cancelling has an unknown outcome: held from the start.
    if (!positionModel) return;
    // Called for its effect, not its result: action() fills the empty slot, and for submit_ it
    // also publishes the sending state right away. Slots already filled are left alone.
    for (auto* slot : {&submit_, &revokeProfit_, &revokeLoss_})
        if (!*slot) (void)action(*slot);
}

// At least one side stays on. With profit on and loss off, toggling profit returns false and
// changes nothing, while toggling loss returns true and turns both on.
bool EXStopProfitLossVcViewModel::toggleSide(bool profit) {
    bool& side = profit ? inputs.profitChecked : inputs.lossChecked;
    const bool partner = profit ? inputs.lossChecked : inputs.profitChecked;
    if (side && !partner) return false;
    side = !side;
    return true;
}

// Clears the four prices even when the same type is chosen again. The quantity and the checked
// sides are kept.
void EXStopProfitLossVcViewModel::choosePriceType(EXStopProfitLossPriceType type) {
    inputs.priceType = type;
    inputs.profitTrigger.clear();
    inputs.profitExcutive.clear();
    inputs.lossTrigger.clear();
    inputs.lossExcutive.clear();
}

// The values are filled by position, so they must follow the order in which Shown declares its
// fields. At limit with just profit checked the result is true, true, false, false.
EXStopProfitLossVcViewModel::Shown EXStopProfitLossVcViewModel::shownFields() const {
    const bool limit = inputs.priceType == EXStopProfitLossPriceType::limit;
    return {inputs.profitChecked, inputs.profitChecked && limit, inputs.lossChecked, inputs.lossChecked && limit};
}

// Looks at whether text is present, not at whether it is valid; confirm() does the checking.
// Hidden fields don't count: at market, empty execution prices leave the button enabled.
bool EXStopProfitLossVcViewModel::confirmEnabled() const {
    if (submitting.value()) return false;
    const auto shown = shownFields();
    const std::pair<bool, const std::string*> fields[] = {{shown.profitTrigger, &inputs.profitTrigger},
                                                          {shown.profitExcutive, &inputs.profitExcutive},
                                                          {shown.lossTrigger, &inputs.lossTrigger},
                                                          {shown.lossExcutive, &inputs.lossExcutive}};
    for (const auto& [visible, text] : fields)
        if (visible && text->empty()) return false;
    return !inputs.volume.empty();
}

// An empty price source gives no estimate at all, which keeps "nothing typed" apart from an amount
// of zero. The flag is strict: an amount of "0" is not marked as positive.
std::optional<EXStopProfitLossVcViewModel::Estimate> EXStopProfitLossVcViewModel::estimate(bool profit) const {
    const std::string& source = EXStopProfitLossRules::priceSource(inputs, profit);
    if (source.empty()) return std::nullopt;
    const std::string amount =
        EXStopProfitLossRules::calculatePorfit(source, inputs, positionModel ? &*positionModel : nullptr);
    return Estimate{amount, greaterThan(amount, "0")};
}

// At market the trigger alone decides. At limit both prices and the quantity must be empty, so a
// quantity of "5" with no prices still returns false.
bool EXStopProfitLossVcViewModel::lineEmptied(bool profit) const {
    const std::string& trigger = profit ? inputs.profitTrigger : inputs.lossTrigger;
    const std::string& execution = profit ? inputs.profitExcutive : inputs.lossExcutive;
    if (inputs.priceType == EXStopProfitLossPriceType::market) return trigger.empty();
    return trigger.empty() && execution.empty() && inputs.volume.empty();
}

// The first failure wins, in the order general check, profit, loss, and its key is turned into the
// user's language. Both orders are built before anything is sent, so a refused loss side can't
// leave a profit order already placed.
EXStopProfitLossVcViewModel::Confirmed EXStopProfitLossVcViewModel::confirm() {
    using Kind = Confirmed::Kind;
    if (!positionModel) return {};
    const auto refuse = [](const std::string& key) {
        return Confirmed{Kind::refused, EXLanguageTools::getString(key.c_str()), {}};
    };
    if (const auto failure = EXStopProfitLossRules::checkInputs(inputs)) return refuse(*failure);
    const auto profit = EXStopProfitLossRules::takeProfitOrder(inputs, *positionModel);
    if (profit.failure) return refuse(*profit.failure);
    const auto loss = EXStopProfitLossRules::takeLossOrder(inputs, *positionModel);
    if (loss.failure) return refuse(*loss.failure);
    if (EXStoreData::storeBool(EXAlertCheckListCell::kSkipKey))
        return {submit(profit.order, loss.order) ? Kind::sent : Kind::busy, {}, {}};
    // The orders are parked as built, so what submitPending() sends matches the dialog's message
    // even if the inputs change while it is open.
    pendingProfit_ = profit.order;
    pendingLoss_ = loss.order;
    return {Kind::dialog,
            {},
            inputs.priceType == EXStopProfitLossPriceType::limit
                ? EXStopProfitLossRules::messageForLimitAlert(inputs)
                : EXStopProfitLossRules::messageForMarketAlert(inputs)};
}

// Before a dialog has been prepared both orders are empty, and submit() returns false.
bool EXStopProfitLossVcViewModel::submitPending() {
    return submit(pendingProfit_, pendingLoss_);
}

// The slot's address tells which operation is meant, so callers must pass the member itself; a
// copy of the pointer would be taken for the stop-loss cancel.
Keelbase::MoneyAction& EXStopProfitLossVcViewModel::action(std::shared_ptr<Keelbase::MoneyAction>& slot) {
    if (!slot) {
        // Held weakly because the model owns the action: a strong pointer in the action's
        // callbacks would form a cycle and keep both alive.
        std::weak_ptr<EXStopProfitLossVcViewModel> weak = weak_from_this();
        // The position's take-profit and stop-loss orders: the new ones, or the one revoked.
        const std::string position = positionModel ? std::to_string(positionModel->instrument_id) : std::string();
        const bool creating = &slot == &submit_;
        // For instrument 42 the records are "42" for placing, "42/profit" and "42/loss" for
        // cancelling.
        const auto record = creating ? position : position + (&slot == &revokeProfit_ ? "/profit" : "/loss");
        slot = Keelbase::MoneyAction::create(
            Keelbase::MoneyConcern::of(
                Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", creating ? "creatOrderForStopProfitOrStopLoss"
                                                                               : "revokeOrderForStopProfitOrStopLoss"),
                record),
            [weak](Keelbase::MoneyAction::Answered answered) {
                if (auto self = weak.lock()) return self->requestProfitOrLossOrder(std::move(answered));
                answered(false);
            },
            // The position's stop orders as last loaded: new ones placed, or the revoked ones gone.
            [weak, creating, profit = &slot == &revokeProfit_](const Keelbase::MoneyMark*)
                -> std::optional<Keelbase::MoneyMark> {
                // No mark is given until the lists have loaded, since an unloaded list would look
                // like one with no orders. Placing marks both lists, so orders 7 and 9 give
                // "stop:7" and "stop:9"; a cancel marks its own side alone.
                auto self = weak.lock();
                if (!self || !self->listsLoaded_) return std::nullopt;
                Keelbase::MoneyMark mark;
                for (const auto* list : {&self->stopProfitList, &self->stopLossList}) {
                    if (!creating && list != (profit ? &self->stopProfitList : &self->stopLossList)) continue;
                    for (const auto& order : *list) mark["stop:" + std::to_string(order.oid)] = "open";
                }
                return mark;
            },
            [](const std::string& text) { EXAlert::showFail(text); });
        // The action is this model's own: its changes never outlive it.
        if (&slot == &submit_) {
            // Held by an unknown outcome the button still takes a tap, to say so.
            slot->onChange = [this](Keelbase::MoneyAction::State) { submitting.accept(submit_->sending()); };
            // The handler was attached after creation and has reported nothing yet, so the
            // starting value is set by hand.
            submitting.accept(submit_->sending());
        } else {
            const bool profit = &slot == &revokeProfit_;
            slot->onChange = [this, profit](Keelbase::MoneyAction::State) {
                const auto& revoking = profit ? revokeProfit_ : revokeLoss_;
                if (onRevokeSending && revoking) onRevokeSending(profit, revoking->sending());
            };
        }
    }
    return *slot;
}

// Both orders travel in one request, with an absent side passed as nullopt. A false result is what
// confirm() reports as busy. The lists are reloaded here when the failure is a refusal.
bool EXStopProfitLossVcViewModel::submit(const std::optional<SLContractStopProfitOrStopLossOrder>& profit,
                                         const std::optional<SLContractStopProfitOrStopLossOrder>& loss) {
    if ((!profit && !loss) || !positionModel) return false;
    std::weak_ptr<EXStopProfitLossVcViewModel> weak = weak_from_this();
    return EXContractNetwork::creatOrderStopProfitOrStopLossOrder(
        action(submit_), *positionModel, profit ? std::optional(profit->toDictionary()) : std::nullopt,
        loss ? std::optional(loss->toDictionary()) : std::nullopt,
        [weak] {
            auto self = weak.lock();
            if (self && self->onSubmitted) self->onSubmitted();
        },
        [weak](bool refused) {
            auto self = weak.lock();
            if (self && refused) self->requestProfitOrLossOrder();
        });
}

// The answer is given outside the guarded callback, so a waiting caller gets it even if the model
// is gone. Without a position there is nothing to load and the answer is true. A failed load
// answers false and keeps the former lists.
void EXStopProfitLossVcViewModel::requestProfitOrLossOrder(std::function<void(bool)> answered) {
    if (!positionModel) {
        if (answered) answered(true);
        return;
    }
    std::weak_ptr<EXStopProfitLossVcViewModel> weak = weak_from_this();
    auto landed = lists_.guard([weak](const EXContractProfitAndLossListModel& lists) {
        auto self = weak.lock();
        if (!self) return;
        self->stopProfitList = lists.takeProfitList;
        self->stopLossList = lists.stopLossList;
        // Set before the listener runs; from here an empty list means no orders.
        self->listsLoaded_ = true;
        if (self->onListsChanged) self->onListsChanged();
    });
    EXContractNetwork::queryProfitAndLossList(
        positionModel->instrument_id, positionModel->orderSide,
        [landed, answered](const EXContractProfitAndLossListModel& lists) mutable {
            landed(lists);
            if (answered) answered(true);
        },
        [answered](const std::optional<EXSError>&) {
            if (answered) answered(false);
        });
}

void EXStopProfitLossVcViewModel::refreshLastPrice() {
    if (!positionModel) return;
    // Drops the request of the previous beat, so its reply can't arrive after a newer one.
    priceRequest_.dispose();
    std::weak_ptr<EXStopProfitLossVcViewModel> weak = weak_from_this();
    priceRequest_ = EXContractNetwork::getPriceList(prices_.guard([weak](const std::vector<EXPricelistModel>& list) {
        auto self = weak.lock();
        if (!self || !self->positionModel) return;
        const EXContractsModel* contract = self->positionModel->ex_contractInfo();
        if (!contract) return;
        // The first entry with the contract's name ends the search. If its price is empty, or no
        // entry matches, the former price stays and the listener below is still called.
        for (const auto& entry : list) {
            if (entry.icon != contract->contractName) continue;
            if (!entry.priceModel.lastPrice.empty()) self->lastPrice = entry.priceModel.lastPrice;
            break;
        }
        if (self->onLastPriceChanged) self->onLastPriceChanged();
    }),
                                                    nullptr);
}

// Reads the slot without creating it; a cancel action not made yet counts as not busy.
bool EXStopProfitLossVcViewModel::revoking(bool profit) const {
    const auto& slot = profit ? revokeProfit_ : revokeLoss_;
    return slot && slot->busy();
}

// Cancels the orders of one side as last loaded: a list with orders 7 and 9 sends "7" and "9". An
// order placed since that load is not included, and an empty list sends nothing and returns false.
bool EXStopProfitLossVcViewModel::revoke(bool profit) {
    if (!positionModel) return false;
    const auto& list = profit ? stopProfitList : stopLossList;
    std::vector<std::string> ids;
    for (const auto& order : list) ids.push_back(std::to_string(order.oid));
    if (ids.empty()) return false;
    std::weak_ptr<EXStopProfitLossVcViewModel> weak = weak_from_this();
    return EXContractNetwork::revokeOrderForStopProfitOrStopLoss(
        action(profit ? revokeProfit_ : revokeLoss_), positionModel->instrument_id, ids,
        [weak, profit] {
            auto self = weak.lock();
            if (!self) return;
            // The listener runs before the reload is requested, so at that moment the list can
            // still hold the cancelled orders.
            if (self->onRevoked) self->onRevoked(profit, true);
            self->requestProfitOrLossOrder();
        },
        [weak, profit](const std::optional<EXSError>&) {
            // Taken again, so the user may retry.
            auto self = weak.lock();
            if (self && self->onRevoked) self->onRevoked(profit, false);
        });
}

}  // namespace Swap
