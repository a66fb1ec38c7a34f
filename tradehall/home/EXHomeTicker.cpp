#include "tradehall/home/EXHomeTicker.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/models/EXMarketWsModel.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/views/format/EXDecimalHandler.hpp"

namespace Tradehall {

namespace {

std::optional<float> floatText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float out = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return out;
}

// An unsigned plain figure (digits, optionally a point and digits) times
// 10^shift, cut toward zero at `decimals` places with zeros kept: what the
// decimal arithmetic gives such a figure, without reading it as a number.
// Written into `text` (room for 48), its length returned; nothing for any
// other text or past 18 digits.
std::optional<std::size_t> plainCutInto(char* text, std::string_view raw, std::size_t shift, int decimals) {
    if (decimals < 0 || decimals > 18) return std::nullopt;
    const auto plain = Keelbase::plainDecimalShape(raw);
    if (!plain || plain->negative || plain->count > 18) return std::nullopt;
    const auto whole = static_cast<std::size_t>(plain->count - plain->places);
    const std::string_view fraction = plain->places > 0 ? raw.substr(whole + 1) : std::string_view();
    const auto digit = [&](std::size_t i) {
        if (i < whole) return raw[i];
        return i - whole < fraction.size() ? fraction[i - whole] : '0';
    };
    const std::size_t point = whole + shift;
    std::size_t first = 0;
    while (first + 1 < point && digit(first) == '0') ++first;
    // At most 20 whole digits, the point and 18 decimals.
    std::size_t n = 0;
    for (std::size_t i = first; i < point; ++i) text[n++] = digit(i);
    if (decimals > 0) {
        text[n++] = '.';
        for (std::size_t i = point; i < point + static_cast<std::size_t>(decimals); ++i) text[n++] = digit(i);
    }
    return n;
}

std::optional<std::string> plainCut(std::string_view raw, std::size_t shift, int decimals) {
    char text[48];
    const auto n = plainCutInto(text, raw, shift, decimals);
    if (!n) return std::nullopt;
    return std::string(text, *n);
}

// The price in the user's fiat, with the sign and thousands separators, as the
// shared formatter writes every fiat value.
std::string fiatText(std::string_view coin, const std::string& amount) {
    return EXDecimalHandler::fiatValueText(coin, true, true, amount);
}

std::string contractPrice(const std::string& price, std::int64_t contractId) {
    return EXHomeTickerPrecision::shared().toPricePrecision(price, contractId);
}

}  // namespace

EXHomeTicker::EXHomeTicker() : color(Keelbase::ThemeLabel::colorMedium()) {}

namespace {

platform::SeamSlot<EXHomeTickerPrecision, UnchangedTickerPrecision>& tickerPrecisionSlot() {
    return platform::AppContext::current().get<platform::SeamSlot<EXHomeTickerPrecision, UnchangedTickerPrecision>>();
}

}  // namespace

EXHomeTickerPrecision& EXHomeTickerPrecision::shared() {
    return tickerPrecisionSlot().get();
}

std::shared_ptr<EXHomeTickerPrecision> EXHomeTickerPrecision::install(std::shared_ptr<EXHomeTickerPrecision> impl) {
    return tickerPrecisionSlot().install(std::move(impl));
}

void EXHomeTicker::setItemModel(std::optional<EXSwapItemModel> item) {
    if (item) symbol = item->symbol;
    itemModel = std::move(item);
}

const EXRateInfo& EXHomeRowLookups::rate(std::string_view quote) {
    for (const auto& [coin, info] : rates_) {
        if (coin == quote) return info;
    }
    return rates_.emplace_back(std::string(quote), EXAppMarketManager::shared()->rateInfo(quote)).second;
}

const std::shared_ptr<platform::UIColor>& EXHomeRowLookups::themeColor(std::string_view key) {
    for (const auto& [known, color] : themeColors_) {
        if (known == key) return color;
    }
    return themeColors_.emplace_back(std::string(key), Keelbase::themeColor(key)).second;
}

