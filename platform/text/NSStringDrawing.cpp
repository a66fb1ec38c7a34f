#include "platform/text/NSStringDrawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/detail/CairoImage.hpp"
#include "platform/graphics/detail/TextBackend.hpp"
#include "platform/text/TextDrawRecorder.hpp"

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

// UTF-16 indexes of one (valid UTF-8) text against its byte offsets, built
// once per layout: converting run by run would rescan the text each time.
class Utf16Map {
public:
    explicit Utf16Map(std::string_view text) {
        for (std::size_t b = 0; b < text.size();) {
            const auto lead = static_cast<unsigned char>(text[b]);
            const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            byteAt_.push_back(b);
            inside_.push_back(0);
            if (n == 4) {  // a surrogate pair: its second unit sits inside the character
                byteAt_.push_back(b);
                inside_.push_back(1);
            }
            b += n;
        }
        byteAt_.push_back(text.size());
        inside_.push_back(0);
    }
    std::size_t length() const { return byteAt_.size() - 1; }
    // The byte offset of a UTF-16 index, moved back to the start of a split character.
    std::size_t floor(std::size_t i) const { return byteAt_[std::min(i, length())]; }
    // The same, moved forward past a split character.
    std::size_t ceil(std::size_t i) const {
        i = std::min(i, length());
        return inside_[i] ? byteAt_[i + 1] : byteAt_[i];
    }
    // The UTF-16 index of a character's byte offset.
    std::size_t index(std::size_t byte) const {
        return static_cast<std::size_t>(std::lower_bound(byteAt_.begin(), byteAt_.end(), byte) - byteAt_.begin());
    }

private:
    std::vector<std::size_t> byteAt_;
    std::vector<std::uint8_t> inside_;
};

// The characters a figure is made of, each one glyph in the fonts the
// program sets them in. The plain figures come first; a price in another
// currency ("≈$7.19") adds its signs, and a volume ("Vol 41.08K") its word
// and the letters of a shortened figure, each in a set of its own, so that a
// font without them keeps its plain figures.
constexpr std::array<std::string_view, 24> kFigureCharacters{"0", "1", "2", "3", "4", "5", "6", "7",
                                                             "8", "9", ".", ",", "+", "-", "%", "$",
                                                             "≈", " ", "V", "o", "l", "K", "M", "B"};
constexpr std::size_t kPlainFigureCharacters = 15;
constexpr std::size_t kPricedFigureCharacters = 17;
constexpr std::size_t kFirstFigureLetter = 18;
constexpr std::size_t kFigureBytes = 48;

// Which of kFigureCharacters' sets a figure is made of.
enum class FigureSet : std::uint8_t { plain, priced, worded };
constexpr std::size_t characterCount(FigureSet set) {
    return set == FigureSet::plain    ? kPlainFigureCharacters
           : set == FigureSet::priced ? kPricedFigureCharacters
                                      : kFigureCharacters.size();
}
std::string charactersOf(FigureSet set) {
    std::string all;
    for (std::size_t i = 0; i < characterCount(set); ++i) all += kFigureCharacters[i];
    return all;
}

// The text as places in kFigureCharacters, with the set that holds them all;
// none when it is no figure.
struct FigureUnits {
    std::array<std::uint8_t, kFigureBytes> places{};
    std::array<std::uint8_t, kFigureBytes> bytes{};  // where each starts in the text
    std::size_t count = 0;
    FigureSet set = FigureSet::plain;
};
std::optional<FigureUnits> figureUnits(std::string_view text) {
    if (text.empty() || text.size() > kFigureBytes) return std::nullopt;
    FigureUnits u;
    bool letter = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t place = 0;
        while (place < kFigureCharacters.size() &&
               text.substr(at, kFigureCharacters[place].size()) != kFigureCharacters[place])
            ++place;
        if (place == kFigureCharacters.size()) return std::nullopt;
        if (place >= kPlainFigureCharacters)
            u.set = std::max(u.set, place < kPricedFigureCharacters ? FigureSet::priced : FigureSet::worded);
        letter = letter || place >= kFirstFigureLetter;
        u.places[u.count] = static_cast<std::uint8_t>(place);
        u.bytes[u.count] = static_cast<std::uint8_t>(at);
        ++u.count;
        at += kFigureCharacters[place].size();
    }
    // The worded set is shaped as the letters' script; a space among figures
    // alone would be shaped as theirs.
    if (u.set == FigureSet::worded && !letter) return std::nullopt;
    return u;
}

