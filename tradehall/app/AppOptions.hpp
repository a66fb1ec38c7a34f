#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tradehall {

// What the command line asks of the program.
struct AppOptions {
    std::string server;     // base address of the exchange, e.g. "http://127.0.0.1:8080"
    std::string dataDir;    // overrides the data folder
    bool headless = false;  // render to PNG instead of opening a window
    std::string outputDir;  // where headless renders go
    double scale = 1.0;     // window or render scale
    bool verbose = false;   // request and debug lines on the terminal too
    bool help = false;
};

struct AppOptionsResult {
    std::optional<AppOptions> options;
    std::string error;  // set when options is empty
};

AppOptionsResult parseAppOptions(const std::vector<std::string>& args);

const char* appUsage();

// The terminal shows warnings and errors; `--verbose` adds the requests,
// replies and debug lines.
void applyTerminalOptions(const AppOptions& options);

}  // namespace Tradehall