const std::shared_ptr<platform::UIColor>& EXHomeRowLookups::changeColor(double change) {
    if (!colorsRead_) {
        colorsRead_ = true;
        const auto& flat = Keelbase::ThemeLabel::colorDark();
        rise_ = Keelbase::RiseFallColor::color(Keelbase::RiseFall::rise, flat);
        fall_ = Keelbase::RiseFallColor::color(Keelbase::RiseFall::fall, flat);
        flat_ = Keelbase::RiseFallColor::color(Keelbase::RiseFall::flat, flat);
    }
    switch (Keelbase::RiseFallColor::ofSign(change)) {
        case Keelbase::RiseFall::rise:
            return rise_;
        case Keelbase::RiseFall::fall:
            return fall_;
        case Keelbase::RiseFall::flat:
            break;
    }
    return flat_;
}

void EXHomeTicker::applyChange(const std::string& raw, bool padded, EXHomeRowLookups* lookups) {
    const auto value = padded ? writeChangeText(rose, raw) : changeTextByDecimal(rose, raw, false);
    if (!value) return;
    backColor = color =
        lookups ? lookups->changeColor(*value)
                : Keelbase::RiseFallColor::color(Keelbase::RiseFallColor::ofSign(*value), Keelbase::ThemeLabel::colorDark());
    rose1 = *value;
}

std::optional<float> EXHomeTicker::writeChangeText(std::string& text, std::string_view raw) {
    // A settle makes one per row on screen: a plain figure is cut into a
    // buffer and written once, with a place for its sign in front.
    const bool negative = !raw.empty() && raw.front() == '-';
    char shown[56];
    const auto cut = plainCutInto(shown + 1, raw.substr(negative ? 1 : 0), 2, 2);
    if (!cut) return changeTextByDecimal(text, raw);
    char* const end = shown + 1 + *cut;
    char* begin = shown + 1;
    if (negative) *--begin = '-';
    float value = 0;
    const auto [parsed, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || parsed != end) return changeTextByDecimal(text, raw);
    if (value == 0) {
        text = "0.00%";
        return value;
    }
    if (value > 0) *--begin = '+';
    *end = '%';
    text.assign(begin, end + 1);
    return value;
}

std::optional<float> EXHomeTicker::changeTextByDecimal(std::string& text, std::string_view rawText, bool padded) {
    const std::string raw(rawText);
    if (raw.empty()) {
        text = "--";
        return std::nullopt;
    }
    auto times100 = [padded](const std::string& r) {
        return padded ? changeTimes100(r) : Keelbase::stringByMultiplyingBy(r, "100", 2);
    };
    std::string cut;
    if (raw.find('-') != std::string::npos) {
        std::string unsigned_;
        for (char c : raw) {
            if (c != '-') unsigned_ += c;
        }
        cut = "-" + times100(unsigned_);
    } else {
        cut = times100(raw);
    }
    const auto value = floatText(cut);
    if (!value) {
        text = cut;
        return std::nullopt;
    }
    if (*value == 0) {
        text = "0.00%";
    } else {
        // Written into the row's own text, whose room stays from cycle to cycle.
        text.clear();
        if (*value > 0) text += '+';
        text += cut;
        text += '%';
    }
    return value;
}

