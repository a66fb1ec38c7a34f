/*
 * Builds the two grid order forms, one filled from a server proposal and one typed by the user,
 * with the amount input they share. Small helpers create each part, style it and attach it to the
 * panel at fixed positions. Setting a pair stores its names and passes them on to the inputs; the
 * balance line is composed from those stored names, so the pair has to be set before the balances.
 * In the custom form, typing in a price or the grid number leads through panelTextBlock to
 * priceInputsChanged() and updateProfits(), which writes the estimate and publishes its minimum.
 * Choosing a grid type leads to the same calculation.
 */
#include "tradehall/quant/EXQuantHeaderViews.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/quant/EXQuantRules.hpp"

namespace Tradehall {


namespace {

using Keelbase::ThemeFont;
using Keelbase::ThemeLabel;
using Keelbase::ThemeView;

std::string quantText(const char* key) {
    return LanguageTools::getString(key);
}

std::string quantCoinName(const std::string& code) {
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(code);
}

// Returns a copy, so a panel's coinMap does not follow later changes in the market list. The
// lookup gives a pointer to a pointer and both are tested; an empty or unknown name yields a
// default entity instead of a failure.
CoinMapEntity quantPairNamed(const std::string& name) {
    const auto* found = name.empty() ? nullptr : EXAppMarketManager::shared()->marketVm->pairNamed(name);
    return found && *found ? **found : CoinMapEntity{};
}

// Attaches the label before returning it, so callers with fixed captions can ignore the result.
// The parent must already be held by a shared pointer, which is why the panels call build() after
// construction.
std::shared_ptr<platform::UILabel> quantLabel(platform::UIView& parent, const platform::CGRect& frame,
                                              Keelbase::FontPtr font, platform::UIColorPtr color,
                                              const std::string& text = {}) {
    auto label = platform::UILabel::create(frame);
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    label->setText(text);
    parent.addSubview(label);
    return label;
}

// The placeholder is a language key, which setPlaceHolder() translates, and not the text to show.
std::shared_ptr<EXQuantAmountInputView> quantInput(platform::UIView& parent, const platform::CGRect& frame,
                                                   const char* placeholder) {
    auto input = EXQuantAmountInputView::create(frame);
    input->setPlaceHolder(std::string(placeholder));
    parent.addSubview(input);
    return input;
}

std::shared_ptr<Keelbase::RepeatButton> quantConfirm(platform::UIView& parent, const platform::CGRect& frame) {
    auto button = Keelbase::RepeatButton::create(frame);
    button->setTitle(quantText("quant_start_trade"), platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::titleColorOn(ThemeLabel::colorHighlight()), platform::UIControlStateNormal);
    button->setBackgroundColor(ThemeLabel::colorHighlight());
    button->layer()->setCornerRadius(4);
    button->titleLabel()->setFont(ThemeFont::HeadBold());
    parent.addSubview(button);
    return button;
}

// The stop section's caption, as wide as its text, and the explanation
// button right after it.
std::shared_ptr<platform::UIButton> stopCaption(platform::UIView& parent,
                                                const std::shared_ptr<platform::UILabel>& caption) {
    caption->setText(quantText("quant_stop_hign_and_low") + quantText("common_text_optionalinput"));
    auto frame = caption->frame();
    // The caption must arrive with its full row width, because 24 of it is set aside here for the
    // button. In a row from 15 to 360 the caption may take 321 and end at 336; the button then
    // covers 338 to 358 and stays inside the row. A shorter text of 150.3 is rounded up to 151, so
    // its last character is not cut, and the button starts at 168.
    const auto fitted = caption->sizeThatFits({frame.size.width - 24, frame.size.height});
    frame.size.width = std::min(frame.size.width - 24, std::ceil(fitted.width));
    caption->setFrame(frame);
    auto button = platform::UIButton::create({frame.maxX() + 2, frame.origin.y + frame.size.height / 2 - 10, 20, 20});
    // The icon is 12 points in a 20 point button, which leaves a larger area to tap. If the theme
    // has no such image, the button stays in place and still opens the explanation.
    if (auto hint = Keelbase::UIImageTheme::themeImageNamed("public_hint"))
        button->setImage(Keelbase::reSizeImage(*hint, {12, 12}), platform::UIControlStateNormal);
    button->addTarget([](platform::UIControl&, const platform::UIEvent*) { showQuantStopTip(); },
                      platform::UIControlEventTouchUpInside);
    parent.addSubview(button);
    return button;
}

}  // namespace

void showQuantStopTip() {
    auto alert = EXNormalAlert::create();
    alert->configAlert(quantText("coAgent_text_explain"), quantText("quant_stopLossProfit_tip"),
                       quantText("alert_common_iknow"), 2);
    EXAlert::showAlert(alert, 20, false);
}

// --- Amount input ---

std::shared_ptr<EXQuantAmountInputView> EXQuantAmountInputView::create(const platform::CGRect& frame) {
    return make<EXQuantAmountInputView>(frame);
}

// inputTextField shares the field the base class already holds in input_, so a change made through
// either name reaches the same object.
EXQuantAmountInputView::EXQuantAmountInputView(const platform::CGRect& frame)
    : EXInputField({.layout = EXInputFieldConfig::Layout::own,
                    .title = false,
                    .keyboard = platform::UIKeyboardType::decimalPad,
                    .highlight = EXInputFieldConfig::Highlight::fieldBorder},
                   frame),
      inputTextField(input_),
      rightLabel(platform::UILabel::create()) {}

void EXQuantAmountInputView::placeParts() {
    addSubview(inputTextField);
    addSubview(rightLabel);
}

void EXQuantAmountInputView::onCreate() {
    // The base class sets itself up first, so that the fonts, colours and border below have the
    // last word.
    EXInputField::onCreate();
    rightLabel->setFont(ThemeFont::HeadRegular());
    rightLabel->setTextColor(ThemeLabel::colorMedium());
    rightLabel->setTextAlignment(platform::NSTextAlignment::right);
    inputTextField->setFont(ThemeFont::HeadBold());
    setBackgroundColor(ThemeView::bg());
    layer()->setBorderWidth(1);
    layer()->setCornerRadius(4);
}

void EXQuantAmountInputView::layoutSubviews() {
    EXInputField::layoutSubviews();
    const auto size = bounds().size;
    // The coin takes the room its name needs, the field the rest.
    const platform::CGFloat coin =
        std::min<platform::CGFloat>(76, std::ceil(rightLabel->sizeThatFits({76, size.height}).width));
    // A field 167.5 wide with a coin name of 40 leaves 167.5 - 24 - 40 - 8 = 95.5 for typing: 12
    // at each side and 8 before the name. That gap is dropped when the name takes no room. The
    // lower bound of zero matters for the default empty frame, where the sum would be negative.
    const platform::CGFloat field = std::max<platform::CGFloat>(0, size.width - 24 - coin - (coin > 0 ? 8 : 0));
    inputTextField->setFrame({12, 0, field, size.height});
    rightLabel->setFrame({size.width - 12 - coin, 0, coin, size.height});
    // A half-width field takes its placeholder a size smaller when it would be cut.
    fitPlaceholder(inputTextField->placeholderRectForBounds({0, 0, field, size.height}).size.width);
}

// No key clears the placeholder. Layout is requested because the new text has to be fitted to the
// field's width again.
void EXQuantAmountInputView::setPlaceHolder(const std::optional<std::string>& key) {
    setPlaceholderText(key ? LanguageTools::getString(*key) : std::string(), 14);
    setNeedsLayout();
}

void EXQuantAmountInputView::updateCoinSymbol(const std::string& coin) {
    rightLabel->setText(quantCoinName(coin));
    // The code is stored as given, while the label shows its display name. The name's width
    // decides how much room the field gets, hence the new layout.
    symbol = coin;
    setNeedsLayout();
}

void EXQuantAmountInputView::clearText() {
    inputTextField->setText("");
}

void EXQuantAmountInputView::textValueChanged(const std::string& value) {
    // The panel hears the change before it is reported further, so its stored values and estimate
    // are already current when the screen reacts. The block is optional: only three inputs of the
    // custom form set it.
    if (panelTextBlock) panelTextBlock(value);
    reportValueChanged(value);
}

// --- AI panel ---

std::shared_ptr<EXQuantAIHeaderView> EXQuantAIHeaderView::create(platform::CGFloat width) {
    auto view = std::make_shared<EXQuantAIHeaderView>(platform::CGRect{0, 0, width, kHeight});
    view->build();
    return view;
}

EXQuantAIHeaderView::EXQuantAIHeaderView(const platform::CGRect& frame) : platform::UIView(frame) {}

// Positions are worked out once from the width given at creation and are not revised here if the
// width changes. The last row ends at 336 + 44 = 380, leaving 20 below it within kHeight, so a row
// added here also means raising kHeight.
void EXQuantAIHeaderView::build() {
    setBackgroundColor(ThemeView::bg());
    const platform::CGFloat w = frame().size.width;
    const platform::CGFloat half = (w - 30) / 2;
    auto caption = [&](platform::CGFloat x, platform::CGFloat y, const char* key) {
        quantLabel(*this, {x, y, half, 18}, ThemeFont::SecondaryRegular(), ThemeLabel::colorMedium(), quantText(key));
    };
    caption(15, 12, "quant_seven_annualized_yield");
    sevenAnnualizedYieldValueLabel =
        quantLabel(*this, {15, 30, half, 24}, ThemeFont::HeadBold(), Keelbase::ThemeState::success(), "0.00%");
    caption(15 + half, 12, "quant_every_profit");
    everyProfitValueLabel =
        quantLabel(*this, {15 + half, 30, half, 24}, ThemeFont::BodyRegular(), ThemeLabel::colorLite(), "--");
    caption(15, 60, "quant_price_section");
    priceSectionValueLabel =
        quantLabel(*this, {15, 78, half, 20}, ThemeFont::BodyRegular(), ThemeLabel::colorLite(), "--");
    caption(15 + half, 60, "quant_grid_number");
    gridAmountValueLabel =
        quantLabel(*this, {15 + half, 78, half, 20}, ThemeFont::BodyRegular(), ThemeLabel::colorLite(), "--");
    caption(15, 108, "quant_invest_amount");
    quoteAmountInputView = quantInput(*this, {15, 128, w - 30, 44}, "quant_invest_amount");
    useOwnBaseLabel = quantLabel(*this, {15, 180, w - 90, 24}, ThemeFont::BodyRegular(), ThemeLabel::colorLite(),
                                 quantText("quant_use_own_base"));
    useOwnBaseSwitch = EXSwitch::create({w - 63, 180, 48, 24});
    addSubview(useOwnBaseSwitch);
    stopTitle = quantLabel(*this, {15, 212, w - 30, 18}, ThemeFont::SecondaryRegular(), ThemeLabel::colorMedium());
    tipBtn = stopCaption(*this, stopTitle);
    stopLowInputView = quantInput(*this, {15, 232, half - 5, 44}, "quant_stop_low_price");
    // With a width of 375, half is 172.5: the left input ends at 182.5, and this one runs from
    // 192.5 to 360. That leaves a gap of 10 and the same margin of 15 on both sides.
    stopHighInputView = quantInput(*this, {20 + half, 232, half - 5, 44}, "quant_stop_high_price");
    caption(15, 286, "assets_text_available");
    assetsAvailableValueLabel =
        quantLabel(*this, {15, 304, w - 30, 20}, ThemeFont::BodyRegular(), ThemeLabel::colorLite(), "--");
    assetsAvailableValueLabel->setAdjustsFontSizeToFitWidth(true);
    confirmButton = quantConfirm(*this, {15, 336, w - 30, 44});
}

// Reads coinSymbol for the label of the own-coin switch, so the new symbol must be stored before
// this runs. Typed amounts and the balance line are left alone.
void EXQuantAIHeaderView::resetProposal() {
    priceSectionValueLabel->setText("--");
    gridAmountValueLabel->setText("--");
    everyProfitValueLabel->setText("--");
    sevenAnnualizedYieldValueLabel->setTextColor(Keelbase::ThemeState::success());
    sevenAnnualizedYieldValueLabel->setText("0.00%");
    useOwnBaseSwitch->setSelected(false);
    useOwnBaseLabel->setText(quantText("quant_use_own_base") + quantCoinName(coinSymbol));
}

// base is the coin that the amounts and stop prices are entered in, and it is paired with
// marketAmount in the balance line. Both names are stored first because the calls below read them.
void EXQuantAIHeaderView::updateSymbols(const std::string& coin, const std::string& base) {
    coinSymbol = coin;
    baseSymbol = base;
    for (const auto& input : {quoteAmountInputView, stopLowInputView, stopHighInputView}) input->updateCoinSymbol(base);
    resetProposal();
    // Without a saved login there are no balances to wait for, so the dashes are written at once.
    // Otherwise the line is left for updateBalances().
    if (!savedLoginToken()) updateBalances("--", "--");
}

// The parameters come coin first, but the text puts the market side first: "0.5" and "120" are
// shown as 120 of baseSymbol, then 0.5 of coinSymbol.
void EXQuantAIHeaderView::updateBalances(const std::string& coinAmount, const std::string& marketAmount) {
    assetsAvailableValueLabel->setText(
        Keelbase::joinedText({marketAmount, quantCoinName(baseSymbol), coinAmount, quantCoinName(coinSymbol)}));
}

void EXQuantAIHeaderView::updateStrategyInfo(const EXQuantAIStrategyInfoDataModel& info) {
    // The pair comes from the proposal's own symbol and not from the names given to
    // updateSymbols(). It is looked up first because the input precision, the price digits and the
    // coin name below all depend on it.
    coinMap = quantPairNamed(info.symbol);
    for (const auto& input : {quoteAmountInputView, stopLowInputView, stopHighInputView})
        input->decimal = coinMap.price;
    sevenAnnualizedYieldValueLabel->setTextColor(quant::yieldColor(info.sevenAnnualizedYield));
    sevenAnnualizedYieldValueLabel->setText(quant::yieldText(info.sevenAnnualizedYield));
    // Has the form min%~max%(note). It is written before the grid is tested, as is the yield, so
    // both appear even for a proposal that carries no grid.
    everyProfitValueLabel->setText(quant::formatAmount(info.everyProfitMin, 2) + "%~" +
                                   quant::formatAmount(info.everyProfitMax, 2) + "%(" +
                                   quantText("quant_profitNoFee_tip") + ")");
    if (!info.configParamMap) {
        // A proposal without a grid shows none, never the previous one's.
        priceSectionValueLabel->setText("--");
        gridAmountValueLabel->setText("--");
        useOwnBaseSwitch->setSelected(false);
        return;
    }
    const auto& grid = *info.configParamMap;
    const int p = coinMap.priceDecimal();
    useOwnBaseLabel->setText(quantText("quant_use_own_base") + quantCoinName(coinMap.coinName));
    priceSectionValueLabel->setText(quant::decimalString(grid.lowestPrice, p) + "~" +
                                    quant::decimalString(grid.highestPrice, p));
    gridAmountValueLabel->setText(grid.gridNumber);
    // The flag arrives as text: exactly "1" turns the switch on, and anything else, an empty value
    // included, turns it off.
    useOwnBaseSwitch->setSelected(grid.useOwnBase == "1");
}

// Builds the whole text again on each call, so repeated updates replace the bracketed minimum and
// do not pile up. An empty amount removes the bracket. The name comes from coinMap, which
// updateStrategyInfo() sets.
void EXQuantAIHeaderView::updateBaseAmount(const std::string& amount) {
    std::string text = quantText("quant_use_own_base") + quantCoinName(coinMap.coinName);
    if (!amount.empty()) text += "(" + quantText("grid_need_least_tips") + amount + ")";
    useOwnBaseLabel->setText(text);
}

// Clears what the user typed and keeps the proposal on show. The balances are reset only on
// request, so a form can be emptied while its figures stay valid.
void EXQuantAIHeaderView::resetInputs(bool clearAvailable) {
    if (clearAvailable) updateBalances("--", "--");
    for (const auto& input : {quoteAmountInputView, stopLowInputView, stopHighInputView}) input->clearText();
}

// --- Custom panel ---

std::shared_ptr<EXQuantCustomHeaderView> EXQuantCustomHeaderView::create(platform::CGFloat width) {
    auto view = std::make_shared<EXQuantCustomHeaderView>(platform::CGRect{0, 0, width, kHeight});
    // Building has to wait until the shared pointer exists: build() calls shared_from_this(),
    // which would throw inside the constructor.
    view->build();
    return view;
}

EXQuantCustomHeaderView::EXQuantCustomHeaderView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXQuantCustomHeaderView::build() {
    setBackgroundColor(ThemeView::bg());
    const platform::CGFloat w = frame().size.width;
    const platform::CGFloat half = (w - 30) / 2;
    auto caption = [&](platform::CGFloat y, const std::string& text) {
        quantLabel(*this, {15, y, w - 30, 18}, ThemeFont::BodyRegular(), ThemeLabel::colorMedium(), text);
    };
    caption(10, quantText("quant_price_section"));
    lowPriceInputView = quantInput(*this, {15, 30, half - 5, 44}, "quant_low_price");
    highPriceInputView = quantInput(*this, {20 + half, 30, half - 5, 44}, "quant_high_price");
    caption(82, quantText("quant_grid_number"));
    gridAmountTextField = quantInput(*this, {15, 102, half - 5, 44}, "quant_grid_number");
    // The grid number is a whole number, so the decimal keyboard that every amount input starts
    // with is replaced.
    gridAmountTextField->inputTextField->setKeyboardType(platform::UIKeyboardType::numberPad);
    // Takes the place of the placeholder that quantInput() has just set, so it must come after it.
    Keelbase::setPlaceHolderAtt(*gridAmountTextField->inputTextField, "2-100", ThemeLabel::colorDark(), 16);
    gridTypeOneButton = platform::UIButton::create({20 + half, 106, half / 2 - 5, 36});
    // With a width of 375 the first button spans 192.5 to 273.75 and the second 283.75 to 360,
    // ending level with the inputs. Both are 36 high at 106, centred on the 44 high input at 102.
    gridTypeTwoButton = platform::UIButton::create({25 + half + half / 2, 106, half / 2 - 10, 36});
    // The panel owns the buttons and inputs, and they own these handlers. A strong pointer in a
    // handler would close that circle and keep the panel alive for good.
    std::weak_ptr<EXQuantCustomHeaderView> weak = std::static_pointer_cast<EXQuantCustomHeaderView>(shared_from_this());
    for (const auto& button : {gridTypeOneButton, gridTypeTwoButton}) {
        button->titleLabel()->setFont(ThemeFont::BodyRegular());
        button->layer()->setCornerRadius(4);
        button->layer()->setBorderWidth(0.5);
        addSubview(button);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                // The cast holds because this handler is attached to the two grid type buttons and
                // nothing else.
                if (auto self = weak.lock()) self->updateSelectedTypeWithBtn(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    gridTypeOneButton->setTitle(quantText("quant_grid_line_type1"), platform::UIControlStateNormal);
    gridTypeTwoButton->setTitle(quantText("quant_grid_line_type2"), platform::UIControlStateNormal);
    profitsLabel = quantLabel(*this, {15, 152, w - 30, 20}, ThemeFont::BodyRegular(), ThemeLabel::colorLite(),
                              quant::profitPlaceholder());
    profitsLabel->setAdjustsFontSizeToFitWidth(true);
    caption(180, quantText("quant_invest_amount"));
    quoteAmountInputView = quantInput(*this, {15, 200, w - 30, 44}, "quant_invest_amount");
    useOwnBaseLabel = quantLabel(*this, {15, 252, w - 90, 24}, ThemeFont::BodyRegular(), ThemeLabel::colorLite(),
                                 quantText("quant_use_own_base"));
    useOwnBaseSwitch = EXSwitch::create({w - 63, 252, 48, 24});
    addSubview(useOwnBaseSwitch);
    stopLowTitle = quantLabel(*this, {15, 286, w - 30, 18}, ThemeFont::BodyRegular(), ThemeLabel::colorMedium());
    tipBtn = stopCaption(*this, stopLowTitle);
    stopLowInputView = quantInput(*this, {15, 306, half - 5, 44}, "quant_stop_low_price");
    stopHighInputView = quantInput(*this, {20 + half, 306, half - 5, 44}, "quant_stop_high_price");
    caption(360, quantText("assets_text_available"));
    assetsAvailableValueLabel =
        quantLabel(*this, {15, 380, w - 30, 20}, ThemeFont::BodyRegular(), ThemeLabel::colorLite(), "--");
    assetsAvailableValueLabel->setAdjustsFontSizeToFitWidth(true);
    confrimBtn = quantConfirm(*this, {15, 414, w - 30, 44});
    // Type one is the starting choice. No gridLineChangeBlock can be set yet at this point, so
    // nobody is told of it: a screen that assigns the block later has to take "1" as the initial
    // type itself. It comes after profitsLabel and both buttons exist because the method may touch
    // them all.
    updateSelectedTypeWithBtn(*gridTypeOneButton);
    // Only these three values enter the estimate; the investment and the stop prices do not, so
    // their inputs get no panel block.
    for (const auto& input : {lowPriceInputView, highPriceInputView, gridAmountTextField}) {
        input->panelTextBlock = [weak](const std::string&) {
            if (auto self = weak.lock()) self->priceInputsChanged();
        };
    }
}

// Reads all three fields on every change, since the block does not say which one was edited. The
// values are kept in members so that a change of grid type can calculate again without reading the
// fields. While any of them is blank, the placeholder stands in for an estimate.
void EXQuantCustomHeaderView::priceInputsChanged() {
    low = lowPriceInputView->inputTextField->text();
    high = highPriceInputView->inputTextField->text();
    gridNumber = gridAmountTextField->inputTextField->text();
    if (low.empty() || high.empty() || gridNumber.empty()) {
        profitsLabel->setText(quant::profitPlaceholder());
        return;
    }
    updateProfits(high, low, gridNumber);
}

void EXQuantCustomHeaderView::updateSelectedTypeWithBtn(const platform::UIButton& button) {
    // Compares addresses, so the argument must be one of the panel's own buttons; any other would
    // count as type two.
    const bool one = &button == gridTypeOneButton.get();
    // Called before the selection below changes, so code in the block should use the value it is
    // given and not the buttons' selected state. Tapping the type already chosen reports it again.
    if (gridLineChangeBlock) gridLineChangeBlock(one ? "1" : "2");
    const auto& chosen = one ? gridTypeOneButton : gridTypeTwoButton;
    const auto& other = one ? gridTypeTwoButton : gridTypeOneButton;
    chosen->setSelected(true);
    other->setSelected(false);
    chosen->layer()->setBorderColor(ThemeView::highlight());
    // The accent marks the chosen type's border; its title stays dark enough to read.
    chosen->setTitleColor(ThemeLabel::colorLite(), platform::UIControlStateNormal);
    chosen->setTitleColor(ThemeLabel::colorLite(), platform::UIControlStateSelected);
    other->layer()->setBorderColor(ThemeLabel::colorMedium());
    other->setTitleColor(one ? ThemeLabel::colorMedium() : Keelbase::themeColor("text2"),
                         platform::UIControlStateNormal);
    // Has to follow the setSelected() calls, because updateProfits() picks its formula from the
    // selected state of the first button.
    if (!high.empty() && !low.empty() && !gridNumber.empty()) updateProfits(high, low, gridNumber);
}

// The fee is read at the time of the call, so setting it does not refresh an estimate already
// shown. The label is rewritten every time, but subscribers receive a value only when the estimate
// has one to publish.
void EXQuantCustomHeaderView::updateProfits(const std::string& h, const std::string& l, const std::string& n) {
    const auto estimate =
        gridTypeOneButton->isSelected() ? quant::arithmeticProfit(h, l, n, fee) : quant::geometricProfit(h, l, n, fee);
    if (estimate.published) minProfitPublish.onNext(*estimate.published);
    profitsLabel->setText(estimate.text + "(" + quantText("trading_fee_deducted") + ")");
}

// Takes a single pair name and gets both coin names from the lookup, unlike the AI form, which is
// handed them. Text already typed is kept, and the balance line shows the new names only after the
// next updateBalances().
void EXQuantCustomHeaderView::updateSymbol(const std::string& name) {
    coinMap = quantPairNamed(name);
    coinSymbol = coinMap.coinName;
    marketSymbol = coinMap.marketName;
    // The grid number input is left out of both loops: it holds a count, so it needs neither the
    // pair's precision nor a coin name beside it.
    for (const auto& input :
         {lowPriceInputView, highPriceInputView, stopLowInputView, stopHighInputView, quoteAmountInputView})
        input->decimal = coinMap.price;
    useOwnBaseLabel->setText(quantText("quant_use_own_base") + quantCoinName(coinSymbol));
    for (const auto& input :
         {quoteAmountInputView, stopLowInputView, stopHighInputView, lowPriceInputView, highPriceInputView})
        input->updateCoinSymbol(marketSymbol);
    useOwnBaseSwitch->setSelected(false);
}

// Uses the names stored by updateSymbol(), so that has to run first for the amounts to stand
// beside the right coins.
void EXQuantCustomHeaderView::updateBalances(const std::string& coinAmount, const std::string& marketAmount) {
    assetsAvailableValueLabel->setText(
        Keelbase::joinedText({marketAmount, quantCoinName(marketSymbol), coinAmount, quantCoinName(coinSymbol)}));
}

void EXQuantCustomHeaderView::updateBaseAmount(const std::string& amount) {
    std::string text = quantText("quant_use_own_base") + quantCoinName(coinMap.coinName);
    if (!amount.empty()) text += "(" + quantText("grid_need_least_tips") + amount + ")";
    useOwnBaseLabel->setText(text);
}

void EXQuantCustomHeaderView::resetInputs(bool clearAvailable) {
    if (clearAvailable) updateBalances("--", "--");
    for (const auto& input : {lowPriceInputView, highPriceInputView, gridAmountTextField, stopLowInputView,
                              stopHighInputView, quoteAmountInputView})
        input->clearText();
    // clearText() runs no block, so priceInputsChanged() is not called and the placeholder has to
    // be put back here.
    profitsLabel->setText(quant::profitPlaceholder());
}

}  // namespace Tradehall
