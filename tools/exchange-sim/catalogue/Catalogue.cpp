#include "exchange-sim/catalogue/Catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include "exchange-sim/pictures/Pictures.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace {

// The pairs a grid bot can always trade, besides those the seed opens.
bool gridPair(const std::string& base, const std::string& quote) {
    return quote == "USDT" && (base == "BTC" || base == "ETH");
}

// splitmix64: small, fast and the same on every machine.
struct Random {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }
};

constexpr const char* kQuotes[] = {"USDT", "BTC", "ETH", "USDC", "EUR", "TRY", "BRL", "DAI", "BNB", "TUSD"};
constexpr const char* kKnownCoins[] = {
    "BTC",  "ETH",  "USDT", "USDC", "BNB",  "XRP",  "ADA",   "SOL",   "DOGE", "DOT",  "TRX",  "LTC",  "LINK",
    "AVAX", "ATOM", "XLM",  "ETC",  "BCH",  "FIL",  "NEAR",  "APT",   "ARB",  "OP",   "INJ",  "UNI",  "AAVE",
    "MKR",  "SNX",  "CRV",  "COMP", "SAND", "MANA", "AXS",   "GALA",  "APE",  "SHIB", "PEPE", "FTM",  "EGLD",
    "ALGO", "VET",  "ICP",  "HBAR", "GRT",  "EOS",  "XTZ",   "THETA", "FLOW", "KAVA", "ZEC",  "DASH", "NEO",
    "QTUM", "ZIL",  "ONE",  "CHZ",  "ENJ",  "BAT",  "1INCH", "SUSHI", "YFI",  "LDO",  "RPL",  "DYDX", "GMX",
    "IMX",  "BLUR", "SUI",  "SEI",  "TIA",  "WLD",  "DAI",   "TUSD",  "EUR",  "TRY",  "BRL"};
constexpr double kLowestPairPrice = 1e-8;

// Where the well-known coins trade, in dollars, so that each pair's price is one its coin could have.
const std::map<std::string, double> kKnownPrices = {
    {"XRP", 0.62},       {"ADA", 0.52},       {"SOL", 98.4},  {"DOGE", 0.083}, {"DOT", 7.21},   {"TRX", 0.106},
    {"LTC", 71.3},       {"LINK", 14.86},     {"AVAX", 35.2}, {"ATOM", 9.87},  {"XLM", 0.121},  {"ETC", 20.4},
    {"BCH", 248.5},      {"FIL", 5.42},       {"NEAR", 3.37}, {"APT", 8.95},   {"ARB", 1.12},   {"OP", 2.61},
    {"INJ", 24.3},       {"UNI", 6.18},       {"AAVE", 94.7}, {"MKR", 1512.0}, {"SNX", 3.42},   {"CRV", 0.56},
    {"COMP", 54.8},      {"SAND", 0.46},      {"MANA", 0.43}, {"AXS", 7.12},   {"GALA", 0.027}, {"APE", 1.52},
    {"SHIB", 0.0000098}, {"PEPE", 0.0000012}, {"FTM", 0.41},  {"EGLD", 46.2},  {"ALGO", 0.18},  {"VET", 0.029},
    {"ICP", 9.35},       {"HBAR", 0.081},     {"GRT", 0.152}, {"EOS", 0.74},   {"XTZ", 0.91},   {"THETA", 1.02},
    {"FLOW", 0.76},      {"KAVA", 0.71},      {"ZEC", 24.6},  {"DASH", 29.8},  {"NEO", 12.1},   {"QTUM", 3.12},
    {"ZIL", 0.021},      {"ONE", 0.015},      {"CHZ", 0.079}, {"ENJ", 0.31},   {"BAT", 0.22},   {"1INCH", 0.41},
    {"SUSHI", 1.18},     {"YFI", 7480.0},     {"LDO", 2.53},  {"RPL", 25.4},   {"DYDX", 2.84},  {"GMX", 45.6},
    {"IMX", 1.83},       {"BLUR", 0.51},      {"SUI", 0.79},  {"SEI", 0.41},   {"TIA", 12.3},   {"WLD", 2.47}};

