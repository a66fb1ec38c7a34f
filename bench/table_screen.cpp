// Laying out and rendering a screen with a 50-row table at scale 3, beside
// a floor of Cairo and Pango drawing the same rectangles and texts directly;
// also with every row's text new on each reload, beside the floor drawing
// those texts.
#include <benchmark/benchmark.h>

#include <pango/pangocairo.h>

#include <string>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"

namespace {

using namespace platform;

// At 56 points a row, 50 rows make 2,800 points of content against a screen 812 high, so most rows
// lie below the visible part.
constexpr int kRows = 50;
constexpr CGFloat kRowHeight = 56;
constexpr CGFloat kScale = 3;
constexpr CGSize kScreen{375, 812};

// `turn` above 0 gives every row a text not shown before.
std::string rowText(int row, long turn = 0) {
    // The remainder by 10 keeps each varying digit single, so only the row number changes the
    // length: row 12 reads "BTC/USDT 12  43,210.52  +1.22%", and turn 3 appends " 3".
    return "BTC/USDT " + std::to_string(row) + "  43,210.5" + std::to_string(row % 10) + "  +1.2" +
           std::to_string(row % 10) + "%" + (turn > 0 ? " " + std::to_string(turn) : std::string());
}

class PairCell : public UITableViewCell {
public:
    PairCell(UITableViewCellStyle style, std::string id) : UITableViewCell(style, std::move(id)) {
        // The label starts 16 points in and is 343 wide, which leaves 16 points on the right of a
        // 375-point row.
        label = UILabel::create({16, 0, 343, kRowHeight});
        label->setFont(UIFont::systemFontOfSize(15));
        label->setTextColor(UIColor::blackColor());
        contentView()->addSubview(label);
        setBackgroundColor(UIColor::whiteColor());
    }
    std::shared_ptr<UILabel> label;
};

// The table asks this source for its rows while `layoutAndRender` keeps a pointer to it, so
// raising `turn` there changes the texts bound afterwards.
class Rows : public UITableViewDataSource {
public:
    long turn = 0;
    int numberOfRowsInSection(UITableView&, int) override { return kRows; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView& t, const NSIndexPath& ip) override {
        // The cast is unchecked: it holds only while "Pair" is registered with `PairCell`, as
        // `layoutAndRender` does before the first reload.
        auto cell = std::static_pointer_cast<PairCell>(t.dequeueReusableCell("Pair", ip));
        // Set on every binding, since a reused cell may still carry the text of the row it showed
        // before.
        cell->label->setText(rowText(ip.row, turn));
        return cell;
    }
};

// With `changing`, every reload gives every row new texts, which are then
// laid out and drawn anew; without, rows keep theirs.
void layoutAndRender(benchmark::State& state, bool changing) {
    auto screen = UIView::create({{0, 0}, kScreen});
    screen->setBackgroundColor(UIColor::whiteColor());
    auto table = UITableView::create({{0, 0}, kScreen});
    table->rowHeight = kRowHeight;
    table->registerClass<PairCell>("Pair");
    auto rows = std::make_shared<Rows>();
    table->setDataSource(rows);
    screen->addSubview(table);
    // One bitmap serves all iterations, so its allocation stays out of the measured time.
    auto context = CGContext::createBitmap(kScreen, kScale, true);
    for (auto _ : state) {
        // Raised before the reload, because cells read `turn` as they are bound; the first
        // measured pass already uses turn 1, so its texts carry a suffix.
        if (changing) ++rows->turn;
        table->reloadData();
        screen->layoutIfNeeded();
        screen->layer()->renderInContext(context);
    }
}

void TableScreenLayoutAndRender(benchmark::State& state) {
    layoutAndRender(state, false);
}
BENCHMARK(TableScreenLayoutAndRender)->Unit(benchmark::kMillisecond);

void TableScreenOfNewTextsLayoutAndRender(benchmark::State& state) {
    layoutAndRender(state, true);
}
BENCHMARK(TableScreenOfNewTextsLayoutAndRender)->Unit(benchmark::kMillisecond);

void floorDraw(benchmark::State& state, bool changing) {
    // The surface is sized in pixels, 1125 by 2436; the scale set on the context below lets the
    // drawing code keep using points.
    const int w = static_cast<int>(kScreen.width * kScale), h = static_cast<int>(kScreen.height * kScale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kScale, kScale);
    PangoFontDescription* font = pango_font_description_from_string("Manrope 15");
    // 812 / 56 is 14.5, cut to 14, and the added one covers the partly visible row: 15 rows, the
    // last starting at 784 and clipped by the surface's edge.
    const int visible = static_cast<int>(kScreen.height / kRowHeight) + 1;
    long turn = 0;
    for (auto _ : state) {
        if (changing) ++turn;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, 0, 0, kScreen.width, kScreen.height);
        cairo_fill(cr);
        for (int r = 0; r < visible; ++r) {
            // White has to be chosen again for each row, as the text of the row before left the
            // source black.
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, 0, r * kRowHeight, kScreen.width, kRowHeight);
            cairo_fill(cr);
            // A new layout for each row and pass means no laid-out text is carried over, even when
            // the texts stay the same. Each is released at the end of its row, or memory would
            // grow with the iterations.
            PangoLayout* layout = pango_cairo_create_layout(cr);
            pango_layout_set_font_description(layout, font);
            const std::string text = rowText(r, turn);
            pango_layout_set_text(layout, text.c_str(), -1);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_move_to(cr, 16, r * kRowHeight + 18);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
        }
        // Finishes any pending drawing to the surface, so that it counts within this iteration.
        cairo_surface_flush(surface);
    }
    pango_font_description_free(font);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void FloorCairoRectanglesAndTexts(benchmark::State& state) {
    floorDraw(state, false);
}
BENCHMARK(FloorCairoRectanglesAndTexts)->Unit(benchmark::kMillisecond);

void FloorCairoRectanglesAndNewTexts(benchmark::State& state) {
    floorDraw(state, true);
}
BENCHMARK(FloorCairoRectanglesAndNewTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
