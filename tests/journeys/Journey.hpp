#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/text/TextDrawRecorder.hpp"
#include "platform/ui/UIKey.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tests/journeys/ScreenChecks.hpp"

namespace Tradehall {
class Application;
class TabbarController;
}  // namespace Tradehall

namespace journey {

// Something the screen shows: a text and where, in screen points.
struct Shown {
    std::string text;
    platform::CGRect frame;
    std::shared_ptr<platform::UIView> view;
};

// What every money screen says when an action's reply never came.
inline constexpr std::string_view kOutcomeUnknownText =
    "The connection broke before the exchange answered. The figures are being refreshed to show whether it went "
    "through.";
// What a money screen says when a refresh shows the state from before while
// the exchange may still carry the request out.
inline constexpr std::string_view kOutcomeNotYetKnownText =
    "The exchange has not shown this request's outcome yet and may still carry it out. Check the records before "
    "sending it again.";
// What the program says of holds found again at a start or a login with no
// screen on them open, and of one freed meanwhile by its evidence.
inline constexpr std::string_view kOutcomeStillUnknownText =
    "The outcome of an earlier request is still not known. Check its records before sending it again.";
inline constexpr std::string_view kOutcomeCarriedOutText = "The exchange has carried out your earlier request.";
// The question a held action's tap asks once the records were shown, and its answers.
inline constexpr std::string_view kSendAgainTitle = "Send it again?";
inline constexpr std::string_view kSendAgainAnyway = "Send again anyway";
inline constexpr std::string_view kWaitForTheOutcome = "Wait";

// A person with the program: started as `main` starts it (the application
// object, its start-up, launch screen, root and tab bar) against the whole
// local exchange in this process, driven only by touches and keys through the
// host at points taken from what the screen shows, on the virtual clock.
// Every journey ends with the screen checks of what it saw.
//
// Its steps are public, so that steps shared by several journeys (and the
// sweep's rows) can be free functions taking a `Journey&`.
class Journey : public ::testing::Test {
public:
    Journey();
    ~Journey() override;
    void SetUp() override;
    void TearDown() override;

    // --- The exchange ---
    ExchangeSim::Exchange& exchange() { return *exchange_; }
    // Stops the exchange and starts a fresh one (no sessions, no orders) on
    // the same port, as an operator's restart would.
    void restartExchange();
    // The two halves of a restart, for an outage the program lives through:
    // the exchange stopped, and a fresh one started on the same port.
    void stopExchange();
    void startExchangeAgain();
    // Stops the program and starts it again on the same data, as a person
    // closing and reopening it would; the exchange keeps running.
    // `lookFirst` false: what shows before was set up by the test, not seen by the person.
    void restartProgram(bool lookFirst = true);
    // Stops the program and starts it on no data of its own, as the first
    // run on a new phone: nothing cached from the runs before.
    void startAnew();
    // Requests that reached the exchange since `mark()` (or the start), in the
    // order it answered them; one that came before the mark and was answered
    // after it is not among them.
    std::vector<ExchangeSim::ReceivedRequest> received(std::string_view path = {}) const;
    void mark();

    // --- Time ---
    // Lets `seconds` of the clock pass, with the replies and frames that
    // arrive meanwhile handled.
    void settle(double seconds = 0.5);
    // Lets time pass until `done` holds; false after `seconds` of the clock
    // (and a real-time bound for a stuck exchange).
    bool waitUntil(const std::function<bool()>& done, double seconds = 15);

    // Lets the clock run while something outside it works in real time (the
    // web engine): until `done` holds, or `realSeconds` pass.
    bool waitInRealTime(const std::function<bool()>& done, double realSeconds = 30);

