#include "exchange-sim/contract/ContractPublicEndpoints.hpp"

#include <chrono>

#include <boost/json/array.hpp>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractApi.hpp"
#include "exchange-sim/contract/ContractLanguageFile.hpp"

namespace json = boost::json;

namespace ExchangeSim {

const std::vector<ContractPublicEndpoints::Contract>& ContractPublicEndpoints::contracts() {
    static const std::vector<Contract> rows = {{1, "BTC-USDT", "e_btcusdt", "USDT", "USDT", 27000.0},
                                               {2, "ETH-USDT", "e_ethusdt", "USDT", "USDT", 1600.0},
                                               {3, "SOL-USDT", "e_solusdt", "USDT", "USDT", 22.0},
                                               {4, "BTC-USD", "e_btcusd", "BTC", "BTC", 27010.0}};
    return rows;
}

json::object ContractPublicEndpoints::publicInfo(const std::string& languageFileUrl) {
    json::array contracts;
    for (const auto& row : ContractPublicEndpoints::contracts()) {
        const std::string symbol = row.symbol;
        const auto dash = symbol.find('-');
        const std::string margin = row.marginCoin;
        contracts.push_back(json::object{{"instrument_id", row.id},
                                         {"symbol", row.symbol},
                                         {"subSymbol", row.subSymbol},
                                         {"marginCoin", row.marginCoin},
                                         {"originalCoin", row.originalCoin},
                                         {"px_unit", "0.10"},
                                         {"face_value", "0.001"},
                                         {"base_coin", symbol.substr(0, dash)},
                                         {"quote_coin", dash == std::string::npos ? "" : symbol.substr(dash + 1)},
                                         {"settlementFrequency", "480"},
                                         {"deliveryKind", "0"},
                                         {"coinResultVo", json::object{{"marginCoinPrecision",
                                                                        margin == "BTC" ? "6" : "4"}}}});
    }
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return json::object{
        {"contractList", std::move(contracts)},
        {"currentTimeMillis", now},
        {"marginCoinList", json::array{"USDT", "BTC"}},
        {"langList", json::array{json::object{{"langKey", "en_US"},
                                              {"langName", "English"},
                                              {"nowFileAddress", languageFileUrl},
                                              {"backupFileAddress", ""}}}},
    };
}

void ContractPublicEndpoints::install(Server& server, ContractApi& api) {
    const std::string languageFile = server.httpUrl(ContractLanguageFile::kPath);
    api.add(server, "common/public_info", [languageFile](const Request&) { return success(publicInfo(languageFile)); });
    api.add(
        server, "user/get_user_config",
        [](const Request& request) {
            return success(json::object{{"contractId", request.numberParam("contractId", 0)},
                                        {"openContract", "1"},
                                        {"positionModel", "2"},
                                        {"coUnit", "1"},
                                        {"priceBasis", "0"},
                                        {"expireTime", "7"}});
        },
        true);
}

}  // namespace ExchangeSim
