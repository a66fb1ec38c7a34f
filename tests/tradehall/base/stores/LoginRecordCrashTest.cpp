#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;
using platform::CredentialStore;
using platform::UserDefaults;
using platform::Value;

namespace {

std::filesystem::path credentialsFile() {
    return CredentialStore::standard().file();
}

std::filesystem::path settingsFile() {
    return UserDefaults::standard().file();
}

std::string contentsOf(const std::filesystem::path& p) {
    return platform::AtomicFile::read(p).value_or("");
}

// What a start finds on disk, read as the program reads it at start.
struct StartState {
    std::optional<std::string> token;
    std::optional<std::string> quickToken;
    std::optional<std::string> account;
    std::optional<std::string> profileUid;
};

StartState startAgain() {
    UserDefaults::resetStandard();
    CredentialStore::resetStandard();
    UserInfoEntity::removeAllData();
    UserInfoEntity::getTmpDict();
    StartState s;
    s.token = savedLoginToken();
    s.quickToken = XUserDefault::string("quickToken");
    s.account = XUserDefault::string("mobileNumber");
    if (auto& user = UserInfoEntity::entity()) s.profileUid = user->uid;
    return s;
}

// Which files hold a text, anywhere under the folder.
std::vector<std::string> filesHolding(const std::filesystem::path& folder, const std::string& text) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        if (all.str().find(text) != std::string::npos) found.push_back(entry.path().filename().string());
    }
    return found;
}

class LoginRecordCrash : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("login-crash"); }

    // A whole login as the login screens and the profile reply make it.
    static void logIn(const std::string& token, const std::string& quickToken, const std::string& account,
                      const std::string& uid) {
        UserInfoEntity::sharedInstance()->loginSuccess(token, quickToken, account, "");
        auto user = std::make_shared<UserInfoEntity>();
        user->uid = uid;
        UserInfoEntity::entity() = user;
        user->dealEntity();
    }

    ScopedUserInfoHost host{std::make_shared<QuietUserInfoHost>()};
    testsupport::ScopedTexts texts{[](const std::string& key) { return "L:" + key; }};
};

}  // namespace

TEST_F(LoginRecordCrash, EveryMixOfTwoLoginsFilesReadsAsOneLoginNeverAMix) {
    // Each store file is replaced whole, so a crash leaves each one at some
    // version: these are every version each file passes through in two logins.
    std::map<std::string, std::string> credentials;
    std::map<std::string, std::string> settings;
    logIn("tok-first-login", "quick-first", "first@x", "1001");
    credentials["first"] = contentsOf(credentialsFile());
    settings["first"] = contentsOf(settingsFile());

    // The second login stops before its profile reply came.
    UserInfoEntity::sharedInstance()->loginSuccess("tok-second-login", "quick-second", "second@x", "");
    credentials["second"] = contentsOf(credentialsFile());
    settings["second, before its profile"] = contentsOf(settingsFile());
    auto user = std::make_shared<UserInfoEntity>();
    user->uid = "2002";
    UserInfoEntity::entity() = user;
    user->dealEntity();
    settings["second"] = contentsOf(settingsFile());

    struct Login {
        std::string quickToken, account, uid;
    };
    const std::map<std::string, Login> byToken{{"tok-first-login", {"quick-first", "first@x", "1001"}},
                                               {"tok-second-login", {"quick-second", "second@x", "2002"}}};
    for (const auto& [credentialsName, credentialsText] : credentials) {
        for (const auto& [settingsName, settingsText] : settings) {
            SCOPED_TRACE("credentials of the " + credentialsName + " login, settings of the " + settingsName);
            ASSERT_TRUE(platform::AtomicFile::write(credentialsFile(), credentialsText, 0600));
            ASSERT_TRUE(platform::AtomicFile::write(settingsFile(), settingsText, 0600));
            const auto s = startAgain();
            ASSERT_TRUE(s.token);
            const auto& login = byToken.at(*s.token);
            EXPECT_EQ(s.quickToken, login.quickToken);
            EXPECT_EQ(s.account, login.account);
            // Another login's profile is never shown; none means it is fetched again.
            if (s.profileUid) {
                EXPECT_EQ(*s.profileUid, login.uid);
            }
            // A whole login keeps its profile.
            if (credentialsName == settingsName) {
                EXPECT_EQ(s.profileUid, login.uid);
            }
        }
    }
}

TEST_F(LoginRecordCrash, AnInstallFromBeforeLoginRecordsStillLoads) {
    // The layout an earlier version wrote: token and quick token alone, a
    // profile without the id of its login.
    const std::string profile = R"({"id":"1001","nickName":"old"})";
    ASSERT_TRUE(platform::AtomicFile::write(
        credentialsFile(), R"({"tradehall.settings":{"token":"tok-old","quickToken":"quick-old"}})", 0600));
    UserDefaults::standard().setData("userInfo", Value::Data(profile.begin(), profile.end()));
    UserDefaults::standard().setString("mobileNumber", "old@x");

    auto s = startAgain();
    EXPECT_EQ(s.token, "tok-old");
    EXPECT_EQ(s.quickToken, "quick-old");
    EXPECT_EQ(s.account, "old@x");
    EXPECT_EQ(s.profileUid, "1001");

    // A login on top of it that stops before its profile shows no old profile.
    UserInfoEntity::sharedInstance()->loginSuccess("tok-new", "", "new@x", "");
    s = startAgain();
    EXPECT_EQ(s.token, "tok-new");
    EXPECT_EQ(s.quickToken, "quick-old");
    EXPECT_EQ(s.account, "new@x");
    EXPECT_EQ(s.profileUid, std::nullopt);
}

TEST_F(LoginRecordCrash, TemporariesOfCutWritesGoOnOpenAndLogoutLeavesNoTokenBehind) {
    logIn("tok-older-login", "quick-older", "older@x", "1001");
    const auto folder = credentialsFile().parent_path();
    // What writes cut short by a crash leave: whole earlier contents, private.
    for (const auto& [file, suffix] : {std::pair{credentialsFile(), "Ab12Cd"}, std::pair{settingsFile(), "Zz9y8X"},
                                       std::pair{credentialsFile(), "000000"}}) {
        const auto temp = file.string() + ".tmp-" + suffix;
        ASSERT_TRUE(platform::AtomicFile::write(temp, contentsOf(credentialsFile()), 0600));
    }
    // Not the stores' own: kept.
    const auto other = folder / "notes.json.tmp-Ab12Cd";
    ASSERT_TRUE(platform::AtomicFile::write(other, "{}", 0600));

    logIn("tok-current-login", "quick-current", "current@x", "2002");
    startAgain();
    EXPECT_EQ(filesHolding(folder, "tok-older-login"), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_EQ(savedLoginToken(), "tok-current-login");

    UserInfoEntity::sharedInstance()->logout();
    EXPECT_EQ(filesHolding(folder, "tok-current-login"), std::vector<std::string>{});
    EXPECT_EQ(startAgain().token, std::nullopt);
}
