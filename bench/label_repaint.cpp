// Repainting what does not change. A screen of market rows (three labels a
// row) painted whole at scale 2, beside the floor of Cairo and Pango drawing
// the same texts from layouts made once; the same screen with every text new
// on each paint shows what laying text out costs. The contract order form's
// styled button redrawn under the form's constrained rows (the turn's layout,
// then its paint), beside the floor of its background image and its title
// drawn directly in its rounded clip. Aim: each repaint within 2x its floor.
#include <benchmark/benchmark.h>

#include <pango/pangocairo.h>

#include <array>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/ui/EXSButton.hpp"

namespace {

using namespace platform;

// Pixels per point: the 375 x 812 screen becomes a 750 x 1624 bitmap, for the labels and for the
// Cairo floor alike.
constexpr CGFloat kScale = 2;
constexpr CGSize kScreen{375, 812};
// 14 rows of 56 take 784 of the screen's 812 points, so no row falls off the bitmap. More than 14
// would be partly clipped and cost less to draw than their count suggests.
constexpr int kRows = 14;
constexpr CGFloat kRowHeight = 56;

// One text with its place and style. The label screen and the Cairo floor both build from these,
// which keeps their work comparable.
struct Cell {
    CGRect frame;
    std::string text;
    CGFloat size;
    NSTextAlignment alignment;
};

// The texts of a market list page: pair, last price, change.
std::vector<Cell> marketCells(int generation) {
    std::vector<Cell> cells;
    for (int r = 0; r < kRows; ++r) {
        // Numbers run on from one generation to the next: 0 to 13, then 14 to 27, then 28 to 41. A
        // given label's text therefore differs between generations, as in row 0's price:
        // "43,20.58", "43,214.58", "43,228.58".
        const std::string n = std::to_string(r + generation * kRows);
        const CGFloat y = r * kRowHeight;
        cells.push_back({{16, y, 140, kRowHeight}, "PAIR" + n + "/USDT", 15, NSTextAlignment::left});
        cells.push_back({{160, y, 110, kRowHeight}, "43,2" + n + ".58", 15, NSTextAlignment::right});
        cells.push_back({{280, y, 79, kRowHeight}, "+1." + n + "%", 14, NSTextAlignment::right});
    }
    return cells;
}

// Labels are kept in the order of marketCells, so a caller can set new texts by index. Each paint
// goes over the previous one in the same bitmap, with the root's white background covering the old
// texts.
struct LabelScreen {
    std::shared_ptr<UIView> root = UIView::create({{0, 0}, kScreen});
    std::vector<std::shared_ptr<UILabel>> labels;
    std::shared_ptr<CGContext> context = CGContext::createBitmap(kScreen, kScale, true);

    LabelScreen() {
        root->setBackgroundColor(UIColor::whiteColor());
        for (const Cell& cell : marketCells(0)) {
            auto label = UILabel::create(cell.frame);
            label->setFont(UIFont::systemFontOfSize(cell.size));
            label->setTextColor(UIColor::blackColor());
            label->setTextAlignment(cell.alignment);
            label->setText(cell.text);
            root->addSubview(label);
            labels.push_back(label);
        }
        // The first layout pass is done here, before the timed loop starts.
        root->layoutIfNeeded();
    }
    void paint() {
        // Layout comes before drawing, so texts set since the last paint are laid out by the time
        // the layer is rendered.
        root->layoutIfNeeded();
        root->layer()->renderInContext(context);
    }
};

void LabelScreenRepaint(benchmark::State& state) {
    LabelScreen screen;
    for (auto _ : state) screen.paint();
}
BENCHMARK(LabelScreenRepaint)->Unit(benchmark::kMicrosecond);

void LabelScreenRepaintEveryTextNew(benchmark::State& state) {
    LabelScreen screen;
    // Both sets are built outside the loop, so making the strings is not timed. The constructor's
    // generation 0 is followed by 1, 2, 1, 2 and so on, which gives each label a text other than
    // the one it holds; a single set would stop changing anything after the first turn.
    const std::array<std::vector<Cell>, 2> texts{marketCells(1), marketCells(2)};
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto& cells = texts[turn++ % 2];
        for (std::size_t i = 0; i < cells.size(); ++i) screen.labels[i]->setText(cells[i].text);
        screen.paint();
    }
}
BENCHMARK(LabelScreenRepaintEveryTextNew)->Unit(benchmark::kMicrosecond);

