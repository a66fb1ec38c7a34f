#include "platform/host/FreedMemory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void FreedMemoryReturn::returnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
