/*
 * Runs the form that places an order against one advert, from typed amount to created order. The
 * views are built first, then bound to orderVm_, and the advert is requested last; until it
 * arrives wantedModel is empty and the counterpart stays at zero. Typing, a change of mode, the
 * fill-maximum button and the advert's arrival all end in recalculateCounterpart(), which sets the
 * line under the field and, through the limit check, the place button. Placing stops the form's
 * countdown, a failure that leaves the form open starts it again, and its end closes the form.
 */
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"

#include <algorithm>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NSStringCaculateValues.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/sheets/EXSelectionTitleBar.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

namespace {

// Reads a precision sent as text. An empty text, a sign or other non-digit, or more than three
// characters gives the fallback: "8" gives 8, while "-1" and "1000" give the fallback. The length
// limit also keeps std::stoi from throwing on a huge number.
int placingInt(const std::string& text, int fallback) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 3) return fallback;
    return std::stoi(text);
}

// Neither value nor unit may view into line itself, because the resize and the copies overwrite it
// while they are still being read.
void placingLine(std::string& line, std::string_view value, std::string_view unit) {
    static constexpr std::string_view kAbout = "≈";
    // Written over the last line, whose room it reuses: the line is typed
    // into on every key.
    line.resize(kAbout.size() + value.size() + 1 + unit.size());
    // The copies below fill exactly the size set above, counted in bytes: for "12.50" and "USD"
    // that is the sign's own bytes plus 5, 1 and 3. A piece added here must be added to the resize
    // too, or the writes run past the end.
    char* p = line.data();
    p = std::copy(kAbout.begin(), kAbout.end(), p);
    p = std::copy(value.begin(), value.end(), p);
    *p++ = ' ';
    std::copy(unit.begin(), unit.end(), p);
}

}  // namespace

// Convenience form that returns a fresh result; the overload below does the work and lets a caller
// reuse the strings of an earlier one.
EXOTCCounterpart otcRecalculateCounterpart(OTCPaymentType mode, std::string_view text, std::string_view price,
                                           int coinPrecision, int fiatPrecision, std::string_view coinName,
                                           std::string_view payCoin) {
    EXOTCCounterpart counterpart;
    otcRecalculateCounterpart(counterpart, mode, text, price, coinPrecision, fiatPrecision, coinName, payCoin);
    return counterpart;
}

// Fills out with the other side of the trade. At a price of 7, a typed volume of 10 gives 70 in
// the pay currency, and a typed 70 of money gives 10 coins. The text and price must not view into
// out, whose strings are rewritten along the way.
void otcRecalculateCounterpart(EXOTCCounterpart& out, OTCPaymentType mode, std::string_view text,
                               std::string_view price, int coinPrecision, int fiatPrecision, std::string_view coinName,
                               std::string_view payCoin) {
    const bool byVolume = mode == OTCPaymentType::paymentVolume;
    // The kit's product or quotient, cut and padded straight from its value:
    // what DecimalString1 makes of the kit's text, without writing that text.
    const auto value = byVolume ? Keelbase::productOfTexts(price, text, coinPrecision)
                                : Keelbase::quotientOfTexts(text, price, coinPrecision);
    // A product is worked out at the coin's precision and then written at the currency's; a
    // quotient uses the coin's precision for both.
    Keelbase::writeDecimalString1(out.caculateResult, value, byVolume ? fiatPrecision : coinPrecision);
    placingLine(out.line, out.caculateResult, byVolume ? payCoin : coinName);
    // The limits are stated in money, so this is the computed total when a volume was typed and
    // the typed text itself when money was. In the example above it stands for 70 either way.
    out.limitAmount.clear();
    out.limitAmount.append(byVolume ? std::string_view(out.caculateResult) : text);
}

// Expects an amount in the pay currency, which is what limitAmount holds in both modes; a coin
// volume passed here would be measured against the wrong unit. Both limits have to hold.
bool otcAmountWithinLimits(const std::string& amount, const std::string& minTrade, const std::string& maxTrade) {
    // An empty maximum counts as 0, so no amount above 0 passes.
    return !Keelbase::isBig(amount, maxTrade) && !Keelbase::isBig(minTrade, amount);
}

