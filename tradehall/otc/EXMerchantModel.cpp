/*
 * Turns OTC profile and advert dictionaries into records and formats their fiat amounts for
 * display. The price and limit texts go through otcFiatText, which takes its decimals from
 * otcFiatPrecision and so from the shared market store at the time of the call. The same advert
 * can therefore read differently once the store has loaded its rates.
 */
#include "tradehall/otc/EXMerchantModel.hpp"

#include <charconv>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

EXMerchantModel EXMerchantModel::fromDictionary(const platform::Value::Object& d) {
    auto model = makeRecord<EXMerchantModel>(d).value_or(EXMerchantModel{});
    // The rule runs on every write, also of an absent value.
    model.setTrustScore(model.trustScore);
    return model;
}

// Expects the raw fraction, so it must not be run again on its own result such as "95%".
// fromDictionary passes trustScore itself, which works because fraction is not read after the
// field is written.
void EXMerchantModel::setTrustScore(const std::string& fraction) {
    const auto rest = Keelbase::stringBySubtractingRoundDown("1", fraction, 2);
    if (rest == "NaN") {
        trustScore.clear();
        return;
    }
    const auto percent = Keelbase::stringByMultiplyingBy("100", rest, 2);
    trustScore = percent == "NaN" ? std::string() : percent + "%";
}

int otcFiatPrecision(std::string_view payCoin) {
    // Read in place: every fiat amount of every row asks.
    for (const auto& [key, table] : EXAppMarketManager::shared()->marketVm->appCoinRate) {
        const auto* entry = table.object();
        const auto* lang = entry ? entry->find("lang_coin") : nullptr;
        // Entries are matched by their lang_coin and not by their key in the table. The first
        // match settles the answer, even if its precision is unusable.
        if (!lang || !lang->string() || *lang->string() != payCoin) continue;
        const auto* precision = entry->find("coin_fiat_precision");
        const auto* text = precision ? precision->string() : nullptr;
        int value = 0;
        if (text) {
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
            // The whole text must be a number: "2" gives 2, while "2.0", "-1" or an empty text
            // falls to 4.
            if (ec == std::errc() && end == text->data() + text->size() && value >= 0) return value;
        } else if (precision && precision->isNumber()) {
            const double number = precision->toDouble();
            // The range is tested before the cast, since casting a double that does not fit an int
            // is undefined.
            if (number >= 0 && number < 100 && number == static_cast<int>(number)) return static_cast<int>(number);
        }
        return 4;
    }
    return 4;
}

std::string otcFiatText(std::string_view payCoin, std::string_view amount) {
    return Keelbase::amountText(amount, otcFiatPrecision(payCoin));
}

std::string otcLimitsText(std::string_view paySymbol, std::string_view payCoin, std::string_view least,
                          std::string_view most) {
    // A loaded advert without a limit has an unknown one.
    const auto limit = [&](std::string_view amount) {
        const auto text = otcFiatText(payCoin, amount);
        return std::string(paySymbol) + (text.empty() ? std::string(Keelbase::kNoAmount) : text);
    };
    return limit(least) + "-" + limit(most);
}

bool EXAdListItem::isOffered() const {
    return Keelbase::isTradable({price, volume}, {minTrade, maxTrade});
}

std::string EXAdListItem::fmtMin() const {
    return otcFiatText(payCoin, minTrade);
}

std::string EXAdListItem::fmtMax() const {
    return otcFiatText(payCoin, maxTrade);
}

std::string EXAdListItem::fmtPrice() const {
    return otcFiatText(payCoin, price);
}

EXMerchantAdListModel EXMerchantAdListModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that makes no record gives an empty list, the same as a page without adverts.
    return makeRecord<EXMerchantAdListModel>(d).value_or(EXMerchantAdListModel{});
}

}  // namespace Tradehall
