#include "tradehall/margin/EXLeverCoinBorrowRecord.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Tradehall {

std::string leverRatePercent(const std::string& rate) {
    // Only a whole number converts: a converted "0.05%" must not become "5%",
    // yet it is still a figure to judge.
    if (rate.ends_with('%'))
        return Keelbase::withPercentSign(Keelbase::figureAsRead(std::string_view(rate).substr(0, rate.size() - 1),
                                                                Keelbase::AmountSign::nonNegative));
    const auto value = Keelbase::Decimal::parseExact(rate);
    // A rate below zero or no number at all is no rate to show.
    if (!value || value->isNaN() || !Swap::greaterThan(rate, "0"))
        return Keelbase::figureAsRead(rate, Keelbase::AmountSign::nonNegative);
    const auto percent = Swap::bigMul(rate, "100", 2, true);
    return Keelbase::fitsFigure(percent) ? percent + "%" : std::string(Keelbase::kNoAmount);
}

EXLeverCoinBorrowRecord EXLeverCoinBorrowRecord::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXLeverCoinBorrowRecord>(d).value_or(EXLeverCoinBorrowRecord{});
}

}  // namespace Tradehall
