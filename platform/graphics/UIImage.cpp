#include "platform/graphics/UIImage.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <png.h>

#include "platform/core/Log.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/detail/CairoImage.hpp"

namespace platform {

namespace detail {

bool bitmapSizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

CGBitmap makeBitmap(int width, int height, CGBitmapFormat format) {
    CGBitmap b;
    if (!bitmapSizeAllowed(width, height)) return b;
    b.width = width;
    b.height = height;
    b.format = format;
    b.stride = format == CGBitmapFormat::gray8 ? cairo_format_stride_for_width(CAIRO_FORMAT_A8, width)
                                               : cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    b.data.assign(static_cast<std::size_t>(b.stride) * height, 0);
    return b;
}

cairo_surface_t* newSourceSurface(const CGBitmap& b) {
    if (b.width <= 0 || b.height <= 0 || b.data.empty()) return nullptr;
    cairo_surface_t* s = nullptr;
    if (b.format == CGBitmapFormat::gray8) {
        s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, b.width, b.height);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        cairo_surface_flush(s);
        unsigned char* dst = cairo_image_surface_get_data(s);
        const int ds = cairo_image_surface_get_stride(s);
        for (int y = 0; y < b.height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(dst + y * ds);
            for (int x = 0; x < b.width; ++x) {
                const std::uint32_t v = b.data[y * b.stride + x];
                row[x] = 0xFF000000u | (v << 16) | (v << 8) | v;
            }
        }
        cairo_surface_mark_dirty(s);
    } else {
        // Cairo only reads a source surface, so the const pixels are safe to share.
        s = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(b.data.data()),
            b.format == CGBitmapFormat::argb32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, b.width, b.height, b.stride);
    }
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

CGBitmap bitmapFromSurface(cairo_surface_t* s, CGBitmapFormat format) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int ss = cairo_image_surface_get_stride(s);
    const unsigned char* src = cairo_image_surface_get_data(s);
    CGBitmap b;
    if (format != CGBitmapFormat::gray8 && src && bitmapSizeAllowed(w, h) &&
        ss == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) {
        // The same layout: the pixels are copied once, not into a cleared buffer.
        b.width = w, b.height = h, b.stride = ss, b.format = format;
        b.data.assign(src, src + static_cast<std::size_t>(ss) * h);
        if (format == CGBitmapFormat::rgb24) {
            auto* px = reinterpret_cast<std::uint32_t*>(b.data.data());
            for (std::size_t i = 0, n = b.data.size() / 4; i < n; ++i) px[i] |= 0xFF000000u;
        }
        return b;
    }
    b = makeBitmap(w, h, format);
    if (b.data.empty() || !src) return b;
    for (int y = 0; y < h; ++y) {
        if (format == CGBitmapFormat::gray8) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * ss);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = row[x];
                const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
                b.data[y * b.stride + x] = static_cast<std::uint8_t>((r * 299 + g * 587 + bl * 114 + 500) / 1000);
            }
        } else {
            std::memcpy(&b.data[y * b.stride], src + y * ss, static_cast<std::size_t>(w) * 4);
            if (format == CGBitmapFormat::rgb24) {
                auto* row = reinterpret_cast<std::uint32_t*>(&b.data[y * b.stride]);
                for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
            }
        }
    }
    return b;
}

// Parts of images drawn smaller than their pixels, as they came out, each
// from the whole device pixel it starts in: the filtered shrink costs tens of
// nanoseconds a pixel on every paint, an aligned copy of its result a few.
// A draw that starts on a whole device pixel (an icon at rest) looks the same
// wherever it lands, so its copy is the image's: made on first sight, shared
// by every view that draws that image at that size, gone with the pixels
// drawn from. Any other draw has one place for each image a drawer draws (see
// UIImageDrawer) and the pixels it draws there, gone with the drawer or the
// pixels drawn from. A control that shows one of two pictures (a tab selected
// or not) keeps a place for each, so that going back and forth draws both
// from their copies; a third picture takes the place used longest ago. Such
// a copy is made when a draw is seen again at the place it was last seen: a
// list scrolling or a screen sliding in draws its images at a new fraction of
// a pixel on each frame, and copies of those would never be drawn again. Past
// a budget the least recently used copies go, of either kind.
class ShrunkDraws {
public:
    // One draw: the pixels, which part of them, and where they land.
    struct Draw {
        const CGBitmap* bitmap;
        double sx, sy, sw, sh;  // source pixels
        double x0, y0, x1, y1;  // device rectangle, from the pixel it starts in
        int filter, antialias;
        bool operator==(const Draw&) const = default;
    };
    static constexpr long kBudget = 4L << 20;  // pixels, 16 MB
    // Pictures kept at one image of a drawer.
    static constexpr int kPicturesAtAPlace = 2;

    static ShrunkDraws& shared() {
        static NoDestructor<ShrunkDraws> draws;
        return *draws;
    }

    // The kept pixels of the draw (a reference), or null; `again` says
    // whether it is the draw last seen at that place. A draw seen there anew
    // is noted and what the place kept goes.
    cairo_surface_t* find(const UIImageDrawer& drawer, int image, const std::shared_ptr<const CGBitmap>& owner,
                          const Draw& draw, bool& again) {
        std::lock_guard lock(mutex_);
        const Place place{drawer.identity(), image, owner.get()};
        auto it = places_.find(place);
        if (it != places_.end() && (it->second.drawer.expired() || it->second.owner.expired())) {
            erase(it);
            it = places_.end();
        }
        if (it == places_.end()) {
            dropEnded();
            makeRoomAt(place);
            places_.emplace(place, Entry{drawer.drawer(), owner, draw, nullptr, 0, ++uses_});
            again = false;
            return nullptr;
        }
        Entry& entry = it->second;
        entry.used = ++uses_;
        again = entry.draw == draw;
        if (!again) {
            dropPixels(entry);
            entry.draw = draw;
            return nullptr;
        }
        if (!entry.pixels) return nullptr;
        return cairo_surface_reference(entry.pixels);
    }

    // The image's kept pixels of a draw from a whole pixel (a reference), or null.
    cairo_surface_t* findWhole(const Draw& draw) {
        std::lock_guard lock(mutex_);
        const auto it = wholes_.find(draw);
        if (it == wholes_.end()) return nullptr;
        if (it->second.owner.expired()) {
            eraseWhole(it);
            return nullptr;
        }
        it->second.used = ++uses_;
        return cairo_surface_reference(it->second.pixels);
    }

    // Keeps `pixels` (a reference) as the image's copy of a draw from a whole pixel.
    void keepWhole(const std::shared_ptr<const CGBitmap>& owner, const Draw& draw, cairo_surface_t* pixels,
                   long area) {
        std::lock_guard lock(mutex_);
        dropEnded();
        makeRoom(area);
        if (const auto it = wholes_.find(draw); it != wholes_.end()) eraseWhole(it);
        wholes_.emplace(draw, Whole{owner, cairo_surface_reference(pixels), area, ++uses_});
        total_ += area;
    }

    // Keeps `pixels` (a reference) for the place's draw, found again.
    void keep(const UIImageDrawer& drawer, int image, const CGBitmap* bitmap, cairo_surface_t* pixels, long area) {
        std::lock_guard lock(mutex_);
        const auto it = places_.find(Place{drawer.identity(), image, bitmap});
        if (it == places_.end()) return;
        dropEnded();
        makeRoom(area);
        dropPixels(it->second);
        it->second.pixels = cairo_surface_reference(pixels);
        it->second.area = area;
        it->second.used = ++uses_;
        total_ += area;
    }

