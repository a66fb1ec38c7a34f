/*
 * Serves the contract list and related public settings as one JSON reply, and supplies the
 * starting prices for the simulated streams. Both are built from one fixed table of contracts, so
 * a row added there reaches the reply and the price map together. The reply joins each row with
 * the trading terms found under the same id, which is why the two sets of ids must agree.
 * Installing the endpoint fixes the two addresses it hands out, while the clock and the display
 * language are settled on each request.
 */
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"

#include <chrono>
#include <string>
#include <string_view>

#include <boost/json/array.hpp>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractLanguageFile.hpp"
#include "exchange-sim/contract/ContractTerms.hpp"

namespace json = boost::json;

namespace ExchangeSim {

// The table is built on the first call and lives until the program ends, so callers may keep the
// returned reference. Row order matters, because publicInfo numbers its "sort" field by it. All
// the members are string literals or integers, so copying a row is cheap and leaves no ownership
// to manage.
const std::vector<ContractPublicEndpoints::Contract>& ContractPublicEndpoints::contracts() {
    // The coin-margined contract counts in dollars, which the tether pair stands for.
    static const std::vector<Contract> rows = {{1, "BTC-USDT", "e_btcusdt", "USDT", "USDT", "27000", "btcusdt"},
                                               {2, "ETH-USDT", "e_ethusdt", "USDT", "USDT", "1600", "ethusdt"},
                                               {3, "SOL-USDT", "e_solusdt", "USDT", "USDT", "22", "solusdt"},
                                               {4, "BTC-USD", "e_btcusd", "BTC", "BTC", "27010", "btcusdt"}};
    return rows;
}

// Keys are the stream symbols, so "e_btcusdt" maps to 27000.0. Two rows sharing a subSymbol would
// collapse into one entry holding the later price, and a startPrice that is not numeric text would
// make std::stod throw.
std::map<std::string, double> ContractPublicEndpoints::streamPrices() {
    std::map<std::string, double> prices;
    for (const auto& row : contracts()) prices[row.subSymbol] = std::stod(row.startPrice);
    return prices;
}

// `chinese` changes only the contractShowType text; the language list holds both languages either
// way.
json::object ContractPublicEndpoints::publicInfo(const std::string& languageFileUrl, const std::string& guideUrl,
                                                 bool chinese) {
    json::array contracts;
    std::int64_t sort = 1;
    for (const auto& row : ContractPublicEndpoints::contracts()) {
        // The lookup result is dereferenced without a check, so a row's id must have an entry in
        // ContractTerms before the row is added to the table.
        const ContractTerms& terms = *ContractTerms::find(row.id);
        const bool inverse = terms.inverse;
        const std::string symbol = row.symbol;
        // The part before the dash: "BTC-USDT" gives "BTC". A symbol with no dash would be kept
        // whole, since find then returns npos.
        const std::string base = symbol.substr(0, symbol.find('-'));
        // `inverse` switches four fields together: an inverse contract has multiplierCoin and
        // quote "USD", contractSide "0" and classification "3", the others have the base coin,
        // "USDT", "1" and "1". Most numbers go out as text, but id and sort stay JSON integers.
        contracts.push_back(
            json::object{{"id", row.id},
                         {"symbol", row.symbol},
                         {"contractName", terms.contractName},
                         {"subSymbol", row.subSymbol},
                         {"marginCoin", row.marginCoin},
                         {"originalCoin", row.originalCoin},
                         {"base", base},
                         {"multiplier", Money::plain(terms.faceValue)},
                         {"multiplierCoin", inverse ? "USD" : base},
                         {"quote", inverse ? "USD" : "USDT"},
                         {"contractSide", inverse ? "0" : "1"},
                         {"classification", inverse ? "3" : "1"},
                         {"contractType", "E"},
                         {"contractShowType", chinese ? "永续" : "Perpetual"},
                         {"deliveryKind", "0"},
                         {"maxLever", std::to_string(terms.maxLever())},
                         {"minLever", std::to_string(ContractTerms::kMinLever)},
                         {"marginRate", "1"},
                         {"capitalFrequency", "8"},
                         {"capitalStartTime", "0"},
                         {"settlementFrequency", "480"},
                         {"sort", sort++},
                         {"coinResultVo", json::object{{"minOrderVolume", Money::plain(terms.minOrderVolume)},
                                                       {"minOrderMoney", Money::plain(terms.minOrderMoney)},
                                                       {"maxMarketVolume", "100000"},
                                                       {"maxMarketMoney", Money::plain(terms.maxMarketMoney)},
                                                       {"maxLimitVolume", Money::plain(terms.maxLimitVolume)},
                                                       {"maxLimitMoney", "10000000"},
                                                       {"priceRange", Money::plain(terms.priceRange)},
                                                       {"symbolPricePrecision", std::to_string(terms.priceDecimals)},
                                                       {"marginCoinPrecision", std::to_string(terms.coinDecimals)},
                                                       {"depth", json::array{"1", "0"}}}}});
    }
    const auto now = clockMillis();
    return json::object{
        {"contractList", std::move(contracts)},
        {"currentTimeMillis", now},
        {"marginCoinList", json::array{"USDT", "BTC"}},
        {"contractProInfo", guideUrl},
        {"langList", json::array{json::object{{"langKey", "en_US"},
                                              {"langName", "English"},
                                              {"nowFileAddress", languageFileUrl},
                                              {"backupFileAddress", ""}},
                                 json::object{{"langKey", "zh_CN"},
                                              {"langName", "简体中文"},
                                              {"nowFileAddress", languageFileUrl},
                                              {"backupFileAddress", ""}}}},
    };
}

// The handler captures both addresses by value, because the locals are gone once install returns
// and the handler runs on later requests. The server must therefore be able to give its address by
// the time this is called.
void ContractPublicEndpoints::install(Server& server, ContractApi& api) {
    const std::string languageFile = server.httpUrl(ContractLanguageFile::kPath);
    const std::string guide = server.httpUrl("/web/guide");
    api.add(server, "common/public_info", [languageFile, guide](const Request& r) {
        return success(publicInfo(languageFile, guide, r.asksChinese()));
    });
}

}  // namespace ExchangeSim
