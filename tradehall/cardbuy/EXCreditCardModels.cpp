/*
 * Turns reply dictionaries into the card purchase models and answers questions about a currency's
 * limits. Lists keep the difference between a missing key and an empty list, while a missing text
 * becomes an empty string. The limit methods work on the texts as received and compare them as
 * decimals.
 */
#include "tradehall/cardbuy/EXCreditCardModels.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

// A present list key gives a list (possibly empty); a missing one none.
template <typename T>
std::optional<std::vector<T>> cardbuyList(const platform::Value::Object& d, const char* key) {
    const auto* v = d.find(key);
    if (!v) return std::nullopt;
    return platform::makeRecords<T>(*v);
}

// Moves the entries into shared pointers, so a chosen currency and the catalogue are one object
// and an amount written to either shows in both.
std::optional<std::vector<EXCreditCoinRef>> cardbuyCoins(const platform::Value::Object& d, const char* key) {
    auto list = cardbuyList<EXCreditCoin>(d, key);
    if (!list) return std::nullopt;
    std::vector<EXCreditCoinRef> out;
    out.reserve(list->size());
    for (auto& c : *list) out.push_back(std::make_shared<EXCreditCoin>(std::move(c)));
    return out;
}

std::string cardbuyText(const platform::Value::Object& d, const char* key) {
    const auto* v = d.find(key);
    if (!v) return {};
    // A value without a text form ends up the same as a missing key: an empty string.
    return mapper::textOf(*v).value_or("");
}

}  // namespace

std::string EXCreditCoin::limitRangeText() const {
    // No bounds at all gives an empty text, which callers can tell from "--" for a bound that
    // cannot be shown. Bounds 10 and 500 give 10-500.
    if (limitMin.empty() && limitMax.empty()) return {};
    const auto least = Keelbase::figureAsRead(limitMin, Keelbase::AmountSign::nonNegative);
    const auto most = Keelbase::figureAsRead(limitMax, Keelbase::AmountSign::nonNegative);
    if (least.empty() || most.empty() || least == Keelbase::kNoAmount || most == Keelbase::kNoAmount)
        return std::string(Keelbase::kNoAmount);
    return least + "-" + most;
}

std::string EXCreditCoin::limitTipText() const {
    if (!isFiat) return {};
    return Keelbase::joinedText({LanguageTools::getString("creditCard_text10"), limitRangeText(), name});
}

bool EXCreditCoin::isAmountInLimit(const std::string& value) const {
    // Limits bind fiat entries only, and an empty bound leaves its side open. With limitMin 10 and
    // no limitMax, 9.99 fails while 10 and 100000 pass.
    if (!isFiat) return true;
    if (!limitMin.empty() && Swap::lessThan(value, limitMin)) return false;
    if (!limitMax.empty() && Swap::greaterThan(value, limitMax)) return false;
    return true;
}

EXCreditCoinData EXCreditCoinData::fromDictionary(const platform::Value::Object& d) {
    // The lists are filled by position, so this order must follow the member order in the struct.
    return {cardbuyCoins(d, "coin_list"), cardbuyCoins(d, "fiat_list")};
}

EXCoinRateListData EXCoinRateListData::fromDictionary(const platform::Value::Object& d) {
    return {cardbuyList<EXCoinRate>(d, "rate_list"), cardbuyText(d, "fiat"), cardbuyText(d, "coin")};
}

EXPayData EXPayData::fromDictionary(const platform::Value::Object& d) {
    return {cardbuyList<EXPayServiceinfo>(d, "paycard_list")};
}

EXPayResult EXPayResult::fromDictionary(const platform::Value::Object& d) {
    EXPayResult out;
    // Without the key, data_map stays empty, so readers can tell that no such part came.
    if (const auto* v = d.find("data_map")) out.data_map = makeRecord<EXPayResultInfo>(*v);
    out.html = cardbuyText(d, "html");
    out.serviceName = cardbuyText(d, "serviceName");
    return out;
}

PayHistoryData PayHistoryData::fromDictionary(const platform::Value::Object& d) {
    return {cardbuyList<EXPayRecord>(d, "orderList")};
}

}  // namespace Tradehall
