#pragma once

#include <string_view>

namespace Tradehall {

// Whether an address is one of the exchange's own web pages: the only pages
// that get the login cookies, the token of the script bridge and its page
// commands. The address is parsed, never searched in: https (plain http only
// at the loopback address, where the local exchange runs), no user part, and
// a host that is one of the exchange's hosts or lies below one at a dot
// boundary. The exchange's hosts: the selected line's domain, the company's
// web domain of the configuration, the loaded line list and the domain of
// the API address. An IP address matches only itself.
bool isExchangeAddress(std::string_view address);

}  // namespace Tradehall