// A font's figure glyphs as Pango shapes each alone, and which pairs of
// them it shapes as their characters alone.
struct FigureFont {
    bool usable = false;
    PangoFont* font = nullptr;
    std::array<PangoGlyphInfo, kFigureCharacters.size()> glyphs{};  // by place in kFigureCharacters
    // How a pair shapes, by the characters' places in kFigureCharacters:
    // as its characters alone but for the first one's advance (a kerned
    // pair, what the font adds to that advance), or otherwise (a ligature,
    // a pair that moves its second glyph), which keeps its figures out.
    // Each is read the first time a figure holds it: a screen's figures
    // hold a few dozen of the pairs, and each read is a shaping.
    struct Pair {
        bool read = false;
        bool apart = false;
        int kern = 0;
    };
    const Pair& pair(std::size_t a, std::size_t b) const {
        Pair& p = pairs[a][b];
        if (!p.read) p = readPair(a, b);
        return p;
    }
    // Whether each pair of the figure is set apart.
    bool setsApart(const FigureUnits& u) const {
        for (std::size_t i = 1; i < u.count; ++i)
            if (!pair(u.places[i - 1], u.places[i]).apart) return false;
        return true;
    }
    // Every figure character is set in the one font, so a layout of a pair
    // (or of one alone) is one run of that font, as the characters laid out
    // together are: only its shaping can differ, and that is asked of Pango
    // directly with that run's analysis, as its layout asks, instead of
    // laying out a line for each.
    std::shared_ptr<const void> anchor;  // keeps `item` alive
    const PangoItem* item = nullptr;
    PangoShapeFlags flags = PANGO_SHAPE_NONE;
    Pair readPair(std::size_t a, std::size_t b) const {
        const std::string probe = std::string(kFigureCharacters[a]) + std::string(kFigureCharacters[b]);
        const int size = static_cast<int>(probe.size());
        PangoGlyphString* shaped = pango_glyph_string_new();
        pango_shape_with_flags(probe.data(), size, probe.data(), size, &item->analysis, shaped, flags);
        Pair p{.read = true};
        if (shaped->num_glyphs == 2 && shaped->log_clusters[0] == 0 &&
            shaped->log_clusters[1] == static_cast<int>(kFigureCharacters[a].size()) &&
            shaped->glyphs[0].attr.is_cluster_start && shaped->glyphs[1].attr.is_cluster_start) {
            const PangoGlyphInfo* two = shaped->glyphs;
            PangoGlyphInfo first = glyphs[a];
            p.kern = two[0].geometry.width - first.geometry.width;
            first.geometry.width = two[0].geometry.width;
            p.apart = same(two[0], first) && same(two[1], glyphs[b]);
        }
        pango_glyph_string_free(shaped);
        return p;
    }
    static bool same(const PangoGlyphInfo& a, const PangoGlyphInfo& b) {
        return a.glyph == b.glyph && a.geometry.width == b.geometry.width &&
               a.geometry.x_offset == b.geometry.x_offset && a.geometry.y_offset == b.geometry.y_offset &&
               a.attr.is_color == b.attr.is_color;
    }
    FigureFont() = default;
    FigureFont(const FigureFont&) = delete;
    FigureFont& operator=(const FigureFont&) = delete;
    ~FigureFont() {
        std::lock_guard lock(detail::textMutex());
        if (font) g_object_unref(font);
        anchor.reset();
    }

private:
    mutable std::array<std::array<Pair, kFigureCharacters.size()>, kFigureCharacters.size()> pairs{};
};

// By font and font set; the program sets figures in a few fonts, so the
// set is cleared whole when it grows past that. One set per thread.
constexpr std::size_t kFigureFonts = 64;

std::unordered_map<std::string, std::unique_ptr<FigureFont>>& figureFonts() {
    thread_local std::unordered_map<std::string, std::unique_ptr<FigureFont>> fonts;
    return fonts;
}

std::string figureFontKey(const UIFont& font) {
    std::string key = font.isSystemFont() ? std::string() : font.familyName();
    const auto put = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(font.isSystemFont());
    put(font.weight());
    put(font.isItalic());
    put(font.pointSize());
    put(detail::fontSetGeneration());
    return key;
}

}  // namespace

struct NSTextLayout::Impl {
    // A run of paragraphs sharing one paragraph style, laid out together.
    struct Block {
        PangoLayout* layout = nullptr;
        std::size_t byteOffset = 0;  // of the block's text in the whole text
        NSParagraphStyle style;
    };
    struct Line {
        PangoLayoutLine* line;  // owned by its block's layout
        std::size_t block;
        CGFloat top, baseline, height, x, width;
        // What Pango's own ranges of the line lack of `x`: a layout placed
        // from an unwrapped one keeps that one's lines.
        CGFloat rangeShift = 0;
    };
    std::string text;
    CGFloat firstPointSize = 12;
    std::shared_ptr<UIColor> firstColor;
    std::optional<Utf16Map> map;
    std::vector<Block> blocks;
    std::vector<Line> lines;  // shown lines
    CGSize size{};
    bool truncated = false;

    // A figure set from its font's kept glyphs: one line of one run, no
    // Pango layout; what asks for positions in it lays it out in full.
    struct Figure {
        PangoFont* font = nullptr;
        PangoGlyphString* glyphs = nullptr;
        bool coloured = false;
        guint16 red = 0, green = 0, blue = 0, alpha = 0;
        PangoRectangle ink{}, logical{};
        CGFloat x = 0, baseline = 0;
        NSAttributedString source;
        NSTextLayout::Options options;
        mutable std::shared_ptr<const NSTextLayout> shaped;
    };
    std::optional<Figure> figure;

    ~Impl() {
        for (Block& b : blocks) g_object_unref(b.layout);
        if (figure) {
            pango_glyph_string_free(figure->glyphs);
            g_object_unref(figure->font);
        }
    }

    void stackLines(int limitLines, CGFloat maxHeight) {
        lines.clear();
        size = {};
        truncated = false;
        CGFloat top = 0;
        int shown = 0;
        const NSParagraphStyle* previous = nullptr;
        for (std::size_t bi = 0; bi < blocks.size() && !truncated; ++bi) {
            const Block& block = blocks[bi];
            const NSParagraphStyle& style = block.style;
            const std::string_view blockText(pango_layout_get_text(block.layout));
            PangoLayoutIter* it = pango_layout_get_iter(block.layout);
            for (bool more = true; more; more = pango_layout_iter_next_line(it)) {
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
                if (shown > 0) {
                    // A line that starts a paragraph is also set off by the
                    // paragraph spacing of the paragraph before it.
                    const int start = line->start_index;
                    const bool newBlock = start == 0;
                    const bool newParagraph =
                        newBlock || (start <= static_cast<int>(blockText.size()) && blockText[start - 1] == '\n');
                    const NSParagraphStyle& before = newBlock && previous ? *previous : style;
                    top += before.lineSpacing;
                    if (newParagraph) top += before.paragraphSpacing;
                }
                const bool limitedByLines = limitLines > 0 && shown >= limitLines;
                const bool limitedByHeight = maxHeight > 0 && shown > 0 && top + height > maxHeight + 1e-6;
                if (limitedByLines || limitedByHeight) {
                    truncated = true;
                    break;
                }
                PangoRectangle placed;
                // x as placed by the alignment within the layout width.
                pango_layout_iter_get_line_extents(it, nullptr, &placed);
                lines.push_back(
                    {line, bi, top, top + extraAbove + ascent, height, placed.x / kScale, logical.width / kScale});
                size.width = std::max(size.width, logical.width / kScale + std::max(0.0, logical.x / kScale));
                top += height;
                ++shown;
            }
            pango_layout_iter_free(it);
            previous = &style;
        }
        size.height = lines.empty() ? 0 : top;
    }
};

