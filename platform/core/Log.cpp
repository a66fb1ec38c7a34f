/*
 * Filters log lines by level and hands those that pass to one process-wide sink, or to stderr
 * while no sink is set. Level and sink share one mutex, held until the line is written, so lines
 * come out one at a time. That mutex is not recursive: a sink must not call back into these
 * functions.
 */
#include "platform/core/Log.hpp"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/Status.hpp"

namespace platform {
namespace {

struct Logger {
    std::mutex mutex;
#ifdef TRADEHALL_DEBUG
    LogLevel level = LogLevel::Debug;
#else
    LogLevel level = LogLevel::Info;
#endif
    LogSink sink;
};

// Never destroyed, so destructors that run at exit can still log.
Logger& logger() {
    static NoDestructor<Logger> instance;
    return *instance;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void writeToStderr(LogLevel level, std::string_view text) {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm utc{};
    gmtime_r(&ts.tv_sec, &utc);
    char stamp[32];
    // UTC. The milliseconds come from the nanosecond part below: 45,600,000 ns prints as .045.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    // One fprintf per line keeps lines from different threads whole.
    std::fprintf(stderr, "%s.%03ld [%s] %.*s\n", stamp, ts.tv_nsec / 1'000'000, levelName(level),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

void log(LogLevel level, std::string_view text) {
    Logger& l = logger();
    std::lock_guard lock(l.mutex);
    // Levels compare in declaration order: at Info, Debug is dropped and Info passes.
    if (level < l.level) return;
    if (l.sink) {
        l.sink(level, text);
    } else {
        writeToStderr(level, text);
    }
}

void setLogLevel(LogLevel level) {
    Logger& l = logger();
    std::lock_guard lock(l.mutex);
    l.level = level;
}

LogLevel logLevel() {
    Logger& l = logger();
    std::lock_guard lock(l.mutex);
    return l.level;
}

LogSink setLogSink(LogSink sink) {
    Logger& l = logger();
    std::lock_guard lock(l.mutex);
    // After the swap the parameter holds the previous sink.
    std::swap(l.sink, sink);
    return sink;
}

bool reportFailure(const Status& status, std::string_view doing) {
    if (status) return true;
    log(LogLevel::Error, "could not " + std::string(doing) + ": " + status.message());
    return false;
}

}  // namespace platform