    std::size_t places() {
        std::lock_guard lock(mutex_);
        return places_.size();
    }
    std::size_t wholes() {
        std::lock_guard lock(mutex_);
        return wholes_.size();
    }
    long keptPixels() {
        std::lock_guard lock(mutex_);
        return total_;
    }

private:
    struct Place {
        const void* drawer;
        int image;
        const CGBitmap* bitmap;
        bool operator==(const Place&) const = default;
    };
    struct Entry {
        std::weak_ptr<const void> drawer;
        std::weak_ptr<const CGBitmap> owner;
        Draw draw;
        cairo_surface_t* pixels;
        long area;
        std::uint64_t used;
    };
    struct Hash {
        std::size_t operator()(const Place& p) const {
            return (std::hash<const void*>{}(p.drawer) * 31 + static_cast<std::size_t>(p.image)) * 31 +
                   std::hash<const void*>{}(p.bitmap);
        }
    };
    using Map = std::unordered_map<Place, Entry, Hash>;
    struct Whole {
        std::weak_ptr<const CGBitmap> owner;
        cairo_surface_t* pixels;
        long area;
        std::uint64_t used;
    };
    struct DrawHash {
        std::size_t operator()(const Draw& d) const {
            std::size_t h = std::hash<const void*>{}(d.bitmap);
            for (const double v : {d.sx, d.sy, d.sw, d.sh, d.x0, d.y0, d.x1, d.y1})
                h = h * 1000003u ^ std::hash<double>{}(v);
            return (h * 31 + static_cast<std::size_t>(d.filter)) * 31 + static_cast<std::size_t>(d.antialias);
        }
    };
    using Wholes = std::unordered_map<Draw, Whole, DrawHash>;

    // Drops the least recently used copies, of either kind, until `area` more fits the budget.
    void makeRoom(long area) {
        while (total_ + area > kBudget) {
            Entry* oldest = nullptr;
            for (auto& [where, entry] : places_)
                if (entry.pixels && (!oldest || entry.used < oldest->used)) oldest = &entry;
            auto oldestWhole = wholes_.end();
            for (auto it = wholes_.begin(); it != wholes_.end(); ++it)
                if (oldestWhole == wholes_.end() || it->second.used < oldestWhole->second.used) oldestWhole = it;
            if (oldestWhole != wholes_.end() && (!oldest || oldestWhole->second.used < oldest->used)) {
                eraseWhole(oldestWhole);
            } else if (oldest) {
                dropPixels(*oldest);
            } else {
                break;
            }
        }
    }
    void eraseWhole(Wholes::iterator it) {
        total_ -= it->second.area;
        cairo_surface_destroy(it->second.pixels);
        wholes_.erase(it);
    }

    void dropPixels(Entry& entry) {
        if (!entry.pixels) return;
        total_ -= entry.area;
        cairo_surface_destroy(entry.pixels);
        entry.pixels = nullptr;
        entry.area = 0;
    }
    void erase(Map::iterator it) {
        dropPixels(it->second);
        places_.erase(it);
    }
    // Room for one more picture at the drawer's image: past the pictures it
    // keeps, the one used longest ago goes.
    void makeRoomAt(const Place& place) {
        int pictures = 0;
        auto oldest = places_.end();
        for (auto it = places_.begin(); it != places_.end(); ++it) {
            if (it->first.drawer != place.drawer || it->first.image != place.image) continue;
            ++pictures;
            if (oldest == places_.end() || it->second.used < oldest->second.used) oldest = it;
        }
        if (pictures >= kPicturesAtAPlace) erase(oldest);
    }
    // The places whose drawer or pixels are gone (their screen closed).
    void dropEnded() {
        for (auto it = places_.begin(); it != places_.end();) {
            const auto next = std::next(it);
            if (it->second.drawer.expired() || it->second.owner.expired()) erase(it);
            it = next;
        }
        for (auto it = wholes_.begin(); it != wholes_.end();) {
            const auto next = std::next(it);
            if (it->second.owner.expired()) eraseWhole(it);
            it = next;
        }
    }

    std::mutex mutex_;
    Map places_;
    Wholes wholes_;
    long total_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace detail

namespace {
thread_local UIImageDrawer* currentDrawer = nullptr;
}  // namespace

UIImageDrawer::UIImageDrawer(std::weak_ptr<const void> drawer)
    : drawer_(std::move(drawer)), identity_(drawer_.lock().get()), outer_(currentDrawer) {
    currentDrawer = this;
}

UIImageDrawer::~UIImageDrawer() {
    currentDrawer = outer_;
}

UIImageDrawer* UIImageDrawer::current() {
    return currentDrawer;
}

long shrunkCopyPixels() {
    return detail::ShrunkDraws::shared().keptPixels();
}

std::size_t shrunkDrawPlaces() {
    return detail::ShrunkDraws::shared().places();
}

std::size_t shrunkWholeCopies() {
    return detail::ShrunkDraws::shared().wholes();
}

namespace {

std::shared_ptr<const CGBitmap> emptyBitmap() {
    static const auto e = std::make_shared<const CGBitmap>();
    return e;
}

bool looksLikeSVG(const std::vector<std::uint8_t>& data) {
    const std::size_t n = std::min<std::size_t>(data.size(), 1024);
    const std::string head(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
    return head.find("<svg") != std::string::npos;
}

// Copies a decoded pixbuf into our premultiplied layout.
std::optional<CGBitmap> bitmapFromPixbuf(GdkPixbuf* pb) {
    if (!pb || gdk_pixbuf_get_colorspace(pb) != GDK_COLORSPACE_RGB || gdk_pixbuf_get_bits_per_sample(pb) != 8)
        return std::nullopt;
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    const int n = gdk_pixbuf_get_n_channels(pb), rs = gdk_pixbuf_get_rowstride(pb);
    const bool alpha = gdk_pixbuf_get_has_alpha(pb);
    const guchar* px = gdk_pixbuf_read_pixels(pb);
    CGBitmap b = detail::makeBitmap(w, h, alpha ? CGBitmapFormat::argb32 : CGBitmapFormat::rgb24);
    if (b.data.empty()) return std::nullopt;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(&b.data[y * b.stride]);
        for (int x = 0; x < w; ++x) {
            const guchar* p = px + y * rs + x * n;
            const unsigned a = alpha ? p[3] : 255;
            const auto pm = [a](unsigned c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
        }
    }
    return b;
}

// A decoded file: one bitmap, or the frames of an animation with the time each shows.
struct DecodedRaster {
    std::vector<CGBitmap> frames;
    std::vector<double> delays;  // seconds, one per frame; empty for a still image
};

// An animated file may hold many frames of a large canvas; past these it is
// refused rather than allowed to take the memory of the process.
constexpr std::size_t kMaxAnimationFrames = 1000;
constexpr long long kMaxAnimationPixels = 64LL * 1024 * 1024;

bool sameFrame(const CGBitmap& a, double delayA, const CGBitmap& b, double delayB) {
    return delayA == delayB && a.width == b.width && a.height == b.height && a.data == b.data;
}

// The frames of an animation as they show, composited by the decoder. The
// decoder loops by time and does not tell where a loop ends, so frames are
// taken until the second half of what was taken repeats the first: one
// period of what the animation shows. A file that plays once ends by itself.
bool collectFrames(GdkPixbufAnimation* anim, DecodedRaster& out) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GTimeVal clock{0, 0};
    GdkPixbufAnimationIter* it = gdk_pixbuf_animation_get_iter(anim, &clock);
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (!it) return false;
    long long pixels = 0;
    bool ok = true;
    for (;;) {
        const int delayMs = gdk_pixbuf_animation_iter_get_delay_time(it);
        auto frame = bitmapFromPixbuf(gdk_pixbuf_animation_iter_get_pixbuf(it));
        pixels += frame ? static_cast<long long>(frame->width) * frame->height : 0;
        if (!frame || out.frames.size() >= 2 * kMaxAnimationFrames || pixels > 2 * kMaxAnimationPixels) {
            ok = false;
            break;
        }
        if (delayMs < 0) {
            // A file that plays once rests on its last frame, which is already taken.
            if (out.frames.empty() || !sameFrame(out.frames.back(), 0, *frame, 0)) {
                out.frames.push_back(std::move(*frame));
                out.delays.push_back(0.1);
            }
            break;
        }
        // Browsers show frames of no or a tiny delay for a tenth of a second.
        out.delays.push_back(delayMs <= 10 ? 0.1 : delayMs / 1000.0);
        out.frames.push_back(std::move(*frame));
        const std::size_t n = out.frames.size();
        if (n % 2 == 0) {
            const std::size_t half = n / 2;
            bool repeats = true;
            for (std::size_t i = 0; i < half && repeats; ++i)
                repeats = sameFrame(out.frames[i], out.delays[i], out.frames[half + i], out.delays[half + i]);
            if (repeats) {
                out.frames.resize(half);
                out.delays.resize(half);
                break;
            }
        }
        clock.tv_usec += static_cast<glong>(delayMs) * 1000;
        clock.tv_sec += clock.tv_usec / 1000000;
        clock.tv_usec %= 1000000;
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gdk_pixbuf_animation_iter_advance(it, &clock);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
    g_object_unref(it);
    if (out.frames.size() > kMaxAnimationFrames) ok = false;
    return ok && !out.frames.empty();
}

std::optional<DecodedRaster> decodeRaster(const std::vector<std::uint8_t>& data) {
    if (data.empty()) return std::nullopt;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    // Images come from the network too: refuse a declared size past our limits
    // before the decoder allocates it.
    bool tooBig = false;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(+[](GdkPixbufLoader* l, gint w, gint h, gpointer flag) {
                         if (!detail::bitmapSizeAllowed(w, h)) {
                             *static_cast<bool*>(flag) = true;
                             gdk_pixbuf_loader_set_size(l, 1, 1);
                         }
                     }),
                     &tooBig);
    GError* err = nullptr;
    const bool ok = gdk_pixbuf_loader_write(loader, data.data(), data.size(), &err) &&
                    gdk_pixbuf_loader_close(loader, err ? nullptr : &err);
    if (err) g_error_free(err);
    std::optional<DecodedRaster> out;
    GdkPixbufAnimation* anim = ok && !tooBig ? gdk_pixbuf_loader_get_animation(loader) : nullptr;
    if (anim && !gdk_pixbuf_animation_is_static_image(anim)) {
        DecodedRaster frames;
        if (collectFrames(anim, frames)) out = std::move(frames);
    } else if (GdkPixbuf* pb = ok && !tooBig ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr) {
        // Honour an EXIF orientation, as the platform's decoders do.
        GdkPixbuf* oriented = gdk_pixbuf_apply_embedded_orientation(pb);
        if (auto b = bitmapFromPixbuf(oriented ? oriented : pb)) {
            out.emplace();
            out->frames.push_back(std::move(*b));
        }
        if (oriented) g_object_unref(oriented);
    }
    g_object_unref(loader);
    return out;
}

std::optional<CGBitmap> renderSVG(const std::vector<std::uint8_t>& data, CGSize size, CGFloat scale,
                                  CGSize* pointSize) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(data.data(), data.size(), &err);
    if (err) g_error_free(err);
    if (!h) return std::nullopt;
    double w = 0, ht = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &ht)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(h, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        if (hasViewBox) {
            w = viewBox.width;
            ht = viewBox.height;
        }
    }
    if (size.width > 0 && size.height > 0) {
        w = size.width;
        ht = size.height;
    }
    std::optional<CGBitmap> out;
    if (w > 0 && ht > 0 && std::isfinite(w) && std::isfinite(ht) && scale > 0) {
        auto ctx = CGContext::createBitmap(CGSize{w, ht}, scale, false);
        if (ctx) {
            auto* cr = static_cast<cairo_t*>(ctx->nativeHandle());
            RsvgRectangle viewport{0, 0, w, ht};
            GError* rerr = nullptr;
            if (rsvg_handle_render_document(h, cr, &viewport, &rerr)) {
                out = ctx->makeImage()->bitmap();
                if (pointSize) *pointSize = {w, ht};
            }
            if (rerr) g_error_free(rerr);
        }
    }
    g_object_unref(h);
    return out;
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CGFloat scaleFromName(const std::filesystem::path& path) {
    const std::string stem = path.stem().string();
    if (stem.ends_with("@3x")) return 3;
    if (stem.ends_with("@2x")) return 2;
    return 1;
}

cairo_filter_t filterFor(CGInterpolationQuality q) {
    switch (q) {
        case CGInterpolationQuality::none:
            return CAIRO_FILTER_NEAREST;
        case CGInterpolationQuality::low:
            return CAIRO_FILTER_FAST;
        case CGInterpolationQuality::high:
            return CAIRO_FILTER_BEST;
        default:
            return CAIRO_FILTER_GOOD;
    }
}

}  // namespace