struct Fiat {
    const char* code;
    const char* logo;
    double perUsd;
    const char* precision;
};
constexpr Fiat kFiats[] = {{"USD", "$", 1.0, "2"},    {"EUR", "€", 0.92, "2"},  {"CNY", "¥", 7.19, "2"},
                           {"KRW", "₩", 1321.5, "0"}, {"JPY", "¥", 148.2, "0"}, {"TRY", "₺", 30.12, "2"},
                           {"BRL", "R$", 4.95, "2"},  {"RUB", "₽", 90.4, "2"}};
// Language tables: the language code and the fiat it shows.
constexpr std::pair<const char*, const char*> kLanguages[] = {{"en_US", "USD"}, {"zh_CN", "CNY"}, {"ko_KR", "KRW"},
                                                              {"ja_JP", "JPY"}, {"tr_TR", "TRY"}, {"ru_RU", "RUB"}};
constexpr const char* kChains[] = {"ERC20", "TRC20", "BEP20", "OMNI", "SOL", "ARB"};

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(decimals, 0), value);
    return buffer;
}

std::string lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Decimal places that show a price to about six significant digits.
int pricePrecision(double price) {
    if (price >= 1000) return 2;
    if (price >= 1) return 4;
    return std::min(10, 4 + static_cast<int>(std::ceil(-std::log10(price))));
}

std::string depthSteps(int precision, double price) {
    // Large prices merge by whole units and tens as well.
    if (price >= 10000) return "0.01,0.1,1,10";
    std::string out;
    for (int p = precision; p >= std::max(precision - 2, 0); --p) {
        if (!out.empty()) out += ",";
        out += p == 0 ? "1" : "0." + std::string(static_cast<std::size_t>(p - 1), '0') + "1";
    }
    return out;
}

}  // namespace

struct Catalogue::Data {
    json::object market;
    std::map<std::string, json::object> rateTables;  // by language or fiat code
    std::vector<std::string> languageKeys;
    std::map<std::string, double> perUsd;  // by fiat code
    std::vector<std::string> coins;
    std::string recommend;
    std::map<std::string, PairQuote> quotes;
};

