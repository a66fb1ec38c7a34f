/*
 * Checks at the end of a crawl which screen classes it missed, and turns the gaps into a report
 * file, printed lines and test failures. `reportRun` reads the reasons afresh on each call, then
 * compares the reached classes first with the full list of classes and then with what the suite's
 * other runs are expected to reach. The failures raised here are non-fatal, so a bad entry or a
 * missing reason still leaves the file written and the figures printed.
 */
#include "tests/journeys/crawl/CrawlReport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/journeys/KnownScreenFaults.hpp"
#include "tests/journeys/ScreenClasses.hpp"
#include "tests/support/TestSupport.hpp"

namespace journey::crawl {

namespace {

// Why a screen class is out of a crawl's reach, as `UnreachedScreens.txt`
// beside the journeys says: the runs it holds for, the class, the reason.
struct UnreachedReason {
    // Both `runs` and `screen` are handed to `KnownScreenFaults::matches` as patterns, so one
    // entry can cover several runs or classes.
    std::string runs;
    std::string screen;
    std::string reason;
    // Counted from 1 over the whole file, comments and blanks included, so a message points at the
    // line an editor shows.
    int line = 0;
};

// The carriage return is cut only at the end, where a file with Windows line endings leaves one
// after `getline`.
std::string crawlTrimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

std::vector<UnreachedReason> unreachedReasons() {
    std::ifstream in(testsupport::resourcesDir().parent_path() / "tests" / "journeys" / "UnreachedScreens.txt");
    std::vector<UnreachedReason> out;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string content = crawlTrimmed(line);
        if (content.empty() || content.starts_with("#")) continue;
        // Only the first two bars divide the line, so a reason may hold bars itself. With no bar
        // at all, `first + 1` wraps to 0: the whole line becomes both runs and screen, the reason
        // stays empty, and the check below reports it.
        const auto first = content.find('|');
        const auto second = first == std::string::npos ? first : content.find('|', first + 1);
        UnreachedReason entry{
            crawlTrimmed(content.substr(0, first)), crawlTrimmed(content.substr(first + 1, second - first - 1)),
            second == std::string::npos ? std::string() : crawlTrimmed(content.substr(second + 1)), number};
        EXPECT_FALSE(entry.runs.empty() || entry.screen.empty() || entry.reason.empty())
            << "UnreachedScreens.txt line " << number << " is no entry: " << content;
        out.push_back(std::move(entry));
    }
    // A file that cannot be opened yields no lines, so it shows up here and not as a crawl without
    // reasons.
    EXPECT_FALSE(out.empty()) << "UnreachedScreens.txt is missing or empty";
    return out;
}

}  // namespace

// Built once and returned by reference, so callers may keep it. The flags stand in the order demo,
// night, chinese.
const std::vector<SuiteRun>& suiteRuns() {
    static const std::vector<SuiteRun> runs{
        {"LoggedOutDayEnglish", false, false, false},
        {"LoggedOutNightChinese", false, true, true},
        {"DemoDayChinese", true, false, true},
        {"DemoNightEnglish", true, true, false},
    };
    return runs;
}