UIImage::UIImage(Private, std::shared_ptr<const CGBitmap> bitmap, CGFloat scale)
    : bitmap_(bitmap ? std::move(bitmap) : emptyBitmap()), scale_(std::isfinite(scale) && scale > 0 ? scale : 1) {}

std::shared_ptr<UIImage> UIImage::copy() const {
    return std::make_shared<UIImage>(*this);
}

std::shared_ptr<UIImage> UIImage::create() {
    return std::make_shared<UIImage>(Private{}, emptyBitmap(), 1);
}

std::shared_ptr<UIImage> UIImage::imageWithBitmap(CGBitmap bitmap, CGFloat scale) {
    // A bitmap whose buffer is too short for its rows would be read past its end.
    const long long minStride = bitmap.format == CGBitmapFormat::gray8 ? bitmap.width : bitmap.width * 4LL;
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.stride < minStride ||
        bitmap.data.size() < static_cast<std::size_t>(bitmap.stride) * bitmap.height) {
        return create();
    }
    if (bitmap.format != CGBitmapFormat::gray8 &&
        bitmap.stride != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap.width)) {
        // Repack to the stride Cairo reads.
        CGBitmap packed = detail::makeBitmap(bitmap.width, bitmap.height, bitmap.format);
        for (int y = 0; y < bitmap.height; ++y)
            std::memcpy(&packed.data[y * packed.stride], &bitmap.data[y * bitmap.stride],
                        static_cast<std::size_t>(bitmap.width) * 4);
        bitmap = std::move(packed);
    }
    return std::make_shared<UIImage>(Private{}, std::make_shared<const CGBitmap>(std::move(bitmap)), scale);
}

std::shared_ptr<UIImage> UIImage::imageWithData(const std::vector<std::uint8_t>& data, CGFloat scale) {
    if (looksLikeSVG(data)) {
        auto b = renderSVG(data, {}, scale, nullptr);
        return b ? imageWithBitmap(std::move(*b), scale) : nullptr;
    }
    auto decoded = decodeRaster(data);
    if (!decoded) return nullptr;
    if (decoded->frames.size() == 1) return imageWithBitmap(std::move(decoded->frames.front()), scale);
    std::vector<std::shared_ptr<UIImage>> frames;
    double duration = 0;
    for (std::size_t i = 0; i < decoded->frames.size(); ++i) {
        frames.push_back(imageWithBitmap(std::move(decoded->frames[i]), scale));
        duration += decoded->delays[i];
    }
    return animatedImageWithImages(std::move(frames), duration);
}

std::shared_ptr<UIImage> UIImage::imageWithContentsOfFile(const std::filesystem::path& path) {
    const auto data = readFile(path);
    if (data.empty()) return nullptr;
    return imageWithData(data, scaleFromName(path));
}

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name, const std::filesystem::path& directory,
                                             CGFloat scale) {
    if (name.empty()) return nullptr;
    std::filesystem::path given(name);
    std::string stem = name, ext;
    if (given.has_extension()) {
        stem = (given.parent_path() / given.stem()).string();
        ext = given.extension().string();
    }
    std::vector<std::string> suffixes;
    if (scale >= 3)
        suffixes = {"@3x", "@2x", ""};
    else if (scale >= 2)
        suffixes = {"@2x", "@3x", ""};
    else
        suffixes = {"", "@2x", "@3x"};
    const std::vector<std::string> exts =
        ext.empty() ? std::vector<std::string>{".png", ".jpg", ".jpeg", ".gif"} : std::vector<std::string>{ext};
    std::error_code ec;
    for (const auto& e : exts) {
        if (e == ".svg") break;
        for (const auto& s : suffixes) {
            const auto path = directory / (stem + s + e);
            if (std::filesystem::is_regular_file(path, ec)) {
                if (auto img = imageWithContentsOfFile(path)) return img;
            }
        }
    }
    const auto svg = directory / (stem + ".svg");
    if ((ext.empty() || ext == ".svg") && std::filesystem::is_regular_file(svg, ec)) {
        return imageWithSVGFile(svg, {}, scale);
    }
    return nullptr;
}

