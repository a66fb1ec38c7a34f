/*
 * Measures, draws and styles text through the platform's text layout, and turns dates into display
 * or file-name text. Most measuring functions build attributes from the font and end in one
 * bounding-rectangle call, differing in the limits and layout options they pass. The styling
 * functions all end in the four-argument attributedStringOfString, which lays down a whole-text
 * style first and the part's style over it. The date functions go through Calendar or DateTools.
 * The only changing state kept between calls is the random engine in pictureNaming, one per
 * thread.
 */
#include "swap/maths/EXSStringMeasuring.hpp"

#include <cmath>
#include <limits>
#include <random>

#include "keelbase/foundation/DateTools.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Swap::NSStringAdditions {

namespace {

using platform::CGFloat;
using platform::CGSize;
using platform::NSTextAttributes;

// The largest finite value, too large for any real line to reach, so it switches wrapping off.
// Line breaks inside the text still start new lines.
constexpr CGFloat kUnlimited = std::numeric_limits<CGFloat>::max();
constexpr CGFloat kDefaultFontSize = 14;

NSTextAttributes fontAttributes(const std::shared_ptr<platform::UIFont>& font) {
    NSTextAttributes attributes;
    attributes.font = font;
    return attributes;
}

CGSize boundingSize(std::string_view text, CGSize within, unsigned options, const NSTextAttributes& attributes) {
    return platform::boundingRectWithSize(text, within, options, attributes).size;
}

}  // namespace

// The line-fragment option lets the layout run over several lines; without it the text would be
// measured as one line and `width` would not wrap it. The size comes back unrounded, so a view
// sized from it needs rounding up or the last line may be cut.
CGSize textSizeWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font, CGFloat width) {
    NSTextAttributes attributes = fontAttributes(font);
    platform::NSParagraphStyle style;
    style.alignment = platform::NSTextAlignment::left;
    style.lineBreakMode = platform::NSLineBreakMode::byWordWrapping;
    attributes.paragraphStyle = style;
    return boundingSize(text, {width, kUnlimited},
                        platform::NSStringDrawingUsesLineFragmentOrigin | platform::NSStringDrawingUsesFontLeading,
                        attributes);
}

CGFloat heightWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font, CGFloat width) {
    return textSizeWithFont(text, font, width).height;
}

// With no width limit nothing wraps, so for a text with line breaks this is the width of its
// longest line.
CGFloat widthWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font) {
    return textSizeWithFont(text, font, kUnlimited).width;
}

CGSize textSizeWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font) {
    return textSizeWithFont(text, font, kUnlimited);
}

CGSize sizeWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font,
                    platform::NSLineBreakMode lineBreakMode) {
    // Returns before any attributes are built, so a missing font gives zero rather than a measure
    // in some default font.
    if (!font) return {0, 0};
    NSTextAttributes attributes = fontAttributes(font);
    platform::NSParagraphStyle style;
    style.alignment = platform::NSTextAlignment::left;
    style.lineBreakMode = lineBreakMode;
    attributes.paragraphStyle = style;
    return platform::sizeOfAttributedString(platform::NSAttributedString(text, attributes));
}

CGSize sizeFromString(const std::optional<std::string_view>& text, const std::shared_ptr<platform::UIFont>& font,
                      CGFloat floatWidth) {
    if (!text) return {0, 0};
    // Above 1 the value is a width in points, otherwise a share of the screen: 0.5 on a screen 390
    // points wide gives 195, and 1 gives the full 390. A width of exactly one point therefore
    // cannot be asked for.
    const CGFloat width =
        floatWidth > 1 ? floatWidth : floatWidth * platform::UIScreen::mainScreen().bounds().size.width;
    // The height is bounded here, unlike in textSizeWithFont; text that needs more than 10000
    // points is truncated at its last visible line.
    return boundingSize(*text, {width, 10000},
                        platform::NSStringDrawingUsesLineFragmentOrigin | platform::NSStringDrawingUsesFontLeading |
                            platform::NSStringDrawingTruncatesLastVisibleLine,
                        fontAttributes(font));
}

CGFloat getSingleLineTextSizeWithFont(std::string_view text, const std::shared_ptr<platform::UIFont>& font) {
    const CGFloat largest = std::numeric_limits<float>::max();
    return boundingSize(text, {largest, largest}, platform::NSStringDrawingUsesLineFragmentOrigin, fontAttributes(font))
        .width;
}

CGSize getAttributeSizeWithText(std::string_view text, int fontSize) {
    return platform::sizeWithAttributes(text, fontAttributes(platform::UIFont::systemFontOfSize(fontSize)));
}

float measureSinglelineStringWidth(const std::optional<std::string_view>& text,
                                   const std::shared_ptr<platform::UIFont>& font) {
    if (!text) return 0;
    // Without the line-fragment option the text is laid out as a single line, so the empty bounds
    // do not wrap it.
    const CGSize size = boundingSize(*text, {0, 0}, platform::NSStringDrawingUsesFontLeading, fontAttributes(font));
    // Rounded up so that a label given this width does not clip its last character: 41.2 becomes
    // 42.
    return static_cast<float>(std::ceil(size.width));
}

