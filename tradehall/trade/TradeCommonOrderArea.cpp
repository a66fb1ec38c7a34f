/*
 * Builds the order form and keeps its derived figures in step with what the user enters. `create`
 * constructs the area and runs `onCreate`, which makes the parts, adds them and ties them together
 * with constraints; after that, `setEntity` resets the form for a pair. An edit of price or amount
 * comes in through the fields' change blocks and ends in `updateTotal`, while a slider move is
 * turned into an amount and sent down the same route as typing. `percentMax` links the two: price
 * edits renew it and the slider reads it. The balances in `entrustEntity` are read here but not
 * written.
 */
#include "tradehall/trade/TradeCommonOrderArea.hpp"

#include <cmath>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UISlider.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"
#include "tradehall/trade/TradeOrderFormRules.hpp"

namespace Tradehall {

namespace form = TradeOrderForm;

namespace {

std::shared_ptr<platform::UILabel> orderAreaLabel(const Keelbase::ThemeColor& color, const std::string& text) {
    auto label = std::make_shared<platform::UILabel>(platform::CGRect{});
    label->setFont(Keelbase::ThemeFont::SecondaryMedium());
    label->setTextColor(color);
    label->setText(text);
    return label;
}

// Asked afresh at each call, so a login or logout shows at the next refresh of the button or the
// balance, with no flag to keep here.
bool orderAreaLoggedIn() {
    return savedLoginToken().has_value();
}

}  // namespace

std::shared_ptr<TradeCommonOrderArea> TradeCommonOrderArea::create(CoinMapEntity entity, EXTradeOrderType orderType,
                                                                   EXTradeHeaderLayout layoutType,
                                                                   EXTradeOrderAction orderAction) {
    auto area = std::make_shared<TradeCommonOrderArea>(std::move(entity), orderType, layoutType, orderAction);
    // `onCreate` needs `shared_from_this`, which works once a shared pointer owns the object, so
    // it runs here and not in a constructor.
    area->onCreate();
    return area;
}

// The coin's own name is the fallback in three cases: no catalogue entry, an entry without a coin,
// and a coin with an empty `showName`. An empty result is possible only for an empty argument.
std::string TradeCommonOrderArea::coinDisplayName(const std::string& coin) {
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(coin);
    if (!entry || !entry->coin || entry->coin->showName.empty()) return coin;
    return entry->coin->showName;
}

void TradeCommonOrderArea::onCreate() {
    // The inputs come first because `buildPriceMask` puts the mask into `priceField`.
    buildInputs(std::static_pointer_cast<TradeCommonOrderArea>(shared_from_this()));
    buildFigures();
    buildPriceMask();
    // The mask is not in this list, being a child of `priceField` already. Adding comes before
    // `layoutParts`, whose constraints tie the parts to this area and to one another and so need a
    // common ancestor.
    for (const std::shared_ptr<platform::UIView>& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             priceField, rmbLabel, volumeField, slider, availableTitle, availableValue, transferBtn, totalTitle,
             totalValue, orderCreateBtn}) {
        addSubview(view);
    }
    updateOrderButton();
    layoutParts();
}