// Gives the text for the field when the user asks for the most the trade allows. A seller is bound
// by both the balance and the advert's maximum, a buyer by the maximum alone. Any other side gets
// an empty text.
std::string otcFillMaximum(OTCTradeType side, OTCPaymentType mode, const EXOTCWantedModel& a, int coinPrecision,
                           int fiatPrecision, int fiatCoinPrecision) {
    const bool byMoney = mode == OTCPaymentType::paymentMoney;
    if (side == OTCTradeType::otcsell) {
        if (byMoney) {
            // The balance is turned into money first, so it can be compared with the maximum. With
            // a balance of 100 at a price of 7 it is worth 700: a maximum of 500 gives 500, a
            // maximum of 1000 gives 700.
            const auto worth = Keelbase::stringByMultiplyingBy(a.currentUserBanlance, a.price, coinPrecision);
            return Keelbase::isBig(worth, a.maxTrade) ? a.maxTrade : Keelbase::DecimalString1(worth, fiatCoinPrecision);
        }
        // Here the maximum is turned into coins instead. A maximum of 700 at a price of 7 allows
        // 100 coins, so a balance of 40 fills in 40 and a balance of 250 fills in 100.
        const auto most = Keelbase::stringByDividingBy(a.maxTrade, a.price, coinPrecision);
        return Keelbase::isBig(a.currentUserBanlance, most)
                   ? most
                   : Keelbase::DecimalString1(a.currentUserBanlance, coinPrecision);
    }
    if (side == OTCTradeType::otcbuy)
        return byMoney ? Keelbase::DecimalString1(a.maxTrade, fiatPrecision)
                       : Keelbase::stringByDividingBy(a.maxTrade, a.price, coinPrecision);
    return {};
}

// Needs a shared_ptr to own the screen already, so it cannot be called from the constructor, where
// shared_from_this() throws. The cast is there because the base class hands back its own type.
std::weak_ptr<EXOTCCreateOrderVC> EXOTCCreateOrderVC::weakSelf() {
    return std::static_pointer_cast<EXOTCCreateOrderVC>(shared_from_this());
}

// Asks with an empty coin name until the advert is in, so a value read early must be read again
// once it arrives.
int EXOTCCreateOrderVC::coinPrecision() const {
    return EXAppMarketManager::shared()->coinShowPrecision(wantedModel ? wantedModel->coin : std::string());
}

int EXOTCCreateOrderVC::fiatPrecision() const {
    const auto fiat = wantedModel ? wantedModel->payCoin : std::string();
    // Falls back to 4 digits when the currency's precision is empty or not a plain number of up to
    // three digits.
    return placingInt(EXAppMarketManager::shared()->currencyModel(fiat).coin_fiat_precision, 4);
}

std::string EXOTCCreateOrderVC::coinName() const {
    return otcCoinShowName(wantedModel ? wantedModel->coin : std::string());
}

// The title starts blank, since the coin is not known yet; applyAdvert() sets the real one.
void EXOTCCreateOrderVC::setNavCustomV() {
    setTitle("", nullptr, nullptr);
}

// The order matters. The notices are built before the info block because their height decides
// where it goes, and the views exist before bindModel(), whose handlers write to them. The request
// goes last, when the callbacks for its answer are in place.
void EXOTCCreateOrderVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    auto weak = weakSelf();
    buildInputs(weak);
    buildInfo(buildNotices());
    buildFooter(weak);
    bindModel(weak);
    requestAdvertDetail();
}

// The price or volume choice, the price and the amount field.
void EXOTCCreateOrderVC::buildInputs(const std::weak_ptr<EXOTCCreateOrderVC>& weak) {
    const double width = platform::UIScreen::mainScreen().bounds().size.width;
    auto content = contentView();
    const bool selling = tradeType == OTCTradeType::otcsell;
    selectionTitleBar = EXSelectionTitleBar::create({0, 0, width, 44});
    selectionTitleBar->setTitles(
        {LanguageTools::getString(selling ? "otc_action_sellByPrice" : "otc_action_buyByPrice"),
         LanguageTools::getString(selling ? "otc_action_sellByVolume" : "otc_action_buyByVolume")},
        {Keelbase::ThemeLabel::colorHighlight(), Keelbase::ThemeLabel::colorHighlight()});
    // The indexes follow the order of the titles above: 0 is by money, 1 is by volume. Reordering
    // the titles means changing this mapping as well; other indexes are ignored.
    selectionTitleBar->titleBarCallback = [weak](int index) {
        auto s = weak.lock();
        if (!s || index < 0 || index > 1) return;
        s->rx_paymentType.accept(index == 0 ? OTCPaymentType::paymentMoney : OTCPaymentType::paymentVolume);
    };
    content->addSubview(selectionTitleBar);
    priceLabel = platform::UILabel::create();
    priceLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    priceLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    priceLabel->setFrame({15, 54, width - 30, 24});
    content->addSubview(priceLabel);
    userInputField = EXOTCTradeTextField::create({15, 88, width - 30, 96});
    userInputField->actionBtn->setTitle(LanguageTools::getString("common_action_sendall"),
                                        platform::UIControlStateNormal);
    // Holds the screen weakly, because the screen owns the field and the field keeps this closure;
    // a strong pointer would tie them in a cycle.
    userInputField->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto s = weak.lock()) s->recalculateCounterpart(text);
    };
    userInputField->sendAllCallback = [weak] {
        if (auto s = weak.lock()) s->fillMaximum();
    };
    content->addSubview(userInputField);
}

