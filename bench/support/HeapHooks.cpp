// Allocator wrappers for the benchmarks that count peak heap: every heap
// block of the process passes here, so Cairo's and Pango's surfaces count
// too. Linked into those benchmarks only (bench/CMakeLists.txt).
#include <malloc.h>

#include <cerrno>
#include <cstddef>

#include "bench/support/PeakHeap.hpp"

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    void* p = __libc_malloc(size);
    benchheap::noteAlloc(p);
    return p;
}
void* calloc(std::size_t n, std::size_t size) {
    void* p = __libc_calloc(n, size);
    benchheap::noteAlloc(p);
    return p;
}
void* realloc(void* old, std::size_t size) {
    const long long before = old ? static_cast<long long>(malloc_usable_size(old)) : 0;
    void* p = __libc_realloc(old, size);
    // A failed growth leaves the old block where it was.
    if (p || size == 0) {
        benchheap::liveBytes -= before;
        benchheap::noteAlloc(p);
    }
    return p;
}
void free(void* p) {
    benchheap::noteFree(p);
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) {
    void* p = __libc_memalign(alignment, size);
    benchheap::noteAlloc(p);
    return p;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
