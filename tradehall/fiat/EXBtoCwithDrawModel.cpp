/*
 * Works out the figures and texts of the withdrawal form without keeping any state. Amounts stay
 * decimal text and are compared and calculated as text. The result of fiatWithdrawFee goes on as
 * the poundage of fiatArrivalText and fiatWithdrawRefusal, where an empty string stands for a fee
 * that is not known.
 */
#include "tradehall/fiat/EXBtoCwithDrawModel.hpp"

#include <charconv>
#include <cmath>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

int fiatPrecision(const std::string& showPrecision) {
    int value = 0;
    const auto* end = showPrecision.data() + showPrecision.size();
    const auto [at, ec] = std::from_chars(showPrecision.data(), end, value);
    // The whole text has to be a number that is not negative: "4" gives 4, while "", "2.5", "4x"
    // and "-1" all give 2.
    if (showPrecision.empty() || ec != std::errc() || at != end || value < 0) return 2;
    return value;
}

std::string fiatWithdrawFee(const EXBtoCwithDrawAccountListModel& account, const std::string& amount, int precision) {
    if (account.feeType.empty()) return {};
    // Any rule other than "1" is a fixed fee, returned as written without looking at the amount.
    if (account.feeType != "1") return account.fee;
    double fee = 0;
    const auto* end = account.fee.data() + account.fee.size();
    const auto [at, ec] = std::from_chars(account.fee.data(), end, fee);
    if (account.fee.empty() || ec != std::errc() || at != end || !std::isfinite(fee)) return {};
    // The rate as the shortest text of the double: 0.5 gives 0.005.
    char rate[64];
    // to_chars writes no terminating zero, so the length is taken from written.ptr. With a fee of
    // 0.5, an amount of 1000 is multiplied by 0.005, which makes 5.
    const auto written = std::to_chars(rate, rate + sizeof rate, fee / 100);
    if (written.ec != std::errc()) return {};
    const auto poundage =
        Keelbase::stringByMultiplyingBy(amount, std::string_view(rate, written.ptr - rate), precision);
    // An amount that does not read as a number becomes an unknown fee here, so "NaN" never reaches
    // the screen or the later steps.
    return poundage == "NaN" ? std::string() : poundage;
}

std::string fiatArrivalText(const std::string& amount, const std::string& poundage, int precision,
                            const std::string& symbol) {
    if (amount.empty() || poundage.empty()) return "--";
    const auto arrival = Keelbase::stringBySubtracting(amount, poundage, precision);
    if (arrival == "NaN") return "--";
    return Keelbase::joinedText(arrival, symbol);
}

std::optional<std::string> fiatWithdrawRefusal(const B2CCoinMapItem& coin, const std::string& amount,
                                               const std::string& poundage) {
    const auto& S = coin.symbol;
    auto text = [](const char* key) { return LanguageTools::getString(key); };
    // The order of the checks decides which message shows when an amount breaks several limits at
    // once.
    if (amount.empty()) return text("b2c_text_inputWithdrawAmount");
    if (Keelbase::isBig(coin.withdrawMin, amount))
        return text("b2c_text_amountNoLessthan") + coin.withdrawMin + " " + S;
    if (Keelbase::isBig(amount, coin.withdrawMax))
        return text("b2c_text_amountNoGreaterthan") + coin.withdrawMax + " " + S;
    if (Keelbase::isBig(amount, coin.canWithdrawBalance))
        return text("b2c_text_todaywithdraw") + coin.canWithdrawBalance + " " + S;
    if (Keelbase::isBig(amount, coin.normalBalance))
        return text("b2c_text_availableBalance") + coin.normalBalance + " " + S;
    // Nothing would arrive: never sent, whatever the fee rule.
    if (!poundage.empty() && !Keelbase::isBig(amount, poundage)) return text("b2c_text_amountAboveFee");
    // An unknown fee also ends here: with an empty poundage the limits alone decide.
    return std::nullopt;
}

}  // namespace Tradehall