NSTextLayout::NSTextLayout(const NSAttributedString& source, const Options& options)
    : NSTextLayout(source, options, true) {}

std::shared_ptr<const NSTextLayout> NSTextLayout::shapedInFull(const NSAttributedString& text, const Options& options) {
    return std::shared_ptr<const NSTextLayout>(new NSTextLayout(text, options, false));
}

bool NSTextLayout::isSetFromFigures() const {
    return impl_->figure.has_value();
}

const NSTextLayout& NSTextLayout::shaped() const {
    const Impl::Figure& f = *impl_->figure;
    if (!f.shaped) f.shaped = shapedInFull(f.source, f.options);
    return *f.shaped;
}

bool NSTextLayout::setFromFigures(const NSAttributedString& source, const Options& options) {
    const std::string& text = source.string();
    const auto figure = figureUnits(text);
    if (!figure) return false;
    // One run of one font and colour, with nothing else that changes how it is set.
    NSTextAttributes run;
    int runs = 0;
    source.enumerateAttributes({0, source.length()}, [&](const NSTextAttributes& a, NSRange) {
        if (++runs == 1) run = a;
    });
    if (runs != 1 || !run.font || run.backgroundColor || run.kern || run.baselineOffset ||
        (run.underlineStyle && *run.underlineStyle != NSUnderlineStyleNone) ||
        (run.strikethroughStyle && *run.strikethroughStyle != NSUnderlineStyleNone))
        return false;
    const NSParagraphStyle style = run.paragraphStyle.value_or(NSParagraphStyle{});
    if (style.firstLineHeadIndent > 0 || style.minimumLineHeight > 0 || style.maximumLineHeight > 0 ||
        style.lineHeightMultiple > 0)
        return false;
    const NSTextAlignment align = options.alignment.value_or(style.alignment);
    if (align == NSTextAlignment::justified) return false;

    std::lock_guard lock(detail::textMutex());
    const PangoDirection base = pango_context_get_base_dir(detail::layoutContext());
    if (base == PANGO_DIRECTION_RTL || base == PANGO_DIRECTION_WEAK_RTL) return false;
    auto& fonts = figureFonts();
    std::string key = figureFontKey(*run.font);
    key += static_cast<char>(figure->set);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        if (fonts.size() >= kFigureFonts) fonts.clear();
        auto made = std::make_unique<FigureFont>();
        FigureFont& ff = *made;
        // The characters laid out together: one run of one font, which then
        // is the font Pango picks for each of them alone, as it picks a font
        // a character. Any other layout keeps the font's figures out.
        auto laid = shapedInFull(NSAttributedString(charactersOf(figure->set), {.font = run.font}), {});
        const Impl& l = *laid->impl_;
        bool usable = l.blocks.size() == 1 && l.lines.size() == 1 && l.lines.front().line->runs &&
                      !l.lines.front().line->runs->next && l.lines.front().line->resolved_dir == PANGO_DIRECTION_LTR;
        if (usable) {
            // Then each character alone, shaped as that run is shaped (as
            // the pairs are): one glyph each, or the figures stay out.
            const PangoItem* item = static_cast<const PangoGlyphItem*>(l.lines.front().line->runs->data)->item;
            ff.font = static_cast<PangoFont*>(g_object_ref(item->analysis.font));
            ff.item = item;
            ff.flags = pango_context_get_round_glyph_positions(detail::layoutContext()) ? PANGO_SHAPE_ROUND_POSITIONS
                                                                                        : PANGO_SHAPE_NONE;
            PangoGlyphString* shaped = pango_glyph_string_new();
            for (std::size_t place = 0; place < characterCount(figure->set); ++place) {
                const std::string_view c = kFigureCharacters[place];
                const int size = static_cast<int>(c.size());
                pango_shape_with_flags(c.data(), size, c.data(), size, &item->analysis, shaped, ff.flags);
                usable = usable && shaped->num_glyphs == 1 && shaped->log_clusters[0] == 0 &&
                         shaped->glyphs[0].attr.is_cluster_start;
                if (usable) ff.glyphs[place] = shaped->glyphs[0];
            }
            pango_glyph_string_free(shaped);
            ff.anchor = std::move(laid);
        }
        ff.usable = usable;
        found = fonts.emplace(key, std::move(made)).first;
    }
    const FigureFont& ff = *found->second;
    if (!ff.usable || !ff.setsApart(*figure)) return false;

    Impl::Figure f;
    f.glyphs = pango_glyph_string_new();
    pango_glyph_string_set_size(f.glyphs, static_cast<int>(figure->count));
    for (std::size_t i = 0; i < figure->count; ++i) {
        f.glyphs->glyphs[i] = ff.glyphs[figure->places[i]];
        if (i + 1 < figure->count)
            f.glyphs->glyphs[i].geometry.width += ff.pair(figure->places[i], figure->places[i + 1]).kern;
        f.glyphs->log_clusters[i] = figure->bytes[i];
    }
    pango_glyph_string_extents(f.glyphs, ff.font, &f.ink, &f.logical);
    // Where Pango would wrap or cut the line, it lays it out itself.
    const bool wraps = !options.singleLine && options.width > 0 && std::isfinite(options.width) && options.width < 1e6;
    int shift = 0;
    if (wraps) {
        const int layoutWidth = units(options.width);
        if (f.logical.width > layoutWidth) {
            pango_glyph_string_free(f.glyphs);
            return false;
        }
        if (align == NSTextAlignment::right) {
            shift = layoutWidth - f.logical.width;
        } else if (align == NSTextAlignment::center) {
            shift = (layoutWidth - f.logical.width) / 2;
            if (((layoutWidth | f.logical.width) & (PANGO_SCALE - 1)) == 0) shift = PANGO_UNITS_ROUND(shift);
        }
    } else if (options.width > 0 && std::isfinite(options.width) &&
               f.logical.width / kScale + std::max(0.0, f.logical.x / kScale) > options.width + 1e-6 &&
               isTruncating(options.lineBreakMode.value_or(style.lineBreakMode))) {
        pango_glyph_string_free(f.glyphs);
        return false;
    }
    if (run.foregroundColor) {
        CGFloat r = 0, g = 0, b = 0, a = 1;
        run.foregroundColor->resolved()->getRed(&r, &g, &b, &a);
        f.coloured = true;
        f.red = channel(r);
        f.green = channel(g);
        f.blue = channel(b);
        f.alpha = std::max<guint16>(1, channel(a));
    }
    f.font = static_cast<PangoFont*>(g_object_ref(ff.font));
    f.x = shift / kScale;
    f.baseline = -f.logical.y / kScale;
    f.source = source;
    f.options = options;
    Impl& d = *impl_;
    d.text = text;
    d.firstPointSize = run.font->pointSize();
    d.firstColor = run.foregroundColor ? run.foregroundColor->resolved() : UIColor::blackColor();
    d.size = {f.logical.width / kScale + std::max(0.0, f.logical.x / kScale), f.logical.height / kScale};
    d.figure.emplace(std::move(f));
    return true;
}

