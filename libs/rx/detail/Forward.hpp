#pragma once

#include "libs/rx/Error.hpp"
#include "libs/rx/Observer.hpp"

namespace rx::detail {

// Handlers that pass an upstream's ending on to `out` unchanged.
template <typename U>
auto forwardError(const Observer<U>& out) {
    return [out](const Error& error) { out.onError(error); };
}

template <typename U>
auto forwardCompleted(const Observer<U>& out) {
    return [out] { out.onCompleted(); };
}

}  // namespace rx::detail
