#pragma once

// The whole program as `main` starts it (headless) against the whole local
// exchange in this process, on the real clock, with the host's own loop:
// due work, then the damage laid out and painted, and the freed pages handed
// back once it rests after input, as the window host does each turn.
// Benchmarks drive it through the host's touches and keys.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/EndOfRun.hpp"
#include "bench/support/ExchangeProcess.hpp"
#include "bench/support/ScratchFolder.hpp"
#include "bench/support/Smoke.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/host/FreedMemory.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace benchprogram {

using platform::CGPoint;
using platform::CGRect;
using platform::UIView;

// Where the local exchange runs: in this process, where a benchmark can
// script it; in this process with its threads on the cores beside a pinned
// benchmark's, as a phone's exchange is far from the phone, so that a path on
// the one core times the program alone; or as a program of its own, so that
// this process's memory is the program's alone.
enum class ExchangeRun { inProcess, inProcessOffCore, apart };

class RunningProgram {
public:
    static constexpr double kScale = 2;

    // `overTheWire` (in this process): the exchange keeps to its socket and
    // its own threads, so it can be stopped and started again under the
    // program, as an outage.
    explicit RunningProgram(ExchangeRun where = ExchangeRun::inProcess, bool overTheWire = false)
        : overTheWire_(overTheWire) {
        platform::RunLoop::adoptCurrentThread();
        dataDir_ = benchsupport::scratchFolder("program").string();
        Tradehall::AppOptions options;
        if (where == ExchangeRun::apart) {
#ifdef BENCH_EXCHANGE_PROGRAM
            exchangeDir_ = benchsupport::scratchFolder("exchange").string();
            apart_ = std::make_unique<benchsupport::ExchangeProcess>(BENCH_EXCHANGE_PROGRAM, exchangeDir_);
            options.server = apart_->url();
#else
            throw std::logic_error("built without the exchange's program (BENCH_EXCHANGE_PROGRAM)");
#endif
        } else {
            offCore_ = where == ExchangeRun::inProcessOffCore;
            std::optional<benchsupport::OnTheOtherCores> elsewhere;
            if (offCore_) elsewhere.emplace();
            exchange_ = std::make_unique<ExchangeSim::Exchange>(
                ExchangeSim::ExchangeOptions{.seed = 7, .overTheWire = overTheWire});
            std::string error;
            if (!exchange_->start(&error)) throw std::runtime_error("the exchange did not start: " + error);
            options.server = exchange_->httpUrl();
        }
        options.dataDir = dataDir_;
        options.headless = true;
        server_ = options.server;
        app_ = std::make_unique<Tradehall::Application>(options);
        app_->start();
        const auto size = platform::UIScreen::mainScreen().bounds().size;
        width_ = static_cast<int>(size.width * kScale);
        height_ = static_cast<int>(size.height * kScale);
        pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
        if (!pumpUntil([&] { return tabs() != nullptr; }, 20)) throw std::runtime_error("the root never came up");
        pump(1.5);
    }

    ~RunningProgram() {
        if (app_) app_->stop();
        app_.reset();
        if (exchange_) exchange_->stop();
        apart_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        if (!exchangeDir_.empty()) std::filesystem::remove_all(exchangeDir_, ec);
    }

    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The exchange in this process; none runs apart.
    ExchangeSim::Exchange& exchange() {
        if (!exchange_) throw std::logic_error("the exchange runs in a process of its own");
        return *exchange_;
    }

    // The last code the exchange mailed `account` for a login.
    std::string mailedLoginCode(const std::string& account) const {
        return exchange_ ? exchange_->accounts().lastCode(account) : apart_->lastCode("login", account);
    }

