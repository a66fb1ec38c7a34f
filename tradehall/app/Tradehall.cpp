#include "tradehall/app/Tradehall.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/Swap.hpp"
#include "tradehall/app/AppOptions.hpp"

namespace Tradehall {
namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// What the program shows until its screens are in place: its name and the
// exchange it talks to.
class StartView : public platform::UIView {
public:
    StartView(const platform::CGRect& frame, std::string server) : UIView(frame), server_(std::move(server)) {
        setBackgroundColor(platform::UIColor::hex(0x0B0E11));
    }
    void draw(const platform::CGRect&) override {
        using namespace platform;
        NSTextAttributes title;
        title.font = UIFont::systemFontOfSize(28, UIFontWeight::bold);
        title.foregroundColor = UIColor::hex(0xF0B90B);
        const CGSize size = sizeWithAttributes("Tradehall", title);
        const CGRect b = bounds();
        drawAtPoint("Tradehall", {b.midX() - size.width / 2, b.midY() - size.height}, title);
        NSTextAttributes line;
        line.font = UIFont::systemFontOfSize(13);
        line.foregroundColor = UIColor::hex(0x848E9C);
        const std::string text = server_.empty() ? "no exchange given" : server_;
        const CGSize lineSize = sizeWithAttributes(text, line);
        drawAtPoint(text, {b.midX() - lineSize.width / 2, b.midY() + 8}, line);
    }

private:
    std::string server_;
};

class StartScreen : public platform::UIViewController {
public:
    explicit StartScreen(std::string server) : server_(std::move(server)) {}
    void loadView() override {
        setView(std::make_shared<StartView>(platform::UIScreen::mainScreen().bounds(), server_));
    }

private:
    std::string server_;
};

}  // namespace

int runApplication(int argc, char** argv) {
    platform::RunLoop::adoptCurrentThread();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = parseAppOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "tradehall: %s\n%s", parsed.error.c_str(), appUsage());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s", appUsage());
        return 0;
    }
    if (!options.dataDir.empty()) platform::Folders::setDataDirectory(options.dataDir);

    std::printf("tradehall %s\n", Swap::version());
    if (!options.server.empty()) std::printf("exchange: %s\n", options.server.c_str());

    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    window->setRootViewController(std::make_shared<StartScreen>(options.server));
    window->makeKeyAndVisible();

    bool headless = options.headless;
    if (!headless && !hasDisplay()) {
        std::printf("no display found: running headless\n");
        headless = true;
    }
    if (!headless) {
        std::string error;
        if (platform::ApplicationHost::runWindowed(options.scale, &error)) return 0;
        std::printf("no window could be opened (%s): running headless\n", error.c_str());
    }
    const std::filesystem::path dir = options.outputDir.empty() ? std::filesystem::current_path()
                                                                : std::filesystem::path(options.outputDir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto file = dir / "tradehall-screen.png";
    if (!platform::ApplicationHost::renderHeadless(file, options.scale, 0.1)) {
        std::fprintf(stderr, "tradehall: could not write %s\n", file.c_str());
        return 1;
    }
    std::printf("headless: wrote %s\n", file.c_str());
    return 0;
}

}  // namespace Tradehall
