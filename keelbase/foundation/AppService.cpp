#include "keelbase/foundation/AppService.hpp"

#include "platform/foundation/Digest.hpp"

namespace Keelbase {

std::string AppService::md5(std::string_view text) {
    // The digest stops at the first NUL, as a C string would.
    return platform::Digest::md5Hex(text.substr(0, text.find('\0')));
}

}  // namespace Keelbase
