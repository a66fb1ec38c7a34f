#include "tradehall/base/core/market/EXHomeTicker.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ShortText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/base/core/format/EXDecimalHandler.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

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
// other text or past 18 digits. `value`, when given, gets the cut's digits as
// one whole number, or nothing past 15 of them.
std::optional<std::size_t> plainCutInto(char* text, std::string_view raw, std::size_t shift, int decimals,
                                        std::optional<std::uint64_t>* value = nullptr) {
    if (decimals < 0 || decimals > 18 || shift > 2) return std::nullopt;
    constexpr std::ptrdiff_t kMaxDigits = 18;
    const auto isDigit = [](char c) { return static_cast<unsigned>(c - '0') <= 9; };
    // Checked first, then written in one pass with no copy of the digits:
    // a settle cuts two figures a row.
    const char* p = raw.data();
    const char* const end = p + raw.size();
    const char* const wholeBegin = p;
    while (p != end && isDigit(*p)) ++p;
    const char* const wholeEnd = p;
    if (wholeEnd == wholeBegin || wholeEnd - wholeBegin > kMaxDigits) return std::nullopt;
    const char* fraction = p;
    if (p != end) {
        // A point only between digits.
        if (*p != '.' || ++p == end) return std::nullopt;
        fraction = p;
        while (p != end && isDigit(*p)) ++p;
        if (p != end || p == fraction || (wholeEnd - wholeBegin) + (end - fraction) > kMaxDigits) {
            return std::nullopt;
        }
    }
    const char* const fractionEnd = p;
    // The fraction's digits in turn, zeros past its end.
    const auto next = [&fraction, fractionEnd] { return fraction != fractionEnd ? *fraction++ : '0'; };
    char* out = text;
    std::uint64_t v = 0;
    const auto wholeDigit = [&out, &v, text](char c) {
        // Leading zeros dropped; one is put back below when all were zeros.
        if (out == text && c == '0') return;
        *out++ = c;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    };
    for (const char* w = wholeBegin; w != wholeEnd; ++w) wholeDigit(*w);
    for (std::size_t i = 0; i < shift; ++i) wholeDigit(next());
    if (out == text) *out++ = '0';
    std::size_t digits = static_cast<std::size_t>(out - text);
    if (decimals > 0) {
        *out++ = '.';
        for (int i = 0; i < decimals; ++i) {
            const char c = next();
            *out++ = c;
            v = v * 10 + static_cast<std::uint64_t>(c - '0');
        }
        digits += static_cast<std::size_t>(decimals);
    }
    // Past 15 digits the whole number may have wrapped: none is given.
    if (value) *value = digits <= 15 ? std::optional<std::uint64_t>(v) : std::nullopt;
    return static_cast<std::size_t>(out - text);
}

// Whole numbers below this are exact in a float.
constexpr std::uint64_t kExactFloatWhole = std::uint64_t{1} << 24;

