#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using platform::Value;
using Tradehall::HeaderSources;
using Tradehall::NetManager;
using Tradehall::RequestParams;

namespace {

std::string md5Upper(const std::string& text) {
    return platform::Digest::md5Hex(text + Tradehall::requestSigningConstant(), platform::HexCase::Upper);
}

HeaderSources fixedSources(std::optional<std::string> token, std::optional<Value> bundleVersion) {
    HeaderSources s;
    s.savedLoginToken = [token] { return token; };
    s.bundleVersionProperty = [bundleVersion] { return bundleVersion; };
    s.deviceVersion = [] { return std::string("17.2"); };
    s.phoneModel = [] { return std::string("iPhone"); };
    s.channel = [] { return std::string("TestFlight"); };
    s.uuid = [] { return std::string("UUID-1"); };
    s.networkStatus = [] { return std::string("WIFI"); };
    s.language = [] { return std::string("en_US"); };
    s.timeZone = [] { return std::string("Asia/Shanghai"); };
    return s;
}

}  // namespace

TEST(RequestSigning, ConstantIsFourteenCharacters) {
    EXPECT_EQ(Tradehall::requestSigningConstant().size(), 14u);
}

TEST(RequestSigning, SignatureTable) {
    struct Case {
        const char* name;
        RequestParams params;
        std::string signedText;  // before the constant
    };
    const std::vector<Case> cases = {
        {"prefix key first", {{"pageSize", "20"}, {"page", "1"}}, "page1pageSize20"},
        {"upper case before lower", {{"b", "2"}, {"Z", "1"}, {"a", "3"}}, "Z1a3b2"},
        {"integer reads as its digits", {{"pageSize", 20}, {"uid", -7}}, "pageSize20uid-7"},
        {"empty value keeps its key", {{"email", ""}, {"code", "9"}}, "code9email"},
        {"non-ASCII hashed as UTF-8", {{"nickname", "交易者"}}, "nickname交易者"},
        {"empty map", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tradehall::requestSignText(c.params), c.signedText);
        EXPECT_EQ(Tradehall::requestSign(c.params), md5Upper(c.signedText));
    }
}

