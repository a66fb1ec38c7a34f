/*
 * Checks how the process-wide EXSwapPlatformSDK passes the framework's requests to a host object,
 * and what is left of a user after logout. The web page tests set the configured addresses and see
 * which links reach the host. The host tests redirect the log, then call the SDK without a host,
 * with one, and with one that removes itself during a call. The logout test fills memory and
 * settings through the contract client, logs out, and reads the settings file back. The SDK and
 * the configuration are singletons, so state set by one test can be seen by the next.
 */
#include "swap/core/EXSwapPlatformSDK.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <type_traits>

#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/RERorezezuVAZ.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"

namespace {

using Swap::EXSwapPlatformSDK;

class ContractWebPage : public testing::Test {
protected:
    void SetUp() override {
        auto& config = Swap::EXSwapPrivateConfig::shared();
        config.base_host = "https://futures.ex.com/fe-co-api/";
        config.ws = "wss://ws.exws.net/contract";
    }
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
    // A host has to be in place first, since openWebPage returns false without one and the opening
    // cases would fail.
    auto host = swaphosttest::FakeSwapPlatformHost::install();
    for (const auto& c : cases) {
        // Emptied per case so that the size below counts this address alone. The return value and
        // the host's record are both checked, so a refusal that still reached the host would be
        // noticed.
        host->pages.clear();
        EXPECT_EQ(EXSwapPlatformSDK::shared().openWebPage(c.address, std::nullopt, nullptr), c.opens) << c.address;
        EXPECT_EQ(host->pages.size(), c.opens ? 1u : 0u) << c.address;
    }
}

TEST_F(ContractWebPage, NothingIsOwnWithoutAConfiguredHostAndAnAddressHostStandsForItself) {
    auto& config = Swap::EXSwapPrivateConfig::shared();
    config.base_host.clear();
    config.ws.clear();
    // With both settings empty there is no domain to compare with, so even an address accepted in
    // the other test is refused.
    EXPECT_FALSE(EXSwapPlatformSDK::isOwnWebAddress("https://www.ex.com/"));
    config.base_host = "https://10.0.0.7:8443/";
    EXPECT_TRUE(EXSwapPlatformSDK::isOwnWebAddress("https://10.0.0.7/page"));
    EXPECT_FALSE(EXSwapPlatformSDK::isOwnWebAddress("https://www.10.0.0.7/page"));
    // Before the host is set nothing opens, even an own address.
    EXPECT_FALSE(EXSwapPlatformSDK::shared().openWebPage("https://10.0.0.7/page", std::nullopt, nullptr));
}

// The framework's calls before the program hands its host over: each one
// reaches nothing and says so in the log, never silently.
class ContractHost : public testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed. Otherwise later log lines would be written into a dead vector.
        previousSink_ =
            platform::setLogSink([this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { platform::setLogSink(previousSink_); }
    // Counts lines holding both the fixed phrase and the callback's name. The name is matched as a
    // substring, which still tells similar ones apart: "changeHostLineCall" does not occur inside
    // "changeWsHostLineCall".
    std::size_t linesNaming(const std::string& callback) const {
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("no host set") != std::string::npos && line.find(callback) != std::string::npos;
        }));
    }
    std::vector<std::string> lines;

private:
    platform::LogSink previousSink_;
};

