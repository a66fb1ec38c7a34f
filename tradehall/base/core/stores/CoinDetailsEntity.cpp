/*
 * Turns a stream ticker or a ticker dictionary into the display texts, sort values, change colour
 * and name layout of one market row. The ticker overloads meet in `applyTickerTexts`, which fills
 * the texts and `rose1`, and colour the row from `rose1` afterwards. The dictionary path builds
 * its percentage text itself, then adds the fiat value and lays out the name. Both paths format
 * with `precision` and `volprecision` and take the quote coin from `name`, so those fields have to
 * be set first. Calls that are given no rate or catalogue read them from the shared
 * `EXAppMarketManager`.
 */
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NSStringCaculateValues.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// The pair's display name: the catalogue's show name for its name, else the name.
std::string displayNameOf(const EXAppMarketVM& catalogue, const std::string& name) {
    if (name.empty()) return {};
    const CoinMapPtr* pair = catalogue.pairNamed(name);
    return pair ? (*pair)->showName : name;
}

std::string withoutMinus(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '-') out.push_back(c);
    }
    return out;
}

// Dictionary values: a missing, null or "null" entry is empty.
std::string priceOrDash(const std::string& value, int decimals) {
    return value.empty() ? "--" : Keelbase::DecimalString(value, decimals);
}

// What `doubleText(shown)` reads, where `shown` was written from `value` at
// `places`. With its places filled out (1 to 64) the text is that value, so
// its nearest double is the value's, and reading it again is spared; a zero,
// no number, and a value past the doubles are read from the text.
std::optional<double> shownDouble(const Keelbase::Decimal& value, const std::string& shown, int places) {
    if (places >= 1 && places <= 64 && !value.isNaN() && !value.isZero()) {
        const double d = value.toDouble();
        if (std::isfinite(d)) return d;
    }
    return doubleText(shown);
}

}  // namespace

CoinDetailsNameStyle CoinDetailsNameStyle::catalogueStyle() {
    return {Keelbase::ThemeLabel::colorLite(), Keelbase::themeHNBoldFont(16), Keelbase::ThemeLabel::colorMedium(),
            Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemekLine::labcolorDark()};
}

CoinDetailsNameStyle CoinDetailsNameStyle::dictionaryStyle() {
    auto style = catalogueStyle();
    style.quoteFont = Keelbase::ThemeFont::SecondaryMedium();
    return style;
}

// The name starts as an empty string object, not null, so it can be read before `layoutName` has
// run.
CoinDetailsEntity::CoinDetailsEntity()
    : color(Keelbase::ThemekLine::labcolorDark()),
      backColor(Keelbase::ThemekLine::labcolorDark()),
      nameAttrStr(platform::NSAttributedString::create("")) {}

CoinDetailsEntity::CoinDetailsEntity(const CoinDetailsNameStyle& style)
    : color(style.neutralColor), backColor(style.neutralColor), nameAttrStr(platform::NSAttributedString::create("")) {}

CoinDetailsChangeColours CoinDetailsChangeColours::current() {
    // The order follows the struct's fields: rise, fall, flat.
    return {Keelbase::RiseFallColor::color(true), Keelbase::RiseFallColor::color(false),
            Keelbase::ThemekLine::labcolorDark()};
}

void CoinDetailsEntity::applyChangeColour(float change) {
    // The flat colour is looked up only for a flat change: every ticker colours its row.
    const auto direction = Keelbase::RiseFallColor::ofSign(change);
    color = direction == Keelbase::RiseFall::flat
                ? Keelbase::ThemekLine::labcolorDark()
                : Keelbase::RiseFallColor::color(direction == Keelbase::RiseFall::rise);
    // Both fields share one colour object, here as in the overload that is handed its colours.
    backColor = color;
}

// The result is a view into `name`, so it must not be kept past a change of `name` or the end of
// the row. For "BTC/USDT" the slash is at 3 and the view starts at 4.
std::string_view CoinDetailsEntity::quoteCoin() const {
    const auto slash = name.find('/');
    return slash == std::string::npos ? std::string_view() : std::string_view(name).substr(slash + 1);
}

void CoinDetailsEntity::updateFiatValue() {
    // Without a "/" there is no quote coin to price in, so the store is not asked and `rmb` keeps
    // its text.
    if (name.find('/') == std::string::npos) return;
    updateFiatValue(EXAppMarketManager::shared()->rateInfo(quoteCoin()));
}

