/*
 * Checks that CredentialStore keeps secrets by service and account in a private file, and what it
 * does when that file is damaged, linked or unreadable. Each fixture test works on a file in its
 * own temporary directory and collects log lines through a sink, so it can also search the log for
 * leaked secrets. Opening a second store on the same path stands in for a restart, since that
 * store can know only what reached the disk. setSecret() and removeSecret() return whether the
 * change was saved; a change that was not saved still holds in memory.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/core/Log.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::CredentialStore;

// Follows symbolic links. If stat fails, the zeroed struct gives mode 0, which fails the
// comparisons with 0600.
mode_t fileModeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

class CredentialStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The sink holds this fixture's address, so TearDown has to put the previous sink back
        // before the fixture is destroyed.
        previousSink_ = platform::setLogSink([this](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    }
    void TearDown() override { platform::setLogSink(previousSink_); }

    std::filesystem::path dir = testsupport::makeTempDir("credentials");
    // Built from dir, so it must stay declared after it.
    std::filesystem::path file = dir / "credentials.json";
    std::vector<std::string> lines;

private:
    platform::LogSink previousSink_;
};

TEST_F(CredentialStoreTest, SecretsSurviveARestartPerServiceAndAccount) {
    {
        CredentialStore store(file);
        EXPECT_TRUE(store.setSecret("login", "token", "t-1"));
        EXPECT_TRUE(store.setSecret("login", "quickToken", "q-1"));
        EXPECT_TRUE(store.setSecret("lock", "token", "other service"));
        EXPECT_TRUE(store.setSecret("login", "token", "t-2"));
    }
    CredentialStore store(file);
    EXPECT_EQ(store.secret("login", "token"), "t-2");
    EXPECT_EQ(store.secret("login", "quickToken"), "q-1");
    EXPECT_EQ(store.secret("lock", "token"), "other service");
    EXPECT_EQ(store.secret("lock", "quickToken"), std::nullopt);

    EXPECT_TRUE(store.removeSecret("login", "token"));
    // Removing a secret that was not there counts as success.
    EXPECT_TRUE(store.removeSecret("login", "never-set"));
    // A new store for each check reads the file, not the memory of the store that made the change.
    EXPECT_EQ(CredentialStore(file).secret("login", "token"), std::nullopt);
    EXPECT_EQ(CredentialStore(file).secret("login", "quickToken"), "q-1");
    EXPECT_EQ(CredentialStore(file).secret("", ""), std::nullopt);
}

TEST_F(CredentialStoreTest, FileIsPrivateEvenWhenSomeoneWidenedIt) {
    // With no umask to strip permission bits, the 0600 has to come from the store itself.
    const mode_t old = ::umask(0);
    CredentialStore store(file);
    EXPECT_TRUE(store.setSecret("s", "a", "secret-value"));
    ::umask(old);
    EXPECT_EQ(fileModeOf(file), 0600u);

    ::chmod(file.c_str(), 0644);
    CredentialStore reopened(file);
    EXPECT_EQ(fileModeOf(file), 0600u) << "opening restricts a widened file";
    EXPECT_EQ(reopened.secret("s", "a"), "secret-value");
    ::chmod(file.c_str(), 0666);
    EXPECT_TRUE(reopened.setSecret("s", "b", "x"));
    EXPECT_EQ(fileModeOf(file), 0600u) << "every write leaves a private file";
}

TEST_F(CredentialStoreTest, SecretsNeverReachTheSettingsFileOrTheLog) {
    platform::UserDefaults::standard().setString("mobileNumber", "visible");
    EXPECT_TRUE(CredentialStore::standard().setSecret("tradehall", "token", "SECRET-TOKEN-123"));
    // Saves the settings again after the secret was set, so a leak through a later write would
    // show as well.
    platform::UserDefaults::standard().setString("other", "v");

    const auto settings = platform::AtomicFile::read(platform::UserDefaults::standard().file()).value_or("");
    // Proves that the file was read and has content; otherwise the search for the token would pass
    // on an empty string.
    EXPECT_NE(settings.find("visible"), std::string::npos);
    EXPECT_EQ(settings.find("SECRET-TOKEN-123"), std::string::npos);
    EXPECT_EQ(CredentialStore::standard().file().parent_path(), platform::Folders::dataDirectory());
    EXPECT_NE(CredentialStore::standard().file(), platform::UserDefaults::standard().file());

    // A corrupt store is moved aside and logged without its contents.
    ASSERT_TRUE(platform::AtomicFile::write(file, "{\"s\":{\"a\":\"SECRET-IN-BROKEN\"", 0600));
    CredentialStore broken(file);
    EXPECT_EQ(broken.secret("s", "a"), std::nullopt);
    // Without a logged line the loop below would check nothing.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().filename().string().starts_with("credentials.json.corrupt-")) {
            ++aside;
            EXPECT_EQ(fileModeOf(e.path()), 0600u) << "the kept copy stays private";
        }
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(CredentialStoreTest, LinkedStoreIsNeitherFollowedNorRestrictedNorReplaced) {
    const auto target = dir / "elsewhere";
    ASSERT_TRUE(platform::AtomicFile::write(target, R"({"s":{"a":"planted"}})", 0644));
    std::filesystem::create_symlink(target, file);
    CredentialStore store(file);
    EXPECT_EQ(store.secret("s", "a"), std::nullopt);
    EXPECT_EQ(fileModeOf(target), 0644u) << "the link's target keeps its mode";
    // False because the link is not written through or replaced, yet the value stays readable from
    // this store.
    EXPECT_FALSE(store.setSecret("s", "b", "in memory"));
    EXPECT_EQ(store.secret("s", "b"), "in memory");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    for (const auto& line : lines) EXPECT_EQ(line.find("in memory"), std::string::npos) << line;
}

TEST_F(CredentialStoreTest, UnreadableStoreIsKeptThenMergedOnceItReads) {
    // A FIFO exists but is no regular file, and a plain blocking open for reading would hang here
    // until a writer came.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    CredentialStore store(file);
    EXPECT_FALSE(store.setSecret("login", "token", "new"));
    // Nothing can be saved yet, but the removal is remembered and applied in the merge below.
    EXPECT_FALSE(store.removeSecret("login", "gone"));
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    EXPECT_EQ(store.secret("login", "token"), "new");

    std::filesystem::remove(file);
    ASSERT_TRUE(platform::AtomicFile::write(file, R"({"login":{"token":"old","quickToken":"q","gone":"x"}})", 0600));
    // The first write that succeeds also carries the waiting changes: "new" replaces "old", "gone"
    // is dropped, and "quickToken", untouched in memory, is kept from the file.
    EXPECT_TRUE(store.setSecret("lock", "gesture", "g"));
    CredentialStore reopened(file);
    EXPECT_EQ(reopened.secret("login", "token"), "new");
    EXPECT_EQ(reopened.secret("login", "quickToken"), "q");
    EXPECT_EQ(reopened.secret("login", "gone"), std::nullopt);
    EXPECT_EQ(reopened.secret("lock", "gesture"), "g");
}

TEST(CredentialStoreStandard, EachTestStartsWithNoCredentials) {
    // A test above saves this same service and account in the standard store, so this holds only
    // if that store is reset between tests.
    EXPECT_EQ(CredentialStore::standard().secret("tradehall", "token"), std::nullopt);
}

}  // namespace
