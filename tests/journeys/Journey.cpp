#include "tests/journeys/Journey.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <utility>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/security/Security.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/web/WebPages.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/animation/AnimationSet.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/services/WKWebView.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UITextView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/journeys/FigureChecks.hpp"
#include "tests/journeys/LanguageCheck.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/SecondReader.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/hud/EXCustomToast.hpp"
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/security/GesstureAlertVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

using platform::CGPoint;
using platform::CGRect;
using platform::RunLoop;
using platform::UIView;

namespace {

// A step of the clock, and the real time an exchange over the wire gets to
// answer in it.
constexpr double kStep = 0.05;
constexpr double kRealSlice = 0.004;
// However far the clock runs, a journey waits no longer than this in real
// time; nor does a step for the work other threads have under way.
constexpr double kRealBound = 30;
// The real time the web engine gets to act on the page in front.
constexpr double kEngineBound = 10;
// The real time a page gets to load before a look judges it (a loaded
// machine's engine is slow to start), and then to draw and come out from
// under its loading overlay (as slow there: two busy cores took more than
// the engine's bound to draw a document given as HTML).
constexpr double kPageLoadBound = kRealBound;
constexpr double kPageDrawBound = kRealBound;

// The web view of the screen in front: the topmost one on screen.
std::shared_ptr<platform::WKWebView> frontWebView() {
    std::shared_ptr<platform::WKWebView> found;
    auto windows = platform::UIApplication::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend() && !found; ++it) {
        std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
            if (view->isHidden() || view->alpha() < 0.01) return;
            if (auto web = std::dynamic_pointer_cast<platform::WKWebView>(view)) found = web;
            for (const auto& sub : view->subviews()) walk(sub);
        };
        walk(*it);
    }
    return found;
}

// The text a view shows by itself, "" for none.
std::string textOf(const UIView& view) {
    if (auto* label = dynamic_cast<const platform::UILabel*>(&view)) return label->text();
    if (auto* field = dynamic_cast<const platform::UITextField*>(&view))
        return field->text().empty() ? field->placeholder() : field->displayedText();
    // A message in a text view is read as a label's is (an alert's, a note's).
    if (auto* text = dynamic_cast<const platform::UITextView*>(&view)) return text->text();
    return {};
}

CGPoint middle(const CGRect& r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

}  // namespace

Journey::Journey() {
    // A journey's second reader reads its web pages; the crawls read more,
    // and a run by hand what JOURNEY_READER asks.
    checks.setReaderReach(SecondReader::reachAsked().value_or(ReaderReach::pages));
}
Journey::~Journey() = default;

void Journey::SetUp() {
    checks.listen();
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        checks.setTest(std::string(info->test_suite_name()) + "." + info->name());
    missingSeen_ = platform::UIImage::missingImageNames().size();
    exchange_ =
        std::make_unique<ExchangeSim::Exchange>(ExchangeSim::ExchangeOptions{.seed = 7, .overTheWire = overTheWire});
    std::string error;
    ASSERT_TRUE(exchange_->start(&error)) << error;
    // Its coins and currencies are codes the screens show in capitals in every language.
    LanguageCheck::addExchangeCodes(exchange_->catalogue().coins());
    LanguageCheck::addExchangeCodes(exchange_->catalogue().fiats());
    dataDir_ = testsupport::makeTempDir("journey").string();
    startProgram();
}

void Journey::startProgram() {
    Tradehall::AppOptions options;
    options.server = exchange_->httpUrl();
    options.dataDir = dataDir_;
    options.headless = true;
    app = std::make_unique<Tradehall::Application>(options);
    noteDue_ = true;
    app->start();
    // The launch screen, then the tab bar.
    ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }, 10)) << "the root never came up";
    settle(1);
}

