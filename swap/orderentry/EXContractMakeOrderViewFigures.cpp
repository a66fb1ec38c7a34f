// The order form's figures: the quantity field, the recompute through the
// calculations object and the rows and texts built from its results.
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/orderentry/EXContractMakeOrderViewParts.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSInputLimitDelegate.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

using FormKind = EXSwapMarketOrderType::Kind;

namespace {

// The quantity input keeps at most this many characters.
constexpr std::size_t kVolumeMaxLength = 15;

// The quotient, or none for a zero or missing divisor.
std::optional<std::string> formQuotient(std::string_view dividend, std::string_view divisor) {
    // The division reports a missing result as the sentinel string `kNoValue`. Turning it into an
    // empty optional makes callers handle that case before they format the result as a number.
    const auto result = bigDivOrNoValue(dividend, divisor, orderform::kFormDecimals, false);
    if (result == kNoValue) return std::nullopt;
    return result;
}

}  // namespace

// A null field reads as empty text, the same as a field with nothing typed, so callers need no
// null check of their own.
std::string orderform::textOf(const std::shared_ptr<platform::UITextField>& input) {
    return input ? input->text() : std::string();
}

std::string orderform::fillOne(const char* key, const std::string& argument) {
    return EXLanguageTools::getFilledString(key, {argument});
}

// Looks the contract up again on each call from the current model's instrument id, so the answer
// follows a contract switch. The pointer is not owned and is null without a model or a chosen
// item. Most callers then fall back to a default step, "-" or an empty unit.
const EXContractsModel* EXContractMakeOrderView::contract() const {
    if (!makeOrderViewModel_ || !makeOrderViewModel_->itemModel) return nullptr;
    return EXSwapPublicInfo::shared().contract(makeOrderViewModel_->itemModel->instrument_id);
}

void EXContractMakeOrderView::showFail(const std::string& message) const {
    EXAlert::showFail(message, false);
}

// --- the calculations object ---

void EXContractMakeOrderView::setMakeOrderViewModel(std::shared_ptr<EXSwapMarkOrderViewModel> model) {
    // Stored before anything else because `contract()`, the units and the recompute below all read
    // the new model through this member. A null model, or one without an item, is still stored,
    // but the fields keep what they showed.
    makeOrderViewModel_ = std::move(model);
    if (!makeOrderViewModel_ || !makeOrderViewModel_->itemModel) return;
    reloadUnitData();
    // The quantity view holds its own copy of the entry type, so it has to be brought in line with
    // the form's before its unit text is set.
    volumeTextField->openOrderType = openOrderType;
    volumeTextField->setOpenTypeUnit(makeOrderViewModel_->getOpenOrderQutryUnit());
    // Take-profit and stop-loss prices belong to the contract that was showing before, so they are
    // emptied, while the price starts from the new contract's last price.
    stopProfitPriceField->input->setText("");
    stopLossPriceField->input->setText("");
    priceTextField->input()->setText(makeOrderViewModel_->itemModel->last_px);
    const EXContractsModel* info = contract();
    // The contract's price step drives the step field, its precision and the input limit together.
    // All three must come from the same string, or the stepper could produce a price that the
    // limit does not accept. An unknown contract uses 0.01.
    const std::string step = info ? info->px_unit : "0.01";
    priceTextField->decimal = step;
    priceTextField->precision = std::to_string(to_Precision(step));
    inputVaild->setDecail(step);
    // Runs after the price and step are in place, since it reads the price field to load the
    // orders. It does nothing when the contract cannot be found.
    textFieldValueHasChanged();
    std::weak_ptr<EXContractMakeOrderView> weak =
        std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    // The form owns the model and the model holds this block, so a strong capture would form a
    // cycle and neither would be freed.
    makeOrderViewModel_->makerOrderUnitChangeBlock = [weak] {
        if (auto self = weak.lock()) self->reloadUnitData();
    };
}

// --- the quantity field ---

