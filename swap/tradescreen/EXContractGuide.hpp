#pragma once

#include <string>

namespace Swap {

// The contract guide's address to open in the host's web page: the one the
// public information gives when it is https on the exchange's own host,
// otherwise the exchange's help centre. The guide page can reach the host
// through its script bridge, so no other address is ever handed over.
// Empty when no API address is configured yet.
std::string contractGuideAddress();

}  // namespace Swap