namespace {

std::size_t namedImageBytes(const UIImage& image) {
    std::size_t bytes = static_cast<std::size_t>(image.pixelWidth()) * static_cast<std::size_t>(image.pixelHeight()) * 4;
    for (const auto& frame : image.images())
        if (frame && frame.get() != &image) bytes += namedImageBytes(*frame);
    return bytes;
}

// Images named in a bundle, held weakly: while anything shows an image, asking
// for its name again (a tab bar re-reading its icons on every tap) costs a
// lookup instead of file probes and an SVG render. Images are immutable, so
// sharing one is safe. The most recently asked for are also held, within
// kRecentNamedImageBytes: a screen closed and opened again finds its
// pictures, though nothing showed them meanwhile.
struct NamedImages {
    using Recent = std::list<std::pair<std::string, std::shared_ptr<UIImage>>>;
    struct Entry {
        std::weak_ptr<UIImage> image;
        std::optional<Recent::iterator> recent;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    std::size_t sweepAt = 64;
    Recent recent;  // newest first
    std::size_t recentBytes = 0;

    void hold(const std::string& key, Entry& entry, const std::shared_ptr<UIImage>& image) {
        if (entry.recent) {
            recent.splice(recent.begin(), recent, *entry.recent);
        } else {
            recent.emplace_front(key, image);
            entry.recent = recent.begin();
            recentBytes += namedImageBytes(*image);
        }
        while (recentBytes > kRecentNamedImageBytes && !recent.empty()) {
            auto& [oldKey, oldImage] = recent.back();
            recentBytes -= namedImageBytes(*oldImage);
            if (auto it = entries.find(oldKey); it != entries.end()) it->second.recent.reset();
            recent.pop_back();
        }
    }
};

NamedImages& namedImages() {
    static NoDestructor<NamedImages> cache;  // outlives every caller at exit
    return *cache;
}

std::string namedImageKey(const std::string& name, const Bundle& bundle, CGFloat scale) {
    std::string key = bundle.bundlePath().string();
    key += '\0';
    key += name;
    key += '\0';
    key += std::to_string(scale);
    return key;
}

}  // namespace

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name, const Bundle& bundle, CGFloat scale) {
    if (name.empty()) return nullptr;
    if (!(scale > 0)) scale = UIGraphicsDefaultScale();
    auto& cache = namedImages();
    const auto key = namedImageKey(name, bundle, scale);
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.entries.find(key); it != cache.entries.end()) {
            if (auto image = it->second.image.lock()) {
                cache.hold(key, it->second, image);
                return image;
            }
        }
    }
    std::shared_ptr<UIImage> image;
    if (auto found = bundle.imagePath(name, scale)) image = imageWithData(readFile(found->path), found->scale);
    if (!image) image = imageNamed(name, bundle.resourcePath(), scale);
    if (!image) return nullptr;
    std::lock_guard lock(cache.mutex);
    auto& entry = cache.entries[key];
    // Another thread may have read it meanwhile: the one kept is the one handed out.
    if (auto kept = entry.image.lock()) image = kept;
    entry.image = image;
    cache.hold(key, entry, image);
    if (cache.entries.size() >= cache.sweepAt) {
        std::erase_if(cache.entries, [](const auto& e) { return !e.second.recent && e.second.image.expired(); });
        cache.sweepAt = std::max<std::size_t>(64, cache.entries.size() * 2);
    }
    return image;
}

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name) {
    auto main = Bundle::main();
    auto image = main ? imageNamed(name, *main, 0) : nullptr;
    if (!image && !name.empty()) noteMissingImage(name);
    return image;
}

namespace {

struct MissingImages {
    std::mutex mutex;
    std::vector<std::string> names;  // in the order first asked for
    std::set<std::string, std::less<>> known;
};

MissingImages& missingImages() {
    static NoDestructor<MissingImages> registry;  // outlives every caller at exit
    return *registry;
}

}  // namespace

void UIImage::noteMissingImage(std::string_view name) {
    auto& registry = missingImages();
    {
        std::lock_guard lock(registry.mutex);
        if (registry.known.contains(name)) return;
        registry.known.emplace(name);
        registry.names.emplace_back(name);
    }
    log(LogLevel::Warning, "no image named \"" + std::string(name) + "\"");
}

std::vector<std::string> UIImage::missingImageNames() {
    auto& registry = missingImages();
    std::lock_guard lock(registry.mutex);
    return registry.names;
}

void UIImage::resetMissingImageNames() {
    auto& registry = missingImages();
    std::lock_guard lock(registry.mutex);
    registry.names.clear();
    registry.known.clear();
}

std::shared_ptr<UIImage> UIImage::imageWithSVGData(const std::string& svg, CGSize size, CGFloat scale) {
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    auto b = renderSVG(std::vector<std::uint8_t>(svg.begin(), svg.end()), size, scale, nullptr);
    return b ? imageWithBitmap(std::move(*b), scale) : nullptr;
}

namespace {

std::string attributeKey(xmlAttrPtr a) {
    std::string key;
    if (a->ns && a->ns->prefix) key = std::string(reinterpret_cast<const char*>(a->ns->prefix)) + ":";
    return key + reinterpret_cast<const char*>(a->name);
}

void visitElements(xmlNodePtr parent, const SVGElementHook& hook) {
    for (xmlNodePtr n = parent->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        std::map<std::string, std::string> attrs;
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
            attrs[attributeKey(a)] = v ? reinterpret_cast<const char*>(v) : "";
            xmlFree(v);
        }
        const auto before = attrs;
        hook(reinterpret_cast<const char*>(n->name), attrs);
        if (attrs != before) {
            // Rewrite what changed; namespaced attributes keep their namespace.
            for (xmlAttrPtr a = n->properties; a;) {
                xmlAttrPtr next = a->next;
                if (!attrs.contains(attributeKey(a))) xmlRemoveProp(a);
                a = next;
            }
            for (const auto& [key, value] : attrs) {
                if (auto it = before.find(key); it != before.end() && it->second == value) continue;
                xmlAttrPtr existing = nullptr;
                for (xmlAttrPtr a = n->properties; a; a = a->next)
                    if (attributeKey(a) == key) existing = a;
                const auto* v = reinterpret_cast<const xmlChar*>(value.c_str());
                if (existing && existing->ns)
                    xmlSetNsProp(n, existing->ns, existing->name, v);
                else
                    xmlSetProp(n, reinterpret_cast<const xmlChar*>(key.c_str()), v);
            }
        }
        visitElements(n, hook);
    }
}

}  // namespace

