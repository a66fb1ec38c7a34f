/*
 * Checks how service addresses move between lines, a line being a domain or an IPv4 address that
 * the services are reached through. The free functions rewriteUrlDomain and isIPv4Line are tested
 * on plain strings, and the doctor tests then expect the same rewriting in the address fields of a
 * fresh EXNetworkDoctor. Selecting a line also notifies a host object and writes user defaults, so
 * that test installs a scoped fake host and reads both back. Candidate lists have to be filled
 * before a selection or an own-host check can succeed.
 */
#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.hpp"
#include "tests/tradehall/base/network/FakeNetworkDoctorHost.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

using Tradehall::EXNetworkDoctor;
using Tradehall::rewriteUrlDomain;

TEST(RewriteUrlDomain, MovesAddressesBetweenLines) {
    struct Case {
        const char* newDomain;
        const char* url;
        const char* expected;
    };
    const std::vector<Case> cases = {
        // A named host onto an IPv4 line: the label's port.
        {"10.0.0.8", "https://appapi.tradehall.example/", "https://10.0.0.8:8001/"},
        {"10.0.0.8", "https://otcappapi.tradehall.example/", "https://10.0.0.8:8002/"},
        {"10.0.0.8", "https://futuresappapi.tradehall.example/", "https://10.0.0.8:8003/"},
        {"10.0.0.8", "wss://ws.tradehall.example/kline-api/ws", "wss://10.0.0.8:8005/kline-api/ws"},
        // A label without a port keeps the label in the port's place.
        {"10.0.0.8", "https://service.tradehall.example/hongbao/", "https://10.0.0.8:service/hongbao/"},
        // An IPv4 line back onto a domain.
        {"other.example", "https://10.0.0.8:8002/", "https://otcappapi.other.example/"},
        {"other.example", "wss://10.0.0.8:8005/kline-api/ws", "wss://ws.other.example/kline-api/ws"},
        {"other.example", "https://10.0.0.8:9999/", "https://.other.example/"},
        // Domain to domain: three labels keep the first; two or four are replaced whole.
        {"new.example", "https://appapi.tradehall.example/", "https://appapi.new.example/"},
        {"new.example", "https://tradehall.example/x", "https://new.example/x"},
        {"new.example", "https://a.b.tradehall.example/", "https://new.example/"},
        // IPv4 to IPv4 keeps the port.
        {"10.0.0.9", "https://10.0.0.8:8001/", "https://10.0.0.9:8001/"},
        // Unescaped dots would call "1-2-3-4" an address; it is a name.
        {"1-2-3-4", "https://appapi.tradehall.example/", "https://appapi.1-2-3-4/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.newDomain) + " " + c.url);
        EXPECT_EQ(rewriteUrlDomain(c.newDomain, c.url), c.expected);
    }
}

TEST(RewriteUrlDomain, IPv4PatternNeedsRealDots) {
    EXPECT_TRUE(Tradehall::isIPv4Line("192.168.1.20"));
    EXPECT_FALSE(Tradehall::isIPv4Line("1-2-3-4"));
    EXPECT_FALSE(Tradehall::isIPv4Line("256.1.1.1"));
    EXPECT_FALSE(Tradehall::isIPv4Line("tradehall.example"));
}

TEST(EXNetworkDoctor, DefaultsAndDomainSwitches) {
    auto doctor = EXNetworkDoctor::create();
    EXPECT_EQ(doctor->appApihost, "https://appapi.tradehall.example/");
    EXPECT_EQ(doctor->otcApi, "https://otcappapi.tradehall.example/");
    EXPECT_EQ(doctor->redpackApi, "https://dev5redpacket.tradehall.example/app-redPacket-api/");
    EXPECT_EQ(doctor->wsKline, "wss://ws.tradehall.example/kline-api/ws");
    EXPECT_EQ(doctor->wsTalk, "wss://ws2.tradehall.example/otc-chat/chatServer/");
    EXPECT_EQ(doctor->contractApiV2, "https://futuresappapi.tradehall.example/");
    EXPECT_EQ(doctor->wsContractV2, "wss://futuresws.tradehall.example/kline-api/ws");

    // A domain switch moves the app, OTC, red packet and talk addresses but leaves both contract
    // addresses on the default domain. The red packet address changes label and path too, from
    // dev5redpacket with /app-redPacket-api/ to service with /hongbao/, so replacing the domain
    // alone would not produce it.
    doctor->applyDomain("d2.example");
    EXPECT_EQ(doctor->appApihost, "https://appapi.d2.example/");
    EXPECT_EQ(doctor->redpackApi, "https://service.d2.example/hongbao/");
    EXPECT_EQ(doctor->wsTalk, "wss://ws2.d2.example/otc-chat/chatServer/");
    EXPECT_EQ(doctor->contractApiV2, "https://futuresappapi.tradehall.example/");
    EXPECT_EQ(doctor->wsContractV2, "wss://futuresws.tradehall.example/kline-api/ws");

    // The environment number is padded to seven digits and glued to the label: 1003 becomes
    // 0001003, so appapi turns into appapi0001003 and ws2 into ws20001003.
    doctor->useTestEnvironment("1003");
    EXPECT_EQ(doctor->appApihost, "https://appapi0001003.tradehall-test.example/");
    EXPECT_EQ(doctor->redpackApi, "https://service0001003.tradehall-test.example/hongbaoapi/");
    EXPECT_EQ(doctor->wsTalk, "wss://ws20001003.tradehall-test.example/otc-chat/chatServer/");
    EXPECT_FALSE(doctor->isOwnHost(doctor->appApihost)) << "nothing is own before the line list is loaded";
}

// A host is own when it equals a listed line or ends in a dot followed by one. Letter case, a
// trailing dot and the port make no difference, while a match in the query or in the part before
// an @ does not count.
TEST(EXNetworkDoctor, OwnHostLooksOnlyAtTheHostAsItWillBeConnectedTo) {
    auto doctor = EXNetworkDoctor::create();
    struct Case {
        const char* text;
        bool own;
    };
    // Without a line list nothing is own, whatever digits a host carries.
    const std::vector<Case> beforeList = {
        {"https://appapi0001003.tradehall-test.example/", false},
        {"otcappapi0012345.example", false},
        {"https://0012345.evil.example/", false},
        {"https://appapi.tradehall.example/", false},
    };
    for (const auto& c : beforeList) EXPECT_EQ(doctor->isOwnHost(c.text), c.own) << c.text;
    // A list that is loaded but empty gives the same answer as one that was not set.
    doctor->hosts = std::vector<std::string>{};
    EXPECT_FALSE(doctor->isOwnHost("https://appapi.tradehall.example/"));

    doctor->hosts = std::vector<std::string>{"tradehall.example", "10.0.0.8"};
    // The two escape rows differ in where the real dot stands. In evil.example%2Etradehall.example
    // the listed name follows the letter E, not a dot, so it does not match;
    // evil%2eexample.tradehall.example does end in .tradehall.example and matches.
    const std::vector<Case> byList = {
        {"https://appapi.tradehall.example/path", true},
        {"https://tradehall.example", true},
        {"https://APPAPI.Tradehall.Example./", true},
        {"https://10.0.0.8:8001/", true},
        {"tradehall.example", true},
        {"https://tradehall.example.evil.net/", false},
        {"https://badtradehall.example/", false},
        {"https://evil.example/?u=tradehall.example", false},
        {"https://tradehall.example@evil.example/", false},
        {"https://appapi0001003.tradehall-test.example/", false},
        {"https://0012345.evil.example/", false},
        // Escapes are not decoded first: the connection resolves the name as written.
        {"https://evil.example%2Etradehall.example/", false},
        {"https://evil%2eexample.tradehall.example/", true},
        {"evil.example%2Etradehall.example", false},
    };
    for (const auto& c : byList) EXPECT_EQ(doctor->isOwnHost(c.text), c.own) << c.text;
}

TEST(EXNetworkDoctor, SelectingLinesMovesAddressesPersistsAndTells) {
    auto doctor = EXNetworkDoctor::create();
    doctortest::ScopedFakeDoctorHost fake;
    // Bound by reference, so the counts below show later selections without being fetched again.
    const auto& heard = fake.host->apiLines;
    const int& contractReloads = fake.host->contractReloads;
    const int& wsReconnects = fake.host->wsChanges;

    doctor->selectApiLine("10.0.0.8");  // no candidate lists yet: ignored
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(doctor->appApihost, "https://appapi.tradehall.example/");

    // API and socket lines have separate candidate lists. Here d2.example is offered for the API
    // alone, and the kline socket address stays put until selectWsLine is called.
    doctor->hosts = std::vector<std::string>{"10.0.0.8", "d2.example"};
    doctor->wshosts = std::vector<std::string>{"10.0.0.8"};
    doctor->selectApiLine("10.0.0.8");
    EXPECT_EQ(doctor->appApihost, "https://10.0.0.8:8001/");
    EXPECT_EQ(doctor->otcApi, "https://10.0.0.8:8002/");
    EXPECT_EQ(doctor->contractApiV2, "https://10.0.0.8:8003/");
    EXPECT_EQ(doctor->wsKline, "wss://ws.tradehall.example/kline-api/ws");
    EXPECT_EQ(heard, std::vector<std::string>{"10.0.0.8"});
    EXPECT_EQ(contractReloads, 1);
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_EQ(defaults.string("kLocalChoiceDomainCfg"), "10.0.0.8");
    EXPECT_EQ(defaults.string("kServerDomainCfg"), "10.0.0.8");
    EXPECT_EQ(defaults.string("kuseRootCfg"), "0");

    doctor->selectApiLine("10.0.0.8");  // already current: nothing happens
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(contractReloads, 1);

    doctor->selectApiLine("d2.example");
    EXPECT_EQ(doctor->appApihost, "https://appapi.d2.example/");
    EXPECT_EQ(doctor->otcApi, "https://otcappapi.d2.example/");

    doctor->selectWsLine("10.0.0.8");
    EXPECT_EQ(doctor->wsKline, "wss://10.0.0.8:8005/kline-api/ws");
    EXPECT_EQ(doctor->wsTalk, "wss://10.0.0.8:8006/otc-chat/chatServer/");
    EXPECT_EQ(doctor->wsContractV2, "wss://10.0.0.8:8004/kline-api/ws");
    EXPECT_EQ(wsReconnects, 1);
    EXPECT_EQ(defaults.string("kwsCfg"), "10.0.0.8");
    doctor->selectWsLine("10.0.0.9");  // not a candidate
    EXPECT_EQ(wsReconnects, 1);
}

// The company value goes between update_ and .json; when it is empty the name falls back to the
// value 1000.
TEST(EXNetworkDoctor, CustomLineListFileName) {
    auto doctor = EXNetworkDoctor::create();
    doctortest::ScopedFakeDoctorHost fake;
    fake.host->company = "77";
    EXPECT_EQ(doctor->customLineListFileName(), "update_77.json");
    fake.host->company.clear();
    EXPECT_EQ(doctor->customLineListFileName(), "update_1000.json");  // the Info property
}