// What from_chars reads from a cut of `places` decimals whose digits are
// `digits`: at most 15 digits and one division by an exact power of ten
// round as the full reading does.
double cutValue(std::uint64_t digits, int places) {
    return static_cast<double>(digits) / Keelbase::kExactDoublePowers[static_cast<std::size_t>(places)];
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

platform::SeamSlot<EXHomeTickerPrecision>& tickerPrecisionSlot() {
    return platform::SeamSlot<EXHomeTickerPrecision>::current();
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

namespace {

// Compared in line: a pass asks for the same few keys once a row, and
// compares each figure with the one it was made from.
[[gnu::always_inline]] inline bool sameKey(std::string_view kept, std::string_view key) {
    return Keelbase::sameShortText(kept, key);
}

// Keeps `now` as an input a text was made from; false when it moved. In
// line like the compare: a settle keeps three a row.
[[gnu::always_inline]] inline bool keptAs(std::string& kept, std::string_view now) {
    if (sameKey(kept, now)) return true;
    kept.assign(now);
    return false;
}

}  // namespace

namespace {

// The quote coins' rates as the passes before read them, kept while the rate
// table stays the one they were read from.
struct KeptRates {
    static constexpr std::size_t kMost = 32;
    std::uint64_t generation = 0;
    std::vector<std::pair<std::string, EXHomeRowLookups::Rate>> rates;
};

}  // namespace

const EXHomeRowLookups::Rate& EXHomeRowLookups::rate(std::string_view quote) {
    for (const auto& [coin, info] : rates_) {
        if (sameKey(coin, quote)) return info;
    }
    auto& kept = platform::AppContext::current().get<KeptRates>();
    const auto store = EXAppMarketManager::shared();
    const auto generation = store->marketVm->currentRateMap.generation();
    if (kept.generation != generation || kept.rates.size() >= KeptRates::kMost) {
        kept.rates.clear();
        kept.generation = generation;
    }
    const auto known = std::find_if(kept.rates.begin(), kept.rates.end(),
                                    [&](const auto& entry) { return sameKey(entry.first, quote); });
    if (known != kept.rates.end()) return rates_.emplace_back(*known).second;
    auto info = store->rateInfo(quote);
    const auto plain = EXDecimalHandler::plainRate(info);
    kept.rates.emplace_back(std::string(quote), Rate{info, plain});
    return rates_.emplace_back(std::string(quote), Rate{std::move(info), plain}).second;
}

const std::shared_ptr<platform::UIColor>& EXHomeRowLookups::themeColor(std::string_view key) {
    for (const auto& [known, color] : themeColors_) {
        if (sameKey(known, key)) return color;
    }
    return themeColors_.emplace_back(std::string(key), Keelbase::themeColor(key)).second;
}

const std::shared_ptr<platform::UIColor>& EXHomeRowLookups::changeColor(double change) {
    // Each direction's colour read when a row first needs it: a page of
    // rising pairs reads one.
    const auto direction = Keelbase::RiseFallColor::ofSign(change);
    const auto at = static_cast<std::size_t>(direction);
    if (!changeColorsRead_[at]) {
        changeColorsRead_[at] = true;
        changeColors_[at] = direction == Keelbase::RiseFall::flat
                                ? Keelbase::ThemeLabel::colorDark()
                                : Keelbase::RiseFallColor::color(direction == Keelbase::RiseFall::rise);
    }
    return changeColors_[at];
}

void EXHomeTicker::applyChange(const std::string& raw, bool padded, EXHomeRowLookups* lookups) {
    const auto value = padded ? writeChangeText(rose, raw) : changeTextByDecimal(rose, raw, false);
    if (!value) return;
    std::shared_ptr<platform::UIColor> read;
    const auto& shown = lookups ? lookups->changeColor(*value)
                                : (read = Keelbase::RiseFallColor::color(Keelbase::RiseFallColor::ofSign(*value),
                                                                         Keelbase::ThemeLabel::colorDark()));
    // Mostly the colour it had: kept without touching the counts.
    if (color != shown) color = shown;
    if (backColor != shown) backColor = shown;
    rose1 = *value;
}

std::optional<float> EXHomeTicker::writeChangeText(std::string& text, std::string_view raw) {
    // A settle makes one per row on screen: a plain figure is cut into a
    // buffer and written once, with a place for its sign in front.
    const bool negative = !raw.empty() && raw.front() == '-';
    char shown[56];
    std::optional<std::uint64_t> digits;
    const auto cut = plainCutInto(shown + 1, raw.substr(negative ? 1 : 0), 2, 2, &digits);
    if (!cut) return changeTextByDecimal(text, raw);
    char* const end = shown + 1 + *cut;
    char* begin = shown + 1;
    if (negative) *--begin = '-';
    float value = 0;
    if (digits && *digits < kExactFloatWhole) {
        // Both exact in a float, so the one division rounds as from_chars does.
        value = static_cast<float>(*digits) / 100.0f;
        if (negative) value = -value;
    } else {
        const auto [parsed, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || parsed != end) return changeTextByDecimal(text, raw);
    }
    if (value == 0) {
        text = "0.00%";
        return value;
    }
    if (value > 0) *--begin = '+';
    *end = '%';
    Keelbase::writeShortText(text, std::string_view(begin, static_cast<std::size_t>(end + 1 - begin)));
    return value;
}

std::optional<float> EXHomeTicker::changeTextByDecimal(std::string& text, std::string_view rawText, bool padded) {
    const std::string raw(rawText);
    // No change ("NaN", "1e400") is never drawn as none: "--", not "0.00%".
    if (raw.empty() || !Keelbase::isShowableAmount(raw, Keelbase::AmountSign::signedValue)) {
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

std::uint64_t EXHomeTicker::nextShownGeneration() {
    // Rows live on the main thread.
    static std::uint64_t last = 0;
    return ++last;
}

void EXHomeTicker::afterFill() {
    shownGeneration_ = nextShownGeneration();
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
    // The ticker formatted last is the one settled last, so its texts are the
    // raw texts the shown ones were made from.
    const EXHomeRawTicker* const before =
        formattedKnown_ && settled_ && formatted_.precision == precision && formatted_.volprecision == volprecision
            ? settled_.get()
            : nullptr;
    // A figure is made again when its raw text or precision changed, or when
    // anything else set its text since; only then is its made text kept, as
    // the others already match.
    bool shownChanged = false;
    if (!before || !sameKey(t.rose, before->rose) || !sameKey(rose, made_.rose)) {
        applyChange(t.rose, true, lookups);
        Keelbase::writeShortText(made_.rose, rose);
        shownChanged = true;
    }
    // The contract framework's precision may change under the same price.
    if (contract_id != 0 || !before || !sameKey(t.close, before->close) || !sameKey(close, made_.close)) {
        shownChanged = true;
        closeDigits_.reset();
        if (contract_id != 0) {
            close = contractPrice(t.close, contract_id);
        } else {
            writePrice(t.close);
        }
        // Before the fiat value, which writes "--" into an empty close.
        Keelbase::writeShortText(made_.close, close);
    }
    formatted_.precision = precision;
    formatted_.volprecision = volprecision;
    formattedKnown_ = true;
    // The undrawn figures wait for a reader, made from this ticker.
    settled_ = std::move(taken_);
    undrawnPrecision_ = precision;
    undrawnVolprecision_ = volprecision;
    undrawnDue_ = true;
    if (settleFiat(lookups) || shownChanged) shownGeneration_ = nextShownGeneration();
}

void EXHomeTicker::writePrice(std::string_view raw) {
    char text[48];
    std::optional<std::uint64_t> digits;
    if (const auto n = plainCutInto(text, raw, 0, precision, &digits)) {
        // Written into the row's own text, whose room stays from cycle to cycle.
        Keelbase::writeShortText(close, std::string_view(text, *n));
        if (!digits) {
            doubleClose = doubleText(close).value_or(0);
            return;
        }
        doubleClose = cutValue(*digits, precision);
        // As the kit reads the text: every digit, the point aside.
        const int count = static_cast<int>(*n) - (precision > 0 ? 1 : 0);
        closeDigits_ = Keelbase::PlainDecimal{*digits, precision, count, false, *n};
        return;
    }
    close = Keelbase::DecimalString1(raw, precision);
    doubleClose = doubleText(close).value_or(0);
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
    const auto refresh = [known](std::string& text, const std::string& raw, std::string& rawBefore, std::string& kept,
                                 const auto& make) {
        if (known && raw == rawBefore && text == kept) return;
        text = make(raw);
        rawBefore = raw;
        kept = text;
    };
    const auto figure = [](int places) { return [places](const std::string& raw) { return figureText(raw, places); }; };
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

bool EXHomeTicker::settleFiat(EXHomeRowLookups* lookups) {
    // A pass hands in its lookups; a row settled alone makes its own here
    // only, not on every row of a pass.
    if (!lookups) {
        EXHomeRowLookups own;
        return settleFiat(&own);
    }
    // The quote coin is the name's second part, as handleRmbDisplay takes it.
    // Found in line: a name is a few characters, short of what the library
    // search is set up for.
    const char separator = contract_id != 0 ? '-' : '/';
    const char* const shown = name.data();
    const char* const shownEnd = shown + name.size();
    const char* const cut = std::find(shown, shownEnd, separator);
    if (cut == shownEnd) return false;
    if (close.empty()) {
        rmb = close = "--";
        return true;
    }
    const char* const quoteEnd = std::find(cut + 1, shownEnd, separator);
    const std::string_view quote(cut + 1, static_cast<std::size_t>(quoteEnd - (cut + 1)));
    // The rate moves under the same price, so the value is kept only while
    // the price, the coin and the rate it was made from all stay.
    const auto& [info, plainRate] = lookups->rate(quote);
    auto& f = fiat_;
    // Each input is kept only when it moved: the price moves every cycle, the
    // coin and the rate seldom.
    bool same = f.known && f.precision == info.precision;
    // A price cut as text is compared by its digits, which the settle has
    // just made (close is made_.close here), rather than by its text.
    if (closeDigits_) {
        const auto& d = *closeDigits_;
        const auto& was = f.closeDigits;
        if (!was || was->digits != d.digits || was->places != d.places || was->count != d.count) {
            f.closeDigits = d;
            same = false;
        }
    } else {
        if (f.closeDigits) {
            f.closeDigits.reset();
            same = false;
        }
        same &= keptAs(f.close, close);
    }
    same &= keptAs(f.quote, quote);
    same &= keptAs(f.rate, info.rate);
    same &= keptAs(f.sign, info.sign);
    if (same && sameKey(f.rmb, rmb)) return false;
    if (closeDigits_) {
        EXDecimalHandler::writeFiatValueText(rmb, info, plainRate, true, true, close, *closeDigits_);
    } else {
        EXDecimalHandler::writeFiatValueText(rmb, info, plainRate, true, true, close);
    }
    f.known = true;
    f.precision = info.precision;
    Keelbase::writeShortText(f.rmb, rmb);
    return true;
}

void EXHomeTicker::showFrom(const EXHomeTicker& other) {
    if (this == &other) return;
    shownGeneration_ = nextShownGeneration();
    // The texts come from the other row's tickers: a settle here makes them afresh.
    formattedKnown_ = false;
    // The undrawn figures the other row was left to make are made here if read.
    undrawnDue_ = other.undrawnDue_;
    if (undrawnDue_) {
        settled_ = other.settled_;
        undrawnPrecision_ = other.undrawnPrecision_;
        undrawnVolprecision_ = other.undrawnVolprecision_;
    }
    // A text already the same keeps its storage: a re-dealt row differs from
    // the last in a few texts only, and most others are empty on both.
    boost::mp11::mp_for_each<boost::describe::describe_members<EXHomeTicker, boost::describe::mod_public>>(
        [&](auto member) {
            auto& mine = this->*member.pointer;
            const auto& theirs = other.*member.pointer;
            if constexpr (std::is_same_v<std::decay_t<decltype(mine)>, std::string>) {
                if (mine != theirs) mine = theirs;
            } else {
                mine = theirs;
            }
        });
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

EXHomeTicker EXHomeTicker::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXHomeTicker>(d).value_or(EXHomeTicker{});
}

}  // namespace Tradehall
