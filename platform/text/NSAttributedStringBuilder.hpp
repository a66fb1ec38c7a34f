#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/text/NSAttributedString.hpp"

namespace platform {

// An attributed string written run after run: the string that appending an
// attributed string of each run to a mutable one gives, built in one text and
// one run list instead of a string and a run list per run.
class NSAttributedStringBuilder {
public:
    NSAttributedStringBuilder();
    ~NSAttributedStringBuilder();
    NSAttributedStringBuilder(const NSAttributedStringBuilder&) = delete;
    NSAttributedStringBuilder& operator=(const NSAttributedStringBuilder&) = delete;

    // Room for this many bytes of text and runs.
    void reserve(std::size_t bytes, std::size_t runs);
    // Invalid UTF-8 is replaced as the string's constructor replaces it; a
    // run equal to the last one's attributes extends it.
    void append(std::string_view text, const NSTextAttributes& attributes);
    // The string built so far; the builder starts again empty.
    std::shared_ptr<NSAttributedString> take();

private:
    class Text;
    std::shared_ptr<Text> text_;
    Text& text();
};

}  // namespace platform
