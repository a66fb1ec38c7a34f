#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The outcome of an operation of the platform layer and the layers above
// it: fine, or a code with a message saying what failed. Dropping one is a
// compile warning, since a failure nobody looks at loses data silently.
class [[nodiscard]] Status {
public:
    // Success.
    Status() = default;
    static Status failure(int code, std::string message) { return Status(code, std::move(message)); }

    bool ok() const { return code_ == 0; }
    explicit operator bool() const { return ok(); }
    int code() const { return code_; }
    const std::string& message() const { return message_; }

private:
    Status(int code, std::string message) : code_(code == 0 ? -1 : code), message_(std::move(message)) {}
    int code_ = 0;
    std::string message_;
};

// A value, or the status that says why there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status status) : status_(std::move(status)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    const Status& status() const { return status_; }

private:
    std::optional<T> value_;
    Status status_;
};

// Logs a failed status as an error with what was being done; true when it
// was fine. For callers that can only report a failure, never mend it.
bool reportFailure(const Status& status, std::string_view doing);

}  // namespace platform