NSTextLayout::NSTextLayout(const NSAttributedString& source, const Options& options, bool fromFigures)
    : impl_(std::make_unique<Impl>()) {
    if (fromFigures && setFromFigures(source, options)) return;
    Impl& d = *impl_;
    d.text = source.string();
    if (options.singleLine) {
        for (char& c : d.text)
            if (c == '\n' || c == '\r') c = ' ';
    }
    if (d.text.empty()) return;
    {
        const NSTextAttributes first = source.attributesAtIndex(0);
        if (first.font) d.firstPointSize = first.font->pointSize();
        d.firstColor = first.foregroundColor ? first.foregroundColor->resolved() : UIColor::blackColor();
    }
    d.map.emplace(d.text);
    const Utf16Map& map = *d.map;

    // Paragraphs take the style of their first character; neighbours with
    // equal styles share one layout.
    struct Span {
        std::size_t begin, end;  // bytes
        NSParagraphStyle style;
    };
    std::vector<Span> spans;
    for (std::size_t begin = 0; begin < d.text.size();) {
        std::size_t end = d.text.find('\n', begin);
        end = end == std::string::npos ? d.text.size() : end + 1;
        NSParagraphStyle style;
        if (auto ps = source.attributesAtIndex(map.index(begin)).paragraphStyle) style = *ps;
        if (!spans.empty() && spans.back().style == style)
            spans.back().end = end;
        else
            spans.push_back({begin, end, style});
        begin = end;
    }

    std::lock_guard lock(detail::textMutex());
    const auto defaultFont = UIFont::systemFontOfSize(12);
    const bool wraps = !options.singleLine && options.width > 0 && std::isfinite(options.width) && options.width < 1e6;
    for (const Span& span : spans) {
        Impl::Block block;
        block.byteOffset = span.begin;
        block.style = span.style;
        block.layout = pango_layout_new(detail::layoutContext());
        PangoLayout* layout = block.layout;
        // The break closing a block belongs to no line: Pango would start an empty one after it.
        const bool last = &span == &spans.back();
        const std::size_t shownEnd = !last && d.text[span.end - 1] == '\n' ? span.end - 1 : span.end;
        pango_layout_set_text(layout, d.text.data() + span.begin, static_cast<int>(shownEnd - span.begin));
        // The block's first font becomes the layout's own, so runs in it need
        // no font attribute (Pango itemises those far faster).
        const std::size_t u0 = map.index(span.begin);
        const std::size_t u1 = map.index(span.end);
        std::shared_ptr<UIFont> baseFont = source.attributesAtIndex(u0).font;
        if (!baseFont) baseFont = defaultFont;
        PangoFontDescription* baseDesc = detail::newFontDescription(*baseFont);
        pango_layout_set_font_description(layout, baseDesc);
        pango_font_description_free(baseDesc);

        PangoAttrList* list = pango_attr_list_new();
        // A word broken between characters is broken as it is: a hyphen Pango
        // adds would read as part of an address, a hash or an id.
        insertAttr(list, pango_attr_insert_hyphens_new(FALSE), 0, shownEnd - span.begin);
        source.enumerateAttributes({u0, u1 - u0}, [&](const NSTextAttributes& a, NSRange r) {
            std::size_t b0 = map.floor(r.location), b1 = map.ceil(r.max());
            b0 = std::max(b0, span.begin) - span.begin;
            b1 = std::min(b1, shownEnd) - span.begin;
            if (b0 >= b1) return;
            const UIFont& runFont = a.font ? *a.font : *defaultFont;
            if (!runFont.isEqual(*baseFont)) {
                PangoFontDescription* desc = detail::newFontDescription(runFont);
                insertAttr(list, pango_attr_font_desc_new(desc), b0, b1);
                pango_font_description_free(desc);
            }
            insertColor(list, a.foregroundColor, b0, b1, pango_attr_foreground_new, pango_attr_foreground_alpha_new);
            insertColor(list, a.backgroundColor, b0, b1, pango_attr_background_new, pango_attr_background_alpha_new);
            if (a.kern && std::isfinite(*a.kern))
                insertAttr(list, pango_attr_letter_spacing_new(units(*a.kern)), b0, b1);
            if (a.baselineOffset && std::isfinite(*a.baselineOffset))
                insertAttr(list, pango_attr_rise_new(units(*a.baselineOffset)), b0, b1);
            if (a.underlineStyle && *a.underlineStyle != NSUnderlineStyleNone) {
                const PangoUnderline u = (*a.underlineStyle & 0xF) == NSUnderlineStyleDouble ? PANGO_UNDERLINE_DOUBLE
                                                                                             : PANGO_UNDERLINE_SINGLE;
                insertAttr(list, pango_attr_underline_new(u), b0, b1);
                insertColor(list, a.underlineColor, b0, b1, pango_attr_underline_color_new, nullptr);
            }
            if (a.strikethroughStyle && *a.strikethroughStyle != NSUnderlineStyleNone) {
                insertAttr(list, pango_attr_strikethrough_new(TRUE), b0, b1);
                insertColor(list, a.strikethroughColor, b0, b1, pango_attr_strikethrough_color_new, nullptr);
            }
        });
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);

        const NSTextAlignment align = options.alignment.value_or(span.style.alignment);
        pango_layout_set_alignment(layout, align == NSTextAlignment::center  ? PANGO_ALIGN_CENTER
                                           : align == NSTextAlignment::right ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
        pango_layout_set_justify(layout, align == NSTextAlignment::justified);
        if (span.style.firstLineHeadIndent > 0) pango_layout_set_indent(layout, units(span.style.firstLineHeadIndent));
        const NSLineBreakMode mode = options.lineBreakMode.value_or(span.style.lineBreakMode);
        if (wraps) {
            pango_layout_set_width(layout, units(options.width));
            pango_layout_set_wrap(layout,
                                  mode == NSLineBreakMode::byCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
        } else {
            pango_layout_set_width(layout, -1);
        }
        d.blocks.push_back(block);
    }

    const CGFloat maxHeight = std::isfinite(options.maximumHeight) ? options.maximumHeight : 0;
    d.stackLines(options.maximumNumberOfLines, maxHeight);
    const auto modeOf = [&](const Impl::Block& b) { return options.lineBreakMode.value_or(b.style.lineBreakMode); };
    if (d.truncated && wraps && !d.lines.empty() && isTruncating(modeOf(d.blocks[d.lines.back().block]))) {
        // Lay the last block shown out again with an ellipsis closing its last line.
        const std::size_t bi = d.lines.back().block;
        const int kept = static_cast<int>(
            std::count_if(d.lines.begin(), d.lines.end(), [bi](const Impl::Line& l) { return l.block == bi; }));
        pango_layout_set_ellipsize(d.blocks[bi].layout, ellipsizeFor(modeOf(d.blocks[bi])));
        pango_layout_set_height(d.blocks[bi].layout, -kept);
        d.stackLines(static_cast<int>(d.lines.size()), 0);
        d.truncated = true;
    } else if (!wraps && options.width > 0 && std::isfinite(options.width) && d.size.width > options.width + 1e-6) {
        // Unwrapped lines wider than the width: ellipsize them.
        bool any = false;
        for (Impl::Block& b : d.blocks) {
            if (!isTruncating(modeOf(b))) continue;
            pango_layout_set_width(b.layout, units(options.width));
            pango_layout_set_ellipsize(b.layout, ellipsizeFor(modeOf(b)));
            any = true;
        }
        if (any) {
            d.stackLines(options.maximumNumberOfLines, maxHeight);
            d.truncated = true;
        }
    }
}

NSTextLayout::NSTextLayout() : impl_(std::make_unique<Impl>()) {}

std::shared_ptr<const NSTextLayout> NSTextLayout::placedFrom(const NSTextLayout& unwrapped, const Options& options) {
    const Impl& u = *unwrapped.impl_;
    const bool wraps = !options.singleLine && options.width > 0 && std::isfinite(options.width) && options.width < 1e6;
    if (u.figure) {
        if (!wraps) return nullptr;
        std::shared_ptr<NSTextLayout> placed(new NSTextLayout());
        return placed->setFromFigures(u.figure->source, options) ? placed : nullptr;
    }
    if (!wraps || u.truncated || u.blocks.size() != 1 || u.lines.size() != 1) return nullptr;
    const Impl::Block& block = u.blocks.front();
    const NSTextAlignment align = options.alignment.value_or(block.style.alignment);
    if (align == NSTextAlignment::justified || block.style.firstLineHeadIndent > 0) return nullptr;
    std::lock_guard lock(detail::textMutex());
    const Impl::Line& line = u.lines.front();
    if (pango_layout_is_ellipsized(block.layout) || line.line->resolved_dir != PANGO_DIRECTION_LTR) return nullptr;
    const PangoDirection base = pango_context_get_base_dir(pango_layout_get_context(block.layout));
    if (base == PANGO_DIRECTION_RTL || base == PANGO_DIRECTION_WEAK_RTL) return nullptr;
    PangoRectangle logical;
    pango_layout_line_get_extents(line.line, nullptr, &logical);
    const int layoutWidth = units(options.width);
    // A line wider than the width would wrap or be cut.
    if (logical.width > layoutWidth) return nullptr;
    // The shift Pango gives a line of that width in a layout of this width.
    int shift = 0;
    if (align == NSTextAlignment::right) {
        shift = layoutWidth - logical.width;
    } else if (align == NSTextAlignment::center) {
        shift = (layoutWidth - logical.width) / 2;
        if (((layoutWidth | logical.width) & (PANGO_SCALE - 1)) == 0) shift = PANGO_UNITS_ROUND(shift);
    }
    std::shared_ptr<NSTextLayout> placed(new NSTextLayout());
    Impl& d = *placed->impl_;
    d.text = u.text;
    d.firstPointSize = u.firstPointSize;
    d.firstColor = u.firstColor;
    d.map = u.map;
    d.blocks = u.blocks;
    g_object_ref(block.layout);
    d.lines = u.lines;
    d.lines.front().x += shift / kScale;
    d.lines.front().rangeShift += shift / kScale;
    d.size = u.size;
    return placed;
}

NSTextLayout::~NSTextLayout() {
    std::lock_guard lock(detail::textMutex());
    impl_.reset();
}

CGSize NSTextLayout::size() const {
    return impl_->size;
}
int NSTextLayout::lineCount() const {
    if (impl_->figure) return 1;
    return static_cast<int>(impl_->lines.size());
}
bool NSTextLayout::isTruncated() const {
    if (impl_->figure) return false;
    std::lock_guard lock(detail::textMutex());
    if (impl_->truncated) return true;
    for (const auto& b : impl_->blocks)
        if (pango_layout_is_ellipsized(b.layout)) return true;
    return false;
}
std::vector<CGRect> NSTextLayout::inkRects() const {
    std::lock_guard lock(detail::textMutex());
    std::vector<CGRect> out;
    if (const auto& f = impl_->figure) {
        if (f->ink.width > 0 && f->ink.height > 0)
            out.push_back({{f->x + f->ink.x / kScale, f->baseline + f->ink.y / kScale},
                           {f->ink.width / kScale, f->ink.height / kScale}});
        return out;
    }
    out.reserve(impl_->lines.size());
    for (const auto& l : impl_->lines) {
        PangoRectangle ink;
        pango_layout_line_get_extents(l.line, &ink, nullptr);
        if (ink.width <= 0 || ink.height <= 0) continue;
        out.push_back({{l.x + ink.x / kScale, l.baseline + ink.y / kScale}, {ink.width / kScale, ink.height / kScale}});
    }
    return out;
}

CGFloat NSTextLayout::firstBaseline() const {
    if (impl_->figure) return impl_->figure->baseline;
    return impl_->lines.empty() ? 0 : impl_->lines.front().baseline;
}

void NSTextLayout::draw(CGContext& ctx, CGPoint origin) const {
    if (impl_->lines.empty() && !impl_->figure) return;
    std::lock_guard lock(detail::textMutex());
    auto* cr = static_cast<cairo_t*>(ctx.nativeHandle());
    cairo_save(cr);
    detail::applyTextRenderOptions(cr);
    cairo_set_operator(cr, detail::cairoOperator(ctx.blendMode()));
    const bool group = ctx.alpha() < 1;
    if (group) cairo_push_group(cr);
    drawLinesInto(cr, origin);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, ctx.alpha());
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    if (TextDrawRecorder::recording()) TextDrawRecorder::noteDrawn(*this, ctx, origin);
}

