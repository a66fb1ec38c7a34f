#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"

namespace platform {

class CALayer;
class CGContext;
class NSTextLayout;
class UIView;

// The ink a text lays down alone: premultiplied ARGB32 pixels (0xAARRGGBB
// as a uint32_t) of a box of `width` x `height` pixels.
struct TextInk {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// A text a recorded paint drew, where and how it drew it. Boxes are in the
// pixels of the context recorded.
struct DrawnText {
    std::string text;
    // The layer whose drawing drew it (a view's, or a layer of its own such
    // as a text layer) and the view of that layer or the nearest around it.
    std::weak_ptr<const CALayer> layer;
    std::weak_ptr<UIView> view;
    // Each line's ink as the layout draws it, uncut.
    std::vector<CGRect> lines;
    // The box of the clip it was drawn through.
    CGRect clip;
    // What the context and the layers around it fade it by (1: not at all).
    double opacity = 1;
    // Lines or characters were left out (an ellipsis, a height that ends it).
    bool truncated = false;
    // The font size of its first run, in points, and that run's colour
    // (0xAARRGGBB, not premultiplied).
    double pointSize = 0;
    std::uint32_t colour = 0xff000000;
    // What it lays down drawn alone, uncut, with its top-left pixel at (inkX, inkY).
    std::shared_ptr<const TextInk> ink;
    int inkX = 0, inkY = 0;
};

// Notes every text this thread draws into one context's pixels while a
// recording runs: what it says, where its ink goes and what that ink is,
// drawn once more alone with the same layout, transform and colours. The
// ink of a shared layout drawn where it was before is kept, so a screen
// painted again costs no text drawn twice.
class TextDrawRecorder {
public:
    TextDrawRecorder();
    ~TextDrawRecorder();
    TextDrawRecorder(const TextDrawRecorder&) = delete;
    TextDrawRecorder& operator=(const TextDrawRecorder&) = delete;

    // Records what is drawn into these pixels (a context's own, as
    // `CGContext::createWithData` takes them) from now until `stop`.
    void start(const void* pixels);
    // The texts drawn since `start`, in drawing order.
    std::vector<DrawnText> stop();
    // How many inks are kept.
    std::size_t inksKept() const;

    // For the drawing: whether this thread records now.
    static bool recording();
    // Called by the text layout for each drawing of its lines at `origin`.
    static void noteDrawn(const NSTextLayout& layout, CGContext& context, CGPoint origin);

    // For the layers: the layer whose content draws while it lives, and what
    // its own opacity and its superlayers' fade it by, for what it draws.
    class Drawing {
    public:
        Drawing() = default;
        ~Drawing();
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
        void begin(std::weak_ptr<const CALayer> layer, std::weak_ptr<UIView> view, double opacity);

    private:
        std::weak_ptr<const CALayer> previousLayer_;
        std::weak_ptr<UIView> previousView_;
        double previousOpacity_ = 1;
        bool active_ = false;
    };

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    // The recording of this thread, if one runs.
    static thread_local Impl* current_;
};

}  // namespace platform
