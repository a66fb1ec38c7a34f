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
};

}  // namespace Keelbase
