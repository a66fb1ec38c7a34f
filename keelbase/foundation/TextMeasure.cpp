#include "keelbase/foundation/TextMeasure.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace Keelbase {

namespace {

using platform::NSStringDrawingUsesLineFragmentOrigin;
using platform::TextUnits;
using platform::UIFont;

NSTextAttributes styled(const platform::UIFontPtr& font, const platform::UIColorPtr& color) {
    NSTextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    return attributes;
}

CGRect lineSpacedRect(std::string_view text, CGFloat width, CGFloat font, CGFloat lineH) {
    NSTextAttributes attributes;
    attributes.font = UIFont::systemFontOfSize(font);
    platform::NSParagraphStyle style;
    style.lineSpacing = lineH;
    attributes.paragraphStyle = style;
    return platform::boundingRectWithSize(text, {width, 9999}, NSStringDrawingUsesLineFragmentOrigin, attributes);
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::shared_ptr<EXTextHighlight> EXTextHighlight::at(const NSAttributedString& text, std::size_t index) {
    auto attributes = text.attributesAtIndex(index);
    auto it = attributes.custom.find(attributeName);
    if (it == attributes.custom.end()) return nullptr;
    return std::static_pointer_cast<EXTextHighlight>(it->second);
}

CGSize textSizeWithFont(std::string_view text, const platform::UIFontPtr& font, CGFloat width, unsigned option) {
    NSTextAttributes attributes;
    attributes.font = font;
    return platform::boundingRectWithSize(text, {width, std::numeric_limits<CGFloat>::max()}, option, attributes).size;
}

CGSize textHeightSizeWithFont(std::string_view text, const platform::UIFontPtr& font, CGFloat height, unsigned option) {
    NSTextAttributes attributes;
    attributes.font = font;
    return platform::boundingRectWithSize(text, {10000, height}, option, attributes).size;
}

CGFloat getHeightline(std::string_view text, CGFloat width, CGFloat font, CGFloat lineH) {
    return lineSpacedRect(text, width, font, lineH).size.height + 1;
}

CGFloat getHeightlineH(std::string_view text, CGFloat width, CGFloat font, CGFloat lineH) {
    return getHeightline(text, width, font, lineH);
}

CGFloat getTextWidth(std::string_view text, CGFloat width, CGFloat font, CGFloat lineH) {
    return lineSpacedRect(text, width, font, lineH).size.width;
}

std::shared_ptr<NSAttributedString> lineSpacingString(std::string_view text, const platform::UIFontPtr& font,
                                                      const platform::UIColorPtr& color, CGFloat lineSpacing,
                                                      platform::NSTextAlignment textAligment) {
    auto attributes = styled(font, color);
    platform::NSParagraphStyle style;
    style.lineSpacing = lineSpacing;
    style.alignment = textAligment;
    attributes.paragraphStyle = style;
    return NSAttributedString::create(text, attributes);
}

std::shared_ptr<NSMutableAttributedString> attributeString(std::string_view text, std::string_view specalSubStr,
                                                           const NSTextAttributes& specailAttri,
                                                           const NSTextAttributes& commonAttri) {
    auto result = NSMutableAttributedString::create(text, commonAttri);
    if (specalSubStr.empty()) return result;
    // A special text that does not occur styles nothing.
    if (auto found = TextUnits::rangeOf(text, specalSubStr)) {
        result->addAttributes(specailAttri, {found->utf16Location, found->utf16Length});
    }
    return result;
}

std::shared_ptr<NSMutableAttributedString> placeholderAttributeString(std::string_view placeholder, int fontSize,
                                                                      const platform::UIColorPtr& color) {
    return NSMutableAttributedString::create(placeholder, styled(UIFont::systemFontOfSize(fontSize), color));
}

std::shared_ptr<NSMutableAttributedString> makeTipsAttributedString(std::string_view content,
                                                                    std::string_view actionContent,
                                                                    std::function<void()> action) {
    auto result = NSMutableAttributedString::create();
    auto font = UIFont::systemFontOfSize(14, platform::UIFontWeight::medium);
    result->appendAttributedString(NSAttributedString(content, styled(font, themeColor("label.colorDark"))));
    result->appendAttributedString(NSAttributedString(actionContent, styled(font, themeColor("label.colorHighlight"))));
    if (auto found = TextUnits::rangeOf(result->string(), actionContent)) {
        highLightTap(*result, {found->utf16Location, found->utf16Length},
                     [action = std::move(action)](const auto&, const auto&, auto, auto) {
                         if (action) action();
                     });
    }
    return result;
}

std::shared_ptr<NSMutableAttributedString> getCoinMapAttr(std::string_view text, const platform::UIColorPtr& leftColor,
                                                          const platform::UIFontPtr& leftFont,
                                                          const platform::UIColorPtr& rightColor,
                                                          const platform::UIFontPtr& rightFont) {
    auto parts = platform::strings::split(text, '/');
    if (parts.size() < 2) return getCoinMapWith(text, leftColor, leftFont, "", rightColor, rightFont, "/");
    return getCoinMapWith(parts[0], leftColor, leftFont, parts[1], rightColor, rightFont, "/");
}

std::shared_ptr<NSMutableAttributedString> getSwapCoinMapAttr(std::string_view text,
                                                              const platform::UIColorPtr& leftColor,
                                                              const platform::UIFontPtr& leftFont,
                                                              const platform::UIColorPtr& rightColor,
                                                              const platform::UIFontPtr& rightFont) {
    auto at = text.rfind('-');
    if (at == std::string_view::npos) return getCoinMapWith(text, leftColor, leftFont, "", rightColor, rightFont, "-");
    return getCoinMapWith(text.substr(0, at), leftColor, leftFont, text.substr(at + 1), rightColor, rightFont, "-");
}

std::shared_ptr<NSMutableAttributedString> getCoinMapWith(std::string_view left, const platform::UIColorPtr& leftColor,
                                                          const platform::UIFontPtr& leftFont,
                                                          std::string_view rightStr,
                                                          const platform::UIColorPtr& rightColor,
                                                          const platform::UIFontPtr& rightFont,
                                                          std::string_view joinStr) {
    auto result = NSMutableAttributedString::create();
    result->appendAttributedString(NSAttributedString(left, styled(leftFont, leftColor)));
    if (!rightStr.empty()) {
        std::string right = std::string(joinStr) + std::string(rightStr);
        result->appendAttributedString(NSAttributedString(right, styled(rightFont, rightColor)));
    }
    return result;
}

NSMutableAttributedString& highLightTap(NSMutableAttributedString& text, NSRange range,
                                        EXTextHighlight::TapAction action) {
    auto highlight = std::make_shared<EXTextHighlight>();
    highlight->tapAction = std::move(action);
    NSTextAttributes attributes;
    attributes.custom[EXTextHighlight::attributeName] = highlight;
    text.addAttributes(attributes, range);
    return text;
}

NSMutableAttributedString& appendAttributedString(NSMutableAttributedString& text, const NSAttributedString& other) {
    text.appendAttributedString(other);
    return text;
}

NSMutableAttributedString& add(NSMutableAttributedString& text, const NSAttributedString& attString) {
    return appendAttributedString(text, attString);
}

std::vector<platform::TextRange> ranges(std::string_view text, std::string_view of, bool caseInsensitive) {
    std::vector<platform::TextRange> found;
    if (of.empty()) return found;
    std::string haystack = caseInsensitive ? asciiLower(text) : std::string(text);
    std::string needle = caseInsensitive ? asciiLower(of) : std::string(of);
    std::size_t from = 0;
    while (from <= haystack.size()) {
        auto at = haystack.find(needle, from);
        if (at == std::string::npos) break;
        if (auto range = TextUnits::rangeFromUtf8(text, at, needle.size())) found.push_back(*range);
        from = at + needle.size();
    }
    return found;
}

std::vector<NSRange> nsRanges(std::string_view text, std::string_view of, bool caseInsensitive) {
    std::vector<NSRange> out;
    for (const auto& range : ranges(text, of, caseInsensitive)) out.push_back({range.utf16Location, range.utf16Length});
    return out;
}

NSRange nsRange(std::string_view text, std::size_t offset, std::size_t length) {
    auto range = TextUnits::rangeFromUtf8(text, offset, length);
    if (!range) return {platform::NSNotFound, 0};
    return {range->utf16Location, range->utf16Length};
}

}  // namespace Keelbase
