/*
 * Checks where the program's data folder lies, which folders sit below it and that they are open
 * to their owner alone. The override, the program name, the environment and the working directory
 * belong to the whole process, so each test sets those it relies on before it asks for a path.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/foundation/Folders.hpp"
#include "platform/foundation/ProgramName.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::Folders;

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable, which is a different case from setting it to empty text.
    // The old value is copied first, since a later `setenv` may invalidate what `getenv` returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was absent is removed again, not left behind as empty text.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Kept as a pointer, so the name must outlive the scope; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Folders, DefaultFollowsXdgDataHomeAndFallsBackToHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"/x/data", "/home/u", "/x/data/tradehall"},
        {nullptr, "/home/u", "/home/u/.local/share/tradehall"},
        {"", "/home/u", "/home/u/.local/share/tradehall"},
        {"relative/path", "/home/u", "/home/u/.local/share/tradehall"},  // relative values are ignored
    };
    const auto before = platform::programName();
    platform::setProgramName({.id = "tradehall", .title = "Tradehall"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Both guards end with the iteration, so each row starts from the original environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Folders::defaultDataDirectory(), std::filesystem::path(c.expected));
    }
    platform::setProgramName(before);
}

TEST(Folders, OverriddenDataFolderHoldsEveryFolderAndCreatesThemPrivate) {
    // The test itself creates neither "nested" nor "data", so the checks below depend on `Folders`
    // making them.
    const auto root = testsupport::makeTempDir("folders") / "nested" / "data";
    Folders::setDataDirectory(root);
    EXPECT_EQ(Folders::dataDirectory(), root);
    EXPECT_EQ(Folders::documentsDirectory(), root / "Documents");
    EXPECT_EQ(Folders::cachesDirectory(), root / "Caches");
    EXPECT_EQ(Folders::temporaryDirectory(), root / "tmp");
    for (const auto& p : {root, root / "Documents", root / "Caches", root / "tmp"}) {
        EXPECT_TRUE(std::filesystem::is_directory(p)) << p;
        struct stat st {};
        ::stat(p.c_str(), &st);
        // The mask drops the file type and leaves the permission bits; 0700 gives group and others
        // nothing.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
}

TEST(Folders, RelativeOverrideIsMadeAbsoluteAndEmptyRestoresTheDefault) {
    const auto root = testsupport::makeTempDir("folders");
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(root);
    // Resolved when set, not when read: the working directory is already restored before the
    // query, so late resolution would give a path under `cwd`.
    Folders::setDataDirectory("rel");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(Folders::dataDirectory(), root / "rel");

    ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());
    Folders::setDataDirectory({});
    // The folder is named after the program, as the program names itself.
    const auto before = platform::programName();
    platform::setProgramName({.id = "tradehall", .title = "Tradehall"});
    EXPECT_EQ(Folders::dataDirectory(), root / "xdg" / "tradehall");
    platform::setProgramName({.id = "otherprogram", .title = "Other"});
    // Only the name changed since the last query, so a default path remembered from then would
    // fail here.
    EXPECT_EQ(Folders::dataDirectory(), root / "xdg" / "otherprogram");
    platform::setProgramName(before);
}

}  // namespace