void EXContractMakeOrderView::wireVolumeField() {
    // `shared_from_this()` needs the form to be owned by a `shared_ptr` already, so this cannot
    // run from the constructor. The callbacks below hold the form weakly because its own sub-views
    // store them.
    std::weak_ptr<EXContractMakeOrderView> weak =
        std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    const auto& input = volumeTextField->stepInput()->input;
    input->setTextColor(Keelbase::ThemeLabel::colorLite());
    // A starting text that depends on no contract; `refreshVolumePlaceholder()` replaces it with
    // one that fits the side, order type and unit.
    volumeTextField->stepInput()->setPlaceHolder(
        orderform::text("cp_overview_text8") + "(" + orderform::text("cp_overview_text9") + ")", 14);
    volumeTextField->stepInput()->textfieldValueChangeBlock = [weak](const std::string& typed) {
        auto self = weak.lock();
        if (!self) return;
        // Longer input is cut back to its first 15 characters. The recompute that follows reads
        // the field and not `typed`, so it works with the shortened text.
        if (typed.size() > kVolumeMaxLength)
            self->volumeTextField->stepInput()->input->setText(typed.substr(0, kVolumeMaxLength));
        self->textFieldValueHasChanged();
    };
    volumeTextField->stepInput()->textfieldDidBeginBlock = [weak] {
        auto self = weak.lock();
        // After a slider move the field holds text such as "25%", which cannot be edited as a
        // number. Starting to type therefore drops the share, the text and the slider position
        // together. With no share set, the typed quantity is kept for further editing.
        if (!self || self->_currentPercent.empty()) return;
        self->_currentPercent.clear();
        self->volumeTextField->stepInput()->input->setText("");
        self->resetSlider();
    };
    volumeTextField->slider()->valueChangedCallback = [weak](int level) {
        if (auto self = weak.lock()) self->sliderLevelChanged(level);
    };
    volumeTextField->selectedOpenType = [weak](EXOpenOrderType type) {
        auto self = weak.lock();
        if (!self) return;
        if (self->makeOrderViewModel_)
            self->volumeTextField->setOpenTypeUnit(self->makeOrderViewModel_->getOpenOrderQutryUnit());
        // The new type has to be stored before the two calls at the end, which both read it: one
        // for the decimal step, the other for the kind of quantity to load. The old entry is
        // dropped because the same digits would mean a different amount, such as 100 contracts
        // against a value of 100.
        self->openOrderType = type;
        self->_currentPercent.clear();
        self->volumeTextField->stepInput()->input->setText("");
        self->resetSlider();
        self->updateVolumeDecail();
        self->reloadMakeOrderData();
    };
    volumeTextField->popViewShowBlock = [weak] {
        if (auto self = weak.lock()) self->addmask();
    };
    volumeTextField->popViewDismissBlock = [weak] {
        if (auto self = weak.lock()) self->maskBgView->removeFromSuperview();
    };
}

// Resets only the slider and its tip. The quantity text and `_currentPercent` are separate state,
// and the callers here clear those as well; leaving the share set would keep sizing orders by a
// slider that stands at zero.
void EXContractMakeOrderView::resetSlider() {
    auto& slider = *volumeTextField->slider();
    slider.topTipView()->setHidden(true);
    slider.slider()->setValue(0, false);
    slider.sliderValueChange(false);
}

void EXContractMakeOrderView::sliderLevelChanged(int level) {
    const auto& input = volumeTextField->stepInput()->input;
    // Level 25 is stored as "0.25" and shown as "25%". From here on the open quantities come from
    // the stored share, not from the text in the field.
    _currentPercent = bigDiv(std::to_string(level), "100", orderform::kFormDecimals, false);
    input->setText(std::to_string(level) + "%");
    // Ending the edit means the next tap on the field starts a new one, which runs the begin
    // handler and clears the share. If the field stayed in editing, typed digits would be added to
    // the "25%" text.
    if (level != 0 && input->isEditing()) input->resignFirstResponder();
    // Level 0 means no share at all. The share must be emptied, not left as a zero, because any
    // non-empty string counts as a percentage entry.
    if (level == 0) {
        input->setText("");
        _currentPercent.clear();
    }
    textFieldValueHasChanged();
}