void Journey::TearDown() {
    if (!window_.pixels.empty()) platform::AnimationDriver::shared().setFrameHandler({});
    if (app) look();
    if (app) expectNoStrayMoneyRequests();
    if (exchange_) expectNoRefusedPages();
    if (app) app->stop();
    app.reset();
    if (exchange_) exchange_->stop();
    if (exchange_) expectSoundBooks();
    checks.stopListening();
    // JOURNEY_AUDIT=1 lists every fault the audit found, known or not, as an
    // entry of the known list would name it (scripts/known-screen-faults reads them).
    if (std::getenv("JOURNEY_AUDIT"))
        for (const auto& fault : checks.faults())
            std::fprintf(stderr, "screen fault: %s | %s | %s | %s | %s\n", checks.test().c_str(), fault.rule.c_str(),
                         fault.screen.c_str(), fault.view.c_str(), KnownScreenFaults::oneLine(fault.text).c_str());
    if (std::getenv("JOURNEY_AUDIT"))
        std::fprintf(stderr, "labels read: %ld of %ld with a visible part, over %ld looks\n", checks.labelsRead(),
                     checks.labelsShown(), checks.looks());
    for (const auto& problem : checks.problems()) ADD_FAILURE() << problem;
}

// Every money request the program tried went through the money-action
// component: any other path was refused, and is a fault of its screen.
void Journey::expectNoStrayMoneyRequests() {
    for (const auto& stray : Keelbase::MoneyGate::current().strays())
        ADD_FAILURE() << "a money request outside the money-action component: " << stray;
}

// Every page the program opened was one the exchange serves: a refused one
// shows a person the exchange's error.
void Journey::expectNoRefusedPages() {
    for (const auto& [page, why] : exchange_->webPages().refusals())
        ADD_FAILURE() << "the exchange refused the page " << page.path << "?" << page.query << ": " << why;
}

// Every request that moved money left the exchange's books adding up.
void Journey::expectSoundBooks() {
    for (const auto& violation : exchange_->ledger().violations()) ADD_FAILURE() << "ledger: " << violation;
}

void Journey::restartExchange() {
    stopExchange();
    startExchangeAgain();
}

void Journey::stopExchange() {
    stoppedPort_ = exchange_->port();
    exchange_->stop();
    expectSoundBooks();
}

void Journey::startExchangeAgain() {
    const auto port = stoppedPort_;
    exchange_.reset();
    exchange_ = std::make_unique<ExchangeSim::Exchange>(
        ExchangeSim::ExchangeOptions{.port = port, .seed = 7, .overTheWire = overTheWire});
    std::string error;
    // The old socket may linger a moment in the kernel.
    for (int i = 0; i < 100 && !exchange_->start(&error); ++i) RunLoop::runUntil([] { return false; }, 0.05);
    ASSERT_EQ(exchange_->port(), port) << error;
    mark_ = 0;
}

void Journey::restartProgram(bool lookFirst) {
    if (lookFirst) look();
    app->stop();
    app.reset();
    startProgram();
}

void Journey::startAnew() {
    look();
    app->stop();
    app.reset();
    dataDir_ = testsupport::makeTempDir("journey").string();
    startProgram();
}

std::vector<ExchangeSim::ReceivedRequest> Journey::received(std::string_view path) const {
    const std::string rooted = "/" + std::string(path);
    return exchange_->server().router().received([&](const ExchangeSim::ReceivedRequest& request) {
        return request.arrival > mark_ && (path.empty() || request.path == path || request.path == rooted);
    });
}

void Journey::mark() {
    mark_ = exchange_->server().router().arrivals();
}

void Journey::settle(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kStep) {
        RunLoop::advance(kStep);
        // What the step brought (replies, frames) and what it handed to other
        // threads comes back at this moment of the clock. A connection over
        // the wire never comes to rest: it gets its slice.
        const bool wire = overTheWire || RunLoop::outsideWork().open > 0;
        RunLoop::runUntilQuiet(wire ? kRealSlice : kRealBound);
        takeDamage();
        // A message that came, changed or went drew something: at a step
        // that drew nothing, the messages shown are those noted already.
        if (watchingMessages_ && std::exchange(noteDue_, false)) noteMessages();
        if (progresshud::ProgressHUD::appearances() != toastsLooked_ && app && !looking_) lookAtToast();
    }
}

