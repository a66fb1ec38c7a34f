// A page of the local exchange from a tap to its first drawn picture, beside
// its floor: the same page loaded by the web engine alone in a bare web view,
// with no program around it but the theme its host answers. The program runs as `main` starts it, logged in,
// against the whole local exchange in this process; the tap is the personal
// centre's customer service row, which opens the exchange's support page, and
// the picture is the host's first paint of that page's engine frame. Each turn makes a new web view (and
// so a new web process) on both sides. The path and its floor run in turns
// within one benchmark, so a machine whose speed drifts meets both alike;
// the medians and their ratio are reported. Aim: within 1.5x its floor.
// Also reported: the memory of the program's process and the engine's web
// and network processes while a page shows (resident and proportional, MB),
// and the web processes left once the view has gone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/services/WKWebView.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/profile/EXMEVC.hpp"

namespace {

using benchprogram::RunningProgram;
using Clock = std::chrono::steady_clock;

constexpr double kPageWait = 30;

RunningProgram& program() {
    return benchsupport::sharedUntilTheEnd<RunningProgram>([] {
        auto p = std::make_unique<RunningProgram>();
        p->logInAsDemo();
        Keelbase::AppService::pushOnTop(Tradehall::EXMEVC::create());
        p->pump(2);
        return p;
    });
}

std::shared_ptr<Tradehall::WebVC> frontPage(RunningProgram& p) {
    auto bar = p.tabs();
    auto nav = bar ? bar->navigationController() : nullptr;
    return nav ? std::dynamic_pointer_cast<Tradehall::WebVC>(nav->topViewController()) : nullptr;
}

// The address the program loaded, for the floor to load the same.
std::string& supportAddress() {
    static std::string address;
    return address;
}

// From the personal centre: a tap on its customer service row; the time
// until the host has painted the support page's first picture.
double supportTapToPicture(RunningProgram& p) {
    auto row = p.findText(Tradehall::LanguageTools::getString("personal_text_onlineservice"));
    if (!row) throw std::runtime_error("no customer service row");
    const auto start = Clock::now();
    p.touch(*row);
    std::shared_ptr<Tradehall::WebVC> page;
    const bool drawn = p.pumpUntil(
        [&] {
            page = frontPage(p);
            return page && page->webView()->hasDrawnPage();
        },
        kPageWait);
    // The turn that paints the picture.
    p.turn();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!drawn) throw std::runtime_error("the support page never drew");
    supportAddress() = page->urlStr;
    page->navigationController()->popViewControllerAnimated(false);
    page.reset();
    p.pump(1);
    return seconds;
}

// All a page of the exchange needs of its host before it shows: the theme,
// answered at once. Without it the page asks a bridge nothing answers and
// shows only at its own time-out, a second and a half later, which no path
// pays.
class ThemeOnlyBridge : public platform::WKScriptObject {
public:
    bool hasMethod(const std::string& method) const override { return method == "exchangeInfo"; }
    void callMethod(const platform::WKScriptCall&, Reply reply) override {
        const bool night = Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::global);
        if (reply)
            reply(platform::Value(std::string(night ? R"({"exchange_skin":"night"})" : R"({"exchange_skin":"day"})")),
                  true);
    }
};

// The same page in a bare web view of the engine's, in a window of its own,
// its host answering the theme and nothing else.
double engineAlone(RunningProgram& p) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    const auto start = Clock::now();
    auto view = platform::WKWebView::create({0, 0, 375, 812});
    view->addJavascriptObject(std::make_shared<ThemeOnlyBridge>());
    window->addSubview(view);
    view->loadRequest(supportAddress());
    const bool drawn = p.pumpUntil([&] { return view->hasDrawnPage(); }, kPageWait);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!drawn) throw std::runtime_error("the engine alone never drew the support page");
    view.reset();
    window.reset();
    p.pump(1);
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Resident and proportional memory of a process, in MB.
std::pair<double, double> memoryOf(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    double rss = 0, pss = 0;
    std::string key;
    double value = 0;
    std::string unit;
    while (rollup >> key) {
        if (key == "Rss:" && rollup >> value >> unit)
            rss = value / 1024;
        else if (key == "Pss:" && rollup >> value >> unit)
            pss = value / 1024;
    }
    return {rss, pss};
}

// The engine's processes this one started, by their program's name.
std::vector<pid_t> children(const std::string& name) {
    std::vector<pid_t> out;
    DIR* proc = opendir("/proc");
    if (!proc) return out;
    while (auto* entry = readdir(proc)) {
        const pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == getpid() && line.substr(open + 1, close - open - 1).find(name) != std::string::npos)
            out.push_back(pid);
    }
    closedir(proc);
    return out;
}

void SupportTapToFirstPictureInTurns(benchmark::State& state) {
    auto& p = program();
    // One of each first: processes started, caches warm as a user's second visit finds them.
    supportTapToPicture(p);
    engineAlone(p);
    std::vector<double> taps, floors;
    for (auto _ : state) {
        const double floor = engineAlone(p);
        const double tap = supportTapToPicture(p);
        floors.push_back(floor);
        taps.push_back(tap);
        state.SetIterationTime(tap);
    }
    const double tap = median(taps), floor = median(floors);
    state.counters["tap_ms"] = tap * 1000;
    state.counters["floor_ms"] = floor * 1000;
    state.counters["ratio"] = floor > 0 ? tap / floor : 0;
}
BENCHMARK(SupportTapToFirstPictureInTurns)
    ->Iterations(benchsupport::rounds(9))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void MemoryWhileAPageShows(benchmark::State& state) {
    auto& p = program();
    for (auto _ : state) {
        p.touch(*p.findText(Tradehall::LanguageTools::getString("personal_text_onlineservice")));
        p.pumpUntil([&] { return frontPage(p) && frontPage(p)->webView()->hasDrawnPage(); }, kPageWait);
        p.pump(1);
        const auto ui = memoryOf(getpid());
        std::pair<double, double> web{0, 0}, network{0, 0};
        for (const auto pid : children("WPEWebProcess")) {
            const auto m = memoryOf(pid);
            web.first += m.first;
            web.second += m.second;
        }
        for (const auto pid : children("WPENetworkProc")) network = memoryOf(pid);
        state.counters["ui_rss_mb"] = ui.first;
        state.counters["ui_pss_mb"] = ui.second;
        state.counters["web_rss_mb"] = web.first;
        state.counters["web_pss_mb"] = web.second;
        state.counters["net_rss_mb"] = network.first;
        state.counters["net_pss_mb"] = network.second;
        state.counters["web_processes_shown"] = static_cast<double>(children("WPEWebProcess").size());
        frontPage(p)->navigationController()->popViewControllerAnimated(false);
        p.pump(3);
        state.counters["web_processes_after"] = static_cast<double>(children("WPEWebProcess").size());
    }
}
BENCHMARK(MemoryWhileAPageShows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