// Picks the smallest step of the quantity from what the number stands for. Values, entered for
// market-priced opening or by value, use the money step. Quantities in contracts are whole
// numbers, step "0", and quantities in coins use the contract's quantity step. The market test
// comes first because such an order takes a value even when the entry type is `qty`.
void EXContractMakeOrderView::updateVolumeDecail() {
    const EXContractsModel* info = contract();
    std::string step;
    if (marketOpening())
        step = info ? info->minOrderMoney_unit : "0.01";
    else if (openOrderType == EXOpenOrderType::qty || closingSide())
        step = makeOrderViewModel_ && !isCoin() ? "0" : (info ? info->qty_unit : "0.01");
    else
        step = info ? info->minOrderMoney_unit : "0.01";
    // `limetValue` is read on the following lines, so the step must be set first. A limit of 0
    // decimals also selects the number pad, which has no decimal key.
    volumeVaild->setDecail(step);
    volumeTextField->setDecimal(std::to_string(volumeVaild->limetValue));
    volumeTextField->stepInput()->input->setKeyboardType(volumeVaild->limetValue == 0
                                                           ? platform::UIKeyboardType::numberPad
                                                           : platform::UIKeyboardType::decimalPad);
}

void EXContractMakeOrderView::refreshVolumePlaceholder() {
    volumeTextField->stepInput()->setPlaceHolder(getVolumeFieldPlaceholdText(), 14);
}

// Called when the contract or the display unit changes. The step and placeholder are rebuilt for
// the new unit, and the old quantity is discarded, as its digits would now mean another amount. It
// does not load the orders again; `setMakeOrderViewModel()` does that afterwards.
void EXContractMakeOrderView::reloadUnitData() {
    updateVolumeDecail();
    refreshVolumePlaceholder();
    volumeTextField->stepInput()->input->setText("");
    resetSlider();
    _currentPercent.clear();
}

// --- units ---

std::string EXContractMakeOrderView::getVolumeUnit() const {
    // No model gives an empty unit, while a model whose contract is unknown gives "-". A
    // market-priced opening is entered as a value, hence the margin coin in place of the quantity
    // unit.
    if (!makeOrderViewModel_) return "";
    const EXContractsModel* info = contract();
    if (marketOpening()) return info ? info->marginCoin : "";
    return info ? volumeUnit(*info) : "-";
}

std::string EXContractMakeOrderView::getVolumeFieldPlaceholdText() const {
    // On the opening side only market-priced orders name their unit here. On the closing side a
    // unit is named in both cases, and `getVolumeUnit()` then gives the quantity unit, since
    // `marketOpening()` is false.
    if (!closingSide())
        return marketPriced() ? orderform::text("cp_overview_text28") + "(" + getVolumeUnit() + ")" : orderform::text("cp_overview_text8");
    if (marketPriced()) return orderform::text("cp_overview_text8") + "(" + getVolumeUnit() + ")";
    std::string unit = orderform::text("cp_overview_text9");
    if (makeOrderViewModel_ && isCoin()) {
        const EXContractsModel* info = contract();
        unit = info ? info->base_coin : "";
    }
    return orderform::text("cp_overview_text8") + "(" + unit + ")";
}

// Names the unit the entry is converted into, so it is mostly the opposite of the entry's own:
// contracts are shown as coins and coins as contracts. Values become base coins, and market-priced
// openings use the display unit. The tests must stay in step with the branches of
// `entrustLabelText()`, or a figure would carry the wrong unit.
std::string EXContractMakeOrderView::getEntrustLabelUnit() const {
    if (!makeOrderViewModel_) return "";
    const EXContractsModel* info = contract();
    if (openOrderType == EXOpenOrderType::value) return info ? info->base_coin : "";
    if (marketOpening()) return info ? volumeUnit(*info) : "-";
    if (isCoin()) return orderform::text("cp_overview_text9");
    return info ? info->base_coin : "";
}

// --- quantities and the recompute ---

namespace {

std::string formShareOf(const std::string& capacity, const std::string& percent) {
    return bigMul(capacity, percent, orderform::kFormDecimals, false);
}

}  // namespace

// The quantity for the long side. With a share set it is that part of the long capacity: 200
// available at "0.25" gives 50. Value entry and market-priced opening take the share from the
// value capacity, since the order is then sized by value. Without a share the typed text is
// returned unchanged.
std::string EXContractMakeOrderView::openMoreQty() const {
    if (!_currentPercent.empty() && makeOrderViewModel_) {
        const bool value = marketOpening() || openOrderType == EXOpenOrderType::value;
        const auto& capacity = value ? makeOrderViewModel_->canOpenMoreValue : makeOrderViewModel_->canOpenMore;
        if (greaterThanOrEqual(capacity, BTZERO)) return formShareOf(capacity, _currentPercent);
    }
    return orderform::textOf(volumeTextField->stepInput()->input);
}