void Journey::lookAtToast() {
    // A toast is read while it shows (the look waits for it to come in
    // whole): what it says passes in a second or two, and a look at the next
    // touch misses it.
    const auto hud = onScreen<progresshud::ProgressHUD>([](const progresshud::ProgressHUD& shown) {
        return shown.label() && !shown.label()->text().empty();
    });
    // Once it has come in whole and the screen under it rests; a screen
    // that keeps moving is left to the next look.
    if (hud) {
        const double since = RunLoop::now() - hud->shownAt();
        const bool resting = platform::AnimationDriver::shared().runningSets() == 0;
        if (since < hud->animationDuration + kStep || (!resting && since < 1.5)) return;
        if (!resting) {
            toastsLooked_ = progresshud::ProgressHUD::appearances();
            return;
        }
    }
    toastsLooked_ = progresshud::ProgressHUD::appearances();
    // Looked at as it is, within the step: a wait for the screen to rest
    // would move the clock of whatever the journey waits for.
    if (!hud) return;
    looking_ = true;
    lookNow(false);
    looking_ = false;
}

void Journey::watchMessages() {
    watchingMessages_ = true;
    messagesSeen.clear();
    noteMessages();
}

namespace {

// The text of a message over the screen: the kit's toast or the program's
// full-window one; none for any other view, or while it still fades in.
std::optional<std::string> messageOf(const std::shared_ptr<platform::UIView>& view, bool whole) {
    if (whole && view->alpha() < 1) return std::nullopt;
    if (auto hud = std::dynamic_pointer_cast<progresshud::ProgressHUD>(view); hud && hud->label())
        return hud->label()->text();
    if (auto toast = std::dynamic_pointer_cast<Tradehall::EXCustomToast>(view)) return toast->content()->text();
    return std::nullopt;
}

}  // namespace

void Journey::noteMessages() {
    visitShown([&](const std::shared_ptr<platform::UIView>& view) {
        if (auto text = messageOf(view, false)) messagesSeen.insert(*text);
    });
}

void Journey::takeDamage() {
    const auto damage = host_.takeDamage();
    const bool frame = std::exchange(animationFrame_, false);
    if (frame || damage.full || !damage.rect.isEmpty()) noteDue_ = true;
    if (window_.pixels.empty() || (!frame && !damage.full && damage.rect.isEmpty())) return;
    auto* pixels = reinterpret_cast<std::uint8_t*>(window_.pixels.data());
    if (frame || damage.full) {
        host_.paint(pixels, window_.width, window_.height, window_.width * 4, window_.scale);
    } else {
        // Whole pixels, as the window host takes them.
        const double k = window_.scale;
        const double x0 = std::floor(damage.rect.origin.x * k), y0 = std::floor(damage.rect.origin.y * k);
        const double x1 = std::ceil(damage.rect.maxX() * k), y1 = std::ceil(damage.rect.maxY() * k);
        host_.paintRect(pixels, window_.width, window_.height, window_.width * 4, k,
                        {x0 / k, y0 / k, (x1 - x0) / k, (y1 - y0) / k});
    }
}

void Journey::keepWindowPicture(double scale) {
    // A window repaints whole on every frame of an animation.
    platform::AnimationDriver::shared().setFrameHandler([this] { animationFrame_ = true; });
    host_.takeDamage();
    noteDue_ = true;
    window_ = picture(scale);
}

bool Journey::waitUntil(const std::function<bool()>& done, double seconds) {
    // What a page in front does next (a tapped link, a script's call) comes
    // from the engine, in real time.
    if (frontWebView()) return waitInRealTime(done, std::max(seconds, kEngineBound));
    const auto start = std::chrono::steady_clock::now();
    for (double t = 0; t <= seconds; t += kStep) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kRealBound)) break;
        settle(kStep);
    }
    return done();
}

namespace {

// One shown view and what it holds, front-most first, until `visit` says it
// is done. Walked every step of a wait on what shows, so the subviews are
// read in place rather than copied; a visit that changes a list (none
// should) has the rest of it walked from a copy as it then stands.
bool walkShown(const std::shared_ptr<UIView>& view, const std::function<bool(const std::shared_ptr<UIView>&)>& visit) {
    if (view->isHidden() || view->alpha() < 0.01) return false;
    if (visit(view)) return true;
    const auto& subs = view->subviews();
    for (std::size_t n = subs.size(); n-- > 0;) {
        const auto sub = subs[n];
        if (walkShown(sub, visit)) return true;
        if (n < subs.size() && subs[n] == sub) continue;
        std::vector<std::shared_ptr<UIView>> rest(subs.begin(), subs.begin() + std::min(n, subs.size()));
        for (auto s = rest.rbegin(); s != rest.rend(); ++s)
            if ((*s)->superview().get() == view.get() && walkShown(*s, visit)) return true;
        return false;
    }
    return false;
}

}  // namespace

