#include "platform/text/NSStringDrawing.hpp"

#include <cmath>
#include <limits>

#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/detail/CairoImage.hpp"
#include "platform/graphics/detail/TextBackend.hpp"

namespace platform {
namespace {

constexpr double kScale = PANGO_SCALE;

guint16 channel(CGFloat v) {
    return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535));
}

void insertAttr(PangoAttrList* list, PangoAttribute* a, std::size_t b0, std::size_t b1) {
    a->start_index = static_cast<guint>(b0);
    a->end_index = static_cast<guint>(b1);
    pango_attr_list_insert(list, a);
}

void insertColor(PangoAttrList* list, const std::shared_ptr<UIColor>& color, std::size_t b0, std::size_t b1,
                 PangoAttribute* (*rgb)(guint16, guint16, guint16), PangoAttribute* (*alpha)(guint16)) {
    if (!color) return;
    CGFloat r = 0, g = 0, b = 0, a = 1;
    color->resolved()->getRed(&r, &g, &b, &a);
    insertAttr(list, rgb(channel(r), channel(g), channel(b)), b0, b1);
    // Pango reads an alpha of 0 as unset; the faintest alpha stands in for clear.
    if (alpha) insertAttr(list, alpha(std::max<guint16>(1, channel(a))), b0, b1);
}

// Points to Pango units, kept inside an int: widths such as CGFLOAT_MAX or
// 1e9 used as "unlimited" would overflow it.
int units(CGFloat points) {
    constexpr CGFloat kLimit = 1e6;
    if (!std::isfinite(points)) return 0;
    return static_cast<int>(std::lround(std::clamp(points, -kLimit, kLimit) * kScale));
}

bool isTruncating(NSLineBreakMode m) {
    return m == NSLineBreakMode::byTruncatingHead || m == NSLineBreakMode::byTruncatingTail ||
           m == NSLineBreakMode::byTruncatingMiddle;
}

PangoEllipsizeMode ellipsizeFor(NSLineBreakMode m) {
    switch (m) {
        case NSLineBreakMode::byTruncatingHead:
            return PANGO_ELLIPSIZE_START;
        case NSLineBreakMode::byTruncatingMiddle:
            return PANGO_ELLIPSIZE_MIDDLE;
        case NSLineBreakMode::byTruncatingTail:
            return PANGO_ELLIPSIZE_END;
        default:
            return PANGO_ELLIPSIZE_NONE;
    }
}

}  // namespace

struct NSTextLayout::Impl {
    struct Line {
        PangoLayoutLine* line;  // owned by the layout
        CGFloat top, baseline, height, x, width;
    };
    std::string text;
    PangoLayout* layout = nullptr;
    std::vector<Line> lines;  // shown lines
    CGSize size{};
    bool truncated = false;
    NSParagraphStyle style;
    NSLineBreakMode breakMode = NSLineBreakMode::byWordWrapping;

    void stackLines(int limitLines, CGFloat maxHeight, int* fitting) {
        lines.clear();
        size = {};
        const int count = pango_layout_get_line_count(layout);
        CGFloat top = 0;
        int fit = 0;
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        for (int i = 0; i < count; ++i) {
            if (i > 0 && !pango_layout_iter_next_line(it)) break;
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
            PangoRectangle logical;
            pango_layout_line_get_extents(line, nullptr, &logical);
            CGFloat height = logical.height / kScale;
            const CGFloat ascent = -logical.y / kScale;
            CGFloat extraAbove = 0;
            if (style.lineHeightMultiple > 0) {
                const CGFloat h = height * style.lineHeightMultiple;
                extraAbove += h - height;
                height = h;
            }
            if (style.minimumLineHeight > 0 && height < style.minimumLineHeight) {
                extraAbove += style.minimumLineHeight - height;
                height = style.minimumLineHeight;
            }
            if (style.maximumLineHeight > 0 && height > style.maximumLineHeight) {
                extraAbove -= height - style.maximumLineHeight;
                height = style.maximumLineHeight;
            }
            if (i > 0) {
                top += style.lineSpacing;
                // A line that starts a paragraph is set off by the paragraph spacing.
                const int start = line->start_index;
                if (start > 0 && start <= static_cast<int>(text.size()) && text[start - 1] == '\n')
                    top += style.paragraphSpacing;
            }
            const bool limitedByLines = limitLines > 0 && i >= limitLines;
            const bool limitedByHeight = maxHeight > 0 && i > 0 && top + height > maxHeight + 1e-6;
            if (limitedByLines || limitedByHeight) {
                truncated = true;
                break;
            }
            PangoRectangle placed;
            // x as placed by the alignment within the layout width.
            pango_layout_iter_get_line_extents(it, nullptr, &placed);
            lines.push_back({line, top, top + extraAbove + ascent, height, placed.x / kScale, logical.width / kScale});
            size.width = std::max(size.width, logical.width / kScale + std::max(0.0, logical.x / kScale));
            top += height;
            ++fit;
        }
        pango_layout_iter_free(it);
        size.height = lines.empty() ? 0 : top;
        if (fitting) *fitting = fit;
    }
};