// Under the field, the seller's balance or the buyer's notice; returns how far
// a notice longer than its line pushes what follows down.
double EXOTCCreateOrderVC::buildNotices() {
    const double width = platform::UIScreen::mainScreen().bounds().size.width;
    auto content = contentView();
    const bool selling = tradeType == OTCTradeType::otcsell;
    advanceLab = platform::UILabel::create();
    advanceLab->setFont(Keelbase::ThemeFont::SecondaryRegular());
    advanceLab->setTextColor(Keelbase::ThemeLabel::colorMedium());
    advanceLab->setFrame({15, 188, width - 30, 20});
    // This label and the notice below take up the same place at y 188. One shows for a sell and
    // the other can show for a buy, so they do not overlap.
    advanceLab->setHidden(!selling);
    content->addSubview(advanceLab);
    otcTipView = platform::UIView::create(platform::CGRect{15, 188, width - 30, 20});
    otcTipView->setBackgroundColor(Keelbase::ThemeView::bg());
    withdrawTipLabel = platform::UILabel::create();
    withdrawTipLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    withdrawTipLabel->setTextColor(Keelbase::ThemeState::warning());
    withdrawTipLabel->setText(LanguageTools::getString("otc_tip_withdrawLimitTime"));
    // Zero lines means no limit, which lets the label wrap and makes the measured height below the
    // full height of the text.
    withdrawTipLabel->setNumberOfLines(0);
    otcTipView->addSubview(withdrawTipLabel);
    otcTipView->setHidden(tradeType != OTCTradeType::otcbuy ||
                          OTCPulbicManager::shared()->publicInfo.wind_control_switch != "1");
    // A notice longer than its line wraps, and what follows it moves down by the lines it adds.
    const double tipHeight =
        otcTipView->isHidden() ? 20 : std::max(20.0, withdrawTipLabel->sizeThatFits({width - 30, 0}).height);
    otcTipView->setFrame({15, 188, width - 30, tipHeight});
    withdrawTipLabel->setFrame(otcTipView->bounds());
    content->addSubview(otcTipView);
    // The extra height over one 20-point line. A notice 52 points high returns 32, so the info
    // block moves from 216 to 248 and the hint from 350 to 382; a hidden notice returns 0.
    return tipHeight - 20;
}

// The trade's figures and the hint on cancelling, `belowTip` lower for a long notice.
void EXOTCCreateOrderVC::buildInfo(double belowTip) {
    const double width = platform::UIScreen::mainScreen().bounds().size.width;
    auto content = contentView();
    tradingInfoView = EXTradingWithInfoView::create();
    tradingInfoView->setFrame({15, 216 + belowTip, width - 30, 120});
    content->addSubview(tradingInfoView);
    tipContent = platform::UILabel::create();
    tipContent->setFont(Keelbase::ThemeFont::SecondaryRegular());
    tipContent->setTextColor(Keelbase::ThemeLabel::colorMedium());
    tipContent->setNumberOfLines(0);
    // An empty setting shows as "3" in the hint, so the sentence does not end up with a gap.
    const auto& cancels = OTCPulbicManager::shared()->publicInfo.otc_order_cancel_max_num;
    // A downloaded text only has its placeholders filled; it is never a format string.
    tipContent->setText(Keelbase::formatWithArguments(LanguageTools::getString("otc_tip_tradeHintContent"),
                                                      {cancels.empty() ? std::string("3") : cancels}));
    tipContent->setFrame({15, 350 + belowTip, width - 30, 80});
    content->addSubview(tipContent);
}

