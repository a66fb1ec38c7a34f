// Measuring label texts for a width (what every table cell does when it
// sizes itself). A text measured before is answered from the shared layouts,
// beside the floor of a plain memo: a key of the text and what shapes it
// (width, font, kern, line spacing) made and looked up in a hash map. A text
// never measured before (a figure that moved) is laid out, beside the floor
// of a bare Pango layout of the same styled text; a plain price is set from
// its font's figure glyphs, beside a bare layout of it. The bare layout beside the
// text measured before shows what the shared layouts save.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/graphics/detail/TextBackend.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace {

using namespace platform;

const char* kText = "BTC/USDT perpetual: 24h volume 1,234,567.89 USDT, funding rate 0.0100% every 8 hours";

NSAttributedString labelText() {
    NSMutableAttributedString s(
        kText, {.font = UIFont::systemFontOfSize(14, UIFontWeight::medium), .foregroundColor = UIColor::blackColor()});
    NSParagraphStyle style;
    style.lineSpacing = 4;
    s.addAttributes({.foregroundColor = UIColor::redColor(), .kern = 0.5, .paragraphStyle = style}, {0, 8});
    return s;
}

void BoundingRectForWidth(benchmark::State& state) {
    const NSAttributedString text = labelText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(boundingRectWithSize(text, {200, 1e6}, NSStringDrawingUsesLineFragmentOrigin));
    }
}
BENCHMARK(BoundingRectForWidth);

template <typename T>
void putBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void FloorMemoOfMeasuredText(benchmark::State& state) {
    const auto font = UIFont::systemFontOfSize(14, UIFontWeight::medium);
    std::unordered_map<std::string, CGSize> memo;
    std::string key;
    const auto keyOf = [&](std::string_view text) {
        key.clear();
        putBytes(key, CGFloat{200});
        putBytes(key, font->pointSize());
        putBytes(key, font->weight());
        putBytes(key, std::size_t{8});
        putBytes(key, CGFloat{0.5});
        putBytes(key, CGFloat{4});
        key.append(text);
        return key;
    };
    const CGRect measured = boundingRectWithSize(labelText(), {200, 1e6}, NSStringDrawingUsesLineFragmentOrigin);
    memo.emplace(keyOf(kText), measured.size);
    for (auto _ : state) {
        const auto it = memo.find(keyOf(kText));
        benchmark::DoNotOptimize(it->second);
    }
}
BENCHMARK(FloorMemoOfMeasuredText);

// The label text with a figure of its own in each round, as a price that moved.
std::string newFigureText(std::uint64_t round) {
    return std::string(kText) + " #" + std::to_string(round);
}

void BoundingRectOfNewTextForWidth(benchmark::State& state) {
    std::uint64_t round = 0;
    for (auto _ : state) {
        NSMutableAttributedString s(newFigureText(++round), {.font = UIFont::systemFontOfSize(14, UIFontWeight::medium),
                                                             .foregroundColor = UIColor::blackColor()});
        NSParagraphStyle style;
        style.lineSpacing = 4;
        s.addAttributes({.foregroundColor = UIColor::redColor(), .kern = 0.5, .paragraphStyle = style}, {0, 8});
        benchmark::DoNotOptimize(boundingRectWithSize(s, {200, 1e6}, NSStringDrawingUsesLineFragmentOrigin));
    }
}
BENCHMARK(BoundingRectOfNewTextForWidth);

// One bare layout of the styled text, `text` or the label's own.
int barePangoLayout(const UIFont& font, const char* text) {
    std::lock_guard lock(detail::textMutex());
    PangoLayout* layout = pango_layout_new(detail::layoutContext());
    PangoFontDescription* desc = detail::newFontDescription(font);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, text, -1);
    // The same styling as the label text: a coloured, kerned first word.
    PangoAttrList* attrs = pango_attr_list_new();
    PangoAttribute* color = pango_attr_foreground_new(65535, 0, 0);
    color->end_index = 8;
    pango_attr_list_insert(attrs, color);
    PangoAttribute* kern = pango_attr_letter_spacing_new(PANGO_SCALE / 2);
    kern->end_index = 8;
    pango_attr_list_insert(attrs, kern);
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_width(layout, 200 * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    pango_font_description_free(desc);
    g_object_unref(layout);
    return w + h;
}

void FloorBarePangoLayout(benchmark::State& state) {
    const auto font = UIFont::systemFontOfSize(14, UIFontWeight::medium);
    for (auto _ : state) benchmark::DoNotOptimize(barePangoLayout(*font, kText));
}
BENCHMARK(FloorBarePangoLayout);

void FloorBarePangoLayoutOfNewText(benchmark::State& state) {
    const auto font = UIFont::systemFontOfSize(14, UIFontWeight::medium);
    std::uint64_t round = 0;
    for (auto _ : state) benchmark::DoNotOptimize(barePangoLayout(*font, newFigureText(++round).c_str()));
}
BENCHMARK(FloorBarePangoLayoutOfNewText);

// A price that moved, measured as a list row measures it: set from its
// font's kept figure glyphs, beside the floor of a bare Pango layout of the
// same figure in the same font.
std::string newPrice(std::uint64_t round) {
    return std::to_string(10000 + round % 90000) + "." + std::to_string(10 + round % 90);
}

void BoundingRectOfNewFigure(benchmark::State& state) {
    const NSTextAttributes look{.font = UIFont::systemFontOfSize(15, UIFontWeight::semibold),
                                .foregroundColor = UIColor::blackColor()};
    std::uint64_t round = 0;
    for (auto _ : state) {
        const NSAttributedString s(newPrice(++round * 7919), look);
        benchmark::DoNotOptimize(boundingRectWithSize(s, {200, 1e6}, NSStringDrawingUsesLineFragmentOrigin));
    }
}
BENCHMARK(BoundingRectOfNewFigure);

void FloorBarePangoLayoutOfNewFigure(benchmark::State& state) {
    const auto font = UIFont::systemFontOfSize(15, UIFontWeight::semibold);
    std::uint64_t round = 0;
    for (auto _ : state) {
        const std::string text = newPrice(++round * 7919);
        std::lock_guard lock(detail::textMutex());
        PangoLayout* layout = pango_layout_new(detail::layoutContext());
        PangoFontDescription* desc = detail::newFontDescription(*font);
        pango_layout_set_font_description(layout, desc);
        pango_layout_set_text(layout, text.c_str(), -1);
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        pango_font_description_free(desc);
        g_object_unref(layout);
        benchmark::DoNotOptimize(w + h);
    }
}
BENCHMARK(FloorBarePangoLayoutOfNewFigure);

}  // namespace

BENCHMARK_MAIN();
