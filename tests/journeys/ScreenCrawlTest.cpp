#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/journeys/Journey.hpp"

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/animation/AnimationSet.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/SipHash.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/PagerView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "tests/journeys/KnownScreenFaults.hpp"
#include "tests/journeys/ScreenClasses.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/language/LanguageTools.hpp"
#include "tradehall/base/settings/XUserDefault.hpp"
#include "tradehall/base/stores/UserInfoEntity.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {
namespace {

using platform::CGPoint;
using platform::CGRect;
using platform::UIView;

// Who uses the program, in which theme and language.
struct RunMode {
    bool demo;
    bool night;
    bool chinese;
};

// How far the crawl goes: taps from the root, and the clock it may spend.
constexpr int kMaxDepth = 6;
// Pages a screen is scrolled on to, after the first.
constexpr int kMaxPages = 3;
constexpr double kVirtualBudget = 3600;
// Choices of one kind a sheet is tried by, when each closes it onto a screen met before.
constexpr int kSheetChoices = 2;
// Seconds a pager that turns by itself takes to come round to a page again.
constexpr int kPagerRound = 40;
// However the clock runs, a run gives up after this long in real time, inside
// the watchdog's bound for the crawls; on a machine of any load the clock's
// budget ends a run first, so every run sees the same screens.
constexpr double kRealBudget = 240;

// Something on a screen a person can touch, and how the crawler finds it
// again: the screen that owns it, its kind, its words and its place.
struct Control {
    std::shared_ptr<UIView> view;
    std::string owner;
    std::string kind;
    std::string words;
    CGRect frame;
    bool field = false;
    std::string signature() const {
        char place[32];
        std::snprintf(place, sizeof place, "@%d,%d", int(frame.origin.x) / 8, int(frame.origin.y) / 8);
        return owner + "|" + kind + "|" + words + place;
    }
    std::string loose() const { return owner + "|" + kind + "|" + words; }
};

// A screen met, and the ways of touches from the root that reached it.
struct Reached {
    std::string key;
    std::vector<std::vector<std::string>> ways;
    // The screen it was first reached from.
    std::string from;
};

// Figures change from one look to the next; a control is the same with other figures.
std::string withoutFigures(const std::string& text) {
    std::string out;
    bool inFigure = false;
    for (const char c : text) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (digit || (inFigure && (c == '.' || c == ','))) {
            if (!inFigure) out += '#';
            inFigure = true;
            continue;
        }
        inFigure = false;
        out += c;
    }
    return out.size() > 40 ? out.substr(0, 40) : out;
}

std::string ownerOf(const UIView& view) {
    for (auto v = const_cast<UIView&>(view).shared_from_this(); v; v = v->superview())
        if (auto controller = v->viewController()) return controllerTypeName(*controller);
    return "window";
}

// The first words a view shows: its own, or those of the first text inside it.
std::string wordsOf(const UIView& view) {
    if (auto* label = dynamic_cast<const platform::UILabel*>(&view)) return label->text();
    if (auto* field = dynamic_cast<const platform::UITextField*>(&view)) return field->placeholder();
    if (auto* button = dynamic_cast<const platform::UIButton*>(&view); button && button->currentTitle())
        return *button->currentTitle();
    for (const auto& sub : view.subviews()) {
        if (sub->isHidden()) continue;
        if (auto words = wordsOf(*sub); !words.empty()) return words;
    }
    return {};
}

