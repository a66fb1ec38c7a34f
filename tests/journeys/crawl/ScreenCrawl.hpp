#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/journeys/Journey.hpp"
#include "tests/journeys/LoadChecks.hpp"
#include "tests/journeys/crawl/CrawlRules.hpp"

namespace journey {

// An exchange whose every reply turns hostile once the demo account is in,
// and what its replies leave the program with.
struct HostileReplies {
    std::string name;
    std::function<void(ExchangeSim::Exchange&)> turn;
    LoadsAnswered answered = LoadsAnswered::withReplies;
};

// Who uses the program, in which theme and language; against hostile
// replies, a crawl of its own bounds that holds every screen it reaches to
// the load checks.
struct RunMode {
    bool demo;
    bool night;
    bool chinese;
    std::optional<HostileReplies> hostile = std::nullopt;
    // Touches from the root, and seconds of the clock.
    int depth = 6;
    double clock = 6000;
};

namespace crawl {

// A screen met, and the ways of touches from the root that reached it.
struct Reached {
    std::string key;
    std::vector<std::vector<std::string>> ways;
    // The screen it was first reached from.
    std::string from;
    // The words it showed, figures left out, and the variant of its key it is ("" the first).
    std::set<std::string> words;
    std::string variant;
    // Met again after a choice on a sheet changed it: only the controls that
    // led elsewhere are tried again, as the choice may lead them elsewhere now.
    bool choice = false;
};

}  // namespace crawl

// Every screen a person reaches by touches from the program's root, in one
// run mode, breadth first: on each, every control not yet tried, then back.
class ScreenCrawl : public Journey {
    using Control = crawl::Control;
    using Reached = crawl::Reached;

protected:
    // Crawls in the mode and prints what it reached; `name` names the run's report.
    void crawl(const RunMode& mode, const std::string& name);
    // The same for a run of the suite, by its name.
    void crawlSuiteRun(const std::string& name);

private:
    void explore(const RunMode& mode);
    // The demo account logged in, then every reply hostile and the program
    // started again on them: what each screen loads from now on meets them.
    void enterHostileMode(const HostileReplies& hostile);
    // The load checks (and under replies, the figure checks) of the screen now.
    void checkLoads();
    // What the load checks found, each once, with the screen it was found on.
    std::set<std::string> loadProblems_;
    // Audits the state a touch left, once for each state: a tab page, a
    // screenful scrolled or swiped to, a form filled, a sheet opened.
    void lookOnce();
    // What tells one state of the screen from another to a person: the
    // screen, its texts without their figures and where they stand.
    std::string stateSignature() const;
    // The words shown now, figures left out; whether two such sets are of the same content.
    std::set<std::string> wordsNow() const;
    static bool alike(const std::set<std::string>& a, const std::set<std::string>& b);
    // Whether the crawl is on that screen, in that variant of its content.
    bool isAt(const Reached& screen) const;
    void enterMode(const RunMode& mode);
    // The controls no touch of the run may press: a logout, a theme or language switch, another line.
    void denyLeavingTheMode();
    // The theme and language of the mode again, after a touch changed them.
    void restoreMode();
    bool inMode() const;
    // The screen a person is on, with the screens shown in it.
    std::string stateKey() const;
    // Every screen whose view shows now.
    std::vector<std::shared_ptr<platform::UIViewController>> shownScreens() const;
    void noteReached();
    std::vector<Control> controlsNow() const { return crawl::controlsOnScreen(); }
    bool denied(const Control& control) const;
    // Taps the control, or fills the field with a value it takes.
    void act(const Control& control);
    std::string valueFor(const platform::UITextField& field);
    // Types the field's value, noting an address typed.
    void typeInto(platform::UITextField& field);
    // Where the newest code went, of the addresses the crawl typed and the
    // demo account's: a code box takes that code, as a person reads their mail.
    void noteCodeSent();
    std::set<std::string> addresses_;
    std::map<std::string, std::string> codesSeen_;
    std::string codeTo_;
    // The empty fields of the control's screen, each with its value.
    void fillEmptyFields(const Control& control);
    // Back to the root: the tab bar on its first tab with nothing over it.
    bool toRoot();
    // The root's panes scrolled and swiped back to their start.
    void backToStart();
    // From the root along the touches of a path; false when one is no longer there.
    bool follow(const std::vector<std::string>& path);
    // Back to a screen met before: its back button, Escape, a touch beside a
    // sheet, else again from the root along each way that reached it.
    bool returnTo(const Reached& screen);
    // Puts away the sheet, drawer or pop-up on top; false when there is none to touch beside.
    bool closeOverlay();
    // Puts off the prompt in front by its "later" or "cancel"; false when it has none.
    bool dismissPrompt();
    // The way that brought the crawl to the screen, when one did.
    std::optional<std::vector<std::string>> comeTo(const Reached& screen);
    std::optional<Control> find(const std::string& signature) const;
    // Whether a control of that screen can be touched now.
    bool ownsControls(const std::string& owner) const;
    bool outOfTime() const;
    // The screen's main scrolling pane moved a page on, when it has more below;
    // the step is kept in the ways so that a way back scrolls the same.
    std::optional<std::string> scrollOn();
    bool scroll(const std::string& step);
    // A strip, pager or row of pages that runs off the side moved on, the way
    // the rest of it comes into view; each a few times a visit, as `swiped` counts.
    std::optional<std::string> swipeOn(std::map<const platform::UIView*, int>& swiped);
    bool swipe(const std::string& step);
    // The pager holding the place of a page's signature swiped on a page.
    bool swipePagerAt(const std::string& signature);
    // Until what a touch set moving has stopped: a screen sliding in, a sheet rising.
    void comeToRest();