// The fields, the slider and the figures top down, the order button at the foot.
void TradeCommonOrderArea::layoutParts() {
    auto self = std::static_pointer_cast<TradeCommonOrderArea>(shared_from_this());
    // The chain runs price, amount, slider, available, total, button. When horizontal it adds up
    // to 230 points plus the two title heights (40+28+40+48+4+12+8+40+10), otherwise to 238,
    // because the gap under the price is then 36.
    const bool horizontal = layoutType == EXTradeHeaderLayout::horizontal;
    constraints::makeConstraints(priceField, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(self);
        make.height().equalTo(limitPriceHeight);
    });
    constraints::makeConstraints(rmbLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(priceField).bottom()).offset(4);
        make.left().equalTo(constraints::of(priceField).left());
        make.right().equalTo(self);
    });
    // The fiat line is not a link in the chain: it sits 4 points under the price, inside this gap,
    // so hiding it moves nothing. A larger font for it needs a larger gap.
    constraints::makeConstraints(volumeField, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(priceField).bottom()).offset(horizontal ? 28 : 36);
        make.left().right().equalTo(self);
        make.height().equalTo(volumeHeight);
    });
    constraints::makeConstraints(slider, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(self);
        make.height().equalTo(48);
        make.top().equalTo(constraints::of(volumeField).bottom());
    });
    // Hidden when horizontal, yet still laid out with a width of 1, because `availableValue` is
    // pinned to its left edge. With 20 the balance would end short of the right border there.
    constraints::makeConstraints(transferBtn, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(constraints::of(volumeField).right());
        make.width().equalTo(horizontal ? 1 : 20);
        make.height().equalTo(30);
        make.centerY().equalTo(constraints::of(availableTitle).centerY());
    });
    constraints::makeConstraints(availableTitle, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(slider).bottom()).offset(4);
        make.left().equalTo(self);
        make.right().equalTo(constraints::of(availableValue).left()).offset(-10);
    });
    constraints::makeConstraints(availableValue, [&](constraints::ConstraintMaker& make) {
        make.centerY().equalTo(constraints::of(availableTitle).centerY());
        make.right().equalTo(constraints::of(transferBtn).left());
    });
    constraints::makeConstraints(totalTitle, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(availableTitle).bottom()).offset(12);
        make.left().equalTo(self);
        make.right().equalTo(constraints::of(totalValue).left()).offset(-10);
    });
    constraints::makeConstraints(totalValue, [&](constraints::ConstraintMaker& make) {
        make.centerY().equalTo(constraints::of(totalTitle).centerY());
        make.right().equalTo(self);
    });
    constraints::makeConstraints(orderCreateBtn, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(totalTitle).bottom()).offset(8);
        make.left().right().equalTo(self);
        make.height().equalTo(40);
        // Pinning the foot as well as the top closes the chain, so the area's height can follow
        // from its contents.
        make.bottom().equalTo(self).offset(-10);
    });
}

// The figures under the fields, the transfer and the order button.
void TradeCommonOrderArea::buildFigures() {
    const bool horizontal = layoutType == EXTradeHeaderLayout::horizontal;
    rmbLabel = orderAreaLabel(Keelbase::ThemeLabel::colorDark(), "");
    availableTitle = orderAreaLabel(Keelbase::themeColor("bText2"), Keelbase::localized("assets_text_available"));
    availableValue = orderAreaLabel(Keelbase::ThemeLabel::colorMedium(), "--");
    totalTitle = orderAreaLabel(Keelbase::themeColor("bText2"), Keelbase::localized("transaction_text_tradeSum"));
    totalValue = orderAreaLabel(Keelbase::ThemeLabel::colorLite(), "--");
    // A long balance or total shrinks its font rather than be cut off beside its title.
    for (const auto& value : {availableValue, totalValue}) {
        value->setTextAlignment(platform::NSTextAlignment::right);
        value->setAdjustsFontSizeToFitWidth(true);
    }
    transferBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    transferBtn->setHidden(horizontal);
    orderCreateBtn = Keelbase::RepeatButton::create();
    orderCreateBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadMedium());
    orderCreateBtn->layer()->setCornerRadius(4);
}

// The price and volume fields and the slider between them.
void TradeCommonOrderArea::buildInputs(const std::weak_ptr<TradeCommonOrderArea>& weak) {
    priceField = EXStepField::create();
    volumeField = EXStepField::create();
    // Both start with "2" decimals; `configurePriceField` and `configureVolumeField` replace this
    // with the pair's own numbers.
    for (const auto& field : {priceField, volumeField}) {
        field->setupLayout();
        field->decimal = "2";
    }
    // The area owns the fields and the fields hold these blocks: a strong pointer in them would
    // form a cycle and keep the area alive. The same goes for the slider's action below.
    priceField->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto area = weak.lock()) area->onPriceChanged(text);
    };
    volumeField->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto area = weak.lock()) area->onVolumeChanged(text);
    };
    slider = std::make_shared<platform::UISlider>(platform::CGRect{});
    slider->setMinimumValue(0);
    slider->setMaximumValue(100);
    slider->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto area = weak.lock();
            // The slider gives fractions. Rounding to the nearest whole makes 49.6 count as 50,
            // while the handle stays where the user left it.
            if (area) area->onSliderChanged(static_cast<int>(std::lround(area->slider->value())));
        },
        platform::UIControlEventValueChanged);
}

