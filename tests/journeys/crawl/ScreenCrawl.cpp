#include "tests/journeys/crawl/ScreenCrawl.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/PagerView.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "tests/journeys/FigureChecks.hpp"
#include "tests/journeys/ScreenClasses.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/SecondReader.hpp"
#include "tests/journeys/crawl/CrawlHistory.hpp"
#include "tests/journeys/crawl/CrawlReport.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

using platform::CGPoint;
using platform::CGRect;
using platform::UIView;
using namespace crawl;

namespace {

// The processor time the whole process has taken, user and system.
double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Pages a screen is scrolled on to, after the first.
constexpr int kMaxPages = 3;
// Choices of one kind a sheet is tried by, when each closes it onto a screen met before.
constexpr int kSheetChoices = 2;
// Variants of one screen key a crawl meets anew, each showing content of another kind.
constexpr int kVariants = 3;
constexpr int kSheetVariants = 6;
// Variants of one screen a choice on a sheet makes, each trying again the controls that lead elsewhere.
constexpr int kChoiceVariants = 2;
// However the clock runs, a run gives up after this long in real time, inside
// the watchdog's bound for the crawls; on a machine of any load the clock's
// budget ends a run first, so every run sees the same screens.
constexpr double kRealBudget = 240;

// CRAWL_BUDGET=<seconds of the clock>, CRAWL_REAL_BUDGET=<real seconds> and
// CRAWL_DEPTH=<touches> set a deeper crawl by hand (with
// TRADEHALL_TEST_WATCHDOG raised past it).
double budget(const char* variable, double fallback) {
    const char* text = std::getenv(variable);
    return text && *text ? std::atof(text) : fallback;
}

}  // namespace