    // --- Reading the screen ---
    // Every text on screen, top window first, then in drawing order.
    std::vector<Shown> shown() const;
    // The texts on screen that equal `text` (or contain it, with `part`), topmost first.
    std::vector<Shown> find(std::string_view text, bool part = false) const;
    bool shows(std::string_view text, bool part = false) const { return !find(text, part).empty(); }
    bool showsSoon(std::string_view text, double seconds = 10, bool part = false);
    // Whether a toast saying `text` shows in full within `seconds`; once it
    // does, the screen checks look at it, so one nobody can read fails.
    bool toastSoon(std::string_view text, double seconds = 5);
    // Whether a text field with this placeholder shows within `seconds`.
    bool showsFieldSoon(std::string_view placeholder, double seconds = 5);
    // One line per shown text, for failure messages.
    std::string screen() const;
    // The first view of type T on screen that `match` takes.
    template <typename T>
    std::shared_ptr<T> onScreen(const std::function<bool(const T&)>& match = nullptr) const {
        std::shared_ptr<T> found;
        visitShownUntil([&](const std::shared_ptr<platform::UIView>& view) {
            auto typed = std::dynamic_pointer_cast<T>(view);
            if (typed && (!match || match(*typed))) found = typed;
            return found != nullptr;
        });
        return found;
    }
    // The navigation at the window's root, and the tab bar under it.
    std::shared_ptr<platform::UINavigationController> rootNavigation() const;
    std::shared_ptr<Tradehall::TabbarController> tabs() const;
    // The screen on top of the program's navigation stack, and the same
    // once it is of type T (waited for, then a second to settle).
    std::shared_ptr<platform::UIViewController> frontController() const;
    template <typename T>
    std::shared_ptr<T> front() const {
        return std::dynamic_pointer_cast<T>(frontController());
    }
    template <typename T>
    std::shared_ptr<T> frontSoon(double seconds = 10) {
        std::shared_ptr<T> found;
        waitUntil([&] { return (found = front<T>()) != nullptr; }, seconds);
        settle(1);
        return found;
    }
    // The controllers presented over the program's screens, bottom first,
    // and the topmost of them of type T (a share sheet, a picker), if any.
    std::vector<std::shared_ptr<platform::UIViewController>> presentedControllers() const;
    template <typename T>
    std::shared_ptr<T> presented() const {
        const auto all = presentedControllers();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (auto found = std::dynamic_pointer_cast<T>(*it)) return found;
        return nullptr;
    }
    // A text parameter of a request as sent; "<none>" when it is missing or
    // not a text.
    static std::string sentParam(const ExchangeSim::ReceivedRequest& request, const char* key);

    // Where the web page in front shows `text` (the innermost element whose
    // whole text it is), in screen points, brought into view first; nothing
    // when the page does not show it or runs no script.
    std::optional<platform::CGRect> onPage(std::string_view text);

    // --- Touches and keys, through the host ---
    // Taps the topmost shown text; fails the test when it is not on screen.
    void tap(std::string_view text, bool part = false);
    // Taps the middle of a view as shown (it must take the touch there).
    void tap(const platform::UIView& view);
    void tapAt(platform::CGPoint screenPoint);
    // How many taps the journey has made.
    std::size_t taps() const { return taps_; }
    // The same tap with one step of the clock after the lift: what shows then
    // is the window's first picture after the touch.
    void tapBriefly(const platform::UIView& view);
    // Taps `text` in the web page in front, once it shows it; fails the test when it never does.
    void tapOnPage(std::string_view text, double realSeconds = 30);
    // Where a view shows, in screen points.
    platform::CGRect frameOnScreen(const platform::UIView& view) const;
    // Two quick taps at the middle of a view as shown, `gap` seconds apart
    // (a double tap, or an impatient second press).
    void tapTwice(const platform::UIView& view, double gap = 0.1);
    void drag(platform::CGPoint from, platform::CGPoint to, double seconds = 0.3);
    // One finger through every point in turn, then lifted (a drawn pattern).
    void dragThrough(const std::vector<platform::CGPoint>& points, double secondsPerLeg = 0.15);
    // A drag whose finger stays down at `to` until `liftFinger` (replies landing mid-drag).
    void dragAndHold(platform::CGPoint from, platform::CGPoint to);
    void liftFinger(platform::CGPoint at);
    // A finger held still at a point for `seconds`, then lifted (a long press).
    void hold(platform::CGPoint screenPoint, double seconds = 1);
    void type(std::string_view text);
    void press(platform::UIKey key);
    // Escape: back from the screen in front.
    void back();
    // From now on, every message shown over the screen (a toast) at a step
    // of the clock goes into `messagesSeen`, however briefly it stayed.
    void watchMessages();
    std::set<std::string> messagesSeen;
    // Taps the field showing `placeholder` (or text) and types into it.
    void fill(std::string_view placeholder, std::string_view text);

    // The screen checks on what shows now (every tap runs them first).
    void look();
    // The checks of figures (FigureChecks.hpp) on what shows now: a failure
    // per problem, naming `where`. `isSigned` names views of signed figures
    // not drawn in the rise or fall colour.
    void expectSoundFigures(const std::string& where,
                            const std::function<bool(const platform::UIView&)>& isSigned = nullptr);

