/*
 * Prepares the process, parses the command line and hands control to an Application, whose run()
 * result becomes the exit status. Two paths end before an Application exists: bad options print
 * the error and usage to stderr and return 2, and a help request prints the usage to stdout and
 * returns 0.
 */
#include "tradehall/app/Tradehall.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/ProgramName.hpp"
#include "platform/host/StopSignals.hpp"
#include "platform/services/DeviceServices.hpp"
#include "swap/Swap.hpp"
#include "tradehall/app/AppOptions.hpp"
#include "tradehall/app/Application.hpp"

namespace Tradehall {

int runApplication(int argc, char** argv) {
    platform::stopOnTerminationSignals();
    // The platform names the data folder, the user agent and the window after it.
    platform::setProgramName({.id = "tradehall", .title = "Tradehall"});
    platform::RunLoop::adoptCurrentThread();
    // Skips the program name, so argc must be at least 1; with argc 1 the list is empty.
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
    // Runs before the first log lines below, and only once the options are known to be valid.
    applyTerminalOptions(options);
    platform::DeviceStandIns::answerAsThisMachine();
    platform::log(platform::LogLevel::Info, std::string("tradehall ") + Swap::version());
    if (!options.server.empty()) platform::log(platform::LogLevel::Info, "exchange: " + options.server);
    Application application(options);
    return application.run();
}

}  // namespace Tradehall
