/*
 * Reads and sets view geometry, decorates layers, renders views to images and shakes a view. The
 * plain screenshots share one helper and return at once, while captureImage prepares a scroll view
 * and hands over to snapShotArea, which resizes the view, waits, draws and answers through a
 * callback before putting the frame back. The delayed and animated paths hold the view by shared
 * pointer, so it must already be owned by one.
 */
#include "keelbase/ui/extensions/UIViewGeometry.hpp"

#include <cmath>

#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;
using platform::UIView;

CGFloat x(const UIView& view) {
    return view.frame().origin.x;
}
// Each frame setter reads the whole frame, changes one part and writes it back, so the other parts
// keep their values.
void setX(UIView& view, CGFloat value) {
    auto f = view.frame();
    f.origin.x = value;
    view.setFrame(f);
}
CGFloat y(const UIView& view) {
    return view.frame().origin.y;
}
void setY(UIView& view, CGFloat value) {
    auto f = view.frame();
    f.origin.y = value;
    view.setFrame(f);
}
CGFloat width(const UIView& view) {
    return view.frame().size.width;
}
void setWidth(UIView& view, CGFloat value) {
    auto f = view.frame();
    f.size.width = value;
    view.setFrame(f);
}
CGFloat height(const UIView& view) {
    return view.frame().size.height;
}
void setHeight(UIView& view, CGFloat value) {
    auto f = view.frame();
    f.size.height = value;
    view.setFrame(f);
}
CGFloat centerX(const UIView& view) {
    return view.center().x;
}
// The centre is written rather than the frame, so the size stays as it is and the other coordinate
// is carried over.
void setCenterX(UIView& view, CGFloat value) {
    view.setCenter({value, view.center().y});
}
CGFloat centerY(const UIView& view) {
    return view.center().y;
}
void setCenterY(UIView& view, CGFloat value) {
    view.setCenter({view.center().x, value});
}
CGSize size(const UIView& view) {
    return view.frame().size;
}
void setSize(UIView& view, CGSize value) {
    auto f = view.frame();
    f.size = value;
    view.setFrame(f);
}

CGFloat ext_width(const UIView& view) {
    return view.frame().size.width;
}
CGFloat ext_height(const UIView& view) {
    return view.frame().size.height;
}
CGFloat ext_left(const UIView& view) {
    return view.frame().minX();
}
CGFloat ext_right(const UIView& view) {
    return view.frame().maxX();
}
CGFloat ext_top(const UIView& view) {
    return view.frame().minY();
}
CGFloat ext_bottom(const UIView& view) {
    return view.frame().maxY();
}

void addSubViews(UIView& view, const std::vector<std::shared_ptr<UIView>>& subviews) {
    for (const auto& subview : subviews) view.addSubview(subview);
}

void extUseAutoLayout(UIView& view) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
}

void extSetCornerRadius(UIView& view, CGFloat radius) {
    // Masking clips the content to the rounded shape, and clips the layer's own shadow too, so a
    // shadow from extSetShadowColor needs a different view.
    view.layer()->setMasksToBounds(true);
    view.layer()->setCornerRadius(radius);
}

void roundCorners(UIView& view, unsigned corners, CGFloat radius) {
    // The mask is cut from the bounds as they are now and does not follow later size changes, so
    // call this after layout and again after a resize. Setting it replaces an earlier mask.
    auto path = platform::UIBezierPath::bezierPathWithRoundedRect(view.bounds(), corners, {radius, radius});
    auto mask = platform::CAShapeLayer::layer();
    mask->setPath(path->cgPath());
    view.layer()->setMask(mask);
}

void extSetBorderWidth(UIView& view, CGFloat width, std::shared_ptr<platform::UIColor> color) {
    view.layer()->setBorderWidth(width);
    view.layer()->setBorderColor(std::move(color));
}

