#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace platform {
class UIView;
}  // namespace platform

namespace Keelbase {

using platform::CGFloat;
using platform::CGRect;
using platform::CGSize;
using platform::NSAttributedString;
using platform::NSMutableAttributedString;
using platform::NSRange;
using platform::NSTextAttributes;

// A tappable range of a styled text: the rich-text label that shows the text
// calls `tapAction` when the range is tapped. Kept in the run's custom
// attributes under `attributeName`.
struct EXTextHighlight {
    using TapAction = std::function<void(const std::shared_ptr<platform::UIView>& view, const NSAttributedString& text,
                                         NSRange range, CGRect rect)>;
    static constexpr const char* attributeName = "EXTextHighlight";
    TapAction tapAction;

    // The highlight at a UTF-16 index; null when there is none.
    static std::shared_ptr<EXTextHighlight> at(const NSAttributedString& text, std::size_t index);
};

// --- Measuring (sizes in points, unrounded) ---

// The text drawn in `font`, within (width, unlimited height), with the drawing options.
CGSize textSizeWithFont(std::string_view text, const platform::UIFontPtr& font, CGFloat width, unsigned option);
// The same within (10000, height).
CGSize textHeightSizeWithFont(std::string_view text, const platform::UIFontPtr& font, CGFloat height, unsigned option);
// Height + 1 of the text in the system font of `font` points with line
// spacing `lineH`, wrapped to `width`.
CGFloat getHeightline(std::string_view text, CGFloat width, CGFloat font, CGFloat lineH);
CGFloat getHeightlineH(std::string_view text, CGFloat width, CGFloat font, CGFloat lineH);
// The width of that same layout.
CGFloat getTextWidth(std::string_view text, CGFloat width, CGFloat font, CGFloat lineH);

// --- Builders ---

std::shared_ptr<NSAttributedString> lineSpacingString(std::string_view text, const platform::UIFontPtr& font,
                                                      const platform::UIColorPtr& color, CGFloat lineSpacing,
                                                      platform::NSTextAlignment textAligment);
// The text with the common attributes, and the special ones added over the
// first occurrence of `specalSubStr` (nothing more when it is empty or absent).
std::shared_ptr<NSMutableAttributedString> attributeString(std::string_view text, std::string_view specalSubStr,
                                                           const NSTextAttributes& specailAttri,
                                                           const NSTextAttributes& commonAttri);
std::shared_ptr<NSMutableAttributedString> placeholderAttributeString(std::string_view placeholder, int fontSize,
                                                                      const platform::UIColorPtr& color);
// The content in "label.colorDark" then the action text in
// "label.colorHighlight" (medium system font 14); the first occurrence of
// the action text taps `action`.
std::shared_ptr<NSMutableAttributedString> makeTipsAttributedString(std::string_view content,
                                                                    std::string_view actionContent,
                                                                    std::function<void()> action);
// "BTC/USDT": BTC in the left style, "/USDT" in the right; parts past the second are dropped.
std::shared_ptr<NSMutableAttributedString> getCoinMapAttr(std::string_view text, const platform::UIColorPtr& leftColor,
                                                          const platform::UIFontPtr& leftFont,
                                                          const platform::UIColorPtr& rightColor,
                                                          const platform::UIFontPtr& rightFont);
// "A-B-C": "A-B" in the left style, "-C" in the right.
std::shared_ptr<NSMutableAttributedString> getSwapCoinMapAttr(std::string_view text,
                                                              const platform::UIColorPtr& leftColor,
                                                              const platform::UIFontPtr& leftFont,
                                                              const platform::UIColorPtr& rightColor,
                                                              const platform::UIFontPtr& rightFont);
// Left text in the left style; when the right text is not empty, the join
// text and the right text in the right style.
std::shared_ptr<NSMutableAttributedString> getCoinMapWith(std::string_view left, const platform::UIColorPtr& leftColor,
                                                          const platform::UIFontPtr& leftFont,
                                                          std::string_view rightStr,
                                                          const platform::UIColorPtr& rightColor,
                                                          const platform::UIFontPtr& rightFont,
                                                          std::string_view joinStr);

// Sets a tap highlight over the range.
NSMutableAttributedString& highLightTap(NSMutableAttributedString& text, NSRange range,
                                        EXTextHighlight::TapAction action);
// Appends and gives back the receiver, for chaining.
NSMutableAttributedString& appendAttributedString(NSMutableAttributedString& text, const NSAttributedString& other);
NSMutableAttributedString& add(NSMutableAttributedString& text, const NSAttributedString& attString);

// --- Ranges ---

// Every non-overlapping occurrence, in order; each search starts where the
// previous occurrence ended. Empty for an empty needle.
std::vector<platform::TextRange> ranges(std::string_view text, std::string_view of, bool caseInsensitive = false);
std::vector<NSRange> nsRanges(std::string_view text, std::string_view of, bool caseInsensitive = false);
// The UTF-16 range of a UTF-8 byte range of the text.
NSRange nsRange(std::string_view text, std::size_t offset, std::size_t length);

}  // namespace Keelbase
