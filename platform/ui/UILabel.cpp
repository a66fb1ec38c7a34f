#include "platform/ui/UILabel.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/detail/TextBackend.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace platform {

namespace {
constexpr CGFloat kDefaultFontSize = 17;

// What the size of a plain-text label depends on: colours do not enter.
// Looked up by a key that borrows the label's texts, kept by one that owns them.
template <typename Text>
struct PlainMeasureOf {
    Text text;
    Text fontName;
    CGFloat pointSize;
    UIFontWeight weight;
    bool italic, system;
    NSTextAlignment alignment;
    NSLineBreakMode lineBreakMode;
    CGFloat width;
    int lines;
    CGFloat scale;
    unsigned fonts;
};
using PlainMeasure = PlainMeasureOf<std::string>;
using PlainMeasureRef = PlainMeasureOf<std::string_view>;

struct PlainMeasureHash {
    using is_transparent = void;
    template <typename Text>
    std::size_t operator()(const PlainMeasureOf<Text>& k) const {
        std::size_t h = std::hash<std::string_view>()(k.text);
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<std::string_view>()(k.fontName));
        mix(std::hash<CGFloat>()(k.pointSize));
        mix(std::hash<CGFloat>()(k.width));
        mix(std::hash<CGFloat>()(k.scale));
        mix(static_cast<std::size_t>(k.lines) * 64 + static_cast<std::size_t>(k.weight) * 8 +
            static_cast<std::size_t>(k.alignment));
        mix(static_cast<std::size_t>(k.lineBreakMode) * 4 + (k.italic ? 2 : 0) + (k.system ? 1 : 0) +
            (static_cast<std::size_t>(k.fonts) << 8));
        return h;
    }
};

struct PlainMeasureEqual {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const PlainMeasureOf<A>& a, const PlainMeasureOf<B>& b) const {
        return a.pointSize == b.pointSize && a.width == b.width && a.lines == b.lines && a.scale == b.scale &&
               a.weight == b.weight && a.italic == b.italic && a.system == b.system && a.alignment == b.alignment &&
               a.lineBreakMode == b.lineBreakMode && a.fonts == b.fonts &&
               std::string_view(a.text) == std::string_view(b.text) &&
               std::string_view(a.fontName) == std::string_view(b.fontName);
    }
};

// Sizes of plain texts already laid out, shared by all labels of a thread:
// reused cells show the same titles and the same rows again, and laying a
// text out is most of what a new text costs.
using KnownPlainSizes = std::unordered_map<PlainMeasure, CGSize, PlainMeasureHash, PlainMeasureEqual>;
KnownPlainSizes& knownPlainSizes() {
    thread_local KnownPlainSizes known;
    return known;
}

const CGSize* knownPlainSize(const PlainMeasureRef& key) {
    const auto& known = knownPlainSizes();
    auto it = known.find(key);
    return it == known.end() ? nullptr : &it->second;
}

void keepPlainSize(const PlainMeasureRef& key, CGSize size) {
    constexpr std::size_t kKept = 2048;
    auto& known = knownPlainSizes();
    if (known.size() >= kKept) known.clear();
    known[PlainMeasure{std::string(key.text), std::string(key.fontName), key.pointSize, key.weight, key.italic,
                       key.system, key.alignment, key.lineBreakMode, key.width, key.lines, key.scale, key.fonts}] =
        size;
}

PlainMeasureRef plainMeasure(const std::string& text, const UIFont& font, NSTextAlignment alignment,
                             NSLineBreakMode mode, CGFloat width, int lines, CGFloat scale) {
    return PlainMeasureRef{text,
                           font.fontName(),
                           font.pointSize(),
                           font.weight(),
                           font.isItalic(),
                           font.isSystemFont(),
                           alignment,
                           mode,
                           width,
                           lines,
                           scale,
                           detail::fontSetGeneration()};
}
}  // namespace

std::shared_ptr<UILabel> UILabel::create(const CGRect& frame) {
    return std::make_shared<UILabel>(frame);
}

UILabel::UILabel(const CGRect& frame)
    : UIView(frame), font_(UIFont::systemFontOfSize(kDefaultFontSize)), textColor_(UIColor::blackColor()) {
    setOpaque(false);
    setUserInteractionEnabled(false);
    setContentHuggingPriority(UILayoutPriorityDefaultLow + 1, UILayoutConstraintAxis::horizontal);
    setContentHuggingPriority(UILayoutPriorityDefaultLow + 1, UILayoutConstraintAxis::vertical);
}

