#include "tradehall/assets/transfer/EXLeverCoinBorrowRecord.hpp"

#include "keelbase/foundation/Decimal.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Tradehall {

std::string leverRatePercent(const std::string& rate) {
    // Only a whole number converts: a converted "0.05%" must not become "5%".
    const auto value = Keelbase::Decimal::parseExact(rate);
    if (!value || value->isNaN() || !Swap::greaterThan(rate, "0")) return rate;
    return Swap::bigMul(rate, "100", 2, true) + "%";
}

}  // namespace Tradehall