void NSTextLayout::drawLinesInto(void* cairo, CGPoint origin) const {
    std::lock_guard lock(detail::textMutex());
    auto* cr = static_cast<cairo_t*>(cairo);
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (const auto& f = impl_->figure) {
        // The colour as Pango's renderer sets it from the run's attributes.
        cairo_save(cr);
        if (f->coloured)
            cairo_set_source_rgba(cr, f->red / 65535., f->green / 65535., f->blue / 65535., f->alpha / 65535.);
        // Glyph by glyph as Pango's renderer places a run's, straight through
        // Cairo: Pango's glyph-string drawing keeps the last run's alpha.
        // The start goes through Cairo's current point, as Pango's does, which
        // keeps it to Cairo's fixed point.
        cairo_move_to(cr, origin.x + f->x, origin.y + f->baseline);
        double x0 = 0, y0 = 0;
        cairo_get_current_point(cr, &x0, &y0);
        cairo_new_path(cr);
        std::array<cairo_glyph_t, kFigureBytes> placed;
        int count = 0, at = 0;
        for (int i = 0; i < f->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& g = f->glyphs->glyphs[i];
            placed[static_cast<std::size_t>(count++)] = {
                g.glyph, x0 + static_cast<double>(at + g.geometry.x_offset) / PANGO_SCALE,
                g.geometry.y_offset == 0 ? y0 : y0 + static_cast<double>(g.geometry.y_offset) / PANGO_SCALE};
            at += g.geometry.width;
        }
        cairo_set_scaled_font(cr, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(f->font)));
        cairo_show_glyphs(cr, placed.data(), count);
        cairo_restore(cr);
        return;
    }
    for (const auto& l : impl_->lines) {
        cairo_move_to(cr, origin.x + l.x, origin.y + l.baseline);
        pango_cairo_show_layout_line(cr, l.line);
    }
}

