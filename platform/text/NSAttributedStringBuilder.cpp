/*
 * Builds an attributed string in place by writing straight into the text, run list and length that
 * it inherits through a private subclass. The string is created on first use, grows with each
 * append and is handed over by take(), after which the next call starts a new one.
 */
#include "platform/text/NSAttributedStringBuilder.hpp"

#include <string>

#include "platform/foundation/TextUnits.hpp"

namespace platform {

class NSAttributedStringBuilder::Text : public NSAttributedString {
public:
    void reserve(std::size_t bytes, std::size_t runs) {
        text_.reserve(bytes);
        runs_.reserve(runs);
    }

    void append(std::string_view text, const NSTextAttributes& attributes) {
        std::size_t units = 0;
        if (TextUnits::isAscii(text)) {
            // Valid as it is, one unit a byte: most runs are numbers and names.
            text_.append(text);
            units = text.size();
        } else {
            // Marks where the new bytes begin, so only they are counted and not the whole text
            // each time. An "é" adds 2 bytes but 1 unit, an emoji such as "😀" 4 bytes and 2 units.
            const std::size_t from = text_.size();
            if (TextUnits::isValidUtf8(text))
                text_.append(text);
            else
                text_ += TextUnits::toValidUtf8(text);
            units = TextUnits::utf16Length(std::string_view(text_).substr(from));
        }
        // Empty input must not leave a run of no length.
        if (units == 0) return;
        length_ += units;
        if (!runs_.empty() && runs_.back().attributes == attributes)
            runs_.back().length += units;
        else
            runs_.push_back(Run{units, attributes});
    }
};

NSAttributedStringBuilder::NSAttributedStringBuilder() = default;
NSAttributedStringBuilder::~NSAttributedStringBuilder() = default;

NSAttributedStringBuilder::Text& NSAttributedStringBuilder::text() {
    if (!text_) text_ = std::make_shared<Text>();
    return *text_;
}

void NSAttributedStringBuilder::reserve(std::size_t bytes, std::size_t runs) {
    text().reserve(bytes, runs);
}

void NSAttributedStringBuilder::append(std::string_view text, const NSTextAttributes& attributes) {
    this->text().append(text, attributes);
}

std::shared_ptr<NSAttributedString> NSAttributedStringBuilder::take() {
    // Makes sure there is a string to return, so taking with nothing appended gives an empty one,
    // not null. The move then leaves text_ null, and room reserved earlier goes with the string.
    text();
    return std::move(text_);
}

}  // namespace platform
