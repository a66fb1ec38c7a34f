#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"

using namespace Keelbase;
using platform::Value;

namespace {

// A fresh process: empty settings, a main bundle holding the given language
// folders, and no language decided yet.
class LanguageHandlerTest : public testing::Test {
protected:
    void SetUp() override { useFolders({"zh-Hans", "zh-Hant", "en", "ko-KR", "vi", "ja", "th-TH", "id-ID"}); }

    void useFolders(const std::vector<std::string>& folders) {
        static int counter = 0;
        auto root = testsupport::makeTempDir("language" + std::to_string(++counter));
        platform::Folders::setDataDirectory(root / "data");
        platform::UserDefaults::resetStandard();
        for (const auto& folder : folders) std::filesystem::create_directories(root / "res" / (folder + ".lproj"));
        platform::Bundle::setMainPath(root / "res");
        // A later setting-up is a new run with nothing decided yet.
        if (started_) {
            laterRun_.reset();
            laterRun_.emplace();
        }
        started_ = true;
        defaults().registerDefaults(Value::Object{{"AppleLanguages", Value(Value::Array{})}});
    }

    void TearDown() override { platform::Bundle::setMainPath({}); }

    static platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }
    static LanguageHandler& handler() { return LanguageHandler::shareInstance(); }

    bool started_ = false;
    std::optional<platform::AppContext> laterRun_;

    static void setDevice(const std::string& language) {
        defaults().registerDefaults(Value::Object{{"AppleLanguages", Value(Value::Array{Value(language)})}});
    }

    static std::string folderName() {
        return handler().bundle ? handler().bundle->bundlePath().stem().string() : std::string("<none>");
    }
    static std::string stored() { return defaults().string("UserLanguage").value_or("<none>"); }
};

}  // namespace

TEST_F(LanguageHandlerTest, StartUpPicksFolderAndCodeFromTheDeviceLanguage) {
    struct Case {
        std::string device;
        std::string folder;
        std::string phone;
        std::string privatePhone;
    };
    const std::vector<Case> cases = {
        {"zh-Hans-CN", "zh-Hans", "zh_CN", "zh_CN"},
        {"zh-Hant-TW", "zh-Hant", "zh_TC", "el_GR"},  // row 2 matches, row 3 overrides
        {"zh-Hant-HK", "zh-Hant", "zh_TC", "el_GR"},
        {"en-US", "en", "en_US", "en_US"},
        {"en-GB", "en", "en_US", "en_US"},
        {"ko-KR", "ko-KR", "ko_KR", "ko_KR"},
        {"vi-VN", "vi", "vi_VN", "vi_VN"},
        {"ja-JP", "ja", "ja_JP", "ja_JP"},
        // Device names use "-": Thai and Indonesian devices get their language too.
        {"th-TH", "th-TH", "th_TH", "th_TH"},
        {"id-ID", "id-ID", "id_ID", "id_ID"},
        {"fr-FR", "en", "en_US", "en_US"},  // no row, no folder, no pack: English
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        SetUp();
        setDevice(c.device);
        handler().initUserLanguage();
        EXPECT_EQ(folderName(), c.folder);
        EXPECT_EQ(LanguageHandler::phoneLanguage(), c.phone);
        EXPECT_EQ(LanguageHandler::priviatePhoneLanguage(), c.privatePhone);
    }
}

TEST_F(LanguageHandlerTest, StartUpRestoresEitherStoredForm) {
    struct Case {
        Value stored;
        std::string folder;
        std::string phone;
        std::string storedAfter;
    };
    const std::vector<Case> cases = {
        {Value("th_TH"), "th-TH", "th_TH", "th-TH"},
        {Value("el_GR"), "zh-Hant", "zh_TC", "zh-Hant"},
        {Value("zh_TC"), "zh-Hant", "zh_TC", "zh-Hant"},
        {Value("en_US"), "en", "en_US", "en"},
        {Value("ko-KR"), "ko-KR", "ko_KR", "ko-KR"},  // a folder name stored by an earlier start
        {Value(42), "ja", "ja_JP", "ja"},             // wrong type: the device decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toText());
        SetUp();
        setDevice("ja-JP");
        defaults().set("UserLanguage", c.stored);
        handler().initUserLanguage();
        EXPECT_EQ(folderName(), c.folder);
        EXPECT_EQ(LanguageHandler::phoneLanguage(), c.phone);
        EXPECT_EQ(stored(), c.storedAfter);
    }
}

TEST_F(LanguageHandlerTest, NoCandidateAtAllEndsInEnglish) {
    handler().initUserLanguage();
    EXPECT_EQ(folderName(), "en");
    EXPECT_EQ(LanguageHandler::phoneLanguage(), "en_US");
    EXPECT_EQ(stored(), "en_US");
}

TEST_F(LanguageHandlerTest, StoredNamesNeverReachOutsideTheBundle) {
    auto outside = platform::Bundle::main()->bundlePath().parent_path() / "bad.lproj";
    std::filesystem::create_directories(outside);
    defaults().setString("UserLanguage", "../bad");
    handler().initUserLanguage();
    EXPECT_EQ(folderName(), "en");
    EXPECT_EQ(LanguageHandler::phoneLanguage(), "en_US");
}