const std::string& NSTextLayout::text() const {
    return impl_->text;
}

CGFloat NSTextLayout::firstPointSize() const {
    return impl_->firstPointSize;
}

std::shared_ptr<UIColor> NSTextLayout::firstColor() const {
    return impl_->firstColor ? impl_->firstColor : UIColor::blackColor();
}

std::optional<std::size_t> NSTextLayout::characterIndexAtPoint(CGPoint p) const {
    if (impl_->figure) return shaped().characterIndexAtPoint(p);
    std::lock_guard lock(detail::textMutex());
    for (const auto& l : impl_->lines) {
        if (p.y < l.top || p.y >= l.top + l.height) continue;
        if (p.x < l.x || p.x >= l.x + l.width) return std::nullopt;
        int index = 0, trailing = 0;
        pango_layout_line_x_to_index(l.line, units(p.x - l.x), &index, &trailing);
        return impl_->map->index(impl_->blocks[l.block].byteOffset + static_cast<std::size_t>(index));
    }
    return std::nullopt;
}

std::size_t NSTextLayout::closestPositionToPoint(CGPoint p) const {
    if (impl_->figure) return shaped().closestPositionToPoint(p);
    if (impl_->lines.empty() || !impl_->map) return 0;
    std::lock_guard lock(detail::textMutex());
    const auto& lines = impl_->lines;
    std::size_t li = lines.size() - 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (p.y < lines[i].top + lines[i].height) {
            li = i;
            break;
        }
    }
    const auto& l = lines[li];
    const Impl::Block& block = impl_->blocks[l.block];
    const std::string_view text(pango_layout_get_text(block.layout));
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(l.line, units(p.x - l.x), &index, &trailing);
    std::size_t b = static_cast<std::size_t>(index);
    for (; trailing > 0 && b < text.size(); --trailing) {
        ++b;
        while (b < text.size() && (static_cast<unsigned char>(text[b]) & 0xC0) == 0x80) ++b;
    }
    // A line's end is before the break that ends it.
    std::size_t lineEnd = static_cast<std::size_t>(l.line->start_index + l.line->length);
    if (lineEnd > static_cast<std::size_t>(l.line->start_index) && lineEnd <= text.size() &&
        (text[lineEnd - 1] == '\n' || text[lineEnd - 1] == '\r'))
        --lineEnd;
    b = std::clamp(b, static_cast<std::size_t>(l.line->start_index), lineEnd);
    return impl_->map->index(block.byteOffset + b);
}

