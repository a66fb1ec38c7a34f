#include "tradehall/app/Tradehall.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "swap/Swap.hpp"
#include "tradehall/app/AppOptions.hpp"

namespace Tradehall {
namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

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

    std::printf("tradehall %s\n", Swap::version());
    if (!options.server.empty()) std::printf("exchange: %s\n", options.server.c_str());
    const bool headless = options.headless || !hasDisplay();
    if (headless && !options.headless) std::printf("no display found: running headless\n");
    // Screens arrive with the application shell; until then there is nothing to show.
    std::printf("%s: no screens to show yet\n", headless ? "headless" : "window");
    return 0;
}

}  // namespace Tradehall