TEST_F(LanguageHandlerTest, ChangeTakesHyphenCodesAsBuiltInAndUnderscoreCodesAsPacks) {
    struct Case {
        std::string lan;
        std::string folder;
        std::string phone;
        std::string storedAfter;
    };
    const std::vector<Case> cases = {
        {"zh-TC", "zh-Hant", "zh_TC", "zh_TC"}, {"el-GR", "zh-Hant", "el_GR", "el_GR"},
        {"zh-CN", "zh-Hans", "zh_CN", "zh_CN"}, {"th-TH", "th-TH", "th_TH", "th_TH"},
        {"en_US", "en", "en_US", "en_US"},  // underscore: looked for as a pack, none, so English
        {"fr-FR", "en", "en_US", "en_US"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lan);
        SetUp();
        handler().setLanguage(c.lan);
        EXPECT_EQ(folderName(), c.folder);
        EXPECT_EQ(LanguageHandler::phoneLanguage(), c.phone);
        EXPECT_EQ(stored(), c.storedAfter);
    }
}

TEST_F(LanguageHandlerTest, DownloadedPackIsUsedOnlyWhenItHoldsTexts) {
    struct Case {
        Value pack;
        bool used;
    };
    const std::vector<Case> cases = {
        {Value(Value::Object{{"hello", Value("bonjour")}}), true},
        {Value(Value::Object{}), false},
        {Value("not a dictionary"), false},
        {Value(Value::Object{{"count", Value(3)}}), false},  // not text to text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Value(c.pack).toText());
        SetUp();
        defaults().set("dl_fr_FR", c.pack);
        handler().setLanguage("fr-FR");
        if (c.used) {
            EXPECT_EQ(handler().bundle, nullptr);
            EXPECT_EQ(LanguageHandler::phoneLanguage(), "fr_FR");
            EXPECT_EQ(stored(), "fr_FR");
        } else {
            EXPECT_EQ(folderName(), "en");
            EXPECT_EQ(LanguageHandler::phoneLanguage(), "en_US");
        }
    }
}

TEST_F(LanguageHandlerTest, DownloadedLanguageSurvivesARestartAndFallsBackWhenItsPackIsGone) {
    defaults().set("dl_fr_FR", Value(Value::Object{{"hello", Value("bonjour")}}));
    handler().setLanguage("fr-FR");
    {
        platform::AppContext nextStart;
        handler().initUserLanguage();
        EXPECT_EQ(LanguageHandler::phoneLanguage(), "fr_FR");
        EXPECT_EQ(handler().bundle, nullptr);
    }

    defaults().removeObject("dl_fr_FR");
    platform::AppContext startWithoutThePack;
    handler().initUserLanguage();
    EXPECT_EQ(LanguageHandler::phoneLanguage(), "en_US");
    EXPECT_EQ(folderName(), "en");
}

TEST_F(LanguageHandlerTest, BuiltInLanguageWithoutItsFolderFallsBackToEnglish) {
    useFolders({"en"});
    handler().setLanguage("ja-JP");
    EXPECT_EQ(folderName(), "en");
    EXPECT_EQ(LanguageHandler::phoneLanguage(), "en_US");

    useFolders({});  // not even English: no bundle, but still the English code
    handler().setToEnglish();
    EXPECT_EQ(handler().bundle, nullptr);
    EXPECT_EQ(LanguageHandler::phoneLanguage(), "en_US");
    EXPECT_EQ(stored(), "en_US");
}

TEST_F(LanguageHandlerTest, PrivateCodeAnswersGreekForTraditionalChinese) {
    for (const auto& [phone, expected] : std::vector<std::pair<std::string, std::string>>{
             {"zh_TC", "el_GR"}, {"el_GR", "el_GR"}, {"", ""}, {"en_US", "en_US"}}) {
        LanguageHandler::setPhoneLanguage(phone);
        EXPECT_EQ(LanguageHandler::priviatePhoneLanguage(), expected) << phone;
    }
}

TEST_F(LanguageHandlerTest, UserPickIsStoredWithUnderscores) {
    handler().setUserSelectLan("");
    EXPECT_FALSE(defaults().object("k_AppUserSelectLanguage"));
    handler().setUserSelectLan("pt-BR");
    EXPECT_EQ(defaults().string("k_AppUserSelectLanguage"), "pt_BR");
}

TEST(SupportLanguageList, ListsAndFindsBuiltInLanguagesByServerCode) {
    auto& list = SupportLanguageList::shareInstance();
    const std::vector<std::string> codes = {"zh_CN", "el_GR", "zh_TC", "en_US", "ko_KR",
                                            "vi_VN", "ja_JP", "th_TH", "id_ID"};
    EXPECT_EQ(list.getLocalKeys(false), codes);
    EXPECT_EQ(LanguageHandler::shareInstance().localSupportsLans(), codes);
    auto hyphen = list.getLocalKeys(true);
    EXPECT_EQ(hyphen.front(), "zh-CN");
    EXPECT_EQ(hyphen.back(), "id-ID");

    struct Case {
        std::string lan;
        std::optional<std::string> server;
    };
    for (const auto& c : std::vector<Case>{{"zh-TC", "zh_TC"},
                                           {"zh_TC", "zh_TC"},
                                           {"zh-CN", "zh_CN"},
                                           {"zh-Hans", std::nullopt},  // keys and folders are not searched
                                           {"ko-KR", "ko_KR"},
                                           {"", std::nullopt}}) {
        auto item = list.getLanItem(c.lan);
        EXPECT_EQ(item ? std::optional(item->server) : std::nullopt, c.server) << c.lan;
    }
    auto row3 = list.getLanItem("zh-TC");
    ASSERT_TRUE(row3);
    EXPECT_EQ(row3->resource, "zh-Hant");

    // Every read refills the list, so a caller's edit does not stick.
    list.supportLans.clear();
    EXPECT_EQ(SupportLanguageList::shareInstance().supportLans.size(), 9u);
    EXPECT_EQ(LanguageItem::getItemFormDic({{"key", "x"}}), (LanguageItem{"x", "", ""}));
}
