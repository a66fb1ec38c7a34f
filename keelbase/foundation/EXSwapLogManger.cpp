/*
 * Appends text to a log file named after the current day. Every operation asks filePath() for the
 * path anew, so the file changes with the date, and that call also creates the file when it is
 * absent. An empty path means the name part was refused, and the operations then stop without
 * touching the disk.
 */
#include "keelbase/foundation/EXSwapLogManger.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "keelbase/foundation/DateTools.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/TextUnits.hpp"

namespace fs = std::filesystem;

namespace Keelbase {

namespace {

// The name part reaches a path, so it must stay a plain file name.
bool isSafeLogName(std::string_view name) {
    // With the longest suffix the file name has 200 + 1 + 10 + 4 = 215 characters, counting the
    // underscore, the date and the extension.
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Holds the run's instance, so the accessor can hand out a reference to it.
struct EXSwapLogMangerSlot {
    std::shared_ptr<EXSwapLogManger> instance = std::make_shared<EXSwapLogManger>();
};

}  // namespace

const std::shared_ptr<EXSwapLogManger>& EXSwapLogManger::shareInstance() {
    return platform::AppContext::current().get<EXSwapLogMangerSlot>().instance;
}

std::string EXSwapLogManger::filePath() {
    const std::string date = DateTools::dateToString(platform::RunLoop::wallTime(), "yyyy-MM-dd");
    const std::string suffix = fileSuxName();
    std::string name;
    if (!suffix.empty()) {
        if (!isSafeLogName(suffix)) return {};
        name = suffix + "_";
    }
    name += date;
    name += ".txt";
    const fs::path path = platform::Folders::documentsDirectory() / name;
    std::error_code ec;
    // Append mode creates the file without truncating it, should another writer have created it
    // since the check.
    if (!fs::exists(path, ec)) std::ofstream(path, std::ios::binary | std::ios::app);
    return path.string();
}

std::optional<std::vector<std::uint8_t>> EXSwapLogManger::readFile() {
    const std::string path = filePath();
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit and is caught here; an empty
    // file passes this test with an empty vector.
    if (!in.good() && !in.eof()) {
        platform::log(platform::LogLevel::Warning, "readFile error");
        return std::nullopt;
    }
    if (!platform::TextUnits::isValidUtf8(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        platform::log(platform::LogLevel::Warning, "readFile error");
        return std::nullopt;
    }
    return bytes;
}

bool EXSwapLogManger::getCurrentFileSizeOverLoad() {
    const std::string path = filePath();
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return false;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        platform::log(platform::LogLevel::Warning, "fail\uFF1A" + ec.message());
        return false;
    }
    // With the default 0.5 the limit is 524288 bytes: a file of exactly that size is not over it,
    // one byte more is.
    return maxSize() < static_cast<double>(size) / 1048576.0;
}

void EXSwapLogManger::deleteFile() {
    const std::string path = filePath();
    std::error_code ec;
    if (!path.empty() && fs::exists(path, ec)) fs::remove(path, ec);
}

void EXSwapLogManger::writeLog(std::string_view content) {
    // The size is tested before the append and the new text is not counted, so one long write can
    // carry the file past the limit; later writes that day are then dropped.
    if (getCurrentFileSizeOverLoad()) return;
    const std::string path = filePath();
    if (path.empty()) return;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace Keelbase