// The short side has its own capacity, so one slider position gives two quantities: with 200 long
// and 120 short available, "0.25" means 50 and 30.
std::string EXContractMakeOrderView::openEmptyQty() const {
    if (!_currentPercent.empty() && makeOrderViewModel_) {
        const bool value = marketOpening() || openOrderType == EXOpenOrderType::value;
        const auto& capacity = value ? makeOrderViewModel_->canOpenShortValue : makeOrderViewModel_->canOpenShort;
        if (greaterThanOrEqual(capacity, BTZERO)) return formShareOf(capacity, _currentPercent);
    }
    return orderform::textOf(volumeTextField->stepInput()->input);
}

// Reads the fields, has the model build the closing or opening orders, then refreshes the rows
// from the results. It raises no messages, which leaves it usable for updates the user did not
// cause.
void EXContractMakeOrderView::reloadMakeOrderData() {
    // Set before the early return below, so the line is also shown or hidden correctly while
    // logged out or without a model.
    entrustLabel->setHidden((openOrderType == EXOpenOrderType::qty && makeOrderViewModel_ && isCoin()) ||
                            reduceOnlyOn() || _transactionShowType == EXSwapTransationViewShowType::showClose);
    if (!makeOrderViewModel_ || !makeOrderViewModel_->itemModel || !EXSwapPlatformSDK::shared().isLoggedIn()) return;
    auto& model = *makeOrderViewModel_;
    const std::string price = orderform::textOf(priceTextField->input());
    const std::string trigger = orderform::textOf(triggerTextField->input);
    std::string perform = orderform::textOf(performTextField->input);
    // An empty execution price is passed on as "0", so the model gets a number in either case.
    if (perform.empty()) perform = "0";
    if (closingSide()) {
        const std::string px = orderform::limitTyped(defineOrderType) ? price : trigger;
        const int timeForce = defineOrderType.kind == FormKind::postOnly           ? 1
                              : defineOrderType.kind == FormKind::immediateOrCance ? 3
                              : defineOrderType.kind == FormKind::fillOrKill       ? 2
                                                                               : 0;
        // Closing hands over the raw text and the share side by side and leaves it to the model to
        // combine them, whereas opening passes quantities already worked out per side.
        model.loadCloseOrder(px, px, orderform::textOf(volumeTextField->stepInput()->input), _currentPercent,
                             EXOpponentPriceType::none, perform, defineOrderType, normalPriceType, performPriceType,
                             timeForce);
        updateUIForShowCloseType();
    } else {
        const std::string px = isPlanType() ? trigger : price;
        const int timeForce = isPlanType()                                     ? 0
                              : defineOrderType.kind == FormKind::immediateOrCance ? 3
                              : defineOrderType.kind == FormKind::fillOrKill       ? 2
                                                                               : 1;
        // Two quantities go in because a share yields a different amount for long and short; a
        // typed quantity is the same for both.
        model.loadOpenOrder(px, px, EXOpponentPriceType::none, openMoreQty(), openEmptyQty(), _currentPercent, perform,
                            defineOrderType, normalPriceType, performPriceType, timeForce, openOrderType);
        // `loadOpenOrder()` takes no take-profit or stop-loss price, so they are written onto the
        // finished orders afterwards. Either order can be missing, and plan orders do not get
        // these prices here.
        if (!isPlanType() && stopPLButton->isSelected()) {
            const std::string profit = orderform::textOf(stopProfitPriceField->input);
            const std::string loss = orderform::textOf(stopLossPriceField->input);
            for (auto* order : {&model.orderLongModel, &model.orderShortModel}) {
                if (!*order) continue;
                (*order)->takerProfitTrigger = profit;
                (*order)->stopLossTrigger = loss;
            }
        }
        setupCanOpenText();
    }
    // Runs for both sides, so that the cost rows drop to "0" when the form turns to closing.
    setupOpenLongLabel();
}

// --- rows ---

