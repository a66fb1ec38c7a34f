#include "exchange-sim/home/HomeIndex.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace json = boost::json;

namespace ExchangeSim {

namespace {

std::string homeFixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A day's turnover as the ranking writes it, short enough for its column.
std::string homeTurnover(double value) {
    constexpr std::pair<double, const char*> kSteps[] = {{1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
    for (const auto& [step, unit] : kSteps)
        if (value >= step) return homeFixed(value / step, 2) + unit;
    return homeFixed(value, 2);
}

json::object cmsItem(const std::string& id, const std::string& title, const char* httpUrl, const std::string& nativeUrl,
                     const std::string& sort) {
    return json::object{{"id", id},          {"title", title},         {"subhead", ""},
                        {"imageUrl", ""},    {"httpUrl", httpUrl},     {"sort", sort},
                        {"lang", "en_US"},   {"nativeUrl", nativeUrl}, {"symbol", ""},
                        {"type", "1"},       {"isOutsideUrl", "0"}};
}

json::object notice(const char* id, const char* title) {
    return json::object{{"id", id},          {"title", title},           {"content", ""},
                        {"ctime", "1700000000000"}, {"mtime", "1700000000000"}, {"stime", "1700000000000"},
                        {"lang", "en_US"},   {"httpUrl", "https://support.tradehall.example/notice"}};
}

// The index's own titles as the exchange writes them in Chinese.
constexpr std::pair<std::string_view, std::string_view> kChineseTitles[] = {
    {"Deposit", "充币"},
    {"Markets", "行情"},
    {"Help", "帮助"},
    {"Assets", "资产"},
    {"Trade spot with low fees", "低手续费现货交易"},
    {"Scheduled maintenance 30", "系统维护公告 30"},
    {"New listing 29", "新币上线 29"},
    {"BTC savings plan", "BTC定投计划"},
    {"Fee guide", "手续费指南"},
    {"Hot", "热门"},
    {"Gainers", "涨幅榜"},
    {"Losers", "跌幅榜"},
    {"Turnover", "成交额榜"},
};

// Rewrites the titles of every list of the index that has a Chinese form,
// and marks the entries with the language.
void writeInChinese(json::object& index) {
    for (auto& [name, member] : index) {
        if (!member.is_array()) continue;
        for (auto& item : member.as_array()) {
            auto* entry = item.if_object();
            if (!entry) continue;
            if (auto* lang = entry->if_contains("lang")) *lang = "zh_CN";
            auto* title = entry->if_contains("title");
            if (!title || !title->is_string()) continue;
            for (const auto& [en, zh] : kChineseTitles)
                if (title->as_string() == en) *title = zh;
        }
    }
}

}  // namespace

HomeIndex::HomeIndex(std::map<std::string, PairQuote> pairs, PriceOf priceOf)
    : pairs_(std::move(pairs)), priceOf_(std::move(priceOf)) {}

void HomeIndex::addEntry(const std::string& title, const std::string& nativeUrl) {
    std::lock_guard lock(mutex_);
    addedEntries_.emplace_back(title, nativeUrl);
}

json::object HomeIndex::pairRow(const std::string& symbol, int rank) const {
    const auto pair = pairs_.find(symbol);
    const PairQuote quote = pair == pairs_.end() ? PairQuote{} : pair->second;
    const double price = priceOf_ ? priceOf_(symbol) : quote.price;
    const double change = quote.price > 0 ? (price - quote.price) / quote.price : 0;
    return json::object{{"symbol", symbol},
                        {"name", quote.base + "/" + quote.quote},
                        {"close", homeFixed(price, quote.precision)},
                        {"rose", homeFixed(change, 4)},
                        {"vol", homeFixed(1000.0 * (rank + 3), 2)},
                        {"amount", homeFixed(price * 1000.0 * (rank + 3), 2)}};
}

std::optional<json::object> HomeIndex::index(const std::string& timeType, const std::string& coVersion,
                                             const std::string& type, bool inChinese) const {
    if (coVersion != "1" || (timeType != "1" && timeType != "2") || (!type.empty() && type != "2")) {
        return std::nullopt;
    }
    json::array headers;
    for (const char* symbol : kHeaderPairs) headers.push_back(pairRow(symbol, 0));

    // The tabs as the exchange ranks them: by volume, by change up and down.
    std::vector<json::object> rows;
    for (std::size_t i = 0; i < std::size(kRankedPairs); ++i) rows.push_back(pairRow(kRankedPairs[i], int(i)));
    const auto roseOf = [](const json::object& row) { return std::stod(std::string(row.at("rose").as_string())); };
    const auto tab = [](const char* key, const char* title, std::vector<json::object> list) {
        json::array out;
        for (auto& row : list) out.push_back(std::move(row));
        return json::object{{"key", key}, {"title", title}, {"list", std::move(out)}, {"showMoreBtn", true}};
    };
    auto rising = rows;
    std::stable_sort(rising.begin(), rising.end(),
                     [&](const json::object& a, const json::object& b) { return roseOf(a) > roseOf(b); });
    // Turnover ranks coins, not pairs: each base coin with its day's turnover.
    std::vector<json::object> coins;
    for (std::size_t i = 0; i < std::size(kRankedPairs); ++i) {
        const auto pair = pairs_.find(kRankedPairs[i]);
        if (pair == pairs_.end()) continue;
        // The coin by the name the coin list knows it by.
        const std::string& coin = pair->second.base;
        const double turnover = std::stod(std::string(rows[i].at("amount").as_string()));
        coins.push_back(
            json::object{{"symbol", coin}, {"name", coin}, {"volume", homeTurnover(turnover)}, {"turnover", turnover}});
    }
    std::stable_sort(coins.begin(), coins.end(), [](const json::object& a, const json::object& b) {
        return a.at("turnover").as_double() > b.at("turnover").as_double();
    });
    for (auto& coin : coins) coin.erase("turnover");
    auto falling = rows;
    std::stable_sort(falling.begin(), falling.end(),
                     [&](const json::object& a, const json::object& b) { return roseOf(a) < roseOf(b); });

    json::array entries{cmsItem("21", "Deposit", "", "digital_currency_deposits", "1"),
                        cmsItem("22", "Markets", "", "coinmap_market", "2"),
                        cmsItem("23", "Help", "https://support.tradehall.example/help", "", "3"),
                        cmsItem("24", "Assets", "", "coin_account", "4")};
    {
        std::lock_guard lock(mutex_);
        for (const auto& [title, nativeUrl] : addedEntries_) {
            const auto n = std::to_string(entries.size() + 1);
            entries.push_back(cmsItem("2" + n, title, "", nativeUrl, n));
        }
    }
    json::object index{
        {"cmsAppAdvertList",
         json::array{cmsItem("1", "Trade spot with low fees", "https://support.tradehall.example/fees", "", "1"),
                     cmsItem("2", "Markets", "", "coinmap_market", "2")}},
        // The announcements' two newest, so a tapped notice opens its page.
        {"noticeInfoList", json::array{notice("730", "Scheduled maintenance 30"), notice("729", "New listing 29")}},
        {"cmsAppDataList", std::move(entries)},
        {"cmsAppDataListOther",
         json::array{cmsItem("31", "BTC savings plan", "", "coinmap_details?btcusdt", "1"),
                     cmsItem("32", "Fee guide", "https://support.tradehall.example/fees", "", "2")}},
        {"header_symbol", std::move(headers)},
        {"home_recommend_list", json::array{tab("hot", "Hot", rows), tab("rasing", "Gainers", std::move(rising)),
                                            tab("falling", "Losers", std::move(falling)),
                                            tab("deal", "Turnover", std::move(coins))}},
        {"cmsAppDataStyle", "1"},
        {"cmsAppDataOtherStyle", "1"},
        {"qrCodeLoginOpen", "1"},
        {"timeType", timeType},
    };
    if (type == "2") {
        index["co_header_symbols"] = json::object{};
        index["co_home_symbol_list"] = json::array{};
        index["contract_home_symbol_list"] = json::array{};
    }
    if (inChinese) writeInChinese(index);
    return index;
}

}  // namespace ExchangeSim
