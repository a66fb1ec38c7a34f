/*
 * Judges and prices an advert form whose numbers are held as text: comparisons and products go
 * through the Keelbase string helpers, with an empty text counting as "0". The functions keep no
 * state. price() derives the unit price and total, the look functions with minChanged() and
 * maxChanged() judge rows while they are edited, and check() goes over the whole form and returns
 * the first refusal. check() spells out the amount and limit comparisons again instead of calling
 * the row functions, so a change to one of those rules has to be made in both places.
 */
#include "tradehall/otc/EXPublishAdvertiseRules.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

// Shared by price(), percentLook() and check(), so the capped price, the row's error and the
// refusal on publish agree. The factors "1.5" and "0.5" in price() are this cap worked out by hand
// and have to follow it.
constexpr const char* kPercentCap = "50";

// The kit's comparison with an empty text counting as "0".
bool greater(const std::string& a, const std::string& b) {
    return Keelbase::isBig(a.empty() ? "0" : a, b.empty() ? "0" : b);
}

// Gives the shortest text that reads back as the same double, independent of the locale; a failed
// conversion gives an empty text, which product() reads as "0".
std::string shortestText(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return {};
    return std::string(buffer, end);
}

// The whole text has to parse: from_chars stops at the first character it can't use, so the test
// on end turns "8.0" into the default 2, while "8" gives 8.
int decimalsOf(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return 2;
    return value;
}

// An empty or "NaN" result becomes "0", so the caller gets a text it can multiply again; price()
// feeds one product into the next.
std::string product(const std::string& a, const std::string& b, int decimals) {
    std::string out = Keelbase::stringByMultiplyingBy(a.empty() ? "0" : a, b.empty() ? "0" : b, decimals);
    return out.empty() || out.starts_with("NaN") ? "0" : out;
}

EXPublishAdvertiseRules::Look marked(const char* key) {
    return {true, std::string(key)};
}

// The note is present but empty, which wipes the row's note; std::nullopt would leave the old note
// standing.
EXPublishAdvertiseRules::Look cleared() {
    return {false, std::string()};
}

}  // namespace

double EXPublishAdvertiseRules::chipsHeight(std::size_t count) {
    // Without this case zero rows would give 0 * 34 - 5, a negative height.
    if (count == 0) return 34;
    // Adding 2 before the integer division rounds up: 4 chips give 2 rows and 2 * 34 + 5 = 73
    // points, 3 chips give 1 row and 34.
    const auto rows = static_cast<double>((count + 2) / 3);
    return rows * 34 + (rows - 1) * 5;
}

bool EXPublishAdvertiseRules::toggleChoice(const std::vector<EXOTCPaymentListPtr>& options,
                                           EXOTCPaymentListModel& option) {
    const auto chosen = std::count_if(options.begin(), options.end(),
                                      [](const EXOTCPaymentListPtr& o) { return o && o->isChoose; });
    // Only a new choice is refused at the limit; a chosen option can still be switched off, and a
    // refused one stays untouched.
    if (static_cast<std::size_t>(chosen) >= kMaxChosenPayments && !option.isChoose) return false;
    option.isChoose = !option.isChoose;
    return true;
}

std::vector<EXOTCPaymentListPtr> EXPublishAdvertiseRules::withOneDomesticBank(
    const std::vector<EXOTCPaymentListPtr>& options) {
    std::vector<EXOTCPaymentListPtr> out;
    bool bank = false;
    for (const auto& option : options) {
        if (!option) continue;
        if (option->payment == kDomesticBank) {
            if (bank) continue;
            bank = true;
        }
        out.push_back(option);
    }
    return out;
}

std::string EXPublishAdvertiseRules::factor(const std::string& percent, bool up) {
    const auto p = Keelbase::numberFromString(percent);
    if (!p || !std::isfinite(*p)) return {};
    // Dividing by 100 or -100 sets the direction: "20" gives 1.2 above and 0.8 below.
    return shortestText(up ? *p / 100 + 1 : *p / -100 + 1);
}

// With reference "100", percentage "20" above and amount "3", the factor is 1.2, the unit price
// 120 and the total 360. The total is worked out from the finished unit price, already at the
// currency's decimals, not from the raw factor.
EXPublishAdvertiseRules::Priced EXPublishAdvertiseRules::price(const Pricing& pricing) {
    const int d = decimalsOf(pricing.decimals);
    Priced out;
    std::string unit;
    if (pricing.isMarket) {
        std::string f;
        if (greater(pricing.percentOrPrice, kPercentCap)) {
            out.overCap = true;
            f = pricing.up ? "1.5" : "0.5";
        } else {
            f = factor(pricing.percentOrPrice, pricing.up);
        }
        unit = product(pricing.referencePrice, f, d);
    } else {
        // A fixed price passes through as typed; the reference price and the direction play no
        // part.
        unit = pricing.percentOrPrice.empty() ? "0" : pricing.percentOrPrice;
    }
    out.unitPrice = unit;
    out.total = product(unit, pricing.amount, d);
    return out;
}

bool EXPublishAdvertiseRules::payTimeValid(const std::string& text) {
    // The comparison is strict, so the lower bound needs its own test; the upper bound is
    // inclusive, as "60" is not greater than "60".
    if (text == "5") return true;
    return greater(text, "5") && !greater(text, "60");
}

std::string EXPublishAdvertiseRules::priceRateType(bool isMarket, bool up) {
    if (!isMarket) return "0";
    return up ? "2" : "3";
}

