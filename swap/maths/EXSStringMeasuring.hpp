#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Geometry.hpp"
#include "platform/text/NSAttributedString.hpp"

// The string helpers that measure, draw and style text and read dates; they
// lay text out with the platform, so they belong on the main thread.
namespace Swap::NSStringAdditions {

// Measuring: wrapped by words and left-aligned within the width; an
// unlimited height.
platform::CGSize textSizeWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font,
                                  platform::CGFloat width);
platform::CGFloat heightWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font,
                                 platform::CGFloat width);
platform::CGFloat widthWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font);
platform::CGSize textSizeWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font);
// Zero without a font.
platform::CGSize sizeWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font,
                              platform::NSLineBreakMode lineBreakMode);
// Zero without a text; a width of 1 or less is that share of the screen's width.
platform::CGSize sizeFromString(const std::optional<std::string_view>& text,
                                const std::shared_ptr<platform::UIFont>& font, platform::CGFloat floatWidth);
platform::CGFloat getSingleLineTextSizeWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font);
platform::CGSize getAttributeSizeWithText(std::string_view text, int fontSize);
// 0 without a text; the width rounded up.
float measureSinglelineStringWidth(const std::optional<std::string_view>& text,
                                   const std::shared_ptr<platform::UIFont>& font);
void textDrawInRect(std::string_view text, const platform::CGRect& rect, const std::shared_ptr<platform::UIFont>& font,
                    platform::NSLineBreakMode lineBreakMode, platform::NSTextAlignment alignment);

// The text with the whole-text attributes and, on the first occurrence of
// `part`, the part's own; a part that does not occur adds nothing.
std::shared_ptr<platform::NSMutableAttributedString> attributedStringOfString(
    std::string_view text, const std::optional<std::string_view>& part,
    const std::optional<platform::NSTextAttributes>& stringAttributes,
    const std::optional<platform::NSTextAttributes>& allStringAttributes);
std::shared_ptr<platform::NSMutableAttributedString> attributedStringOfString(
    std::string_view text, const std::optional<std::string_view>& part, const platform::NSTextAttributes& attributes);
std::shared_ptr<platform::NSMutableAttributedString> attributedStringWithHighlightText(
    std::string_view text, const std::optional<std::string_view>& highlightText,
    std::shared_ptr<platform::UIFont> highlightTextFont, std::shared_ptr<platform::UIColor> highlightTextColor,
    std::shared_ptr<platform::UIFont> textFont, std::shared_ptr<platform::UIColor> textColor);

// Dates are seconds since 1970. "周日" to "周六" for the date's weekday in
// the current zone; "" without a date.
std::string stringOfChineseWeekdayWithDate(std::optional<double> date);
// The text read with one pattern and written with another; "" when it does
// not read.
std::string formatDateStringFromFormat(std::string_view text, std::string_view fromFormat, std::string_view toFormat);
std::string getDateUnqueDescription();
// 32 random capitals and the unique date: a picture's file name.
std::string pictureNaming();

}  // namespace Swap::NSStringAdditions
