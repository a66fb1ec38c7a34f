/*
 * Exercises the language store from lookup to download, then checks the texts the program ships
 * and how the app configuration follows the language. Most tests use a fixture that writes two
 * small tables into a temporary folder, points the main bundle there and puts a fake host under
 * the store. The fake answers a fetch through the main dispatch queue, so a test must call
 * RunLoop::runPending() before the outcome of a transfer shows. Phone language, handler bundle,
 * user defaults and main bundle path are process-wide and are read by both the tests and the code
 * under test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"

using namespace Tradehall;
using platform::Value;

namespace {

// The folders are made first because ofstream does not create them. The stream is a temporary, so
// the text is flushed and the file closed when the statement ends, before any reader opens it.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Offers the configuration the test sets and serves `body` as every fetched
// pack (a failed transfer when none), recording what was fetched.
class PackServingHost final : public LanguageToolsHost {
public:
    std::filesystem::path folder;
    std::shared_ptr<const EXAppConfigVM> config;
    std::optional<std::string> body;
    std::vector<std::string> fetched;

    std::shared_ptr<const EXAppConfigVM> appConfig() override { return config; }
    void fetchPack(const std::string& url, const std::string& name,
                   std::function<void(std::optional<std::filesystem::path>)> done) override {
        // Recorded before the outcome is decided, so a transfer that is set to fail is listed too.
        fetched.push_back(url + " -> " + name);
        std::optional<std::filesystem::path> file;
        if (body) {
            file = folder / "Documents" / name;
            writeFile(*file, *body);
        }
        // Posted rather than called directly, so the caller returns before its completion runs, as
        // with a real transfer. The captures are by value because the locals are gone by then.
        platform::DispatchQueue::main().async([done, file] { done(file); });
    }
};

// Sets up a phone in zh_CN whose handler bundle is the Chinese folder, with English beside it in
// the main bundle. No configuration and no pack body are offered until a test asks for them, and
// the two counters tally the success and failure notifications.
class LanguageToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testsupport::makeTempDir("lantools");
        host->folder = root;
        // The tables differ on purpose: "only_en" is missing from the Chinese one, so it can be
        // answered only by the English fallback.
        writeFile(root / "en.lproj/Localizable.json",
                  R"({"common_text_btn_cancel": "Cancel", "only_en": "English only %s", "same": "same"})");
        // Inside the raw string the JSON escape is a doubled backslash, so the parsed text of
        // "line" holds a backslash followed by n, not a line break. The lookup has to turn that
        // pair into a real one.
        writeFile(root / "zh-Hans.lproj/Localizable.json",
                  R"({"common_text_btn_cancel": "取消", "same": "same", "line": "a\\nb"})");
        platform::Bundle::setMainPath(root);
        Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
        Keelbase::LanguageHandler::shareInstance().bundle = platform::Bundle::withPath(root / "zh-Hans.lproj");
        observers.push_back(center().addObserver("lanDownloadSuccess", nullptr, [this](auto&) { ++successes; }));
        observers.push_back(center().addObserver("lanDownloadFail", nullptr, [this](auto&) { ++failures; }));
    }
    // The main path outlives the test, and the ShippedTexts tests below read the program's own
    // tables through the same main bundle.
    void TearDown() override { platform::Bundle::setMainPath({}); }
    static platform::NotificationCenter& center() { return platform::NotificationCenter::defaultCenter(); }
    static platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }

    // A configuration offering packs for the given keys at the given addresses.
    void offerPacks(std::vector<std::pair<std::string, std::string>> packs) {
        // Builds a new configuration on each call, so a later offer replaces the earlier one. An
        // empty list still sets a configuration that offers nothing, which differs from the null
        // one a test starts with.
        auto vm = std::make_shared<EXAppConfigVM>();
        for (auto& [key, url] : packs) {
            EXSLanguageModel language;
            language.langKey = key;
            language.nowFileAddress = url;
            vm->cfgModel.langList.push_back(language);
        }
        host->config = vm;
    }
    // Serves `body` as the downloaded file, or fails the transfer when none.
    void serve(std::optional<std::string> body) { host->body = std::move(body); }

    std::filesystem::path root;
    std::vector<platform::ObserverToken> observers;
    std::shared_ptr<PackServingHost> host = std::make_shared<PackServingHost>();
    // Members are initialised in declaration order, so host must stay above this line and above
    // fetched, which refers into it.
    ScopedLanguageToolsHost hostScope{host};
    const std::vector<std::string>& fetched = host->fetched;
    int successes = 0, failures = 0;
};

TEST_F(LanguageToolsTest, LookupFallsFromPackToBundleToEnglishToKey) {
    // The pack overrides "common_text_btn_cancel", which the Chinese table also has, so the
    // expected "包取消" shows that the pack wins. Its "%s" and "%1$s" must come back as "%@" and
    // "%1$@".
    defaults().set("dl_zh_CN",
                   Value(Value::Object{{"pack_key", "包 %s and %1$s"}, {"common_text_btn_cancel", "包取消"}}));
    struct Case {
        const char* key;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"pack_key", "包 %@ and %1$@"},
        {"common_text_btn_cancel", "包取消"},
        {"line", "a\nb"},
        {"only_en", "English only %@"},
        {"same", "same"},
        {"nowhere", "nowhere"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageTools::getString(c.key), c.expected) << c.key;
    EXPECT_EQ(LanguageTools::getStringWithKey("pack_key"), "包 %@ and %1$@");
    // This lookup leaves the pack out: it returns the bundle's text although the pack holds
    // another one for the same key.
    EXPECT_EQ(LanguageTools::getDfString("common_text_btn_cancel"), "取消");
}

TEST_F(LanguageToolsTest, KeptPackFollowsWritesRemovalsAndLanguageSwitches) {
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "取消");
    // The key was looked up just before this write, and again before the next one. An answer or
    // pack remembered from an earlier lookup must therefore give way as soon as the defaults
    // change.
    defaults().set("dl_zh_CN", Value(Value::Object{{"common_text_btn_cancel", "one"}}));
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "one");
    defaults().set("dl_zh_CN", Value(Value::Object{{"common_text_btn_cancel", "two"}}));
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "two");

    // Written while the phone is still in zh_CN, so the switch of language alone must bring this
    // pack into use, and switching back must return "two".
    defaults().set("dl_ja_JP", Value(Value::Object{{"common_text_btn_cancel", "japanese"}}));
    Keelbase::LanguageHandler::setPhoneLanguage("ja_JP");
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "japanese");
    Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "two");

    // Removes both packs by their common prefix, after which the bundle answers again.
    defaults().removeObjects("dl_");
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "取消");
}

TEST_F(LanguageToolsTest, PackWithNonTextOrNothingIsPassedOver) {
    // One member that is not a text disqualifies the whole pack: the valid "pack" entry is ignored
    // too, and the bundle answers.
    defaults().set("dl_zh_CN", Value(Value::Object{{"common_text_btn_cancel", "pack"}, {"n", 3}}));
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "取消");
    defaults().set("dl_zh_CN", Value(Value::Object{}));
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "取消");
    defaults().set("dl_zh_CN", Value("not a dictionary"));
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "取消");
}

TEST_F(LanguageToolsTest, BundleChangesAndMissingEnglishAreSeen) {
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "取消");
    // Without a handler bundle the lookup goes on to the English table of the main bundle.
    Keelbase::LanguageHandler::shareInstance().bundle = nullptr;
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "Cancel");

    // This folder has no en.lproj. With the handler bundle gone as well there is no table at all,
    // and the answer is an empty text. Once the Chinese bundle is back, a key it lacks is answered
    // with the key itself.
    const auto bare = testsupport::makeTempDir("lantools-bare");
    platform::Bundle::setMainPath(bare);
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "");
    Keelbase::LanguageHandler::shareInstance().bundle = platform::Bundle::withPath(root / "zh-Hans.lproj");
    EXPECT_EQ(LanguageTools::getString("only_en"), "only_en");
}

TEST_F(LanguageToolsTest, ChineseScriptAndPickerLanguage) {
    struct Case {
        const char* phone;
        bool han;
        const char* picker;
        const char* server;
    };
    // Of these four only zh_TC is renamed, and differently for each use: "zh-Hant" with true,
    // "el_GR" with false. The others come back unchanged.
    const std::vector<Case> cases = {
        {"zh_CN", true, "zh_CN", "zh_CN"},
        {"zh_TC", true, "zh-Hant", "el_GR"},
        {"en_US", false, "en_US", "en_US"},
        {"ko_KR", false, "ko_KR", "ko_KR"},
    };
    for (const auto& c : cases) {
        Keelbase::LanguageHandler::setPhoneLanguage(c.phone);
        EXPECT_EQ(LanguageTools::isHan(), c.han) << c.phone;
        EXPECT_EQ(LanguageTools::getPhoneLanguage(true), c.picker) << c.phone;
        EXPECT_EQ(LanguageTools::getPhoneLanguage(false), c.server) << c.phone;
    }
}

TEST_F(LanguageToolsTest, SupportIsTheSameInBothSpellings) {
    auto& tools = LanguageTools::shareInstance();
    EXPECT_TRUE(tools.supportLan("en-US"));
    EXPECT_TRUE(tools.supportLan("en_US"));
    EXPECT_FALSE(tools.supportLan("pt-BR"));

    // Languages can be added by the cached JSON after the store has already refused them. The
    // locale needs a name that is not empty: "pt_BR" becomes supported, "de_DE" with "" does not.
    // The cache spells codes with an underscore, while the queries use both forms.
    EXAppCache::shared().setString("appPbV5Cache", R"({"locales": {"pt_BR": "Português", "de_DE": ""}})");
    EXPECT_TRUE(tools.supportLan("pt-BR"));
    EXPECT_TRUE(tools.supportLan("pt_BR"));
    EXPECT_FALSE(tools.supportLan("de-DE"));
}

TEST_F(LanguageToolsTest, DownloadNeededOnlyForUnstoredPackWithWebAddress) {
    auto& tools = LanguageTools::shareInstance();
    // Three conditions are told apart: pt_BR is listed with a web address, de_DE is listed with an
    // ftp one, and fr-FR is not listed. Storing a pack under "dl_pt_BR" later ends the need for
    // pt-BR.
    offerPacks({{"pt_BR", "https://cdn.example/pt.json"}, {"de_DE", "ftp://cdn.example/de.json"}});
    EXPECT_EQ(tools.isOnlineLanSupported("pt-BR"), "https://cdn.example/pt.json");
    EXPECT_EQ(tools.isOnlineLanSupported("fr-FR"), "");
    EXPECT_TRUE(tools.needDownLandLan("pt-BR"));
    EXPECT_FALSE(tools.needDownLandLan("de-DE"));
    EXPECT_FALSE(tools.needDownLandLan("fr-FR"));
    defaults().set("dl_pt_BR", Value(Value::Object{{"k", "v"}}));
    EXPECT_FALSE(tools.needDownLandLan("pt-BR"));
}

TEST_F(LanguageToolsTest, UnlistedLanguageFailsAtOnceAndOnlyWhenAsked) {
    // A usable transfer is prepared so that the failure can come only from the empty list. The run
    // loop is not run here, so the failure must be announced during the call itself, and only when
    // the second argument is true.
    serve(std::string("{}"));
    offerPacks({});
    LanguageTools::shareInstance().tryDownloadCurrentLan("pt-BR", false);
    EXPECT_EQ(failures, 0);
    LanguageTools::shareInstance().tryDownloadCurrentLan("pt-BR", true);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(fetched.empty());
}

TEST_F(LanguageToolsTest, DownloadedPackIsStoredThenLanguageSwitchedThenAnnounced) {
    offerPacks({{"pt_BR", "https://cdn.example/pt.json"}});
    // The file holds one member per language, and only the one for the requested code is stored.
    // The number "n" must be dropped before storing, because a stored pack with a member that is
    // not a text would be passed over as a whole.
    serve(std::string(R"({"pt_BR": {"common_text_btn_cancel": "Cancelar", "n": 1}, "en_US": {"x": "y"}})"));
    auto& tools = LanguageTools::shareInstance();
    tools.tryDownloadCurrentLan("pt-BR", true);
    EXPECT_EQ(tools.currentDownLoadLan, "pt_BR");
    EXPECT_EQ(fetched, (std::vector<std::string>{"https://cdn.example/pt.json -> pt_BR"}));
    // The fetch has been requested, but its completion is still queued; nothing is announced until
    // the run loop runs.
    EXPECT_EQ(successes, 0);
    platform::RunLoop::runPending();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(defaults().dictionary("dl_pt_BR"), (Value::Object{{"common_text_btn_cancel", "Cancelar"}}));
    EXPECT_EQ(Keelbase::LanguageHandler::phoneLanguage(), "pt_BR");
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "Cancelar");
}

TEST_F(LanguageToolsTest, FailedTransferOrBadFileStoresNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> body;
    };
    // The cases go from no file at all, through broken or wrongly shaped JSON, to a well-formed
    // file whose "pt_BR" member is missing or is a plain text.
    const std::vector<Case> cases = {
        {"transfer failed", std::nullopt},
        {"not JSON", std::string("{oops")},
        {"top level a list", std::string("[1]")},
        {"empty object", std::string("{}")},
        {"no member for the pack", std::string(R"({"en_US": {"a": "b"}})")},
        {"member not a dictionary", std::string(R"({"pt_BR": "text"})")},
    };
    offerPacks({{"pt_BR", "https://cdn.example/pt.json"}});
    for (const auto& c : cases) {
        // Reset so that every case must announce exactly one failure; successes is left to add up
        // and is checked once after the loop.
        failures = 0;
        serve(c.body);
        LanguageTools::shareInstance().tryDownloadCurrentLan("pt-BR", true);
        platform::RunLoop::runPending();
        EXPECT_EQ(failures, 1) << c.name;
        EXPECT_FALSE(defaults().contains("dl_pt_BR")) << c.name;
        EXPECT_EQ(Keelbase::LanguageHandler::phoneLanguage(), "zh_CN") << c.name;
    }
    EXPECT_EQ(successes, 0);
}

TEST_F(LanguageToolsTest, CodeThatCouldLeaveTheFolderIsRefusedBeforeAnyRequest) {
    // Both codes are listed with web addresses, so only the check of the code itself can refuse
    // them. It has to come before the fetch because the code becomes the name of the downloaded
    // file.
    offerPacks({{"../../etc", "https://cdn.example/x.json"}, {"a", "https://cdn.example/a.json"}});
    serve(std::string(R"({"../../etc": {"k": "v"}})"));
    LanguageTools::shareInstance().tryDownloadCurrentLan("../../etc", true);
    LanguageTools::shareInstance().tryDownloadCurrentLan("a", true);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(fetched.empty());
    for (const char* good : {"en", "zh-Hant", "pt_BR", "sr-Latn-RS"})
        EXPECT_TRUE(LanguageTools::isValidLanguageCode(good)) << good;
    // The refused codes are, in turn: empty, one letter, with a slash, with an empty last part,
    // with a digit in the first part, with a dot, with a part of nine letters, with a doubled
    // separator, and starting with a digit.
    for (const char* bad : {"", "e", "en/..", "en_", "english1", "en_US.json", "en-abcdefghi", "en--US", "1en"})
        EXPECT_FALSE(LanguageTools::isValidLanguageCode(bad)) << bad;
}

TEST_F(LanguageToolsTest, CodeOfThirtyKilobytesIsJudgedWithoutExhaustingTheStack) {
    // Grows to 30002 characters, 2 plus 10000 times 3, all in short well-formed parts. A matcher
    // that recurses for each character would need stack in proportion to that length.
    std::string longValid = "en";
    while (longValid.size() < 30'000) longValid += "-ab";
    EXPECT_TRUE(LanguageTools::isValidLanguageCode(longValid));
    // The slash at the very end means that the code must be judged to its last character. The next
    // one has no separators and is refused for the length of its first part.
    EXPECT_FALSE(LanguageTools::isValidLanguageCode(longValid + "/"));
    EXPECT_FALSE(LanguageTools::isValidLanguageCode(std::string(30'000, 'a')));
}

TEST_F(LanguageToolsTest, CompletionAfterInstanceIsGoneDoesNothing) {
    offerPacks({{"pt_BR", "https://cdn.example/pt.json"}});
    serve(std::string(R"({"pt_BR": {"k": "v"}})"));
    {
        // A run that ends, and its instance with it, while the transfer is under way.
        const testsupport::FreshRun run;
        // Declared after run, so it is destroyed first, while the run it belongs to still exists.
        const ScopedLanguageToolsHost runHost(host);
        LanguageTools::shareInstance().tryDownloadCurrentLan("pt-BR", true);
    }
    // The completion was queued inside the block and runs only now, after its instance has gone.
    // It must notice that and neither store the pack nor send a notification.
    platform::RunLoop::runPending();
    EXPECT_EQ(successes + failures, 0);
    EXPECT_FALSE(defaults().contains("dl_pt_BR"));
}

TEST_F(LanguageToolsTest, RestartKeepsOnlyTheChosenLanguagesPack) {
    defaults().set("dl_pt_BR", Value(Value::Object{{"common_text_btn_cancel", "Cancelar"}}));
    defaults().set("dl_de_DE", Value(Value::Object{{"k", "v"}}));
    // Holds "dl_" in the middle of its name, so it shows that pruning goes by the start of the
    // key. Only "dl_de_DE" is removed, hence the count of 1.
    defaults().set("swap_dl_x", Value("kept"));
    Keelbase::LanguageHandler::setPhoneLanguage("pt_BR");
    EXPECT_EQ(LanguageTools::prunePacksAtStart(), 1u);
    EXPECT_TRUE(defaults().contains("dl_pt_BR"));
    EXPECT_FALSE(defaults().contains("dl_de_DE"));
    EXPECT_TRUE(defaults().contains("swap_dl_x"));

    // A reopened settings file still answers from the kept pack.
    platform::UserDefaults::resetStandard();
    EXPECT_EQ(LanguageTools::getString("common_text_btn_cancel"), "Cancelar");
}

TEST_F(LanguageToolsTest, KeysNoTableKnowsAreKeptOnceEach) {
    // Answered by the Chinese bundle and by the English fallback respectively, so neither key is
    // recorded. "nowhere" is asked for twice but listed once, and the list keeps the order of
    // first use.
    LanguageTools::getString("common_text_btn_cancel");
    LanguageTools::getString("only_en");
    LanguageTools::getString("nowhere");
    LanguageTools::getString("nowhere");
    LanguageTools::getString("elsewhere");
    EXPECT_EQ(LanguageTools::unresolvedKeys(), (std::vector<std::string>{"nowhere", "elsewhere"}));
    // Kept for the run only.
    const testsupport::FreshRun nextRun;
    EXPECT_TRUE(LanguageTools::unresolvedKeys().empty());
}

// The tables the program ships.
class ShippedTexts : public ::testing::Test {
protected:
    // Needs a main bundle with a readable en.lproj/Localizable.json, since the path and the parse
    // result are used unchecked. The object is copied into the return value while the temporary
    // parse result is still alive.
    static Value::Object englishTable() {
        auto file = platform::Bundle::main()->localization("en")->path("Localizable", "json");
        std::ifstream in(*file);
        std::stringstream text;
        text << in.rdbuf();
        return *platform::json::parse(text.str())->object();
    }
};

TEST_F(ShippedTexts, EveryShippedLanguageAnswersEveryEnglishKey) {
    const auto english = englishTable();
    // Keeps the test from passing on a table that is nearly empty.
    ASSERT_GT(english.size(), 100u);
    for (const auto& entry : std::filesystem::directory_iterator(platform::Bundle::main()->resourcePath())) {
        if (entry.path().extension() != ".lproj") continue;
        SCOPED_TRACE(entry.path().filename().string());
        // Starts each language with an empty list of unresolved keys, so the check after the loop
        // speaks for this folder alone.
        const testsupport::FreshRun run;
        Keelbase::LanguageHandler::shareInstance().bundle = platform::Bundle::withPath(entry.path());
        for (const auto& [key, text] : english) {
            ASSERT_TRUE(text.isString()) << key;
            EXPECT_FALSE(text.string()->empty()) << key;
            // A lookup that finds nothing returns the key, so equality marks a miss. A key found
            // only through the English fallback counts as answered.
            EXPECT_NE(LanguageTools::getString(key), key);
        }
        EXPECT_TRUE(LanguageTools::unresolvedKeys().empty());
    }
}

// The program's English and the contract framework's speak one English: a
// word that can be spelled two ways is spelled one way in all of them.
TEST_F(ShippedTexts, EveryEnglishTableSpellsAWordOneWay) {
    const auto root = platform::Bundle::main()->resourcePath();
    std::vector<std::string> texts;
    for (const auto& table :
         {root / "en.lproj/Localizable.json",
          root / "Frameworks/Swap.framework/Swap.bundle/RERorezezuVAZ.bundle/en.lproj/Localizable.json"}) {
        std::ifstream in(table);
        ASSERT_TRUE(in) << table;
        std::stringstream text;
        text << in.rdbuf();
        const auto parsed = platform::json::parse(text.str());
        ASSERT_TRUE(parsed && parsed->object()) << table;
        for (const auto& [key, value] : *parsed->object())
            if (value.string()) texts.push_back(*value.string());
    }
    // Guards against a spelling check that passes because hardly any text was collected.
    ASSERT_GT(texts.size(), 1000u);
    const auto lower = [](std::string t) {
        // The cast to unsigned char is needed because the texts are UTF-8, and std::tolower is
        // undefined for negative values other than EOF.
        for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    struct Spellings {
        const char* one;
        const char* other;
    };
    // Some entries are stems, so that "realis" also finds "realised" and "realisation".
    const std::vector<Spellings> words = {{"favourite", "favorite"}, {"centre", "center"},      {"colour", "color"},
                                          {"realis", "realiz"},      {"cancelled", "canceled"}, {"licence", "license"},
                                          {"behaviour", "behavior"}, {"organis", "organiz"}};
    for (const auto& word : words) {
        std::string one, other;
        for (const auto& text : texts) {
            const auto t = lower(text);
            // Keeps the first text found with each spelling, so a failure can quote both. Either
            // spelling may be used; the check fails only if both turn up somewhere in the two
            // tables.
            if (one.empty() && t.find(word.one) != std::string::npos) one = text;
            if (other.empty() && t.find(word.other) != std::string::npos) other = text;
        }
        EXPECT_TRUE(one.empty() || other.empty()) << "\"" << one << "\" beside \"" << other << "\"";
    }
}

TEST_F(ShippedTexts, EnglishTemplatesTakeTheArgumentsTheirCallersFill) {
    struct Case {
        const char* key;
        std::vector<std::string> arguments;
    };
    const std::vector<Case> cases{
        {"common_text_verifyAuthTimerMsg", {"3"}},
        {"tradeLimit_text_everyDayBuy", {"3"}},
        {"etf_notes_multipleL", {"3"}},
        {"etf_notes_multipleS", {"3"}},
        {"etf_notes_explain", {"BTC3L", "BTC", "3x long"}},
        {"etf_notes_explain_tips", {"BTC3L", "BTC", "3x long"}},
    };
    for (const auto& c : cases) {
        const auto filled = Keelbase::formatWithArguments(LanguageTools::getString(c.key), c.arguments);
        // A percent sign left over points to a placeholder without an argument, and the loop below
        // catches an argument the template leaves out.
        EXPECT_EQ(filled.find('%'), std::string::npos) << c.key << ": " << filled;
        for (const auto& argument : c.arguments) EXPECT_NE(filled.find(argument), std::string::npos) << c.key;
    }
}

TEST(EXAppConfigVMTest, RegistrationTypesAndAgreementFollowTheLanguage) {
    struct Case {
        const char* name;
        std::string regType;
        std::vector<std::string> expected;
    };
    // The registration types arrive as JSON inside a string, keyed by language. One element that
    // is not an integer empties the whole list: [1, "2"] gives nothing, not "1".
    const std::vector<Case> cases = {
        {"list of integers", R"({"zh_CN": [1, 2, 10]})", {"1", "2", "10"}},
        {"other language only", R"({"en_US": [1]})", {}},
        {"not integers", R"({"zh_CN": [1, "2"]})", {}},
        {"not a list", R"({"zh_CN": 1})", {}},
        {"not JSON", "1,2", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        EXAppConfigVM vm;
        // Filled beforehand so that the cases expecting an empty list prove that old types are
        // cleared, not merely that none were added.
        vm.registTypes = {"stale"};
        EXAppConfigModel model;
        model.user_reg_type = c.regType;
        vm.updateCfgModel(model, "zh_CN");
        EXPECT_EQ(vm.registTypes, c.expected) << c.name;
    }

    EXAppConfigVM vm;
    EXAppConfigModel model;
    model.protocol_url_list = Value::Object{{"zh_CN", "https://a.example/zh"}};
    vm.updateCfgModel(model, "zh_CN");
    EXPECT_EQ(vm.leverProtocolUrl, "https://a.example/zh");
    // The agreement address behaves the other way round from the registration types: with no entry
    // for the language, the earlier address stays.
    model.protocol_url_list = Value::Object{{"en_US", "https://a.example/en"}};
    vm.updateCfgModel(model, "zh_CN");
    EXPECT_EQ(vm.leverProtocolUrl, "https://a.example/zh");
    EXPECT_FALSE(vm.languageModel);

    model.lan.defLan = "en_US";
    model.lan.lanList.push_back(LanItem{});
    // The id is given with an underscore and must come out with a hyphen in languageModel, which
    // stays unset as long as the model carries no language list.
    model.lan.lanList.back().id = "zh_Hant";
    vm.updateCfgModel(model, "zh_CN");
    ASSERT_TRUE(vm.languageModel);
    EXPECT_EQ(vm.languageModel->lanList.at(0).id, "zh-Hant");
}

}  // namespace