TEST_F(ContractHost, EveryCallbackBeforeTheHostIsSetIsLoggedByName) {
    auto& sdk = EXSwapPlatformSDK::shared();
    // Precondition for the table below: a host left in the singleton by another test would take
    // the calls and nothing would be logged.
    EXPECT_FALSE(sdk.hasHost());
    const struct {
        const char* callback;
        std::function<void()> call;
    } cases[] = {
        {"loginCallBack", [&] { sdk.loginCallBack(); }},
        {"getFiatCoinSymbolBack", [&] { sdk.getFiatCoinSymbolBack(); }},
        {"transferOnClickedCallBack", [&] { sdk.transferOnClickedCallBack("USDT", nullptr); }},
        {"rechargeCallBack", [&] { sdk.rechargeCallBack("USDT", nullptr); }},
        {"realNameAuthenticationCallBack", [&] { sdk.realNameAuthenticationCallBack(); }},
        {"upDateKeelbaseConfigCallBack", [&] { sdk.upDateKeelbaseConfigCallBack(); }},
        {"changeHostLineCall", [&] { sdk.changeHostLineCall(); }},
        {"changeWsHostLineCall", [&] { sdk.changeWsHostLineCall(); }},
        {"goToH5", [&] { sdk.goToH5("https://ex.com/", std::nullopt, nullptr, std::nullopt); }},
        {"kLineDetailJumpToContract", [&] { sdk.kLineDetailJumpToContract(); }},
        {"startAgainCallBack", [&] { sdk.startAgainCallBack(); }},
    };
    for (const auto& c : cases) {
        // Cleared before each call, so the expected 1 means one line for this call and not a sum
        // over the table.
        lines.clear();
        c.call();
        EXPECT_EQ(linesNaming(c.callback), 1u) << c.callback;
    }
}

TEST_F(ContractHost, TheHandedInHostTakesEveryCallAndTakingItBackRestoresTheLog) {
    auto& sdk = EXSwapPlatformSDK::shared();
    auto host = swaphosttest::FakeSwapPlatformHost::install();
    EXPECT_TRUE(sdk.hasHost());
    sdk.transferOnClickedCallBack("USDT", nullptr);
    sdk.loginCallBack();
    sdk.goToH5("https://ex.com/", std::string("Help"), nullptr, std::nullopt);
    EXPECT_EQ(host->transfers, std::vector<std::string>{"USDT"});
    EXPECT_EQ(host->logins, 1);
    ASSERT_EQ(host->pageTitles.size(), 1u);
    EXPECT_EQ(host->pageTitles[0], "Help");
    // With a host set, the three calls above must not log anything at all, not just avoid the "no
    // host set" line.
    EXPECT_TRUE(lines.empty());

    // The test's own pointer keeps the fake alive after the SDK lets go of it, so its counter can
    // still be read. It stays at 1 because the second login goes to the log instead.
    sdk.setHost(nullptr);
    EXPECT_FALSE(sdk.hasHost());
    sdk.loginCallBack();
    EXPECT_EQ(host->logins, 1);
    EXPECT_EQ(linesNaming("loginCallBack"), 1u);
}

// A host that swaps itself out from inside a callback (the framework
// restarted from a login prompt) lives until that callback returns.
class SelfReplacingHost final : public Swap::EXSwapPlatformHost {
public:
    // The flags live in the test, not in the host, because they are read after the host has been
    // destroyed.
    SelfReplacingHost(bool& alive, bool& aliveAfterSwap) : alive_(&alive), aliveAfterSwap_(&aliveAfterSwap) {
        alive = true;
    }
    ~SelfReplacingHost() override { *alive_ = false; }
    void loginCallBack() override {
        // Both pointers are copied to locals before the host is removed. If setHost destroyed this
        // object at once, reading the members afterwards would touch freed memory, and the test
        // could not report the failure.
        bool* alive = alive_;
        bool* aliveAfterSwap = aliveAfterSwap_;
        EXSwapPlatformSDK::shared().setHost(nullptr);
        *aliveAfterSwap = *alive;
    }
    void getFiatCoinSymbolBack() override {}
    void transferOnClickedCallBack(const std::string&, const Presenter&) override {}
    void rechargeCallBack(const std::string&, const Presenter&) override {}
    void realNameAuthenticationCallBack() override {}
    void upDateKeelbaseConfigCallBack() override {}
    void changeHostLineCall() override {}
    void changeWsHostLineCall() override {}
    void goToH5(const std::string&, const std::optional<std::string>&, const Presenter&,
                std::optional<Swap::SwapH5Type>) override {}
    void kLineDetailJumpToContract() override {}
    void startAgainCallBack() override {}

private:
    bool* alive_;
    bool* aliveAfterSwap_;
};