// Cancel and place, with the form's lifetime counting down.
void EXOTCCreateOrderVC::buildFooter(const std::weak_ptr<EXOTCCreateOrderVC>& weak) {
    auto content = contentView();
    footerBtn = EXCountDownBtnFooter::create();
    content->addSubview(footerBtn);
    constraints::makeConstraints(footerBtn, [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(64);
    });
    footerBtn->setTitles(LanguageTools::getString("common_text_btnCancel"),
                         LanguageTools::getString("otc_action_placeOrder"));
    footerBtn->rightBtnCallback = [weak] {
        if (auto s = weak.lock()) s->placeOrder();
    };
    // Leaves without asking and sends nothing; an order already out is not called back by this
    // button.
    footerBtn->leftBtnCallback = [weak] {
        if (auto s = weak.lock(); s && s->navigationController())
            s->navigationController()->popViewControllerAnimated(true);
    };
    // The first value is the state at the time of subscribing, not an expiry. Without the skip, a
    // footer that begins as stopped would close the form as soon as it opened.
    footerBtn->countDownStopped.asObservable()
        .skip(1)
        .subscribe([weak](bool stopped) {
            auto s = weak.lock();
            if (!s || !stopped) return;
            // The password sheet from placeOrder() may be open when time runs out; it is dismissed
            // so that it does not outlive the form it belongs to.
            Keelbase::KeelbaseAlert::dismiss();
            if (auto nav = s->navigationController()) nav->popViewControllerAnimated(true);
        })
        .disposed(bag_);
    // Started after the subscription above, so the end of the countdown has a listener.
    footerBtn->startCountDown();
}

// Connects the model's answers to the screen. The callbacks are stored in orderVm_, which the
// screen holds, so they capture the screen weakly and do nothing once it is gone.
void EXOTCCreateOrderVC::bindModel(const std::weak_ptr<EXOTCCreateOrderVC>& weak) {
    // Nothing in the amounts has changed here; the recalculation is for the limit check at its
    // end, which reads orderVm_->sending() and sets the place button to match.
    orderVm_->onHeldChanged = [weak] {
        if (auto s = weak.lock()) s->recalculateCounterpart(s->userInputField->input()->text());
    };
    orderVm_->onAdvert = [weak](const EXOTCWantedModel& model) {
        if (auto s = weak.lock()) s->applyAdvert(model);
    };
    orderVm_->onPlaced = [weak](const std::string& sequence) {
        if (auto s = weak.lock()) s->showCreatedOrder(sequence);
    };
    orderVm_->onRefused = [weak](int code, const std::string& message) {
        if (auto s = weak.lock()) s->handleOrderError(code, message);
    };
    // Not placed: the form takes the order again, and its lifetime goes on.
    orderVm_->onNotPlaced = [weak] {
        if (auto s = weak.lock()) s->footerBtn->startCountDown();
    };
    // The relay hands its current mode to a new subscriber at once, so this also sets the field's
    // first title, precision and placeholder, before any advert is known.
    rx_paymentType.asObservable()
        .subscribe([weak](OTCPaymentType mode) {
            if (auto s = weak.lock()) s->applyInputMode(mode);
        })
        .disposed(bag_);
}

// Copies the screen's advert id and side into the model on every call, as both may be set after
// construction. Use this rather than orderVm_ for requests that depend on them, or the model works
// with the values it was last given.
EXOTCCreateOrderVm& EXOTCCreateOrderVC::vm() {
    orderVm_->setAdvertId(advertId);
    orderVm_->tradeType = tradeType;
    return *orderVm_;
}

void EXOTCCreateOrderVC::requestAdvertDetail() {
    vm().requestAdvertDetail();
}

