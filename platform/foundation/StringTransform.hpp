#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A compiled text transform (for example "Han-Latin; NFD; [:Nonspacing Mark:]
// Remove"), as strings apply them. Compiling one costs milliseconds, so keep
// it and apply it many times; an instance is used from one thread at a time.
class StringTransform {
public:
    // None when the rules do not compile.
    static std::unique_ptr<StringTransform> create(std::string_view rules);
    ~StringTransform();

    std::string apply(std::string_view text) const;

    struct Impl;
    explicit StringTransform(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