CGRect NSTextLayout::caretRectForPosition(std::size_t position) const {
    if (impl_->figure) return shaped().caretRectForPosition(position);
    if (impl_->lines.empty() || !impl_->map) return {};
    const std::size_t byte = impl_->map->floor(position);
    std::lock_guard lock(detail::textMutex());
    const auto& lines = impl_->lines;
    const Impl::Line* found = &lines.back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        const std::size_t offset = impl_->blocks[l.block].byteOffset;
        const std::size_t start = offset + static_cast<std::size_t>(l.line->start_index);
        const std::size_t end = start + static_cast<std::size_t>(l.line->length);
        if (byte < start) {
            found = &l;
            break;
        }
        // The end of a wrapped line is the start of the next one; the end of a
        // line that a break ends (the break lies between them) is its own.
        const bool last = i + 1 == lines.size();
        const std::size_t nextStart = last ? end
                                           : impl_->blocks[lines[i + 1].block].byteOffset +
                                                 static_cast<std::size_t>(lines[i + 1].line->start_index);
        if (byte < end || (byte == end && (last || nextStart > end))) {
            found = &l;
            break;
        }
    }
    const auto& l = *found;
    const std::size_t offset = impl_->blocks[l.block].byteOffset;
    const int local = static_cast<int>(
        std::clamp<std::size_t>(byte < offset ? 0 : byte - offset, static_cast<std::size_t>(l.line->start_index),
                                static_cast<std::size_t>(l.line->start_index + l.line->length)));
    int x = 0;
    pango_layout_line_index_to_x(l.line, local, 0, &x);
    return {l.x + x / kScale, l.top, 0, l.height};
}

std::vector<CGRect> NSTextLayout::rectsForRange(NSRange range) const {
    if (impl_->figure) return shaped().rectsForRange(range);
    std::vector<CGRect> out;
    if (!impl_->map) return out;
    const Utf16Map& map = *impl_->map;
    const std::size_t from = std::min(range.location, map.length());
    const std::size_t b0 = map.floor(from);
    const std::size_t b1 = map.ceil(from + std::min(range.length, map.length() - from));
    if (b0 >= b1) return out;
    std::lock_guard lock(detail::textMutex());
    for (const auto& l : impl_->lines) {
        const std::size_t offset = impl_->blocks[l.block].byteOffset;
        const long s = std::max<long>(l.line->start_index, static_cast<long>(b0) - static_cast<long>(offset));
        const long e =
            std::min<long>(l.line->start_index + l.line->length, static_cast<long>(b1) - static_cast<long>(offset));
        if (s >= e) continue;
        int* ranges = nullptr;
        int n = 0;
        pango_layout_line_get_x_ranges(l.line, static_cast<int>(s), static_cast<int>(e), &ranges, &n);
        for (int i = 0; i < n; ++i) {
            const CGFloat x0 = ranges[2 * i] / kScale + l.rangeShift, x1 = ranges[2 * i + 1] / kScale + l.rangeShift;
            out.push_back({x0, l.top, x1 - x0, l.height});
        }
        g_free(ranges);
    }
    return out;
}