// Works from the text in `close`, which therefore has to be written before this runs. An empty
// `close` is passed on as `kNoAmount`.
void CoinDetailsEntity::updateFiatValue(const EXRateInfo& rate) {
    if (name.find('/') == std::string::npos) return;
    rmb = "≈" + rate.sign +
          Keelbase::fiatFigure(close.empty() ? std::string(Keelbase::kNoAmount) : close, rate.rate, rate.precision,
                               true, Keelbase::AmountSign::nonNegative);
}

void CoinDetailsEntity::updateModelWithTicker(const EXTickerModel& ticker) {
    // For a name without "/" the rate is looked up for an empty coin, but `applyTickerTexts`
    // returns before using it.
    updateModelWithTicker(ticker, EXAppMarketManager::shared()->rateInfo(quoteCoin()));
}

void CoinDetailsEntity::updateModelWithTicker(const EXTickerModel& ticker, const EXRateInfo& rate) {
    // Reads the rate's text on each call and the theme's colours after it, which suits a single
    // row; a pass over many rows uses the longer overloads.
    applyTickerTexts(ticker, rate, Keelbase::operandOfText(rate.rate));
    applyChangeColour(rose1);
}

void CoinDetailsEntity::updateModelWithTicker(const EXTickerModel& ticker, const EXRateInfo& rate,
                                              const CoinDetailsChangeColours& colours) {
    updateModelWithTicker(ticker, rate, Keelbase::operandOfText(rate.rate), colours);
}

// `rateFactor` has to be read from this same `rate`: the factor and the rate's text both go into
// one fiat value, so a factor left over from another quote coin would not match.
void CoinDetailsEntity::updateModelWithTicker(const EXTickerModel& ticker, const EXRateInfo& rate,
                                              const Keelbase::Decimal& rateFactor,
                                              const CoinDetailsChangeColours& colours) {
    // Has to come before the colour is chosen, since it sets the `rose1` that the direction is
    // taken from.
    applyTickerTexts(ticker, rate, rateFactor);
    // As applyChangeColour, from colours read for the whole pass.
    const auto direction = Keelbase::RiseFallColor::ofSign(rose1);
    color = direction == Keelbase::RiseFall::flat
                ? colours.flat
                : (direction == Keelbase::RiseFall::rise ? colours.rise : colours.fall);
    backColor = color;
}

void CoinDetailsEntity::applyTickerTexts(const EXTickerModel& ticker, const EXRateInfo& rate,
                                         const Keelbase::Decimal& rateFactor) {
    amount = Keelbase::DecimalString(ticker.amount, volprecision);
    high = Keelbase::DecimalString(ticker.high, precision);
    low = Keelbase::DecimalString(ticker.low, precision);
    open = Keelbase::DecimalString(ticker.open, precision);
    // The close is read once: its value writes the close, its double and its fiat value.
    const Keelbase::Decimal shownClose = Keelbase::decimalString1Value(ticker.close, precision);
    // `close` is written before `doubleClose` is worked out because `shownDouble` may fall back to
    // reading that text. If the text is no number, `doubleClose` becomes 0.
    Keelbase::writeDecimalString1(close, shownClose, precision);
    doubleClose = shownDouble(shownClose, close, precision).value_or(0);
    rose = ticker.showRose;
    rose1 = ticker.roseNumber;
    vol = ticker.vol.empty() ? "--" : Keelbase::NumberHandler::privateDealDataFormate(ticker.vol, volprecision);
    // A name without "/" keeps its earlier `rmb`; the other fields have been updated by now.
    if (name.find('/') == std::string::npos) return;
    // Written into the text's own room.
    rmb.assign("≈");
    rmb += rate.sign;
    rmb += Keelbase::multipliedShownValue(shownClose, close, precision, rateFactor, rate.rate, rate.precision);
}

void CoinDetailsEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    // The lookup is not handed `d`, so it relies on what the base class took from it; the base
    // call has to stay first.
    const auto text = [this](std::string_view key) { return dictContains(key, ""); };

    amount = priceOrDash(text("amount"), volprecision);
    const std::string closeText = text("close");
    close = closeText.empty() ? "--" : Keelbase::DecimalString1(closeText, precision);
    // Read from the shown text, so the number matches what the row displays; "--" is no number and
    // gives 0.
    doubleClose = doubleText(close).value_or(0);
    high = priceOrDash(text("high"), precision);
    low = priceOrDash(text("low"), precision);
    open = priceOrDash(text("open"), precision);

    const std::string ratio = text("rose");
    const bool falling = ratio.find('-') != std::string::npos;
    // The sign is taken off before the multiplication and put back after it. "-0.0153" becomes
    // "0.0153", then "1.53", then "-1.53", and the row shows "-1.53%"; "0.0153" shows "+1.53%".
    const std::string percent = falling ? "-" + Keelbase::stringByMultiplyingBy1(withoutMinus(ratio), "100", 2, true)
                                        : Keelbase::stringByMultiplyingBy1(ratio, "100", 2, true);
    rose = percent;
    if (const auto shown = marketFloatOf(percent)) {
        // Catches changes too small for two places: "-0.00001" comes out as a negative zero and is
        // shown as "0.00%" without a sign.
        if (*shown == 0) {
            rose = "0.00%";
        } else {
            rose = *shown < 0 ? percent + "%" : "+" + percent + "%";
        }
        // The colour follows the shown percentage, not the ratio, so a row reading "0.00%" is flat
        // even when `rose1` keeps a tiny change.
        applyChangeColour(*shown);
        // The ratio itself, as the ticker path keeps it; the percentage here
        // made change sorts compare 1.53 with 0.0153.
        rose1 = marketFloatOf(ratio).value_or(*shown / 100.0f);
    }
    // A change that is no figure ("NaN", "1e400") is never drawn as none.
    if (ratio.empty() || !Keelbase::isShowableAmount(ratio, Keelbase::AmountSign::signedValue)) rose = "--";

    const std::string volume = text("vol");
    // The volume is brought to `volprecision` before formatting, and the formatter gets no
    // precision of its own; the ticker path hands it the raw volume and the precision together.
    vol = volume.empty()
              ? "--"
              : Keelbase::NumberHandler::privateDealDataFormate(Keelbase::DecimalString(volume, volprecision));
    // Needs the `close` written above, and asks the shared store for the rate.
    updateFiatValue();
    layoutName(*EXAppMarketManager::shared()->marketVm, CoinDetailsNameStyle::dictionaryStyle());
}

void CoinDetailsEntity::handleNameAndTags() {
    layoutName(*EXAppMarketManager::shared()->marketVm, CoinDetailsNameStyle::catalogueStyle());
}

// Reads only the row, the catalogue and the style it is given. The name string is rebuilt before
// it is measured, and the measurement sets no width limit, so `nameWidth` is the width of the
// unwrapped name.
void CoinDetailsEntity::layoutName(const EXAppMarketVM& catalogue, const CoinDetailsNameStyle& style) {
    const std::string shown = displayNameOf(catalogue, name);
    nameAttrStr = Keelbase::getCoinMapAttr(shown, style.baseColor, style.baseFont, style.quoteColor, style.quoteFont);
    // The tag is looked up by the pair's own name, not by the show name drawn above. Without a "/"
    // the whole name is the base.
    const std::string base = name.substr(0, name.find('/'));
    const CoinListPtr* coin = catalogue.followedCoinNamed(base);
    // A coin the catalogue does not hold clears the tag, so none is left from an earlier layout.
    marketTag = coin ? (*coin)->coinTag : std::string();
    // Only measured: the rows draw their names in their own labels, so a
    // shared layout of this text would serve no one.
    nameWidth = platform::boundingRectLaidOutOnce(*nameAttrStr, {std::numeric_limits<double>::max(), 14},
                                                  platform::NSStringDrawingUsesLineFragmentOrigin)
                    .size.width;
}

// Uses the show name from the shared store's current catalogue, so the result can differ from a
// `nameAttrStr` laid out earlier. It sets fonts but no colours.
std::shared_ptr<platform::NSAttributedString> CoinDetailsEntity::nameAttr() const {
    const std::string shown = displayNameOf(*EXAppMarketManager::shared()->marketVm, name);
    const auto slash = shown.find('/');
    auto result = platform::NSMutableAttributedString::create();
    // A name without "/" is returned whole in the regular font, not in the bold one used for a
    // base.
    if (slash == std::string::npos) {
        result->appendAttributedString(
            platform::NSAttributedString(shown, {.font = Keelbase::ThemeFont::SecondaryRegular()}));
        return result;
    }
    const std::string rest = shown.substr(slash + 1);
    result->appendAttributedString(
        platform::NSAttributedString(shown.substr(0, slash), {.font = Keelbase::themeHNBoldFont(16)}));
    // Text after a second "/" is dropped: "A/B/C" gives "A" and "B". With a single "/" the search
    // finds nothing and the whole rest is kept.
    result->appendAttributedString(platform::NSAttributedString(rest.substr(0, rest.find('/')),
                                                                {.font = Keelbase::ThemeFont::SecondaryRegular()}));
    return result;
}

}  // namespace Tradehall
