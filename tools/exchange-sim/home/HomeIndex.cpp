#include "exchange-sim/home/HomeIndex.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange-sim/pictures/Pictures.hpp"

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

json::object cmsItem(const std::string& id, const std::string& title, const std::string& imageUrl,
                     const std::string& httpUrl, const std::string& nativeUrl, const std::string& sort,
                     const std::string& lang) {
    return json::object{{"id", id},           {"title", title}, {"subhead", ""},      {"imageUrl", imageUrl},
                        {"httpUrl", httpUrl}, {"sort", sort},   {"lang", lang},       {"nativeUrl", nativeUrl},
                        {"symbol", ""},       {"type", "1"},    {"isOutsideUrl", "0"}};
}

json::object notice(const char* id, const std::string& title, const std::string& lang, const std::string& imageUrl,
                    const std::string& origin, std::int64_t at) {
    const auto stamp = std::to_string(at);
    return json::object{{"id", id},
                        {"title", title},
                        {"content", ""},
                        {"ctime", stamp},
                        {"mtime", stamp},
                        {"stime", stamp},
                        {"lang", lang},
                        {"imageUrl", imageUrl},
                        {"httpUrl", origin + "/web/help/noticeDetail?id=" + std::string(id) + "&type=1"}};
}

// A way into a feature from the home page: its picture, its titles in English
// and Chinese, and where it leads (a command of the program, or a page of the
// exchange's own when the command is empty).
struct Way {
    const char* id;
    const char* picture;
    const char* english;
    const char* chinese;
    const char* nativeUrl;
    const char* page;
    bool Features::*feature;
};

// The function entries, each with its icon.
constexpr Way kEntries[] = {
    {"21", "deposit", "Deposit", "充币", "digital_currency_deposits", "", nullptr},
    {"22", "markets", "Markets", "行情", "coinmap_market", "", nullptr},
    {"23", "help", "Help", "帮助", "", "/web/title", nullptr},
    {"24", "assets", "Assets", "资产", "coin_account", "", nullptr},
    {"25", "staking", "Staking", "质押", "account_freeStaking", "", &Features::staking},
    {"26", "rewards", "Rewards", "奖励", "reward_center", "", &Features::rewards},
    {"27", "invite", "Invite", "邀请", "personal_invitation", "", &Features::agents},
    {"28", "card", "Card", "刷卡买币", "credit_card_deposit", "", &Features::cardPurchase},
    {"29", "p2p", "P2P", "C2C", "otc_buy?USDT", "", &Features::otc},
    {"30", "futures", "Futures", "合约", "contract_transaction", "", &Features::contracts},
    // Its address names the copy-trading page, which the program keeps for its copy-trading screen.
    {"33", "copy", "Copy", "跟单", "", "/web/kolTradersListNew", &Features::contracts},
};

// The banners: a page of the exchange's, then a feature each.
constexpr Way kBanners[] = {
    // The fees banner opens the help centre's article on the fees, not its front page.
    {"1", "fees", "Trade spot with low fees", "低手续费现货交易", "", "/web/help/noticeDetail?id=fees&type=cms",
     nullptr},
    {"2", "markets", "Markets", "行情", "coinmap_market", "", nullptr},
    {"3", "staking", "Earn with staking", "质押赚币", "account_freeStaking", "", &Features::staking},
    {"4", "p2p", "Buy USDT from other users", "向其他用户购买USDT", "otc_buy?USDT", "", &Features::otc},
    {"5", "card", "Buy crypto with a card", "刷卡购买数字货币", "credit_card_deposit", "", &Features::cardPurchase},
    {"6", "rewards", "Daily tasks and rewards", "每日任务与奖励", "reward_center", "", &Features::rewards},
};

// The coin-plan banner beside them.
constexpr Way kOtherBanners[] = {
    {"31", "savings", "BTC savings plan", "BTC定投计划", "coinmap_details?btcusdt", "", nullptr},
    {"32", "spot", "Fee guide", "手续费说明", "", "/web/help/noticeDetail?id=fees&type=cms", nullptr},
};

}  // namespace

HomeIndex::HomeIndex(std::map<std::string, PairQuote> pairs, PriceOf priceOf, Features features, Clock clock)
    : pairs_(std::move(pairs)), priceOf_(std::move(priceOf)), features_(features), clock_(std::move(clock)) {}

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
                                             const std::string& type, const std::string& origin, bool inChinese) const {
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
    // Turnover ranks coins, not pairs: each base coin with its day's turnover
    // in BTC, as the ranking's heading says.
    const double btc = priceOf_ ? priceOf_("btcusdt") : 0;
    std::vector<json::object> coins;
    for (std::size_t i = 0; i < std::size(kRankedPairs); ++i) {
        const auto pair = pairs_.find(kRankedPairs[i]);
        if (pair == pairs_.end()) continue;
        // The coin by the name the coin list knows it by.
        const std::string& coin = pair->second.base;
        const double turnover = std::stod(std::string(rows[i].at("amount").as_string()));
        const double inBtc = btc > 0 ? turnover / btc : 0;
        coins.push_back(
            json::object{{"symbol", coin}, {"name", coin}, {"volume", homeTurnover(inBtc)}, {"turnover", turnover}});
    }
    std::stable_sort(coins.begin(), coins.end(), [](const json::object& a, const json::object& b) {
        return a.at("turnover").as_double() > b.at("turnover").as_double();
    });
    for (auto& coin : coins) coin.erase("turnover");
    auto falling = rows;
    std::stable_sort(falling.begin(), falling.end(),
                     [&](const json::object& a, const json::object& b) { return roseOf(a) < roseOf(b); });

    const bool chinese = inChinese;
    const std::string lang = chinese ? "zh_CN" : "en_US";
    const auto ways = [&](const auto& list, const char* pictureKind) {
        json::array out;
        int sort = 0;
        for (const Way& w : list) {
            if (w.feature && !(features_.*w.feature)) continue;
            out.push_back(
                cmsItem(w.id, chinese ? w.chinese : w.english, Pictures::address(origin, pictureKind, w.picture),
                        *w.page ? origin + w.page : std::string(), w.nativeUrl, std::to_string(++sort), lang));
        }
        return out;
    };
    json::array entries = ways(kEntries, "entry");
    // The announcements' two newest, so a tapped notice opens its page.
    const std::int64_t now = clock_ ? clock_() : 0;
    json::array notices{notice("730", chinese ? "系统维护通知 30" : "Scheduled maintenance 30", lang,
                               Pictures::address(origin, "notice", "maintenance"), origin, now - 3'600'000),
                        notice("729", chinese ? "新币上线 29" : "New listing 29", lang,
                               Pictures::address(origin, "notice", "listing"), origin, now - 86'400'000)};
    json::object index{
        {"cmsAppAdvertList", ways(kBanners, "banner")},
        {"noticeInfoList", std::move(notices)},
        {"cmsAppDataList", std::move(entries)},
        {"cmsAppDataListOther", ways(kOtherBanners, "banner")},
        {"header_symbol", std::move(headers)},
        {"home_recommend_list", json::array{tab("hot", chinese ? "热门" : "Hot", rows),
                                            tab("rasing", chinese ? "涨幅榜" : "Gainers", std::move(rising)),
                                            tab("falling", chinese ? "跌幅榜" : "Losers", std::move(falling)),
                                            tab("deal", chinese ? "成交额榜" : "Turnover", std::move(coins))}},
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
    return index;
}

}  // namespace ExchangeSim
