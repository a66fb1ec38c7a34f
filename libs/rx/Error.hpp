#pragma once

#include <any>
#include <string>
#include <utility>

namespace rx {

// The failure a stream ends with. Streams never throw: a failure travels as
// this value, and a caller's own error type rides along in `payload`.
struct [[nodiscard]] Error {
    // Codes of the failures the library itself raises.
    static constexpr int NoElements = -1;       // a single ended without a value
    static constexpr int InvalidArgument = -2;  // an operator was given an unusable argument

    int code = 0;
    std::string message;
    std::any payload;

    // Wraps a caller's error value so that handlers downstream can get it back.
    template <typename E>
    static Error wrapping(E value, int code = 0, std::string message = {}) {
        return Error{code, std::move(message), std::any(std::move(value))};
    }

    // The wrapped value when it is of type E, else null.
    template <typename E>
    const E* as() const {
        return std::any_cast<E>(&payload);
    }
};

}  // namespace rx