NSTextLayout::NSTextLayout(const NSAttributedString& source, const Options& options) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.text = source.string();
    if (options.singleLine) {
        for (char& c : d.text)
            if (c == '\n' || c == '\r') c = ' ';
    }
    std::lock_guard lock(detail::textMutex());
    d.layout = pango_layout_new(detail::layoutContext());
    pango_layout_set_text(d.layout, d.text.data(), static_cast<int>(d.text.size()));
    {
        auto base = UIFont::systemFontOfSize(12);
        PangoFontDescription* desc = detail::newFontDescription(*base);
        pango_layout_set_font_description(d.layout, desc);
        pango_font_description_free(desc);
    }
    PangoAttrList* list = pango_attr_list_new();
    source.enumerateAttributes({0, source.length()}, [&](const NSTextAttributes& a, NSRange r) {
        const auto [b0, b1] = source.utf8Range(r);
        if (b0 >= b1) return;
        if (a.font) {
            PangoFontDescription* desc = detail::newFontDescription(*a.font);
            insertAttr(list, pango_attr_font_desc_new(desc), b0, b1);
            pango_font_description_free(desc);
        }
        insertColor(list, a.foregroundColor, b0, b1, pango_attr_foreground_new, pango_attr_foreground_alpha_new);
        insertColor(list, a.backgroundColor, b0, b1, pango_attr_background_new, pango_attr_background_alpha_new);
        if (a.kern && std::isfinite(*a.kern)) insertAttr(list, pango_attr_letter_spacing_new(units(*a.kern)), b0, b1);
        if (a.baselineOffset && std::isfinite(*a.baselineOffset))
            insertAttr(list, pango_attr_rise_new(units(*a.baselineOffset)), b0, b1);
        if (a.underlineStyle && *a.underlineStyle != NSUnderlineStyleNone) {
            const PangoUnderline u =
                (*a.underlineStyle & 0xF) == NSUnderlineStyleDouble ? PANGO_UNDERLINE_DOUBLE : PANGO_UNDERLINE_SINGLE;
            insertAttr(list, pango_attr_underline_new(u), b0, b1);
            insertColor(list, a.underlineColor, b0, b1, pango_attr_underline_color_new, nullptr);
        }
        if (a.strikethroughStyle && *a.strikethroughStyle != NSUnderlineStyleNone) {
            insertAttr(list, pango_attr_strikethrough_new(TRUE), b0, b1);
            insertColor(list, a.strikethroughColor, b0, b1, pango_attr_strikethrough_color_new, nullptr);
        }
    });
    pango_layout_set_attributes(d.layout, list);
    pango_attr_list_unref(list);

    if (source.length() > 0) {
        if (auto ps = source.attributesAtIndex(0).paragraphStyle) d.style = *ps;
    }
    d.breakMode = options.lineBreakMode.value_or(d.style.lineBreakMode);
    const NSTextAlignment align = options.alignment.value_or(d.style.alignment);
    pango_layout_set_alignment(d.layout, align == NSTextAlignment::center  ? PANGO_ALIGN_CENTER
                                         : align == NSTextAlignment::right ? PANGO_ALIGN_RIGHT
                                                                           : PANGO_ALIGN_LEFT);
    pango_layout_set_justify(d.layout, align == NSTextAlignment::justified);
    if (d.style.firstLineHeadIndent > 0) pango_layout_set_indent(d.layout, units(d.style.firstLineHeadIndent));

    const bool wraps = !options.singleLine && options.width > 0 && std::isfinite(options.width) && options.width < 1e6;
    if (wraps) {
        pango_layout_set_width(d.layout, units(options.width));
        pango_layout_set_wrap(d.layout,
                              d.breakMode == NSLineBreakMode::byCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(d.layout, -1);
    }

    const CGFloat maxHeight = std::isfinite(options.maximumHeight) ? options.maximumHeight : 0;
    int fitting = 0;
    d.stackLines(options.maximumNumberOfLines, maxHeight, &fitting);
    if (d.truncated && isTruncating(d.breakMode) && wraps && fitting > 0) {
        // Lay out again with an ellipsis closing the last line shown.
        pango_layout_set_ellipsize(d.layout, ellipsizeFor(d.breakMode));
        pango_layout_set_height(d.layout, -fitting);
        d.truncated = false;
        d.stackLines(fitting, 0, nullptr);
        d.truncated = true;
    } else if (!wraps && isTruncating(d.breakMode) && options.width > 0 && std::isfinite(options.width)) {
        // One line wider than the width: ellipsize it.
        if (d.size.width > options.width + 1e-6) {
            pango_layout_set_width(d.layout, units(options.width));
            pango_layout_set_ellipsize(d.layout, ellipsizeFor(d.breakMode));
            d.stackLines(options.maximumNumberOfLines, maxHeight, nullptr);
            d.truncated = true;
        }
    }
    if (d.text.empty()) {
        d.lines.clear();
        d.size = {};
    }
}