Catalogue::Catalogue(CatalogueOptions options) {
    auto data = std::make_shared<Data>();
    Random rng{options.seed * 0x2545F4914F6CDD1DULL + 7};
    const int quoteCount = std::clamp(options.quotes, 1, 10);

    // Coins: the well-known names first, then made-up tickers.
    std::vector<std::string> coins;
    std::set<std::string> taken;
    for (const char* q : kQuotes) {
        if (static_cast<int>(coins.size()) < quoteCount && taken.insert(q).second) coins.emplace_back(q);
    }
    for (const char* c : kKnownCoins) {
        if (static_cast<int>(coins.size()) >= options.coins) break;
        if (taken.insert(c).second) coins.emplace_back(c);
    }
    while (static_cast<int>(coins.size()) < options.coins) {
        std::string name;
        const int length = 3 + rng.below(3);
        for (int i = 0; i < length; ++i) name += static_cast<char>('A' + rng.below(26));
        if (taken.insert(name).second) coins.push_back(name);
    }
    std::map<std::string, double> usdPrice{{"BTC", 43125.37}, {"ETH", 2287.41}, {"USDT", 1.0},  {"USDC", 1.0},
                                           {"DAI", 1.0},      {"TUSD", 1.0},    {"EUR", 1.087}, {"TRY", 0.0332},
                                           {"BRL", 0.202},    {"BNB", 312.6}};
    for (const auto& coin : coins) {
        if (usdPrice.contains(coin)) continue;
        // Drawn for every coin, so the rest of the catalogue is the same whichever coins have a known price.
        const double draw = rng.unit();
        const auto known = kKnownPrices.find(coin);
        // Made-up coins are small ones: below a dollar.
        usdPrice[coin] = known != kKnownPrices.end() ? known->second : std::pow(10.0, -4.0 + draw * 4.0);
    }

    json::object coinList;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const auto& name = coins[i];
        json::object coin{{"name", name},
                          {"showName", name},
                          {"longName", name + " Token"},
                          {"showPrecision", std::to_string(2 + rng.below(7))},
                          {"sort", static_cast<std::int64_t>(i + 1)},
                          {"otcOpen", i < 6 ? "1" : "0"},
                          {"depositOpen", rng.chance(0.95) ? "1" : "0"},
                          {"withdrawOpen", rng.chance(0.9) ? "1" : "0"},
                          {"icon", Pictures::path("coin", lower(name))},
                          {"coinTag", rng.chance(0.1) ? "NEW" : ""},
                          {"tagType", "0"},
                          {"isOvercharge", "0"},
                          {"isOverchargeMsg", json::object{{"en_US", "Deposit above the limit is credited late"},
                                                           {"zh_CN", "超过限额的充值将延迟到账"}}},
                          {"mainChainName", ""},
                          {"tokenBase", ""}};
        coinList[lower(name)] = std::move(coin);
    }
    data->market["coinList"] = std::move(coinList);

    // Chains: the stable coins and the first coins after them live on several chains.
    json::object follow;
    const int chained = std::min(options.multiChainCoins, static_cast<int>(coins.size()));
    std::vector<std::string> chainedCoins{"USDT"};
    for (const auto& c : coins) {
        if (static_cast<int>(chainedCoins.size()) >= chained) break;
        if (c != "USDT") chainedCoins.push_back(c);
    }
    for (const auto& name : chainedCoins) {
        json::object chains;
        const int count = name == "USDT" ? 4 : 2 + rng.below(2);
        for (int k = 0; k < count; ++k) {
            const std::string chain = name == "USDT" ? kChains[k] : kChains[(k * 2 + rng.below(2)) % 6];
            if (chains.contains(chain)) continue;
            // The first chain goes by the coin's own name, the others by name and chain.
            chains[chain] = json::object{{"name", chains.empty() ? name : name + chain},
                                         {"showName", name + "-" + chain},
                                         {"tagType", chain == "TRC20" ? "1" : "0"},
                                         {"mainChainName", chain},
                                         {"mainChainType", std::to_string(k + 1)},
                                         {"mainChainSymbol", lower(chain)},
                                         {"showPrecision", name == "USDT" ? "4" : "6"},
                                         {"sort", static_cast<std::int64_t>(k + 1)},
                                         {"depositOpen", chain == "OMNI" ? "0" : "1"},
                                         {"withdrawOpen", (chain == "OMNI" || k == 2) ? "0" : "1"}};
        }
        follow[name] = std::move(chains);
    }
    data->market["followCoinList"] = std::move(follow);

    // Pairs: every quote gets a share, the first quote the largest.
    json::array sort;
    json::object markets;
    int made = 0;
    std::vector<std::string> recommended;
    for (int q = 0; q < quoteCount; ++q) {
        const std::string quote = kQuotes[q];
        sort.emplace_back(quote);
        const int remaining = options.pairs - made;
        const int share =
            q + 1 == quoteCount ? remaining : std::max(1, remaining * (q == 0 ? 2 : 1) / (quoteCount - q + 1));
        json::object pairs;
        int placed = 0;
        for (std::size_t i = 0; i < coins.size() && placed < share; ++i) {
            const auto& base = coins[(i + static_cast<std::size_t>(q) * 7) % coins.size()];
            if (base == quote) continue;
            const double price = usdPrice[base] / usdPrice[quote];
            // No market quotes a coin below the smallest step its prices can show.
            if (price < kLowestPairPrice) continue;
            const int precision = pricePrecision(price);
            const std::string symbol = lower(base + quote);
            const int volumePrecision = std::clamp(6 - precision / 2, 0, 8);
            const std::string priceMin = fixed(std::pow(10.0, -precision), precision);
            // Drawn in the order the listing has always drawn them; the demo's
            // margin pair is always open for margin trading.
            const bool isNew = rng.chance(0.05);
            const bool lever = rng.chance(0.25) || symbol == "btcusdt";
            json::object pair{{"symbol", symbol},
                              {"name", base + "/" + quote},
                              {"showName", ""},
                              {"price", precision},
                              {"volume", std::to_string(volumePrecision)},
                              {"depth", depthSteps(precision, price)},
                              {"sort", static_cast<std::int64_t>(placed + 1)},
                              {"limitPriceMin", priceMin},
                              {"limitVolumeMin", "0.0001"},
                              {"marketBuyMin", "5"},
                              {"marketSellMin", "0.0001"},
                              {"newcoinFlag", isNew ? "1" : "0"},
                              {"isShow", "1"},
                              {"multiple", lever ? std::to_string(kMarginMultiple) : std::string()},
                              {"isOpenLever", lever ? "1" : "0"},
                              {"etfOpen", "0"},
                              {"is_grid_open", rng.chance(0.2) || gridPair(base, quote) ? "1" : "0"},
                              {"fundRate", ""},
                              {"longName", base + " Token"},
                              {"etfUpAndDown", json::array{}}};
            pairs[symbol] = std::move(pair);
            data->quotes[symbol] =
                PairQuote{price, precision, base, quote, volumePrecision, priceMin, "0.0001", "5", "0.0001", lever};
            if (q == 0 && recommended.size() < 6) recommended.push_back(symbol);
            ++placed;
        }
        // The leveraged tokens of the first quote's leading coins.
        if (q == 0) {
            for (const char* base : {"BTC", "ETH"}) {
                for (const char* side : {"L", "S"}) {
                    const std::string name = std::string(base) + "3" + side;
                    const std::string symbol = lower(name + quote);
                    pairs[symbol] = json::object{{"symbol", symbol},
                                                 {"name", name + "/" + quote},
                                                 {"price", "4"},
                                                 {"volume", "2"},
                                                 {"depth", "0.0001,0.001,0.01"},
                                                 {"sort", "900"},
                                                 {"etfOpen", "1"},
                                                 {"etfBase", base},
                                                 {"etfMultiple", "3"},
                                                 {"etfSide", side},
                                                 {"isShow", "1"}};
                    ++placed;
                }
            }
        }
        made += placed;
        markets[quote] = std::move(pairs);
    }
    data->market["marketSort"] = std::move(sort);
    data->market["market"] = std::move(markets);

    // Rate tables: one per fiat, and one per language showing that language's fiat.
    for (const auto& fiat : kFiats) {
        json::object table{{"lang_logo", fiat.logo},
                           {"lang_coin", fiat.code},
                           {"coin_precision", fiat.precision},
                           {"coin_fiat_precision", "2"}};
        for (const auto& coin : coins) {
            const double value = usdPrice[coin] * fiat.perUsd;
            table[coin] = fixed(value, std::max(2, pricePrecision(value)));
        }
        data->rateTables[fiat.code] = std::move(table);
        data->perUsd[fiat.code] = fiat.perUsd;
    }
    data->coins = coins;
    for (const auto& [language, fiat] : kLanguages) {
        data->rateTables[language] = data->rateTables[fiat];
        data->languageKeys.emplace_back(language);
    }
    json::object rate;
    for (const auto& key : data->languageKeys) rate[key] = data->rateTables[key];
    rate["USD"] = data->rateTables["USD"];
    data->market["rate"] = std::move(rate);

    for (const auto& s : recommended) data->recommend += (data->recommend.empty() ? "" : ",") + s;
    data_ = std::move(data);
}