void Journey::visitShown(const std::function<void(const std::shared_ptr<UIView>&)>& visit) const {
    visitShownUntil([&](const std::shared_ptr<UIView>& view) {
        visit(view);
        return false;
    });
}

void Journey::visitShownUntil(const std::function<bool(const std::shared_ptr<UIView>&)>& visit) const {
    const auto windows = platform::UIApplication::shared().windows();
    // Topmost window first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (walkShown(*it, visit)) return;
}

std::vector<Shown> Journey::shown() const {
    std::vector<Shown> out;
    visitShown([&](const std::shared_ptr<UIView>& view) {
        std::string text = textOf(*view);
        if (text.empty() || shownAlpha(*view) < 0.05) return;
        const CGRect r = shownFrame(*view);
        if (r.size.width < 1 || r.size.height < 1) return;
        out.push_back({std::move(text), r, view});
    });
    return out;
}

std::vector<Shown> Journey::find(std::string_view text, bool part) const {
    // What `shown()` holds of the text, without placing every other text
    // first: a wait asks this at every step.
    std::vector<Shown> matching;
    visitShown([&](const std::shared_ptr<UIView>& view) {
        std::string own = textOf(*view);
        if (own.empty() || !(part ? own.find(text) != std::string::npos : own == text)) return;
        if (shownAlpha(*view) < 0.05) return;
        const CGRect r = shownFrame(*view);
        if (r.size.width < 1 || r.size.height < 1) return;
        matching.push_back({std::move(own), r, view});
    });
    std::vector<Shown> reachable, covered;
    for (auto& s : matching) {
        // A text under another view (a mask, a sheet) is not what a finger reaches first.
        auto hit = viewTouchedAt(middle(s.frame));
        (hit && related(hit.get(), s.view.get()) ? reachable : covered).push_back(std::move(s));
    }
    reachable.insert(reachable.end(), covered.begin(), covered.end());
    return reachable;
}

bool Journey::showsSoon(std::string_view text, double seconds, bool part) {
    return waitUntil([&] { return shows(text, part); }, seconds);
}

bool Journey::toastSoon(std::string_view text, double seconds) {
    const bool up = waitUntil(
        [&] {
            bool found = false;
            visitShownUntil(
                [&](const std::shared_ptr<platform::UIView>& view) { return found = messageOf(view, true) == text; });
            return found;
        },
        seconds);
    if (up) look();
    return up;
}

bool Journey::showsFieldSoon(std::string_view placeholder, double seconds) {
    return waitUntil(
        [&] {
            return onScreen<platform::UITextField>(
                       [&](const platform::UITextField& f) { return f.placeholder() == placeholder; }) != nullptr;
        },
        seconds);
}

std::string Journey::screen() const {
    std::ostringstream out;
    for (const auto& s : shown())
        out << "  \"" << s.text << "\" at (" << s.frame.origin.x << ", " << s.frame.origin.y << ") "
            << s.frame.size.width << "x" << s.frame.size.height << "\n";
    return out.str();
}

std::shared_ptr<platform::UINavigationController> Journey::rootNavigation() const {
    // A theme or language change puts a new root into the window; the
    // start-up's stays with the delegate.
    auto window = platform::UIApplication::shared().keyWindow();
    if (auto root = window ? std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController())
                           : nullptr)
        return root;
    auto delegate = app ? app->delegate() : nullptr;
    return delegate ? delegate->navController : nullptr;
}

std::shared_ptr<Tradehall::TabbarController> Journey::tabs() const {
    auto nav = rootNavigation();
    if (!nav || nav->viewControllers().empty()) return nullptr;
    return std::dynamic_pointer_cast<Tradehall::TabbarController>(nav->viewControllers().front());
}

std::shared_ptr<platform::UIViewController> Journey::frontController() const {
    auto nav = rootNavigation();
    return nav ? nav->topViewController() : nullptr;
}

