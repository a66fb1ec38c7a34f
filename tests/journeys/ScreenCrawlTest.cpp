#include "tests/journeys/crawl/ScreenCrawl.hpp"

// The crawl in each run mode: a visitor and the demo account, by day and by
// night, in English and in Chinese. Each run ends with what it reached.
namespace journey {
namespace {

TEST_F(ScreenCrawl, LoggedOutDayEnglish) {
    crawl({.demo = false, .night = false, .chinese = false}, "LoggedOutDayEnglish");
}

TEST_F(ScreenCrawl, LoggedOutNightEnglish) {
    crawl({.demo = false, .night = true, .chinese = false}, "LoggedOutNightEnglish");
}

TEST_F(ScreenCrawl, LoggedOutDayChinese) {
    crawl({.demo = false, .night = false, .chinese = true}, "LoggedOutDayChinese");
}

TEST_F(ScreenCrawl, LoggedOutNightChinese) {
    crawl({.demo = false, .night = true, .chinese = true}, "LoggedOutNightChinese");
}

TEST_F(ScreenCrawl, DemoDayEnglish) {
    crawl({.demo = true, .night = false, .chinese = false}, "DemoDayEnglish");
}

TEST_F(ScreenCrawl, DemoNightEnglish) {
    crawl({.demo = true, .night = true, .chinese = false}, "DemoNightEnglish");
}

TEST_F(ScreenCrawl, DemoDayChinese) {
    crawl({.demo = true, .night = false, .chinese = true}, "DemoDayChinese");
}

TEST_F(ScreenCrawl, DemoNightChinese) {
    crawl({.demo = true, .night = true, .chinese = true}, "DemoNightChinese");
}

}  // namespace
}  // namespace journey