    // What a person does beside the touches from the root (CrawlPhases.cpp):
    // the launch screen looked at as the program starts again.
    void lookAtLaunch();
    // The demo account's login: the quick-unlock prompt it brings, and the
    // pattern it offers to set, looked at before they are passed by.
    void logInMeetingTheLockPrompt();
    // After the crawl: a shake, a game's link from outside, and in a demo run
    // the login screens once logged out; each screen they open walked.
    void phasesAfterCrawl();
    // From the screen in front, each control not yet tried, depth first, each
    // screen it opens walked too and left by its back; false once the way back is lost.
    bool walkHere(int depth);
    // Back from a screen the walk opened to `key`: its back, a touch beside, its Cancel.
    bool leaveTo(const std::string& key);
    // Whether the phase's bounds are spent; real time spent first marks the run cut short.
    bool phaseOver();
    // Whether a screen of the tab bar is in front.
    bool atTabs() const;
    // The trading side after the tour (CrawlWaysTrading.cpp): each P2P order
    // by its own row, the futures positions and orders once the futures
    // account is open, and, the authenticator bound, the P2P screens it guards.
    void tradingWays();
    // A phase that opens its first screen by `open` (false: no way there) and walks it `depth` deep,
    // opening it again up to `openings` times as a touch leads the walk off it.
    void tradingPhase(const std::function<bool()>& open, int depth, int openings = 3);
    // From the root along the quickest way the tour found to a screen whose key starts so.
    bool followTourWay(const std::string& key);
    // The quickest way the tour found to each screen, by its key.
    std::map<std::string, std::vector<std::string>> tourWays_;
    // Controls a phase's walk leaves alone on its first screen.
    std::function<bool(const Control&)> walkSkips_;
    // The money side's ways to their ends, each from a screen the tour met
    // (CrawlWaysAssets.cpp); each way a few steps, bounded as a phase is.
    void waysOfMoney();
    // The sign-up's agreement, read on its password step before the account is made.
    void readTheSignUpAgreement();
    void withdrawToItsEnd();
    void buyByCard();
    void checkIdentity();
    void walkIdentityCheck();
    void moveIntoMargin();
    // The codes a sheet asks for, each sent and read where it went, then its confirm.
    void answerCodeSheet();
    // From the root along a way the tour came to a screen of that class by: the quickest first.
    bool comeToScreen(const std::string& screenClass);
    // A touch on the view, or on the control showing the words, then what it led to noted and looked at.
    bool press(const platform::UIView& view);
    bool pressWords(const std::string& words);
    // Types the value into the field when it is empty; whether it holds the value.
    bool enter(platform::UITextField& field, const std::string& value);
    void arrive();
    void beginWay();
    // What the way's last screen offers, a step deep, then back to the root.
    void endWay();
    // The first few ways from the root the tour came to each screen by, whatever
    // variant of it: a screen first met through a choice on a sheet has them too.
    std::map<std::string, std::vector<std::vector<std::string>>> waysTo_;
    // What the phases touched: a visitor's phase walks again what the crawl tried.
    std::set<std::string> walked_;
    // The screens the walk is on, outermost first.
    std::vector<std::string> walking_;
    double phaseEnds_ = 0;
    std::chrono::steady_clock::time_point phaseRealEnds_;

    RunMode mode_{};
    std::set<std::string> denied_;
    std::set<std::string> tried_;
    // Controls whose touch led to another screen or sheet.
    std::set<std::string> leadsAway_;
    std::set<std::string> reachedClasses_;
    std::set<std::string> reachedTypes_;
    double startedAt_ = 0;
    std::chrono::steady_clock::time_point realStart_;
    bool realBudgetSpent_ = false;
    // Whether a bound ended the crawl before it had been everywhere it could go.
    bool cutShort_ = false;
    int screensMet_ = 0;
    std::set<std::size_t> statesLooked_;
    double lookingClock_ = 0;
};

}  // namespace journey
