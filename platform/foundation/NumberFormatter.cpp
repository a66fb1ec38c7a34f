/*
 * Formats and parses decimal numbers through ICU for one locale and one set of digit, grouping and
 * rounding settings. The constructor and each setter end in rebuild(), which points the object at
 * an immutable Impl taken from a process-wide cache or newly built. Formatting and separator
 * lookups only read that Impl, so formatters with equal settings can share it across threads.
 * Parsing takes just the locale from it and creates its own ICU parser per call.
 */
#include "platform/foundation/NumberFormatter.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/foundation/IcuSupport.hpp"

namespace platform {

struct NumberFormatter::Impl {
    std::optional<icu::number::LocalizedNumberFormatter> format;
    // Null when ICU could not load the symbols; the separator getters then answer "." and ",".
    std::unique_ptr<icu::DecimalFormatSymbols> symbols;
    icu::Locale locale;
};

namespace {

// ICU allows at most 999 digits of either kind.
int clampDigits(int digits) {
    // For example, -5 becomes 0 and 1200 becomes 999, so setters accept any int without reporting
    // an error.
    return std::clamp(digits, 0, 999);
}

UNumberFormatRoundingMode icuMode(NumberRoundingMode mode) {
    switch (mode) {
        case NumberRoundingMode::Ceiling:
            return UNUM_ROUND_CEILING;
        case NumberRoundingMode::Floor:
            return UNUM_ROUND_FLOOR;
        case NumberRoundingMode::Down:
            return UNUM_ROUND_DOWN;
        case NumberRoundingMode::Up:
            return UNUM_ROUND_UP;
        case NumberRoundingMode::HalfEven:
            return UNUM_ROUND_HALFEVEN;
        case NumberRoundingMode::HalfDown:
            return UNUM_ROUND_HALFDOWN;
        case NumberRoundingMode::HalfUp:
            return UNUM_ROUND_HALFUP;
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new mode is not handled above.
    return UNUM_ROUND_HALFEVEN;
}

}  // namespace

NumberFormatter::NumberFormatter(Locale locale) : locale_(std::move(locale)) {
    rebuild();
}
// Copies share the same Impl. A setter on one copy replaces only that copy's pointer, so the other
// keeps its format.
NumberFormatter::NumberFormatter(const NumberFormatter&) = default;
NumberFormatter& NumberFormatter::operator=(const NumberFormatter&) = default;
NumberFormatter::~NumberFormatter() = default;

void NumberFormatter::setLocale(Locale locale) {
    locale_ = std::move(locale);
    rebuild();
}

void NumberFormatter::setMinimumFractionDigits(int digits) {
    minFraction_ = clampDigits(digits);
    // Keeps minimum <= maximum, which ICU's minMaxFraction requires: from the default 0 to 3, a
    // minimum of 5 gives 5 to 5.
    maxFraction_ = std::max(maxFraction_, minFraction_);
    rebuild();
}

void NumberFormatter::setMaximumFractionDigits(int digits) {
    maxFraction_ = clampDigits(digits);
    // The last setter called wins: with 2 to 3 digits set, a maximum of 1 gives 1 to 1.
    minFraction_ = std::min(minFraction_, maxFraction_);
    rebuild();
}

void NumberFormatter::setMinimumIntegerDigits(int digits) {
    minInteger_ = clampDigits(digits);
    rebuild();
}

void NumberFormatter::setUsesGroupingSeparator(bool on) {
    grouping_ = on;
    rebuild();
}

void NumberFormatter::setRoundingMode(NumberRoundingMode mode) {
    rounding_ = mode;
    rebuild();
}

void NumberFormatter::rebuild() {
    // Building one costs tens of microseconds (locale data, symbols) and
    // callers make formatters per call; built ones are immutable, so share them.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Impl>> built;
    constexpr std::size_t kMaxBuilt = 64;
    // Holds every setting that shapes the Impl; the defaults in en_US give "en_US/0/3/1/g/4". A
    // new setting must be added here too, or formatters that differ in it would share one Impl.
    const std::string key = locale_.identifier() + '/' + std::to_string(minFraction_) + '/' +
                            std::to_string(maxFraction_) + '/' + std::to_string(minInteger_) + '/' +
                            (grouping_ ? "g" : "-") + '/' + std::to_string(static_cast<int>(rounding_));
    {
        // The lock covers the lookup but not the slow build below. Two threads may therefore build
        // the same key at once; emplace keeps the first, and the other thread's formatter simply
        // uses its own equal Impl.
        std::lock_guard lock(mutex);
        if (auto it = built.find(key); it != built.end()) {
            impl_ = it->second;
            return;
        }
    }
    using namespace icu::number;
    auto impl = std::make_shared<Impl>();
    impl->locale = icu::Locale(locale_.identifier().c_str());
    impl->format = icu::number::NumberFormatter::withLocale(impl->locale)
                       .precision(Precision::minMaxFraction(minFraction_, maxFraction_))
                       .roundingMode(icuMode(rounding_))
                       .grouping(grouping_ ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
                       .integerWidth(IntegerWidth::zeroFillTo(minInteger_));
    // ICU builds its fast path inside the third format call and keeps it even
    // when that call failed: a bad decimal text there would leave this shared
    // formatter formatting nothing. Reach that call now, on a valid number.
    UErrorCode status = U_ZERO_ERROR;
    for (int32_t i = 0; i < icu::number::impl::kInternalDefaultThreshold; ++i) {
        // A fresh status for each call, since ICU functions return at once when handed a failed
        // one, and so that a failure here does not stop the symbols from loading.
        UErrorCode warm = U_ZERO_ERROR;
        impl->format->formatInt(0, warm);
    }
    impl->symbols = std::make_unique<icu::DecimalFormatSymbols>(impl->locale, status);
    if (U_FAILURE(status)) impl->symbols.reset();
    // Must come before the emplace, which moves `impl` away.
    impl_ = impl;
    std::lock_guard lock(mutex);
    // Dropping the whole cache is harmless to live formatters: each holds its Impl through its own
    // shared_ptr.
    if (built.size() >= kMaxBuilt) built.clear();
    built.emplace(key, std::move(impl));
}

// An ICU failure gives an empty string. With the defaults in en_US, 1.2345 gives "1.234", as the
// tie goes to the even digit.
std::string NumberFormatter::string(double value) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString out = impl_->format->formatDouble(value, status).toString(status);
    return U_SUCCESS(status) ? icu_support::toUtf8(out) : std::string();
}

std::optional<std::string> NumberFormatter::stringFromDecimalText(std::string_view decimalText) const {
    if (decimalText.empty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The length is passed explicitly because a string_view need not end in a null character.
    const icu::UnicodeString out =
        impl_->format
            ->formatDecimal(icu::StringPiece(decimalText.data(), static_cast<int32_t>(decimalText.size())), status)
            .toString(status);
    if (U_FAILURE(status)) return std::nullopt;
    return icu_support::toUtf8(out);
}

std::optional<double> NumberFormatter::number(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    // Depends on the locale alone: the digit limits, grouping flag and rounding mode set on this
    // object do not affect what is accepted.
    std::unique_ptr<icu::NumberFormat> parser(icu::NumberFormat::createInstance(impl_->locale, UNUM_DECIMAL, status));
    if (U_FAILURE(status) || !parser) return std::nullopt;
    parser->setLenient(false);
    parser->setParseIntegerOnly(false);
    const icu::UnicodeString u = icu_support::fromUtf8(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    parser->parse(u, result, position);
    // ICU stops quietly at the first character it cannot use, so the end position has to be
    // checked: "12abc" stops at 2 of 5 and is refused. The error index is -1 when parsing
    // succeeded.
    if (position.getErrorIndex() >= 0 || position.getIndex() != u.length() || u.isEmpty()) return std::nullopt;
    status = U_ZERO_ERROR;
    // The parser may store a whole number as an integer; getDouble converts that as well.
    const double value = result.getDouble(status);
    if (U_FAILURE(status)) return std::nullopt;
    return value;
}

std::string NumberFormatter::decimalSeparator() const {
    if (!impl_->symbols) return ".";
    return icu_support::toUtf8(impl_->symbols->getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string NumberFormatter::groupingSeparator() const {
    if (!impl_->symbols) return ",";
    return icu_support::toUtf8(impl_->symbols->getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
}

}  // namespace platform