    // The exchange stopped; then a fresh one on the same port, as after an
    // operator's restart.
    void stopExchange() {
        port_ = exchange_->port();
        exchange_->stop();
    }
    void startExchangeAgain() {
        exchange_.reset();
        std::string error;
        // What the exchange starts, it starts on the cores its first start had.
        const auto start = [&] {
            std::optional<benchsupport::OnTheOtherCores> elsewhere;
            if (offCore_) elsewhere.emplace();
            if (!exchange_)
                exchange_ = std::make_unique<ExchangeSim::Exchange>(
                    ExchangeSim::ExchangeOptions{.port = port_, .seed = 7, .overTheWire = overTheWire_});
            return exchange_->start(&error);
        };
        // The old socket may linger a moment in the kernel.
        for (int i = 0; i < 100 && !start(); ++i) pump(0.05);
        if (exchange_->port() != port_) throw std::runtime_error("the exchange did not come back: " + error);
    }
    platform::ApplicationHost& host() { return host_; }
    const std::string& dataDir() const { return dataDir_; }

    // Closes the program and starts it again on the same data, as a person
    // reopening it would (the exchange keeps running): the seconds from the
    // new start to the tab bar's first picture.
    double restart() {
        app_->stop();
        app_.reset();
        const auto start = std::chrono::steady_clock::now();
        Tradehall::AppOptions options;
        options.server = server_;
        options.dataDir = dataDir_;
        options.headless = true;
        app_ = std::make_unique<Tradehall::Application>(options);
        app_->start();
        if (!pumpUntil([&] { return tabs() != nullptr; }, 20)) throw std::runtime_error("the root never came up");
        paintAll();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // One turn of the window host: due work, then the damage painted.
    // True when it painted a picture.
    bool turn() {
        platform::RunLoop::runPending();
        const auto damage = host_.takeDamage();
        if (!damage.full && damage.rect.isEmpty()) return false;
        if (damage.full) {
            host_.paint(pixels_.data(), width_, height_, width_ * 4, kScale);
        } else {
            host_.paintRect(pixels_.data(), width_, height_, width_ * 4, kScale, damage.rect);
        }
        ++pictures_;
        return true;
    }

    // The whole screen laid out and painted, changed or not.
    void paintAll() {
        platform::RunLoop::runPending();
        host_.takeDamage();
        host_.paint(pixels_.data(), width_, height_, width_ * 4, kScale);
    }

    // Runs the program's loop for `seconds` of real time, painting as the host does.
    // Cut short in the smoke run, which proves the benchmark runs, not that it settles.
    void pump(double seconds) {
        pumpUntil([] { return false; }, benchsupport::smokeRun() ? std::min(seconds, 0.4) : seconds);
    }

    bool pumpUntil(const std::function<bool()>& done, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * slowdown());
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            // Waits for posted work (replies, frames) or the next due task.
            platform::RunLoop::runUntil([] { return false; }, 0.004);
            turn();
            if (freed_.takeDue(now())) platform::FreedMemoryReturn::returnFreePages();
        }
        return true;
    }

    // Under an instruction profiler the program runs tens of times slower:
    // BENCH_SLOWDOWN stretches every wait alike, so each round does the same work.
    static double slowdown() {
        static const double factor = [] {
            const char* text = std::getenv("BENCH_SLOWDOWN");
            const double value = text ? std::atof(text) : 1;
            return value >= 1 ? value : 1;
        }();
        return factor;
    }

    std::size_t pictures() const { return pictures_; }

    std::shared_ptr<Tradehall::TabbarController> tabs() const {
        auto delegate = app_ ? app_->delegate() : nullptr;
        if (!delegate || !delegate->navController || delegate->navController->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<Tradehall::TabbarController>(
            delegate->navController->viewControllers().front());
    }

    // A press and release at the view's middle, through the host.
    void touch(const UIView& view) {
        const CGRect r = view.convertRectToView(view.bounds(), nullptr);
        const CGPoint at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
        host_.touch({platform::HostTouch::Phase::Began, at});
        host_.touch({platform::HostTouch::Phase::Ended, at});
        freed_.input(now());
    }

    void type(const std::string& text) {
        for (const char c : text) host_.key({platform::HostKey::Kind::Text, std::string(1, c), 0, {}});
        freed_.input(now());
    }

    // The topmost shown view whose own text (or a field's placeholder) is
    // `text`, its middle within `within` (window points) when given.
    std::shared_ptr<UIView> findText(const std::string& text, std::optional<CGRect> within = {}) const {
        return findView<UIView>([&](UIView& view) {
            const auto* label = dynamic_cast<platform::UILabel*>(&view);
            const auto* field = dynamic_cast<platform::UITextField*>(&view);
            if (!(label && label->text() == text) &&
                !(field && (field->text() == text || field->placeholder() == text)))
                return false;
            if (!within) return true;
            const CGRect r = view.convertRectToView(view.bounds(), nullptr);
            const double x = r.origin.x + r.size.width / 2, y = r.origin.y + r.size.height / 2;
            return x >= within->origin.x && x < within->origin.x + within->size.width && y >= within->origin.y &&
                   y < within->origin.y + within->size.height;
        });
    }

    // The topmost shown view of type `T` that `matches`.
    template <typename T>
    std::shared_ptr<T> findView(const std::function<bool(T&)>& matches = {}) const {
        std::shared_ptr<T> found;
        auto windows = platform::UIApplication::shared().windows();
        for (auto it = windows.rbegin(); it != windows.rend() && !found; ++it) {
            std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
                if (found || view->isHidden() || view->alpha() < 0.01) return;
                if (auto typed = std::dynamic_pointer_cast<T>(view); typed && (!matches || matches(*typed)))
                    found = std::move(typed);
                const auto subs = view->subviews();
                for (auto s = subs.rbegin(); s != subs.rend() && !found; ++s) walk(*s);
            };
            walk(*it);
        }
        return found;
    }

    // How many screens the program's navigation holds: 1 on the tabs.
    std::size_t depth() const {
        auto delegate = app_ ? app_->delegate() : nullptr;
        return delegate && delegate->navController ? delegate->navController->viewControllers().size() : 0;
    }

    // Escape: back from the screen in front.
    void back() {
        host_.key({platform::HostKey::Kind::Press, {}, 0, {platform::UIKeyboardHIDUsage::keyboardEscape, 0, {}}});
        freed_.input(now());
    }

    bool tapText(const std::string& text, double wait = 10, std::optional<CGRect> within = {}) {
        std::shared_ptr<UIView> view;
        if (!pumpUntil([&] { return (view = findText(text, within)) != nullptr; }, wait)) return false;
        touch(*view);
        pump(0.6);
        return true;
    }

    // The demo account's e-mail, password and mailed code, from the assets tab.
    void logInAsDemo() {
        auto bar = tabs();
        touch(*bar->itemButtons()[4]);
        pump(1);
        const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
        if (!tapText("Email address")) throw std::runtime_error("no login screen");
        type(mail);
        tapText("Password");
        type(std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
        tapText("Log in");
        if (!pumpUntil([&] { return !mailedLoginCode(mail).empty(); }, 15)) throw std::runtime_error("no code was mailed");
        pump(1);
        type(mailedLoginCode(mail));
        if (!pumpUntil([] { return Tradehall::savedLoginToken().has_value(); }, 15))
            throw std::runtime_error("the login did not finish");
        pump(2.5);
        // A login without a quick-unlock method brings its prompt over the
        // tabs; a user passes it by.
        if (tapText(Tradehall::LanguageTools::getString("safety_action_faceIdNextTime"), 3)) pump(1);
    }

    // Logged in as the demo account, on the contracts tab with its contract
    // account opened (the agreement's button, then its own): a trader's screen.
    void logInAsTrader() {
        logInAsDemo();
        touch(*tabs()->itemButtons()[kContractsSlot]);
        pump(2);
        tapText("Open contract account");
        tapText("Open contract account");
        tapText("Cancel");
        pump(2);
    }
    // The contracts tab's slot in the bar.
    static constexpr std::size_t kContractsSlot = 3;

private:
    static double now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    bool overTheWire_ = false;
    bool offCore_ = false;
    std::uint16_t port_ = 0;
    std::unique_ptr<ExchangeSim::Exchange> exchange_;
    std::unique_ptr<benchsupport::ExchangeProcess> apart_;
    std::string exchangeDir_;
    std::unique_ptr<Tradehall::Application> app_;
    platform::ApplicationHost host_;
    std::string dataDir_;
    std::string server_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    std::size_t pictures_ = 0;
    platform::FreedMemoryReturn freed_;
};

}  // namespace benchprogram
