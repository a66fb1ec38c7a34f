/*
 * Keeps one process-wide list of seam interfaces, each paired with a function that tells whether
 * something is installed for it right now. Registration runs from static initialisers and appends
 * under a mutex. The start-up check asks each entry in turn and, in debug builds, prints the names
 * of the empty ones and aborts.
 */
#include "platform/core/Seam.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/core/NoDestructor.hpp"

namespace platform {
namespace {

struct SeamList {
    std::mutex mutex;
    std::vector<SeamEntry> entries;
};

SeamList& seamList() {
    // Kinds of seam the code knows, not anything a run hands in: the same for every run.
    static NoDestructor<SeamList> list;
    return *list;
}

}  // namespace

// __cxa_demangle allocates its result with malloc, hence the free, which also accepts the null of
// a failed call. In that case the mangled name is returned.
std::string seamName(const std::type_info& interface) {
    int status = 0;
    char* readable = abi::__cxa_demangle(interface.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : interface.name();
    std::free(readable);
    return name;
}

void missingSeam(const std::type_info& interface) {
    std::fprintf(stderr, "nothing was handed in for the seam %s: the start-up (or the test) must install it\n",
                 seamName(interface).c_str());
    std::fflush(stderr);
    std::abort();
}

// Compares the type_info objects, not their addresses, since two shared libraries may each hold
// their own object for one type. The result lets a static initialiser make the call.
bool registerSeam(SeamEntry entry) {
    auto& list = seamList();
    std::lock_guard lock(list.mutex);
    // Each shared library that calls through a seam registers it once more.
    for (const auto& known : list.entries)
        if (*known.interface == *entry.interface) return true;
    list.entries.push_back(entry);
    return true;
}

const std::vector<SeamEntry>& knownSeams() {
    return seamList().entries;
}

std::vector<std::string> missingSeams() {
    std::vector<std::string> missing;
    for (const auto& entry : knownSeams())
        if (!entry.installed()) missing.push_back(seamName(*entry.interface));
    return missing;
}

void checkSeamsInstalled() {
#ifdef TRADEHALL_DEBUG
    const auto missing = missingSeams();
    if (missing.empty()) return;
    for (const auto& name : missing)
        std::fprintf(stderr, "the start-up installed nothing for the seam %s\n", name.c_str());
    std::fflush(stderr);
    std::abort();
#endif
}

}  // namespace platform