TEST_F(ContractHost, AHostReplacedFromItsOwnCallbackOutlivesThatCall) {
    bool alive = false;
    bool aliveAfterSwap = false;
    // The new host is handed over as a temporary, so the test keeps no reference that would
    // prolong its life. During loginCallBack the SDK has to hold one itself: aliveAfterSwap is
    // true inside the call, and alive turns false once it has returned.
    EXSwapPlatformSDK::shared().setHost(std::make_shared<SelfReplacingHost>(alive, aliveAfterSwap));
    EXSwapPlatformSDK::shared().loginCallBack();
    EXPECT_TRUE(aliveAfterSwap);
    EXPECT_FALSE(alive) << "released once the call returned";
    EXPECT_FALSE(EXSwapPlatformSDK::shared().hasHost());
}

// A host that leaves out a callback cannot be made: none has a default body
// that would turn a forgotten one back into a tap that does nothing.
class HostWithoutTransfer : public Swap::EXSwapPlatformHost {
public:
    void loginCallBack() override {}
    void getFiatCoinSymbolBack() override {}
    void rechargeCallBack(const std::string&, const Presenter&) override {}
    void realNameAuthenticationCallBack() override {}
    void upDateKeelbaseConfigCallBack() override {}
    void changeHostLineCall() override {}
    void changeWsHostLineCall() override {}
    void goToH5(const std::string&, const std::optional<std::string>&, const Presenter&,
                std::optional<Swap::SwapH5Type>) override {}
    void kLineDetailJumpToContract() override {}
    void startAgainCallBack() override {}
};
// Checked when the file is compiled. The class overrides the other callbacks and leaves out
// transferOnClickedCallBack, so giving that one a default body in the base would stop the build
// here.
static_assert(std::is_abstract_v<HostWithoutTransfer>);
static_assert(!std::is_abstract_v<swaphosttest::FakeSwapPlatformHost>);

// Returns the raw bytes as text. A file that cannot be opened gives an empty string rather than an
// error.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ContractLogout : public contractclienttest::ContractClientFixture {};

TEST_F(ContractLogout, LeavesNothingOfTheUserInMemoryOrInTheSettingsFile) {
    logIn("tok-logout");
    // These two requests and the login leave behind the settings and the profit address that
    // logout has to remove.
    auto has = awaitCompletion<Swap::EXSHasContractAccount>(
        [](auto done) { Swap::EXContractNetwork::queryUserHasOpenAccount(done); });
    ASSERT_TRUE(has);
    auto assets = await<Swap::EXSPositionOrAssetModel>([](auto success, auto failure) {
        Swap::EXContractNetwork::getUserPositionOrAsset(false, "USDT", std::nullopt, success, failure);
    });
    ASSERT_TRUE(assets.value);
    const char* userKeys[] = {"SL_HOLD_MODE", "EXS_UNIT_VOL", "EXS_IS_NEWPRICE", "EX_DATE_CYCLE", "HAS_OPNE_CONTRACT"};
    // The keys must be present before logout, or their absence afterwards would prove nothing. The
    // same reason holds for the two dictionary entries and the profitUrl check below.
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
    // The raw text is searched as well as the keys, because contains() answers only for a key
    // asked by name.
    const std::string stored = fileText(platform::Folders::dataDirectory() / "settings.json");
    for (const char* key : userKeys) {
        EXPECT_FALSE(platform::UserDefaults::standard().contains(key)) << key;
        EXPECT_EQ(stored.find(key), std::string::npos) << key;
    }
    // The token and the profit address are searched by value, so they would be found whatever key
    // they had been stored under.
    EXPECT_EQ(stored.find("tok-logout"), std::string::npos);
    EXPECT_EQ(stored.find("contract.invalid/profit"), std::string::npos);
}

}  // namespace
