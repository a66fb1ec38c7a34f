#include "platform/foundation/URL.hpp"

#include <gtest/gtest.h>

using platform::isHostWithinDomain;
using platform::PercentEncodeSet;
using platform::URL;
using platform::URLComponents;
using platform::URLQueryItem;

namespace {

TEST(URLTest, ParsesEveryComponent) {
    const auto url = URL::parse("HTTPS://us%65r:p%40ss@Api.Example.com:8443/v6/user/login%20in?a=1&b=x%20y#frag%21");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), "HTTPS");
    EXPECT_EQ(url->user(), "user");
    EXPECT_EQ(url->password(), "p@ss");
    EXPECT_EQ(url->host(), "Api.Example.com");
    EXPECT_EQ(url->port(), 8443);
    EXPECT_EQ(url->path(), "/v6/user/login in");
    EXPECT_EQ(url->encodedPath(), "/v6/user/login%20in");
    EXPECT_EQ(url->query(), "a=1&b=x%20y");
    EXPECT_EQ(url->fragment(), "frag!");

    const auto ip = URL::parse("wss://[::1]:8005/ws");
    ASSERT_TRUE(ip);
    EXPECT_EQ(ip->host(), "::1");
    EXPECT_EQ(ip->port(), 8005);

    const auto bare = URL::parse("https://example.com");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->port(), std::nullopt);
    EXPECT_EQ(bare->path(), "");
    EXPECT_EQ(bare->query(), std::nullopt);
    EXPECT_EQ(bare->fragment(), std::nullopt);
    EXPECT_TRUE(bare->hasHost());
    EXPECT_FALSE(URL::parse("common/getVersion")->hasHost());
}

TEST(URLTest, RejectsTextThatIsNotAUrl) {
    for (const char* bad : {"http://exa mple.com/", "http://a.com:99999/", "http://a.com:8x/", "http://a.com:8x",
                            "http://[::1/", "%zz", "http://a.com/%g1", "ht tp://a"})
        EXPECT_FALSE(URL::parse(bad)) << bad;
    EXPECT_EQ(URL::parse("http://h:65535/")->port(), 65535);
    EXPECT_EQ(URL::parse("http://h:/")->port(), std::nullopt);
}

TEST(URLTest, QueryItemsAreDecodedWithPlusKept) {
    struct Case {
        std::string url;
        std::vector<URLQueryItem> items;
    };
    const std::vector<Case> cases = {
        {"https://h/p?a=1&a=2", {{"a", "1"}, {"a", "2"}}},
        {"https://h/p?a=1+2&b=%2B&c=x%20y", {{"a", "1+2"}, {"b", "+"}, {"c", "x y"}}},
        {"https://h/p?flag&empty=", {{"flag", std::nullopt}, {"empty", ""}}},
        {"https://h/p?k=v=w&%E4%B8%AD=%E6%96%87", {{"k", "v=w"}, {"中", "文"}}},
        {"https://h/p?", {}},
        {"https://h/p", {}},
        {"https://h/p?a=1#b=2", {{"a", "1"}}},
    };
    for (const auto& c : cases) {
        const auto url = URL::parse(c.url);
        ASSERT_TRUE(url) << c.url;
        EXPECT_EQ(url->queryItems(), c.items) << c.url;
    }
}

TEST(URLTest, AppendingPathComponentPutsExactlyOneSlashBetween) {
    struct Case {
        std::string base;
        std::string component;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"https://api.ex.com", "common/index_v6", "https://api.ex.com/common/index_v6"},
        {"https://api.ex.com/", "common/index_v6", "https://api.ex.com/common/index_v6"},
        {"https://api.ex.com/", "/v6/user/login_in", "https://api.ex.com/v6/user/login_in"},
        {"https://api.ex.com//", "//x", "https://api.ex.com/x"},
        {"https://api.ex.com/app", "order/create/", "https://api.ex.com/app/order/create/"},
        {"https://api.ex.com/app?x=1#f", "a b", "https://api.ex.com/app/a%20b?x=1#f"},
        {"https://api.ex.com", "a?b#c&d", "https://api.ex.com/a%3Fb%23c%26d"},
        {"https://api.ex.com", "中", "https://api.ex.com/%E4%B8%AD"},
        {"base", "next", "base/next"},
    };
    for (const auto& c : cases) {
        const auto url = URL::parse(c.base);
        ASSERT_TRUE(url) << c.base;
        const URL joined = url->appendingPathComponent(c.component);
        EXPECT_EQ(joined.string(), c.expected) << c.base << " + " << c.component;
        EXPECT_TRUE(URL::parse(joined.string()));
    }
}

