#pragma once

#include <memory>
#include <string>

#include "platform/ui/CALayer.hpp"

namespace platform {

class NSAttributedString;
class UIFont;

enum class CATextLayerAlignmentMode { natural, left, right, center, justified };
enum class CATextLayerTruncationMode { none, start, end, middle };

// A layer that draws a text from the top of its bounds. A plain string
// takes the layer's font (at `fontSize`) and foreground colour; an
// attributed string carries its own and ignores them.
class CATextLayer : public CALayer {
public:
    static std::shared_ptr<CATextLayer> layer();
    CATextLayer();

    const std::string& string() const { return string_; }
    void setString(std::string text);
    const std::shared_ptr<NSAttributedString>& attributedString() const { return attributed_; }
    void setAttributedString(std::shared_ptr<NSAttributedString> text);

    // The face used for plain strings; the system font when null.
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font) {
        font_ = std::move(font);
        changed();
    }
    CGFloat fontSize() const { return fontSize_; }
    void setFontSize(CGFloat size) {
        fontSize_ = size > 0 ? size : fontSize_;
        changed();
    }
    // White by default.
    const std::shared_ptr<UIColor>& foregroundColor() const { return foregroundColor_; }
    void setForegroundColor(std::shared_ptr<UIColor> color) {
        foregroundColor_ = std::move(color);
        changed();
    }

    CATextLayerAlignmentMode alignmentMode() const { return alignment_; }
    void setAlignmentMode(CATextLayerAlignmentMode mode) {
        alignment_ = mode;
        changed();
    }
    // Off: one line, cut at the bounds. On: wrapped to the bounds width.
    bool isWrapped() const { return wrapped_; }
    void setWrapped(bool wrapped) {
        wrapped_ = wrapped;
        changed();
    }
    CATextLayerTruncationMode truncationMode() const { return truncation_; }
    void setTruncationMode(CATextLayerTruncationMode mode) {
        truncation_ = mode;
        changed();
    }

    void drawInContext(CGContext& context) override;

private:
    std::string string_;
    std::shared_ptr<NSAttributedString> attributed_;
    std::shared_ptr<UIFont> font_;
    CGFloat fontSize_ = 36;
    std::shared_ptr<UIColor> foregroundColor_;
    CATextLayerAlignmentMode alignment_ = CATextLayerAlignmentMode::natural;
    bool wrapped_ = false;
    CATextLayerTruncationMode truncation_ = CATextLayerTruncationMode::none;
};

using CATextLayerPtr = std::shared_ptr<CATextLayer>;

}  // namespace platform