void EXOTCCreateOrderVC::applyAdvert(const EXOTCWantedModel& model) {
    // Stored first, because coinName(), fiatPrecision(), coinPrecision() and applyInputMode()
    // below all read wantedModel.
    wantedModel = model;
    const std::string side = !tradeType                            ? std::string()
                             : *tradeType == OTCTradeType::otcsell ? LanguageTools::getString("otc_action_sell")
                                                                   : LanguageTools::getString("otc_action_buy");
    setTitle(side + " " + coinName(), nullptr, nullptr);
    userInputField->symbol = model.coin;
    // The mode was applied once without an advert, with an empty coin and currency. Applying it
    // again puts in the real names and precisions and keeps the mode the user has chosen.
    applyInputMode(rx_paymentType.value());
    const auto fiat = fiatPrecision();
    priceLabel->setText(LanguageTools::getString("otc_text_price") + "(" + model.payCoin + ")  " +
                        Keelbase::DecimalString1(model.price, fiat) + " " + model.payCoin);
    tradingInfoView->configure(model);
    userInputField->bottomRightLabel->setText(
        Keelbase::joinedText({LanguageTools::getString("otc_text_priceLimit"),
                              Keelbase::DecimalString1(model.minTrade, fiat), model.payCoin}) +
        "-" + Keelbase::joinedText(Keelbase::DecimalString1(model.maxTrade, fiat), model.payCoin));
    if (tradeType == OTCTradeType::otcsell) {
        // The figure stands apart from its caption and its coin.
        advanceLab->setText(LanguageTools::getString(otcFiatTradeOpen() ? "otc_asset_availableBalance_forotc"
                                                                        : "otc_asset_availableBalance") +
                            ": " + Keelbase::DecimalString1(model.currentUserBanlance, coinPrecision()) + " " +
                            coinName());
    }
    recalculateCounterpart(userInputField->input()->text());
}

// Sets up the field for the unit now being typed: the coin for a volume, the pay currency for
// money. It touches the field's settings and captions and leaves the typed text as it is, so 70
// typed as money is read as 70 coins after a change of mode.
void EXOTCCreateOrderVC::applyInputMode(OTCPaymentType mode) {
    const bool buying = tradeType == OTCTradeType::otcbuy;
    const auto payCoin = wantedModel ? wantedModel->payCoin : std::string();
    if (mode == OTCPaymentType::paymentVolume) {
        userInputField->decimalType = DecimalType::coin;
        userInputField->decimal = std::to_string(coinPrecision());
        userInputField->setTitleText(LanguageTools::getString("charge_text_volume") + coinName());
        userInputField->setPlaceholderText(
            LanguageTools::getString(buying ? "otc_tip_inputWishVolume" : "otc_tip_inputWishSellVolume"), 14);
    } else {
        userInputField->decimalType = DecimalType::cny;
        userInputField->decimal = EXAppMarketManager::shared()->currencyModel(payCoin).coin_fiat_precision;
        userInputField->setTitleText(LanguageTools::getString("otc_text_orderTotal") + "(" + payCoin + ")");
        userInputField->setPlaceholderText(
            LanguageTools::getString(buying ? "otc_tip_inputWishPrice" : "otc_tip_inputWishSellPrice"), 14);
    }
    // The counterpart follows the text the field holds now, never a stale empty one.
    recalculateCounterpart(userInputField->input()->text());
}

// The common end of every change to the form. Without an advert there is no price, so it shows
// zero and returns, leaving the place button and caculateResult as they were.
void EXOTCCreateOrderVC::recalculateCounterpart(const std::string& text) {
    if (!wantedModel) {
        userInputField->bottomLeftLabel->setText("≈ 0");
        return;
    }
    otcRecalculateCounterpart(counterpart_, rx_paymentType.value(), text, wantedModel->price, coinPrecision(),
                              fiatPrecision(), coinName(), wantedModel->payCoin);
    // Checked in money whichever unit was typed. The result is also kept in caculateResult, which
    // submitOrder() sends as the other half of the order.
    checkAmountLimits(counterpart_.limitAmount);
    caculateResult = counterpart_.caculateResult;
    userInputField->bottomLeftLabel->setText(counterpart_.line);
}

void EXOTCCreateOrderVC::checkAmountLimits(const std::string& amount) {
    auto& place = *footerBtn->rightBtn;
    // Emptiness is read from the field and not from the amount, since in volume mode the amount is
    // a computed total. An empty field turns the button off but keeps the limits in their normal
    // colour, as nothing wrong was typed.
    if (userInputField->input()->text().empty()) {
        place.setEnabled(false);
        userInputField->bottomRightLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
        return;
    }
    if (!wantedModel) return;
    const bool within = otcAmountWithinLimits(amount, wantedModel->minTrade, wantedModel->maxTrade);
    userInputField->bottomRightLabel->setTextColor(within ? Keelbase::ThemeLabel::colorMedium()
                                                          : Keelbase::ThemeState::fail());
    // Both conditions are needed: without the second, typing a valid amount while an order is out
    // would turn the button on again.
    place.setEnabled(within && !orderVm_->sending());
}

