#include "swap/core/EXLanguageTools.hpp"

#include <gtest/gtest.h>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractLanguageFile.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::Value;
using Swap::EXLanguageTools;

class ContractTextsTest : public testing::Test {
protected:
    void SetUp() override { Keelbase::LanguageHandler::setPhoneLanguage("en_US"); }
    platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }
    EXLanguageTools& tools() { return EXLanguageTools::shareInstance(); }
    void writeLanguageFile(const std::string& text) {
        std::filesystem::create_directories(EXLanguageTools::downloadDirectory());
        ASSERT_TRUE(platform::AtomicFile::write(EXLanguageTools::downloadDirectory() / "swap_dl_en_US", text).ok());
    }
};

TEST_F(ContractTextsTest, StartChoosesTheStoredOrKitLanguageAndFallsBackToEnglish) {
    ASSERT_TRUE(tools().localBundle) << "the framework's string tables are missing";
    struct Row {
        std::optional<std::string> stored;
        std::string expected;
    };
    // "en-US", as the English fallback stores it, resolves through the key "en".
    const Row rows[] = {{std::nullopt, "en"}, {"en-US", "en"}, {"xx", "en-US"}};
    for (const auto& row : rows) {
        if (row.stored) {
            defaults().setString("Contract_UserLanguage", *row.stored);
        } else {
            defaults().removeObject("Contract_UserLanguage");
        }
        tools().initUserLanguage();
        EXPECT_EQ(defaults().string("Contract_UserLanguage"), row.expected);
        EXPECT_EQ(EXLanguageTools::getString("cp_overview_text56"), "Cancel");
    }
}

TEST_F(ContractTextsTest, SwitchingToASupportedLanguageStoresItsServerCode) {
    tools().initUserLanguage();
    tools().setLanguage("en-US");
    EXPECT_EQ(defaults().string("Contract_UserLanguage"), "en_US");
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text28"), "I understand");
    // A supported language without a table in the framework ends in English.
    tools().setLanguage("ko-KR");
    EXPECT_EQ(defaults().string("Contract_UserLanguage"), "en-US");
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text28"), "I understand");
}

// The program hands the framework its choice in hyphen form; Simplified
// Chinese has its own table, taken again at the next start from the code stored.
TEST_F(ContractTextsTest, SimplifiedChineseTakesItsTableNowAndAtTheNextStart) {
    tools().initUserLanguage();
    tools().setLanguage("zh-CN");
    EXPECT_EQ(defaults().string("Contract_UserLanguage"), "zh_CN");
    EXPECT_EQ(EXLanguageTools::getString("cp_overview_text13"), "做多");
    EXPECT_EQ(EXLanguageTools::getFilledString("cp_content_text13", {"0.001"}), "数量不能低于0.001");
    // A key the Chinese table lacks would still read in English.
    EXPECT_EQ(EXLanguageTools::getString("no_such_key"), "no_such_key");

    tools().initUserLanguage();
    EXPECT_EQ(defaults().string("Contract_UserLanguage"), "zh-Hans");
    EXPECT_EQ(EXLanguageTools::getString("cp_overview_text14"), "做空");
    tools().setLanguage("en-US");
    EXPECT_EQ(EXLanguageTools::getString("cp_overview_text14"), "Short");
}

// A label's colon is the language's own: full width only where it is written so.
TEST_F(ContractTextsTest, ALabelTakesItsLanguagesColon) {
    const struct {
        const char* language;
        const char* shown;
    } cases[] = {{"en_US", "Mark price: 1"}, {"zh_CN", "Mark price：1"}, {"el_GR", "Mark price：1"},
                 {"ja_JP", "Mark price：1"}, {"ko_KR", "Mark price: 1"}, {"vi_VN", "Mark price: 1"}};
    for (const auto& c : cases) {
        Keelbase::LanguageHandler::setPhoneLanguage(c.language);
        EXPECT_EQ(EXLanguageTools::labelled("Mark price", "1"), c.shown) << c.language;
    }
}

TEST_F(ContractTextsTest, LookupOrderIsCacheThenDownloadedMapThenTablesThenKey) {
    tools().initUserLanguage();
    EXPECT_EQ(EXLanguageTools::getString("no_such_key"), "no_such_key");
    defaults().set("swap_dl_en_US",
                   Value(platform::ValueObject{{"cp_extra_text28", Value("")}, {"cp_extra_text27", Value("Hi %s")}}));
    // An empty downloaded text counts; a template is normalised.
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text28"), "");
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text27"), "Hi %@");
    // The cached empty text is skipped by the built-in lookup.
    EXPECT_EQ(EXLanguageTools::getDfString("cp_extra_text28"), "I understand");
}