void FloorCairoPangoTextsLaidOutOnce(benchmark::State& state) {
    const int w = static_cast<int>(kScreen.width * kScale), h = static_cast<int>(kScreen.height * kScale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    // From here on positions and sizes are in points, as in the cells; the surface itself is
    // counted in pixels.
    cairo_scale(cr, kScale, kScale);
    struct Placed {
        PangoLayout* layout;
        double x, y;
    };
    std::vector<Placed> placed;
    for (const Cell& cell : marketCells(0)) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string("Manrope");
        // An absolute size is in device units and skips the conversion from points by screen
        // resolution. Pango counts in 1/1024 of a unit, so 15 becomes 15360.
        pango_font_description_set_absolute_size(font, cell.size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        // The layout has taken its own copy of the description, so this one can go.
        pango_font_description_free(font);
        pango_layout_set_text(layout, cell.text.c_str(), -1);
        // Right alignment and the ellipsis both work against this width; without it a layout is
        // only as wide as its text and neither has an effect.
        pango_layout_set_width(layout, static_cast<int>(cell.frame.size.width * PANGO_SCALE));
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        pango_layout_set_alignment(layout,
                                   cell.alignment == NSTextAlignment::right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
        int lw = 0, lh = 0;
        pango_layout_get_size(layout, &lw, &lh);
        // Centres the text in its row: a layout 20 high in a row of 56 starts (56 - 20) / 2 = 18
        // below the row's top.
        placed.push_back({layout, cell.frame.origin.x,
                          cell.frame.origin.y + (cell.frame.size.height - lh / double(PANGO_SCALE)) / 2});
    }
    // Only the fill and the drawing are timed; the layouts are reused as they are.
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (const Placed& p : placed) {
            cairo_move_to(cr, p.x, p.y);
            pango_cairo_show_layout(cr, p.layout);
        }
        cairo_surface_flush(surface);
    }
    for (const Placed& p : placed) g_object_unref(p.layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(FloorCairoPangoTextsLaidOutOnce)->Unit(benchmark::kMicrosecond);

// The screen's width less 16 on either side: 375 - 32 = 343.
constexpr CGSize kButton{343, 44};

constexpr int kFormRows = 16;

// The order form's confirm button under the form's rows of captions and
// values, all placed by constraints as on the contract screen: a button that
// changed its layout inputs while drawing would have the whole form solved again.
struct ButtonScreen {
    std::shared_ptr<UIView> root = UIView::create({{0, 0}, kScreen});
    std::shared_ptr<Swap::EXSButton> button = Swap::EXSButton::create();
    std::shared_ptr<CGContext> context = CGContext::createBitmap(kScreen, kScale, true);

    ButtonScreen() {
        root->setBackgroundColor(UIColor::whiteColor());
        std::vector<NSLayoutConstraintPtr> constraints;
        // The anchor the next row hangs from. Each row starts below the caption before it, 16
        // under the root's top for the first and 12 apart after that, so the button's place
        // depends on the whole chain.
        auto above = root->topAnchor();
        CGFloat gap = 16;
        for (int r = 0; r < kFormRows; ++r) {
            auto caption = UILabel::create();
            auto value = UILabel::create();
            caption->setText("Caption " + std::to_string(r));
            value->setText(std::to_string(1000 + r * 37) + ".5 USDT");
            value->setTextAlignment(NSTextAlignment::right);
            for (const auto& label : {caption, value}) {
                label->setFont(UIFont::systemFontOfSize(14));
                // Leaves the label's place to the constraints below instead of its frame.
                label->setTranslatesAutoresizingMaskIntoConstraints(false);
                root->addSubview(label);
                constraints.push_back(label->topAnchor().constraintEqualToAnchor(above, gap));
            }
            constraints.push_back(caption->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 16));
            // The constant is added to the root's right edge, so an inset has to be negative: 375
            // - 16 = 359.
            constraints.push_back(value->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -16));
            constraints.push_back(
                value->leadingAnchor().constraintGreaterThanOrEqualToAnchor(caption->trailingAnchor(), 8));
            above = caption->bottomAnchor();
            gap = 12;
        }
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        button->setSelectStyle(Swap::EXSButtonStyles::up);
        button->setTitle("Open long", UIControlStateNormal);
        root->addSubview(button);
        constraints.push_back(button->topAnchor().constraintEqualToAnchor(above, 24));
        constraints.push_back(button->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()));
        constraints.push_back(button->widthAnchor().constraintEqualToConstant(kButton.width));
        constraints.push_back(button->heightAnchor().constraintEqualToConstant(kButton.height));
        // Activated once the labels and the button are in the root, since a constraint needs its
        // two views to share an ancestor.
        NSLayoutConstraint::activateConstraints(constraints);
        // Solves the form before timing; the floor also reads the button's frame, which is set
        // only by this pass.
        root->layoutIfNeeded();
    }
};