// What covers the price while the order is at the best price.
void TradeCommonOrderArea::buildPriceMask() {
    priceMask = EXDirectionSelector::create();
    priceMask->setHidden(true);
    priceMask->titleLabel()->setTextColor(Keelbase::ThemeLabel::colorDark());
    priceMask->titleLabel()->setText(Keelbase::localized("common_tip_bestPriceTransaction"));
    // The field is narrow beside the book: the notice takes a second line rather than lose its end.
    priceMask->titleLabel()->setNumberOfLines(2);
    priceMask->icon()->setHidden(true);
    priceMask->setBackgroundColor(Keelbase::ThemeNav::bg());
    // As a child pinned to all four edges, the mask moves and grows with the field, so showing or
    // hiding it needs no new layout.
    priceField->addSubview(priceMask);
    constraints::makeConstraints(priceMask,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(priceField); });
}

// The order matters. `entity` is replaced first, since the refreshes read it; the suggestions are
// emptied before `configurePriceField`, which would otherwise put the old pair's price into the
// field; `updatePercentMax` comes last because it reads the new price text. The available balance
// is not redrawn here; `updateAvailableLabel` does that.
void TradeCommonOrderArea::setEntity(const CoinMapEntity& pair) {
    entity = pair;
    suggestBuyStr.clear();
    suggestSellStr.clear();
    rmbLabel->setText("");
    updateOrderButton();
    configurePriceField();
    configureVolumeField();
    totalValue->setText("--");
    updatePercentMax();
}

// Logged out, the button asks for a login but keeps the side's colour. Logged in, it names the
// action and the coin, so it needs a new call after a login, a change of side or a change of pair.
void TradeCommonOrderArea::updateOrderButton() {
    const auto& colour = Keelbase::RiseFallColor::color(isBuy());
    std::string title;
    if (!orderAreaLoggedIn()) {
        title = Keelbase::localized("login_action_login");
    } else {
        title = Keelbase::localized(isBuy() ? "contract_action_buy" : "contract_action_sell") + " " +
                coinDisplayName(entity.coinName);
    }
    orderCreateBtn->setTitle(title, platform::UIControlStateNormal);
    orderCreateBtn->setBackgroundColor(colour);
    // The title colour is worked out from the background, so both have to come from the same
    // `colour`.
    orderCreateBtn->setTitleColor(Keelbase::titleColorOn(colour), platform::UIControlStateNormal);
}

// Puts the current side's suggested price into the field, or empties it if there is none. Since
// setting the text reports no change, `inputText`, the minus button and the fiat line are brought
// up to date by hand; one left out would still show the former price. The total is not recomputed
// on this path.
void TradeCommonOrderArea::configurePriceField() {
    // `entity.price` serves as a number of decimals here, not as an amount; `updateTotal` uses it
    // the same way as its fallback.
    priceField->decimal = entity.price;
    const std::string& suggestion = isBuy() ? suggestBuyStr : suggestSellStr;
    priceField->input()->setText(suggestion);  // not an edit: no change report
    priceField->inputText = suggestion;
    priceField->updateMinusButton(suggestion);
    // The fiat line follows the price it stands under, also when the price is
    // reset after an order rather than typed.
    updateFiatValue(suggestion);
    priceField->highLightColor = Keelbase::RiseFallColor::color(isBuy());
    priceField->setPlaceholderText(Keelbase::localized(isBuy() ? "common_text_buyPrice" : "common_text_sellPrice"), 14);
}

// Empties the amount wherever it is held: the text, `inputText` and the minus button's state.
// Decimals and unit depend on both the order way and the side, so a change of either calls for
// this method again.
void TradeCommonOrderArea::configureVolumeField() {
    volumeField->input()->setText("");
    volumeField->inputText.clear();
    volumeField->updateMinusButton("");
    volumeField->decimal = form::amountDecimals(entity, orderWay, orderAction);
    volumeField->highLightColor = Keelbase::RiseFallColor::color(isBuy());
    volumeField->setPlaceholderText(Keelbase::localized("newCharge_text_volume") + "(" +
                                        coinDisplayName(form::amountUnit(entity, orderWay, orderAction)) + ")",
                                    14);
}

