/*
 * An amount input with a second line of text for a balance, limit or fee. The setters write that
 * line and keep the amount in `amount`, from which a tap on the all label fills the input. The
 * coin name and the display precision are looked up in the market store by `symbol`, so `symbol`
 * has to be set before an amount is shown. Error state only recolours the existing parts.
 */
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

using platform::NSLayoutConstraint;

std::shared_ptr<EXWithDrawAmountField> EXWithDrawAmountField::create(const platform::CGRect& frame) {
    return make<EXWithDrawAmountField>(frame);
}

EXWithDrawAmountField::EXWithDrawAmountField(const platform::CGRect& frame)
    : EXWithDrawAmountField(Parts{std::make_shared<platform::UILabel>(), std::make_shared<platform::UILabel>(),
                                  std::make_shared<platform::UILabel>(), platform::UIView::create()},
                            frame) {}

// The base class lays out the views before this class's own members exist. Creating them first in
// `Parts` lets the base and the members refer to the same objects.
EXWithDrawAmountField::EXWithDrawAmountField(const Parts& parts, const platform::CGRect& frame)
    : EXInputField({.leading = parts.symbol,
                    .trailing = {{parts.divider, 8, 1, 12}, {parts.all, 8, 48, 32}},
                    .below = {parts.amount},
                    .keyboard = platform::UIKeyboardType::decimalPad},
                   frame),
      amountLabel(parts.amount),
      leftSymbolLabel(parts.symbol),
      rightSendAllLabel(parts.all),
      verticalLine(parts.divider),
      verticalLine_(parts.divider) {}

// Runs after construction because shared_from_this() needs an owning shared pointer, which does
// not exist yet in the constructor.
void EXWithDrawAmountField::onCreate() {
    EXInputField::onCreate();
    // Its texts in the theme's colours, not the platform's black, which the night's page swallows.
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    leftSymbolLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    amountLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rightSendAllLabel->setTextColor(Keelbase::ThemeLabel::colorHighlight());
    rightSendAllLabel->setUserInteractionEnabled(true);
    // The field owns the label, and the label its recognizer, so a strong capture here would form
    // a cycle and keep the field alive.
    std::weak_ptr<EXWithDrawAmountField> weakSelf = std::static_pointer_cast<EXWithDrawAmountField>(shared_from_this());
    rightSendAllLabel->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weakSelf](platform::UIGestureRecognizer&) {
            if (auto field = weakSelf.lock()) field->sendAll();
        }));
}

// Without a symbol there is no name. A coin the store does not know, or an entry without coin
// data, falls back to the symbol itself.
std::string EXWithDrawAmountField::coinName() const {
    if (symbol.empty()) return "";
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(symbol);
    return entry && entry->coin ? entry->coin->showName : symbol;
}

void EXWithDrawAmountField::setErrorState(bool error) {
    baseLine_->setBackgroundColor(error ? Keelbase::ThemeState::fail() : Keelbase::ThemeView::seperator());
    amountLabel->setTextColor(error ? Keelbase::ThemeState::fail() : Keelbase::ThemeLabel::colorMedium());
    // The placeholder's colour is part of its styled text, so the current text is read back and
    // set again in the new colour. An empty placeholder has nothing to colour.
    const std::string placeholder = input_->placeholder();
    if (!placeholder.empty())
        Keelbase::setPlaceHolderAtt(*input_, placeholder,
                                    error ? Keelbase::ThemeState::fail() : Keelbase::ThemeLabel::colorDark(), 14);
}

// `value` is the raw number text. An empty one stays empty on the display-precision path instead
// of going through the formatter. A store precision of 4 reaches the formatter as the text "4".
void EXWithDrawAmountField::setAmountText(const std::string& value, const std::string& prefix, bool useEightDecimals) {
    std::string formatted;
    if (useEightDecimals) {
        formatted = Keelbase::formatAmountUseDecimal(value, "8", true, Keelbase::AmountSign::nonNegative);
    } else if (value.empty()) {
        formatted = value;
    } else {
        // The coin's display precision from the market store.
        const int places = EXAppMarketManager::shared()->coinShowPrecision(symbol);
        formatted =
            Keelbase::formatAmountUseDecimal(value, std::to_string(places), false, Keelbase::AmountSign::nonNegative);
    }
    // An available balance or a fee below zero is no amount to offer.
    formatted = Keelbase::amountOrNoValue(value, Keelbase::AmountSign::nonNegative, formatted);
    // The formatted text is kept, not the raw value, so the all label enters the same digits the
    // user sees.
    amount = formatted;
    amountLabel->setText(Keelbase::joinedText({prefix, formatted, coinName()}));
}

void EXWithDrawAmountField::setAvailableText(const std::string& value, const std::string& prefix) {
    // Here the raw value is kept even when the line shows something else for it. With "-3"
    // `amount` becomes "-3", and the check in sendAll() keeps it out of the input.
    amount = value;
    amountLabel->setText(Keelbase::joinedText(
        {prefix, Keelbase::amountOrNoValue(value, Keelbase::AmountSign::nonNegative, value), coinName()}));
}

// Uses the coin's display precision and, like the other setters, replaces `amount`.
void EXWithDrawAmountField::setFeeText(const std::string& value, const std::string& prefix) {
    setAmountText(value, prefix, false);
}

void EXWithDrawAmountField::sendAll() {
    if (!Keelbase::isBig(amount, "0")) return;
    input_->setText(amount);
    // The event is sent by hand so that listeners for it learn of an amount set from code.
    input_->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

}  // namespace Tradehall