std::vector<std::shared_ptr<platform::UIViewController>> Journey::presentedControllers() const {
    std::vector<std::shared_ptr<platform::UIViewController>> out;
    auto nav = rootNavigation();
    for (auto vc = nav ? nav->presentedViewController() : nullptr; vc; vc = vc->presentedViewController())
        out.push_back(vc);
    return out;
}

std::string Journey::sentParam(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string("<none>");
}

void Journey::docsPicture(const std::string& name) {
    const char* wanted = std::getenv("TRADEHALL_DOCS_PICTURES");
    if (!wanted || std::string(wanted) != "1") return;
    settle(0.5);
    platform::ScreenRenderer::writeScreenPNG(testsupport::resourcesDir().parent_path() / "docs" / name, 2);
}

ScreenPicture Journey::picture(double scale) const {
    ScreenPicture p;
    paintInto(p, scale);
    return p;
}

void Journey::paintInto(ScreenPicture& p, double scale, platform::TextDrawRecorder* texts) const {
    // A paint takes what changed since the last step with it.
    noteDue_ = true;
    const auto size = platform::UIScreen::mainScreen().bounds().size;
    const int width = static_cast<int>(size.width * scale), height = static_cast<int>(size.height * scale);
    // Painted over a clear buffer of the same size when there is one: a fresh
    // one of a few megabytes a look costs its pages' faults every time.
    if (p.width == width && p.height == height && p.scale == scale && !p.pixels.empty())
        std::memset(p.pixels.data(), 0, p.pixels.size() * sizeof p.pixels.front());
    else
        p = ScreenPicture::blank(width, height, scale);
    if (texts) texts->start(p.pixels.data());
    const_cast<platform::ApplicationHost&>(host_).paint(reinterpret_cast<std::uint8_t*>(p.pixels.data()), p.width,
                                                        p.height, p.width * 4, scale);
    if (texts) lastDrawn_ = texts->stop();
}

void Journey::tap(std::string_view text, bool part) {
    settle(0.1);
    const auto found = find(text, part);
    ASSERT_FALSE(found.empty()) << "\"" << text << "\" is not on screen; it shows:\n" << screen();
    tap(*found.front().view);
}

void Journey::look() {
    const bool nested = std::exchange(looking_, true);
    lookNow();
    looking_ = nested;
}

void Journey::lookNow(bool waitForRest) {
    // A person reads a screen once it has come to rest, not halfway through
    // an alert's fade; a spinner that never stops is waited for a moment only,
    // a real one when a page is in front (a code field's blinking cursor on
    // the step beneath a web page would otherwise hold it the engine's bound).
    const auto resting = [] { return platform::AnimationDriver::shared().runningSets() == 0; };
    if (waitForRest && frontWebView()) {
        waitForPage();
        waitInRealTime(resting, 1);
    } else if (waitForRest) {
        waitUntil(resting, 1);
    }
    // JOURNEY_SHOTS=<folder> keeps a picture of every screen looked at, for a failing journey.
    if (const char* folder = std::getenv("JOURNEY_SHOTS")) {
        static int shot = 0;
        platform::ScreenRenderer::writeScreenPNG(
            std::filesystem::path(folder) / ("look-" + std::to_string(++shot) + ".png"), 1);
    }
    // The paint names every text it draws, with the ink that text lays down alone.
    paintInto(looked_, 2, &drawnTexts_);
    const auto& picture = looked_;
    auto screen = gatherScreen();
    screen.drawn = std::move(lastDrawn_);
    const auto missing = platform::UIImage::missingImageNames();
    for (std::size_t i = missingSeen_; i < missing.size(); ++i) screen.missingImages.push_back(missing[i]);
    missingSeen_ = missing.size();
    readPages(screen, waitForRest);
    checks.look(screen, picture);
}

