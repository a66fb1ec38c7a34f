#include "tradehall/app/AppOptions.hpp"

#include <charconv>

#include "platform/core/Log.hpp"

namespace Tradehall {

const char* appUsage() {
    return "usage: tradehall [--server URL] [--data-dir DIR] [--headless] [--output DIR] [--scale N] [--verbose]\n";
}

void applyTerminalOptions(const AppOptions& options) {
    platform::setLogLevel(options.verbose ? platform::LogLevel::Debug : platform::LogLevel::Warning);
}

AppOptionsResult parseAppOptions(const std::vector<std::string>& args) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--server") {
            if (!value(o.server)) return {std::nullopt, "--server needs an address"};
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return {std::nullopt, "--data-dir needs a folder"};
        } else if (a == "--output") {
            if (!value(o.outputDir)) return {std::nullopt, "--output needs a folder"};
        } else if (a == "--scale") {
            std::string text;
            if (!value(text)) return {std::nullopt, "--scale needs a number"};
            double scale = 0;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
            if (ec != std::errc() || ptr != text.data() + text.size() || !(scale > 0 && scale <= 4)) {
                return {std::nullopt, "--scale must be a number above 0 and at most 4"};
            }
            o.scale = scale;
        } else {
            return {std::nullopt, "unknown option: " + a};
        }
    }
    return {o, {}};
}

}  // namespace Tradehall
