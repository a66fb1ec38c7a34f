#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one line to stderr when `level` passes the filter. Safe from any
// thread. Callers never pass secrets: lines may end up in bug reports.
void log(LogLevel level, std::string_view text);

// Lines below `level` are dropped. Debug builds start at Debug, others at Info.
void setLogLevel(LogLevel level);
LogLevel logLevel();

// Replaces where lines go (tests capture them); an empty sink restores stderr.
// Returns the previous sink. The sink runs under the logger's lock.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink setLogSink(LogSink sink);

}  // namespace platform
