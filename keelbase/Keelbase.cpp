/*
 * Defines the version text, a literal valid for the whole program.
 */
#include "keelbase/Keelbase.hpp"

namespace Keelbase {

const char* version() { return "0.1.0"; }

}  // namespace Keelbase
