#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace platform {

enum NSStringDrawingOptions : unsigned {
    NSStringDrawingTruncatesLastVisibleLine = 1u << 5,
    NSStringDrawingUsesLineFragmentOrigin = 1u << 0,
    NSStringDrawingUsesFontLeading = 1u << 1,
    NSStringDrawingUsesDeviceMetrics = 1u << 3,
};

// Text laid out by Pango for a width. Runs without a font use the system
// font of 12 points, runs without a colour draw black. Each paragraph takes
// the paragraph style of its first character.
//
// Lines wrap at words (a word longer than the width breaks between
// characters, never with an added hyphen) unless the paragraph style asks
// for character wrapping. With
// a line limit, the truncating break modes put an ellipsis in the last line
// and clipping just drops the rest.
class NSTextLayout : public std::enable_shared_from_this<NSTextLayout> {
public:
    struct Options {
        CGFloat width = 0;                                            // 0 or less: no wrapping
        int maximumNumberOfLines = 0;                                 // 0: no limit
        CGFloat maximumHeight = 0;                                    // 0 or less: no limit; at least one line shows
        std::optional<NSLineBreakMode> lineBreakMode = std::nullopt;  // overrides the paragraph style's
        std::optional<NSTextAlignment> alignment = std::nullopt;      // overrides the paragraph style's
        bool singleLine = false;                                      // line breaks in the text are not honoured
    };

    NSTextLayout(const NSAttributedString& text, const Options& options);
    ~NSTextLayout();
    NSTextLayout(const NSTextLayout&) = delete;
    NSTextLayout& operator=(const NSTextLayout&) = delete;

    // The size of the lines shown (widest line, sum of line heights and spacing).
    CGSize size() const;
    int lineCount() const;     // lines shown
    bool isTruncated() const;  // lines or characters were left out
    // What each shown line's glyphs cover, relative to the origin, as drawn
    // (placed by the alignment), top first.
    std::vector<CGRect> inkRects() const;
    CGFloat firstBaseline() const;  // from the top
    // Draws with the layout's top-left at `origin`; lines are placed within
    // the layout width by the alignment.
    void draw(CGContext& ctx, CGPoint origin) const;
    // The text laid out, and its first character's font size and colour as
    // drawn (black when it has none).
    const std::string& text() const;
    CGFloat firstPointSize() const;
    std::shared_ptr<UIColor> firstColor() const;
    // Draws the lines alone into a Cairo context (`cairo_t*`) set up as the
    // drawing's own, as `draw` does: for the platform's text recorder.
    void drawLinesInto(void* cairo, CGPoint origin) const;
    // The UTF-16 index of the character under a point relative to the
    // layout's origin; nothing outside the text.
    std::optional<std::size_t> characterIndexAtPoint(CGPoint point) const;
    // The rects (relative to the origin) covering a UTF-16 range, one per line.
    std::vector<CGRect> rectsForRange(NSRange range) const;
    // The caret position (a UTF-16 index between characters) nearest a point
    // relative to the origin: points beside the text land on its nearest line.
    std::size_t closestPositionToPoint(CGPoint point) const;
    // Where a caret at a UTF-16 position stands: zero width, its line's height.
    // Empty for an empty text.
    CGRect caretRectForPosition(std::size_t position) const;

    // The same text laid out unwrapped (width 0, no height limit, no
    // alignment asked for), placed as a layout for `options` would place it,
    // without laying it out again: only for one line that fits the width
    // and that such a layout would place by a plain shift. Nothing otherwise.
    static std::shared_ptr<const NSTextLayout> placedFrom(const NSTextLayout& unwrapped, const Options& options);

    // A figure (digits, point, comma, sign, percent) in one font and colour
    // on one line is set from the glyphs its font gives those characters,
    // kept once per font, instead of a fresh shaping pass; this lays any
    // text out through the full pass, as the figures must match.
    static std::shared_ptr<const NSTextLayout> shapedInFull(const NSAttributedString& text, const Options& options);
    // Whether this layout was set from kept figure glyphs.
    bool isSetFromFigures() const;

private:
    NSTextLayout();
    NSTextLayout(const NSAttributedString& text, const Options& options, bool fromFigures);
    bool setFromFigures(const NSAttributedString& source, const Options& options);
    const NSTextLayout& shaped() const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A layout of the text with the options, shared with every other ask for
// the same text, attributes (colours as the current traits resolve them),
// options and font set: lists reload the same rows and screens come back
// with the same titles, and laying text out is most of drawing it. The
// layouts kept are bounded (kSharedTextLayouts; texts asked for once go
// before those asked for again, the least recently asked first); texts
// longer than kSharedTextBytes are laid out afresh.
inline constexpr std::size_t kSharedTextLayouts = 1024;
inline constexpr std::size_t kSharedTextBytes = 1024;
std::shared_ptr<const NSTextLayout> sharedTextLayout(const NSAttributedString& text,
                                                     const NSTextLayout::Options& options);
// How many shared layouts are kept now.
std::size_t sharedTextLayoutCount();

// The rect the text takes when drawn in `size` with the options: without
// NSStringDrawingUsesLineFragmentOrigin the text is set as one line.
// Unrounded, origin zero.
CGRect boundingRectWithSize(const NSAttributedString& text, CGSize size, unsigned options);
CGRect boundingRectWithSize(std::string_view text, CGSize size, unsigned options, const NSTextAttributes& attributes);
// The same from a layout of its own that is kept by no one: for many texts
// each measured once and drawn by no one in these attributes, which would
// only push the texts shown again out of the shared layouts.
CGRect boundingRectLaidOutOnce(const NSAttributedString& text, CGSize size, unsigned options);
// The size of the text with no width limit (line breaks in it are kept).
CGSize sizeOfAttributedString(const NSAttributedString& text);
CGSize sizeWithAttributes(std::string_view text, const NSTextAttributes& attributes);

// Draws wrapped to the rect's width, lines past its height are left out.
void drawInRect(const NSAttributedString& text, CGContext& ctx, const CGRect& rect);
void drawAtPoint(const NSAttributedString& text, CGContext& ctx, CGPoint point);
void drawWithRect(const NSAttributedString& text, CGContext& ctx, const CGRect& rect, unsigned options);
// The same into UIGraphicsGetCurrentContext() (nothing without one).
void drawInRect(const NSAttributedString& text, const CGRect& rect);
void drawAtPoint(const NSAttributedString& text, CGPoint point);
void drawInRect(std::string_view text, const CGRect& rect, const NSTextAttributes& attributes);
void drawAtPoint(std::string_view text, CGPoint point, const NSTextAttributes& attributes);

}  // namespace platform