UILabel::~UILabel() = default;

const std::string& UILabel::text() const {
    return attributed_ ? attributed_->string() : text_;
}

void UILabel::setText(const std::string& text) {
    if (!attributed_ && text == text_) return;
    // Copied into the label's own room rather than through a new string.
    const std::optional<CGSize> before = laidOutOneLineSize();
    attributed_.reset();
    text_.assign(text);
    textDidChange(before);
}

// Taken over by move: the caller gets the label's old string back, and rows
// that write their next text into it keep its room.
void UILabel::setText(std::string&& text) {
    // Buttons set their title again on every change of state.
    if (!attributed_ && text == text_) return;
    const std::optional<CGSize> before = laidOutOneLineSize();
    attributed_.reset();
    text_ = std::move(text);
    textDidChange(before);
}

std::shared_ptr<NSAttributedString> UILabel::attributedText() const {
    if (attributed_) return attributed_;
    if (text_.empty()) return nullptr;
    return std::make_shared<NSAttributedString>(effectiveText(1));
}

void UILabel::setAttributedText(std::shared_ptr<NSAttributedString> text) {
    // Rows and tickers hand in an equal text again on every refresh. The same
    // object again may have been changed in place, so it always counts.
    if (text && attributed_ && text != attributed_ && text->isEqualToAttributedString(*attributed_)) {
        attributed_ = std::move(text);
        return;
    }
    const std::optional<CGSize> before = laidOutOneLineSize();
    text_.clear();
    attributed_ = std::move(text);
    textDidChange(before);
}

void UILabel::setFont(std::shared_ptr<UIFont> font) {
    if (font && (font == font_ || font->isEqual(*font_))) return;
    const std::optional<CGSize> before = laidOutOneLineSize();
    font_ = font ? std::move(font) : UIFont::systemFontOfSize(kDefaultFontSize);
    textDidChange(before);
}

void UILabel::setTextColor(const std::shared_ptr<UIColor>& color) {
    if (!color) {
        setTextColor(UIColor::blackColor());
        return;
    }
    // Buttons give their title colour again on every change of state, and a
    // row bound again the colour it shows: nothing to draw anew.
    if (color == textColor_) return;
    const bool same = color->isEqual(*textColor_);
    textColor_ = color;
    if (!same) appearanceDidChange();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    // Placing lines leaves their size alone; some layouts set it on every pass.
    if (alignment == alignment_) return;
    alignment_ = alignment;
    appearanceDidChange();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
    lineBreakMode_ = mode;
    textDidChange();
}

void UILabel::setNumberOfLines(int lines) {
    numberOfLines_ = std::max(0, lines);
    textDidChange();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
    preferredMaxLayoutWidth_ = width;
    textDidChange();
}

void UILabel::setAdjustsFontSizeToFitWidth(bool adjusts) {
    adjustsFontSize_ = adjusts;
    appearanceDidChange();
}

void UILabel::setMinimumScaleFactor(CGFloat factor) {
    minimumScaleFactor_ = std::clamp<CGFloat>(factor, 0, 1);
    appearanceDidChange();
}

