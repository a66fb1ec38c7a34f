/*
 * Supplies a position row's default colours and its profit and loss texts, cut to the precision
 * that the row carries as text.
 */
#include "tradehall/base/core/models/EXContractAccountModel.hpp"

#include <charconv>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

namespace {

std::string fmtAmount(const std::string& amount, std::optional<int> precision) {
    if (!precision || amount.empty()) return amount;
    // The sign is set aside so that only the magnitude is cut: at 2 places, -1.239 becomes 1.239,
    // then 1.23, then -1.23.
    if (amount.front() == '-') {
        const auto magnitude = Keelbase::DecimalString(std::string_view(amount).substr(1), *precision);
        return "-" + magnitude;
    }
    auto text = Keelbase::DecimalString(amount, *precision);
    return text.empty() ? amount : text;
}

}  // namespace

// The colours are not among the described members, so mapping leaves them as set here.
EXContractHoldModel::EXContractHoldModel()
    : volumeColor(Keelbase::ThemeLabel::colorLite()),
      realisedColor(Keelbase::ThemeLabel::colorLite()),
      unrealisedColor(Keelbase::ThemeLabel::colorLite()) {}

std::optional<int> EXContractHoldModel::precisionValue() const {
    std::string_view text = showPrecision;
    // from_chars does not accept a leading plus, so +4 is read as 4.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    const auto digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits too large for an int end here and count as no precision, leaving the amount uncut.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string EXContractHoldModel::fmtRealisedAmount() const {
    return fmtAmount(realisedAmount, precisionValue());
}

std::string EXContractHoldModel::fmtUnrealisedAmountMarket() const {
    return fmtAmount(unrealisedAmount, precisionValue());
}

}  // namespace Tradehall
