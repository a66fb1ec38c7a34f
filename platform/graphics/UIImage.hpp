#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"

namespace platform {

class Bundle;

// Pixels of an image, rows top to bottom. argb32 holds premultiplied
// native-endian 32-bit pixels (0xAARRGGBB as a uint32_t), rgb24 the same
// with the top byte unused, gray8 one byte per pixel.
struct CGBitmap {
    int width = 0, height = 0, stride = 0;
    CGBitmapFormat format = CGBitmapFormat::argb32;
    std::vector<std::uint8_t> data;
};

struct RGBA8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const RGBA8&) const = default;
};

// Called for every element of an SVG document except the root, in document
// order and before the element is read, with its name and attributes
// ("prefix:name" for namespaced ones); changes to the map are kept.
using SVGElementHook = std::function<void(const std::string& element, std::map<std::string, std::string>& attributes)>;

enum class UIImageRenderingMode { automatic, alwaysOriginal, alwaysTemplate };
enum class UIImageResizingMode { tile, stretch };
enum class UIImageOrientation { up, down, left, right };

// An immutable image: pixels and a scale (pixels per point). Derived images
// (nine-slice, template, tinted) share the pixels.
class UIImage {
public:
    // An empty image (no pixels, size zero).
    static std::shared_ptr<UIImage> create();
    static std::shared_ptr<UIImage> imageWithBitmap(CGBitmap bitmap, CGFloat scale = 1);
    // PNG, JPEG or GIF bytes (SVG too, at its own size); nullptr when they do
    // not decode. An animated GIF gives an animated image: its frames as they
    // show, over the length of one loop.
    static std::shared_ptr<UIImage> imageWithData(const std::vector<std::uint8_t>& data, CGFloat scale = 1);
    // A file; its scale comes from an "@2x"/"@3x" suffix of the base name.
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const std::filesystem::path& path);
    // A named image in a folder: NAME@3x, NAME@2x, NAME, each as .png, .jpg,
    // .jpeg, .gif, then NAME.svg at its own size; `scale` is the screen scale that picks
    // the preferred variant. nullptr when nothing loads.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name, const std::filesystem::path& directory,
                                               CGFloat scale = 2);
    // A named image of a bundle, preferring the variant for `scale` (0: the
    // default scale); then JPEG and SVG files of that name. The same image
    // while anything holds it; the most recently asked for are held too,
    // their pixels within kRecentNamedImageBytes.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name, const Bundle& bundle, CGFloat scale = 0);
    // The same in the main bundle; a name that finds nothing is noted missing.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name);
    // A name the program asked for and no file answered: logged once per name
    // as a warning and kept, so a check can list what the artwork lacks.
    static void noteMissingImage(std::string_view name);
    static std::vector<std::string> missingImageNames();
    static void resetMissingImageNames();
    // SVG rendered to `size` points at `scale` (its own size when size is zero).
    static std::shared_ptr<UIImage> imageWithSVGData(const std::string& svg, CGSize size = {}, CGFloat scale = 1);
    // The same with a hook that may rewrite elements first. The document is read
    // without network access or external entities.
    static std::shared_ptr<UIImage> imageWithSVGData(const std::string& svg, CGSize size, CGFloat scale,
                                                     const SVGElementHook& hook);
    static std::shared_ptr<UIImage> imageWithSVGFile(const std::filesystem::path& path, CGSize size = {},
                                                     CGFloat scale = 1);
    // A `size` image filled with the colour (1 x 1 at scale 1 by default).
    static std::shared_ptr<UIImage> imageWithColor(const std::shared_ptr<UIColor>& color, CGSize size = {1, 1},
                                                   CGFloat scale = 1);
    // Frames shown one after another over `duration` seconds.
    static std::shared_ptr<UIImage> animatedImageWithImages(std::vector<std::shared_ptr<UIImage>> images,
                                                            double duration);

    bool isEmpty() const { return bitmap_->width == 0 || bitmap_->height == 0; }
    CGSize size() const;
    CGFloat scale() const { return scale_; }
    int pixelWidth() const { return bitmap_->width; }
    int pixelHeight() const { return bitmap_->height; }
    const CGBitmap& bitmap() const { return *bitmap_; }
    // Unpremultiplied colour of a pixel; transparent outside the image.
    RGBA8 pixelAt(int x, int y) const;

    UIImageRenderingMode renderingMode() const { return renderingMode_; }
    std::shared_ptr<UIImage> imageWithRenderingMode(UIImageRenderingMode mode) const;

    UIEdgeInsets capInsets() const { return capInsets_; }
    UIImageResizingMode resizingMode() const { return resizingMode_; }
    bool isResizable() const { return resizable_; }
    // Corners keep their size; edges and centre stretch or tile to fill.
    std::shared_ptr<UIImage> resizableImageWithCapInsets(const UIEdgeInsets& insets,
                                                         UIImageResizingMode mode = UIImageResizingMode::tile) const;
    std::shared_ptr<UIImage> stretchableImage(int leftCapWidth, int topCapHeight) const;

    // The image's shape (its alpha) filled with the colour.
    std::shared_ptr<UIImage> withTintColor(const std::shared_ptr<UIColor>& color) const;
    const std::shared_ptr<UIColor>& tintColor() const { return tintColor_; }

    // The pixels of `pixelRect` (clipped to the image); nullptr when nothing is left.
    std::shared_ptr<UIImage> croppedToPixelRect(const CGRect& pixelRect) const;
    // The same pixels at another scale.
    std::shared_ptr<UIImage> imageWithScale(CGFloat scale) const;
    // Shrunk to the pixel size by averaging the area each new pixel covers,
    // at scale 1 and in ARGB. Nothing unless both sides shrink (or stay) and
    // the image is plain colour pixels: no tint, caps or grey.
    std::shared_ptr<UIImage> shrunkToPixelSize(int pixelWidth, int pixelHeight) const;
    // Turned by quarter turns (left = anticlockwise, right = clockwise on screen).
    std::shared_ptr<UIImage> rotated(UIImageOrientation orientation) const;

    const std::vector<std::shared_ptr<UIImage>>& images() const { return frames_; }
    double duration() const { return duration_; }

    // Encodings; empty on failure. JPEG quality runs 0...1. A JPEG encoding
    // that grows past `limit` bytes stops there: the result then holds more
    // than `limit` bytes and is not a whole image.
    std::vector<std::uint8_t> pngData() const;
    std::vector<std::uint8_t> jpegData(CGFloat quality,
                                       std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

    // Into UIGraphicsGetCurrentContext(); nothing without one.
    void drawInRect(const CGRect& rect) const;
    void drawInRect(const CGRect& rect, CGBlendMode mode, CGFloat alpha) const;
    void drawAtPoint(CGPoint point) const;
    // Into a given context, honouring cap insets and template tint.
    void drawInContext(CGContext& ctx, const CGRect& rect) const;

    struct Private {};
    UIImage(Private, std::shared_ptr<const CGBitmap> bitmap, CGFloat scale);

private:
    std::shared_ptr<UIImage> copy() const;

    std::shared_ptr<const CGBitmap> bitmap_;
    CGFloat scale_ = 1;
    UIImageRenderingMode renderingMode_ = UIImageRenderingMode::automatic;
    UIEdgeInsets capInsets_{};
    UIImageResizingMode resizingMode_ = UIImageResizingMode::tile;
    bool resizable_ = false;
    std::shared_ptr<UIColor> tintColor_;
    std::vector<std::shared_ptr<UIImage>> frames_;
    double duration_ = 0;
};

