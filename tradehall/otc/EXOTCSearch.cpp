#include "tradehall/otc/EXOTCSearch.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

std::string OTCSearchListItem::formatVolumeBalance(const std::string& coin) {
    const int precision = EXAppMarketManager::shared()->coinShowPrecision(coin);
    // An unknown quantity shows as unknown, and stays as it came for the check before trading.
    auto text = Keelbase::figureText(volumeBalance, precision, false, Keelbase::AmountSign::nonNegative);
    if (text != Keelbase::kNoAmount) volumeBalance = text;
    return text;
}

bool OTCSearchListItem::isOffered() const {
    return Keelbase::isTradable({price, volumeBalance}, {minTrade, maxTrade});
}

OTCAPIEndPoint otcSearchRequest(OTCTradeType side, const std::string& symbol, long long page,
                                const std::string& payCoin, const OTCSearchParams& params) {
    const auto value = [&](const char* key) -> std::optional<std::string> {
        auto it = params.find(key);
        if (it == params.end()) return std::nullopt;
        return it->second;
    };
    const auto chosenCoin = value("payCoin");
    return OTCAPIEndPoint::otcSearch(side == OTCTradeType::otcsell ? "SELL" : "BUY", symbol, page,
                                     chosenCoin ? chosenCoin : std::optional<std::string>(payCoin), value("price"),
                                     value("payments"), value("numberCode"), value("isBlockTrade"));
}

EXOTCSearch EXOTCSearch::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOTCSearch>(d).value_or(EXOTCSearch{});
}

EXOTCOrderSaveModel EXOTCOrderSaveModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOTCOrderSaveModel>(d).value_or(EXOTCOrderSaveModel{});
}

}  // namespace Tradehall
