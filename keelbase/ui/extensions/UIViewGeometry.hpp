#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIView;
class UIColor;
class UIImage;
class UIScrollView;
}  // namespace platform

namespace Keelbase {

using platform::CGFloat;

// Frame accessors of every view. A setter replaces only its own component
// of the frame (or of the centre) and keeps the others.
CGFloat x(const platform::UIView& view);
void setX(platform::UIView& view, CGFloat value);
CGFloat y(const platform::UIView& view);
void setY(platform::UIView& view, CGFloat value);
CGFloat width(const platform::UIView& view);
void setWidth(platform::UIView& view, CGFloat value);
CGFloat height(const platform::UIView& view);
void setHeight(platform::UIView& view, CGFloat value);
CGFloat centerX(const platform::UIView& view);
void setCenterX(platform::UIView& view, CGFloat value);
CGFloat centerY(const platform::UIView& view);
void setCenterY(platform::UIView& view, CGFloat value);
platform::CGSize size(const platform::UIView& view);
void setSize(platform::UIView& view, platform::CGSize value);

// Frame queries: size and edges of the frame.
CGFloat ext_width(const platform::UIView& view);
CGFloat ext_height(const platform::UIView& view);
CGFloat ext_left(const platform::UIView& view);
CGFloat ext_right(const platform::UIView& view);
CGFloat ext_top(const platform::UIView& view);
CGFloat ext_bottom(const platform::UIView& view);

enum class EKShakeDirection { horizontal, vertical };

// Adds each view as a subview, in list order.
void addSubViews(platform::UIView& view, const std::vector<std::shared_ptr<platform::UIView>>& subviews);
// Hands the view's placement to its constraints.
void extUseAutoLayout(platform::UIView& view);
// Clips to bounds, then rounds the layer's corners.
void extSetCornerRadius(platform::UIView& view, CGFloat radius);
// Masks the view with the rounded rectangle of its bounds as they are now
// (a `platform::UIRectCorner` set); a later size change needs another call.
void roundCorners(platform::UIView& view, unsigned corners, CGFloat radius);
void extSetBorderWidth(platform::UIView& view, CGFloat width, std::shared_ptr<platform::UIColor> color);
void extSetShadowColor(platform::UIView& view, std::shared_ptr<platform::UIColor> color, platform::CGSize shadowOffset,
                       float opacity, CGFloat shadowRadius);
// Adds one more gradient layer over the current bounds, first colour at the bottom.
void setGradientlayerColors(platform::UIView& view, std::vector<std::shared_ptr<platform::UIColor>> colors);
void clearSubViews(platform::UIView& view);
// One light haptic tap.
void feedbackGenerator(platform::UIView& view);

// The view's layer as an image of the frame's size at the screen's scale;
// nothing when that size is empty.
std::shared_ptr<platform::UIImage> screenShot(platform::UIView& view);
// The same at `rect`'s size (its origin is not used).
std::shared_ptr<platform::UIImage> screenShotwithFrame(platform::UIView& view, const platform::CGRect& rect);
// The view's layer at its frame size (`getImageFromView`) or bounds size (`convertViewToImage`).
std::shared_ptr<platform::UIImage> getImageFromView(platform::UIView& view);
std::shared_ptr<platform::UIImage> convertViewToImage(platform::UIView& view);

using ImageCompletion = std::function<void(std::shared_ptr<platform::UIImage>)>;
// Renders `rect` of the view 0.3 s later on the main queue, the view
// holding the frame `rect` meanwhile. The image has scale 1 and measures
// rect's size times the screen scale in pixels; nothing (null) when no
// image could be drawn, so the caller always hears back.
void snapShotArea(platform::UIView& view, const platform::CGRect& rect, ImageCompletion completion);
// Renders the whole content of `scrollView` (usually the view itself), at
// least `snapWidth` points wide, covering the view with a snapshot of its
// old look while it works; the content offset is restored afterwards.
// Null when there is no content or nothing could be drawn.
void captureImage(platform::UIView& view, platform::UIScrollView& scrollView, CGFloat snapWidth,
                  ImageCompletion completion);
// Swings the view `times + 1` times by `offset`, alternating sides, each
// swing lasting `interval`, then returns it to rest and calls `completion`.
void shake(platform::UIView& view, EKShakeDirection direction, int times, double interval, CGFloat offset,
           std::function<void()> completion = {});

}  // namespace Keelbase