namespace {

// What a layout is made from, as bytes: the options, the font set, the text
// and each run's attributes as the layout reads them (colours resolved, as
// drawn). Links and custom attributes do not change a layout.
class LayoutKey {
public:
    void reset() { bytes_.clear(); }
    template <typename T>
    void put(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void putText(std::string_view text) {
        put(text.size());
        bytes_.append(text);
    }
    template <typename T>
    void putOptional(const std::optional<T>& v) {
        put(v.has_value());
        if (v) put(*v);
    }
    void putColor(const std::shared_ptr<UIColor>& color) {
        put(color != nullptr);
        if (!color) return;
        CGFloat r = 0, g = 0, b = 0, a = 1;
        // A dynamic colour resolves itself for the current traits; a fixed
        // one answers as it is, with no handle of it taken.
        color->getRed(&r, &g, &b, &a);
        put(channel(r));
        put(channel(g));
        put(channel(b));
        put(channel(a));
    }
    void putFont(const std::shared_ptr<UIFont>& font) {
        put(font != nullptr);
        if (!font) return;
        put(font->isSystemFont());
        if (!font->isSystemFont()) putText(font->familyName());
        put(font->weight());
        put(font->isItalic());
        put(font->pointSize());
    }
    void putStyle(const std::optional<NSParagraphStyle>& style) {
        put(style.has_value());
        if (!style) return;
        // Field by field: the struct's padding holds no fixed bytes.
        put(style->lineSpacing);
        put(style->paragraphSpacing);
        put(style->firstLineHeadIndent);
        put(style->headIndent);
        put(style->minimumLineHeight);
        put(style->maximumLineHeight);
        put(style->lineHeightMultiple);
        put(style->alignment);
        put(style->lineBreakMode);
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

void describe(LayoutKey& key, const NSAttributedString& text, const NSTextLayout::Options& options) {
    key.reset();
    key.put(options.width);
    key.put(options.maximumNumberOfLines);
    key.put(options.maximumHeight);
    key.putOptional(options.lineBreakMode);
    key.putOptional(options.alignment);
    key.put(options.singleLine);
    key.put(detail::fontSetGeneration());
    key.putText(text.string());
    text.enumerateAttributes({0, text.length()}, [&key](const NSTextAttributes& a, NSRange range) {
        key.put(range.length);
        key.putFont(a.font);
        key.putColor(a.foregroundColor);
        key.putColor(a.backgroundColor);
        key.putOptional(a.kern);
        key.putOptional(a.baselineOffset);
        key.putStyle(a.paragraphStyle);
        key.putOptional(a.underlineStyle);
        key.putColor(a.underlineColor);
        key.putOptional(a.strikethroughStyle);
        key.putColor(a.strikethroughColor);
    });
}

// The layouts kept, in two runs, most recently asked for first in each: a
// layout asked for again moves to the kept run, so the texts a live list
// shows once each (prices, times) pass through the new run alone and never
// push out the titles and rows that screens show again. One set per
// thread, so asking takes no lock.
class SharedLayouts {
public:
    static constexpr std::size_t kKeptRun = kSharedTextLayouts * 3 / 4;

    std::shared_ptr<const NSTextLayout> get(const NSAttributedString& text, const NSTextLayout::Options& options) {
        describe(key_, text, options);
        if (auto it = index_.find(std::string_view(key_.bytes())); it != index_.end()) {
            Place& place = it->second;
            kept_.splice(kept_.begin(), place.kept ? kept_ : fresh_, place.entry);
            if (!place.kept) {
                place.kept = true;
                if (kept_.size() > kKeptRun) {
                    // The kept run's oldest goes back to the new run's front.
                    index_.find(std::string_view(kept_.back().first))->second.kept = false;
                    fresh_.splice(fresh_.begin(), kept_, std::prev(kept_.end()));
                }
            }
            return place.entry->second;
        }
        std::shared_ptr<const NSTextLayout> layout = placedFromUnwrapped(text, options);
        if (!layout) layout = std::make_shared<const NSTextLayout>(text, options);
        fresh_.emplace_front(key_.bytes(), layout);
        index_.emplace(std::string_view(fresh_.front().first), Place{fresh_.begin(), false});
        if (size() > kSharedTextLayouts) {
            std::list<Entry>& from = fresh_.empty() ? kept_ : fresh_;
            index_.erase(std::string_view(from.back().first));
            from.pop_back();
        }
        return layout;
    }
    std::size_t size() const { return fresh_.size() + kept_.size(); }

private:
    // A label measures its text unwrapped and then draws it at the width it
    // was given: the measured layout, placed, serves the drawing when the
    // text fits on its one line, so a new text (a price that moved) is laid
    // out once, not twice.
    std::shared_ptr<const NSTextLayout> placedFromUnwrapped(const NSAttributedString& text,
                                                            const NSTextLayout::Options& options) {
        if (!(options.width > 0) || options.singleLine) return nullptr;
        NSTextLayout::Options unwrapped;
        unwrapped.maximumNumberOfLines = options.maximumNumberOfLines;
        unwrapped.lineBreakMode = options.lineBreakMode;
        describe(unwrappedKey_, text, unwrapped);
        const auto it = index_.find(std::string_view(unwrappedKey_.bytes()));
        if (it == index_.end()) return nullptr;
        return NSTextLayout::placedFrom(*it->second.entry->second, options);
    }

    using Entry = std::pair<std::string, std::shared_ptr<const NSTextLayout>>;
    struct Place {
        std::list<Entry>::iterator entry;
        bool kept;
    };
    LayoutKey key_, unwrappedKey_;
    std::list<Entry> fresh_, kept_;
    // Keys borrow the entries' own strings, which stay put as entries move
    // between the runs.
    std::unordered_map<std::string_view, Place> index_;
};

SharedLayouts& sharedLayouts() {
    thread_local SharedLayouts layouts;
    return layouts;
}

}  // namespace

std::shared_ptr<const NSTextLayout> sharedTextLayout(const NSAttributedString& text,
                                                     const NSTextLayout::Options& options) {
    if (text.string().size() > kSharedTextBytes) return std::make_shared<const NSTextLayout>(text, options);
    return sharedLayouts().get(text, options);
}

std::size_t sharedTextLayoutCount() {
    return sharedLayouts().size();
}

namespace {

NSTextLayout::Options measureOptions(const NSAttributedString& text, CGSize size, unsigned options) {
    NSTextLayout::Options o;
    if (options & NSStringDrawingUsesLineFragmentOrigin) {
        o.width = size.width;
        o.maximumHeight = size.height;
    } else {
        o.singleLine = true;
    }
    // Measuring never truncates with an ellipsis; it reports the lines that fit.
    o.lineBreakMode = NSLineBreakMode::byWordWrapping;
    // The first run's style read in place: a copy of its attributes would
    // cost more than the rest of a measure answered from the shared layouts.
    text.enumerateAttributes({0, 1}, [&o](const NSTextAttributes& first, NSRange) {
        const auto& ps = first.paragraphStyle;
        if (ps && ps->lineBreakMode == NSLineBreakMode::byCharWrapping) o.lineBreakMode = ps->lineBreakMode;
    });
    return o;
}

}  // namespace

CGRect boundingRectWithSize(const NSAttributedString& text, CGSize size, unsigned options) {
    const CGSize measured = sharedTextLayout(text, measureOptions(text, size, options))->size();
    return {0, 0, measured.width, measured.height};
}

CGRect boundingRectLaidOutOnce(const NSAttributedString& text, CGSize size, unsigned options) {
    const CGSize measured = NSTextLayout(text, measureOptions(text, size, options)).size();
    return {0, 0, measured.width, measured.height};
}

CGRect boundingRectWithSize(std::string_view text, CGSize size, unsigned options, const NSTextAttributes& attributes) {
    return boundingRectWithSize(NSAttributedString(text, attributes), size, options);
}

CGSize sizeOfAttributedString(const NSAttributedString& text) {
    return sharedTextLayout(text, {})->size();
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
    sharedTextLayout(text, o)->draw(ctx, rect.origin);
}

void drawInRect(const NSAttributedString& text, CGContext& ctx, const CGRect& rect) {
    const CGRect r = rect.standardized();
    NSTextLayout::Options o;
    o.width = r.size.width;
    o.maximumHeight = r.size.height;
    sharedTextLayout(text, o)->draw(ctx, r.origin);
}

void drawAtPoint(const NSAttributedString& text, CGContext& ctx, CGPoint point) {
    sharedTextLayout(text, {})->draw(ctx, point);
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
