#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

// What a crawl run says at its end: the classes it never reached, each with
// the reason `UnreachedScreens.txt` beside the journeys gives, and its figures.
namespace journey::crawl {

struct RunFigures {
    int screensMet = 0;
    std::size_t controlsTried = 0;
    std::size_t statesAudited = 0;
    double clockSpent = 0;
    double realSeconds = 0;
    bool realBudgetSpent = false;
    // Whether a bound ended the crawl before it had been everywhere it could go.
    bool cutShort = false;
    std::size_t auditFaults = 0;
    // Over the run's looks: the texts with a part the picture shows, and those read.
    long labelsShown = 0;
    long labelsRead = 0;
    // The faults of the rules still being mended, by rule: said, not failed.
    std::map<std::string, std::size_t> beingMended;
};

// Writes the run's unreached classes to CRAWL_REPORT_DIR (else the working
// folder) and prints its last lines; a class unreached with no reason fails
// the test, unless a bound cut the run short.
void reportRun(const std::string& name, const std::set<std::string>& reachedClasses, const RunFigures& figures);

// A run the suite runs: each account by day in one language and by night in the other.
struct SuiteRun {
    std::string name;
    bool demo, night, chinese;
};
const std::vector<SuiteRun>& suiteRuns();

}  // namespace journey::crawl
