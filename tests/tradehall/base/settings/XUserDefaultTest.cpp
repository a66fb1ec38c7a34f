/*
 * Checks how settings are stored: tests write through XUserDefault or its free helper functions,
 * then read the value back, often straight from UserDefaults::standard() so that its stored type
 * shows as well. The fixture gives each test a fresh data folder and puts a recorder in place of
 * the settings' interface, so success messages arrive as text keys in a vector. Tokens and
 * passwords go another way, through the credential store, and must not turn up among the plain
 * settings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

using namespace Tradehall;
using platform::UserDefaults;
using platform::Value;

namespace {

// Keeps the text keys of the success messages the settings ask for.
class SuccessKeyRecorder final : public XUserDefaultUI {
public:
    // The vector is borrowed, not copied, so it has to outlive the recorder.
    explicit SuccessKeyRecorder(std::vector<std::string>& keys) : keys_(keys) {}
    void showSuccess(const std::string& textKey) override { keys_.push_back(textKey); }

private:
    std::vector<std::string>& keys_;
};

class Settings : public ::testing::Test {
protected:
    // gtest calls this after the members below are built, so the recorder is already in place when
    // the folder is made fresh.
    void SetUp() override { storetest::freshDataFolder("xuserdefault"); }
    // Declared before the recorder that refers to it: members are destroyed in reverse order, so
    // the vector outlives its user.
    std::vector<std::string> messages;
    ScopedXUserDefaultUI recorder{std::make_shared<SuccessKeyRecorder>(messages)};
};

}  // namespace

TEST_F(Settings, FavouritesAddOnceAndReportOnlyRealChanges) {
    // The empty symbol is dropped and the second "btcusdt" is a duplicate, so four calls leave two
    // entries and two messages.
    XUserDefault::addCollectionSymbol("");
    XUserDefault::addCollectionSymbol("btcusdt");
    XUserDefault::addCollectionSymbol("btcusdt");
    XUserDefault::addCollectionSymbol("ethusdt");
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), (std::vector<std::string>{"btcusdt", "ethusdt"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"kline_tip_addCollectionSuccess", "kline_tip_addCollectionSuccess"}));

    // A stored list with empty entries loses them on any removal, without a message.
    UserDefaults::standard().set("collectionCoinMap", Value(Value::Array{Value("a"), Value(""), Value("b")}));
    // Drops the two messages of the additions, so that only the removals are counted from here.
    messages.clear();
    // "zzz" is not in the list, so nothing is reported, yet the list is written back without its
    // empty entry: a, "", b becomes a, b.
    XUserDefault::removeCollectionCoin("zzz");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(UserDefaults::standard().stringArray("collectionCoinMap"), (std::vector<std::string>{"a", "b"}));
    XUserDefault::removeCollectionCoin("a");
    EXPECT_EQ(messages, std::vector<std::string>{"kline_tip_removeCollectionSuccess"});
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), std::vector<std::string>{"b"});

    // A stored value of the wrong type reads as an empty list.
    UserDefaults::standard().set("collectionCoinMap", Value("not a list"));
    EXPECT_TRUE(XUserDefault::getCollectionCoinMap().empty());
}

TEST_F(Settings, SearchHistoryKeepsFiveNewestFirstAndMovesRepeatsToFront) {
    // Six keywords go into five places, so "a", the oldest, falls out.
    for (const char* k : {"a", "b", "c", "d", "e", "f"}) addSearchHistoryKeyword(k);
    EXPECT_EQ(UserDefaults::standard().stringArray("searchArray"), (std::vector<std::string>{"f", "e", "d", "c", "b"}));
    // A repeat is moved, not added: f e d c b becomes c f e d b, and no keyword is lost.
    addSearchHistoryKeyword("c");
    EXPECT_EQ(UserDefaults::standard().stringArray("searchArray"), (std::vector<std::string>{"c", "f", "e", "d", "b"}));
}

TEST_F(Settings, FlagsAreOnOnlyForTheTextOne) {
    struct Case {
        // No value here means the key is missing altogether, which is a different case from an
        // empty text.
        std::optional<Value> stored;
        bool on;
    };
    // The type counts as well as the value: the number 1 and the boolean true both read as off.
    const std::vector<Case> cases = {
        {std::nullopt, false}, {Value("1"), true},   {Value("0"), false},
        {Value(1), false},     {Value(true), false}, {Value("yes"), false},
    };
    for (const auto& c : cases) {
        // Clears what the previous case stored, otherwise the missing-key case would read an old
        // value.
        UserDefaults::standard().removeObject("assets");
        if (c.stored) UserDefaults::standard().set("assets", *c.stored);
        EXPECT_EQ(XUserDefault::isAssetsHidden(), c.on) << (c.stored ? c.stored->toText() : "missing");
    }
    // The setters write the texts "1" and "0", the same form the readers compare with.
    XUserDefault::setRateFlag(true);
    EXPECT_TRUE(isRateSettingOn());
    EXPECT_EQ(UserDefaults::standard().string("rate"), "1");
    setHideZeroAssets(false);
    EXPECT_EQ(UserDefaults::standard().string("hideZeroAssets"), "0");
}

TEST_F(Settings, AutomaticLineSwitchingTruthTable) {
    struct Case {
        std::optional<Value> stored;
        bool on;
    };
    // The default is the reverse of the flags above: only the text "0" turns switching off, so a
    // missing key, an empty text and even the number 0 leave it on.
    const std::vector<Case> cases = {
        {std::nullopt, true}, {Value("1"), true}, {Value(""), true}, {Value("0"), false}, {Value(0), true},
    };
    for (const auto& c : cases) {
        UserDefaults::standard().removeObject("automaticallyLines");
        if (c.stored) UserDefaults::standard().set("automaticallyLines", *c.stored);
        EXPECT_EQ(XUserDefault::isAutomaticLineSwitching(), c.on);
    }
}

TEST_F(Settings, StoredVersionChangesOnlyOnANewText) {
    // In the fresh folder no version is stored yet, and the first text counts as a change.
    EXPECT_TRUE(XUserDefault::updateStoredVersion("2.1"));
    EXPECT_FALSE(XUserDefault::updateStoredVersion("2.1"));
    EXPECT_TRUE(XUserDefault::updateStoredVersion("2.2"));
    // A stored number is not taken for a version: the call reports no change and leaves the 5
    // where it was.
    UserDefaults::standard().set("updateVersion", Value(5));
    EXPECT_FALSE(XUserDefault::updateStoredVersion("3"));
    EXPECT_EQ(UserDefaults::standard().object("updateVersion"), Value(5));
}

TEST_F(Settings, PrefixRemovalIsCaseSensitive) {
    for (const char* k : {"dl_home", "swap_dl_x", "DL_x"}) UserDefaults::standard().set(k, Value("v"));
    // The argument picks the prefix: false takes "dl_home" and leaves "swap_dl_x", which true then
    // takes. "DL_x" survives both.
    removeDefaultsWithPrefix(false);
    EXPECT_FALSE(UserDefaults::standard().contains("dl_home"));
    EXPECT_TRUE(UserDefaults::standard().contains("swap_dl_x"));
    EXPECT_TRUE(UserDefaults::standard().contains("DL_x"));
    removeDefaultsWithPrefix(true);
    EXPECT_FALSE(UserDefaults::standard().contains("swap_dl_x"));
    EXPECT_TRUE(UserDefaults::standard().contains("DL_x"));
}

TEST_F(Settings, SecretsStayOutOfTheSettingsFileAndAbsentWritesKeepValues) {
    EXPECT_TRUE(XUserDefault::setObject(Value("tok"), "token"));
    // Absent and null values report success but store nothing, so the earlier "tok" is still
    // there.
    EXPECT_TRUE(XUserDefault::setObject(std::nullopt, "token"));
    EXPECT_TRUE(XUserDefault::setObject(Value(nullptr), "token"));
    EXPECT_EQ(savedLoginToken(), "tok");
    EXPECT_TRUE(XUserDefault::setObject(Value("bio"), "faceIdOrTouchIdPassword"));
    EXPECT_EQ(savedFaceIdOrTouchIdPassword(), "bio");
    for (const char* k : {"token", "quickToken", "faceIdOrTouchIdPassword", "gesturesPassword"}) {
        EXPECT_FALSE(UserDefaults::standard().contains(k)) << k;
    }
    // An empty text is a real write, unlike an absent value, and it clears the token.
    EXPECT_TRUE(XUserDefault::setObject(Value(""), "token"));
    EXPECT_FALSE(savedLoginToken());
}

TEST_F(Settings, LoginTimeIsWholeSeconds) {
    // The .75 tells cutting from rounding: rounding would store 1700000001.
    platform::RunLoop::useVirtualClock(1700000000.75);
    XUserDefault::saveLoginTime();
    EXPECT_EQ(UserDefaults::standard().object("loginTime"), Value(1700000000));
}

TEST_F(Settings, GesturePasswordFallsBackToTheCurrentUser) {
    // With nothing stored the argument is the answer, and an empty argument means no password.
    // Once a password is stored it wins over the argument.
    EXPECT_FALSE(XUserDefault::getGesturePassword(""));
    EXPECT_EQ(XUserDefault::getGesturePassword("from-profile"), "from-profile");
    EXPECT_TRUE(XUserDefault::setObject(Value("stored"), "gesturesPassword"));
    EXPECT_EQ(XUserDefault::getGesturePassword("from-profile"), "stored");
}

TEST_F(Settings, ALoginTokenTheDiskRefusesIsReportedAndKeptForTheRun) {
    // The data folder's place is taken by a plain file, so nothing can be written under it.
    const auto blocked = testsupport::makeTempDir("blocked-store") / "not-a-folder";
    { std::ofstream(blocked) << "x"; }
    platform::Folders::setDataDirectory(blocked);
    // Reset after the folder has changed, so that the write below meets the blocked path and not a
    // store opened on the earlier folder.
    platform::CredentialStore::resetStandard();
    const auto saved = XUserDefault::setObject(Value("tok-unsaved"), "token");
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(saved.message().empty());
    // The message must tell of the failure without repeating the token.
    EXPECT_EQ(saved.message().find("tok-unsaved"), std::string::npos);
    // The failed write still leaves the token readable in memory.
    EXPECT_EQ(savedLoginToken(), "tok-unsaved");
    // Removing is a change on disk too, so it fails in the same way.
    EXPECT_FALSE(XUserDefault::removeObject("token").ok());
}
