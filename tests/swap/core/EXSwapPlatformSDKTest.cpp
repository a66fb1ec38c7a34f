#include "swap/core/EXSwapPlatformSDK.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/RERorezezuVAZ.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using Swap::EXSwapPlatformSDK;

class ContractWebPage : public testing::Test {
protected:
    void SetUp() override {
        EXSwapPlatformSDK::resetShared();
        auto& config = Swap::EXSwapPrivateConfig::shared();
        config.base_host = "https://futures.ex.com/fe-co-api/";
        config.ws = "wss://ws.exws.net/contract";
    }
    void TearDown() override { EXSwapPlatformSDK::resetShared(); }
};

TEST_F(ContractWebPage, OnlyHttpsOnTheExchangesOwnHostsOpens) {
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://futures.ex.com/profit", true},
        {"https://www.ex.com/h5/coupon?id=1", true},
        {"https://ex.com/", true},
        {"HTTPS://help.EX.com/info", true},
        {"https://ws.exws.net/page", true},
        {"http://www.ex.com/profit", false},            // plain http
        {"javascript:alert(1)", false},                  // no web address at all
        {"https://ex.com.evil.net/", false},             // the name only starts like ours
        {"https://badex.com/", false},                   // a different domain
        {"https://evil.test%2Eex.com/", false},          // escapes name another host
        {"https://user@www.ex.com/", false},             // credentials in the address
        {"//www.ex.com/profit", false},                  // no scheme
        {"", false},
    };
    std::vector<std::string> opened;
    EXSwapPlatformSDK::shared().goToH5 = [&](const std::string& address, const std::optional<std::string>&,
                                             const EXSwapPlatformSDK::Presenter&,
                                             std::optional<Swap::SwapH5Type>) { opened.push_back(address); };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(EXSwapPlatformSDK::shared().openWebPage(c.address, std::nullopt, nullptr), c.opens) << c.address;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.address;
    }
}

TEST_F(ContractWebPage, NothingIsOwnWithoutAConfiguredHostAndAnAddressHostStandsForItself) {
    auto& config = Swap::EXSwapPrivateConfig::shared();
    config.base_host.clear();
    config.ws.clear();
    EXPECT_FALSE(EXSwapPlatformSDK::isOwnWebAddress("https://www.ex.com/"));
    config.base_host = "https://10.0.0.7:8443/";
    EXPECT_TRUE(EXSwapPlatformSDK::isOwnWebAddress("https://10.0.0.7/page"));
    EXPECT_FALSE(EXSwapPlatformSDK::isOwnWebAddress("https://www.10.0.0.7/page"));
    // Without the host's page nothing opens, even an own address.
    EXPECT_FALSE(EXSwapPlatformSDK::shared().openWebPage("https://10.0.0.7/page", std::nullopt, nullptr));
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ContractLogout : public contractclienttest::ContractClientFixture {};

TEST_F(ContractLogout, LeavesNothingOfTheUserInMemoryOrInTheSettingsFile) {
    logIn("tok-logout");
    auto has = awaitCompletion<Swap::EXSHasContractAccount>(
        [](auto done) { Swap::EXContractNetwork::queryUserHasOpenAccount(done); });
    ASSERT_TRUE(has);
    auto assets = await<Swap::EXSPositionOrAssetModel>([](auto success, auto failure) {
        Swap::EXContractNetwork::getUserPositionOrAsset(false, "USDT", std::nullopt, success, failure);
    });
    ASSERT_TRUE(assets.value);
    const char* userKeys[] = {"SL_HOLD_MODE", "EXS_UNIT_VOL", "EXS_IS_NEWPRICE", "EX_DATE_CYCLE", "HAS_OPNE_CONTRACT"};
    for (const char* key : userKeys) ASSERT_TRUE(platform::UserDefaults::standard().contains(key)) << key;
    auto& person = Swap::EXSwapPersonInfo::shared();
    person.swapPlanOrderDict[1] = {platform::ValueObject{}};
    person.historyKlineDataDict[1] = {platform::ValueObject{}};
    ASSERT_FALSE(Swap::EXSwapPrivateConfig::shared().profitUrl.empty());

    Swap::RERorezezuVAZ::alreadLogout();

    EXPECT_TRUE(person.empty());
    EXPECT_TRUE(Swap::EXSwapPrivateConfig::shared().profitUrl.empty());
    // Read back from the file, as the next start would.
    platform::UserDefaults::resetStandard();
    const std::string stored = fileText(platform::Folders::dataDirectory() / "settings.json");
    for (const char* key : userKeys) {
        EXPECT_FALSE(platform::UserDefaults::standard().contains(key)) << key;
        EXPECT_EQ(stored.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(stored.find("tok-logout"), std::string::npos);
    EXPECT_EQ(stored.find("contract.invalid/profit"), std::string::npos);
}

}  // namespace
