#pragma once

#include <string>
#include <string_view>

namespace Keelbase {

// Class-level helpers of the kit.
class AppService {
public:
    // Lower-case hexadecimal MD5 of the text's UTF-8 bytes up to the first NUL
    // (request signing digests the sorted parameter string with it).
    static std::string md5(std::string_view text);

    // A millisecond timestamp as "yyyy-MM-dd HH:mm:ss" in the device's time
    // zone (the Beijing zone it asks for is not a zone the database knows).
    static std::string dateFormatter(double milliseconds);
    // The same for a numeric text, read by its leading number (0 when none).
    static std::string dateFormatter(std::string_view milliseconds);
};

}  // namespace Keelbase
