#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSString.hpp"

namespace platform {

enum class NSTextAlignment { left, center, right, justified, natural };

enum class NSLineBreakMode {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle,
};

// Line and paragraph layout. A paragraph takes the style of its first character.
struct NSParagraphStyle {
    CGFloat lineSpacing = 0;       // added between lines
    CGFloat paragraphSpacing = 0;  // added after each paragraph but the last
    CGFloat firstLineHeadIndent = 0;
    CGFloat headIndent = 0;
    CGFloat minimumLineHeight = 0;   // 0: none
    CGFloat maximumLineHeight = 0;   // 0: none
    CGFloat lineHeightMultiple = 0;  // 0: none
    NSTextAlignment alignment = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    bool operator==(const NSParagraphStyle&) const = default;
};
using NSMutableParagraphStyle = NSParagraphStyle;

enum NSUnderlineStyle : int {
    NSUnderlineStyleNone = 0,
    NSUnderlineStyleSingle = 1,
    NSUnderlineStyleThick = 2,
    NSUnderlineStyleDouble = 9,
};

enum class NSAttributedStringKey {
    font,
    foregroundColor,
    backgroundColor,
    kern,
    baselineOffset,
    paragraphStyle,
    underlineStyle,
    underlineColor,
    strikethroughStyle,
    strikethroughColor,
    link,
};

// The attributes of a run of text. Empty members are absent attributes.
// `custom` carries attributes the platform does not interpret (a tap
// highlight, a tag), compared by identity.
struct NSTextAttributes {
    std::shared_ptr<UIFont> font = {};
    std::shared_ptr<UIColor> foregroundColor = {};
    std::shared_ptr<UIColor> backgroundColor = {};
    std::optional<CGFloat> kern = {};
    std::optional<CGFloat> baselineOffset = {};
    std::optional<NSParagraphStyle> paragraphStyle = {};
    std::optional<int> underlineStyle = {};
    std::shared_ptr<UIColor> underlineColor = {};
    std::optional<int> strikethroughStyle = {};
    std::shared_ptr<UIColor> strikethroughColor = {};
    std::optional<std::string> link = {};
    std::map<std::string, std::shared_ptr<void>> custom = {};

    // Takes every attribute that `other` has, keeping the rest.
    void merge(const NSTextAttributes& other);
    void remove(NSAttributedStringKey key);
    bool empty() const;
    bool operator==(const NSTextAttributes& other) const;
};

// Text with attributes over ranges of UTF-16 units. Ranges reaching past the
// end are clipped to it; ranges starting past the end change nothing.
class NSAttributedString {
public:
    NSAttributedString() = default;
    explicit NSAttributedString(std::string_view text, const NSTextAttributes& attributes = {});
    virtual ~NSAttributedString() = default;

    static std::shared_ptr<NSAttributedString> create(std::string_view text, const NSTextAttributes& attributes = {}) {
        return std::make_shared<NSAttributedString>(text, attributes);
    }

    // UTF-8 text.
    const std::string& string() const { return text_; }
    // Length in UTF-16 units.
    std::size_t length() const { return length_; }

    // Attributes at a UTF-16 index and, optionally, the run they cover.
    // Empty past the end.
    NSTextAttributes attributesAtIndex(std::size_t index, NSRange* effectiveRange = nullptr) const;
    // Each run of equal attributes within the range, in order.
    void enumerateAttributes(NSRange range, const std::function<void(const NSTextAttributes&, NSRange)>& block) const;
    std::shared_ptr<NSAttributedString> attributedSubstringFromRange(NSRange range) const;

    bool isEqualToAttributedString(const NSAttributedString& other) const;

    // The UTF-8 byte range of a UTF-16 range (rounded out to whole characters).
    std::pair<std::size_t, std::size_t> utf8Range(NSRange range) const;

    // Measurement and drawing live in NSStringDrawing.hpp.

protected:
    struct Run {
        std::size_t length;  // UTF-16 units
        NSTextAttributes attributes;
    };
    NSRange clip(NSRange r) const;
    // Splits runs so that `at` starts one; returns that run's position.
    std::size_t splitAt(std::size_t at);
    void coalesce();
    void replace(NSRange range, const NSAttributedString& with);
    void append(const NSAttributedString& with);

    std::string text_;
    std::size_t length_ = 0;
    std::vector<Run> runs_;
};

class NSMutableAttributedString : public NSAttributedString {
public:
    using NSAttributedString::NSAttributedString;
    explicit NSMutableAttributedString(const NSAttributedString& other) : NSAttributedString(other) {}

    static std::shared_ptr<NSMutableAttributedString> create(std::string_view text = {},
                                                             const NSTextAttributes& attributes = {}) {
        return std::make_shared<NSMutableAttributedString>(text, attributes);
    }

    void setAttributes(const NSTextAttributes& attributes, NSRange range);
    void addAttributes(const NSTextAttributes& attributes, NSRange range);
    void removeAttribute(NSAttributedStringKey key, NSRange range);

    void replaceCharactersInRange(NSRange range, std::string_view text);
    void replaceCharactersInRange(NSRange range, const NSAttributedString& text);
    void insertAttributedString(const NSAttributedString& text, std::size_t location);
    void appendAttributedString(const NSAttributedString& text);
    void deleteCharactersInRange(NSRange range);
    void setAttributedString(const NSAttributedString& text);
};

using NSAttributedStringPtr = std::shared_ptr<NSAttributedString>;

}  // namespace platform