std::shared_ptr<UIImage> UIImage::imageWithSVGData(const std::string& svg, CGSize size, CGFloat scale,
                                                   const SVGElementHook& hook) {
    if (!hook) return imageWithSVGData(svg, size, scale);
    if (svg.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    xmlDocPtr doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "image.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return nullptr;
    std::string rewritten;
    if (xmlNodePtr root = xmlDocGetRootElement(doc)) {
        visitElements(root, hook);
        xmlChar* out = nullptr;
        int len = 0;
        xmlDocDumpMemory(doc, &out, &len);
        if (out) rewritten.assign(reinterpret_cast<const char*>(out), static_cast<std::size_t>(len));
        xmlFree(out);
    }
    xmlFreeDoc(doc);
    if (rewritten.empty()) return nullptr;
    return imageWithSVGData(rewritten, size, scale);
}

std::shared_ptr<UIImage> UIImage::imageWithSVGFile(const std::filesystem::path& path, CGSize size, CGFloat scale) {
    const auto data = readFile(path);
    if (data.empty()) return nullptr;
    return imageWithSVGData(std::string(data.begin(), data.end()), size, scale);
}

std::shared_ptr<UIImage> UIImage::imageWithColor(const std::shared_ptr<UIColor>& color, CGSize size, CGFloat scale) {
    auto ctx = CGContext::createBitmap(size, scale, false);
    if (!ctx) return create();
    ctx->setFillColor(color);
    ctx->fill({0, 0, size.width, size.height});
    return ctx->makeImage();
}

std::shared_ptr<UIImage> UIImage::animatedImageWithImages(std::vector<std::shared_ptr<UIImage>> images,
                                                          double duration) {
    std::erase(images, nullptr);
    if (images.empty()) return nullptr;
    auto img = images.front()->copy();
    img->frames_ = std::move(images);
    img->duration_ = std::isfinite(duration) && duration > 0 ? duration : 0;
    return img;
}

CGSize UIImage::size() const {
    return {bitmap_->width / scale_, bitmap_->height / scale_};
}

RGBA8 UIImage::pixelAt(int x, int y) const {
    const CGBitmap& b = *bitmap_;
    if (x < 0 || y < 0 || x >= b.width || y >= b.height) return {};
    if (b.format == CGBitmapFormat::gray8) {
        const std::uint8_t v = b.data[y * b.stride + x];
        return {v, v, v, 255};
    }
    std::uint32_t p;
    std::memcpy(&p, &b.data[y * b.stride + x * 4], 4);
    const unsigned a = b.format == CGBitmapFormat::rgb24 ? 255 : (p >> 24);
    if (a == 0) return {};
    const auto un = [a](unsigned c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
    return {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), static_cast<std::uint8_t>(a)};
}

std::shared_ptr<UIImage> UIImage::imageWithRenderingMode(UIImageRenderingMode mode) const {
    auto img = copy();
    img->renderingMode_ = mode;
    return img;
}

std::shared_ptr<UIImage> UIImage::resizableImageWithCapInsets(const UIEdgeInsets& insets,
                                                              UIImageResizingMode mode) const {
    auto img = copy();
    const auto clean = [](CGFloat v) { return std::isfinite(v) && v > 0 ? v : 0; };
    img->capInsets_ = {clean(insets.top), clean(insets.left), clean(insets.bottom), clean(insets.right)};
    img->resizingMode_ = mode;
    img->resizable_ = true;
    return img;
}

std::shared_ptr<UIImage> UIImage::stretchableImage(int leftCapWidth, int topCapHeight) const {
    // The old API keeps one column/row in the middle and stretches it.
    const CGSize s = size();
    const CGFloat l = std::max(0, leftCapWidth), t = std::max(0, topCapHeight);
    const CGFloat r = l > 0 ? std::max<CGFloat>(0, s.width - l - 1) : 0;
    const CGFloat b = t > 0 ? std::max<CGFloat>(0, s.height - t - 1) : 0;
    return resizableImageWithCapInsets({t, l, b, r}, UIImageResizingMode::stretch);
}

std::shared_ptr<UIImage> UIImage::withTintColor(const std::shared_ptr<UIColor>& color) const {
    auto img = copy();
    img->tintColor_ = color;
    return img;
}

std::shared_ptr<UIImage> UIImage::croppedToPixelRect(const CGRect& pixelRect) const {
    const CGRect r = pixelRect.standardized().intersection({0, 0, double(bitmap_->width), double(bitmap_->height)});
    if (r.isEmpty()) return nullptr;
    const int x0 = static_cast<int>(std::floor(r.minX())), y0 = static_cast<int>(std::floor(r.minY()));
    const int x1 = static_cast<int>(std::ceil(r.maxX())), y1 = static_cast<int>(std::ceil(r.maxY()));
    if (x0 == 0 && y0 == 0 && x1 == bitmap_->width && y1 == bitmap_->height) {
        // The whole image: its pixels are shared, as images never change them.
        auto img = std::make_shared<UIImage>(Private{}, bitmap_, scale_);
        img->renderingMode_ = renderingMode_;
        return img;
    }
    CGBitmap out = detail::makeBitmap(x1 - x0, y1 - y0, bitmap_->format);
    if (out.data.empty()) return nullptr;
    const int bpp = bitmap_->format == CGBitmapFormat::gray8 ? 1 : 4;
    for (int y = y0; y < y1; ++y)
        std::memcpy(&out.data[(y - y0) * out.stride], &bitmap_->data[y * bitmap_->stride + x0 * bpp],
                    static_cast<std::size_t>(x1 - x0) * bpp);
    auto img = imageWithBitmap(std::move(out), scale_);
    img->renderingMode_ = renderingMode_;
    return img;
}

std::shared_ptr<UIImage> UIImage::imageWithScale(CGFloat scale) const {
    auto img = copy();
    img->scale_ = std::isfinite(scale) && scale > 0 ? scale : 1;
    return img;
}

namespace {

// The source lines each output line covers, with the share of each in steps
// small enough that a run's weights add up to at most 256: a channel times its
// run's total then fits 16 bits, which keeps the row sums in 16-bit lanes.
struct CoverRun {
    int first = 0;
    std::vector<std::uint16_t> weights;
    std::uint32_t total = 0;
};

std::vector<CoverRun> coverRuns(int from, int to) {
    std::vector<CoverRun> runs(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    const double unit = std::max(1.0, std::floor(256 / (std::ceil(step) + 1)));
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = std::min<double>(from, (i + 1) * step);
        CoverRun& run = runs[static_cast<std::size_t>(i)];
        run.first = static_cast<int>(std::floor(a));
        for (int j = run.first; j < b && j < from; ++j) {
            const double share = std::min<double>(b, j + 1) - std::max<double>(a, j);
            const auto w = static_cast<std::uint16_t>(std::lround(share * unit));
            run.weights.push_back(w);
            run.total += w;
        }
        if (run.total == 0) {  // a sliver: take the line it lies on
            run.weights.assign(1, 1);
            run.total = 1;
        }
    }
    return runs;
}

}  // namespace

std::shared_ptr<UIImage> UIImage::shrunkToPixelSize(int pixelWidth, int pixelHeight) const {
    const CGBitmap& src = *bitmap_;
    if (pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > src.width || pixelHeight > src.height) return nullptr;
    if (src.format == CGBitmapFormat::gray8 || resizable_ || tintColor_ || !frames_.empty()) return nullptr;
    // Beyond this a run's weights could not stay within 256.
    if (src.width > 254LL * pixelWidth || src.height > 254LL * pixelHeight) return nullptr;
    CGBitmap out = detail::makeBitmap(pixelWidth, pixelHeight, CGBitmapFormat::argb32);
    if (out.data.empty()) return nullptr;
    const bool opaque = src.format == CGBitmapFormat::rgb24;
    const auto rows = coverRuns(src.height, pixelHeight);
    const auto columns = coverRuns(src.width, pixelWidth);
    const std::size_t rowBytes = static_cast<std::size_t>(src.width) * 4;
    // Rows first: summing whole source rows is one contiguous 16-bit loop the
    // compiler vectorises; the columns then work on the shrunk row count.
    std::vector<std::uint16_t> sum(rowBytes);
    // 2^32 / (row total x column total), per row total met so far.
    std::vector<std::vector<std::uint64_t>> inverse(257);
    for (int y = 0; y < pixelHeight; ++y) {
        const CoverRun& run = rows[static_cast<std::size_t>(y)];
        std::fill(sum.begin(), sum.end(), std::uint16_t{0});
        for (std::size_t k = 0; k < run.weights.size(); ++k) {
            const std::uint8_t* line =
                &src.data[static_cast<std::size_t>(run.first + static_cast<int>(k)) * src.stride];
            const std::uint16_t w = run.weights[k];
            std::uint16_t* acc = sum.data();
            for (std::size_t i = 0; i < rowBytes; ++i) acc[i] = static_cast<std::uint16_t>(acc[i] + line[i] * w);
        }
        auto& inv = inverse[run.total];
        if (inv.empty()) {
            inv.resize(columns.size());
            for (std::size_t x = 0; x < columns.size(); ++x) {
                const std::uint64_t total = std::uint64_t{run.total} * columns[x].total;
                inv[x] = ((std::uint64_t{1} << 32) + total - 1) / total;
            }
        }
        std::uint8_t* dst = &out.data[static_cast<std::size_t>(y) * out.stride];
        for (int x = 0; x < pixelWidth; ++x) {
            const CoverRun& col = columns[static_cast<std::size_t>(x)];
            std::uint32_t c[4] = {0, 0, 0, 0};
            const std::uint16_t* px = &sum[static_cast<std::size_t>(col.first) * 4];
            for (const std::uint32_t w : col.weights) {
                for (int ch = 0; ch < 4; ++ch) c[ch] += px[ch] * w;
                px += 4;
            }
            const std::uint64_t half = (std::uint64_t{run.total} * col.total) / 2;
            const std::uint64_t scale = inv[static_cast<std::size_t>(x)];
            for (int ch = 0; ch < 4; ++ch)
                dst[x * 4 + ch] =
                    static_cast<std::uint8_t>(std::min<std::uint64_t>(255, ((c[ch] + half) * scale) >> 32));
            if (opaque) dst[x * 4 + 3] = 0xFF;  // the unused byte of an opaque pixel is undefined
        }
    }
    return imageWithBitmap(std::move(out), 1);
}

std::shared_ptr<UIImage> UIImage::rotated(UIImageOrientation o) const {
    if (o == UIImageOrientation::up || isEmpty()) return copy();
    const CGBitmap& b = *bitmap_;
    const bool quarter = o != UIImageOrientation::down;
    const int w = quarter ? b.height : b.width, h = quarter ? b.width : b.height;
    CGBitmap out = detail::makeBitmap(w, h, b.format);
    if (out.data.empty()) return nullptr;
    const int bpp = b.format == CGBitmapFormat::gray8 ? 1 : 4;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            int nx = x, ny = y;
            switch (o) {
                case UIImageOrientation::down:
                    nx = b.width - 1 - x, ny = b.height - 1 - y;
                    break;
                case UIImageOrientation::right:
                    nx = b.height - 1 - y, ny = x;
                    break;  // clockwise
                case UIImageOrientation::left:
                    nx = y, ny = b.width - 1 - x;
                    break;
                case UIImageOrientation::up:
                    break;
            }
            std::memcpy(&out.data[ny * out.stride + nx * bpp], &b.data[y * b.stride + x * bpp], bpp);
        }
    }
    auto img = imageWithBitmap(std::move(out), scale_);
    img->renderingMode_ = renderingMode_;
    img->tintColor_ = tintColor_;
    return img;
}

