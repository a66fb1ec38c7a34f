#pragma once

namespace Keelbase {

// The kit's version text, also a link anchor for the shared library.
const char* version();

}  // namespace Keelbase
