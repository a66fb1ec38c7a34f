/*
 * Checks AtomicFile on real files: replacing, guarded reading, moving aside, and clearing leftover
 * temporaries. Each test works in a temporary folder it requests for itself and often inspects
 * that folder too, since a failed or finished write must leave no extra entry. The tests rely on
 * POSIX modes, symbolic links and pipes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/foundation/AtomicFile.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::AtomicFile;

// Gives the permission bits without the file type. If stat fails the zeroed structure gives 0,
// which matches none of the expected modes.
mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(AtomicFile, ReplacesContentsAndLeavesNoTemporaryBehind) {
    const auto dir = testsupport::makeTempDir("atomic");
    const auto file = dir / "a.json";
    ASSERT_TRUE(AtomicFile::write(file, "first"));
    ASSERT_TRUE(AtomicFile::write(file, "second, longer"));
    EXPECT_EQ(AtomicFile::read(file).value_or(""), "second, longer");
    int entries = 0;
    // A temporary left by either write would raise the count above one.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, ModeIsExactWhateverTheUmask) {
    const auto dir = testsupport::makeTempDir("atomic");
    // With a zero umask nothing is masked off, so a mode wider than the one asked for would show.
    // The umask belongs to the whole process, so the results are kept in variables and asserted
    // only after it is restored; an ASSERT before that would return with the umask still at 0.
    const mode_t old = ::umask(0);
    const bool privateOk = AtomicFile::write(dir / "secret", "s", 0600).ok();
    const bool publicOk = AtomicFile::write(dir / "public", "p", 0644).ok();
    ::umask(old);
    ASSERT_TRUE(privateOk && publicOk);
    EXPECT_EQ(modeOf(dir / "secret"), 0600u);
    EXPECT_EQ(modeOf(dir / "public"), 0644u);
}

TEST(AtomicFile, FailedWriteReportsAndKeepsTheOldFile) {
    const auto dir = testsupport::makeTempDir("atomic");
    // The parent folder does not exist: write reports that and does not create it.
    const auto missingFolder = dir / "nowhere" / "a.json";
    auto result = AtomicFile::write(missingFolder, "x");
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.message().empty());

    // A folder standing where the file should go: the rename fails, the folder stays.
    std::filesystem::create_directories(dir / "taken" / "inner");
    // A file cannot be renamed over a folder, so the failure comes at the last step, when the
    // temporary already exists. That is the case in which cleaning up matters.
    EXPECT_FALSE(AtomicFile::write(dir / "taken", "x").ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken" / "inner"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file must be removed after a failure";
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
    const auto dir = testsupport::makeTempDir("atomic");
    // Old text in the string shows that read clears it. Callers can rely on the difference: no
    // value and an empty error means missing, no value and a text means present but not readable.
    std::string error = "stale";
    EXPECT_FALSE(AtomicFile::read(dir / "missing", &error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(AtomicFile::read(dir, &error));  // a folder cannot be read as a file
    EXPECT_FALSE(error.empty());
}

TEST(AtomicFile, ReadRefusesLinksDevicesPipesAndOversizedFilesWithoutWaiting) {
    const auto dir = testsupport::makeTempDir("atomic-hostile");
    ASSERT_TRUE(AtomicFile::write(dir / "real", "secret"));
    // The link leads to a readable regular file, so a refusal can only be due to the link itself.
    std::filesystem::create_symlink(dir / "real", dir / "link");
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    // A plain open of a pipe for reading waits until a writer comes, and none comes here, so read
    // must find another way or this test hangs.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_TRUE(AtomicFile::write(dir / "big", std::string(2048, 'x')));
    struct Case {
        std::filesystem::path path;
        std::size_t maxBytes;
    };
    // The device appears both through a link and directly: the second row must be refused for what
    // it is, not for being a link. Reading it would never reach an end. The last row has 2048
    // bytes against a limit of 1024.
    const std::vector<Case> cases = {
        {dir / "link", AtomicFile::kDefaultReadLimit},
        {dir / "zero", AtomicFile::kDefaultReadLimit},
        {"/dev/zero", AtomicFile::kDefaultReadLimit},
        {dir / "fifo", AtomicFile::kDefaultReadLimit},
        {dir / "big", 1024},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(
            AtomicFile::read(c.path, &error, {.maxBytes = c.maxBytes, .mode = std::nullopt, .modeChanged = nullptr}))
            << c.path;
        EXPECT_FALSE(error.empty()) << c.path << ": refused, not missing";
    }
    // The limit is inclusive: 2048 bytes pass a limit of 2048.
    EXPECT_EQ(AtomicFile::read(dir / "big", nullptr, {.maxBytes = 2048, .mode = std::nullopt, .modeChanged = nullptr})
                  .value_or("")
                  .size(),
              2048u);
}

TEST(AtomicFile, ReadRestrictsTheModeOfTheFileItselfNeverThroughALink) {
    const auto dir = testsupport::makeTempDir("atomic-mode");
    ASSERT_TRUE(AtomicFile::write(dir / "target", "x", 0644));
    std::filesystem::create_symlink(dir / "target", dir / "link");
    bool changed = false;
    // The refused read must leave the target at 0644 and the flag false. The same request made on
    // the target itself below tightens it to 0600, sets the flag and still returns the contents.
    EXPECT_FALSE(AtomicFile::read(dir / "link", nullptr,
                                  {.maxBytes = AtomicFile::kDefaultReadLimit, .mode = 0600, .modeChanged = &changed}));
    EXPECT_FALSE(changed);
    EXPECT_EQ(std::filesystem::status(dir / "target").permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0644));
    EXPECT_EQ(AtomicFile::read(dir / "target", nullptr,
                               {.maxBytes = AtomicFile::kDefaultReadLimit, .mode = 0600, .modeChanged = &changed}),
              "x");
    EXPECT_TRUE(changed);
    EXPECT_EQ(std::filesystem::status(dir / "target").permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0600));
}

TEST(AtomicFile, MoveAsideNeverOverwritesAnEarlierCopy) {
    const auto dir = testsupport::makeTempDir("atomic");
    const auto file = dir / "s.json";
    ASSERT_TRUE(AtomicFile::write(file, "one"));
    auto first = AtomicFile::moveAside(file, "corrupt");
    ASSERT_TRUE(AtomicFile::write(file, "two"));
    // The same file and the same label a second time: the name must differ from the first, or
    // "one" would be lost.
    auto second = AtomicFile::moveAside(file, "corrupt");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(AtomicFile::read(*first).value_or(""), "one");
    EXPECT_EQ(AtomicFile::read(*second).value_or(""), "two");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_NE(first->filename().string().find("s.json.corrupt-"), std::string::npos);
}

TEST(AtomicFile, StaleTemporariesOfTheFileGoAndNothingElse) {
    const auto dir = testsupport::makeTempDir("atomic");
    const auto file = dir / "s.json";
    ASSERT_TRUE(AtomicFile::write(file, "kept"));
    ASSERT_TRUE(AtomicFile::write(dir / "outside", "target"));
    struct Case {
        const char* name;
        bool removed;
    };
    // To be removed, a name must be the file's own name, then .tmp- and exactly six letters or
    // digits. The other rows each miss by one thing: three or seven characters, a dot among the
    // six, another file's name, another label, or extra text in front.
    const std::vector<Case> cases{{"s.json.tmp-Ab12Cd", true},  {"s.json.tmp-000000", true},
                                  {"s.json.tmp-abc", false},    {"s.json.tmp-Ab12Cde", false},
                                  {"s.json.tmp-Ab.2Cd", false}, {"t.json.tmp-Ab12Cd", false},
                                  {"s.json.corrupt-17", false}, {"xs.json.tmp-Ab12Cd", false}};
    for (const auto& c : cases) ASSERT_TRUE(AtomicFile::write(dir / c.name, "old secret"));
    // A link or a folder under the pattern is not one of the writer's files.
    std::filesystem::create_symlink(dir / "outside", dir / "s.json.tmp-Link01");
    // Link01 and Fold01 have six fitting characters as well, so here the kind of entry decides and
    // not the name.
    std::filesystem::create_directory(dir / "s.json.tmp-Fold01");

    // Two, for the two rows marked true.
    EXPECT_EQ(AtomicFile::removeStaleTemporaries(file), 2u);
    for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "s.json.tmp-Link01"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "s.json.tmp-Fold01"));
    EXPECT_EQ(AtomicFile::read(dir / "outside").value_or(""), "target");
    EXPECT_EQ(AtomicFile::read(file).value_or(""), "kept");
    // A missing folder counts as nothing to remove, not as an error.
    EXPECT_EQ(AtomicFile::removeStaleTemporaries(dir / "missing-folder" / "s.json"), 0u);
}

}  // namespace