void reportRun(const std::string& name, const std::set<std::string>& reachedClasses, const RunFigures& figures) {
    const auto reasons = unreachedReasons();
    // The first matching entry in file order gives the reason. The pointer leads into `reasons`,
    // which must stay unchanged while it is in use.
    const auto reasonForRun = [&](const std::string& run, const std::string& screen) -> const UnreachedReason* {
        for (const auto& entry : reasons)
            if (KnownScreenFaults::matches(entry.runs, run) && KnownScreenFaults::matches(entry.screen, screen))
                return &entry;
        return nullptr;
    };
    const auto reasonFor = [&](const std::string& screen) { return reasonForRun(name, screen); };
    std::vector<std::string> never;
    for (const auto& kind : screenClasses())
        if (!reachedClasses.contains(kind.name)) never.push_back(kind.name);
    const char* folder = std::getenv("CRAWL_REPORT_DIR");
    // For `DemoDayChinese` this is `ScreenCrawl-DemoDayChinese-unreached.txt`. The folder must
    // exist already, as opening the stream creates no directories.
    const auto file = std::filesystem::path(folder ? folder : ".") / ("ScreenCrawl-" + name + "-unreached.txt");
    std::ofstream out(file);
    out << "# Screen classes the crawl " << name << " never reached, each with its reason\n";
    std::vector<std::string> unexplained;
    for (const auto& n : never) {
        const auto* reason = reasonFor(n);
        out << n << " | " << (reason ? reason->reason : "no reason given") << "\n";
        if (!reason) unexplained.push_back(n);
    }
    // A class named alone that the run reached has a way in now: its entry goes.
    for (const auto& entry : reasons)
        if (KnownScreenFaults::matches(entry.runs, name) && entry.screen.find('*') == std::string::npos &&
            reachedClasses.contains(entry.screen))
            std::printf("ScreenCrawl %s reached %s, which UnreachedScreens.txt line %d says it does not\n",
                        name.c_str(), entry.screen.c_str(), entry.line);
    // Every class a run of the suite reaches is audited by day and by night,
    // in English and in Chinese, across the suite's runs: those the reasons
    // leave reaching it (a run that misses a class no reason names fails).
    const auto& runs = suiteRuns();
    // A crawl under a name outside the suite has no sister runs to complete it, so it skips this
    // check.
    if (std::any_of(runs.begin(), runs.end(), [&](const SuiteRun& r) { return r.name == name; })) {
        std::string oneMode;
        for (const auto& kind : reachedClasses) {
            std::set<bool> themes, languages;
            for (const auto& run : runs)
                if (run.name == name || !reasonForRun(run.name, kind)) {
                    // Say `DemoDayChinese` reached a class that entries rule out for both
                    // logged-out runs: `DemoNightEnglish` remains, giving two themes and two
                    // languages. Ruled out there too, the class is left with day and Chinese alone
                    // and is listed.
                    themes.insert(run.night);
                    languages.insert(run.chinese);
                }
            if (themes.size() < 2 || languages.size() < 2) oneMode += "\n  " + kind;
        }
        EXPECT_TRUE(oneMode.empty()) << "the suite's runs audit these in one theme or one language only:" << oneMode;
    }
    std::string missing;
    for (const auto& n : unexplained) missing += "\n  " + n;
    // A crawl that went everywhere it could knows what it cannot reach; where
    // a bound stopped one first is a matter of its clock, and only said.
    if (!unexplained.empty() && !figures.cutShort)
        ADD_FAILURE() << unexplained.size() << " classes the crawl never reached have no reason in "
                      << "UnreachedScreens.txt:" << missing;
    else if (!unexplained.empty())
        std::printf("ScreenCrawl %s, stopped by its bounds, never reached these, and no reason says why:%s\n",
                    name.c_str(), missing.c_str());
    // The real-time bound is named first, so it wins when `cutShort` is set as well.
    std::printf(
        "ScreenCrawl %s: %d screens met, %zu controls tried, %zu states audited, %.0f s of the clock, "
        "%.0f s real%s; unreached classes in %s\n",
        name.c_str(), figures.screensMet, figures.controlsTried, figures.statesAudited, figures.clockSpent,
        figures.realSeconds,
        figures.realBudgetSpent ? " (stopped by the real-time bound)"
        : figures.cutShort      ? " (stopped by its clock)"
                                : "",
        file.c_str());
    // With no labels shown the share counts as 100, which avoids dividing by zero; 45 read of 60
    // gives 75.
    const double readShare = figures.labelsShown > 0 ? 100.0 * figures.labelsRead / figures.labelsShown : 100.0;
    std::string mending;
    // Rules a and b with counts 3 and 1 come out as "; being mended: a 3, b 1"; an empty map adds
    // nothing to the line.
    for (const auto& [rule, count] : figures.beingMended)
        mending += (mending.empty() ? "; being mended: " : ", ") + rule + " " + std::to_string(count);
    std::printf(
        "screens reached: %zu of %zu; audit faults: %zu; labels read: %ld of %ld with a visible part (%.0f%%)%s\n",
        reachedClasses.size(), screenClasses().size(), figures.auditFaults, figures.labelsRead, figures.labelsShown,
        readShare, mending.c_str());
    // Output to a pipe or file is buffered, so the flush gets these lines out even if the process
    // later dies abruptly.
    std::fflush(stdout);
}

}  // namespace journey::crawl