void EXHomeTicker::afterFill() {
    formattedKnown_ = false;
    // The fill's texts stand: a ticker taken before it is taken anew.
    taken_.reset();
    settled_.reset();
    undrawnKnown_ = false;
    undrawnDue_ = false;
    auto store = EXAppMarketManager::shared();
    const auto& vm = *store->marketVm;
    const CoinMapPtr* found = vm.namedPairWithSymbol(symbol);
    const CoinMapPtr entry = found ? *found : nullptr;
    if (entry) {
        if (auto p = entry->pricePrecision()) precision = *p;
        if (auto p = entry->volumePrecision()) volprecision = *p;
    }
    doubleClose = doubleText(close).value_or(0);
    vol = vol.empty() ? "--" : Keelbase::NumberHandler::dealDataFormate(Keelbase::DecimalString(vol, volprecision));
    if (!volume.empty()) volume = Keelbase::DecimalString1(volume, volprecision);

    bool closeWasEmpty = false;
    if (entry) {
        const auto parts = splitText(entry->name, '/');
        if (parts.size() >= 2) {
            if (close.empty()) {
                closeWasEmpty = true;
                close = rmb = "--";
            }
            const std::string& base = parts[0];
            marketTag.clear();
            bool found = false;
            for (const auto* list : {&vm.followCoinList, &vm.coinList}) {
                for (const auto& coin : *list) {
                    if (coin->name == base) {
                        marketTag = coin->coinTag;
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
            const auto size = Keelbase::textSizeWithFont(marketTag, Keelbase::ThemeFont::TagRegular(),
                                                         std::numeric_limits<double>::max(),
                                                         platform::NSStringDrawingUsesLineFragmentOrigin);
            marketTagWidth = std::ceil(static_cast<float>(size.width + 4));
        }
    }
    applyChange(rose, false);

    if (contract_id != 0) {
        close = contractPrice(close, contract_id);
        handleRmbDisplay(splitText(name, '-'));
        return;
    }
    // A symbol the catalogue does not list keeps the names, tag and fiat
    // value the server sent rather than losing them to empty texts.
    if (!entry) return;
    name = entry->name;
    showName = entry->showName;
    coinName = entry->coinName;
    if (!closeWasEmpty) handleRmbDisplay(splitText(name, '/'));
}

void EXHomeTicker::updateModelWithTicker(const EXTickerModel& t, EXHomeRowLookups* lookups) {
    takeTicker(t);
    settle(lookups);
}

void EXHomeTicker::updateModelWithTicker(EXHomeRawTickerPtr t, EXHomeRowLookups* lookups) {
    takeTicker(std::move(t));
    settle(lookups);
}

std::shared_ptr<const EXHomeRawTicker> EXHomeRawTicker::of(const EXTickerModel& t) {
    return std::make_shared<const EXHomeRawTicker>(
        EXHomeRawTicker{t.amount, t.close, t.high, t.low, t.open, t.rose, t.vol});
}

void EXHomeTicker::takeTicker(const EXTickerModel& t) {
    takeTicker(EXHomeRawTicker::of(t));
}

void EXHomeTicker::takeTicker(EXHomeRawTickerPtr t) {
    if (!t || t == taken_ || (!taken_ && t == settled_)) return;
    taken_ = std::move(t);
}

void EXHomeTicker::settle(EXHomeRowLookups* lookups) {
    if (!taken_) return;
    const auto& t = *taken_;
    const bool known =
        formattedKnown_ && formatted_.precision == precision && formatted_.volprecision == volprecision;
    // A figure is made again when its raw text or precision changed, or when
    // anything else set its text since; only then are its raw and made texts
    // remembered, as the others already match.
    const auto redo = [known](const std::string& raw, const std::string& rawBefore, const std::string& text,
                              const std::string& made) { return !known || raw != rawBefore || text != made; };
    auto& was = formatted_;
    if (redo(t.rose, was.rose, rose, made_.rose)) {
        applyChange(t.rose, true, lookups);
        was.rose = t.rose;
        made_.rose = rose;
    }
    // The contract framework's precision may change under the same price.
    if (contract_id != 0 || redo(t.close, was.close, close, made_.close)) {
        if (contract_id != 0) {
            close = contractPrice(t.close, contract_id);
        } else {
            close = priceText(t.close, precision);
            doubleClose = doubleText(close).value_or(0);
        }
        was.close = t.close;
        // Before the fiat value, which writes "--" into an empty close.
        made_.close = close;
    }
    was.precision = precision;
    was.volprecision = volprecision;
    formattedKnown_ = true;
    // The undrawn figures wait for a reader, made from this ticker.
    settled_ = std::move(taken_);
    undrawnPrecision_ = precision;
    undrawnVolprecision_ = volprecision;
    undrawnDue_ = true;
    settleFiat(lookups);
}

void EXHomeTicker::settleFigures() const {
    if (!undrawnDue_) return;
    undrawnDue_ = false;
    const auto& t = *settled_;
    const int places = undrawnPrecision_;
    const int volPlaces = undrawnVolprecision_;
    auto& was = undrawnFrom_;
    auto& made = undrawnMade_;
    const bool known = undrawnKnown_ && was.precision == places && was.volprecision == volPlaces;
    // As for the drawn figures: made again when the raw text or precision
    // changed, or when anything else set the text since.
    const auto refresh = [known](std::string& text, const std::string& raw, std::string& rawBefore,
                                 std::string& kept, const auto& make) {
        if (known && raw == rawBefore && text == kept) return;
        text = make(raw);
        rawBefore = raw;
        kept = text;
    };
    const auto figure = [](int places) {
        return [places](const std::string& raw) { return figureText(raw, places); };
    };
    refresh(amount, t.amount, was.amount, made.amount, figure(volPlaces));
    refresh(high, t.high, was.high, made.high, figure(places));
    refresh(low, t.low, was.low, made.low, figure(places));
    refresh(open, t.open, was.open, made.open, figure(places));
    refresh(vol, t.vol, was.vol, made.vol, [volPlaces](const std::string& raw) {
        return raw.empty() ? std::string("--") : Keelbase::NumberHandler::dealDataFormate(figureText(raw, volPlaces));
    });
    was.precision = places;
    was.volprecision = volPlaces;
    undrawnKnown_ = true;
}

void EXHomeTicker::settleFiat(EXHomeRowLookups* lookups) {
    // The quote coin is the name's second part, as handleRmbDisplay takes it.
    const std::string_view shown = name;
    const auto cut = shown.find(contract_id != 0 ? '-' : '/');
    if (cut == std::string_view::npos) return;
    if (close.empty()) {
        rmb = close = "--";
        return;
    }
    auto quote = shown.substr(cut + 1);
    quote = quote.substr(0, quote.find(contract_id != 0 ? '-' : '/'));
    // The rate moves under the same price, so the value is kept only while
    // the price, the coin and the rate it was made from all stay.
    EXRateInfo looked;
    if (!lookups) looked = EXAppMarketManager::shared()->rateInfo(quote);
    const EXRateInfo& info = lookups ? lookups->rate(quote) : looked;
    auto& f = fiat_;
    if (f.known && f.rmb == rmb && f.close == close && f.quote == quote && f.rate == info.rate &&
        f.sign == info.sign && f.precision == info.precision) {
        return;
    }
    rmb = EXDecimalHandler::fiatValueText(info, true, true, close);
    f.known = true;
    f.quote = quote;
    f.close = close;
    f.rate = info.rate;
    f.sign = info.sign;
    f.precision = info.precision;
    f.rmb = rmb;
}

void EXHomeTicker::showFrom(const EXHomeTicker& other) {
    if (this == &other) return;
    // The undrawn figures the other row was left to make are made here if read.
    undrawnDue_ = other.undrawnDue_;
    if (undrawnDue_) {
        settled_ = other.settled_;
        undrawnPrecision_ = other.undrawnPrecision_;
        undrawnVolprecision_ = other.undrawnVolprecision_;
    }
    boost::mp11::mp_for_each<boost::describe::describe_members<EXHomeTicker, boost::describe::mod_public>>(
        [&](auto member) { this->*member.pointer = other.*member.pointer; });
    itemModel = other.itemModel;
    backColor = other.backColor;
    color = other.color;
}

void EXHomeTicker::handleRmbDisplay(const std::vector<std::string>& parts) {
    if (parts.size() < 2) return;
    if (close.empty()) {
        rmb = close = "--";
        return;
    }
    rmb = fiatText(parts[1], close);
}

void EXHomeTicker::handleDataCommonWay() {
    handleRmbDisplay(splitText(name, '/'));
}

void EXHomeTicker::handleDataNewContractWay() {
    if (contract_id != 0) handleRmbDisplay(splitText(name, '-'));
}

void EXHomeTicker::handleDataContractWay() {
    if (contract_id != 0) handleRmbDisplay(splitText(symbol, '/'));
}

std::string EXHomeTicker::changeTimes100(std::string_view raw) {
    if (auto text = plainCut(raw, 2, 2)) return std::move(*text);
    return Keelbase::stringByMultiplyingBy(raw, "100", 2, true);
}

std::string EXHomeTicker::priceText(std::string_view raw, int precision) {
    if (auto text = plainCut(raw, 0, precision)) return std::move(*text);
    return Keelbase::DecimalString1(raw, precision);
}

std::string EXHomeTicker::figureText(std::string_view raw, int precision) {
    // Only a figure the text cut takes: digits with at most one point between
    // digits, few enough for it. The rest goes through the decimal arithmetic.
    const auto point = raw.find('.');
    const auto whole = raw.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view() : raw.substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool plain = precision >= 0 && precision <= 18 && !whole.empty() && whole.size() + fraction.size() <= 18 &&
                       digitsOnly(whole) &&
                       (point == std::string_view::npos || (!fraction.empty() && digitsOnly(fraction)));
    if (!plain) return Keelbase::DecimalString(raw, precision);
    std::string text = priceText(raw, precision);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string EXHomeTicker::dealRose(std::string text) {
    while (text.size() > 6 && text.find('.') != std::string::npos) {
        text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace Tradehall
