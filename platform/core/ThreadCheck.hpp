#pragma once

namespace platform {

// True on the thread that drives the main queue.
bool onMainThread();

// Reports a main-only entry point called from another thread, then aborts.
[[noreturn]] void failOffMainThread(const char* where);

}  // namespace platform

// Marks an entry point as main-thread only: in debug builds a call from any
// other thread stops the program at once, naming the function, instead of
// racing with the main queue somewhere later.
#ifdef TRADEHALL_DEBUG
#define PLATFORM_DCHECK_MAIN_THREAD()                                             \
    do {                                                                          \
        if (!::platform::onMainThread()) ::platform::failOffMainThread(__func__); \
    } while (false)
#else
#define PLATFORM_DCHECK_MAIN_THREAD() \
    do {                              \
    } while (false)
#endif
