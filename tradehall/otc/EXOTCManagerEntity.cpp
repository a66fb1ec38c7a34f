/*
 * Builds the advert manager's records from server dictionaries and turns their codes and amounts
 * into display text. The status text is set while an advert is filled, whereas the remaining
 * amount is worked out at each call from the market's coin list of that moment. A dictionary that
 * cannot be mapped gives a default record, not an error.
 */
#include "tradehall/otc/EXOTCManagerEntity.hpp"

#include <charconv>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

constexpr int kUnknownPrecision = 18;

// A precision text as the server writes it: an optional sign, then digits only.
std::optional<int> precisionOf(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    // `from_chars` refuses a leading plus, so the sign comes off first and is put back at the
    // return.
    if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "8x" reads as 8 but stops short of the end, and a number too large
    // for an int sets `ec`.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

void EXOTCManagerAdListEntity::setStatus(const std::string& code) {
    status = code;
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {"1", "otc_text_releaseing"}, {"2", "otc_text_trading"}, {"3", "otc_text_expired"}, {"4", "otc_have_closed"}};
    for (const auto& [value, key] : kTexts) {
        if (code == value) {
            status_str = LanguageTools::getString(key);
            return;
        }
    }
}

std::string EXOTCManagerAdListEntity::fmsResidue() const {
    int precision = kUnknownPrecision;
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    if (const auto* entry = vm.coinNamed(coin); entry && entry->coin) {
        precision = precisionOf(entry->coin->showPrecision).value_or(kUnknownPrecision);
    }
    // An empty amount is returned as it is, so a missing value stays blank.
    return leftVolume.empty() ? leftVolume : Keelbase::DecimalString1(leftVolume, precision);
}

EXOTCManagerEntity EXOTCManagerEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOTCManagerEntity>(d).value_or(EXOTCManagerEntity{});
}

EXOTCConsiderPrice EXOTCConsiderPrice::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOTCConsiderPrice>(d).value_or(EXOTCConsiderPrice{});
}

}  // namespace Tradehall