void extSetShadowColor(UIView& view, std::shared_ptr<platform::UIColor> color, CGSize shadowOffset, float opacity,
                       CGFloat shadowRadius) {
    auto& layer = *view.layer();
    layer.setShadowOffset(shadowOffset);
    layer.setShadowColor(std::move(color));
    layer.setShadowOpacity(opacity);
    layer.setShadowRadius(shadowRadius);
}

void setGradientlayerColors(UIView& view, std::vector<std::shared_ptr<platform::UIColor>> colors) {
    auto gradient = platform::CAGradientLayer::layer();
    gradient->setFrame(view.bounds());
    gradient->setColors(std::move(colors));
    // The gradient runs upwards: the first colour is at y = 1, the bottom edge, and the last at y
    // = 0. Its frame stays at the bounds of this moment.
    gradient->setStartPoint({0, 1});
    gradient->setEndPoint({0, 0});
    view.layer()->addSublayer(gradient);
}

void clearSubViews(UIView& view) {
    // Removal changes the view's own list, so a copy is walked.
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) subview->removeFromSuperview();
}

void feedbackGenerator(UIView&) {
    platform::UIImpactFeedbackGenerator generator(platform::UIImpactFeedbackGenerator::Style::Light);
    generator.prepare();
    generator.impactOccurred();
}

namespace {

// The layer drawn into a fresh transparent surface of `size` at `scale`.
std::shared_ptr<platform::UIImage> renderLayer(UIView& view, CGSize size, CGFloat scale) {
    // Written as a negation so that a NaN scale is refused along with zero and negative ones.
    if (!(scale > 0)) return nullptr;
    // The renderer hands its pixels to the image instead of copying them.
    auto image = platform::UIGraphicsImageRenderer(size, {.scale = scale}).image([&](platform::CGContext&) {
        view.layer()->renderInContext(platform::UIGraphicsGetCurrentContext());
    });
    return image && !image->isEmpty() ? image : nullptr;
}

}  // namespace

std::shared_ptr<platform::UIImage> screenShot(UIView& view) {
    const CGSize s = view.frame().size;
    if (!(s.width > 0) || !(s.height > 0)) return nullptr;
    return renderLayer(view, s, platform::UIScreen::mainScreen().scale());
}

std::shared_ptr<platform::UIImage> screenShotwithFrame(UIView& view, const CGRect& rect) {
    if (!(rect.size.width > 0) || !(rect.size.height > 0)) return nullptr;
    return renderLayer(view, rect.size, platform::UIScreen::mainScreen().scale());
}

// Sized by the frame, where convertViewToImage uses the bounds. Under a transform they differ:
// 100-point bounds scaled by 2 give a 200-point frame. An empty size is left to the check in
// renderLayer.
std::shared_ptr<platform::UIImage> getImageFromView(UIView& view) {
    return renderLayer(view, view.frame().size, platform::UIScreen::mainScreen().scale());
}

std::shared_ptr<platform::UIImage> convertViewToImage(UIView& view) {
    return renderLayer(view, view.bounds().size, platform::UIScreen::mainScreen().scale());
}

void snapShotArea(UIView& view, const CGRect& rect, ImageCompletion completion) {
    CGFloat scale = platform::UIScreen::mainScreen().scale();
    const CGRect oldFrame = view.frame();
    view.setFrame(rect);
    // Pixel size of the result: 100 x 50 points at scale 3 gives 300 x 150. With no usable scale
    // the points are taken as pixels, which matches the scale of 1 set just after.
    const CGFloat w = scale > 0 ? rect.size.width * scale : rect.size.width;
    const CGFloat h = scale > 0 ? rect.size.height * scale : rect.size.height;
    if (!(scale > 0)) scale = 1;
    auto self = view.shared_from_this();
    // The drawing waits 0.3 seconds on the main queue, so layout for the new frame can run first.
    platform::DispatchQueue::main().asyncAfter(0.3, [self, scale, rect, w, h, oldFrame,
                                                     completion = std::move(completion)] {
        // One image of w x h pixels: the content is drawn at the screen
        // scale, straight into the image, and the cut below takes it whole
        // at scale 1.
        auto image = platform::UIGraphicsImageRenderer(rect.size, {.scale = scale}).image([&](platform::CGContext&) {
            for (const auto& subview : self->subviews()) subview->drawViewHierarchyInRect(subview->frame(), true);
        });
        std::shared_ptr<platform::UIImage> result;
        if (image && !image->isEmpty()) {
            auto cut = image->croppedToPixelRect(CGRect{rect.origin.x, rect.origin.y, w, h});
            result = cut ? cut->imageWithScale(1) : image;
        }
        // Nothing drawn is an answer too, so the caller never waits forever.
        if (completion) completion(std::move(result));
        // The frame goes back only after the callback, which therefore still sees the view at
        // rect.
        self->setFrame(oldFrame);
    });
}

