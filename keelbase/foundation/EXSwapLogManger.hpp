#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keelbase {

// One plain-text log file per calendar day in the documents folder
// ("[fileSuxName_]yyyy-MM-dd.txt"), appended to until it passes a size limit.
// No lock: callers that write from several threads serialise their calls.
class EXSwapLogManger {
public:
    EXSwapLogManger() = default;
    virtual ~EXSwapLogManger() = default;

    static const std::shared_ptr<EXSwapLogManger>& shareInstance();

    // The limit of the day's file in mebibytes.
    virtual double maxSize() const { return maxSize_; }
    virtual void setMaxSize(double value) { maxSize_ = value; }
    // An optional name part placed before the date. Only a plain name of
    // letters, digits, "-", "_" and "." (not starting with ".") is used in a
    // path; with any other text there is no log file at all.
    virtual std::string fileSuxName() const { return fileSuxName_; }
    virtual void setFileSuxName(std::string value) { fileSuxName_ = std::move(value); }

    // The full path of today's file, created empty when missing; "" when the
    // name part is not a plain name.
    virtual std::string filePath();
    // Today's file's bytes; nothing when it is missing or not UTF-8 text.
    virtual std::optional<std::vector<std::uint8_t>> readFile();
    // Whether today's file holds strictly more than maxSize mebibytes.
    virtual bool getCurrentFileSizeOverLoad();
    virtual void deleteFile();
    // Appends the text's bytes unless the file is already over the limit.
    virtual void writeLog(std::string_view content);

private:
    double maxSize_ = 0.5;
    std::string fileSuxName_;
};

}  // namespace Keelbase
