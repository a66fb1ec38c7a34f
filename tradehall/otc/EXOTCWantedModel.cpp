#include "tradehall/otc/EXOTCWantedModel.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"

namespace Tradehall {

std::string otcCompletionPercent(std::string_view fraction) {
    const auto cut = Keelbase::DecimalString(fraction, 2);
    if (!Keelbase::isFiniteAmount(cut)) return {};
    const auto percent = Keelbase::stringByMultiplyingBy("100", cut, 2);
    if (percent == "NaN") return {};
    // A completion is a share of orders: none below zero, none past a figure.
    return Keelbase::withPercentSign(Keelbase::figureAsRead(percent, Keelbase::AmountSign::nonNegative));
}

void EXOTCWantedModel::setCreditGrade(const std::string& fraction) {
    creditGrade = otcCompletionPercent(fraction);
}

void EXOTCWantedModel::afterFill() {
    // Only a written value runs the rule: a reply without it stays empty.
    if (!creditGrade.empty()) setCreditGrade(creditGrade);
}

EXOTCWantedModel EXOTCWantedModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOTCWantedModel>(d).value_or(EXOTCWantedModel{});
}

}  // namespace Tradehall
