#include "keelbase/foundation/EXSwapLogManger.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "tests/support/CapturedLog.hpp"
#include "tests/support/TestSupport.hpp"

namespace fs = std::filesystem;

namespace Keelbase {
namespace {

// Each test logs into its own documents folder on 2023-11-15 (Shanghai).
class EXSwapLogMangerTest : public testing::Test {
protected:
    void SetUp() override {
        platform::TimeZone::setCurrent(platform::TimeZone::named("Asia/Shanghai"));
        platform::Locale::setCurrent(platform::Locale::named("en_US_POSIX"));
        dataDir_ = testsupport::makeTempDir("log");
        platform::Folders::setDataDirectory(dataDir_);
    }
    void TearDown() override {
        platform::Folders::setDataDirectory({});
        platform::TimeZone::setCurrent(std::nullopt);
        platform::Locale::setCurrent(std::nullopt);
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path dataDir_;
    EXSwapLogManger log_;
};

TEST_F(EXSwapLogMangerTest, NamesTodaysFileWithTheOptionalNamePart) {
    const fs::path documents = platform::Folders::documentsDirectory();
    EXPECT_EQ(log_.filePath(), (documents / "2023-11-15.txt").string());
    log_.setFileSuxName("swap");
    EXPECT_EQ(log_.filePath(), (documents / "swap_2023-11-15.txt").string());
    EXPECT_TRUE(fs::exists(documents / "swap_2023-11-15.txt"));
    EXPECT_EQ(fs::file_size(documents / "swap_2023-11-15.txt"), 0u);
}

TEST_F(EXSwapLogMangerTest, AppendsTextsWithNothingBetweenThem) {
    log_.writeLog("a");
    log_.writeLog("b");
    log_.writeLog("\xe4\xbd\xa0");
    const auto bytes = log_.readFile();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "ab\xe4\xbd\xa0");
}

TEST_F(EXSwapLogMangerTest, StopsGrowingOnceStrictlyOverTheLimit) {
    const std::string path = log_.filePath();
    log_.writeLog(std::string(524288, 'x'));
    EXPECT_FALSE(log_.getCurrentFileSizeOverLoad());
    log_.writeLog("yy");  // still accepted: exactly at the limit before it
    EXPECT_TRUE(log_.getCurrentFileSizeOverLoad());
    log_.writeLog("z");
    EXPECT_EQ(fs::file_size(path), 524290u);

    log_.deleteFile();
    EXPECT_FALSE(fs::exists(path));
    log_.writeLog("fresh");
    EXPECT_EQ(contents(path), "fresh");

    log_.setMaxSize(0.000001);
    EXPECT_TRUE(log_.getCurrentFileSizeOverLoad());
}

TEST_F(EXSwapLogMangerTest, StartsANewFileAfterMidnightAndKeepsTheOld) {
    log_.writeLog("day one");
    const std::string first = log_.filePath();
    platform::RunLoop::advance(24 * 3600);
    const std::string second = log_.filePath();
    EXPECT_NE(first, second);
    EXPECT_EQ(contents(first), "day one");
    const auto empty = log_.readFile();
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST_F(EXSwapLogMangerTest, ANamePartThatIsNoPlainNameTouchesNoFile) {
    for (const char* bad : {"../evil", "a/b", "..", ".hidden", "x y", "tab\t"}) {
        log_.setFileSuxName(bad);
        EXPECT_EQ(log_.filePath(), "") << bad;
        log_.writeLog("secret");
        EXPECT_FALSE(log_.readFile()) << bad;
        EXPECT_FALSE(log_.getCurrentFileSizeOverLoad());
        log_.deleteFile();
    }
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir_)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 0u);
}

TEST_F(EXSwapLogMangerTest, TextThatIsNotUtf8ReadsAsNothing) {
    log_.writeLog("ok\xff");
    const testsupport::CapturedLog log;
    EXPECT_FALSE(log_.readFile());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"readFile error"});
}

TEST_F(EXSwapLogMangerTest, SharedInstanceLivesForTheRun) {
    const auto first = EXSwapLogManger::shareInstance();
    EXPECT_EQ(first, EXSwapLogManger::shareInstance());
    EXPECT_DOUBLE_EQ(first->maxSize(), 0.5);
    EXPECT_EQ(first->fileSuxName(), "");
    first->setMaxSize(2);
    platform::AppContext nextRun;
    EXPECT_NE(first, EXSwapLogManger::shareInstance());
    EXPECT_DOUBLE_EQ(EXSwapLogManger::shareInstance()->maxSize(), 0.5);
}

}  // namespace
}  // namespace Keelbase
