/*
 * Asks a started exchange for its web pages and reads the markup that comes back. Requests are
 * handed straight to the router, so the test chooses the Host and Cookie headers itself. A login
 * made on the account model gives a token, which goes into the exchange-token cookie for pages and
 * into the signed call for the API. What the exchange kept, such as requests, reports, push ids
 * and packet claims, is then read from its models to confirm what a reply shows.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "exchange-sim/web/WebPages.hpp"
#include "tests/support/SignedCall.hpp"

namespace {

namespace wjson = boost::json;
using ExchangeSim::WebPages;

// The command a row of the page sends the bridge when tapped: its
// "data-command" attribute, unescaped.
wjson::object commandOf(const std::string& html, const std::string& text) {
    // Finds the row by the end of its tag and its text, then looks backwards for the nearest
    // attribute. This needs data-command to be the last attribute of the tag, as the command is
    // cut off where the closing quote and bracket begin.
    const auto row = html.find("\">" + text + "</a>");
    const auto start = html.rfind("data-command=\"", row);
    // A missing row gives an empty object, so reading a key from it with at() throws and fails the
    // test.
    if (row == std::string::npos || start == std::string::npos) return {};
    // The 14 is the length of data-command=" with its opening quote.
    std::string command = html.substr(start + 14, row - start - 14);
    // The ampersand must come last. The page writes a literal &quot; as &amp;quot;, which this
    // order turns back into &quot;; the other order would go on to make a bare quote of it and
    // break the JSON. Searching on from at + 1 keeps a replaced character from being read again.
    for (const auto& [escaped, plain] : {std::pair<std::string, std::string>{"&quot;", "\""}, {"&amp;", "&"}})
        for (auto at = command.find(escaped); at != std::string::npos; at = command.find(escaped, at + 1))
            command.replace(at, escaped.size(), plain);
    return wjson::parse(command).as_object();
}

class WebPagesFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    // Splits the target at the first question mark, as in "/web/title?isapp=1" into the path
    // "/web/title" and the query "isapp=1". Without one, substr(0, npos) takes the whole target as
    // the path. The Cookie header is left out altogether when the cookie is empty.
    ExchangeSim::Reply get(const std::string& target, const std::string& cookie = "",
                           const std::string& host = "127.0.0.1:8123") {
        ExchangeSim::Request request;
        request.method = "GET";
        const auto q = target.find('?');
        request.path = target.substr(0, q);
        request.query = q == std::string::npos ? "" : target.substr(q + 1);
        request.headers = {{"Host", host}};
        if (!cookie.empty()) request.headers.emplace_back("Cookie", cookie);
        return exchange.server().router().route(request);
    }

    // A session of the demo account, opened as its login opens one.
    std::string demoSession() {
        auto& accounts = exchange.accounts().model();
        const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
        // Takes the first alternative of the result, the login step; a refused login holds another
        // one, and std::get throws.
        const auto step =
            std::get<0>(accounts.startLogin(mail, "", std::string(ExchangeSim::AccountEndpoints::kDemoPassword), {}));
        (void)accounts.sendStepCode(step.token, "", mail, false, true);
        (void)accounts.confirmLogin(step.token, "3", accounts.lastCode(mail));
        // The same token names the login step and, after confirmLogin, the session.
        return step.token;
    }

    // Unlike get(), this goes through the signed API call; an empty token calls without a login.
    wjson::object apiCall(const std::string& path, wjson::object params, const std::string& token) {
        return simtest::signedObject(exchange.server(), {.path = path, .params = std::move(params), .token = token});
    }

    ExchangeSim::Exchange exchange{{.seed = 3}};
};

}  // namespace

TEST(WebPages, CookieHeadersReadAsTheServerReadsThem) {
    struct Row {
        const char* header;
        std::map<std::string, std::string> cookies;
    };
    // The fourth row holds the edge cases: spaces around names and values are dropped, "b=" stays
    // as an empty value, and both "=x" without a name and "c" without an equals sign are left out.
    // In the last row the first of two equal names wins.
    const std::vector<Row> rows = {
        {"", {}},
        {"a=1", {{"a", "1"}}},
        {"a=1;b=2", {{"a", "1"}, {"b", "2"}}},
        {" a = 1 ; b=; =x; c", {{"a", "1"}, {"b", ""}}},
        {"exchange-token=t1;exchange-token=t2", {{"exchange-token", "t1"}}},
    };
    for (const auto& row : rows) EXPECT_EQ(WebPages::cookiesOf(row.header), row.cookies) << row.header;
}

// The account page's script asks for the login until its request carries a
// session cookie; then it asks the bridge for the token. Every request is
// kept with the host and cookies it came with.
TEST_F(WebPagesFixture, TheAccountPageAsksForALoginUntilItCarriesASession) {
    // The session cookie is present but empty, which must count as signed out.
    auto reply = get("/web/account?isapp=1&ua=ios&lan=en_US&cover=2&lang_coin=USD", "exchange-token=;device=x");
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "text/html; charset=utf-8");
    EXPECT_NE(reply.body.find("<title>My account</title>"), std::string::npos);
    EXPECT_NE(reply.body.find("var signedIn = false;"), std::string::npos);
    EXPECT_NE(reply.body.find("postMessage('WebLogin')"), std::string::npos);
    // Its outside row opens the outside page on a host of its own, through the common jump.
    const auto command = commandOf(reply.body, "Partner offers");
    EXPECT_EQ(command.at("routerName"), "web");
    EXPECT_EQ(command.at("symbol"), "http://localhost:8123/web/outside");
    EXPECT_NE(reply.body.find("data-src=\"http://localhost:8123/web/banner\""), std::string::npos) << "the inner frame";
    EXPECT_EQ(commandOf(reply.body, "Share my position").at("rate"), "12.5");

    const std::string token = demoSession();
    EXPECT_NE(get("/web/account", "exchange-token=" + token).body.find("var signedIn = true;"), std::string::npos);

    const auto seen = exchange.webPages().requests("/web/account");
    // Both visits are kept under the path, in the order they came, whatever their queries were.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].host, "127.0.0.1:8123");
    EXPECT_EQ(seen[0].cookie("exchange-token"), "");
    EXPECT_EQ(seen[0].cookie("device"), "x");
    EXPECT_EQ(seen[1].cookie("exchange-token"), token);
}

TEST_F(WebPagesFixture, UndeclaredPageRequestsAreRefusedAndReportsKept) {
    // One unknown key is enough for a refusal; isapp beside it is accepted further down.
    EXPECT_EQ(get("/web/title?isapp=1&debug=1").status, 400) << "a key no declared page request sends";
    EXPECT_EQ(get("/web/title?navi_style=transparent").status, 200);
    // The home page's banners and entries link with their outside-link marker.
    EXPECT_EQ(get("/web/title?exIsOutsideUrl=0&isapp=1&ua=ios&lan=en_US&cover=2&lang_coin=").status, 200);
    EXPECT_EQ(get("/web/nowhere").status, 404);

    ExchangeSim::Request report;
    report.method = "POST";
    report.path = "/web/report";
    report.headers = {{"Host", "localhost:8123"}, {"Cookie", "sid=1"}, {"Content-Type", "application/json"}};
    // The result is a string that holds JSON. The check at the end expects it unescaped once and
    // still as text, not parsed into an object.
    report.body = R"({"method": "exchangeInfo", "result": "{\"exchange_token\": \"\"}", "complete": true})";
    EXPECT_EQ(exchange.server().router().route(report).status, 200);
    report.body = R"({"method": "exchangeInfo", "extra": 1})";
    EXPECT_EQ(exchange.server().router().route(report).status, 400);
    const auto reports = exchange.webPages().reports();
    // The refused report left nothing behind: one was accepted, and one is kept.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].request.host, "localhost:8123");
    EXPECT_EQ(reports[0].request.cookie("sid"), "1");
    EXPECT_TRUE(reports[0].complete);
    EXPECT_EQ(reports[0].result, "{\"exchange_token\": \"\"}");
}

TEST_F(WebPagesFixture, APushClientIdIsKeptForTheAccountOfTheSession) {
    const std::string token = demoSession();
    EXPECT_EQ(apiCall("appPush/saveAppPushDevice", {{"cid", "cid-1"}}, token).at("code"), "0");
    EXPECT_EQ(exchange.webPages().cidOf(std::string(ExchangeSim::AccountEndpoints::kDemoEmail)), "cid-1");
    EXPECT_NE(apiCall("appPush/saveAppPushDevice", {{"cid", "cid-2"}}, "").at("code"), "0") << "needs a login";
    // The session is good here, so it is the extra key that has the call refused.
    EXPECT_NE(apiCall("appPush/saveAppPushDevice", {{"cid", "cid-3"}, {"type", "1"}}, token).at("code"), "0")
        << "undeclared key";
    // Neither refused call replaced the id saved first.
    EXPECT_EQ(exchange.webPages().cidOf(std::string(ExchangeSim::AccountEndpoints::kDemoEmail)), "cid-1");
}

TEST_F(WebPagesFixture, TheConfigurationNamesTheExchangesOwnSupportPageUnlessSwitched) {
    auto config = exchange.shell().configuration("http://127.0.0.1:8123");
    EXPECT_EQ(config.at("online_service_config"), "0");
    // The address is made from the base passed in, followed by the exchange's own support page.
    EXPECT_EQ(config.at("online_service_url"), "http://127.0.0.1:8123/web/support");
    exchange.shell().setSupport("1", "https://help.example.test/chat");
    // Asked for again because config is a copy made before the switch and would still hold the old
    // values.
    config = exchange.shell().configuration("http://127.0.0.1:8123");
    EXPECT_EQ(config.at("online_service_config"), "1");
    EXPECT_EQ(config.at("online_service_url"), "https://help.example.test/chat");
}

// The program draws a page of another host with its scripts off, so such a
// page says all it has to say in its markup: its script only reports what it
// met, and writes no word a person would otherwise read.
TEST_F(WebPagesFixture, PagesOfAnotherHostReadWholeWithoutTheirScripts) {
    for (const char* path : {"/web/outside", "/web/banner"}) {
        SCOPED_TRACE(path);
        const auto reply = get(std::string(path) + "?isapp=1&ua=ios&lan=en_US", "", "localhost:8123");
        ASSERT_EQ(reply.status, 200);
        const auto script = reply.body.find("<script");
        ASSERT_NE(script, std::string::npos);
        // Takes everything from the first script tag to the end of the page, so markup after the
        // script is searched as well.
        const std::string code = reply.body.substr(script);
        for (const char* writes : {"textContent", "innerHTML", "innerText", "document.write"})
            EXPECT_EQ(code.find(writes), std::string::npos) << "its words wait for a script that never runs there";
    }
    // An inner frame told the night theme by its address draws at night without a script.
    EXPECT_NE(get("/web/banner?skin=night", "", "localhost:8123").body.find("<html class=\"night\""),
              std::string::npos);
}

// A red packet's poster holds its page on the exchange's address: the page
// shows the packet, asks a visitor to log in, and opens a share for the
// person whose session it carries, once.
TEST_F(WebPagesFixture, APacketsPageOpensAShareForThePersonLoggedInOnce) {
    const std::string payee = "payee@trovane.example";
    auto& ledger = exchange.ledger();
    // The payee begins without funds for a packet, so 50 USDT are moved from the house's deposits
    // account to the account the spot exchange keeps for them. Paying for the packet depends on
    // this.
    ASSERT_EQ(ledger.transfer(ledger.house(ExchangeSim::HouseAccount::deposits, "USDT"),
                              exchange.spot().ledgerAccount(payee, "USDT"), Keelbase::Decimal::parse("50")),
              ExchangeSim::LedgerError::none);
    auto& packets = exchange.redPackets();
    const auto created = packets.create(payee, "1", "USDT", "6", "2", "Best wishes", "0");
    // The packet is checked before it is used, and the message tells why it was refused if it is
    // missing.
    ASSERT_TRUE(created.packet) << created.result.msg;
    const auto paid = packets.pay(payee, created.packet->orderNum, "", "");
    ASSERT_TRUE(paid.packet) << paid.result.msg;
    // Paying goes by the order number; the packetSn that the page is asked for is read from the
    // paid packet.
    const auto sn = paid.packet->packetSn;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(packets.payAddress().rfind("http://127.0.0.1:", 0), 0u) << "the exchange's own address";

    const auto page = "/web/redpacket?packetSn=" + sn + "&isapp=1&lan=en_US";
    const auto visitor = get(page);
    ASSERT_EQ(visitor.status, 200) << visitor.body;
    EXPECT_NE(visitor.body.find("Best wishes"), std::string::npos);
    EXPECT_NE(visitor.body.find("2 of 2 shares left"), std::string::npos);
    EXPECT_NE(visitor.body.find("Log in to open this red packet."), std::string::npos);
    EXPECT_TRUE(get(page + "&open=1").body.find("You received") == std::string::npos) << "a visitor opened it";
    // The page could hide a claim that was made all the same, so the packet itself is checked too.
    EXPECT_TRUE(packets.packet(sn)->claims.empty());

    const auto cookie = "exchange-token=" + demoSession();
    // Being logged in offers the button but claims nothing; it is open=1 in the address that takes
    // a share.
    EXPECT_NE(get(page, cookie).body.find("Open the red packet"), std::string::npos);
    const auto opened = get(page + "&open=1", cookie).body;
    ASSERT_EQ(packets.packet(sn)->claims.size(), 1u) << opened;
    // The expected amount is read from the claim, so the test does not depend on how the packet
    // was divided.
    EXPECT_NE(opened.find("You received " + packets.packet(sn)->claims.front().amount.toString() + " USDT"),
              std::string::npos)
        << opened;
    EXPECT_NE(opened.find("1 of 2 shares left"), std::string::npos) << opened;
    EXPECT_NE(get(page + "&open=1", cookie).body.find("Claimed already"), std::string::npos);
    // Repeating the same address leaves the claim as it was, so reloading the page takes no second
    // share.
    EXPECT_EQ(packets.packet(sn)->claims.size(), 1u);
    EXPECT_EQ(get("/web/redpacket?packetSn=nothing").body.find("Open the red packet"), std::string::npos);
}
