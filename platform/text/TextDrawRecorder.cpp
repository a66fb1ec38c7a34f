/*
 * Captures each text drawn into one chosen pixel buffer, together with a separate picture of its
 * ink. A recorder pushes itself onto a per-thread chain when it starts and takes itself off when
 * it stops, handing back the list gathered between. Layers mark themselves as drawing through
 * scoped objects, whose thread-wide state is copied into each text noted. Noting a text maps its
 * line boxes to pixels, then reuses a kept ink or renders the layout again onto a surface of its
 * own. Kept inks outlast a stop, so the same recorder can reuse them in its next recording.
 */
#include "platform/text/TextDrawRecorder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/detail/TextBackend.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace platform {

namespace {

// The inks kept are bounded by the bytes they hold: past it, they all go.
constexpr std::size_t kKeptInkBytes = std::size_t(32) << 20;

// A layout drawn with the same transform at the same place within a pixel
// lays down the same ink wherever it stands.
struct InkKey {
    const NSTextLayout* layout;
    // An origin at 10.25 and one at 42.25 both leave 0.25 here, so they share an ink; 10.5 needs
    // another, as its antialiasing differs.
    std::array<double, 6> placed;  // the transform's linear part, then the origin's offset inside its pixel box
    auto tie() const { return std::tie(layout, placed); }
    bool operator<(const InkKey& other) const { return tie() < other.tie(); }
};

struct KeptInk {
    std::shared_ptr<const NSTextLayout> layout;  // keeps the key's address its own
    std::shared_ptr<const TextInk> ink;
    int dx = 0, dy = 0;  // the ink box's top-left from the origin's pixel
};

// The layer drawing now on this thread, and what fades it.
thread_local std::weak_ptr<const CALayer> drawingLayer;
thread_local std::weak_ptr<UIView> drawingView;
thread_local double drawingOpacity = 1;

// Channels are clamped, then rounded: red at half alpha gives 0x80ff0000. A colour that yields no
// components counts as opaque black.
std::uint32_t argbOf(const UIColor& color) {
    CGFloat r = 0, g = 0, b = 0, a = 1;
    if (!color.getRed(&r, &g, &b, &a)) return 0xff000000;
    const auto byte = [](CGFloat v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// All four corners are mapped because a rotation or flip can make any of them the extreme; the
// result is the upright box around them.
CGRect deviceBox(const cairo_matrix_t& m, const CGRect& r) {
    double xs[4] = {r.minX(), r.maxX(), r.minX(), r.maxX()};
    double ys[4] = {r.minY(), r.minY(), r.maxY(), r.maxY()};
    for (int i = 0; i < 4; ++i) cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
    const double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    const double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

}  // namespace

struct TextDrawRecorder::Impl {
    // Doubles as the running flag: null means no recording.
    const void* target = nullptr;
    std::vector<DrawnText> drawn;
    std::map<InkKey, KeptInk> kept;
    std::size_t keptBytes = 0;
    // The recording that was current at the start, restored at the stop so that recordings can
    // nest.
    Impl* previous = nullptr;
};

thread_local TextDrawRecorder::Impl* TextDrawRecorder::current_ = nullptr;

TextDrawRecorder::TextDrawRecorder() : impl_(std::make_unique<Impl>()) {}

TextDrawRecorder::~TextDrawRecorder() {
    if (impl_->target) stop();
}

void TextDrawRecorder::start(const void* pixels) {
    // Without this stop, a restart would make the recorder its own predecessor. The texts gathered
    // so far are dropped.
    if (impl_->target) stop();
    impl_->target = pixels;
    impl_->drawn.clear();
    impl_->previous = current_;
    current_ = impl_.get();
}

std::vector<DrawnText> TextDrawRecorder::stop() {
    if (current_ == impl_.get()) current_ = impl_->previous;
    impl_->target = nullptr;
    return std::exchange(impl_->drawn, {});
}

std::size_t TextDrawRecorder::inksKept() const {
    return impl_->kept.size();
}

bool TextDrawRecorder::recording() {
    return current_ != nullptr;
}

void TextDrawRecorder::Drawing::begin(std::weak_ptr<const CALayer> layer, std::weak_ptr<UIView> view, double opacity) {
    // Does nothing when no recording runs or on a second call, so the values saved first are the
    // ones restored. Nested scopes must end in reverse order.
    if (!current_ || active_) return;
    active_ = true;
    previousLayer_ = std::exchange(drawingLayer, std::move(layer));
    previousView_ = std::exchange(drawingView, std::move(view));
    previousOpacity_ = std::exchange(drawingOpacity, opacity);
}

TextDrawRecorder::Drawing::~Drawing() {
    if (!active_) return;
    drawingLayer = std::move(previousLayer_);
    drawingView = std::move(previousView_);
    drawingOpacity = previousOpacity_;
}

void TextDrawRecorder::noteDrawn(const NSTextLayout& layout, CGContext& context, CGPoint origin) {
    Impl* r = current_;
    auto* cr = static_cast<cairo_t*>(context.nativeHandle());
    // Only what reaches the recorded pixels: not a picture drawn off the screen.
    if (!r) return;
    cairo_surface_t* target = cairo_get_target(cr);
    // The buffer's address is compared, so any context over the same pixels counts.
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_data(target) != r->target)
        return;
    const auto lines = layout.inkRects();
    if (lines.empty()) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);

    DrawnText d;
    d.text = layout.text();
    d.truncated = layout.isTruncated();
    d.pointSize = layout.firstPointSize();
    d.colour = argbOf(*layout.firstColor());
    CGRect whole;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CGRect box = deviceBox(m, lines[i].offsetBy(origin.x, origin.y));
        d.lines.push_back(box);
        // The first box replaces the empty rect, which would otherwise stretch the union to zero.
        whole = i == 0 ? box : whole.unionWith(box);
    }
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    // Cairo reports clip extents in user space, so they need the same mapping as the lines.
    d.clip = deviceBox(m, {{cx0, cy0}, {cx1 - cx0, cy1 - cy0}});
    d.opacity = context.alpha() * drawingOpacity;
    d.layer = drawingLayer;
    d.view = drawingView;