TEST(URLTest, AppendingQueryItemsEncodesReservedCharacters) {
    const auto url = URL::parse("https://h/notice/detail#top");
    ASSERT_TRUE(url);
    const URL withQuery = url->appendingQueryItems({{"id", "1&lan=xx"}, {"lan", "zh_CN"}, {"q", "a+b c/d?=#%"}});
    EXPECT_EQ(withQuery.string(), "https://h/notice/detail?id=1%26lan%3Dxx&lan=zh_CN&q=a%2Bb%20c%2Fd%3F%3D%23%25#top");
    EXPECT_EQ(withQuery.queryItems(),
              (std::vector<URLQueryItem>{{"id", "1&lan=xx"}, {"lan", "zh_CN"}, {"q", "a+b c/d?=#%"}}));
    EXPECT_EQ(withQuery.fragment(), "top");

    const URL more = withQuery.appendingQueryItems({{"flag", std::nullopt}});
    EXPECT_EQ(more.queryItems().back(), (URLQueryItem{"flag", std::nullopt}));
    EXPECT_EQ(URL::parse("https://h/p?")->appendingQueryItems({{"a", "1"}}).string(), "https://h/p?a=1");
}

TEST(URLTest, ComponentsEncodeEachPartAndReadBack) {
    URLComponents c;
    c.scheme = "https";
    c.host = "api.ex.com";
    c.port = 8001;
    c.path = "/chat msg/a?b";
    c.queryItems = std::vector<URLQueryItem>{{"conversation id", "x&y"}, {"empty", ""}};
    c.fragment = "a b";
    const auto url = c.url();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->string(), "https://api.ex.com:8001/chat%20msg/a%3Fb?conversation%20id=x%26y&empty=#a%20b");
    const URLComponents back(*url);
    EXPECT_EQ(back.scheme, "https");
    EXPECT_EQ(back.host, "api.ex.com");
    EXPECT_EQ(back.port, 8001);
    EXPECT_EQ(back.path, "/chat msg/a?b");
    EXPECT_EQ(back.queryItems, c.queryItems);
    EXPECT_EQ(back.fragment, "a b");

    URLComponents v6;
    v6.scheme = "wss";
    v6.host = "::1";
    v6.path = "/ws";
    EXPECT_EQ(v6.string(), "wss://[::1]/ws");
    EXPECT_EQ(URL::parse(v6.string())->host(), "::1");
}

TEST(URLTest, ComponentsThatCannotFormAUrlGiveNothing) {
    URLComponents badScheme;
    badScheme.scheme = "1http";
    badScheme.host = "h";
    EXPECT_FALSE(badScheme.url());

    URLComponents relativePathWithHost;
    relativePathWithHost.scheme = "https";
    relativePathWithHost.host = "h";
    relativePathWithHost.path = "p";
    EXPECT_FALSE(relativePathWithHost.url());
    EXPECT_EQ(relativePathWithHost.string(), "");

    URLComponents hostInjection;
    hostInjection.scheme = "https";
    hostInjection.host = "evil.com/x?y#";
    const auto url = hostInjection.url();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host(), "evil.com/x?y#");
    EXPECT_EQ(url->path(), "");
}

TEST(URLTest, HostWithinDomainComparesAtADotBoundary) {
    struct Case {
        std::string host;
        std::string domain;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"ex.com", "ex.com", true},
        {"api.ex.com", "ex.com", true},
        {"a.b.ex.com", "ex.com", true},
        {"API.EX.COM", "ex.com", true},
        {"api.ex.com.", "ex.com", true},
        {"badex.com", "ex.com", false},
        {"ex.com.evil.net", "ex.com", false},
        {"ex.co", "ex.com", false},
        {".ex.com", "ex.com", true},
        {"ex.com", "", false},
        {"", "ex.com", false},
        {"com", "ex.com", false},
        {"10.0.0.1", "10.0.0.1", true},
        {"1.2.3.4", "2.3.4", false},
        {"1.2.3.4", "3.4", false},
        {"::1", "::1", true},
        {"a::1", "::1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isHostWithinDomain(c.host, c.domain), c.expected) << c.host << " / " << c.domain;

    // Used with a parsed host, user information cannot pose as the host.
    const auto tricky = URL::parse("https://ex.com@evil.net/ex.com");
    ASSERT_TRUE(tricky);
    EXPECT_FALSE(isHostWithinDomain(tricky->host(), "ex.com"));
}

TEST(URLTest, PercentEncodingSets) {
    struct Case {
        std::string text;
        PercentEncodeSet set;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a-b._~Z9", PercentEncodeSet::Unreserved, "a-b._~Z9"},
        {" !#$&'()*+,/:;=?@[]%", PercentEncodeSet::Unreserved,
         "%20%21%23%24%26%27%28%29%2A%2B%2C%2F%3A%3B%3D%3F%40%5B%5D%25"},
        {"a b&c=d/e?f#g%", PercentEncodeSet::QueryAllowed, "a%20b&c=d/e?f%23g%25"},
        {"/a b/c?d", PercentEncodeSet::PathAllowed, "/a%20b/c%3Fd"},
        {"é", PercentEncodeSet::QueryAllowed, "%C3%A9"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::percentEncode(c.text, c.set), c.expected) << c.text;

    EXPECT_EQ(platform::percentDecode("a%20b+c%2b"), "a b+c+");
    EXPECT_EQ(platform::percentDecode("%E4%b8%ad"), "中");
    for (const char* bad : {"%", "%2", "%zz", "a%g0"}) EXPECT_FALSE(platform::percentDecode(bad)) << bad;
}

}  // namespace