namespace {

void pngAppend(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void pngFlush(png_structp) {}

[[noreturn]] void pngFail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void pngQuiet(png_structp, png_const_charp) {}

// A row whose pixels mostly repeat their left neighbour (flat colour, text on
// a plain ground) deflates best unfiltered: the repeats become long matches,
// while filtered residuals of such rows compress worse and cost five trial
// passes to choose. Other rows keep the adaptive choice among all filters.
bool mostlyFlat(const std::uint8_t* line, int width, CGBitmapFormat format) {
    int same = 0;
    if (format == CGBitmapFormat::gray8) {
        for (int x = 1; x < width; ++x) same += line[x] == line[x - 1];
    } else {
        // The fourth byte of an opaque pixel is undefined.
        const std::uint32_t mask = format == CGBitmapFormat::rgb24 ? 0x00FFFFFFu : 0xFFFFFFFFu;
        std::uint32_t previous = 0;
        std::memcpy(&previous, line, 4);
        for (int x = 1; x < width; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, line + static_cast<std::size_t>(x) * 4, 4);
            same += ((p ^ previous) & mask) == 0;
            previous = p;
        }
    }
    return 2 * same >= width;
}

bool everyPixelOpaque(const std::uint8_t* pixels, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        std::uint32_t all = 0xFF000000u;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, line + static_cast<std::size_t>(x) * 4, 4);
            all &= p;
        }
        if ((all >> 24) != 0xFF) return false;
    }
    return true;
}

// One row of pixels as PNG samples: RGBA with the alpha divided out, or RGB
// (`alpha` false) for opaque ones.
void pngRow(const std::uint8_t* line, int width, CGBitmapFormat format, bool alpha, std::uint8_t* out) {
    if (format == CGBitmapFormat::gray8) {
        for (int x = 0; x < width; ++x) out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = line[x];
        return;
    }
    for (int x = 0; x < width; ++x) {
        std::uint32_t p = 0;
        std::memcpy(&p, line + static_cast<std::size_t>(x) * 4, 4);
        const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (!alpha) {
            out[x * 3] = static_cast<std::uint8_t>(r);
            out[x * 3 + 1] = static_cast<std::uint8_t>(g);
            out[x * 3 + 2] = static_cast<std::uint8_t>(b);
            continue;
        }
        const unsigned a = p >> 24;
        std::uint8_t* o = out + static_cast<std::size_t>(x) * 4;
        // Rounded as Cairo's writer rounds; a channel past its alpha is clamped.
        const auto straight = [a](unsigned c) {
            return static_cast<std::uint8_t>(a == 255 ? c : a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a));
        };
        o[0] = straight(r);
        o[1] = straight(g);
        o[2] = straight(b);
        o[3] = static_cast<std::uint8_t>(a);
    }
}

}  // namespace