    // The origin's pixel, and where inside it the origin falls.
    double ox = origin.x, oy = origin.y;
    cairo_matrix_transform_point(&m, &ox, &oy);
    const int px = static_cast<int>(std::floor(ox)), py = static_cast<int>(std::floor(oy));
    // A pixel of room around the ink's box for its antialiased edges.
    const int x0 = static_cast<int>(std::floor(whole.minX())) - 1, y0 = static_cast<int>(std::floor(whole.minY())) - 1;
    const int x1 = static_cast<int>(std::ceil(whole.maxX())) + 1, y1 = static_cast<int>(std::ceil(whole.maxY())) + 1;
    const InkKey key{&layout, {m.xx, m.yx, m.xy, m.yy, ox - px, oy - py}};
    // Null when no shared pointer owns the layout; its address could then be reused by another, so
    // its ink is neither looked up nor kept.
    const auto shared = layout.weak_from_this().lock();
    if (shared) {
        if (const auto it = r->kept.find(key); it != r->kept.end()) {
            d.ink = it->second.ink;
            d.inkX = px + it->second.dx;
            d.inkY = py + it->second.dy;
            r->drawn.push_back(std::move(d));
            return;
        }
    }
    auto ink = std::make_shared<TextInk>();
    ink->width = std::max(0, x1 - x0);
    ink->height = std::max(0, y1 - y0);
    if (ink->width > 0 && ink->height > 0 && ink->width <= 8192 && ink->height <= 8192) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink->width, ink->height);
        cairo_t* alone = cairo_create(surface);
        cairo_matrix_t shifted = m;
        // Moves the box's corner to pixel (0, 0). A whole-pixel shift leaves the glyphs' subpixel
        // position unchanged.
        shifted.x0 -= x0;
        shifted.y0 -= y0;
        cairo_set_matrix(alone, &shifted);
        detail::applyTextRenderOptions(alone);
        layout.drawLinesInto(alone, origin);
        cairo_destroy(alone);
        cairo_surface_flush(surface);
        const auto* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        ink->pixels.resize(static_cast<std::size_t>(ink->width) * ink->height);
        // Rows are copied singly because the surface's stride may exceed width times 4.
        for (int y = 0; y < ink->height; ++y)
            std::memcpy(ink->pixels.data() + static_cast<std::size_t>(y) * ink->width,
                        data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(ink->width) * 4);
        cairo_surface_destroy(surface);
    } else {
        // An empty or oversized box still yields an ink, with no pixels.
        ink->width = ink->height = 0;
    }
    d.ink = ink;
    d.inkX = x0;
    d.inkY = y0;
    if (shared) {
        // The fixed 128 makes even an empty ink count towards the bound; 100 x 20 pixels count as
        // 8128 bytes.
        const std::size_t bytes = ink->pixels.size() * 4 + 128;
        if (r->keptBytes + bytes > kKeptInkBytes) {
            // Texts already recorded share ownership of their inks, so clearing leaves them
            // intact.
            r->kept.clear();
            r->keptBytes = 0;
        }
        r->kept[key] = {shared, ink, x0 - px, y0 - py};
        r->keptBytes += bytes;
    }
    r->drawn.push_back(std::move(d));
}

}  // namespace platform