TEST_F(ContractTextsTest, LanguageFileKeepsOnlyTextMembersOfTheKitLanguage) {
    tools().initUserLanguage();
    writeLanguageFile(R"({"en_US": {"cp_extra_text28": "Got it", "cp_sim": "%1$s of %2$s", "n": 3}})");
    tools().readLocalFile();
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text28"), "Got it");
    EXPECT_EQ(EXLanguageTools::getString("cp_sim"), "%1$@ of %2$@");
    // Filled only by the substitution routine, never as a format string.
    EXPECT_EQ(Keelbase::formatWithArguments(EXLanguageTools::getString("cp_sim"), {"1", "2"}), "1 of 2");
    EXPECT_EQ(EXLanguageTools::getString("n"), "n");
    auto stored = defaults().dictionary("swap_dl_en_US");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 2u);
    // A key the file lacks still comes from the built-in table.
    EXPECT_EQ(EXLanguageTools::getString("cp_overview_text56"), "Cancel");

    // A file without the kit language's member changes nothing.
    writeLanguageFile(R"({"vi_VN": {"cp_extra_text28": "x"}})");
    tools().readLocalFile();
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text28"), "Got it");
    EXPECT_EQ(defaults().dictionary("swap_dl_en_US")->size(), 2u);
}

class ContractLanguageDownloadTest : public ContractTextsTest {
protected:
    void SetUp() override {
        ContractTextsTest::SetUp();
        ASSERT_TRUE(exchange.start());
        tools().initUserLanguage();
    }
    void TearDown() override {
        exchange.stop();
        ContractTextsTest::TearDown();
    }
    void listLanguage(const std::string& address, const std::string& key = "en_US") {
        Swap::EXSLanguageModel model;
        model.langKey = key;
        model.nowFileAddress = address;
        Swap::EXSwapPublicInfo::shared().languages.push_back(model);
    }
    bool waitForText(const std::string& key, const std::string& text) {
        return platform::RunLoop::runUntil([&] { return EXLanguageTools::getString(key) == text; }, testsupport::kWait);
    }
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
};

TEST_F(ContractLanguageDownloadTest, TheKitLanguagesFileIsDownloadedWrittenAndUsed) {
    listLanguage("");  // the first entry decides, even without an address
    listLanguage(server.httpUrl(ExchangeSim::ContractLanguageFile::kPath));
    tools().tryDownloadCurrentLan();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text28"), "I understand");

    Swap::EXSwapPublicInfo::shared().languages.erase(Swap::EXSwapPublicInfo::shared().languages.begin());
    tools().tryDownloadCurrentLan();
    ASSERT_TRUE(waitForText("cp_extra_text28", "Got it"));
    EXPECT_TRUE(std::filesystem::exists(EXLanguageTools::downloadDirectory() / "swap_dl_en_US"));
    Swap::EXSwapPlatformSDK::updateContractLan();
    EXPECT_EQ(Keelbase::EXUIDatasource::shared().alertOnlyBtnTitle, "Got it");
}

// A reply for a run that has ended is never taken by the run after it, even
// one whose own download has the same number.
TEST_F(ContractLanguageDownloadTest, ADownloadStillInFlightWhenItsRunEndsIsNeverWritten) {
    {
        platform::AppContext earlierRun;
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        listLanguage(server.httpUrl(ExchangeSim::ContractLanguageFile::kPath));
        tools().tryDownloadCurrentLan();
    }
    listLanguage(server.httpUrl(ExchangeSim::ContractLanguageFile::kOversizePath));
    tools().tryDownloadCurrentLan();
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return tools().finishedDownloads() == 1; }, testsupport::kWait));
    // Time for the earlier reply, had it been sent and kept.
    (void)platform::RunLoop::runFor(1, [&] { return server.requestCount() == 2 && tools().finishedDownloads() > 1; });
    EXPECT_EQ(tools().finishedDownloads(), 1u);
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text28"), "I understand");
    EXPECT_FALSE(std::filesystem::exists(EXLanguageTools::downloadDirectory() / "swap_dl_en_US"));
}

TEST_F(ContractLanguageDownloadTest, PlainHttpToAnotherHostAndOversizeFilesAreRefused) {
    listLanguage("http://lang.example/swap_lang.json");
    tools().tryDownloadCurrentLan();
    Swap::EXSwapPublicInfo::shared() = Swap::EXSwapPublicInfo{};
    listLanguage(server.httpUrl(ExchangeSim::ContractLanguageFile::kOversizePath));
    tools().tryDownloadCurrentLan();
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return tools().finishedDownloads() == 1; }, testsupport::kWait));
    // Only the local file was asked for.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(EXLanguageTools::getString("cp_extra_text28"), "I understand");
    EXPECT_FALSE(std::filesystem::exists(EXLanguageTools::downloadDirectory() / "swap_dl_en_US"));
}

}  // namespace