std::string EXContractMakeOrderView::rowValue(const std::string& amount) const {
    // The login test comes last so that it wins: a logged-out user sees "-" and not "0", which
    // would read as a real amount. The unit is added in each case, itself "-" when the contract is
    // unknown.
    const EXContractsModel* info = contract();
    std::string shown = amount;
    if (!makeOrderViewModel_) shown = "0";
    if (!EXSwapPlatformSDK::shared().isLoggedIn()) shown = "-";
    return shown + " " + (info ? volumeUnit(*info) : std::string("-"));
}

// The price takes no part in the text of these four getters, which is why their callers pass an
// empty one.
std::string EXContractMakeOrderView::getOpenMore(const std::string&, const std::string& volume) const {
    return rowValue(volume);
}
std::string EXContractMakeOrderView::getOpenEmpty(const std::string&, const std::string& volume) const {
    return rowValue(volume);
}
std::string EXContractMakeOrderView::getCloseMore(const std::string&, const std::string& volume) const {
    return rowValue(volume);
}
std::string EXContractMakeOrderView::getCloseEmpty(const std::string&, const std::string& volume) const {
    return rowValue(volume);
}

void EXContractMakeOrderView::setupCanOpenText() {
    // Until the host has set a side there is nothing to label, so the rows stay as they are.
    if (!_transactionShowType) return;
    // With reduce-only on, the form can only reduce positions, so the closable amounts are filled
    // in even on the opening tab.
    if (onlySellBtn->isSelected() || *_transactionShowType == EXSwapTransationViewShowType::showClose) {
        updateUIForShowCloseType();
        return;
    }
    const std::string more = makeOrderViewModel_ ? makeOrderViewModel_->canOpenMore : "0";
    const std::string shortSide = makeOrderViewModel_ ? makeOrderViewModel_->canOpenShort : "0";
    canOpenMoreLabel->leftLabel()->setText(orderform::text("cp_overview_text46"));
    canOpenMoreLabel->rightLabel()->setText(getOpenMore("", more));
    canOpenShortLabel->leftLabel()->setText(orderform::text("cp_overview_text37"));
    canOpenShortLabel->rightLabel()->setText(getOpenEmpty("", shortSide));
}

void EXContractMakeOrderView::updateUIForShowCloseType() {
    const std::string closeLong = getCloseMore("", makeOrderViewModel_ ? makeOrderViewModel_->canCloseMore() : "0");
    const std::string closeShort =
        getCloseEmpty("", makeOrderViewModel_ ? makeOrderViewModel_->canCloseShort() : "0");
    // The buy button closes shorts: its row shows them while closing.
    const bool closing = closingSide();
    // Label and figure are swapped under the same condition, so they stay a pair. With 5 long and
    // 3 short to close, closing shows the short label with 3 above and the long label with 5
    // below.
    auto& upper = *canCloseMoreLabel;
    auto& lower = *canCloseShortLabel;
    upper.leftLabel()->setText(orderform::text(closing ? "cp_overview_text18" : "cp_overview_text17"));
    upper.rightLabel()->setText(closing ? closeShort : closeLong);
    lower.leftLabel()->setText(orderform::text(closing ? "cp_overview_text17" : "cp_overview_text18"));
    lower.rightLabel()->setText(closing ? closeLong : closeShort);
}

void EXContractMakeOrderView::setupOpenLongLabel() {
    if (!makeOrderViewModel_) return;
    for (const auto& [order, row] : {std::pair{&makeOrderViewModel_->orderLongModel, canMoreCostLabel},
                                     std::pair{&makeOrderViewModel_->orderShortModel, canShortCostLabel}}) {
        // A side without an order keeps the text its row already had.
        if (!*order) continue;
        const auto& freeze = (*order)->freezAssets;
        const bool closing = onlySellBtn->isSelected() || closingSide();
        // Closing sets no new margin aside, so its cost is "0" whatever the order carries.
        std::string shown = closing || freeze.empty() ? "0" : freeze;
        // What an order would hold of a balance no one knows is not known either.
        if (!closing && makeOrderViewModel_->balanceUnreadable()) shown = kNoValue;
        // The coin comes from the order's own instrument id and is left off when that contract is
        // unknown.
        if (const EXContractsModel* info = EXSwapPublicInfo::shared().contract((*order)->instrument_id))
            shown += " " + info->margin_coin;
        row->rightLabel()->setText(shown);
    }
}