namespace {

// What one PNG encoding reads: it lives in the caller's frame, so a long jump
// out of a failed write skips nothing that owns memory.
struct PngJob {
    const std::uint8_t* pixels;
    int width;
    int height;
    int stride;
    CGBitmapFormat format;
    bool alpha;
    std::uint8_t* row;
    std::vector<std::uint8_t>* out;
};

// libpng reports a failure by a long jump back here; this frame holds
// nothing but its arguments, none of them changed after the jump is set.
bool writePng(png_structp png, png_infop info, const PngJob& job) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, job.out, pngAppend, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(job.width), static_cast<png_uint_32>(job.height), 8,
                 job.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A white background, as the files written through Cairo carry.
    png_color_16 white{};
    white.red = white.green = white.blue = white.gray = 255;
    png_set_bKGD(png, info, &white);
    png_write_info(png, info);
    // libpng keeps the previous row only for filters declared before the
    // first row, so that row is written with all of them allowed.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    for (int y = 0; y < job.height; ++y) {
        const std::uint8_t* line = job.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(job.stride);
        if (y > 0)
            png_set_filter(png, PNG_FILTER_TYPE_BASE,
                           mostlyFlat(line, job.width, job.format) ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
        pngRow(line, job.width, job.format, job.alpha, job.row);
        png_write_row(png, job.row);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> detail::pngOfPixels(const std::uint8_t* pixels, int width, int height, int stride,
                                              CGBitmapFormat format) {
    std::vector<std::uint8_t> out;
    if (!pixels || width <= 0 || height <= 0 || !bitmapSizeAllowed(width, height)) return out;
    // Opaque images are written without alpha, as Cairo's writer did.
    const bool alpha = format == CGBitmapFormat::argb32 && !everyPixelOpaque(pixels, width, height, stride);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * (alpha ? 4 : 3));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    const bool written = info && writePng(png, info, {pixels, width, height, stride, format, alpha, row.data(), &out});
    png_destroy_write_struct(&png, &info);
    if (!written) out.clear();
    return out;
}

std::vector<std::uint8_t> UIImage::pngData() const {
    const CGBitmap& b = *bitmap_;
    if (b.data.empty()) return {};
    return detail::pngOfPixels(b.data.data(), b.width, b.height, b.stride, b.format);
}

namespace {

// Output into a growing vector; past `limit` bytes the encoding is abandoned.
struct JpegSink {
    jpeg_destination_mgr mgr{};
    jpeg_error_mgr err{};
    std::jmp_buf stop{};
    std::vector<std::uint8_t>* out = nullptr;
    std::size_t limit = 0;
    bool overLimit = false;
};

constexpr std::size_t kJpegChunk = 64 * 1024;

JpegSink& sinkOf(j_common_ptr cinfo) {
    return *static_cast<JpegSink*>(cinfo->client_data);
}

void jpegInit(j_compress_ptr cinfo) {
    auto& sink = sinkOf(reinterpret_cast<j_common_ptr>(cinfo));
    std::size_t first = kJpegChunk;
    if (first - 1 > sink.limit) first = sink.limit + 1;
    sink.out->resize(first);
    sink.mgr.next_output_byte = sink.out->data();
    sink.mgr.free_in_buffer = first;
}

boolean jpegGrow(j_compress_ptr cinfo) {
    auto& sink = sinkOf(reinterpret_cast<j_common_ptr>(cinfo));
    // libjpeg hands the whole buffer over when it asks for more room.
    const std::size_t used = sink.out->size();
    if (used > sink.limit) {
        sink.overLimit = true;
        std::longjmp(sink.stop, 1);
    }
    std::size_t grown = used + std::max(kJpegChunk, used / 2);
    // Stop right after the limit rather than a whole chunk later.
    if (grown - 1 > sink.limit) grown = sink.limit + 1;
    sink.out->resize(grown);
    sink.mgr.next_output_byte = sink.out->data() + used;
    sink.mgr.free_in_buffer = sink.out->size() - used;
    return TRUE;
}

void jpegTerm(j_compress_ptr cinfo) {
    auto& sink = sinkOf(reinterpret_cast<j_common_ptr>(cinfo));
    sink.out->resize(sink.out->size() - sink.mgr.free_in_buffer);
}

void jpegFail(j_common_ptr cinfo) {
    std::longjmp(sinkOf(cinfo).stop, 1);
}

void jpegQuiet(j_common_ptr, int) {}

}  // namespace

std::vector<std::uint8_t> UIImage::jpegData(CGFloat quality, std::size_t limit) const {
    std::vector<std::uint8_t> out;
    if (isEmpty()) return out;
    const CGBitmap& b = *bitmap_;
    const int q = static_cast<int>(std::lround(std::clamp(std::isfinite(quality) ? quality : 1.0, 0.0, 1.0) * 100));
    const bool gray = b.format == CGBitmapFormat::gray8;
    // Gray pixels are widened row by row; colour rows go in as they are.
    std::vector<JSAMPLE> row(gray ? static_cast<std::size_t>(b.width) * 3 : 0);

    JpegSink sink;
    sink.out = &out;
    sink.limit = limit;
    jpeg_compress_struct cinfo{};
    cinfo.err = jpeg_std_error(&sink.err);
    sink.err.error_exit = jpegFail;
    sink.err.emit_message = jpegQuiet;
    cinfo.client_data = &sink;
    if (setjmp(sink.stop)) {
        jpeg_destroy_compress(&cinfo);
        // Past the limit the bytes written so far stand for "too large".
        if (!sink.overLimit) out.clear();
        return out;
    }
    jpeg_create_compress(&cinfo);
    sink.mgr.init_destination = jpegInit;
    sink.mgr.empty_output_buffer = jpegGrow;
    sink.mgr.term_destination = jpegTerm;
    cinfo.dest = &sink.mgr;
    cinfo.image_width = static_cast<JDIMENSION>(b.width);
    cinfo.image_height = static_cast<JDIMENSION>(b.height);
    cinfo.input_components = gray ? 3 : 4;
    // JPEG has no alpha: premultiplied pixels are the image over black.
    cinfo.in_color_space = gray ? JCS_RGB : (std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB);
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::max(1, q), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::size_t y = cinfo.next_scanline;
        JSAMPROW rows[1];
        if (gray) {
            for (int x = 0; x < b.width; ++x) row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = b.data[y * b.stride + x];
            rows[0] = row.data();
        } else {
            rows[0] = const_cast<JSAMPLE*>(&b.data[y * b.stride]);
        }
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return out;
}

void UIImage::drawInRect(const CGRect& rect) const {
    if (auto ctx = UIGraphicsGetCurrentContext()) drawInContext(*ctx, rect);
}

void UIImage::drawInRect(const CGRect& rect, CGBlendMode mode, CGFloat alpha) const {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    ctx->saveGState();
    ctx->setBlendMode(mode);
    ctx->setAlpha(alpha);
    drawInContext(*ctx, rect);
    ctx->restoreGState();
}

void UIImage::drawAtPoint(CGPoint point) const {
    drawInRect({point, size()});
}

namespace {

struct SliceDraw {
    cairo_t* cr;
    cairo_surface_t* src;
    cairo_filter_t filter;
    double alpha;
    cairo_operator_t op;
    const UIColor* tint;                            // resolved tint or null
    CGFloat scale;                                  // pixels per point of the image
    const std::shared_ptr<const CGBitmap>* bitmap;  // the pixels `src` shows
};

// The pattern of source pixels `s` stretched over `d` (points) or tiled from it.
cairo_pattern_t* slicePattern(const SliceDraw& sd, const CGRect& s, const CGRect& d, bool tile) {
    cairo_surface_t* sub =
        cairo_surface_create_for_rectangle(sd.src, s.origin.x, s.origin.y, s.size.width, s.size.height);
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(sub);
    cairo_surface_destroy(sub);
    cairo_matrix_t m;
    if (tile) {
        cairo_matrix_init_scale(&m, sd.scale, sd.scale);
        cairo_matrix_translate(&m, -d.origin.x, -d.origin.y);
        cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
    } else {
        cairo_matrix_init_scale(&m, s.size.width / d.size.width, s.size.height / d.size.height);
        cairo_matrix_translate(&m, -d.origin.x, -d.origin.y);
        cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    }
    cairo_pattern_set_matrix(pat, &m);
    cairo_pattern_set_filter(pat, sd.filter);
    return pat;
}

// Paints `pat` with the draw's operator, alpha and tint, within the clip set.
void paintSource(const SliceDraw& sd, cairo_pattern_t* pat) {
    cairo_t* cr = sd.cr;
    cairo_set_operator(cr, sd.op);
    if (sd.tint) {
        CGFloat r = 0, g = 0, b = 0, a = 0;
        sd.tint->getRed(&r, &g, &b, &a);
        cairo_set_source_rgba(cr, r, g, b, a * sd.alpha);
        cairo_mask(cr, pat);
    } else {
        cairo_set_source(cr, pat);
        cairo_paint_with_alpha(cr, sd.alpha);
    }
}

// `pat` painted over the draw's rectangle `d` only.
void paintWithin(const SliceDraw& sd, cairo_pattern_t* pat, const CGRect& d) {
    cairo_t* cr = sd.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, d.origin.x, d.origin.y, d.size.width, d.size.height);
    cairo_clip(cr);
    paintSource(sd, pat);
    cairo_restore(cr);
}

// The slice painted onto a kept copy's pixels under `placed`, with the
// antialiasing of the draw it stands in for.
void paintSliceOnto(cairo_surface_t* pixels, cairo_t* cr, const cairo_matrix_t& placed, const SliceDraw& sd,
                    const CGRect& s, const CGRect& d) {
    cairo_t* c = cairo_create(pixels);
    cairo_set_antialias(c, cairo_get_antialias(cr));
    cairo_set_matrix(c, &placed);
    cairo_rectangle(c, d.origin.x, d.origin.y, d.size.width, d.size.height);
    cairo_clip(c);
    cairo_pattern_t* pat = slicePattern(sd, s, d, false);
    cairo_set_source(c, pat);
    cairo_paint(c);
    cairo_pattern_destroy(pat);
    cairo_destroy(c);
    cairo_surface_flush(pixels);
}

// A whole image drawn smaller than its pixels and turned (a spinner's logo):
// the filtered shrink of every pixel under a turn costs far more than the
// turn itself, so the image is shrunk once to the pixels the draw covers, as
// a draw of that size at a whole pixel would be (the same copy, shared with
// such draws), and that copy is turned over what is there. False when the
// draw is not such a one.
bool paintTurned(const SliceDraw& sd, const CGRect& s, const CGRect& d, const cairo_matrix_t& m) {
    const CGBitmap& bitmap = *sd.bitmap->get();
    if (s.origin.x != 0 || s.origin.y != 0 || s.size.width != bitmap.width || s.size.height != bitmap.height)
        return false;
    const double across = std::hypot(m.xx, m.yx) * d.size.width, down = std::hypot(m.xy, m.yy) * d.size.height;
    if (!(across >= 1 && down >= 1) || across >= s.size.width || down >= s.size.height) return false;
    const int w = static_cast<int>(std::ceil(across - 1e-6)), h = static_cast<int>(std::ceil(down - 1e-6));
    if (static_cast<long>(w) * h > detail::ShrunkDraws::kBudget / 4) return false;
    cairo_t* cr = sd.cr;
    const detail::ShrunkDraws::Draw draw{sd.bitmap->get(), 0, 0, s.size.width, s.size.height, 0, 0,
                                         static_cast<double>(w), static_cast<double>(h), static_cast<int>(sd.filter),
                                         static_cast<int>(cairo_get_antialias(cr))};
    auto& kept = detail::ShrunkDraws::shared();
    cairo_surface_t* pixels = kept.findWhole(draw);
    if (!pixels) {
        pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(pixels);
            return false;
        }
        // As a draw of `d` onto w x h whole pixels would come out.
        cairo_matrix_t placed;
        cairo_matrix_init_scale(&placed, w / d.size.width, h / d.size.height);
        cairo_matrix_translate(&placed, -d.origin.x, -d.origin.y);
        paintSliceOnto(pixels, cr, placed, sd, s, d);
        kept.keepWhole(*sd.bitmap, draw, pixels, static_cast<long>(w) * h);
    }
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(pixels);
    cairo_matrix_t at;
    cairo_matrix_init_scale(&at, w / d.size.width, h / d.size.height);
    cairo_matrix_translate(&at, -d.origin.x, -d.origin.y);
    cairo_pattern_set_matrix(pat, &at);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_BILINEAR);
    paintWithin(sd, pat, d);
    cairo_pattern_destroy(pat);
    cairo_surface_destroy(pixels);
    return true;
}