void Journey::waitForPage() {
    auto web = frontWebView();
    // A view given nothing to load has no page to wait for; one loading
    // waits for its engine's end of the load, finished or failed.
    if (!web || (web->url().empty() && !web->isLoading())) return;
    if (web->isLoading()) waitInRealTime([&] { return !web->isLoading(); }, kPageLoadBound);
    // Each time a page is shown it is waited for until it is drawn and no
    // loading overlay lies over it, as a person waits; a page that draws
    // nothing in its view is waited for once, and judged blank.
    if (web->isLoading() || (pageWaitedFor_.lock() == web && urlWaitedFor_ == web->url())) return;
    const auto drawn = [&] {
        return web->hasDrawnPage() && !onScreen<progresshud::ProgressHUD>() && !onScreen<Tradehall::XHUDManager>();
    };
    if (!drawn() && !waitInRealTime(drawn, kPageDrawBound)) {
        pageWaitedFor_ = web;
        urlWaitedFor_ = web->url();
    }
}

void Journey::readPages(ShownScreen& screen, bool waited) {
    // Every text the page laid out with a box in view, and its pictures;
    // not the frames inside it, which are pages of their own.
    static const std::string script = R"JS((function () {
  var texts = [], pictures = 0, root = document.body || document.documentElement;
  var walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (var node = walker.nextNode(); node; node = walker.nextNode()) {
    var text = node.textContent.replace(/\s+/g, ' ').trim(), holder = node.parentElement;
    if (!text || !holder || /^(SCRIPT|STYLE|NOSCRIPT|TEMPLATE)$/.test(holder.tagName)) continue;
    var style = getComputedStyle(holder);
    if (style.visibility === 'hidden' || parseFloat(style.opacity) === 0) continue;
    var range = document.createRange();
    range.selectNodeContents(node);
    var boxes = range.getClientRects(), laid = false;
    for (var i = 0; i < boxes.length && !laid; ++i)
      laid = boxes[i].width > 0 && boxes[i].height > 0 && boxes[i].bottom > 0 && boxes[i].top < innerHeight &&
             boxes[i].right > 0 && boxes[i].left < innerWidth;
    if (laid) texts.push(text);
  }
  document.querySelectorAll('img, svg, canvas, video').forEach(function (e) {
    var box = e.getBoundingClientRect();
    if (box.width > 0 && box.height > 0) ++pictures;
  });
  return {texts: texts, pictures: pictures};
})())JS";
    for (const auto& shown : screen.views) {
        auto web = std::dynamic_pointer_cast<platform::WKWebView>(shown.view);
        if (!web || web->url().empty() || (!waited && web->isLoading())) continue;
        ShownPage page{web, web->url(), !web->isLoading()};
        if (page.loaded) {
            // Shared with the script's answer, which may come after the wait gave up.
            auto answer = std::make_shared<std::optional<platform::Value>>();
            web->evaluateJavaScript(script,
                                    [answer](const platform::Value& value, const std::optional<std::string>& error) {
                                        *answer = error ? platform::Value() : value;
                                    });
            waitInRealTime([&] { return answer->has_value(); }, 5);
            const auto* texts = answer->has_value() ? (*answer)->find("texts") : nullptr;
            if (texts && texts->array()) {
                page.read = true;
                for (const auto& text : *texts->array())
                    if (text.string()) page.texts.push_back(*text.string());
                if (const auto* pictures = (*answer)->find("pictures")) page.pictures = int(pictures->toDouble());
            }
        }
        screen.pages.push_back(std::move(page));
    }
}

void Journey::expectSoundFigures(const std::string& where, const std::function<bool(const UIView&)>& isSigned) {
    for (const auto& problem : screenFigureProblems(shown(), isSigned)) ADD_FAILURE() << where << ": " << problem;
}

void Journey::tap(const UIView& view) {
    std::optional<CGPoint> at;
    touchPointOf(view, at);
    if (at) tapAt(*at);
}

void Journey::touchPointOf(const UIView& view, std::optional<CGPoint>& at) {
    // What the person sees before touching it.
    look();
    const CGRect r = shownFrame(view);
    ASSERT_GT(r.size.width * r.size.height, 0) << "the view to tap is not on screen";
    auto hit = viewTouchedAt(middle(r));
    ASSERT_TRUE(hit && related(hit.get(), &view))
        << "a finger there touches " << (hit ? platform::viewTypeName(hit.get()) : "nothing") << ", not "
        << platform::viewTypeName(&view) << " \"" << textOf(view) << "\"";
    at = middle(r);
}

void Journey::tapBriefly(const UIView& view) {
    std::optional<CGPoint> at;
    touchPointOf(view, at);
    if (!at) return;
    host_.touch({platform::HostTouch::Phase::Began, *at});
    settle(kStep);
    host_.touch({platform::HostTouch::Phase::Ended, *at});
    settle(kStep);
}