NSTextLayout::~NSTextLayout() {
    if (impl_->layout) {
        std::lock_guard lock(detail::textMutex());
        g_object_unref(impl_->layout);
    }
}

CGSize NSTextLayout::size() const {
    return impl_->size;
}
int NSTextLayout::lineCount() const {
    return static_cast<int>(impl_->lines.size());
}
bool NSTextLayout::isTruncated() const {
    std::lock_guard lock(detail::textMutex());
    return impl_->truncated || pango_layout_is_ellipsized(impl_->layout);
}
CGFloat NSTextLayout::firstBaseline() const {
    return impl_->lines.empty() ? 0 : impl_->lines.front().baseline;
}

void NSTextLayout::draw(CGContext& ctx, CGPoint origin) const {
    if (impl_->lines.empty()) return;
    std::lock_guard lock(detail::textMutex());
    auto* cr = static_cast<cairo_t*>(ctx.nativeHandle());
    cairo_save(cr);
    detail::applyTextRenderOptions(cr);
    cairo_set_operator(cr, detail::cairoOperator(ctx.blendMode()));
    const bool group = ctx.alpha() < 1;
    if (group) cairo_push_group(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const auto& l : impl_->lines) {
        cairo_move_to(cr, origin.x + l.x, origin.y + l.baseline);
        pango_cairo_show_layout_line(cr, l.line);
    }
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, ctx.alpha());
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

std::optional<std::size_t> NSTextLayout::characterIndexAtPoint(CGPoint p) const {
    std::lock_guard lock(detail::textMutex());
    for (const auto& l : impl_->lines) {
        if (p.y < l.top || p.y >= l.top + l.height) continue;
        int index = 0, trailing = 0;
        const int x = units(p.x - l.x);
        if (p.x < l.x || p.x >= l.x + l.width) return std::nullopt;
        pango_layout_line_x_to_index(l.line, x, &index, &trailing);
        return TextUnits::utf16Index(impl_->text, static_cast<std::size_t>(index));
    }
    return std::nullopt;
}