    // --- Pictures ---
    // With TRADEHALL_DOCS_PICTURES=1, writes the screen as the README's
    // picture docs/<name> (twice the point size).
    void docsPicture(const std::string& name);
    // The screen as the window shows it, ARGB32 at `scale`.
    ScreenPicture picture(double scale = 2) const;
    // The same painted into `into`, reusing its pixels when it is of that size;
    // with `texts`, every text the paint draws is kept for the next look.
    void paintInto(ScreenPicture& into, double scale = 2, platform::TextDrawRecorder* texts = nullptr) const;
    // From this call on, a second picture is kept the way a window keeps
    // its own: painted whole once, then only where the screen reported a
    // change, at every step of the clock. What a change forgot to report
    // stays in it as it was last painted.
    void keepWindowPicture(double scale = 2);
    const ScreenPicture& windowPicture() const { return window_; }

    // --- People ---
    // From the login prompt on screen: the demo account's e-mail, password and
    // mailed code; the prompt to set a quick unlock that follows is passed by
    // unless kept.
    void logInAsDemo(bool keepLockPrompt = false);
    // The same for another seeded account (they share the demo password).
    void logInAs(const std::string& mail, bool keepLockPrompt = false);
    // Whether the prompt to set a quick unlock is the screen in front.
    bool lockPromptShown() const;
    // Closes that prompt with its "not now" when it comes up after a login.
    void passLockPrompt();
    // The account's latest mailed or texted code.
    std::string codeFor(const std::string& account) const;
    // From any tab: the home tab's avatar, which opens the personal centre.
    // Fails the test when the centre does not come up.
    void openPersonalCentre();
    // The personal centre's day/night button, the program running on, then
    // back on the tabs.
    void switchTheThemeByTouch();

    std::unique_ptr<Tradehall::Application> app;
    ScreenChecks checks;
    // Set by a journey that proves the wire, before its set-up: the exchange
    // keeps to its socket and its own threads, and every step of the clock
    // gives it a slice of real time to answer in. Other journeys reach it in
    // this process, on the virtual clock alone.
    bool overTheWire = false;

private:
    // Fails the journey on every violation the exchange's ledger recorded.
    void expectSoundBooks();
    void expectNoStrayMoneyRequests();
    void expectNoRefusedPages();
    void visitShown(const std::function<void(const std::shared_ptr<platform::UIView>&)>& visit) const;
    // The same until `visit` returns true.
    void visitShownUntil(const std::function<bool(const std::shared_ptr<platform::UIView>&)>& visit) const;
    void startProgram();
    // Lets the page in front finish loading, bounded, and draw with no
    // loading overlay over it (a page that draws nothing is waited for
    // once); then each page on screen with the text its engine laid out in
    // view, for the audit; a look that waited for nothing (at a toast)
    // leaves a page still loading to the next look, which waits for it.
    void waitForPage();
    void readPages(ShownScreen& screen, bool waited);
    // Where a finger touches `view` after the person looked; left empty, and
    // the test failed, when the view is not on screen or another takes the touch.
    void touchPointOf(const platform::UIView& view, std::optional<platform::CGPoint>& at);
    std::unique_ptr<ExchangeSim::Exchange> exchange_;
    // The port of the exchange `stopExchange` stopped.
    std::uint16_t stoppedPort_ = 0;
    platform::ApplicationHost host_;
    std::uint64_t mark_ = 0;
    std::string dataDir_;
    // How many of the missing picture names the audit has seen.
    std::size_t missingSeen_ = 0;
    // The page last waited for in vain: a page that never draws is waited for once.
    std::weak_ptr<platform::UIView> pageWaitedFor_;
    std::string urlWaitedFor_;
    // What the last look painted, kept for the next one's pixels, and the
    // texts it drew (their inks kept from one look to the next).
    ScreenPicture looked_;
    mutable platform::TextDrawRecorder drawnTexts_;
    mutable std::vector<platform::DrawnText> lastDrawn_;
    // Empty until `keepWindowPicture`.
    ScreenPicture window_;
    bool animationFrame_ = false;
    bool watchingMessages_ = false;
    // Whether the screen drew anything (or was painted) since the messages were last noted.
    mutable bool noteDue_ = true;
    std::size_t taps_ = 0;
    void noteMessages();
    void takeDamage();
    void lookNow(bool waitForRest = true);
    // A look at the toast that came in since the last one, once it shows whole.
    void lookAtToast();
    unsigned long toastsLooked_ = 0;
    bool looking_ = false;
};

}  // namespace journey