void ScreenCrawl::enterMode(const RunMode& mode) {
    mode_ = mode;
    if (mode.demo) {
        tap(*tabs()->itemButtons()[4]);
        logInMeetingTheLockPrompt();
        ASSERT_FALSE(HasFatalFailure());
        // The computer beside the phone shows the exchange's web login code to scan.
        showCameraAWebLoginCode(*this);
        // By night with the authenticator, by day with the phone: each binding is reached by one.
        // Its records first: a packet paid before any second factor asked for a code.
        giveDemoARecord(*this);
        // By day with a futures position; by night the futures account is opened on its screen.
        if (!mode.night) giveDemoAPosition(*this);
        equipDemoAccount(*this, mode.night);
        // The program reads the account afresh at its start.
        restartProgram(false);
        settle(1);
    } else if (mode.night) {
        // By night the visitor's phone remembers the demo account by face.
        rememberDemoByFace(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    restoreMode();
    ASSERT_TRUE(inMode()) << "the program did not start in the theme and language chosen";
    denyLeavingTheMode();
}

void ScreenCrawl::denyLeavingTheMode() {
    // What a press of a control must never do to the run: leave its account, theme or language.
    for (const char* key :
         {"common_text_logout", "account_destory_text1", "account_destory_text6", "customSetting_action_themeDay",
          "customSetting_action_themeDay_KlineNight", "customSetting_action_themeNight", "customSetting_action_china",
          "customSetting_action_changeHost", "net_auto_select"})
        denied_.insert(Tradehall::LanguageTools::getString(key));
    denied_.insert("English");
    denied_.insert("简体中文");
}

void ScreenCrawl::restoreMode() {
    const bool night = Keelbase::EXTheme::dark().isActive();
    const bool chinese = Keelbase::LanguageHandler::priviatePhoneLanguage().starts_with("zh");
    // A visitor who registered on the way is logged in: out again, as the run began.
    const bool strayLogin = !mode_.demo && Tradehall::savedLoginToken().has_value();
    if (strayLogin) Tradehall::UserInfoEntity::sharedInstance()->logout();
    if (night == mode_.night && chinese == mode_.chinese && !strayLogin) return;
    // Chosen in an earlier run: the program starts in them.
    (mode_.night ? Keelbase::EXTheme::dark() : Keelbase::EXTheme::light()).active();
    // Both take the language's local form ("zh-CN"), as they keep it.
    const char* language = mode_.chinese ? "zh-CN" : "en-US";
    Keelbase::LanguageHandler::shareInstance().setLanguage(language);
    Swap::EXLanguageTools::shareInstance().setLanguage(language);
    settle(0.5);
    // The screen now is of the old mode under the new settings: nothing a person reads.
    restartProgram(false);
}

bool ScreenCrawl::inMode() const {
    const bool night = Keelbase::EXTheme::dark().isActive();
    const bool chinese = Keelbase::LanguageHandler::priviatePhoneLanguage().starts_with("zh");
    return night == mode_.night && chinese == mode_.chinese && Tradehall::savedLoginToken().has_value() == mode_.demo;
}

std::vector<std::shared_ptr<platform::UIViewController>> ScreenCrawl::shownScreens() const {
    std::vector<std::shared_ptr<platform::UIViewController>> out;
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        if (auto controller = view->viewController()) {
            const CGRect r = shownFrame(*view);
            if (r.size.width < 40 || r.size.height < 40) return;
            out.push_back(controller);
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    for (const auto& window : platform::UIApplication::shared().windows()) walk(window);
    return out;
}

std::string ScreenCrawl::stateKey() const {
    // The screen in front and the screens shown inside it; what lies beneath is not where the person is.
    std::string key = frontScreenName();
    auto window = app ? app->window() : nullptr;
    auto front = window ? window->frontViewController() : nullptr;
    std::set<std::string> inside;
    for (const auto& screen : shownScreens()) {
        if (screen == front || !front || !front->isViewLoaded() || !screen->isViewLoaded()) continue;
        if (screen->view()->isDescendantOfView(front->view().get())) inside.insert(controllerTypeName(*screen));
    }
    for (const auto& name : inside) key += "|" + name;
    // Every sheet and pop-up is the same screen of the entry window's: what it holds tells one from another.
    if (key.find("EntryKit::") != std::string::npos) {
        std::set<std::string> held;
        std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
            if (view->isHidden()) return;
            const std::string type = platform::viewTypeName(view.get());
            const auto holder = view->superview();
            if (holder && type.find("TapAbsorbingView") == std::string::npos &&
                platform::viewTypeName(holder.get()).find("TapAbsorbingView") != std::string::npos) {
                held.insert(type);
                return;
            }
            for (const auto& sub : view->subviews()) walk(sub);
        };
        for (const auto& window : platform::UIApplication::shared().windows()) walk(window);
        for (const auto& name : held) key += " / " + name;
    }
    return key;
}

void ScreenCrawl::noteReached() {
    static const auto byName = [] {
        std::map<std::string, const ScreenClass*> out;
        for (const auto& kind : screenClasses()) out[kind.name] = &kind;
        return out;
    }();
    for (const auto& screen : shownScreens()) {
        const std::string type = controllerTypeName(*screen);
        if (!reachedTypes_.insert(type).second) continue;
        // The list is what the reach is measured against: a screen of the
        // program missing from it would shrink the measure unseen.
        const bool programs = type.starts_with("Tradehall::") || type.starts_with("Swap::");
        if (programs && type.find('<') == std::string::npos && !byName.contains(type))
            ADD_FAILURE() << type << " is shown but missing from the screen classes (scripts/screen-classes)";
        // A screen of a class counts for every class it derives from.
        std::vector<std::string> up{type};
        while (!up.empty()) {
            const std::string name = up.back();
            up.pop_back();
            const auto kind = byName.find(name);
            if (kind == byName.end() || !reachedClasses_.insert(name).second) continue;
            for (const char* base : kind->second->bases) up.emplace_back(base);
        }
    }
}
bool ScreenCrawl::denied(const Control& control) const {
    const std::string words = wordsOf(*control.view);
    // The security centre's row opens the account's deletion, whose own
    // buttons delete; the settings' row opens the lines, each of which is
    // another exchange.
    static const std::set<std::string> openers{"Tradehall::EXSecurityCenterVC", "Tradehall::EXSetVC",
                                               "Tradehall::EXMEVC"};
    if (openers.contains(control.owner) &&
        (words == Tradehall::LanguageTools::getString("account_destory_text1") ||
         words == Tradehall::LanguageTools::getString("customSetting_action_changeHost")))
        return false;
    if (control.owner == "Tradehall::EXChangeHostVC" && !control.kind.ends_with("RepeatButton")) return true;
    if (denied_.contains(words)) return true;
    // The line switcher's lines: another line is another exchange.
    const std::string line = Tradehall::LanguageTools::getString("customSetting_action_host");
    return !line.empty() && words.starts_with(line);
}

std::string ScreenCrawl::valueFor(const platform::UITextField& field) {
    // An address the exchange takes, as a person pastes one: another holder's deposit address.
    // The sign-in steps open for the remembered account: its address, as the person would type it.
    const bool remembered = ownerOf(field).find("EXAccount") != std::string::npos;
    // A code box takes the newest code sent, read as a person reads their mail.
    const bool codeBox = !field.isSecureTextEntry() && !codeTo_.empty() &&
                         (ownerOf(field).find("Code") != std::string::npos ||
                          field.placeholder() == Tradehall::LanguageTools::getString("personal_tip_inputMailCode"));
    if (const auto code = codeBox ? exchange().accounts().lastCode(codeTo_) : std::string(); !code.empty())
        return code;
    return crawl::valueFor(field, mode_.demo || remembered,
                           [&] { return exchange().wallet().depositAddress("crawl-payee", "USDT").first; });
}

void ScreenCrawl::fillEmptyFields(const Control& control) {
    // A person fills a form before pressing its button: a field left empty,
    // or emptied by its clear button, takes its value again first.
    for (const auto& c : controlsNow()) {
        if (!c.field || c.owner != control.owner) continue;
        auto field = std::static_pointer_cast<platform::UITextField>(c.view);
        if (!field->text().empty()) continue;
        const CGRect f = shownFrame(*field);
        tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        if (field->text().empty()) typeInto(*field);
    }
}

void ScreenCrawl::noteCodeSent() {
    // The addresses the crawl typed, and the account it is or remembers.
    addresses_.insert(std::string(ExchangeSim::AccountEndpoints::kDemoEmail));
    for (const auto& address : addresses_) {
        auto code = exchange().accounts().lastCode(address);
        auto& seen = codesSeen_[address];
        if (code != seen) codeTo_ = address;
        seen = std::move(code);
    }
}

void ScreenCrawl::act(const Control& control) {
    noteCodeSent();
    // Once a field of the screen was tried, its form is filled first: the
    // tried signatures are sorted, so the first at or after the prefix tells.
    const std::string fieldTried = control.owner + "|platform::UITextField|";
    const auto triedField = tried_.lower_bound(fieldTried);
    if (!control.field && triedField != tried_.end() && triedField->starts_with(fieldTried)) fillEmptyFields(control);
    // The screen was read when the crawl came to it: a touch needs no second look.
    const CGRect f = control.link ? control.frame : shownFrame(*control.view);
    tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
    if (!control.field) {
        // A box of code digits takes the keyboard when touched: the code sent is typed into it.
        auto* focus = platform::UIResponder::current();
        auto* view = dynamic_cast<UIView*>(focus);
        if (!focus || !focus->isTextInput() || focus->hasText() || !view || !related(view, control.view.get()) ||
            codeTo_.empty())
            return;
        if (const auto code = exchange().accounts().lastCode(codeTo_); !code.empty()) type(code);
        return;
    }
    auto field = std::static_pointer_cast<platform::UITextField>(control.view);
    if (!field->text().empty()) return;
    typeInto(*field);
}

void ScreenCrawl::typeInto(platform::UITextField& field) {
    const std::string value = valueFor(field);
    if (value.find('@') != std::string::npos) addresses_.insert(value);
    type(value);
}

bool ScreenCrawl::ownsControls(const std::string& owner) const {
    const auto controls = controlsNow();
    return std::any_of(controls.begin(), controls.end(), [&](const Control& c) { return c.owner == owner; });
}

std::optional<Control> ScreenCrawl::find(const std::string& signature) const {
    const auto controls = controlsNow();
    for (const auto& c : controls)
        if (c.signature() == signature) return c;
    // The same control a little elsewhere (a list that loaded a line more), when its words say which it is.
    const std::string loose = signature.substr(0, signature.rfind('@'));
    if (!loose.ends_with("|"))
        for (const auto& c : controls)
            if (c.loose() == loose) return c;
    // The one control of its kind in that place, showing other words (another pair picked).
    // Not a pager's page: it turns by itself, and another page leads elsewhere.
    const std::string kind = loose.substr(0, loose.rfind('|'));
    if (kind.ends_with("|platform::PagerView")) return std::nullopt;
    const std::string place = signature.substr(signature.rfind('@'));
    std::optional<Control> there;
    for (const auto& c : controls) {
        const std::string sig = c.signature();
        if (sig.substr(0, sig.rfind('|')) != kind || sig.substr(sig.rfind('@')) != place) continue;
        if (there) return std::nullopt;
        there = c;
    }
    return there;
}

bool ScreenCrawl::toRoot() {
    // The tab bar's own screen in front, with nothing laid over it.
    const auto onTabs = [&] {
        auto bar = tabs();
        auto window = app ? app->window() : nullptr;
        return bar && window && window->frontViewController() == bar->selectedViewController() &&
               frontScreenName() == controllerTypeName(*bar->selectedViewController());
    };
    // The home tab's button takes a touch: no window of the program's lies over the tabs.
    const auto homeTouchable = [&] {
        const auto& home = *tabs()->itemButtons()[0];
        const CGRect f = shownFrame(home);
        auto hit = viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        return hit && related(hit.get(), &home);
    };
    const auto atRoot = [&] { return onTabs() && tabs()->selectedIndex() == 0 && homeTouchable(); };
    for (int i = 0; i < 8 && !atRoot(); ++i) {
        if (onTabs() && homeTouchable()) {
            // Read once, as every state is; the touch needs no second look.
            lookOnce();
            const CGRect f = shownFrame(*tabs()->itemButtons()[0]);
            tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
            settle(1);
            continue;
        }
        if (!closeOverlay() && !dismissPrompt()) {
            back();
            comeToRest();
        }
    }
    if (atRoot()) {
        backToStart();
        return true;
    }
    // Stuck: close the program and start it again, as a person would.
    if (std::getenv("CRAWL_LOG")) std::fprintf(stderr, "crawl: stuck on %s, starting again\n", stateKey().c_str());
    lookOnce();
    restartProgram(false);
    settle(1);
    return atRoot();
}

void ScreenCrawl::backToStart() {
    // The home keeps where it was scrolled and swiped to; the ways from the
    // root were found from its start, so a person scrolls back there first.
    for (int i = 0; i < 12; ++i) {
        std::shared_ptr<platform::UIScrollView> moved;
        std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
            // A pager turns by itself: where it stands is its own.
            if (moved || view->isHidden() || view->alpha() < 0.01 || dynamic_cast<platform::PagerView*>(view.get()))
                return;
            if (auto pane = std::dynamic_pointer_cast<platform::UIScrollView>(view);
                pane && pane->isScrollEnabled() && (pane->contentOffset().y > 1 || pane->contentOffset().x > 1)) {
                const CGRect f = shownFrame(*pane);
                auto hit = viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
                if (f.size.width >= 40 && f.size.height >= 20 && hit && related(hit.get(), pane.get())) {
                    moved = pane;
                    return;
                }
            }
            for (const auto& sub : view->subviews()) walk(sub);
        };
        auto windows = platform::UIApplication::shared().windows();
        if (!windows.empty()) walk(windows.back());
        if (!moved) return;
        const CGRect f = shownFrame(*moved);
        const auto offset = moved->contentOffset();
        // Dragged by no more than it is off its start: a pull past it would refresh the list.
        const double dy = std::min(offset.y, f.size.height * 0.6), dx = std::min(offset.x, f.size.width * 0.6);
        const CGPoint from{dx > 0 ? f.origin.x + 20 : f.origin.x + f.size.width / 2,
                           dy > 0 ? f.origin.y + 20 : f.origin.y + f.size.height / 2};
        const CGPoint to{from.x + dx, from.y + dy};
        dragAndHold(from, to);
        liftFinger(to);
        comeToRest();
        if (moved->contentOffset().x == offset.x && moved->contentOffset().y == offset.y) return;
    }
}
std::optional<std::string> ScreenCrawl::swipeOn(std::map<const UIView*, int>& swiped) {
    for (const auto& strip : sideStrips()) {
        int& done = swiped[strip.view.get()];
        if (done >= std::min(strip.pagesLeft, kMaxSwipes)) continue;
        if (!swipe(strip.step)) continue;
        ++done;
        return strip.step;
    }
    return std::nullopt;
}

bool ScreenCrawl::swipePagerAt(const std::string& signature) {
    // The pager of the page's screen that holds the page's place.
    const std::string owner = signature.substr(0, signature.find('|'));
    int x = 0, y = 0;
    if (std::sscanf(signature.c_str() + signature.rfind('@'), "@%d,%d", &x, &y) != 2) return false;
    const CGPoint place{x * 8.0 + 4, y * 8.0 + 4};
    for (const auto& strip : sideStrips()) {
        if (!dynamic_cast<platform::PagerView*>(strip.view.get()) || ownerOf(*strip.view) != owner) continue;
        if (!shownFrame(*strip.view).contains(place)) continue;
        return swipe(strip.step);
    }
    return false;
}

bool ScreenCrawl::swipe(const std::string& step) {
    std::shared_ptr<UIView> view;
    for (const auto& strip : sideStrips())
        if (strip.step == step) view = strip.view;
    if (!view) return false;
    const CGRect f = shownFrame(*view);
    const double y = f.origin.y + f.size.height / 2;
    const double from = f.maxX() - 20;
    const double to = from - f.size.width * 0.6;
    // Held still before the lift, as a page down: the strip stops where the finger did.
    dragAndHold({from, y}, {to, y});
    liftFinger({to, y});
    comeToRest();
    return true;
}

std::optional<std::string> ScreenCrawl::scrollOn() {
    auto pane = paneToScroll();
    if (!pane) return std::nullopt;
    const std::string step = std::string(kScrollStep) + ownerOf(*pane) + "|" + platform::viewTypeName(pane.get());
    if (!scroll(step)) return std::nullopt;
    return step;
}

bool ScreenCrawl::scroll(const std::string& step) {
    auto pane = paneToScroll();
    if (!pane || std::string(kScrollStep) + ownerOf(*pane) + "|" + platform::viewTypeName(pane.get()) != step)
        return false;
    const CGRect f = shownFrame(*pane);
    const double x = f.origin.x + f.size.width / 2;
    // Held still before the lift, so no fling carries it further than a page.
    dragAndHold({x, f.maxY() - 40}, {x, f.maxY() - 40 - f.size.height * 0.6});
    liftFinger({x, f.maxY() - 40 - f.size.height * 0.6});
    comeToRest();
    return true;
}

bool ScreenCrawl::follow(const std::vector<std::string>& path) {
    if (!toRoot()) return false;
    for (const auto& signature : path) {
        if (signature.starts_with(kScrollStep)) {
            if (!scroll(signature)) return false;
            continue;
        }
        if (signature.starts_with(kSwipeStep)) {
            if (!swipe(signature)) return false;
            continue;
        }
        auto control = find(signature);
        // A toast or a hint over the whole screen takes every touch until it
        // goes: nothing of the screen is there to touch for a moment.
        for (int i = 0; !control && i < 5 && !ownsControls(signature.substr(0, signature.find('|'))); ++i) {
            settle(1);
            control = find(signature);
        }
        // A pager that turns by itself comes round to the page again; a
        // person does not wait for it, but swipes it on to the page.
        for (int i = 0; !control && i < kPagerRound && signature.find("|platform::PagerView|") != std::string::npos;
             ++i) {
            if (!swipePagerAt(signature)) settle(1);
            control = find(signature);
        }
        if (!control && std::getenv("CRAWL_LOG")) {
            std::fprintf(stderr, "crawl: no %s among:\n", signature.c_str());
            for (const auto& c : controlsNow()) std::fprintf(stderr, "crawl:    %s\n", c.signature().c_str());
        }
        if (!control) return false;
        act(*control);
        comeToRest();
        if (HasFatalFailure()) return false;
    }
    return true;
}

std::set<std::string> ScreenCrawl::wordsNow() const {
    std::set<std::string> words;
    for (const auto& s : shown()) words.insert(withoutFigures(s.text));
    return words;
}

bool ScreenCrawl::alike(const std::set<std::string>& a, const std::set<std::string>& b) {
    // Half the words in common, or more: the same content with a line more or less.
    std::size_t common = 0;
    for (const auto& w : a) common += b.contains(w) ? 1 : 0;
    const std::size_t either = a.size() + b.size() - common;
    return either == 0 || common * 2 >= either;
}

bool ScreenCrawl::isAt(const Reached& screen) const {
    return stateKey() == screen.key && (screen.variant.empty() || alike(wordsNow(), screen.words));
}

std::string ScreenCrawl::stateSignature() const {
    // Texts without their figures (a ticker moves them, a person reads the
    // same screen) and where they stand (another screenful, another page).
    std::string signature = stateKey();
    for (const auto& s : shown()) {
        char place[32];
        std::snprintf(place, sizeof place, "@%d,%d|", int(s.frame.origin.x) / 16, int(s.frame.origin.y) / 16);
        signature += withoutFigures(s.text, 200) + place;
    }
    return signature;
}

void ScreenCrawl::lookOnce() {
    if (!statesLooked_.insert(std::hash<std::string>{}(stateSignature())).second) return;
    // The clock a look lets pass (a spinner waited for, a page loading) is
    // not the crawl's: it is spent on every state alike.
    const double before = platform::RunLoop::now();
    look();
    if (mode_.hostile) checkLoads();
    lookingClock_ += platform::RunLoop::now() - before;
}

void ScreenCrawl::checkLoads() {
    const auto screen = gatherScreen();
    auto problems = loadedScreenProblems(screen, mode_.hostile->answered);
    if (mode_.hostile->answered == LoadsAnswered::withReplies) {
        const auto texts = shown();
        for (auto& p : screenFigureProblems(texts)) problems.push_back(std::move(p));
        for (auto& p : zeroFigureProblems(texts)) problems.push_back(std::move(p));
    }
    for (const auto& p : problems) loadProblems_.insert(screen.name + ": " + p);
}

void ScreenCrawl::enterHostileMode(const HostileReplies& hostile) {
    tap(*tabs()->itemButtons()[4]);
    logInMeetingTheLockPrompt();
    ASSERT_FALSE(HasFatalFailure());
    denyLeavingTheMode();
    hostile.turn(exchange());
    restartProgram(false);
    settle(1);
}

std::optional<std::vector<std::string>> ScreenCrawl::comeTo(const Reached& screen) {
    if (isAt(screen)) return screen.ways.front();
    for (const auto& way : screen.ways)
        if (follow(way) && isAt(screen)) return way;
    // What the program kept of the tour (a page chosen, a list scrolled) can
    // lead a way elsewhere: once more from a fresh start, as it was found.
    lookOnce();
    restartProgram(false);
    settle(1);
    for (const auto& way : screen.ways)
        if (follow(way) && isAt(screen)) return way;
    return std::nullopt;
}

namespace {

// The words of the buttons that put a prompt off.
std::set<std::string> dismissWords() {
    std::set<std::string> putOff;
    for (const char* key : {"kyc_common_button_later", "common_action_cancelUpgrade", "safety_action_faceIdNextTime",
                            "common_action_cancel", "common_text_close", "common_text_btnCancel"})
        putOff.insert(Tradehall::LanguageTools::getString(key));
    return putOff;
}

}  // namespace

bool ScreenCrawl::dismissPrompt() {
    // A prompt that a touch beside does not close is put off by its own button, as a person would.
    const auto putOff = dismissWords();
    for (const auto& c : controlsNow()) {
        if (c.field || !putOff.contains(wordsOf(*c.view))) continue;
        tapAt({c.frame.origin.x + c.frame.size.width / 2, c.frame.origin.y + c.frame.size.height / 2});
        comeToRest();
        return true;
    }
    return false;
}

bool ScreenCrawl::closeOverlay() {
    // The sheet, drawer or pop-up on top: a touch beside what it holds puts it away.
    std::shared_ptr<UIView> overlay;
    for (const auto& window : platform::UIApplication::shared().windows()) {
        std::set<const UIView*> chain;
        for (auto vc = window->rootViewController(); vc; vc = vc->presentedViewController())
            if (vc->isViewLoaded()) chain.insert(vc->view().get());
        for (const auto& sub : window->subviews()) {
            const CGRect r = shownFrame(*sub);
            if (!chain.contains(sub.get()) && !sub->isHidden() && r.size.width * r.size.height > 0.25 * 375 * 812)
                overlay = sub;
        }
    }
    if (!overlay) return false;
    for (const CGPoint p :
         {CGPoint{187, 40}, CGPoint{187, 140}, CGPoint{360, 420}, CGPoint{15, 420}, CGPoint{187, 790}}) {
        auto hit = viewTouchedAt(p);
        // The overlay itself, or the plain dimming laid in it.
        if (!hit || !related(hit.get(), overlay.get())) continue;
        if (hit != overlay && (hit->superview() != overlay || !hit->subviews().empty())) continue;
        tapAt(p);
        comeToRest();
        return true;
    }
    return false;
}

bool ScreenCrawl::returnTo(const Reached& screen) {
    if (isAt(screen)) return true;
    if (closeOverlay() && isAt(screen)) return true;
    // An alert a touch beside leaves up is put off by its own button, as a person would.
    if (dismissPrompt() && isAt(screen)) return true;
    // Escape goes back from a pushed or presented screen; a tab has nowhere to go back to.
    auto bar = tabs();
    auto window = app ? app->window() : nullptr;
    if (!(bar && window && window->frontViewController() == bar->selectedViewController())) {
        back();
        comeToRest();
        if (isAt(screen)) return true;
    }
    return comeTo(screen).has_value();
}

void ScreenCrawl::comeToRest() {
    // A screen at rest reads the same twice running; a ticker or a spinner may keep moving.
    settle(0.1);
    for (int i = 0; i < 6; ++i) {
        const std::string before = stateKey();
        settle(0.2);
        if (stateKey() == before) break;
    }
}

bool ScreenCrawl::outOfTime() const {
    const double clock = budget("CRAWL_BUDGET", mode_.clock);
    static const double real = budget("CRAWL_REAL_BUDGET", kRealBudget);
    if (platform::RunLoop::now() - startedAt_ - lookingClock_ > clock) return true;
    return std::chrono::steady_clock::now() - realStart_ > std::chrono::duration<double>(real);
}

void ScreenCrawl::crawlSuiteRun(const std::string& name) {
    const auto& runs = suiteRuns();
    const auto run = std::find_if(runs.begin(), runs.end(), [&](const SuiteRun& r) { return r.name == name; });
    ASSERT_NE(run, runs.end()) << name << " is no run of the suite";
    crawl({.demo = run->demo, .night = run->night, .chinese = run->chinese}, name);
}

void ScreenCrawl::crawl(const RunMode& mode, const std::string& name) {
    if (mode.hostile) {
        const double cpuFrom = processSeconds();
        explore(mode);
        if (app) look();
        std::printf("HostileCrawl %s: %d screens met, %zu controls tried, %zu states checked, %.0f s of the clock, "
                    "%.1f s of the processor; load faults: %zu\n",
                    name.c_str(), screensMet_, tried_.size(), statesLooked_.size(),
                    platform::RunLoop::now() - startedAt_ - lookingClock_, processSeconds() - cpuFrom,
                    loadProblems_.size());
        if (std::getenv("CRAWL_LOG"))
            for (const auto& type : reachedTypes_) std::fprintf(stderr, "crawl: reached %s\n", type.c_str());
        std::fflush(stdout);
        for (const auto& problem : loadProblems_) ADD_FAILURE() << name << ": " << problem;
        if (app && toRoot()) settle(1);
        return;
    }
    // The second reader reads each distinct picture whole, once, in every
    // run: the English left on a Chinese screen, or a key on any, shows in
    // any of its states. An English run reads only the lines where a key
    // could be (SecondReader::judge), a fraction of what a Chinese one reads
    // (JOURNEY_READER, SecondReader.hpp). Web pages are read in full in every run.
    checks.setReaderReach(SecondReader::reachAsked().value_or(ReaderReach::every));
    explore(mode);
    const double phasesFrom = processSeconds();
    if (app && !HasFatalFailure()) phasesAfterCrawl();
    // What the phases after the tour cost the machine, apart from the tour.
    if (std::getenv("CRAWL_LOG"))
        std::fprintf(stderr, "crawl: the phases took %.1f s of the processor\n", processSeconds() - phasesFrom);
    if (app) look();
    const auto read = SecondReader::shared().cost();
    std::printf(
        "ScreenCrawl %s: the second reader read %ld looks (%ld distinct pictures whole), %ld of %ld lines, "
        "in %.1f s of the processor\n",
        name.c_str(), read.looks, read.distinctPictures, read.linesRead, read.lines, read.seconds);
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
    reportRun(name, reachedClasses_,
              {screensMet_, tried_.size(), statesLooked_.size(), platform::RunLoop::now() - startedAt_ - lookingClock_,
               real, realBudgetSpent_, cutShort_, checks.faults().size(), checks.labelsShown(), checks.labelsRead(),
               checks.beingMended()});
    // The web pages go while the program runs, not as the test takes it down.
    if (app && toRoot()) settle(1);
}

void ScreenCrawl::explore(const RunMode& mode) {
    if (mode.hostile) {
        mode_ = mode;
        enterHostileMode(*mode.hostile);
    } else {
        enterMode(mode);
        ASSERT_FALSE(HasFatalFailure());
        lookAtLaunch();
    }
    ASSERT_FALSE(HasFatalFailure());
    startedAt_ = platform::RunLoop::now();
    realStart_ = std::chrono::steady_clock::now();
    ASSERT_TRUE(toRoot()) << screen();
    // Screens met by their key and, when one key showed content of another
    // kind (a coin list of fiat coins beside one of the chain's), its variant.
    std::deque<std::string> queue{stateKey()};
    std::map<std::string, Reached> met{{queue.front(), {queue.front(), {{}}, {}, wordsNow(), {}}}};
    std::map<std::string, int> variants;
    std::map<std::string, int> chosen;
    lookOnce();
    noteReached();
    while (!queue.empty() && !outOfTime()) {
        const std::string hereId = queue.front();
        const Reached here = met.at(hereId);
        queue.pop_front();
        auto working = comeTo(here);
        if (!working) {
            if (std::getenv("CRAWL_LOG"))
                std::fprintf(stderr, "crawl: cannot come back to %s%s (on %s)\n", here.key.c_str(),
                             here.variant.c_str(), stateKey().c_str());
            continue;
        }
        ++screensMet_;
        int pages = 0;
        std::map<const UIView*, int> swiped;
        // A sheet of choices is tried by a few of them when each closes it
        // onto the screen beneath: the way back to the sheet is long.
        const bool sheet = here.key.starts_with("EntryKit::");
        std::map<std::string, int> choicesMade;
        // Whether a button of the sheet leads on past it: a confirm, whose
        // screen depends on which control opened the sheet.
        bool leadsOn = false;
        int covered = 0;
        // A variant tries again what its screen's other content tried.
        const auto triedKey = [&](const Control& c) { return c.signature() + here.variant; };
        for (;;) {
            if (outOfTime()) break;
            std::optional<Control> next;
            for (auto& c : controlsNow())
                if (!tried_.contains(triedKey(c)) && !denied(c) && (!here.choice || leadsAway_.contains(c.signature())) &&
                    !(sheet && choicesMade[c.owner + "|" + c.kind] >= kSheetChoices)) {
                    next = std::move(c);
                    break;
                }
            if (!next && covered < 5 && controlsNow().empty()) {
                // A toast over the whole screen takes every touch until it goes.
                ++covered;
                settle(1);
                continue;
            }
            if (!next && here.choice) break;
            if (!next) {
                // Every control in sight tried: what runs off the side, then
                // the rest of the screen, a page at a time.
                if (auto step = swipeOn(swiped)) {
                    if (stateKey() != here.key) break;
                    lookOnce();
                    working->push_back(*step);
                    continue;
                }
                if (pages >= kMaxPages) break;
                auto step = scrollOn();
                if (!step || stateKey() != here.key) break;
                lookOnce();
                ++pages;
                working->push_back(*step);
                continue;
            }
            tried_.insert(triedKey(*next));
            if (std::getenv("CRAWL_LOG"))
                std::fprintf(stderr, "crawl: %.1f on %s try %s\n", platform::RunLoop::now(), here.key.c_str(),
                             next->signature().c_str());
            act(*next);
            comeToRest();
            if (HasFatalFailure()) return;
            if (!inMode()) {
                // The touch changed the theme or the language (a switch of the
                // personal centre), or a visitor's registration logged in: it
                // is set back and not touched again.
                if (std::getenv("CRAWL_LOG")) std::fprintf(stderr, "crawl:   that changed the mode\n");
                restoreMode();
                if (!inMode()) {
                    ADD_FAILURE() << "\"" << next->words << "\" on " << next->owner << " logged the run out";
                    return;
                }
                if (!comeTo(here)) break;
                continue;
            }
            const std::string key = stateKey();
            // What the touch made of the screen a person reads: a tab page, a
            // form filled, a sheet opened, another screen.
            lookOnce();
            if (key == here.key) continue;
            if (sheet && key == here.from) ++choicesMade[next->owner + "|" + next->kind];
            leadsAway_.insert(next->signature());
            if (sheet && key != here.from && !key.starts_with("EntryKit::")) leadsOn = true;
            if (std::getenv("CRAWL_LOG")) std::fprintf(stderr, "crawl:   landed on %s\n", key.c_str());
            noteReached();
            const int depth = static_cast<int>(budget("CRAWL_DEPTH", mode_.depth));
            if (std::count_if(working->begin(), working->end(), [](const auto& s) { return !movesOnly(s); }) < depth) {
                // A few ways in are kept: one may not hold on the way back.
                auto way = *working;
                way.push_back(next->signature());
                if (auto& known = waysTo_[key]; known.size() < 3) known.push_back(way);
                auto words = wordsNow();
                std::string id = key;
                if (met.contains(key)) {
                    // The same screen showing content of another kind is met anew, a few times a key.
                    std::string like;
                    for (const auto& [name, screen] : met)
                        if (screen.key == key && alike(screen.words, words)) like = name;
                    // Every sheet of one kind shares a key, whichever screen opened it.
                    const int most = key.starts_with("EntryKit::") ? kSheetVariants : kVariants;
                    if (like.empty() && variants[key] < most)
                        id = key + "#" + std::to_string(++variants[key]);
                    else if (!like.empty())
                        id = like;
                    // A choice on a sheet that closed it onto a screen met
                    // before, now showing what was chosen (the futures account
                    // as the transfer's To): its ways on are tried again.
                    const bool putOff = dismissWords().contains(wordsOf(*next->view));
                    if (sheet && !key.starts_with("EntryKit::") && !putOff && chosen[key] < kChoiceVariants &&
                        std::none_of(met.begin(), met.end(), [&](const auto& m) {
                            return m.second.key == key && m.second.words == words;
                        })) {
                        id = key + "%" + std::to_string(++chosen[key]);
                        auto [at, fresh] = met.try_emplace(id, Reached{key, {way}, here.key, words, id.substr(key.size())});
                        at->second.choice = true;
                        if (fresh) queue.push_back(id);
                        id.clear();
                    }
                }
                if (id.empty()) {
                    if (!returnTo(here)) break;
                    continue;
                }
                auto [at, fresh] = met.try_emplace(
                    id, Reached{key, {}, here.key, std::move(words), id == key ? "" : id.substr(key.size())});
                if (fresh) queue.push_back(id);
                auto& ways = at->second.ways;
                if (ways.size() < 3) {
                    ways.push_back(std::move(way));
                    // The quickest way first: a pager's page waits for its turn.
                    std::stable_sort(ways.begin(), ways.end(),
                                     [](const auto& a, const auto& b) { return wayCost(a) < wayCost(b); });
                    if (id == key) tourWays_[key] = ways.front();
                }
            }
            if (!returnTo(here)) {
                if (std::getenv("CRAWL_LOG"))
                    std::fprintf(stderr, "crawl:   no way back to %s (on %s)\n", here.key.c_str(), stateKey().c_str());
                break;
            }
        }
        // A confirm opened by other controls too (the same warning before the
        // login password and the e-mail) leads on to another screen from
        // each: it is met again by each of its other ways.
        if (leadsOn && !here.choice && here.variant.find('<') == std::string::npos)
            for (std::size_t i = 1; i < here.ways.size(); ++i) {
                if (here.ways[i].empty() || here.ways[i].back() == here.ways.front().back()) continue;
                const std::string id = hereId + "<" + std::to_string(i);
                if (met.try_emplace(id, Reached{here.key, {here.ways[i]}, here.from, here.words,
                                                here.variant + "<" + std::to_string(i)})
                        .second)
                    queue.push_back(id);
            }
    }
    realBudgetSpent_ = std::chrono::steady_clock::now() - realStart_ >
                       std::chrono::duration<double>(budget("CRAWL_REAL_BUDGET", kRealBudget));
    cutShort_ = outOfTime();
}

}  // namespace journey