json::object Catalogue::marketReply(std::string_view host, bool chinese) const {
    json::object market = data_->market;
    // A long name is its coin's code and the word for a token; a tag, the word for a new coin.
    const auto inChinese = [](json::object& entry) {
        if (auto* name = entry.if_contains("longName"); name && name->is_string()) {
            std::string text(name->as_string());
            if (text.ends_with(" Token")) *name = text.substr(0, text.size() - 6) + " 代币";
        }
        if (auto* tag = entry.if_contains("coinTag"); tag && tag->is_string() && tag->as_string() == "NEW")
            *tag = "新币";
    };
    for (auto& [code, coin] : market["coinList"].as_object()) {
        if (chinese) inChinese(coin.as_object());
        if (host.empty()) continue;
        auto& icon = coin.as_object()["icon"];
        icon = std::string(host) + std::string(icon.as_string());
    }
    if (chinese)
        if (auto* quotes = market.if_contains("market"); quotes && quotes->is_object())
            for (auto& [quote, pairs] : quotes->as_object())
                if (pairs.is_object())
                    for (auto& [symbol, pair] : pairs.as_object())
                        if (pair.is_object()) inChinese(pair.as_object());
    return market;
}

std::vector<std::string> Catalogue::coins() const {
    std::vector<std::string> out;
    for (const auto& [code, coin] : data_->market.at("coinList").as_object())
        out.emplace_back(coin.at("name").as_string());
    return out;
}

