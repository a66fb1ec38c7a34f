#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include <boost/json.hpp>

#include "exchange-sim/ApiTableProbe.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "keelbase/api/ApiTable.hpp"
#include "tests/journeys/LanguageCheck.hpp"

namespace journey {
namespace {

namespace ejson = boost::json;

// Whether a value reads as a text a screen shows rather than a code: a
// capitalised word ("Transfer in") or two words with a space between them
// ("not found"); "btcusdt", "transfer_in", "account_freeStaking" or "en_US"
// are codes.
bool readsAsText(const std::string& value) {
    static const std::regex text("(^|[^A-Za-z_])[A-Z][a-z]|[a-z]{2,} [a-z]{2,}");
    return std::regex_search(value, text);
}

// Fields whose values are written as their owners registered them, in every
// language: the demo's verified name, the fiat desk's bank accounts (a
// transfer carries them exactly), what the wallet is asked to sign (the
// wallet shows it), and languages by their own names.
bool writtenAsRegistered(const std::string& path, const std::string& field) {
    static const std::set<std::pair<std::string, std::string>> fields{
        {"security/get_identity_auth_info", "userName"},
        {"common/user_info", "realName"},
        {"bank/all", "accountName"},
        {"company/bank/info", "bankName"},
        {"company/bank/info", "bankSub"},
        {"company/bank/info", "name"},
        {"company/bank/info", "defaultBankName"},
        {"web3/wallet/getNonce", "message"},
        {"contract_public_info_v2", "name"},
    };
    return fields.contains({path, field});
}

// The texts of a page as it is served, its scripts and styles left out.
std::vector<std::string> pageTexts(std::string html) {
    html = std::regex_replace(html, std::regex("<(script|style)[^>]*>[\\s\\S]*?</\\1>"), " ");
    std::vector<std::string> out;
    static const std::regex between(">([^<]+)<");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), between); it != std::sregex_iterator(); ++it) {
        const std::string text = (*it)[1].str();
        if (text.find_first_not_of(" \t\r\n") != std::string::npos) out.push_back(text);
    }
    return out;
}

}  // namespace

// The whole table asked as the demo account asks it, in Chinese: every text
// of a reply, a refusal's message and a page of the exchange is Chinese, save
// codes, names and what their owners registered.
TEST(ExchangeLanguage, EveryTextTheExchangeAnswersAChineseRequestWithIsChinese) {
    ExchangeSim::Exchange exchange{{.seed = 7}};
    ASSERT_TRUE(exchange.start());
    ExchangeSim::ApiTableProbe probe(exchange);
    probe.setLanguage("zh_CN");
    const LanguageCheck check("zh-Hans");
    static const std::regex otherLanguage("[a-z]{2}_[A-Z]{2}");
    std::set<std::string> english;
    for (const auto& row : Keelbase::ApiTable::rows()) {
        if (ExchangeSim::ApiTableProbe::answersAnEnvelope(row)) {
            std::function<void(const ejson::value&, const std::string&)> walk = [&](const ejson::value& value,
                                                                                    const std::string& field) {
                if (const auto* object = value.if_object()) {
                    for (const auto& member : *object) {
                        const std::string key(member.key());
                        // A text of each language under its own name: only the Chinese one counts here.
                        if (std::regex_match(key, otherLanguage) && key != "zh_CN") continue;
                        walk(member.value(), key);
                    }
                } else if (const auto* list = value.if_array()) {
                    for (const auto& item : *list) walk(item, field);
                } else if (const auto* text = value.if_string()) {
                    const std::string said(*text);
                    if (readsAsText(said) && !writtenAsRegistered(row.path, field) && !check.foreignRun(said).empty())
                        english.insert(row.path + " " + field + ": " + said);
                }
            };
            walk(probe.ask(row), {});
        } else if (row.host == Keelbase::ApiHost::Web && row.method == Keelbase::ApiMethod::Get) {
            ExchangeSim::Request page;
            page.method = "GET";
            page.path = "/" + row.path;
            page.query = "lan=zh_CN";
            for (const auto& [key, value] : ExchangeSim::ApiTableProbe::params(row))
                page.query += "&" + std::string(key) + "=" + (value.is_string() ? std::string(value.as_string()) : "1");
            page.headers = {{"Host", "127.0.0.1:1"}};
            for (const auto& text : pageTexts(exchange.server().router().route(page).body))
                if (!check.foreignRun(text).empty()) english.insert(row.path + " page: " + text);
        }
    }
    exchange.stop();
    std::string all;
    for (const auto& line : english) all += "\n  " + line;
    EXPECT_TRUE(english.empty()) << english.size() << " English texts answered a Chinese request:" << all;
}

}  // namespace journey
