#include "tradehall/base/kit/fields/EXInputRule.hpp"

#include <charconv>
#include <limits>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

constexpr int kFallbackCoinDecimals = 8;
constexpr int kFallbackFiatDecimals = 2;

EXPrecisionLookup storeLookup() {
    // Read at each decision, so a new market or rate reply applies to the next keystroke.
    return EXPrecisionLookup{
        [](std::string_view coin) { return EXAppMarketManager::shared()->coinShowPrecision(coin); },
        [] { return EXAppMarketManager::shared()->fiatPrecision(); }};
}

// Characters as the user sees them. Typed amounts are plain ASCII, where each
// byte is one character (but for a CR LF pair), and breaking them into
// grapheme clusters would cost most of a keystroke's decision.
std::size_t characterCount(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 || c == '\r') return platform::TextUnits::graphemeCount(text);
    }
    return text.size();
}

bool digitsOnly(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

EXPrecisionLookup& EXPrecisionLookup::shared() {
    return platform::AppContext::current().get<EXPrecisionLookup>(
        [] { return std::make_shared<EXPrecisionLookup>(storeLookup()); });
}

std::optional<long long> parseWholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    long long value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int allowedDecimals(const EXInputRule& rule, const EXPrecisionLookup& lookup) {
    if (!rule.decimal.empty()) {
        auto n = parseWholeNumber(rule.decimal);
        if (!n || *n < 0 || *n > std::numeric_limits<int>::max()) return kFallbackCoinDecimals;
        return static_cast<int>(*n);
    }
    if (rule.decimalType == DecimalType::coin) {
        const int n = lookup.coinShowPrecision ? lookup.coinShowPrecision(rule.symbol) : kFallbackCoinDecimals;
        return n < 0 ? kFallbackCoinDecimals : n;
    }
    return lookup.fiatPrecision ? lookup.fiatPrecision() : kFallbackFiatDecimals;
}

EXInputVerdict decideInput(const EXInputRule& rule, std::string_view current, platform::NSRange range,
                           std::string_view replacement, const EXPrecisionLookup& lookup) {
    using platform::UIKeyboardType;
    const bool numberPad = rule.keyboard == UIKeyboardType::numberPad;
    const bool decimalPad = rule.keyboard == UIKeyboardType::decimalPad;
    if (!numberPad && !decimalPad && !rule.forceInputLenth) return EXInputVerdict::accept;

    const auto next = platform::NSString::stringByReplacingCharactersInRange(current, range, replacement);
    if (!next) return EXInputVerdict::refuse;
    const auto tooLong = [&] {
        return !current.empty() && characterCount(*next) > static_cast<std::size_t>(std::max(rule.maxLenth, 0));
    };
    if (!numberPad && !decimalPad) return tooLong() ? EXInputVerdict::refuse : EXInputVerdict::accept;

    if (tooLong()) return EXInputVerdict::refuse;
    if (numberPad) return digitsOnly(*next) ? EXInputVerdict::accept : EXInputVerdict::refuseNotDigits;

    if (replacement.empty()) return EXInputVerdict::accept;
    if (rule.symbol.empty() && rule.decimal.empty()) return EXInputVerdict::accept;
    // The kit's amount rule refuses a leading zero and lone dots, and keeps
    // its compiled patterns, so each keystroke costs one match.
    return Keelbase::isValidInputAmount(*next, allowedDecimals(rule, lookup)) ? EXInputVerdict::accept
                                                                              : EXInputVerdict::refuse;
}

}  // namespace Tradehall
