/*
 * Checks what the app configuration store derives from a configuration, what it hands to the rest
 * of the app, and what it keeps on disk. The AppConfigStore tests work without a network: they
 * give a model to applyConfig() or a static rule and read the answers, while a fake UI records the
 * hand-offs. The AppConfigOnline test fetches the configuration from a simulated exchange instead.
 * A new store starts from the cached configuration, so both fixtures begin with a fresh data
 * folder.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/base/config/FakeAppConfigUI.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"

using namespace Tradehall;
using M = EXAppConfigModules;

namespace {

// The fake UI stands in for the parts the store starts or informs, and its counters and lists are
// what the tests read.
class AppConfigStore : public ::testing::Test {
protected:
    // Without a fresh folder a store would start from the configuration an earlier test had
    // cached.
    void SetUp() override { storetest::freshDataFolder("appconfig"); }

    // A store whose configuration in force is `model`, applied as a fetch would.
    std::shared_ptr<EXAppConfigManager> storeWith(const EXAppConfigModel& model) {
        // The flag is true so that applying a model does not start the contract framework or the
        // chat, which these tests do not look at.
        auto store = EXAppConfigManager::create();
        store->applyConfig(model, true);
        return store;
    }

    configtest::ScopedFakeAppConfig config;
    // A reference into the member above, so it has to be declared after it.
    configtest::FakeAppConfigUI& ui = *config.ui;
};

}  // namespace

TEST_F(AppConfigStore, KlineIntervalsFollowTheConfiguredListOrTheBuiltInOne) {
    struct Case {
        std::vector<std::string> configured;
        bool isSwap;
        std::vector<std::string> main;
        std::vector<std::string> more;
    };
    // A configured list is split: intervals of the built-in main row go to main, the others to
    // more. So 1min, 60min, 1day gives 60min and 1day in main and 1min in more. For swaps the main
    // row stays the built-in one while more still follows the list. An empty list means the
    // built-in rows, but a list with nothing left for more gives an empty more.
    const std::vector<Case> cases{
        {{}, false, {"15min", "60min", "4h", "1day"}, {"1min", "5min", "30min", "1week", "1month"}},
        {{"1min", "60min", "1day"}, false, {"60min", "1day"}, {"1min"}},
        {{"1min", "60min", "1day"}, true, {"15min", "60min", "4h", "1day"}, {"1min"}},
        {{"1day", "15min"}, false, {"1day", "15min"}, {}},  // the configured order holds
    };
    for (const auto& c : cases) {
        EXAppConfigModel model;
        model.klineScale = c.configured;
        auto store = storeWith(model);
        EXPECT_EQ(store->mainKlineScales(c.isSwap), c.main) << c.configured.size();
        EXPECT_EQ(store->moreKlineScales(), c.more) << c.configured.size();
    }
}

TEST_F(AppConfigStore, IntervalTitlesExistOnlyForKnownKeys) {
    // The prefix shows that a title came through the text lookup, under the interval with kline_
    // in front. An unknown or empty interval yields no title at all, not the bare key.
    testsupport::ScopedTexts texts([](const std::string& key) { return "T:" + key; });
    auto store = EXAppConfigManager::create();
    EXPECT_EQ(store->klineIntervalTitle("Line"), "T:kline_Line");
    EXPECT_EQ(store->klineIntervalTitle("4h"), "T:kline_4h");
    EXPECT_EQ(store->klineIntervalTitle("2h"), std::nullopt);
    EXPECT_EQ(store->klineIntervalTitle(""), std::nullopt);
}

TEST_F(AppConfigStore, PersonalTitlesAreThoseOfThePhoneLanguageOrEmpty) {
    // Read at run time and built into the test data, so the test holds on a machine set to any
    // language.
    const std::string language = Keelbase::LanguageHandler::priviatePhoneLanguage();
    struct Case {
        std::string titles;
        AppPersonalTitleItem expected;
    };
    // A number is taken as text, so 7 becomes "7", and a missing name stays empty. Titles for
    // another language only, or a language entry that is not an object, give an empty item and no
    // error.
    const std::vector<Case> cases{
        {R"({")" + language + R"(": {"home": "Start", "assets": "Wallet", "fiat": 7}})",
         AppPersonalTitleItem{"Wallet", "", "7", "", "Start", ""}},
        {R"({"xx_YY": {"home": "Start"}})", AppPersonalTitleItem{}},
        {R"({")" + language + R"(": "Start"})", AppPersonalTitleItem{}},
        {R"({})", AppPersonalTitleItem{}},
    };
    for (const auto& c : cases) {
        EXAppConfigModel model;
        model.app_personal_title = *platform::json::parse(c.titles)->object();
        EXPECT_EQ(storeWith(model)->personalTitleItem(), c.expected) << c.titles;
    }
}

TEST_F(AppConfigStore, TransferAccountsFollowTheSwitches) {
    using A = EXAccountType;
    struct Case {
        const char* lever;
        const char* otc;
        const char* contract;
        std::vector<A> accounts;
    };
    // The coin account is there with every switch off. The others join in a fixed order when their
    // switch is "1"; an empty switch counts as off.
    const std::vector<Case> cases{
        {"0", "0", "0", {A::coin}},
        {"1", "1", "1", {A::coin, A::leverage, A::otc, A::contract}},
        {"", "1", "0", {A::coin, A::otc}},
        {"1", "0", "1", {A::coin, A::leverage, A::contract}},
    };
    for (const auto& c : cases) {
        EXAppConfigModel model;
        model.lever_open = c.lever;
        model.otcOpen = c.otc;
        model.contractOpen = c.contract;
        EXPECT_EQ(storeWith(model)->transferAccountTypes(), c.accounts) << c.lever << c.otc << c.contract;
    }
}

TEST_F(AppConfigStore, RegionsComeFromTheAllowedListByCodeOrConfiguredDefault) {
    struct Case {
        std::vector<std::string> hidden;
        std::string realCode;
        std::string dialingCode;
        std::optional<std::string> asked;
        std::string saved;
        std::string expectedDefault;    // numberCode of defaultRegion(asked)
        std::string expectedPreferred;  // numberCode of preferredRegion()
    };
    // When no code matches, the first allowed row is used: normally 4, and 8 once 156 and 4 are
    // hidden. An unknown numeric code such as 999 falls through to the dialling code, so +81 gives
    // 392. The asked code affects only defaultRegion(): +1 gives 124 there, while the preferred
    // region stays 4. A saved code that matches nothing also ends at the first row and not at the
    // configured 392.
    const std::vector<Case> cases{
        // The configured numeric code first, then the configured dialling code.
        {{}, "702", "+81", std::nullopt, "", "702", "702"},
        {{}, "", "+81", std::nullopt, "", "392", "392"},
        {{}, "999", "+81", std::nullopt, "", "392", "392"},
        // A dialling code picks the first row that has it ("+1": Canada before the United States).
        {{}, "", "", std::string("+1"), "", "124", "4"},
        {{}, "", "", std::string("+999"), "", "4", "4"},
        // A saved dialling code leads the preferred region.
        {{}, "", "+81", std::nullopt, "+852", "392", "344"},
        {{}, "", "+81", std::nullopt, "+999", "392", "4"},
        // Hidden countries are never offered, also not as the configured default.
        {{"156", "4"}, "156", "", std::nullopt, "", "8", "8"},
    };
    for (const auto& c : cases) {
        EXAppConfigModel model;
        model.limitCountryList = c.hidden;
        model.default_country_code_real = c.realCode;
        model.default_country_code = c.dialingCode;
        auto store = EXAppConfigManager::create();
        store->applyConfig(model, true);
        // The saved code lives in the user defaults and would carry over from one row to the next,
        // so a row without one has to remove it.
        if (c.saved.empty())
            platform::UserDefaults::standard().removeObject("countryNumber");
        else
            platform::UserDefaults::standard().setString("countryNumber", c.saved);
        const auto region = store->defaultRegion(c.asked);
        ASSERT_TRUE(region) << c.realCode << c.dialingCode;
        EXPECT_EQ(region->numberCode, c.expectedDefault) << c.realCode << c.dialingCode << c.asked.value_or("");
        ASSERT_TRUE(store->preferredRegion());
        EXPECT_EQ(store->preferredRegion()->numberCode, c.expectedPreferred) << c.saved;
    }
    platform::UserDefaults::standard().removeObject("countryNumber");
}

TEST_F(AppConfigStore, SafeWithdrawHoursFallBackTo48UnlessAWholeNumberFromZeroToHundred) {
    struct Case {
        const char* isOpen;
        const char* hour;
        const char* expected;
    };
    // Both ends of the range count, so 0 and 100 are accepted and -1 and 101 are not. The switch
    // must be "1": with "0" or an empty text even a valid 72 gives 48. An accepted value is
    // returned as written, so "+5" keeps its sign.
    const std::vector<Case> cases{
        {"0", "72", "48"}, {"1", "", "48"},  {"1", "101", "48"},  {"1", "-1", "48"},
        {"1", "72", "72"}, {"1", "0", "0"},  {"1", "100", "100"}, {"1", "abc", "48"},  // not a whole number
        {"1", "7.5", "48"}, {"1", "12h", "48"}, {"1", "+5", "+5"}, {"", "72", "48"},
    };
    for (const auto& c : cases) {
        EXAppConfigModel model;
        model.update_safe_withdraw.is_open = c.isOpen;
        model.update_safe_withdraw.hour = c.hour;
        EXPECT_EQ(storeWith(model)->safeWithdrawHours(), c.expected) << c.isOpen << " " << c.hour;
    }
}

TEST_F(AppConfigStore, KycRulesReadOneFlagPerKindAndUnknownKindsAreOff) {
    EXAppConfigModel model;
    // The flags are filled by position; the leading empty braces take the place in front of them.
    model.kycLimitConfig = {{}, "1", "1", "1", "1", "1"};
    auto allOn = storeWith(model);
    for (const char* kind : {"1", "2", "3", "4", "5"}) EXPECT_TRUE(allOn->isKycLimitOpen(kind)) << kind;
    // Kinds are compared as text, so "01" is not kind 1.
    for (const char* kind : {"6", "0", "", "01"}) EXPECT_FALSE(allOn->isKycLimitOpen(kind)) << kind;

    // Starts again from empty flags. Kind 2 reads the withdraw flag and kind 1 the deposit flag,
    // so a mix-up of the two would show here.
    model.kycLimitConfig = {};
    model.kycLimitConfig.withdraw_kyc_open = "1";
    model.kycLimitConfig.deposite_kyc_open = "true";  // only "1" is on
    auto one = storeWith(model);
    EXPECT_TRUE(one->isKycLimitOpen("2"));
    EXPECT_FALSE(one->isKycLimitOpen("1"));
    EXPECT_FALSE(one->isKycLimitOpen("3"));
}

TEST_F(AppConfigStore, ModuleRuleTable) {
    struct Case {
        bool fourth;
        const char* otc;
        const char* contract;
        // No value means that the switches name no list of their own, which is different from an
        // empty list; the next test shows what the store does then.
        std::optional<std::vector<M>> modules;
    };
    // In the fourth layout the contract module is present even with its switch at "0", and the otc
    // switch decides whether fiat is shown. In the other layout otc adds no module, but it still
    // makes the rule give a list: with otc alone it is the one without contract.
    const std::vector<Case> cases{
        {true, "1", "0", std::vector<M>{M::home, M::fiat, M::contract, M::assets}},
        {true, "1", "1", std::vector<M>{M::home, M::fiat, M::contract, M::assets}},
        {true, "0", "1", std::vector<M>{M::home, M::contract, M::assets}},
        {false, "1", "1", std::vector<M>{M::home, M::market, M::transaction, M::contract, M::assets}},
        {false, "1", "0", std::vector<M>{M::home, M::market, M::transaction, M::assets}},
        {false, "0", "1", std::vector<M>{M::home, M::market, M::transaction, M::contract, M::assets}},
        {false, "0", "0", std::nullopt},
    };
    for (const auto& c : cases) {
        EXAppConfigModel model;
        model.otcOpen = c.otc;
        model.contractOpen = c.contract;
        EXPECT_EQ(EXAppConfigManager::modulesFor(model, c.fourth), c.modules) << c.fourth << c.otc << c.contract;
    }
}

TEST_F(AppConfigStore, BothSwitchesOffKeepTheModulesOfTheEarlierConfiguration) {
    auto store = EXAppConfigManager::create();
    EXAppConfigModel withContract;
    withContract.contractOpen = "1";
    store->applyConfig(withContract, true);
    // Its switches are left empty. A new store's own list has no contract module, so finding
    // contract below proves that the list of the first configuration was kept and not reset.
    EXAppConfigModel bothOff;
    store->applyConfig(bothOff, true);
    EXPECT_EQ(store->appModules, (std::vector<M>{M::home, M::market, M::transaction, M::contract, M::assets}));
    // The index is the position in the current list, here the last of five. A module that is not
    // in the list has no index.
    EXPECT_EQ(store->indexOfModule(M::assets), 4u);
    EXPECT_EQ(store->indexOfModule(M::fiat), std::nullopt);
}

TEST_F(AppConfigStore, CaptchaAddressEncodesTheKey) {
    EXAppConfigModel model;
    model.nc_url = "https://c.example/nc";
    model.nc_appkey = "k1";
    EXPECT_EQ(storeWith(model)->ncCaptchaUrl(), "https://c.example/nc?appkey=k1");
    // The key becomes a query value, so its reserved characters must be escaped. A bare & would
    // start another parameter, and a bare # would cut off the rest of the address as a fragment.
    model.nc_appkey = "a&b=c#d";
    EXPECT_EQ(storeWith(model)->ncCaptchaUrl(), "https://c.example/nc?appkey=a%26b%3Dc%23d");
}

TEST_F(AppConfigStore, GridTradingNeedsTheSwitchAndGridMarkets) {
    // Changing this after the store is built changes the store's answer without another apply, so
    // the grid markets are asked for at each call and not remembered.
    bool& markets = ui.quantMarkets;
    EXAppConfigModel model;
    model.grid_trade_switch = "1";
    auto store = storeWith(model);
    EXPECT_FALSE(store->isGridTradeEnabled());
    markets = true;
    EXPECT_TRUE(store->isGridTradeEnabled());
    model.grid_trade_switch = "0";
    EXPECT_FALSE(storeWith(model)->isGridTradeEnabled());
}

TEST_F(AppConfigStore, ApplyStartsContractAndChatOnlyWithoutTheLanguageFlag) {
    // Two markers are set to tell them apart: starting the contract framework removes the swap one
    // and leaves the other.
    platform::UserDefaults::standard().setString("swap_dl_en", "x");
    platform::UserDefaults::standard().setString("dl_en", "y");
    const int& contractStarts = ui.contractStarts;
    const int& otcFetches = ui.otcFetches;
    // Atomic, and waited for below, because the chat start may not have happened yet when
    // applyConfig() returns.
    const std::atomic<int>& chatStarts = ui.chatStarts;
    const auto& shared = ui.swapSettings;
    EXAppConfigModel model;
    model.contractOpen = "1";
    model.otcOpen = "1";
    model.online_service_config = "1";
    model.sharingPage = "https://s.example";
    model.companyDomain = "example.com";

    auto store = EXAppConfigManager::create();
    // With the flag set, the contract framework and the chat stay untouched, but the otc data is
    // still fetched, the sharing settings are still handed over and the configuration is still
    // published.
    store->applyConfig(model, true);
    EXPECT_EQ(contractStarts, 0);
    EXPECT_EQ(chatStarts.load(), 0);
    EXPECT_EQ(otcFetches, 1);
    EXPECT_TRUE(platform::UserDefaults::standard().contains("swap_dl_en"));
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].sharePage, "https://s.example");
    EXPECT_EQ(shared[0].companyDomain, "example.com");
    EXPECT_TRUE(store->onPbV5Publish.value());

    // The same model without the flag: now both starts must happen, once each.
    store->applyConfig(model, false);
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return chatStarts == 1; }, 5.0));
    EXPECT_EQ(contractStarts, 1);
    EXPECT_FALSE(platform::UserDefaults::standard().contains("swap_dl_en"));
    EXPECT_TRUE(platform::UserDefaults::standard().contains("dl_en"));

    // A framework already running is not started again.
    ui.launched = true;
    store->applyConfig(model, false);
    EXPECT_EQ(contractStarts, 1);
    // The chat is handed off again; it counts into this frame, so wait for it.
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return chatStarts == 2; }, 5.0));
}

TEST_F(AppConfigStore, IconsDownloadWhenNothingWasCachedOrTheAddressesChanged) {
    const auto& batches = ui.iconBatches;
    EXAppConfigModel model;
    model.app_personal_icon.tabbar_home_selected = "https://i.example/home.png";
    auto store = EXAppConfigManager::create();
    store->applyConfig(model, true);
    store->applyConfig(model, true);  // the same addresses: nothing to fetch
    model.app_personal_icon.tabbar_assets_selected = "https://i.example/assets.png";
    store->applyConfig(model, true);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0], (std::vector<std::string>{"https://i.example/home.png"}));
    // A change fetches the whole set again, not only the new address, so the second batch holds
    // both icons. Three applies make two batches.
    EXPECT_EQ(batches[1].size(), 2u);
    EXPECT_EQ(ui.iconNames[1].size(), 2u);
}

TEST_F(AppConfigStore, ANewStoreStartsEmptyWithoutCacheAndFromTheCacheAfterAnApply) {
    const auto& vmDomains = ui.vmDomains;
    auto fresh = EXAppConfigManager::create();
    // Nothing was cached, so the new store has no domain to hand on.
    EXPECT_TRUE(vmDomains.empty());
    EXPECT_EQ(fresh->cfgModel().contractOpen, "");
    // The list a store has before any configuration: no contract and no fiat.
    EXPECT_EQ(fresh->appModules, (std::vector<M>{M::home, M::market, M::transaction, M::assets}));

    EXAppConfigModel model;
    model.contractOpen = "1";
    model.companyDomain = "example.com";
    fresh->applyConfig(model, true);

    // On disk, as a later run opens it.
    const EXAppCache reopened(KeyValueCache::open(platform::Folders::dataDirectory(), EXAppCache::kName));
    // Reads through a cache opened separately on the same folder, so it proves that the record
    // reached the disk and not just the memory of the running store.
    ASSERT_TRUE(reopened.record<EXAppConfigModel>(EXAppConfigManager::kCacheKey));
    EXPECT_EQ(reopened.record<EXAppConfigModel>(EXAppConfigManager::kCacheKey)->companyDomain, "example.com");
    auto restored = EXAppConfigManager::create();
    EXPECT_EQ(restored->cfgModel().companyDomain, "example.com");
    EXPECT_EQ(restored->appModules, (std::vector<M>{M::home, M::market, M::transaction, M::contract, M::assets}));
    // Restoring from the cache fills the model and the modules but does not count as publishing;
    // that is left to an apply.
    EXPECT_FALSE(restored->onPbV5Publish.value());
    // The domain was handed on twice: once by the apply and once by the store that restored it.
    EXPECT_EQ(vmDomains, (std::vector<std::string>{"example.com", "example.com"}));
}

namespace {

// Runs the store against an exchange in the same process. Members are built in order, so the
// server reference has to follow the exchange it points into.
class AppConfigOnline : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("appconfigonline");
        ui.install();
        // The exchange has to be running before its parts are taken and its address is given to
        // the app.
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        shell = simtest::held(exchange.shell());
        // The app's requests go to this host, so it must point at the simulated server before
        // anything is fetched.
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    void TearDown() override { exchange.stop(); }

    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.seed = 3, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Shell> shell;
};

}  // namespace

TEST_F(AppConfigOnline, FetchAppliesCachesAndPublishesAndAFailureChangesNothing) {
    auto store = EXAppConfigManager::shared();
    std::vector<bool> published;
    rx::DisposeBag bag;
    // Subscribing delivers the value held at that moment, so the list starts with false before any
    // fetch. The bag is declared after the list and therefore ends the subscription before the
    // list is gone.
    bag.insert(store->onPbV5Publish.subscribe([&](bool v) { published.push_back(v); }));

    api->forceCode("500", "busy", "common/public_info_v5");
    store->fetchAppConfig(false);
    // The forced reply is given before the request counts as a configuration request, so that
    // count stays 0 and the toast is the sign that the failure has arrived.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return shell->configRequests() == 0 && !ui.toasts.empty(); }, 10));
    // Only the value from subscribing is there: the failed fetch published nothing, left the model
    // empty and wrote no cache.
    EXPECT_EQ(published, std::vector<bool>{false});
    EXPECT_EQ(store->cfgModel().contractOpen, "");
    EXPECT_FALSE(EXAppCache::shared().string(EXAppConfigManager::kCacheKey));

    store->fetchAppConfig(false);
    store->fetchAppConfig(false);  // not deduplicated: both replies are applied
    // One value from subscribing plus one for each of the two replies.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return published.size() == 3; }, 10));
    EXPECT_EQ(shell->configRequests(), 2u);
    EXPECT_EQ(store->cfgModel().contractOpen, "1");
    // This differs from the fallback of 48, so the hours really come from the fetched
    // configuration.
    EXPECT_EQ(store->safeWithdrawHours(), "24");
    EXPECT_EQ(store->appModules, (std::vector<M>{M::home, M::market, M::transaction, M::contract, M::assets}));
    EXPECT_TRUE(EXAppCache::shared().string(EXAppConfigManager::kCacheKey));
}
