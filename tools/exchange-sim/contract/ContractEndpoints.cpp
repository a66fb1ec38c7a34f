/*
 * Answers one endpoint with a fixed catalogue of contract markets and the settings that go with
 * them. Two row tables are expanded into full contract objects, then joined with coin precisions,
 * journal scenes and the language list into one reply. Only the scene texts depend on the request;
 * the rest is the same on each call. The handler keeps no state, so a reply is built afresh for
 * each request.
 */
#include "exchange-sim/contract/ContractEndpoints.hpp"

#include <string>

#include <boost/json/array.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace {

// One contract as the tables give it; the fields that don't differ between contracts are filled in
// by contract(). The price precision equals the number of decimals written in openPrice, as with
// 142.318 and 3.
struct ContractRow {
    const char* base;
    const char* quote;
    const char* type;
    const char* settle;
    int pricePrecision;
    const char* openPrice;
    const char* levers;
};

// The id also serves as the sort key. Contracts of one pair share contractName whatever their
// type, so only symbol and id tell them apart: both BTC/USDT rows are named BTCUSDT.
json::object contract(const ContractRow& c, int id) {
    const std::string base = c.base;
    const std::string quote = c.quote;
    const std::string type = c.type;
    // Type "0" gets no suffix: E-BTC-USDT, against E-BTC-USDT-4 for type "4".
    const std::string suffix = type == "0" ? "" : "-" + type;
    return json::object{
        {"symbol", "E-" + base + "-" + quote + suffix},
        {"pricePrecision", c.pricePrecision},
        {"settleTime", c.settle},
        {"contractType", type},
        {"minOrderVolume", "1"},
        {"openPrice", c.openPrice},
        {"sort", id},
        {"maxOrderVolume", "1000000"},
        {"baseSymbol", base},
        {"maxLeverageLevel", "125"},
        {"leverTypes", c.levers},
        {"contractName", base + quote},
        {"id", id},
        {"minMargin", "0.0001"},
        {"quoteSymbol", quote},
    };
}

}  // namespace

json::object ContractEndpoints::publicInfo(const Request& request) {
    // Dated contracts first within a market, so clients have to sort by kind.
    static const ContractRow usdt[] = {
        {"BTC", "USDT", "4", "2024-09-27 16:00:00", 1, "61234.5", "10,20,50,100,125"},
        {"BTC", "USDT", "0", "", 1, "60987.1", "10,20,50,100,125"},
        {"ETH", "USDT", "1", "2024-06-28 16:00:00", 2, "3401.25", "10,20,50,100"},
        {"ETH", "USDT", "0", "", 2, "3398.70", "10,20,50,100"},
        {"SOL", "USDT", "0", "", 3, "142.318", "5,10,20,50"},
        {"XRP", "USDT", "0", "", 4, "0.5123", "5,10,20"},
        {"DOGE", "USDT", "2", "2024-07-05 16:00:00", 5, "0.12345", "5,10,20"},
    };
    static const ContractRow coinMargined[] = {
        {"BTC", "USD", "3", "2024-07-26 16:00:00", 1, "61001.0", "10,20,50"},
        {"BTC", "USD", "0", "", 1, "60990.5", "10,20,50,100"},
        {"ETH", "USD", "0", "", 2, "3399.10", "10,20,50"},
    };
    // Ids follow row order and run on across both tables: 101 to 107 for the USDT rows, 108 to 110
    // for the USD ones. A row put in earlier shifts every id after it.
    int id = 100;
    json::array usdtList;
    for (const auto& c : usdt) usdtList.push_back(contract(c, ++id));
    json::array coinList;
    for (const auto& c : coinMargined) coinList.push_back(contract(c, ++id));

    json::object coins;
    // These precisions go out as text, while a contract's pricePrecision is a number.
    const std::pair<const char*, const char*> precisions[] = {{"USDT", "4"}, {"BTC", "8"}, {"ETH", "6"},
                                                              {"SOL", "4"},  {"XRP", "2"}, {"DOGE", "2"}};
    for (const auto& [coin, precision] : precisions) coins[coin] = json::object{{"showPrecision", precision}};

    // A scene without children still carries an empty childItem list; the entries made by child
    // below have no such key.
    auto scene = [&request](const char* item, const Words& text, json::array children) {
        return json::object{{"item", item}, {"langTxt", request.inLanguage(text)}, {"childItem", std::move(children)}};
    };
    auto child = [&request](const char* item, const Words& text) {
        return json::object{{"item", item}, {"langTxt", request.inLanguage(text)}};
    };
    json::array scenes{
        scene("transfer", {"Transfer", "划转"},
              json::array{child("transfer_in", {"Transfer in", "转入"}),
                          child("transfer_out", {"Transfer out", "转出"})}),
        scene("fee", {"Trading fee", "交易手续费"}, json::array{}),
        scene("funding", {"Funding fee", "资金费用"},
              json::array{child("funding_pay", {"Paid", "支付"}), child("funding_get", {"Received", "收取"})}),
        scene("pnl", {"Realised profit", "已实现盈亏"}, json::array{}),
    };

    return json::object{
        {"marketSymbol", "USDT"},
        {"coinList", std::move(coins)},
        {"switch", json::object{{"is_more_position", "1"}}},
        {"sceneList", std::move(scenes)},
        {"lan", json::object{{"defLan", "en_US"},
                             {"lanList", json::array{json::object{{"name", "English"}, {"id", "en_US"}},
                                                     json::object{{"name", "Tiếng Việt"}, {"id", "vi_VN"}}}}}},
        {"market", json::object{{"USDT", std::move(usdtList)}, {"USD", std::move(coinList)}}},
    };
}

void ContractEndpoints::install(Server& server, ApiEndpoints& api) {
    // The handler captures nothing, so it relies on neither the server nor the api reference after
    // install returns.
    api.add(server, "contract_public_info_v2", [](const Request& request) { return success(publicInfo(request)); });
}

}  // namespace ExchangeSim