void UILabel::setHighlighted(bool highlighted) {
    if (highlighted != highlighted_) drawn_ = {};
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void UILabel::setHighlightedTextColor(std::shared_ptr<UIColor> color) {
    highlightedTextColor_ = std::move(color);
    appearanceDidChange();
}

void UILabel::setEnabled(bool enabled) {
    if (enabled != enabled_) drawn_ = {};
    enabled_ = enabled;
    setNeedsDisplay();
}

std::optional<CGSize> UILabel::laidOutOneLineSize() const {
    // A wrapping or width-bound label's size depends on the width a layout
    // offers it, which the label cannot know: those always ask for layout.
    if (numberOfLines_ != 1 || preferredMaxLayoutWidth_ > 0) return std::nullopt;
    for (const auto& m : measured_)
        if (m.width == 0 && m.lines == 1 && m.scale == 1) return m.size;
    // Never measured: nothing was placed by its size, so nothing to compare.
    return std::nullopt;
}

void UILabel::textDidChange(std::optional<CGSize> before) {
    // Every size read goes through `measure`, which keeps it: with none since
    // the last change, no layout was placed by the size, and that change (or
    // the label's first placing) asks for the layout.
    const bool read = std::any_of(measured_.begin(), measured_.end(), [](const auto& m) { return m.width >= 0; });
    measured_ = {};
    if (drawn_.layout) drawn_ = {};
    if (!read) {
        setNeedsDisplay();
        return;
    }
    // Most new texts (a price moving by a digit of the same width, a reused
    // row's title) keep the size every layout placed the label by. Only a
    // size already known for the text tells it cheaply: laying a new text out
    // here would cost labels that no layout measures.
    std::optional<CGSize> now;
    if (before && numberOfLines_ == 1 && preferredMaxLayoutWidth_ <= 0) {
        if (text().empty()) {
            now = CGSize{0, 0};
        } else if (!attributed_) {
            if (const CGSize* known = knownPlainSize(plainMeasure(text_, *font_, alignment_, lineBreakMode_, 0, 1, 1)))
                now = *known;
        }
    }
    // Kept as read: the next change must compare again, and a layout asking
    // for the new size at once finds it here.
    if (now) {
        measured_[0] = {0, 1, 1, *now};
        nextMeasured_ = 1;
    }
    if (!now || *now != *before) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::appearanceDidChange() {
    drawn_ = {};
    setNeedsDisplay();
}

NSAttributedString UILabel::effectiveText(CGFloat scale) const {
    auto color = textColor_;
    if (highlighted_ && highlightedTextColor_) color = highlightedTextColor_;
    if (!enabled_) color = color->colorWithAlphaComponent(color->alpha() * 0.5);
    if (!attributed_) {
        NSTextAttributes attrs;
        attrs.font = scale == 1 ? font_ : font_->fontWithSize(font_->pointSize() * scale);
        attrs.foregroundColor = color;
        NSParagraphStyle style;
        style.alignment = alignment_;
        style.lineBreakMode = lineBreakMode_;
        attrs.paragraphStyle = style;
        return NSAttributedString(text_, attrs);
    }
    NSMutableAttributedString out(*attributed_);
    attributed_->enumerateAttributes({0, attributed_->length()}, [&](const NSTextAttributes& attrs, NSRange range) {
        NSTextAttributes fill;
        const auto& font = attrs.font ? attrs.font : font_;
        fill.font = scale == 1 ? font : font->fontWithSize(font->pointSize() * scale);
        if (!attrs.foregroundColor) fill.foregroundColor = color;
        // A run without its own paragraph style is placed as the label's text is.
        if (!attrs.paragraphStyle) {
            NSParagraphStyle style;
            style.alignment = alignment_;
            style.lineBreakMode = lineBreakMode_;
            fill.paragraphStyle = style;
        }
        out.addAttributes(fill, range);
    });
    return out;
}

CGSize UILabel::measure(CGFloat width, int lines, CGFloat scale) const {
    for (const auto& m : measured_)
        if (m.width == width && m.lines == lines && m.scale == scale) return m.size;
    if (text().empty()) {
        // Noted like any size read: a later text must ask for layout.
        measured_[nextMeasured_] = {width, lines, scale, {0, 0}};
        nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
        return {0, 0};
    }
    std::optional<PlainMeasureRef> key;
    if (!attributed_) {
        key = plainMeasure(text_, *font_, alignment_, lineBreakMode_, width, lines, scale);
        if (const CGSize* known = knownPlainSize(*key)) {
            measured_[nextMeasured_] = {width, lines, scale, *known};
            nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
            return *known;
        }
    }
    NSTextLayout::Options options;
    options.width = width;
    options.maximumNumberOfLines = lines;
    options.lineBreakMode = lineBreakMode_;
    const CGSize s = sharedTextLayout(effectiveText(scale), options)->size();
    const CGSize size{std::ceil(s.width), std::ceil(s.height)};
    if (key) keepPlainSize(*key, size);
    measured_[nextMeasured_] = {width, lines, scale, size};
    nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
    return size;
}

CGFloat UILabel::actualScaleFactor() const {
    const CGFloat width = bounds().size.width;
    if (!adjustsFontSize_ || numberOfLines_ != 1 || width <= 0 || text().empty()) return 1;
    const CGFloat natural = measure(0, 1, 1).width;
    if (natural <= width) return 1;
    const CGFloat floor = minimumScaleFactor_ > 0 ? minimumScaleFactor_ : 0.01;
    // Text width is close to linear in the font size; step down until it fits.
    CGFloat scale = std::max(floor, width / natural);
    for (int i = 0; i < 20 && scale > floor && measure(0, 1, scale).width > width; ++i)
        scale = std::max(floor, scale * 0.97);
    return scale;
}

CGRect UILabel::textRectForBounds(const CGRect& bounds, int lines) const {
    const CGSize s = measure(bounds.size.width, lines, actualScaleFactor());
    return {bounds.origin, {std::min(s.width, bounds.size.width), std::min(s.height, bounds.size.height)}};
}

CGSize UILabel::intrinsicContentSize() const {
    if (!intrinsicHeightFollowsWidth()) return measure(preferredMaxLayoutWidth_, numberOfLines_, 1);
    return intrinsicContentSizeAtWidth(lastLaidOutWidth_);
}

bool UILabel::intrinsicHeightFollowsWidth() const {
    return numberOfLines_ != 1 && preferredMaxLayoutWidth_ <= 0;
}

CGSize UILabel::intrinsicContentSizeAtWidth(CGFloat width) const {
    if (!intrinsicHeightFollowsWidth()) return intrinsicContentSize();
    // Across, the unwrapped width, so the label gets as much as its
    // constraints allow whatever it showed before; down, the lines at `width`.
    const CGSize natural = measure(0, numberOfLines_, 1);
    if (width <= 0 || width >= natural.width) return natural;
    return {natural.width, measure(width, numberOfLines_, 1).height};
}

CGSize UILabel::sizeThatFits(CGSize size) const {
    const CGFloat width = size.width > 0 && numberOfLines_ != 1 ? size.width : 0;
    return measure(width, numberOfLines_, 1);
}

void UILabel::layoutSubviews() {
    const CGFloat width = bounds().size.width;
    // A wrapping label's height depends on the width it gets.
    if (numberOfLines_ != 1 && preferredMaxLayoutWidth_ <= 0 && width != lastLaidOutWidth_) {
        lastLaidOutWidth_ = width;
        invalidateIntrinsicContentSize();
    }
}

const NSTextLayout& UILabel::layoutIn(const CGRect& rect) const {
    const CGFloat scale = actualScaleFactor();
    // Dynamic colours are baked into the layout as the current traits resolve them.
    const UIUserInterfaceStyle style = UITraitCollection::current().userInterfaceStyle;
    if (!drawn_.layout || drawn_.rect.size != rect.size || drawn_.scale != scale || drawn_.style != style) {
        NSTextLayout::Options options;
        options.width = rect.size.width;
        options.maximumNumberOfLines = numberOfLines_;
        options.maximumHeight = rect.size.height;
        options.lineBreakMode = lineBreakMode_;
        if (!attributed_) options.alignment = alignment_;
        drawn_ = {sharedTextLayout(effectiveText(scale), options), rect, scale, style};
    }
    drawn_.rect.origin = rect.origin;
    return *drawn_.layout;
}

void UILabel::drawTextInRect(const CGRect& rect) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx || text().empty()) return;
    const NSTextLayout& layout = layoutIn(rect);
    const CGFloat height = layout.size().height;
    const CGFloat y = rect.origin.y + std::max<CGFloat>(0, (rect.size.height - height) / 2);
    layout.draw(*ctx, {rect.origin.x, y});
}

bool UILabel::isTextCut() const {
    if (text().empty()) return false;
    // What was drawn, in the room a subclass gave it; else the bounds.
    return (drawn_.layout ? layoutIn(drawn_.rect) : layoutIn(bounds())).isTruncated();
}

std::vector<CGRect> UILabel::drawnInkRects() const {
    if (text().empty()) return {};
    const CGRect rect = drawn_.layout ? drawn_.rect : bounds();
    const NSTextLayout& layout = layoutIn(rect);
    const CGFloat y = rect.origin.y + std::max<CGFloat>(0, (rect.size.height - layout.size().height) / 2);
    auto lines = layout.inkRects();
    for (auto& line : lines) {
        line.origin.x += rect.origin.x;
        line.origin.y += y;
    }
    return lines;
}

void UILabel::draw(const CGRect&) {
    drawTextInRect(bounds());
}

}  // namespace platform