TEST(RequestSigning, SignedMapCarriesTimeAndSignOverEverything) {
    auto empty = Tradehall::signRequestParams({});
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(*empty.find("time")->string(), "1700000000");
    EXPECT_EQ(*empty.find("sign")->string(), md5Upper("time1700000000"));

    platform::RunLoop::advance(0.75);  // fractions are dropped, not rounded
    auto one = Tradehall::signRequestParams({{"symbol", "btcusdt"}, {"time", "stale"}});
    EXPECT_EQ(*one.find("time")->string(), "1700000000");
    EXPECT_EQ(*one.find("sign")->string(), md5Upper("symbolbtcusdttime1700000000"));
    const auto sign = *one.find("sign")->string();
    EXPECT_EQ(sign.size(), 32u);
    EXPECT_EQ(sign.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST(RequestSigning, IntegerAndTextSignAlikeButEncodeDifferently) {
    auto asNumber = Tradehall::signRequestParams({{"pageSize", 20}});
    auto asText = Tradehall::signRequestParams({{"pageSize", "20"}});
    EXPECT_EQ(*asNumber.find("sign")->string(), *asText.find("sign")->string());
    const auto a = platform::json::serialize(Value(asNumber));
    const auto b = platform::json::serialize(Value(asText));
    EXPECT_NE(a.find("\"pageSize\":20"), std::string::npos) << a;
    EXPECT_NE(b.find("\"pageSize\":\"20\""), std::string::npos) << b;
}

TEST(RequestSigning, SameSecondSameParamsSameSignature) {
    auto a = Tradehall::signRequestParams({{"k", "v"}});
    platform::RunLoop::advance(0.2);
    auto b = Tradehall::signRequestParams({{"k", "v"}});
    EXPECT_EQ(a, b);
}

TEST(CommonHeaders, LoggedOutBuildWithoutBundleVersion) {
    NetManager manager(fixedSources(std::nullopt, std::nullopt));
    auto h = manager.getHeaderParams();
    EXPECT_EQ(h.size(), 28u);
    for (const char* k : {"exchange-token", "ex_token", "token"}) {
        ASSERT_TRUE(h.count(k)) << k;
        EXPECT_EQ(h[k], "") << k;
    }
    EXPECT_EQ(h["Build-TV"], "5405");
    EXPECT_FALSE(h.count("exTrovaneBundleVersion"));
    // No deviceID: the generic model in both model headers.
    EXPECT_EQ(h["Mobile-Model-TV"], "iPhone");
    EXPECT_EQ(h["Mobile-Model-C"], "iPhone");
}

TEST(CommonHeaders, FullSetWithTokenAndBundleVersion) {
    NetManager manager(fixedSources(std::string("tok"), Value("anything")));
    manager.deviceID = "iPhone 15 Pro";
    const Tradehall::HeaderParams expected = {
        {"exchange-token", "tok"},
        {"ex_token", "tok"},
        {"token", "tok"},
        {"exTrovaneBundleVersion", "5427"},
        {"Build-TV", "5427"},
        {"Mobile-Model-TV", "iPhone 15 Pro"},
        {"SysVersion-TV", "17.2"},
        {"SysSDK-TV", "17.2"},
        {"Channel-TV", "TestFlight"},
        {"Mobile-Model-C", "iPhone 15 Pro"},
        {"Platform-TV", "iOS"},
        {"UUID-TV", "UUID-1"},
        {"Network-TV", "WIFI"},
        {"exchange-client", "app"},
        {"exchange-language", "en_US"},
        {"lan", "en_US"},
        {"appAcceptLanguage", "en_US"},
        {"appChannel", "TestFlight"},
        {"appNetwork", "WIFI"},
        {"timezone", "Asia/Shanghai"},
        {"osName", "iOS"},
        {"os", "iOS"},
        {"osVersion", "17.2"},
        {"platform", "iOS"},
        {"device", "UUID-1"},
        {"clientType", "ios"},
        {"language", "en_US"},
        {"DEVICE-ID", "UUID-1"},
        {"haveCallback", "1"},
    };
    EXPECT_EQ(manager.getHeaderParams(), expected);
}

TEST(CommonHeaders, NonTextBundleVersionCountsAsMissing) {
    NetManager manager(fixedSources(std::nullopt, Value(5427)));
    auto h = manager.getHeaderParams();
    EXPECT_EQ(h["Build-TV"], "5405");
    EXPECT_FALSE(h.count("exTrovaneBundleVersion"));
}

TEST(CommonHeaders, StandardSourcesReadTheTokenFromTheCredentialStoreEachCall) {
    auto manager = NetManager::create();
    EXPECT_EQ(manager->getHeaderParams()["token"], "");
    EXPECT_TRUE(Tradehall::XUserDefault::setObject(Value("secret-token"), "token"));
    EXPECT_EQ(manager->getHeaderParams()["exchange-token"], "secret-token");
    // The token is a secret: never in the settings file.
    EXPECT_FALSE(platform::UserDefaults::standard().contains("token"));
    EXPECT_TRUE(Tradehall::XUserDefault::removeObject("token"));
    EXPECT_EQ(manager->getHeaderParams()["ex_token"], "");
    // The device identifier is made once and kept.
    const auto uuid = manager->getHeaderParams()["UUID-TV"];
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_EQ(manager->getHeaderParams()["DEVICE-ID"], uuid);
}

TEST(CommonHeaders, SharedInstanceReportsTheMarketingModel) {
    auto shared = NetManager::sharedInstance();
    ASSERT_TRUE(shared->deviceID.has_value());
    EXPECT_EQ(shared->getHeaderParams()["Mobile-Model-TV"], *shared->deviceID);
}