// --- the conversion line ---

std::string EXContractMakeOrderView::getCurrentPrice() const {
    // The price used for conversion is the one the order would most nearly trade at: the typed
    // price, the middle value for a market order, the trigger price for a plan executing at
    // market, or else the plan's execution price. Other kinds give an empty string.
    if (orderform::limitTyped(defineOrderType)) return orderform::textOf(priceTextField->input());
    if (defineOrderType.kind == FormKind::market) return makeOrderViewModel_ ? makeOrderViewModel_->middleValue() : "0";
    if (isPlanType()) {
        if (performPriceType == EXSwapPlanOrderPriceType::marketPlan) return orderform::textOf(triggerTextField->input);
        const std::string perform = orderform::textOf(performTextField->input);
        return perform.empty() ? "0" : perform;
    }
    return "";
}

std::string EXContractMakeOrderView::entrustLabelText() const {
    if (!makeOrderViewModel_) return "";
    const std::string price = getCurrentPrice();
    // The line shows a single figure, and with a slider share it is the long side's.
    const std::string quantity = openMoreQty();
    const EXContractsModel* info = contract();
    std::string amount = "0.00";
    // A zero price or contract size has no conversion: the line says so.
    const auto divided = [](std::string_view a, std::string_view b) { return formQuotient(a, b).value_or(std::string(kNoValue)); };
    // Uses `info` without a test, so it may be called only inside the `info` check below. With a
    // contract size of 0.01, 0.5 coins become 50 contracts.
    const auto wholeContracts = [&](const std::string& coins) -> std::string {
        const auto contracts = formQuotient(coins, info->face_value);
        return contracts ? exs_decimalString(decimalString(*contracts), 0) : std::string(kNoValue);
    };
    if (info && makeOrderViewModel_->itemModel) {
        const std::int64_t id = info->instrument_id;
        if (openOrderType == EXOpenOrderType::value) {
            if (id != 0 && !lessThan(quantity, BTZERO) && !lessThan(price, BTZERO)) {
                // A value becomes coins by dividing by the price: 1000 at 50000 is 0.02. Reverse
                // contracts multiply the two instead.
                const auto coins = info->is_reverse ? bigMul(price, quantity, orderform::kFormDecimals, false)
                                                    : divided(quantity, price);
                // `kNoValue` is not a number, so it is passed through and not rounded.
                amount = coins == kNoValue ? coins : toVolumePrecision(coins, id, false);
            }
        } else if (!marketOpening()) {
            // Contracts are multiplied by the contract size, so 10 at 0.01 give 0.1 coins; an
            // entry in coins goes the other way, into contracts.
            if (!isCoin())
                amount = lessThan(quantity, BTZERO)
                             ? "0.00"
                             : toVolumePrecision(bigMul(quantity, info->face_value, orderform::kFormDecimals, false), id, true);
            else
                amount = lessThan(quantity, BTZERO) ? "0.00" : wholeContracts(quantity);
        } else if (quantity.empty()) {
            amount = "0";
        } else {
            std::string value = "0.00";
            if (!lessThan(quantity, BTZERO) && !lessThan(price, BTZERO))
                value = info->is_reverse ? bigMul(price, quantity, orderform::kFormDecimals, false) : divided(quantity, price);
            // The sentinel has to be caught before `wholeContracts()`, which would divide it.
            // Otherwise a value of 1000 at 50000 gives 0.02 coins, or 2 contracts of size 0.01.
            if (value == kNoValue)
                amount = value;
            else
                amount = isCoin() ? toVolumePrecision(value, id, true) : wholeContracts(value);
        }
    }
    return "≈ " + amount + " " + getEntrustLabelUnit();
}

// --- changes ---