CGRect Journey::frameOnScreen(const UIView& view) const {
    return shownFrame(view);
}

void Journey::tapAt(CGPoint point) {
    ++taps_;
    host_.touch({platform::HostTouch::Phase::Began, point});
    settle(kStep);
    host_.touch({platform::HostTouch::Phase::Ended, point});
    settle(0.5);
}

void Journey::tapTwice(const UIView& view, double gap) {
    look();
    const CGRect r = shownFrame(view);
    ASSERT_GT(r.size.width * r.size.height, 0) << "the view to tap is not on screen";
    auto hit = viewTouchedAt(middle(r));
    ASSERT_TRUE(hit && related(hit.get(), &view))
        << "a finger there touches " << (hit ? platform::viewTypeName(hit.get()) : "nothing") << ", not "
        << platform::viewTypeName(&view) << " \"" << textOf(view) << "\"";
    const CGPoint at = middle(r);
    for (int i = 0; i < 2; ++i) {
        host_.touch({platform::HostTouch::Phase::Began, at});
        settle(kStep);
        host_.touch({platform::HostTouch::Phase::Ended, at});
        if (i == 0 && gap > 0) settle(std::max(kStep, gap - kStep));
    }
    settle(0.5);
}

void Journey::drag(CGPoint from, CGPoint to, double seconds) {
    host_.touch({platform::HostTouch::Phase::Began, from});
    const int steps = std::max(2, static_cast<int>(seconds / kStep));
    for (int i = 1; i <= steps; ++i) {
        settle(kStep);
        host_.touch({platform::HostTouch::Phase::Moved,
                     {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}});
    }
    host_.touch({platform::HostTouch::Phase::Ended, to});
    settle(0.5);
}

void Journey::dragThrough(const std::vector<CGPoint>& points, double secondsPerLeg) {
    if (points.empty()) return;
    host_.touch({platform::HostTouch::Phase::Began, points.front()});
    const int steps = std::max(2, static_cast<int>(secondsPerLeg / kStep));
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const CGPoint from = points[leg - 1];
        const CGPoint to = points[leg];
        for (int i = 1; i <= steps; ++i) {
            settle(kStep);
            host_.touch({platform::HostTouch::Phase::Moved,
                         {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}});
        }
    }
    host_.touch({platform::HostTouch::Phase::Ended, points.back()});
    settle(0.5);
}

void Journey::dragAndHold(CGPoint from, CGPoint to) {
    host_.touch({platform::HostTouch::Phase::Began, from});
    for (int i = 1; i <= 6; ++i) {
        settle(kStep);
        host_.touch(
            {platform::HostTouch::Phase::Moved, {from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6}});
    }
    // Still at the end, so no fling follows the lift.
    settle(0.3);
    host_.touch({platform::HostTouch::Phase::Moved, to});
}

void Journey::liftFinger(CGPoint at) {
    host_.touch({platform::HostTouch::Phase::Ended, at});
    settle(0.5);
}

void Journey::hold(CGPoint point, double seconds) {
    look();
    host_.touch({platform::HostTouch::Phase::Began, point});
    settle(seconds);
    host_.touch({platform::HostTouch::Phase::Ended, point});
    settle(0.5);
}

void Journey::type(std::string_view text) {
    for (const char c : text) host_.key({platform::HostKey::Kind::Text, std::string(1, c), 0, {}});
    settle(0.2);
}

void Journey::press(platform::UIKey key) {
    host_.key({platform::HostKey::Kind::Press, {}, 0, key});
    settle(0.5);
}

void Journey::back() {
    press({platform::UIKeyboardHIDUsage::keyboardEscape, 0, {}});
}

void Journey::fill(std::string_view placeholder, std::string_view text) {
    tap(placeholder);
    type(text);
}

std::string Journey::codeFor(const std::string& account) const {
    return exchange_->accounts().lastCode(account);
}

void Journey::logInAsDemo(bool keepLockPrompt) {
    logInAs(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), keepLockPrompt);
}

