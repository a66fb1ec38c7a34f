#pragma once

// The process's memory as the memory benchmarks report it, in MiB.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace benchsupport {

// Resident memory (statm's second field).
inline double residentMebibytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The heap in use: the allocator's blocks in use, mapped ones included.
inline double heapMebibytes() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace benchsupport
