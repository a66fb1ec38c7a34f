#include "tradehall/otc/EXOTCSearch.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

std::string OTCSearchListItem::formatVolumeBalance(const std::string& coin) {
    const int precision = EXAppMarketManager::shared()->coinShowPrecision(coin);
    // An empty or unreadable quantity stays as it is rather than "NaN".
    const auto text = Keelbase::DecimalString(volumeBalance, precision);
    if (text != "NaN") volumeBalance = text;
    return volumeBalance;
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

}  // namespace Tradehall