void ContractButtonRedraw(benchmark::State& state) {
    ButtonScreen screen;
    for (auto _ : state) {
        screen.button->setNeedsDisplay();
        screen.root->layoutIfNeeded();
        screen.context->saveGState();
        // The layer draws in its own coordinates, so the context is moved to the button's place
        // first. The save and restore around it keep these moves from adding up over the
        // iterations.
        screen.context->concatCTM(screen.button->layer()->transformToSuperlayer());
        screen.button->layer()->renderInContext(screen.context);
        screen.context->restoreGState();
    }
}
BENCHMARK(ContractButtonRedraw)->Unit(benchmark::kMicrosecond);

void FloorButtonImageAndTitleDrawnDirectly(benchmark::State& state) {
    // The same form as in the measured redraw supplies the image, frame, corner radius, font size
    // and bitmap, so the floor follows any change to the button's style.
    ButtonScreen screen;
    const auto image = screen.button->backgroundImageForState(UIControlStateNormal);
    const CGRect frame = screen.button->frame();
    // Borrowed from the screen's context, which goes on owning it, so it is not destroyed here.
    cairo_t* cr = static_cast<cairo_t*>(screen.context->nativeHandle());
    PangoLayout* title = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Manrope Bold");
    pango_font_description_set_absolute_size(font, screen.button->titleLabel()->font()->pointSize() * PANGO_SCALE);
    pango_layout_set_font_description(title, font);
    pango_font_description_free(font);
    pango_layout_set_text(title, "Open long", -1);
    int tw = 0, th = 0;
    pango_layout_get_size(title, &tw, &th);
    const double r = screen.button->layer()->cornerRadius();
    for (auto _ : state) {
        // The button's layer clips to its rounded corners.
        cairo_save(cr);
        // Saving and restoring does not cover the path, and the title's cairo_move_to leaves a
        // current point behind. Without a new sub-path the next turn's first arc would be joined
        // to it by a line.
        cairo_new_sub_path(cr);
        // Angles grow clockwise here because y points down: this arc runs from the top edge round
        // to the right one. Each later arc is joined to the one before by a straight line, which
        // makes the button's sides.
        cairo_arc(cr, frame.maxX() - r, frame.minY() + r, r, -std::numbers::pi / 2, 0);
        cairo_arc(cr, frame.maxX() - r, frame.maxY() - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, frame.minX() + r, frame.maxY() - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, frame.minX() + r, frame.minY() + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
        cairo_close_path(cr);
        // A clip can only shrink until the state is restored, hence the save and restore in each
        // turn.
        cairo_clip(cr);
        image->drawInContext(*screen.context, frame);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The title's size is in Pango units, so it is scaled to points and halved: a title 70
        // wide starts 35 left of the button's middle.
        cairo_move_to(cr, frame.midX() - tw / double(PANGO_SCALE) / 2, frame.midY() - th / double(PANGO_SCALE) / 2);
        pango_cairo_show_layout(cr, title);
        cairo_restore(cr);
    }
    g_object_unref(title);
}
BENCHMARK(FloorButtonImageAndTitleDrawnDirectly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