void textDrawInRect(std::string_view text, const platform::CGRect& rect, const std::shared_ptr<platform::UIFont>& font,
                    platform::NSLineBreakMode lineBreakMode, platform::NSTextAlignment alignment) {
    NSTextAttributes attributes = fontAttributes(font);
    platform::NSParagraphStyle style;
    style.lineBreakMode = lineBreakMode;
    style.alignment = alignment;
    attributes.paragraphStyle = style;
    platform::drawInRect(text, rect, attributes);
}

// Without `stringAttributes` the text comes back unstyled, even when whole-text attributes were
// given. Otherwise the whole-text style goes on first and the part's after it; setAttributes
// replaces what a range holds, so the reverse order would wipe the part's style.
std::shared_ptr<platform::NSMutableAttributedString> attributedStringOfString(
    std::string_view text, const std::optional<std::string_view>& part,
    const std::optional<NSTextAttributes>& stringAttributes, const std::optional<NSTextAttributes>& allStringAttributes) {
    auto result = platform::NSMutableAttributedString::create(text);
    if (!stringAttributes) return result;
    const NSTextAttributes& all = allStringAttributes ? *allStringAttributes : *stringAttributes;
    // The whole-text style depends on the part's attributes naming a font; with only a colour
    // there, the rest of the text stays plain.
    if (stringAttributes->font) result->setAttributes(all, {0, result->length()});
    const std::string_view needle = part.value_or("");
    const std::size_t at = text.find(needle);
    // An absent part would be styled over an empty range past the text.
    if (needle.empty() || at == std::string_view::npos) return result;
    // `at` and the needle are counted in UTF-8 bytes, while attributed strings count in NSString
    // units, so both are converted. For "涨5%" with the part "5%", the byte offset is 3 but the
    // range is {1, 2}.
    result->addAttributes(*stringAttributes,
                          {platform::NSString::length(text.substr(0, at)), platform::NSString::length(needle)});
    return result;
}

std::shared_ptr<platform::NSMutableAttributedString> attributedStringOfString(
    std::string_view text, const std::optional<std::string_view>& part, const NSTextAttributes& attributes) {
    const auto font = attributes.font ? attributes.font : platform::UIFont::systemFontOfSize(kDefaultFontSize);
    // With a font in `attributes`, the whole text takes that font, while the colour and other
    // attributes stay on the part.
    return attributedStringOfString(text, part, attributes, fontAttributes(font));
}

std::shared_ptr<platform::NSMutableAttributedString> attributedStringWithHighlightText(
    std::string_view text, const std::optional<std::string_view>& highlightText,
    std::shared_ptr<platform::UIFont> highlightTextFont, std::shared_ptr<platform::UIColor> highlightTextColor,
    std::shared_ptr<platform::UIFont> textFont, std::shared_ptr<platform::UIColor> textColor) {
    const auto fontOr = [](std::shared_ptr<platform::UIFont> font) {
        return font ? font : platform::UIFont::systemFontOfSize(kDefaultFontSize);
    };
    const auto colorOr = [](std::shared_ptr<platform::UIColor> color) {
        return color ? color : platform::UIColor::blackColor();
    };
    // Both styles get a font and a colour before the call, falling back to the 14-point system
    // font and black. A set highlight font is also what makes attributedStringOfString apply the
    // whole-text style.
    NSTextAttributes highlight, whole;
    highlight.font = fontOr(std::move(highlightTextFont));
    highlight.foregroundColor = colorOr(std::move(highlightTextColor));
    whole.font = fontOr(std::move(textFont));
    whole.foregroundColor = colorOr(std::move(textColor));
    return attributedStringOfString(text, highlightText, highlight, whole);
}

std::string stringOfChineseWeekdayWithDate(std::optional<double> date) {
    static constexpr const char* kWeekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    if (!date) return "";
    const int weekday = platform::Calendar().components(*date).weekday;
    // The calendar counts weekdays from 1 for Sunday, so 4 reads index 3, "周三". The check keeps
    // any other number from indexing outside the table.
    if (weekday < 1 || weekday > 7) return "";
    return kWeekdays[weekday - 1];
}

std::string formatDateStringFromFormat(std::string_view text, std::string_view fromFormat, std::string_view toFormat) {
    const auto date = Keelbase::DateTools::dataFromString(text, fromFormat);
    return date ? Keelbase::DateTools::dateToString(*date, toFormat) : "";
}

std::string getDateUnqueDescription() {
    return Keelbase::DateTools::dateToString(platform::RunLoop::wallTime(), "mdYHMSF");
}

std::string pictureNaming() {
    // Seeded once per thread and then advanced by each call, so threads need no lock and
    // successive names on one thread continue a single sequence.
    static thread_local std::mt19937 engine{std::random_device{}()};
    // Both bounds are inclusive, so 'Z' can be drawn. The letters are what tells apart two names
    // whose date part is the same.
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::string name;
    for (int i = 0; i < 32; ++i) name += static_cast<char>(letter(engine));
    return name + getDateUnqueDescription();
}

}  // namespace Swap::NSStringAdditions