void EXContractMakeOrderView::textFieldValueHasChanged() {
    // Handles a change made by the user: recompute, renew the conversion line, then warn if the
    // order is too large. The warnings are only messages; nothing here stops an order from being
    // submitted.
    if (!makeOrderViewModel_ || !makeOrderViewModel_->itemModel || !contract()) return;
    // The second run applies a percentage to the capacities the first refreshed.
    reloadMakeOrderData();
    reloadMakeOrderData();
    entrustLabel->setText(entrustLabelText());
    // While a price the order needs is still missing, its cost means little, so no warning is
    // shown.
    if (defineOrderType.kind == FormKind::limited && orderform::emptyOrNotPositive(orderform::textOf(priceTextField->input()))) return;
    if (isPlanType() && performPriceType == EXSwapPlanOrderPriceType::limitPlan &&
        orderform::emptyOrNotPositive(orderform::textOf(performTextField->input)))
        return;
    // Reducing a position needs no free balance or opening capacity, so both checks are left out
    // for it.
    if (orderform::emptyOrNotPositive(orderform::textOf(volumeTextField->stepInput()->input)) || reduceOnlyOn() || closingSide()) return;
    auto& model = *makeOrderViewModel_;
    if (!model.orderLongModel) return;
    const auto& order = *model.orderLongModel;
    // A cost of 120 against 100 usable shows the balance message. Returning here keeps a second
    // message about capacity from following it.
    if (greaterThan(order.freezAssets, model.canUseAmount())) {
        EXAlert::showFail(orderform::text("cp_str_insufficient"), true);
        return;
    }
    if (openOrderType != EXOpenOrderType::qty || marketPriced()) return;
    std::string quantity = order.qty;
    const EXContractsModel* info = contract();
    // The order's quantity counts contracts, while the capacity is in the display unit. In coin
    // display 300 contracts of 0.01 must become 3 before they are compared with a capacity of,
    // say, 2.5.
    if (isCoin() && info)
        quantity = lessThan(quantity, BTZERO) ? "0.00" : bigMul(quantity, info->face_value, orderform::kFormDecimals, false);
    if (greaterThan(quantity, model.canOpenMore)) EXAlert::showFail(orderform::text("cp_extra_text168"), true);
}

void EXContractMakeOrderView::updateLastPrice(const std::string& price) {
    const bool execution = isPlanType() && performPriceType == EXSwapPlanOrderPriceType::limitPlan;
    const auto target = execution ? performTextField->input : priceTextField->input();
    // A market price fills only an empty field that is not being edited, so later updates do not
    // overwrite the first one or the user's typing.
    if (!target->text().empty() || target->isEditing()) return;
    target->setText(price);
    // Calls the plain recompute and not `textFieldValueHasChanged()`, so a price that arrives by
    // itself does not bring up a warning.
    reloadMakeOrderData();
}

void EXContractMakeOrderView::clearLastPrice() {
    // Once emptied, the price or execution field can be filled again by the next
    // `updateLastPrice()`; the trigger price is not filled there.
    for (const auto& input : {priceTextField->input(), performTextField->input, triggerTextField->input})
        input->setText("");
}

void EXContractMakeOrderView::resetTextField(bool clearPrice) {
    if (clearPrice) priceTextField->input()->setText("");
    for (const auto& input : {volumeTextField->stepInput()->input, performTextField->input,
                              stopProfitPriceField->input, stopLossPriceField->input})
        input->setText("");
    resetSlider();
    // The share must be gone before the line below is built, because `openMoreQty()` would
    // otherwise still return a part of the capacity for an empty field.
    _currentPercent.clear();
    entrustLabel->setText(entrustLabelText());
}

void EXContractMakeOrderView::changeLevel(const std::string& leverage) {
    // Stored before the recompute, so the capacities and costs are worked out with the new
    // leverage.
    if (makeOrderViewModel_) makeOrderViewModel_->leverage = leverage;
    textFieldValueHasChanged();
}

void EXContractMakeOrderView::getUserConfigUpdateDateVolumTextUnit() {
    // Entry by value does not depend on the choice between contracts and coins, so it is left
    // alone. For quantities just the unit text is read again; the typed number stays.
    if (openOrderType == EXOpenOrderType::value || !makeOrderViewModel_ || !makeOrderViewModel_->itemModel) return;
    openOrderType = EXOpenOrderType::qty;
    volumeTextField->openOrderType = EXOpenOrderType::qty;
    volumeTextField->setOpenTypeUnit(makeOrderViewModel_->getOpenOrderQutryUnit());
}

}  // namespace Swap
