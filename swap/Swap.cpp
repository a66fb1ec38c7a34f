/*
 * Passes the Keelbase library's version text through unchanged.
 */
#include "swap/Swap.hpp"

#include "keelbase/Keelbase.hpp"

namespace Swap {

const char* version() { return Keelbase::version(); }

}  // namespace Swap