std::vector<CGRect> NSTextLayout::rectsForRange(NSRange range) const {
    std::vector<CGRect> out;
    const std::string& text = impl_->text;
    const auto b0 = TextUnits::utf8Offset(text, std::min(range.location, TextUnits::utf16Length(text)));
    const auto b1 = TextUnits::utf8Offset(text, std::min(range.max(), TextUnits::utf16Length(text)));
    if (!b0 || !b1 || *b0 >= *b1) return out;
    std::lock_guard lock(detail::textMutex());
    for (const auto& l : impl_->lines) {
        const int s = std::max<int>(l.line->start_index, static_cast<int>(*b0));
        const int e = std::min<int>(l.line->start_index + l.line->length, static_cast<int>(*b1));
        if (s >= e) continue;
        int* ranges = nullptr;
        int n = 0;
        pango_layout_line_get_x_ranges(l.line, s, e, &ranges, &n);
        for (int i = 0; i < n; ++i) {
            const CGFloat x0 = ranges[2 * i] / kScale, x1 = ranges[2 * i + 1] / kScale;
            out.push_back({x0, l.top, x1 - x0, l.height});
        }
        g_free(ranges);
    }
    return out;
}

CGRect boundingRectWithSize(const NSAttributedString& text, CGSize size, unsigned options) {
    NSTextLayout::Options o;
    if (options & NSStringDrawingUsesLineFragmentOrigin) {
        o.width = size.width;
        o.maximumHeight = size.height;
    } else {
        o.singleLine = true;
    }
    // Measuring never truncates with an ellipsis; it reports the lines that fit.
    o.lineBreakMode = NSLineBreakMode::byWordWrapping;
    if (text.length() > 0) {
        auto ps = text.attributesAtIndex(0).paragraphStyle;
        if (ps && ps->lineBreakMode == NSLineBreakMode::byCharWrapping) o.lineBreakMode = ps->lineBreakMode;
    }
    NSTextLayout layout(text, o);
    return {0, 0, layout.size().width, layout.size().height};
}

CGRect boundingRectWithSize(std::string_view text, CGSize size, unsigned options, const NSTextAttributes& attributes) {
    return boundingRectWithSize(NSAttributedString(text, attributes), size, options);
}

CGSize sizeOfAttributedString(const NSAttributedString& text) {
    NSTextLayout layout(text, {});
    return layout.size();
}

CGSize sizeWithAttributes(std::string_view text, const NSTextAttributes& attributes) {
    return sizeOfAttributedString(NSAttributedString(text, attributes));
}

void drawWithRect(const NSAttributedString& text, CGContext& ctx, const CGRect& rect, unsigned options) {
    NSTextLayout::Options o;
    if (options & NSStringDrawingUsesLineFragmentOrigin) {
        o.width = rect.size.width;
        o.maximumHeight = rect.size.height;
        if (options & NSStringDrawingTruncatesLastVisibleLine) o.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    } else {
        o.singleLine = true;
        o.width = rect.size.width;
    }
    NSTextLayout layout(text, o);
    layout.draw(ctx, rect.origin);
}

void drawInRect(const NSAttributedString& text, CGContext& ctx, const CGRect& rect) {
    const CGRect r = rect.standardized();
    NSTextLayout::Options o;
    o.width = r.size.width;
    o.maximumHeight = r.size.height;
    NSTextLayout layout(text, o);
    layout.draw(ctx, r.origin);
}

void drawAtPoint(const NSAttributedString& text, CGContext& ctx, CGPoint point) {
    NSTextLayout layout(text, {});
    layout.draw(ctx, point);
}

void drawInRect(const NSAttributedString& text, const CGRect& rect) {
    if (auto ctx = UIGraphicsGetCurrentContext()) drawInRect(text, *ctx, rect);
}

void drawAtPoint(const NSAttributedString& text, CGPoint point) {
    if (auto ctx = UIGraphicsGetCurrentContext()) drawAtPoint(text, *ctx, point);
}

void drawInRect(std::string_view text, const CGRect& rect, const NSTextAttributes& attributes) {
    drawInRect(NSAttributedString(text, attributes), rect);
}

void drawAtPoint(std::string_view text, CGPoint point, const NSTextAttributes& attributes) {
    drawAtPoint(NSAttributedString(text, attributes), point);
}

}  // namespace platform