// An icon's own mark, the same on every run: a hash of its pixels.
std::string markOf(const platform::UIImage& image) {
    // The crawl marks every picture of every screen: hashed by the platform's
    // optimised hash, where a loop here would run unoptimised in debug builds.
    const auto& data = image.bitmap().data;
    const auto hash = platform::sipHash24({}, {reinterpret_cast<const char*>(data.data()), data.size()});
    char text[24];
    std::snprintf(text, sizeof text, "img:%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// What tells a control without words from the others: its first picture.
std::string pictureOf(const UIView& view) {
    if (auto* button = dynamic_cast<const platform::UIButton*>(&view)) {
        if (auto image = button->currentImage()) return markOf(*image);
        if (auto image = button->currentBackgroundImage()) return markOf(*image);
    }
    if (auto* image = dynamic_cast<const platform::UIImageView*>(&view); image && image->image())
        return markOf(*image->image());
    for (const auto& sub : view.subviews()) {
        if (sub->isHidden()) continue;
        if (auto mark = pictureOf(*sub); !mark.empty()) return mark;
    }
    return {};
}

// Whether any text a view shows holds a figure: a record, not a menu's item.
bool showsFigures(const UIView& view) {
    if (view.isHidden()) return false;
    if (auto* label = dynamic_cast<const platform::UILabel*>(&view))
        return label->text().find_first_of("0123456789") != std::string::npos;
    return std::any_of(view.subviews().begin(), view.subviews().end(),
                       [](const auto& sub) { return showsFigures(*sub); });
}

// How far the nearest pane holding the view has been swiped sideways: a row
// or a button a swipe brought to a place is another than the one there before.
std::string sideMark(const UIView& view) {
    for (auto v = const_cast<UIView&>(view).superview(); v; v = v->superview())
        if (auto pane = std::dynamic_pointer_cast<platform::UIScrollView>(v); pane && pane->contentOffset().x > 4)
            return "~" + std::to_string(static_cast<int>(pane->contentOffset().x) / 8);
    return {};
}

bool hasTapRecogniser(const UIView& view) {
    for (const auto& recogniser : view.gestureRecognizers())
        if (recogniser->enabled && dynamic_cast<const platform::UITapGestureRecognizer*>(recogniser.get())) return true;
    return false;
}

// Every screen a person reaches by touches from the program's root, in one
// run mode, breadth first: on each, every control not yet tried, then back.
class ScreenCrawl : public Journey {
protected:
    // Crawls in the mode and prints what it reached; `name` names the run's report.
    void crawl(const RunMode& mode, const std::string& name);

private:
    void explore(const RunMode& mode);
    void enterMode(const RunMode& mode);
    // The theme and language of the mode again, after a touch changed them.
    void restoreMode();
    bool inMode() const;
    // The screen a person is on, with the screens shown in it.
    std::string stateKey() const;
    // Every screen whose view shows now.
    std::vector<std::shared_ptr<platform::UIViewController>> shownScreens() const;
    void noteReached();
    std::vector<Control> controlsNow() const;
    bool denied(const Control& control) const;
    // Taps the control, or fills the field with a value it takes.
    void act(const Control& control);
    std::string valueFor(const platform::UITextField& field);
    // The empty fields of the control's screen, each with its value.
    void fillEmptyFields(const Control& control);
    // Back to the root: the tab bar on its first tab with nothing over it.
    bool toRoot();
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
    std::optional<std::string> swipeOn(std::map<const UIView*, int>& swiped);
    bool swipe(const std::string& step);
    // Until what a touch set moving has stopped: a screen sliding in, a sheet rising.
    void comeToRest();
    void report(const std::string& name);

    RunMode mode_{};
    std::set<std::string> denied_;
    std::set<std::string> tried_;
    std::set<std::string> reachedClasses_;
    std::set<std::string> reachedTypes_;
    double startedAt_ = 0;
    std::chrono::steady_clock::time_point realStart_;
    bool realBudgetSpent_ = false;
    // Whether a bound ended the crawl before it had been everywhere it could go.
    bool cutShort_ = false;
    int screensMet_ = 0;
};

void ScreenCrawl::enterMode(const RunMode& mode) {
    mode_ = mode;
    if (mode.demo) {
        tap(*tabs()->itemButtons()[4]);
        logInAsDemo();
        ASSERT_FALSE(HasFatalFailure());
    }
    restoreMode();
    ASSERT_TRUE(inMode()) << "the program did not start in the theme and language chosen";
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

std::vector<Control> ScreenCrawl::controlsNow() const {
    // Every view shown that a touch can act on, with where it shows.
    std::vector<std::pair<std::shared_ptr<UIView>, CGRect>> candidates;
    std::set<const UIView*> firstRows;
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        // A list of records is tried by its first row; a menu (a few rows of
        // words alone), a strip of tabs or a page of sections row by row.
        std::vector<std::shared_ptr<UIView>> cells;
        bool inOneLine = false;
        if (auto table = std::dynamic_pointer_cast<platform::UITableView>(view)) {
            for (const auto& cell : table->visibleCells()) cells.push_back(cell);
        } else if (auto collection = std::dynamic_pointer_cast<platform::UICollectionView>(view)) {
            for (const auto& cell : collection->visibleCells()) cells.push_back(cell);
            inOneLine = true;
        }
        if (!cells.empty()) {
            std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
                return a->frame().origin.y < b->frame().origin.y ||
                       (a->frame().origin.y == b->frame().origin.y && a->frame().origin.x < b->frame().origin.x);
            });
            inOneLine = inOneLine && std::all_of(cells.begin(), cells.end(), [&](const auto& c) {
                            return std::abs(c->frame().origin.y - cells.front()->frame().origin.y) < 1;
                        });
            // A menu's row may show a figure beside its words (a version, a
            // cache's size); a list of records shows them on nearly every row.
            const auto withFigures =
                std::count_if(cells.begin(), cells.end(), [](const auto& c) { return showsFigures(*c); });
            const bool menu = cells.size() <= 15 && withFigures * 3 < static_cast<long>(cells.size());
            const std::string firstKind = platform::viewTypeName(cells.front().get());
            const bool sections = std::any_of(cells.begin(), cells.end(), [&](const auto& c) {
                return platform::viewTypeName(c.get()) != firstKind;
            });
            for (std::size_t i = 0; i < cells.size() && (inOneLine || menu || sections || i == 0); ++i)
                firstRows.insert(cells[i].get());
        }
        const bool row = dynamic_cast<platform::UITableViewCell*>(view.get()) ||
                         dynamic_cast<platform::UICollectionViewCell*>(view.get());
        // The other rows of a list are not tried, nor anything in them.
        if (row && !firstRows.contains(view.get())) return;
        // A list or a scrolling pane is not one control: what it holds is.
        const bool pane = dynamic_cast<platform::UIScrollView*>(view.get()) != nullptr;
        // A strip of titles takes the touch on its pane and picks the title
        // under it: each title is a control of its own.
        const auto holder = view->superview();
        const bool title = holder && dynamic_cast<platform::UIScrollView*>(holder.get()) && hasTapRecogniser(*holder) &&
                           !wordsOf(*view).empty();
        const bool touchable =
            !pane && (row || title || hasTapRecogniser(*view) || dynamic_cast<platform::UIControl*>(view.get()));
        if (touchable && view->isUserInteractionEnabled()) {
            const CGRect f = shownFrame(*view);
            if (f.size.width >= 4 && f.size.height >= 4) candidates.push_back({view, f});
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    for (const auto& window : platform::UIApplication::shared().windows()) walk(window);

    std::vector<Control> out;
    for (const auto& [view, f] : candidates) {
        // A touch at its middle must reach it: nothing covers it there.
        auto hit = viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        if (!hit || !related(hit.get(), view.get())) continue;
        if (auto control = std::dynamic_pointer_cast<platform::UIControl>(view); control && !control->isEnabled())
            continue;
        const bool row = dynamic_cast<platform::UITableViewCell*>(view.get()) ||
                         dynamic_cast<platform::UICollectionViewCell*>(view.get());
        std::string words = row ? std::string("row") : withoutFigures(wordsOf(*view));
        if (words.empty()) words = pictureOf(*view);
        words += sideMark(*view);
        Control c{view, ownerOf(*view), platform::viewTypeName(view.get()), std::move(words), f};
        c.field = std::dynamic_pointer_cast<platform::UITextField>(view) != nullptr;
        out.push_back(std::move(c));
    }
    // In reading order: a form's fields come before its button.
    std::stable_sort(out.begin(), out.end(), [](const Control& a, const Control& b) {
        if (std::abs(a.frame.origin.y - b.frame.origin.y) > 4) return a.frame.origin.y < b.frame.origin.y;
        return a.frame.origin.x < b.frame.origin.x;
    });
    return out;
}

bool ScreenCrawl::denied(const Control& control) const {
    const std::string words = wordsOf(*control.view);
    if (denied_.contains(words)) return true;
    // The line switcher's lines: another line is another exchange.
    const std::string line = Tradehall::LanguageTools::getString("customSetting_action_host");
    return !line.empty() && words.starts_with(line);
}

std::string ScreenCrawl::valueFor(const platform::UITextField& field) {
    using K = platform::UIKeyboardType;
    const std::string hint = field.placeholder();
    const auto says = [&](const char* key) {
        const std::string text = Tradehall::LanguageTools::getString(key);
        return !text.empty() && hint.find(text) != std::string::npos;
    };
    if (field.isSecureTextEntry()) return std::string(ExchangeSim::AccountEndpoints::kDemoPassword);
    if (field.keyboardType() == K::emailAddress || hint.find('@') != std::string::npos || says("login_text_email"))
        // Logged out, an address the exchange does not know: the crawl must not log in.
        return mode_.demo ? std::string(ExchangeSim::AccountEndpoints::kDemoEmail) : "visitor@trovane.example";
    if (field.keyboardType() == K::webSearch || says("common_text_search")) return "BTC";
    // An address the exchange takes, as a person pastes one: another holder's deposit address.
    if (says("withdraw_tip_addressEmpty") || says("withdraw_text_address"))
        return exchange().wallet().depositAddress("crawl-payee", "USDT").first;
    return "1";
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
        if (field->text().empty()) type(valueFor(*field));
    }
}

void ScreenCrawl::act(const Control& control) {
    // Once a field of the screen was tried, its form is filled first: the
    // tried signatures are sorted, so the first at or after the prefix tells.
    const std::string fieldTried = control.owner + "|platform::UITextField|";
    const auto triedField = tried_.lower_bound(fieldTried);
    if (!control.field && triedField != tried_.end() && triedField->starts_with(fieldTried))
        fillEmptyFields(control);
    // The screen was read when the crawl came to it: a touch needs no second look.
    const CGRect f = shownFrame(*control.view);
    tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
    if (!control.field) return;
    auto field = std::static_pointer_cast<platform::UITextField>(control.view);
    if (!field->text().empty()) return;
    type(valueFor(*field));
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
            tap(*tabs()->itemButtons()[0]);
            settle(1);
            continue;
        }
        if (!closeOverlay() && !dismissPrompt()) {
            back();
            comeToRest();
        }
    }
    if (atRoot()) return true;
    // Stuck: close the program and start it again, as a person would.
    if (std::getenv("CRAWL_LOG")) std::fprintf(stderr, "crawl: stuck on %s, starting again\n", stateKey().c_str());
    restartProgram();
    settle(1);
    return atRoot();
}