void EXOTCCreateOrderVC::fillMaximum() {
    // With no side chosen there is no maximum to work out, so the field keeps its text.
    if (!tradeType || *tradeType == OTCTradeType::none) return;
    if (wantedModel) {
        // Taken from coin_precision, a different setting from the one fiatPrecision() reads;
        // otcFillMaximum() uses it when a seller's whole balance fits under the maximum in money
        // mode.
        const auto fiatCoin =
            placingInt(EXAppMarketManager::shared()->currencyModel(wantedModel->payCoin).coin_precision, 4);
        userInputField->setInputText(otcFillMaximum(*tradeType, rx_paymentType.value(), *wantedModel, coinPrecision(),
                                                    fiatPrecision(), fiatCoin));
    }
    // Recalculated here directly, so the line and the button follow the new text whether or not
    // setting it reports a change.
    recalculateCounterpart(userInputField->input()->text());
}

// A buy is submitted at once without a password; a sell first asks for one in a sheet and submits
// from its callback. A held form is refused before the sheet opens, so the user does not type a
// password for nothing.
void EXOTCCreateOrderVC::placeOrder() {
    if (!tradeType || orderVm_->refuseWhileHeld()) return;
    if (*tradeType == OTCTradeType::otcbuy) return submitOrder(std::nullopt);
    if (*tradeType != OTCTradeType::otcsell) return;
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(
        LanguageTools::getString("otcSafeAlert_text_otcPwd"),
        {EXInputSheetModel::make("", "capitalPword", "", LanguageTools::getString("safety_tip_inputOtcPassword"),
                                 SheetFieldItemlStyle::input, true, platform::UIKeyboardType::defaultType, "", "")});
    auto weak = weakSelf();
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        auto s = weak.lock();
        const auto it = form.find("capitalPword");
        // The key must match the one given to the sheet above; if the form comes back without it,
        // no order is sent.
        if (s && it != form.end()) s->submitOrder(it->second);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXOTCCreateOrderVC::submitOrder(const std::optional<std::string>& capitalPword) {
    // Tested again although placeOrder() has its own check, because a sell arrives here later,
    // from the sheet, when the state may have changed.
    if (!wantedModel || submitting()) return;
    const bool byMoney = rx_paymentType.value() == OTCPaymentType::paymentMoney;
    const auto typed = userInputField->input()->text();
    // The counterpart is computed again from what the field holds now.
    recalculateCounterpart(typed);
    // The typed figure goes out as typed and the other one as computed. At a price of 7 and two
    // coin digits, 70 typed as money sends a total of 70 and a volume of 10.00; typed as a volume,
    // 70 is the volume and the total is computed.
    const auto total = byMoney ? typed : caculateResult;
    const auto volume = byMoney ? caculateResult : typed;
    const std::string type = byMoney ? "price" : "volume";
    // When the model does not take the order, the countdown is left running and the form stays as
    // it is.
    if (!vm().place(*wantedModel, total, volume, type, capitalPword)) return;
    // The 60-s close waits while the order is out, so a late success still opens it.
    footerBtn->stopCountDown();
}

void EXOTCCreateOrderVC::showCreatedOrder(const std::string& sequence) {
    // The countdown must not run on beneath the detail screen, because its end pops whichever
    // screen is on top.
    footerBtn->stopCountDown();
    auto detail = EXOTCOrderDetailVC::create();
    detail->sequenceId = sequence;
    detail->tradeType = tradeType.value_or(OTCTradeType::none);
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

// Two codes, 2062 and 2007, close the form; any other leaves it open for another try. For those
// two errorCallback runs at once, ahead of the delay, so the opener hears of it before the form
// leaves.
void EXOTCCreateOrderVC::handleOrderError(int code, const std::string& message) {
    auto weak = weakSelf();
    const bool gone = code == 2062 || code == 2007;
    if (gone && errorCallback) errorCallback();
    platform::DispatchQueue::main().asyncAfter(kErrorDelay, [weak, message, gone] {
        auto s = weak.lock();
        // A toast lands on the screen in front: closed first, the refusal
        // shows on the list the order came from, not on the leaving screen.
        if (s && gone)
            if (auto nav = s->navigationController()) nav->popViewControllerAnimated(true);
        // Shown even if the screen has gone during the delay, so the user still learns that the
        // order failed; the message is captured by value for that reason.
        EXAlert::showFail(message);
        if (!s || gone) return;
        // The lifetime goes on from where it stopped.
        s->footerBtn->startCountDown();
        // Runs the limit check again, so the place button is set from the current text and sending
        // state.
        s->recalculateCounterpart(s->userInputField->input()->text());
    });
}

}  // namespace Tradehall
