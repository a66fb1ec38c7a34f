#pragma once

#include <new>
#include <utility>

namespace platform {

// Holds a T that is built on first use and never destroyed. Shared objects
// that others reach from their own destructors live in one, so nothing
// depends on the order in which statics die at exit; the application object
// stops what needs stopping before it returns.
template <typename T>
class NoDestructor {
public:
    template <typename... Args>
    explicit NoDestructor(Args&&... args) {
        new (storage_) T(std::forward<Args>(args)...);
    }
    ~NoDestructor() = default;

    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;

    T& operator*() { return *get(); }
    T* operator->() { return get(); }
    T* get() { return std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace platform