void captureImage(UIView& view, platform::UIScrollView& scrollView, CGFloat snapWidth, ImageCompletion completion) {
    const CGRect frame = view.frame();
    const CGSize content = scrollView.contentSize();
    // Without content there is nothing to scale to.
    if (!(content.width > 0) || !(content.height > 0)) {
        if (completion) completion(nullptr);
        return;
    }
    const CGFloat w = std::max(snapWidth, content.width);
    // Height keeps the content's proportions: content of 300 x 900 with a snapWidth of 600 gives w
    // = 600 and h = 900 * 600 / 300 = 1800. A snapWidth below the content's width is raised to it.
    const CGFloat h = content.height * w / content.width;
    if (frame.size.height >= content.height && frame.size.width >= content.width) {
        snapShotArea(view, {0, 0, w, h}, std::move(completion));
        return;
    }
    auto cover = view.snapshotViewAfterScreenUpdates(true);
    if (!cover) {
        if (completion) completion(nullptr);
        return;
    }
    // The cover is a still picture laid over the view in its superview, hiding the resize and the
    // scrolling below.
    cover->setFrame({frame.origin, cover->frame().size});
    if (auto superview = view.superview()) superview->addSubview(cover);
    const CGPoint offset = scrollView.contentOffset();
    // With content of 900 in a view of 400 this goes to 500, the last full screenful, before the
    // return to the top, where the image starts.
    if (frame.size.height < content.height) scrollView.setContentOffset({0, content.height - frame.size.height});
    scrollView.setContentOffset({0, 0});
    auto scroll = std::static_pointer_cast<platform::UIScrollView>(scrollView.shared_from_this());
    snapShotArea(view, {0, 0, w, h},
                 [scroll, offset, cover, completion = std::move(completion)](std::shared_ptr<platform::UIImage> image) {
                     if (completion) completion(std::move(image));
                     // Runs inside snapShotArea's callback, so the frame is restored right after
                     // this in the same main-queue turn.
                     scroll->setContentOffset(offset);
                     cover->removeFromSuperview();
                 });
}

// Makes times + 1 swings, then one animation back to rest: times 2 and offset 5 give +5, -5, +5,
// 0, taking 4 intervals. times must not be negative, since the chain ends only on exactly 0. The
// view finishes with the identity transform, whatever it had before.
void shake(UIView& view, EKShakeDirection direction, int times, double interval, CGFloat offset,
           std::function<void()> completion) {
    auto self = view.shared_from_this();
    const auto swing = direction == EKShakeDirection::horizontal ? platform::CGAffineTransform::translation(offset, 0)
                                                                 : platform::CGAffineTransform::translation(0, offset);
    platform::UIViewAnimation::animate(
        interval, [self, swing] { self->setTransform(swing); },
        [self, direction, times, interval, offset, completion = std::move(completion)](bool) mutable {
            if (times == 0) {
                platform::UIViewAnimation::animate(
                    interval, [self] { self->setTransform(platform::CGAffineTransform::identity()); },
                    [completion = std::move(completion)](bool) {
                        if (completion) completion();
                    });
                return;
            }
            // The sign flips for the opposite swing, and the completion is moved along the chain
            // until the last step calls it.
            shake(*self, direction, times - 1, interval, -offset, std::move(completion));
        });
}

}  // namespace Keelbase