// The maximum depends on the order way, the side, the balances and the price in the field, so new
// balances call for a new run just as a price edit does. Without a result the former `percentMax`
// stays.
void TradeCommonOrderArea::updatePercentMax() {
    // A text field always holds a text; an empty one counts as price zero.
    if (auto max = form::percentMax(orderWay, orderAction, entrustEntity, priceField->input()->text(), entity))
        percentMax = *max;
}

// A buyer pays in the market coin and a seller in the coin itself, so balance and unit change
// together: for BTC against USDT, buying shows USDT and selling shows BTC. An empty balance leaves
// the unit alone.
void TradeCommonOrderArea::updateAvailableLabel() {
    if (!orderAreaLoggedIn()) {
        availableValue->setText("--");
        return;
    }
    const std::string& balance = isBuy() ? entrustEntity.countCoinBalance : entrustEntity.baseCoinBalance;
    const std::string& coin = isBuy() ? entity.marketName : entity.coinName;
    std::string unit = coinDisplayName(coin);
    if (unit.empty()) unit = coin;
    const int precision = EXAppMarketManager::shared()->coinShowPrecision(unit);
    // A balance that came as no amount, or below zero, shows as "--".
    const std::string shown = balance.empty() ? balance
                                              : Keelbase::amountOrNoValue(balance, Keelbase::AmountSign::nonNegative,
                                                                          Keelbase::DecimalString(balance, precision));
    availableValue->setText(shown + " " + unit);
}

// Both texts are read from the fields, so it does not matter which of them was edited.
void TradeCommonOrderArea::updateTotal() {
    const std::string price = priceField->input()->text();
    const std::string volume = volumeField->input()->text();
    updateFiatValue(price);
    const auto* quote = EXAppMarketManager::shared()->marketVm->coinNamed(entity.marketName);
    // The total is an amount of the market coin, so that coin's display precision applies. A coin
    // missing from the catalogue falls back to the pair's price decimals.
    const std::string decimals = quote && quote->coin ? quote->coin->showPrecision : entity.price;
    // No result leaves the label as it stands, and "--" goes in without a unit: "12.50 USDT", but
    // plain "--".
    if (auto total = form::orderTotal(price, volume, decimals)) {
        totalValue->setText(*total == "--" ? *total : *total + " " + coinDisplayName(entity.marketName));
    }
}

void TradeCommonOrderArea::updateFiatValue(const std::string& price) {
    // For a limit order an empty price hides the line and any text shows it. For other order ways
    // the hidden flag stays as it was set, while the text below is still refreshed.
    if (orderWay == EXTradeOrderWay::limit) rmbLabel->setHidden(price.empty());
    const auto rate = EXAppMarketManager::shared()->rateInfo(entity.marketName);
    rmbLabel->setText(form::fiatValue(price, rate.sign, rate.rate, rate.precision));
}

// A new price changes the total and also the slider's maximum, which is computed with it. Logged
// out, an edit leads to the login and the figures stay as they are.
void TradeCommonOrderArea::onPriceChanged(const std::string&) {
    if (!orderAreaLoggedIn()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    updateTotal();
    updatePercentMax();
}

// The amount has no part in `percentMax`, so the total is enough here. Slider amounts arrive here
// too, by way of `setAmount`.
void TradeCommonOrderArea::onVolumeChanged(const std::string&) {
    if (!orderAreaLoggedIn()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    updateTotal();
}

// The decimals are those `configureVolumeField` stored last. No amount from `sliderAmount` leaves
// the field untouched.
void TradeCommonOrderArea::onSliderChanged(int percent) {
    // Cut to the amount field's own decimals: a fixed two lost small balances
    // and gave whole-number pairs fractions.
    if (auto amount = form::sliderAmount(percentMax, percent, volumeField->decimal)) setAmount(*amount);
}

void TradeCommonOrderArea::setAmount(const std::string& amount) {
    // Set quietly, then reported once as an edit.
    volumeField->input()->setText(amount);
    volumeField->inputText = amount;
    volumeField->updateMinusButton(amount);
    // This is the block `buildInputs` installed, so a slider move ends in `onVolumeChanged` with
    // its login check and new total. Without the call the total would still belong to the former
    // amount. Nothing goes the other way: typing an amount does not move the slider.
    if (volumeField->textfieldValueChangeBlock) volumeField->textfieldValueChangeBlock(amount);
}

}  // namespace Tradehall
