#pragma once

namespace Swap {

// The framework's version text, also a link anchor for the shared library.
const char* version();

}  // namespace Swap