std::string EXPublishAdvertiseRules::paymentsJson(const std::vector<EXOTCPaymentListPtr>& options) {
    platform::Value::Array list;
    for (const auto& option : options) {
        // Null and unchosen options are skipped; with none chosen the result is still an array, an
        // empty one.
        if (!option || !option->isChoose) continue;
        platform::Value::Object entry;
        entry.set("payment", platform::Value(option->payment));
        list.push_back(platform::Value(std::move(entry)));
    }
    return platform::json::serialize(platform::Value(std::move(list)));
}

EXPublishAdvertiseRules::Look EXPublishAdvertiseRules::amountLook(bool sell, const std::string& amount,
                                                                  const std::string& advance) {
    // Only a seller is held to the advance, and an amount equal to it passes. The note is left
    // alone in both outcomes.
    return {sell && greater(amount, advance), std::nullopt};
}

EXPublishAdvertiseRules::Look EXPublishAdvertiseRules::percentLook(bool isMarket, const std::string& text) {
    if (isMarket && greater(text, kPercentCap)) return marked("otc_outPrice_percentMax");
    return isMarket ? cleared() : Look{false, std::string()};
}

// The total is tested before the other limit, so a minimum breaking both rules gets the total's
// note. A valid pair clears both rows, because changing the minimum can also cure an error shown
// on the maximum: with total "1000" and maximum "50", a minimum of "100" is marked, and "20"
// clears both.
EXPublishAdvertiseRules::Limits EXPublishAdvertiseRules::minChanged(const std::string& min, const std::string& max,
                                                                    const std::string& total) {
    if (min.empty()) return {};
    if (greater(min, total)) return {marked("otc_min_smallTotal"), std::nullopt};
    if (max.empty()) return {cleared(), std::nullopt};
    if (greater(min, max) || min == max) return {marked("otc_min_smallMaxLimit"), std::nullopt};
    return {cleared(), cleared()};
}

// Mirrors minChanged() with the error placed on the maximum. While the minimum is empty only this
// row is cleared, as there is no pair to judge yet.
EXPublishAdvertiseRules::Limits EXPublishAdvertiseRules::maxChanged(const std::string& min, const std::string& max,
                                                                    const std::string& total) {
    if (max.empty()) return {};
    if (greater(max, total)) return {std::nullopt, marked("otc_maxLimit_smallTotal")};
    if (min.empty()) return {std::nullopt, cleared()};
    if (greater(max, min) && max != min) return {cleared(), cleared()};
    return {std::nullopt, marked("otc_MaxLimit_bigMinLimit")};
}

EXPublishAdvertiseRules::Look EXPublishAdvertiseRules::payTimeLook(const std::string& text) {
    // An emptied row loses its error but keeps its note.
    if (text.empty()) return {false, std::nullopt};
    return payTimeValid(text) ? cleared() : marked("otc_payMoney_timeLimit");
}

EXPublishAdvertiseRules::PriceRow EXPublishAdvertiseRules::priceRow(bool isMarket, const std::string& currencyDecimals) {
    if (isMarket) return {"0.00", false, "2", 5};
    return {"", true, currencyDecimals, 32};
}

// The order decides which problem is reported first. Empty rows come before wrong values, and the
// shared percentOrPrice is tested at two points because it stands for a different row in each
// mode.
std::optional<EXPublishAdvertiseRules::Refusal> EXPublishAdvertiseRules::check(const Form& form) {
    const std::string mustWrite = LanguageTools::getString("otc_mustWrite_tex");
    const std::string nonconformity = LanguageTools::getString("otc_writeContent_nonconformity");
    if (form.amount.empty()) return Refusal{Row::amount, mustWrite};
    if (form.isMarket && form.percentOrPrice.empty()) return Refusal{Row::percent, mustWrite};
    if (form.min.empty()) return Refusal{Row::min, mustWrite};
    if (form.max.empty()) return Refusal{Row::max, mustWrite};
    if (form.payTime.empty()) return Refusal{Row::payTime, mustWrite};
    if (!form.isMarket && form.percentOrPrice.empty()) return Refusal{Row::price, mustWrite};
    if (form.trades.empty()) return Refusal{Row::none, mustWrite};
    if (form.sell && greater(form.amount, form.advance)) return Refusal{Row::none, nonconformity};
    if (form.isMarket && greater(form.percentOrPrice, kPercentCap)) return Refusal{Row::none, nonconformity};
    // From here the limits are known to be filled in. An empty total counts as "0", so it refuses
    // a positive minimum.
    if (greater(form.min, form.total)) return Refusal{Row::none, nonconformity};
    if (greater(form.min, form.max) || form.min == form.max) return Refusal{Row::none, nonconformity};
    // Besides the total, this catches limits equal in value but written differently: "100" and
    // "100.0" pass the line above, as neither is greater and the texts differ.
    if (greater(form.max, form.total) || !greater(form.max, form.min) || form.max == form.min)
        return Refusal{Row::none, nonconformity};
    if (!payTimeValid(form.payTime)) return Refusal{Row::none, nonconformity};
    if (!form.anyPaymentChosen)
        return Refusal{Row::none,
                       LanguageTools::getString(form.sell ? "otc_choose_getMoneyMethod" : "otc_choose_payMoneyMethod")};
    if (form.currency.empty())
        return Refusal{Row::none,
                       LanguageTools::getString("filter_Input_placeholder") + LanguageTools::getString("otc_coin_type")};
    return std::nullopt;
}

}  // namespace Tradehall