std::vector<std::string> Catalogue::fiats() const {
    std::vector<std::string> out;
    for (const auto& fiat : kFiats) out.emplace_back(fiat.code);
    return out;
}

json::object Catalogue::rateReply(std::string_view fiat, const UsdNow& usdNow) const {
    std::map<std::string, double> now;
    if (usdNow)
        for (const auto& coin : data_->coins)
            if (const auto usd = usdNow(coin); usd && *usd > 0) now[coin] = *usd;
    const auto table = [&](const std::string& key) {
        json::object out = data_->rateTables.at(key);
        const auto code = std::string(out.at("lang_coin").as_string());
        const double perUsd = data_->perUsd.at(code);
        for (const auto& [coin, usd] : now) {
            const double value = usd * perUsd;
            out[coin] = fixed(value, std::max(2, pricePrecision(value)));
        }
        return out;
    };
    json::object rate;
    for (const auto& key : data_->languageKeys) rate[key] = table(key);
    if (auto it = data_->rateTables.find(std::string(fiat)); it != data_->rateTables.end())
        rate[it->first] = table(it->first);
    return json::object{{"rate", std::move(rate)}};
}

json::object Catalogue::recommendSymbolReply() const {
    // The recommended pairs with a ticker each, at their start prices.
    std::set<std::string> recommended;
    for (std::size_t start = 0; start < data_->recommend.size();) {
        const auto comma = std::min(data_->recommend.find(',', start), data_->recommend.size());
        recommended.insert(data_->recommend.substr(start, comma - start));
        start = comma + 1;
    }
    json::array list;
    const auto& markets = data_->market.at("market").as_object();
    for (const auto& [quote, pairs] : markets) {
        for (const auto& [symbol, pair] : pairs.as_object()) {
            if (!recommended.contains(std::string(symbol))) continue;
            const auto quoteIt = data_->quotes.find(std::string(symbol));
            const double price = quoteIt == data_->quotes.end() ? 1.0 : quoteIt->second.price;
            const int precision = quoteIt == data_->quotes.end() ? 2 : quoteIt->second.precision;
            list.push_back(json::object{{"symbol", symbol},
                                        {"name", pair.as_object().at("name")},
                                        {"close", fixed(price, precision)},
                                        {"rose", "0.0123"}});
        }
    }
    return json::object{{"recommendSymbolList", std::move(list)}};
}

std::map<std::string, PairQuote> Catalogue::pairQuotes() const {
    return data_->quotes;
}

std::set<std::string> Catalogue::listedSymbols() const {
    std::set<std::string> symbols;
    const auto* markets = data_->market.if_contains("market");
    if (!markets || !markets->is_object()) return symbols;
    for (const auto& [quote, pairs] : markets->as_object()) {
        if (!pairs.is_object()) continue;
        for (const auto& [symbol, pair] : pairs.as_object()) symbols.emplace(symbol);
    }
    return symbols;
}

json::object Catalogue::recommendReply() const {
    return json::object{{"recommendCoin", data_->recommend}};
}

}  // namespace ExchangeSim
