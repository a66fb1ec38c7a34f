#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.hpp"

namespace testsupport {

// The lines logged while it lives, at every level, in order; the logger's
// sink and level come back when it goes.
class CapturedLog {
public:
    CapturedLog() : level_(platform::logLevel()) {
        platform::setLogLevel(platform::LogLevel::Debug);
        previous_ =
            platform::setLogSink([this](platform::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    ~CapturedLog() {
        platform::setLogSink(std::move(previous_));
        platform::setLogLevel(level_);
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool has(std::string_view part) const {
        for (const auto& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    platform::LogLevel level_;
    platform::LogSink previous_;
    std::vector<std::string> lines_;
};

}  // namespace testsupport