using UIImagePtr = std::shared_ptr<UIImage>;

inline constexpr std::size_t kRecentNamedImageBytes = std::size_t{4} << 20;

// Marks, for its scope, what the images drawn on this thread are drawn for
// (a layer drawing its content). An image drawn smaller than its pixels is
// shrunk with a filter on every paint; a copy of the result speeds the next
// paint of the same draw: the image's own when the draw starts on a whole
// device pixel, else the drawer's, one for each image it draws, so it goes
// with the drawer. Images drawn for no drawer keep none.
class UIImageDrawer {
public:
    explicit UIImageDrawer(std::weak_ptr<const void> drawer);
    ~UIImageDrawer();
    UIImageDrawer(const UIImageDrawer&) = delete;
    UIImageDrawer& operator=(const UIImageDrawer&) = delete;

    static UIImageDrawer* current();
    const std::weak_ptr<const void>& drawer() const { return drawer_; }
    const void* identity() const { return identity_; }
    // The place of the next image it draws among those it draws.
    int nextImage() { return drawn_++; }

private:
    std::weak_ptr<const void> drawer_;
    const void* identity_;
    int drawn_ = 0;
    UIImageDrawer* outer_;
};

// The pixels the copies of shrunk draws hold now, the places of draws noted
// for their drawers, and the images' own copies of draws from a whole pixel.
long shrunkCopyPixels();
std::size_t shrunkDrawPlaces();
std::size_t shrunkWholeCopies();

}  // namespace platform
