#pragma once

namespace platform {

// The resources folder of the source tree this build came from: the last
// place the program looks for its resources. Defined in a file the build
// generates, so that no other unit holds an absolute path of the checkout.
const char* defaultResourcesFolder();

}  // namespace platform