// Source pixels `s` smoothed into a smaller `d` (points), over what is there:
// the slice as it comes out is kept by where it falls within a device pixel
// and put down again pixel for pixel, the same picture without the filter.
// False when the draw is not such a one (turned, grown, another operator,
// not into pixels) and is left to the plain way.
bool paintShrunk(const SliceDraw& sd, const CGRect& s, const CGRect& d) {
    UIImageDrawer* drawer = UIImageDrawer::current();
    if (!drawer || !drawer->identity()) return false;
    // Numbered before anything else, so that each image a drawer draws keeps its place.
    const int image = drawer->nextImage();
    if (!sd.bitmap || sd.op != CAIRO_OPERATOR_OVER) return false;
    if (sd.filter == CAIRO_FILTER_NEAREST || sd.filter == CAIRO_FILTER_FAST) return false;
    cairo_t* cr = sd.cr;
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1 || offsetX != std::floor(offsetX) || offsetY != std::floor(offsetY)) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0) return paintTurned(sd, s, d, m);
    if (!(m.xx > 0) || !(m.yy > 0)) return false;
    const double x0 = m.xx * d.minX() + m.x0, x1 = m.xx * d.maxX() + m.x0;
    const double y0 = m.yy * d.minY() + m.y0, y1 = m.yy * d.maxY() + m.y0;
    constexpr double kFar = 1 << 24;
    if (!(std::abs(x0) < kFar && std::abs(x1) < kFar && std::abs(y0) < kFar && std::abs(y1) < kFar)) return false;
    // Grown pixels would be kept larger than the image; pixels put down as
    // they are cost no filtering.
    if (x1 - x0 > s.size.width || y1 - y0 > s.size.height) return false;
    if (x1 - x0 == s.size.width && y1 - y0 == s.size.height && x0 == std::floor(x0) && y0 == std::floor(y0))
        return false;
    const double ix = std::floor(x0), iy = std::floor(y0);
    const int w = static_cast<int>(std::ceil(x1) - ix), h = static_cast<int>(std::ceil(y1) - iy);
    if (w <= 0 || h <= 0 || static_cast<long>(w) * h > detail::ShrunkDraws::kBudget / 4) return false;

    cairo_save(cr);
    cairo_identity_matrix(cr);
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    if (cx1 <= ix || cx0 >= ix + w || cy1 <= iy || cy0 >= iy + h) {  // clipped away
        cairo_restore(cr);
        return true;
    }
    const detail::ShrunkDraws::Draw draw{sd.bitmap->get(),
                                         s.origin.x,
                                         s.origin.y,
                                         s.size.width,
                                         s.size.height,
                                         x0 - ix,
                                         y0 - iy,
                                         x1 - ix,
                                         y1 - iy,
                                         static_cast<int>(sd.filter),
                                         static_cast<int>(cairo_get_antialias(cr))};
    auto& kept = detail::ShrunkDraws::shared();
    const bool whole = draw.x0 == 0 && draw.y0 == 0;
    bool again = false;
    cairo_surface_t* pixels =
        whole ? kept.findWhole(draw) : kept.find(*drawer, image, *sd.bitmap, draw, again);
    if (!whole && !again) {
        cairo_restore(cr);
        return false;
    }
    if (!pixels) {
        pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(pixels);
            cairo_restore(cr);
            return false;
        }
        // Drawn as the plain way would, moved by whole pixels only.
        cairo_matrix_t placed = m;
        placed.x0 -= ix;
        placed.y0 -= iy;
        paintSliceOnto(pixels, cr, placed, sd, s, d);
        if (whole)
            kept.keepWhole(*sd.bitmap, draw, pixels, static_cast<long>(w) * h);
        else
            kept.keep(*drawer, image, sd.bitmap->get(), pixels, static_cast<long>(w) * h);
    }
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(pixels);
    cairo_matrix_t at;
    cairo_matrix_init_translate(&at, -ix, -iy);
    cairo_pattern_set_matrix(pat, &at);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
    cairo_new_path(cr);
    cairo_rectangle(cr, ix, iy, w, h);
    cairo_clip(cr);
    paintSource(sd, pat);
    cairo_restore(cr);
    cairo_pattern_destroy(pat);
    cairo_surface_destroy(pixels);
    return true;
}

// Paints source pixels `s` (pixels) into `d` (points), stretched or tiled.
void paintSlice(const SliceDraw& sd, CGRect s, CGRect d, bool tile) {
    if (s.size.width <= 0 || s.size.height <= 0 || d.size.width <= 0 || d.size.height <= 0) return;
    if (!tile && paintShrunk(sd, s, d)) return;
    cairo_pattern_t* pat = slicePattern(sd, s, d, tile);
    paintWithin(sd, pat, d);
    cairo_pattern_destroy(pat);
}

}  // namespace

void UIImage::drawInContext(CGContext& ctx, const CGRect& rectIn) const {
    if (isEmpty()) return;
    const CGRect rect = rectIn.standardized();
    if (rect.isEmpty() || !std::isfinite(rect.origin.x) || !std::isfinite(rect.origin.y) ||
        !std::isfinite(rect.size.width) || !std::isfinite(rect.size.height))
        return;
    cairo_surface_t* src = detail::newSourceSurface(*bitmap_);
    if (!src) return;
    std::shared_ptr<UIColor> tint = tintColor_ ? tintColor_->resolved() : nullptr;
    SliceDraw sd{static_cast<cairo_t*>(ctx.nativeHandle()),
                 src,
                 filterFor(ctx.interpolationQuality()),
                 ctx.alpha(),
                 CAIRO_OPERATOR_OVER,
                 tint.get(),
                 scale_,
                 &bitmap_};
    sd.op = detail::cairoOperator(ctx.blendMode());

    const CGFloat pw = bitmap_->width, ph = bitmap_->height;
    const UIEdgeInsets in = capInsets_;
    const bool sliced = resizable_ && (in.top > 0 || in.left > 0 || in.bottom > 0 || in.right > 0);
    if (!sliced) {
        paintSlice(sd, {0, 0, pw, ph}, rect, false);
    } else {
        // Caps in points; when the target is smaller than both caps, they shrink in proportion.
        CGFloat l = in.left, r = in.right, t = in.top, b = in.bottom;
        const CGSize sz = size();
        l = std::min(l, sz.width), r = std::min(r, sz.width - l), t = std::min(t, sz.height),
        b = std::min(b, sz.height - t);
        const CGFloat fx = (l + r) > rect.size.width ? rect.size.width / (l + r) : 1;
        const CGFloat fy = (t + b) > rect.size.height ? rect.size.height / (t + b) : 1;
        const CGFloat dl = l * fx, dr = r * fx, dt = t * fy, db = b * fy;
        const CGFloat sx[4] = {0, l * scale_, pw - r * scale_, pw};
        const CGFloat sy[4] = {0, t * scale_, ph - b * scale_, ph};
        const CGFloat dx[4] = {rect.minX(), rect.minX() + dl, rect.maxX() - dr, rect.maxX()};
        const CGFloat dy[4] = {rect.minY(), rect.minY() + dt, rect.maxY() - db, rect.maxY()};
        const bool tile = resizingMode_ == UIImageResizingMode::tile;
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const CGRect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                const CGRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                const bool corner = i != 1 && j != 1;
                paintSlice(sd, s, d, tile && !corner);
            }
        }
    }
    cairo_surface_destroy(src);
}

}  // namespace platform
