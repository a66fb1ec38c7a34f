/*
 * Checks which web addresses count as the exchange's and what follows from that for a page: the
 * login cookies, the bridge's token and the move onto a selected line. The hosts come from the
 * shared network doctor and the app configuration, the login from the stored token, and tests
 * change these before they load a page. WebVC composes the address from the given text, and the
 * tests read back its urlStr, its last request and the shared cookie store. Since this state is
 * shared, the fixture sets it anew for each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/web/EXExchangeAddress.hpp"
#include "tradehall/base/kit/web/EXJsApiMethod.hpp"
#include "tradehall/base/kit/web/WebCacheCleaner.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {
namespace {

// The exchange at "exchange.com" (its API host "appapi.exchange.com"), with
// its company domain "exchange-corp.com", logged in.
class WebAddress : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("webaddress");
        auto doctor = EXNetworkDoctor::shared();
        doctor->appApihost = "https://appapi.exchange.com/";
        // The doctor is one shared object, and tests below set lines on it; without this a line
        // from an earlier test would still count as an exchange host.
        doctor->hosts.reset();
        doctor->currentHost.clear();
        EXAppConfigModel model;
        // A second domain beside the API host's, which is why help.exchange-corp.com is accepted
        // below.
        model.companyDomain = "exchange-corp.com";
        EXAppConfigManager::shared()->applyConfig(model, true);
        // Stored in lower case on purpose: the suffix is expected to carry it as "USD".
        Swap::EXSwapPrivateConfig::shared().fiatCoinSymbol = "usd";
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // login.
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(std::string("tok-1")), "token"));
    }

    // The suffix every loaded address gets in this run.
    static std::string suffix() {
        // The language is read from the handler because it depends on the machine. The text has no
        // leading separator, as "?" or "&" depends on the address it is added to.
        return "isapp=1&ua=ios&lan=" + Keelbase::LanguageHandler::priviatePhoneLanguage() + "&cover=2&lang_coin=USD";
    }

    static std::string cookieHeader(const WebVC& page) {
        // Tells a page that sent nothing apart from a request without a Cookie header, which gives
        // an empty text.
        if (!page.lastRequest()) return "<no request>";
        return platform::findHeader(page.lastRequest()->headers, "Cookie").value_or("");
    }
};

// Takes a copy of the host and lowers it, since stored domains are expected in lower case. The
// cast to unsigned char matters because tolower is undefined for negative values other than EOF.
// The domain must then match exactly, so a cookie of a parent domain does not count.
bool hasLoginCookieFor(std::string host) {
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& cookie : platform::WKWebsiteDataStore::defaultDataStore()->httpCookieStore()->all())
        if (cookie.name == "exchange-token" && cookie.domain == host) return true;
    return false;
}

std::string tokenOfInfo(const std::string& json) {
    auto reply = platform::json::parse(json);
    const auto* token = reply && reply->object() ? reply->object()->find("exchange_token") : nullptr;
    return token && token->string() ? *token->string() : "<none>";
}

}  // namespace

TEST_F(WebAddress, OnlyHttpsOnTheExchangesHostsOrBelowThemIsTheExchanges) {
    struct Row {
        const char* address;
        bool exchange;
    };
    const std::vector<Row> rows = {
        {"https://exchange.com/a", true},
        {"https://www.exchange.com/a?x=1", true},
        {"https://deep.www.exchange.com/a", true},
        {"https://WWW.Exchange.COM/a", true},
        {"https://help.exchange-corp.com/a", true},
        {"https://exchange.com.attacker.net/a", false},
        {"https://attackerexchange.com/a", false},
        {"https://exchange.com@attacker.net/a", false},
        {"https://user@www.exchange.com/a", false},
        {"https://evil.test%2Eexchange.com/a", false},
        {"https://attacker.net/?next=https://www.exchange.com/", false},
        {"http://www.exchange.com/a", false},
        {"ftp://www.exchange.com/a", false},
        {"https://127.0.0.1/a", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& row : rows) EXPECT_EQ(isExchangeAddress(row.address), row.exchange) << row.address;
}

// The one test decides all three: the "Cookie" header and the host's session
// cookies of the page's first request, and the bridge's token for the page.
// (Hosts under ".invalid": the loads never leave the machine.)
TEST_F(WebAddress, TheTestDecidesTheCookieHeaderTheSessionCookiesAndTheToken) {
    // Replaces the host from SetUp, so the rows below are judged against exchange.invalid.
    EXNetworkDoctor::shared()->appApihost = "https://appapi.exchange.invalid/";
    struct Row {
        const char* address;
        bool exchange;
    };
    const std::vector<Row> rows = {
        {"https://exchange.invalid/a", true},          {"https://www.exchange.invalid/a?x=1", true},
        {"https://WWW.Exchange.INVALID/a", true},      {"https://exchange.invalid.attacker.invalid/a", false},
        {"https://attackerexchange.invalid/a", false}, {"https://user@www.exchange.invalid/a", false},
        {"http://www.exchange.invalid/a", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        EXPECT_EQ(EXJsApiMethod::trusts(platform::WKFrameInfo::make(row.address, true)), row.exchange);
        // The bridge answers the token to an exchange page's main frame alone.
        EXPECT_EQ(tokenOfInfo(EXJsApiMethod::exchangeInfo(platform::WKFrameInfo::make(row.address, true))),
                  row.exchange ? "tok-1" : "");
        // The same address in a frame inside the page gets an empty token, also in the rows where
        // the main frame gets "tok-1".
        EXPECT_EQ(tokenOfInfo(EXJsApiMethod::exchangeInfo(platform::WKFrameInfo::make(row.address, false))), "");
        WebCacheCleaner::clearAll();
        auto page = WebVC::create();
        page->loadUrl(row.address);
        const auto header = cookieHeader(*page);
        // The token travels under two cookie names, and both must be present or absent together.
        EXPECT_EQ(header.find("exchange-token=tok-1") != std::string::npos, row.exchange) << header;
        EXPECT_EQ(header.find("ex_token=tok-1") != std::string::npos, row.exchange) << header;
        // The parsed address is dereferenced unchecked, so each row here must be a readable
        // address, unlike some in the test above.
        EXPECT_EQ(hasLoginCookieFor(platform::URL::parse(row.address)->host()), row.exchange);
    }
    // A session cookie of the exact host, never one of a parent domain.
    WebCacheCleaner::clearAll();
    WebVC::create()->loadUrl("https://www.exchange.invalid/a");
    // Without this check the loop below would pass on an empty store without having looked at
    // anything.
    ASSERT_FALSE(platform::WKWebsiteDataStore::defaultDataStore()->httpCookieStore()->all().empty());
    for (const auto& cookie : platform::WKWebsiteDataStore::defaultDataStore()->httpCookieStore()->all()) {
        // Each stored cookie must stay on its exact host, be hidden from scripts and travel over
        // https only.
        EXPECT_TRUE(cookie.hostOnly) << cookie.name << " " << cookie.domain;
        EXPECT_TRUE(cookie.httpOnly) << cookie.name;
        EXPECT_TRUE(cookie.secure) << cookie.name;
        EXPECT_EQ(cookie.domain, "www.exchange.invalid");
    }
}

TEST_F(WebAddress, LinesAndTheLoopbackExchangeAreExchangeHosts) {
    auto doctor = EXNetworkDoctor::shared();
    // The two sources count independently: line-two.net is known only from the list and
    // line-three.org only as the current host.
    doctor->hosts = std::vector<std::string>{"line-two.net"};
    doctor->currentHost = "line-three.org";
    EXPECT_TRUE(isExchangeAddress("https://m.line-two.net/a"));
    EXPECT_TRUE(isExchangeAddress("https://line-three.org/a"));
    EXPECT_FALSE(isExchangeAddress("https://line-two.net.evil.io/a"));

    // The local exchange: plain http at its loopback address, that address only.
    doctor->appApihost = "http://127.0.0.1:8123/";
    EXPECT_TRUE(isExchangeAddress("http://127.0.0.1:8123/web/account"));
    EXPECT_TRUE(isExchangeAddress("http://127.0.0.1:9999/web/account")) << "the host decides, not the port";
    // Hosts are compared as text and not resolved, so "localhost" does not stand for 127.0.0.1.
    // The subdomain rule does not extend to number addresses either: 1.127.0.0.1 is refused.
    EXPECT_FALSE(isExchangeAddress("http://localhost:8123/web/account"));
    EXPECT_FALSE(isExchangeAddress("http://1.127.0.0.1:8123/web/account"));
    EXPECT_FALSE(isExchangeAddress("http://127.0.0.2:8123/web/account"));
    // The API host is plain http here too, but off the loopback its pages count only over https.
    doctor->appApihost = "http://10.0.0.7:8123/";
    EXPECT_FALSE(isExchangeAddress("http://10.0.0.7:8123/web/account")) << "plain http only at the loopback";
    EXPECT_TRUE(isExchangeAddress("https://10.0.0.7/web/account"));
}

TEST_F(WebAddress, AddressesAreComposedFromTheTextGiven) {
    struct Row {
        const char* given;
        std::string composed;  // "" when the text is shown as HTML
    };
    const std::string s = suffix();
    // The separator follows the whole text given: "?" when it holds none yet, "&" otherwise. So
    // "page#faq" becomes "page#faq?isapp=1..." and "page?a=1#faq" becomes
    // "page?a=1#faq&isapp=1...". A letter beyond ASCII is escaped byte by byte: the two bytes C3
    // A9 turn into "%C3%A9".
    const std::vector<Row> rows = {
        {"https://exchange.invalid/page", "https://exchange.invalid/page?" + s},
        {"https://exchange.invalid/page?a=1", "https://exchange.invalid/page?a=1&" + s},
        {"https://exchange.invalid/page/?a=1", "https://exchange.invalid/page/?a=1&" + s},
        // The fragment keeps its "#"; the suffix follows the fragment's text.
        {"https://exchange.invalid/page#faq", "https://exchange.invalid/page#faq?" + s},
        {"https://exchange.invalid/page?a=1#faq", "https://exchange.invalid/page?a=1#faq&" + s},
        // Spaces, "%" and letters beyond ASCII are escaped once.
        {"https://exchange.invalid/a b?q=50%", "https://exchange.invalid/a%20b?q=50%25&" + s},
        {"https://exchange.invalid/\xC3\xA9t\xC3\xA9", "https://exchange.invalid/%C3%A9t%C3%A9?" + s},
        // A scheme in capitals is still an address.
        {"HTTPS://exchange.invalid/page", "HTTPS://exchange.invalid/page?" + s},
        {"HTTP://exchange.invalid/page", "HTTP://exchange.invalid/page?" + s},
        // Everything else is HTML.
        {"<p>Terms</p>", ""},
        {"http is the protocol", ""},
        {"httpx://exchange.invalid/page", ""},
        {"https:///no-host", ""},
    };
    for (const auto& row : rows) {
        // Text that is no address gives no value, which is turned into the empty text used in the
        // table.
        EXPECT_EQ(WebVC::composeAddress(row.given).value_or(""), row.composed) << row.given;
        auto page = WebVC::create();
        page->loadUrl(row.given);
        // For HTML, urlStr keeps the text as given and no request is made.
        EXPECT_EQ(page->urlStr, row.composed.empty() ? std::string(row.given) : row.composed) << row.given;
        EXPECT_EQ(page->lastRequest().has_value(), !row.composed.empty()) << row.given;
    }
    // Empty text is tested apart from the table, where an empty result already stands for HTML.
    auto empty = WebVC::create();
    empty->loadUrl("");
    EXPECT_EQ(empty->urlStr, "");
    EXPECT_FALSE(empty->lastRequest());
}

TEST_F(WebAddress, OnASelectedLineTheExchangesPagesMoveOntoIt) {
    auto doctor = EXNetworkDoctor::shared();
    // Both domains are the exchange's, and the current host names the line that is selected.
    doctor->hosts = std::vector<std::string>{"exchange.com", "exchange-line.net"};
    doctor->currentHost = "exchange-line.net";
    const std::string s = suffix();
    // Only the domain is exchanged: the "www" in front and the path behind it stay.
    EXPECT_EQ(WebVC::composeAddress("https://www.exchange.com/page"), "https://www.exchange-line.net/page?" + s);
    EXPECT_EQ(WebVC::composeAddress("https://www.exchange-line.net/page"), "https://www.exchange-line.net/page?" + s)
        << "already on the line";
    EXPECT_EQ(WebVC::composeAddress("https://help.other.org/page"), "https://help.other.org/page?" + s)
        << "not the exchange's: it stays";
}

// Each load sends its own custom cookies only, and the reload after a login
// composes from the text given again, with the new login.
TEST_F(WebAddress, CustomCookiesGoWithTheirLoadAndALoginReloadsWithoutEscapingTwice) {
    auto page = WebVC::create();
    EXNetworkDoctor::shared()->appApihost = "https://appapi.exchange.invalid/";
    // The page belongs to another host, so the header holds the two custom cookies, joined by ";"
    // without a space, and no login cookie.
    page->loadUrl("https://www.example.invalid/line check?a=%41", {"line=1", "probe=a"});
    EXPECT_EQ(cookieHeader(*page), "line=1;probe=a");
    page->loadUrl("https://www.example.invalid/line check?a=%41", {"probe=b"});
    // The second list replaces the first; "line=1" must not be sent again.
    EXPECT_EQ(cookieHeader(*page), "probe=b");
    page->loadUrl("https://www.exchange.invalid/account?a=%41");
    const std::string composed = page->urlStr;
    // The "%" in the given text is taken literally, so "%41" becomes "%2541". Composing from this
    // result once more would give "%252541", which is why the reload has to start from the given
    // text.
    EXPECT_NE(composed.find("a=%2541"), std::string::npos) << composed;
    EXPECT_NE(cookieHeader(*page).find("exchange-token=tok-1"), std::string::npos);

    // The new token is stored before loginSuccess, because the reload builds its cookies from the
    // token stored at that time.
    ASSERT_TRUE(XUserDefault::setObject(platform::Value(std::string("tok-2")), "token"));
    page->loginSuccess();
    EXPECT_EQ(page->urlStr, composed) << "never %252541";
    const auto header = cookieHeader(*page);
    EXPECT_NE(header.find("exchange-token=tok-2"), std::string::npos) << header;
    // The old token must be gone from the header, not merely joined by the new one.
    EXPECT_EQ(header.find("tok-1"), std::string::npos) << header;

    // A page shown as HTML is not reloaded.
    auto html = WebVC::create();
    html->loadUrl("<p>Notice</p>");
    html->loginSuccess();
    EXPECT_FALSE(html->lastRequest());
}

TEST_F(WebAddress, LogoutTakesTheLoginCookiesOfThePagesAway) {
    // Set up before the logout, since removing the stored token is what sets off the clearing. The
    // result is held in a local until the test ends; it is not the login token.
    const auto token = WebCacheCleaner::clearLoginCookiesAtLogout();
    EXNetworkDoctor::shared()->appApihost = "https://appapi.exchange.invalid/";
    auto page = WebVC::create();
    page->loadUrl("https://www.exchange.invalid/account");
    auto store = platform::WKWebsiteDataStore::defaultDataStore()->httpCookieStore();
    // A cookie on the same host as the login cookies, so clearing everything of that host would
    // take it as well.
    store->store({"page_own", "1", "www.exchange.invalid", "/", true, false, false});
    // Makes sure there is a login cookie to remove, otherwise the check after the logout would
    // prove nothing.
    ASSERT_TRUE(hasLoginCookieFor("www.exchange.invalid"));
    ASSERT_TRUE(XUserDefault::removeObject("token"));
    // Lets work queued by the removal run before the store is looked at.
    platform::RunLoop::runPending();
    EXPECT_FALSE(hasLoginCookieFor("www.exchange.invalid"));
    ASSERT_EQ(store->all().size(), 1u) << "the page's own cookie stays";
    EXPECT_EQ(store->all()[0].name, "page_own");
}

}  // namespace Tradehall
