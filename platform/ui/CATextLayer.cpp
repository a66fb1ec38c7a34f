/*
 * Draws one text, plain or attributed, clipped to the layer's bounds. Both kinds end up as an
 * attributed string, which drawInContext lays out with options built from the alignment, wrapping
 * and truncation settings. Wrapped text leaves alignment to the layout; a single line is
 * positioned here by shifting its origin.
 */
#include "platform/ui/CATextLayer.hpp"

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace platform {

std::shared_ptr<CATextLayer> CATextLayer::layer() {
    return std::make_shared<CATextLayer>();
}

CATextLayer::CATextLayer() : foregroundColor_(UIColor::whiteColor()) {}

// The two kinds of text exclude each other: drawInContext prefers attributed_, so a leftover one
// would hide the new string.
void CATextLayer::setString(std::string text) {
    string_ = std::move(text);
    attributed_.reset();
    changed();
}

void CATextLayer::setAttributedString(std::shared_ptr<NSAttributedString> text) {
    attributed_ = std::move(text);
    string_.clear();
    changed();
}

void CATextLayer::drawInContext(CGContext& context) {
    std::shared_ptr<NSAttributedString> text = attributed_;
    if (!text) {
        if (string_.empty()) return;
        NSTextAttributes attributes;
        // fontSize_ overrides whatever size the given font has.
        attributes.font = font_ ? font_->fontWithSize(fontSize_) : UIFont::systemFontOfSize(fontSize_);
        attributes.foregroundColor = foregroundColor_;
        text = std::make_shared<NSAttributedString>(string_, attributes);
    }
    if (text->length() == 0) return;

    const CGRect b = bounds();
    NSTextLayout::Options options;
    options.width = b.size.width;
    options.singleLine = !wrapped_;
    // A height limit is set for wrapped text alone; a single line is just cut by the clip below.
    if (wrapped_) options.maximumHeight = b.size.height;
    switch (alignment_) {
        case CATextLayerAlignmentMode::natural:
            // The alignment option stays unset, so a single line begins at the left edge of the
            // bounds.
            break;
        case CATextLayerAlignmentMode::left:
            options.alignment = NSTextAlignment::left;
            break;
        case CATextLayerAlignmentMode::right:
            options.alignment = NSTextAlignment::right;
            break;
        case CATextLayerAlignmentMode::center:
            options.alignment = NSTextAlignment::center;
            break;
        case CATextLayerAlignmentMode::justified:
            options.alignment = NSTextAlignment::justified;
            break;
    }
    switch (truncation_) {
        case CATextLayerTruncationMode::none:
            // Without truncation, wrapped text breaks between words and a single line is clipped.
            options.lineBreakMode = wrapped_ ? NSLineBreakMode::byWordWrapping : NSLineBreakMode::byClipping;
            break;
        case CATextLayerTruncationMode::start:
            options.lineBreakMode = NSLineBreakMode::byTruncatingHead;
            break;
        case CATextLayerTruncationMode::end:
            options.lineBreakMode = NSLineBreakMode::byTruncatingTail;
            break;
        case CATextLayerTruncationMode::middle:
            options.lineBreakMode = NSLineBreakMode::byTruncatingMiddle;
            break;
    }
    // One line is laid out at its own width, so it is placed here.
    const auto lineAlignment = options.alignment;
    if (!wrapped_) options.alignment = NSTextAlignment::left;
    const auto shared = sharedTextLayout(*text, options);
    const NSTextLayout& layout = *shared;
    CGPoint origin = b.origin;
    if (!wrapped_ && lineAlignment) {
        const CGFloat room = b.size.width - layout.size().width;
        if (*lineAlignment == NSTextAlignment::right) origin.x += room;
        if (*lineAlignment == NSTextAlignment::center) origin.x += room / 2;
    }
    context.saveGState();
    // Keeps glyphs inside the bounds, and the saved state stops the clip from affecting later
    // drawing.
    context.clipToRect(b);
    layout.draw(context, origin);
    context.restoreGState();
}

}  // namespace platform
