#pragma once

#include <memory>

namespace simtest {

// A part of a running exchange under the shared pointer a test already
// passes around; the exchange owns it, so it must outlive the pointer.
template <typename T>
std::shared_ptr<T> held(T& part) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &part);
}

}  // namespace simtest