namespace {

constexpr std::string_view kScrollStep = "scroll|";

// The tallest pane of the screen in front that can scroll further down.
std::shared_ptr<platform::UIScrollView> paneToScroll() {
    std::shared_ptr<platform::UIScrollView> best;
    double bestArea = 0;
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        if (auto pane = std::dynamic_pointer_cast<platform::UIScrollView>(view)) {
            const CGRect f = shownFrame(*pane);
            const double more = pane->contentSize().height - pane->contentOffset().y - pane->bounds().size.height;
            auto hit = viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
            if (more > 40 && f.size.height > 200 && hit && related(hit.get(), pane.get()) &&
                f.size.width * f.size.height > bestArea) {
                best = pane;
                bestArea = f.size.width * f.size.height;
            }
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    auto windows = platform::UIApplication::shared().windows();
    if (!windows.empty()) walk(windows.back());
    return best;
}

constexpr std::string_view kSwipeStep = "swipe|";
// Swipes one strip takes in a visit: a pager's pages, a strip's screenfuls.
constexpr int kMaxSwipes = 4;

// About how long a way takes to follow, in touches: a page of a pager that
// turns by itself is waited for, half its round on the whole.
int wayCost(const std::vector<std::string>& way) {
    return static_cast<int>(way.size()) +
           static_cast<int>(std::count_if(
               way.begin(), way.end(),
               [](const std::string& step) { return step.find("|platform::PagerView|") != std::string::npos; })) *
               kPagerRound / 2;
}

// Whether a step of a way moves a pane rather than touching a control.
bool movesOnly(const std::string& step) {
    return step.starts_with(kScrollStep) || step.starts_with(kSwipeStep);
}

// Every view of the screen in front that runs off its side and a sideways
// swipe moves on: a scrolling strip with more to the right, or a pager of
// more than one page.
struct SideStrip {
    std::shared_ptr<UIView> view;
    std::string step;
    int pagesLeft;
};

std::vector<SideStrip> sideStrips() {
    std::vector<SideStrip> out;
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        int pagesLeft = 0;
        if (auto pane = std::dynamic_pointer_cast<platform::UIScrollView>(view); pane && pane->isScrollEnabled()) {
            const double width = pane->bounds().size.width;
            const double more = pane->contentSize().width - pane->contentOffset().x - width;
            if (more > 20 && width > 0) pagesLeft = static_cast<int>(std::ceil(more / (width * 0.6)));
        } else if (auto pager = std::dynamic_pointer_cast<platform::PagerView>(view);
                   pager && pager->isScrollEnabled &&
                   pager->scrollDirection == platform::PagerView::ScrollDirection::horizontal) {
            pagesLeft = pager->numberOfItems() - 1;
        }
        const CGRect f = shownFrame(*view);
        if (pagesLeft > 0 && f.size.width >= 150 && f.size.height >= 20) {
            auto hit = viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
            if (hit && related(hit.get(), view.get())) {
                char place[32];
                std::snprintf(place, sizeof place, "@%d,%d", int(f.origin.x) / 8, int(f.origin.y) / 8);
                out.push_back(
                    {view, std::string(kSwipeStep) + ownerOf(*view) + "|" + platform::viewTypeName(view.get()) + place,
                     pagesLeft});
            }
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    auto windows = platform::UIApplication::shared().windows();
    if (!windows.empty()) walk(windows.back());
    return out;
}

}  // namespace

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
        // A pager that turns by itself comes round to the page again.
        for (int i = 0; !control && i < kPagerRound && signature.find("|platform::PagerView|") != std::string::npos;
             ++i) {
            settle(1);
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

std::optional<std::vector<std::string>> ScreenCrawl::comeTo(const Reached& screen) {
    if (stateKey() == screen.key) return screen.ways.front();
    for (const auto& way : screen.ways)
        if (follow(way) && stateKey() == screen.key) return way;
    // What the program kept of the tour (a page chosen, a list scrolled) can
    // lead a way elsewhere: once more from a fresh start, as it was found.
    restartProgram();
    settle(1);
    for (const auto& way : screen.ways)
        if (follow(way) && stateKey() == screen.key) return way;
    return std::nullopt;
}

bool ScreenCrawl::dismissPrompt() {
    // A prompt that a touch beside does not close is put off by its own button, as a person would.
    std::set<std::string> putOff;
    for (const char* key : {"kyc_common_button_later", "common_action_cancelUpgrade", "safety_action_faceIdNextTime",
                            "common_action_cancel", "common_text_close"})
        putOff.insert(Tradehall::LanguageTools::getString(key));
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
    if (stateKey() == screen.key) return true;
    if (closeOverlay() && stateKey() == screen.key) return true;
    // Escape goes back from a pushed or presented screen; a tab has nowhere to go back to.
    auto bar = tabs();
    auto window = app ? app->window() : nullptr;
    if (!(bar && window && window->frontViewController() == bar->selectedViewController())) {
        back();
        comeToRest();
        if (stateKey() == screen.key) return true;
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

// CRAWL_BUDGET=<seconds of the clock> and CRAWL_REAL_BUDGET=<real seconds> set
// a deeper crawl by hand (with TRADEHALL_TEST_WATCHDOG raised past it).
double budget(const char* variable, double fallback) {
    const char* text = std::getenv(variable);
    return text && *text ? std::atof(text) : fallback;
}

bool ScreenCrawl::outOfTime() const {
    static const double clock = budget("CRAWL_BUDGET", kVirtualBudget);
    static const double real = budget("CRAWL_REAL_BUDGET", kRealBudget);
    if (platform::RunLoop::now() - startedAt_ > clock) return true;
    return std::chrono::steady_clock::now() - realStart_ > std::chrono::duration<double>(real);
}

void ScreenCrawl::crawl(const RunMode& mode, const std::string& name) {
    explore(mode);
    if (app) look();
    report(name);
    // The web pages go while the program runs, not as the test takes it down.
    if (app && toRoot()) settle(1);
}

void ScreenCrawl::explore(const RunMode& mode) {
    enterMode(mode);
    ASSERT_FALSE(HasFatalFailure());
    startedAt_ = platform::RunLoop::now();
    realStart_ = std::chrono::steady_clock::now();
    ASSERT_TRUE(toRoot()) << screen();
    std::deque<std::string> queue{stateKey()};
    std::map<std::string, Reached> met{{queue.front(), {queue.front(), {{}}}}};
    look();
    noteReached();
    while (!queue.empty() && !outOfTime()) {
        const Reached here = met.at(queue.front());
        queue.pop_front();
        auto working = comeTo(here);
        if (!working) {
            if (std::getenv("CRAWL_LOG"))
                std::fprintf(stderr, "crawl: cannot come back to %s (on %s)\n", here.key.c_str(), stateKey().c_str());
            continue;
        }
        ++screensMet_;
        int pages = 0;
        std::map<const UIView*, int> swiped;
        // A sheet of choices is tried by a few of them when each closes it
        // onto the screen beneath: the way back to the sheet is long.
        const bool sheet = here.key.starts_with("EntryKit::");
        std::map<std::string, int> choicesMade;
        int covered = 0;
        for (;;) {
            if (outOfTime()) break;
            std::optional<Control> next;
            for (auto& c : controlsNow())
                if (!tried_.contains(c.signature()) && !denied(c) &&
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
            if (!next) {
                // Every control in sight tried: what runs off the side, then
                // the rest of the screen, a page at a time.
                if (auto step = swipeOn(swiped)) {
                    if (stateKey() != here.key) break;
                    working->push_back(*step);
                    continue;
                }
                if (pages >= kMaxPages) break;
                auto step = scrollOn();
                if (!step || stateKey() != here.key) break;
                ++pages;
                working->push_back(*step);
                continue;
            }
            tried_.insert(next->signature());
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
            if (key == here.key) continue;
            if (sheet && key == here.from) ++choicesMade[next->owner + "|" + next->kind];
            if (std::getenv("CRAWL_LOG")) std::fprintf(stderr, "crawl:   landed on %s\n", key.c_str());
            look();
            noteReached();
            if (std::count_if(working->begin(), working->end(), [](const auto& s) { return !movesOnly(s); }) <
                kMaxDepth) {
                // A few ways in are kept: one may not hold on the way back.
                auto way = *working;
                way.push_back(next->signature());
                auto [at, fresh] = met.try_emplace(key, Reached{key, {}, here.key});
                if (fresh) queue.push_back(key);
                auto& ways = at->second.ways;
                if (ways.size() < 3) {
                    ways.push_back(std::move(way));
                    // The quickest way first: a pager's page waits for its turn.
                    std::stable_sort(ways.begin(), ways.end(),
                                     [](const auto& a, const auto& b) { return wayCost(a) < wayCost(b); });
                }
            }
            if (!returnTo(here)) {
                if (std::getenv("CRAWL_LOG"))
                    std::fprintf(stderr, "crawl:   no way back to %s (on %s)\n", here.key.c_str(), stateKey().c_str());
                break;
            }
        }
    }
    realBudgetSpent_ = std::chrono::steady_clock::now() - realStart_ >
                       std::chrono::duration<double>(budget("CRAWL_REAL_BUDGET", kRealBudget));
    cutShort_ = outOfTime();
}

// Why a screen class is out of a crawl's reach, as `UnreachedScreens.txt`
// beside the journeys says: the runs it holds for, the class, the reason.
struct UnreachedReason {
    std::string runs;
    std::string screen;
    std::string reason;
    int line = 0;
};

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
        const auto first = content.find('|');
        const auto second = first == std::string::npos ? first : content.find('|', first + 1);
        UnreachedReason entry{
            crawlTrimmed(content.substr(0, first)), crawlTrimmed(content.substr(first + 1, second - first - 1)),
            second == std::string::npos ? std::string() : crawlTrimmed(content.substr(second + 1)), number};
        EXPECT_FALSE(entry.runs.empty() || entry.screen.empty() || entry.reason.empty())
            << "UnreachedScreens.txt line " << number << " is no entry: " << content;
        out.push_back(std::move(entry));
    }
    EXPECT_FALSE(out.empty()) << "UnreachedScreens.txt is missing or empty";
    return out;
}

void ScreenCrawl::report(const std::string& name) {
    const auto reasons = unreachedReasons();
    const auto reasonFor = [&](const std::string& screen) -> const UnreachedReason* {
        for (const auto& entry : reasons)
            if (KnownScreenFaults::matches(entry.runs, name) && KnownScreenFaults::matches(entry.screen, screen))
                return &entry;
        return nullptr;
    };
    std::vector<std::string> never;
    for (const auto& kind : screenClasses())
        if (!reachedClasses_.contains(kind.name)) never.push_back(kind.name);
    const char* folder = std::getenv("CRAWL_REPORT_DIR");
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
            reachedClasses_.contains(entry.screen))
            std::printf("ScreenCrawl %s reached %s, which UnreachedScreens.txt line %d says it does not\n",
                        name.c_str(), entry.screen.c_str(), entry.line);
    std::string missing;
    for (const auto& n : unexplained) missing += "\n  " + n;
    // A crawl that went everywhere it could knows what it cannot reach; where
    // a bound stopped one first is a matter of its clock, and only said.
    if (!unexplained.empty() && !cutShort_)
        ADD_FAILURE() << unexplained.size() << " classes the crawl never reached have no reason in "
                      << "UnreachedScreens.txt:" << missing;
    else if (!unexplained.empty())
        std::printf("ScreenCrawl %s, stopped by its bounds, never reached these, and no reason says why:%s\n",
                    name.c_str(), missing.c_str());
    std::printf("ScreenCrawl %s: %d screens met, %zu controls tried, %.0f s of the clock%s; unreached classes in %s\n",
                name.c_str(), screensMet_, tried_.size(), platform::RunLoop::now() - startedAt_,
                realBudgetSpent_ ? " (stopped by the real-time bound)"
                : cutShort_      ? " (stopped by its clock)"
                                 : "",
                file.c_str());
    std::printf("screens reached: %zu of %zu; audit faults: %zu\n", reachedClasses_.size(), screenClasses().size(),
                checks.faults().size());
    std::fflush(stdout);
}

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
