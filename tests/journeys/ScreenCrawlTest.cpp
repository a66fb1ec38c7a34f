#include "tests/journeys/crawl/ScreenCrawl.hpp"

// The crawl in each run mode: a visitor and the demo account, by day and by
// night, in English and in Chinese. Each run ends with what it reached.
//
// The suite runs a Latin square of the modes: each account by day in one
// language and by night in the other, so every account meets both themes and
// both languages, and every theme meets every language. What a mode checks
// is the theme (contrast) or the language (words, cuts), never the two
// together, and the square costs half of all eight. A screen only one theme
// reaches (a futures position's stops exist only by day) is audited again by
// the run that reaches it in the theme and language the others miss, so
// every class reached meets both themes and both languages. The other four
// stay here, run by hand:
//   journey_tests --gtest_filter='ScreenCrawlOtherModes.*'
namespace journey {
namespace {

using ScreenCrawlOtherModes = ScreenCrawl;

TEST_F(ScreenCrawl, LoggedOutDayEnglish) {
    crawlSuiteRun("LoggedOutDayEnglish");
}

TEST_F(ScreenCrawl, LoggedOutNightChinese) {
    crawlSuiteRun("LoggedOutNightChinese");
}

TEST_F(ScreenCrawl, DemoDayChinese) {
    crawlSuiteRun("DemoDayChinese");
}

TEST_F(ScreenCrawl, DemoNightEnglish) {
    crawlSuiteRun("DemoNightEnglish");
}

TEST_F(ScreenCrawlOtherModes, LoggedOutNightEnglish) {
    crawl({.demo = false, .night = true, .chinese = false}, "LoggedOutNightEnglish");
}

TEST_F(ScreenCrawlOtherModes, LoggedOutDayChinese) {
    crawl({.demo = false, .night = false, .chinese = true}, "LoggedOutDayChinese");
}

TEST_F(ScreenCrawlOtherModes, DemoDayEnglish) {
    crawl({.demo = true, .night = false, .chinese = false}, "DemoDayEnglish");
}

TEST_F(ScreenCrawlOtherModes, DemoNightChinese) {
    crawl({.demo = true, .night = true, .chinese = true}, "DemoNightChinese");
}

}  // namespace
}  // namespace journey
