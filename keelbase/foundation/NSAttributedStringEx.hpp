#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Keelbase {

// Readers and chainable writers of styled text. Ranges are UTF-16; an absent
// range means the whole text.

// The value of one standard attribute.
using AttributeValue = std::variant<platform::UIFontPtr, platform::UIColorPtr, platform::CGFloat,
                                    platform::NSParagraphStyle, int, std::string>;

// --- Builders ---

// The whole text with the font and the colour that are given (none: no attributes).
std::shared_ptr<platform::NSAttributedString> ex_toNSAttributedString(std::string_view text,
                                                                      const platform::UIFontPtr& font,
                                                                      const platform::UIColorPtr& textColor);
std::shared_ptr<platform::NSAttributedString> ex_toNSAttributedString(std::string_view text,
                                                                      const platform::NSTextAttributes& attributes);

// A label's attributed text when it has one; else its plain text with the
// label's font and text colour; else nothing.
std::shared_ptr<platform::NSAttributedString> ex_NSAttributedString(const platform::UILabel& label);

// --- Readers (index 0 unless given; nothing for an empty text or an index outside it) ---

std::optional<platform::NSTextAttributes> ex_attributes(const platform::NSAttributedString& text, std::size_t at = 0);
std::optional<AttributeValue> ex_attribute(const platform::NSAttributedString& text,
                                           platform::NSAttributedStringKey name, std::size_t at = 0);
platform::NSRange ex_rangeOfAll(const platform::NSAttributedString& text);
platform::UIFontPtr ex_font(const platform::NSAttributedString& text);
platform::UIColorPtr ex_textColor(const platform::NSAttributedString& text);
platform::UIColorPtr ex_backgroundColor(const platform::NSAttributedString& text);
std::optional<platform::CGFloat> ex_kern(const platform::NSAttributedString& text);
std::optional<platform::CGFloat> ex_baselineOffset(const platform::NSAttributedString& text);
// The style at index 0; a default style when there is none (also for an empty text).
platform::NSParagraphStyle ex_paragraphStyle(const platform::NSAttributedString& text);
platform::NSTextAlignment ex_alignment(const platform::NSAttributedString& text);
platform::CGFloat ex_minimumLineHeight(const platform::NSAttributedString& text);
platform::CGFloat ex_maximumLineHeight(const platform::NSAttributedString& text);
platform::CGFloat ex_lineSpacing(const platform::NSAttributedString& text);
platform::CGFloat ex_paragraphSpacing(const platform::NSAttributedString& text);
std::shared_ptr<platform::NSMutableAttributedString> ex_mutableCopy(const platform::NSAttributedString& text);

// --- Writers (each gives back the text it changed) ---

using OptionalRange = std::optional<platform::NSRange>;
using MutableText = platform::NSMutableAttributedString;

MutableText& append(MutableText& text, std::string_view string, const platform::NSTextAttributes& attributes);
// Replaces all attributes; nothing removes them all.
MutableText& ex_set(MutableText& text, const std::optional<platform::NSTextAttributes>& attributes,
                    OptionalRange range = std::nullopt);
// Adds the attribute; nothing removes it.
MutableText& ex_addAttribute(MutableText& text, platform::NSAttributedStringKey name,
                             const std::optional<AttributeValue>& value, OptionalRange range = std::nullopt);
MutableText& ex_font(MutableText& text, const platform::UIFontPtr& font, OptionalRange range = std::nullopt);
MutableText& ex_textColor(MutableText& text, const platform::UIColorPtr& color, OptionalRange range = std::nullopt);
MutableText& ex_backgroundColor(MutableText& text, const platform::UIColorPtr& color,
                                OptionalRange range = std::nullopt);
MutableText& ex_kern(MutableText& text, std::optional<platform::CGFloat> kern, OptionalRange range = std::nullopt);
MutableText& ex_baselineOffset(MutableText& text, std::optional<platform::CGFloat> offset,
                               OptionalRange range = std::nullopt);
MutableText& ex_paragraphStyle(MutableText& text, const std::optional<platform::NSParagraphStyle>& style,
                               OptionalRange range = std::nullopt);

// Edits the paragraph style of every run in the range (a default one where a
// run has none); `set` answers whether it changed the style, and only runs it
// changed get the style written back.
MutableText& ex_setParagraphStyle(MutableText& text, OptionalRange range,
                                  const std::function<bool(platform::NSParagraphStyle&)>& set);
MutableText& ex_alignment(MutableText& text, platform::NSTextAlignment alignment, OptionalRange range = std::nullopt);
MutableText& ex_minimumLineHeight(MutableText& text, platform::CGFloat value, OptionalRange range = std::nullopt);
MutableText& ex_maximumLineHeight(MutableText& text, platform::CGFloat value, OptionalRange range = std::nullopt);
MutableText& ex_lineSpacing(MutableText& text, platform::CGFloat value, OptionalRange range = std::nullopt);
MutableText& ex_paragraphSpacing(MutableText& text, platform::CGFloat value, OptionalRange range = std::nullopt);
// Minimum and maximum line height both.
MutableText& ex_lineHeight(MutableText& text, platform::CGFloat value, OptionalRange range = std::nullopt);

// --- Arrays ---

// The elements whose key was not seen before, in input order.
template <class T, class KeyFn>
std::vector<T> filterDuplicates(const std::vector<T>& elements, KeyFn key) {
    std::vector<T> kept;
    for (const auto& element : elements) {
        auto k = key(element);
        bool seen = false;
        for (const auto& previous : kept) {
            if (key(previous) == k) {
                seen = true;
                break;
            }
        }
        if (!seen) kept.push_back(element);
    }
    return kept;
}

// The element at the index; nothing at or past the end (with or without the
// flag: an index outside the array never reads out of bounds).
template <class T>
std::optional<T> element(const std::vector<T>& elements, std::size_t index, bool safe = true) {
    (void)safe;
    if (index >= elements.size()) return std::nullopt;
    return elements[index];
}

}  // namespace Keelbase
