// Measuring label texts for a width (what every table cell does when it
// sizes itself), beside a bare Pango layout of the same styled text as the floor.
#include <benchmark/benchmark.h>

#include <mutex>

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

void FloorBarePangoLayout(benchmark::State& state) {
    const auto font = UIFont::systemFontOfSize(14, UIFontWeight::medium);
    for (auto _ : state) {
        std::lock_guard lock(detail::textMutex());
        PangoLayout* layout = pango_layout_new(detail::layoutContext());
        PangoFontDescription* desc = detail::newFontDescription(*font);
        pango_layout_set_font_description(layout, desc);
        pango_layout_set_text(layout, kText, -1);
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
        benchmark::DoNotOptimize(w + h);
        pango_font_description_free(desc);
        g_object_unref(layout);
    }
}
BENCHMARK(FloorBarePangoLayout);

}  // namespace

BENCHMARK_MAIN();
