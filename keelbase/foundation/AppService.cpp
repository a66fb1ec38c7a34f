#include "keelbase/foundation/AppService.hpp"

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/NumberText.hpp"

namespace Keelbase {

std::string AppService::md5(std::string_view text) {
    // The digest stops at the first NUL, as a C string would.
    return platform::Digest::md5Hex(text.substr(0, text.find('\0')));
}

std::string AppService::dateFormatter(double milliseconds) {
    platform::DateFormatter formatter("yyyy-MM-dd HH:mm:ss");
    // "Asia/Beijing" names no zone, so the device's zone stays in place.
    if (auto zone = platform::TimeZone::named("Asia/Beijing")) formatter.setTimeZone(*zone);
    return formatter.string(milliseconds / 1000);
}

std::string AppService::dateFormatter(std::string_view milliseconds) {
    return dateFormatter(platform::NumberText::leadingDouble(milliseconds));
}

}  // namespace Keelbase