void Journey::logInAs(const std::string& mail, bool keepLockPrompt) {
    ASSERT_TRUE(showsSoon("Log in")) << screen();
    fill("Email address", mail);
    fill("Password", std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
    // A second login of the run waits for its own code, not the last one's.
    const std::string earlier = codeFor(mail);
    tap("Log in");
    ASSERT_TRUE(waitUntil([&] { return !codeFor(mail).empty() && codeFor(mail) != earlier; })) << screen();
    settle(1);
    type(codeFor(mail));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    settle(2);
    if (!keepLockPrompt) passLockPrompt();
}

void Journey::openPersonalCentre() {
    auto bar = tabs();
    ASSERT_TRUE(bar && !bar->itemButtons().empty()) << screen();
    tap(*bar->itemButtons().front());
    settle(1);
    auto home = onScreen<Tradehall::EXHomeNavBar>();
    ASSERT_TRUE(home) << screen();
    tap(*home->userBtn);
    ASSERT_TRUE(frontSoon<Tradehall::EXMEVC>()) << screen();
}

void Journey::switchTheThemeByTouch() {
    openPersonalCentre();
    ASSERT_FALSE(HasFatalFailure());
    auto centre = frontSoon<Tradehall::EXMEVC>();
    ASSERT_TRUE(centre) << screen();
    tap(*centre->dayNightChangebtn());
    settle(2);
    for (int i = 0; i < 4 && !shows("Assets"); ++i) {
        back();
        settle(1);
    }
}

void Journey::passLockPrompt() {
    // A login without a quick-unlock method brings its prompt; most journeys pass it by.
    if (!waitUntil([&] { return lockPromptShown(); }, 3)) return;
    tap(Tradehall::LanguageTools::getString("safety_action_faceIdNextTime"));
    ASSERT_TRUE(waitUntil([&] { return !lockPromptShown(); })) << screen();
    settle(1);
}

bool Journey::lockPromptShown() const {
    auto window = platform::UIApplication::shared().keyWindow();
    auto nav =
        window ? std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController()) : nullptr;
    return nav && !nav->viewControllers().empty() &&
           std::dynamic_pointer_cast<Tradehall::GesstureAlertVC>(nav->viewControllers().back());
}

}  // namespace journey

namespace journey {

bool Journey::waitInRealTime(const std::function<bool()>& done, double realSeconds) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(realSeconds)) return done();
        // What other threads post lands at once; the clock moves on meanwhile.
        RunLoop::runUntil(done, 0.02);
        settle(kStep);
    }
    return true;
}

std::optional<CGRect> Journey::onPage(std::string_view text) {
    auto web = frontWebView();
    if (!web) return std::nullopt;
    const std::string script = R"JS((function (text) {
  var best = null, all = document.querySelectorAll('a, button, h1, h2, h3, p, li, td, th, span, label, div');
  for (var i = 0; i < all.length; ++i)
    if (all[i].textContent.trim() === text && (!best || best.contains(all[i]))) best = all[i];
  if (!best) return null;
  best.scrollIntoView({block: 'nearest'});
  var r = best.getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
}))JS" + std::string("(") + platform::json::serialize(platform::Value(std::string(text))) +
                               ")";
    // Shared with the script's answer, which may come after the wait gave up.
    auto answer = std::make_shared<std::optional<platform::Value>>();
    web->evaluateJavaScript(script, [answer](const platform::Value& value, const std::optional<std::string>& error) {
        *answer = error ? platform::Value() : value;
    });
    if (!waitInRealTime([&] { return answer->has_value(); }, 10) || !(*answer)->array() ||
        (*answer)->array()->size() != 4)
        return std::nullopt;
    const auto& box = *(*answer)->array();
    const CGRect view = shownFrame(*web);
    return CGRect{{view.origin.x + box[0].toDouble(), view.origin.y + box[1].toDouble()},
                  {box[2].toDouble(), box[3].toDouble()}};
}

void Journey::tapOnPage(std::string_view text, double realSeconds) {
    std::optional<CGRect> where;
    waitInRealTime([&] { return (where = onPage(text)).has_value(); }, realSeconds);
    ASSERT_TRUE(where) << "\"" << text << "\" is not on the page; the screen shows:\n" << screen();
    look();
    tapAt(middle(*where));
}

}  // namespace journey
