/*
 * Shows an image, or a highlighted one in its place, inside the view's bounds. The setters store
 * the new state and ask for a redraw; `draw` then picks the image, tints it if it is a template
 * and places it with `imageRect`. Address tracking sits on top of `setImage`, which wipes it, so
 * `setImageOfAddress` records its state afterwards.
 */
#include "platform/ui/UIImageView.hpp"

#include <algorithm>

#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace platform {

std::shared_ptr<UIImageView> UIImageView::create(std::shared_ptr<UIImage> image) {
    auto view = std::make_shared<UIImageView>();
    if (image) {
        // The size is read before `image` is moved away on the next line.
        view->setFrame({{0, 0}, image->size()});
        view->setImage(std::move(image));
    }
    return view;
}

std::shared_ptr<UIImageView> UIImageView::create(const CGRect& frame) {
    return std::make_shared<UIImageView>(frame);
}

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
    setOpaque(false);
    // Touches are off from the start; a view that should react to them must turn them on.
    setUserInteractionEnabled(false);
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
    // Cleared before the equality check, so setting the same image again still ends the wait for
    // an address.
    address_.clear();
    addressed_ = AddressedImage::none;
    // Compares pointers: another object with equal pixels counts as new.
    if (image_ == image) return;
    image_ = std::move(image);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIImageView::setImageOfAddress(std::string address, std::shared_ptr<UIImage> image, AddressedImage state) {
    // A view asked again for the address it already waits for keeps waiting from the first ask.
    const bool stillWaiting = addressed_ == AddressedImage::waiting && address_ == address;
    setImage(std::move(image));
    // Asked at 10 and again at 12 for the same address, the view keeps 10. A new address, or a
    // retry after a failure, starts the clock anew.
    if (state == AddressedImage::waiting && !stillWaiting) waitingSince_ = RunLoop::now();
    address_ = std::move(address);
    addressed_ = state;
}

void UIImageView::setHighlightedImage(std::shared_ptr<UIImage> image) {
    highlightedImage_ = std::move(image);
    setNeedsDisplay();
}

void UIImageView::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    setNeedsDisplay();
}

std::shared_ptr<UIImage> UIImageView::displayedImage() const {
    if (highlighted_ && highlightedImage_) return highlightedImage_;
    return image_;
}

CGSize UIImageView::intrinsicContentSize() const {
    auto image = displayedImage();
    // Without an image the view states no size of its own and leaves it to the constraints.
    if (!image) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    return image->size();
}

CGSize UIImageView::sizeThatFits(CGSize) const {
    auto image = displayedImage();
    // The offered size is ignored; without an image the current size stays.
    return image ? image->size() : bounds().size;
}

CGRect UIImageView::imageRect(CGSize img, const CGRect& b, UIViewContentMode mode) {
    const CGFloat W = b.size.width, H = b.size.height;
    const CGFloat w = img.width, h = img.height;
    // `fx` and `fy` are the shares of free space left of and above the image. A 40 by 20 image
    // centred in 100 by 100 lands at (30, 40); a larger one gets a negative offset and overhangs.
    auto at = [&](CGFloat fx, CGFloat fy) {
        return CGRect{{b.origin.x + (W - w) * fx, b.origin.y + (H - h) * fy}, {w, h}};
    };
    switch (mode) {
        case UIViewContentMode::scaleToFill:
        case UIViewContentMode::redraw:
            return b;
        case UIViewContentMode::scaleAspectFit:
        case UIViewContentMode::scaleAspectFill: {
            // An empty image would divide by zero below.
            if (w <= 0 || h <= 0) return b;
            const CGFloat sx = W / w, sy = H / h;
            // A 200 by 100 image in 100 by 100 bounds has ratios 0.5 and 1: fit gives 100 by 50 at
            // y 25, fill gives 200 by 100 at x -50.
            const CGFloat s = mode == UIViewContentMode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
            const CGSize size{w * s, h * s};
            return {{b.origin.x + (W - size.width) / 2, b.origin.y + (H - size.height) / 2}, size};
        }
        case UIViewContentMode::center:
            return at(0.5, 0.5);
        case UIViewContentMode::top:
            return at(0.5, 0);
        case UIViewContentMode::bottom:
            return at(0.5, 1);
        case UIViewContentMode::left:
            return at(0, 0.5);
        case UIViewContentMode::right:
            return at(1, 0.5);
        case UIViewContentMode::topLeft:
            return at(0, 0);
        case UIViewContentMode::topRight:
            return at(1, 0);
        case UIViewContentMode::bottomLeft:
            return at(0, 1);
        case UIViewContentMode::bottomRight:
            return at(1, 1);
    }
    return b;
}

void UIImageView::draw(const CGRect&) {
    auto image = displayedImage();
    auto ctx = UIGraphicsGetCurrentContext();
    if (!image || !ctx) return;
    if (image->renderingMode() == UIImageRenderingMode::alwaysTemplate) {
        // Only the local pointer changes, so `image_` stays untinted and a new tint colour needs
        // just a redraw.
        if (auto tint = tintColor()) image = image->withTintColor(tint);
    }
    image->drawInContext(*ctx, imageRect(image->size(), bounds(), contentMode()));
}

}  // namespace platform
