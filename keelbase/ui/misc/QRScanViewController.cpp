/*
 * Runs a capture loop on the main queue: each run takes a frame, shows it, searches it for QR
 * codes and books the next run unless a code was found. The pending task's id doubles as the flag
 * that scanning is on, so starting, stopping and capturing all have to keep it current. An overlay
 * view darkens and marks the scan area, and its rectangle serves the drawing, the moving line and
 * the optional crop alike. Found codes and refused camera access both reach the owner through
 * scanResult.
 */
#include "keelbase/ui/misc/QRScanViewController.hpp"

#include <cmath>
#include <mutex>
#include <tuple>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/services/DeviceServices.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::CGRect;

platform::UIImagePtr QRStandInCamera::captureFrame() {
    std::filesystem::path file;
    {
        // The lock covers only the copying of the path; the slower loading of the file happens
        // after it is released.
        std::lock_guard lock(platform::DeviceStandIns::mutex());
        file = platform::DeviceStandIns::shared().cameraImage;
    }
    if (file.empty()) return nullptr;
    return platform::UIImage::imageWithContentsOfFile(file);
}

// --- Scan area ---

std::shared_ptr<QRScanAreaView> QRScanAreaView::create(const CGRect& frame) {
    auto view = std::make_shared<QRScanAreaView>(frame);
    // The line view is attached here and not in the constructor, so an area view built directly
    // has a line view that is not yet in its hierarchy.
    view->addSubview(view->lineView_);
    return view;
}

QRScanAreaView::QRScanAreaView(const CGRect& frame) : UIView(frame), lineView_(platform::UIImageView::create()) {
    setBackgroundColor(platform::UIColor::clearColor());
    setOpaque(false);
    // The overlay covers the whole preview, so it takes no touches itself.
    setUserInteractionEnabled(false);
    setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
}

void QRScanAreaView::setStyle(const QRScanStyle& style) {
    // The style is copied, so later changes to the caller's object show only after another call.
    // Both a redraw and a layout are requested because the marks are drawn while the line is a
    // subview whose height depends on the image.
    style_ = style;
    lineView_->setImage(style_.animationImage);
    lineView_->setHidden(style_.animation == QRScanStyle::Animation::none);
    setNeedsDisplay();
    setNeedsLayout();
}

// In a 320 x 480 view with inset 60, ratio 1 and no offset, the area is 200 x 200 at (60, 140).
// Ratio 2 makes it 100 high at y 190, and an offset of 40 moves it up by 40. A ratio of zero or
// less gives a square.
CGRect QRScanAreaView::scanRect() const {
    const CGRect b = bounds();
    const CGFloat width = b.size.width - 2 * style_.sideInset;
    const CGFloat height = style_.aspectRatio > 0 ? width / style_.aspectRatio : width;
    return {style_.sideInset, b.size.height / 2 - height / 2 - style_.centerUpOffset, width, height};
}

void QRScanAreaView::layoutSubviews() {
    const CGRect area = scanRect();
    const CGFloat lineHeight = style_.animationImage ? std::max<CGFloat>(2, style_.animationImage->size().height) : 2;
    lineView_->setFrame(
        {area.origin.x, area.origin.y + (area.size.height - lineHeight) * lineProgress_, area.size.width, lineHeight});
}

void QRScanAreaView::stepAnimation() {
    // One sweep takes about twenty steps. Progress goes back to 0 once past 1, so it stays within
    // the range the layout expects.
    lineProgress_ += 0.05;
    if (lineProgress_ > 1) lineProgress_ = 0;
    setNeedsLayout();
}

void QRScanAreaView::draw(const CGRect&) {
    auto ctx = platform::UIGraphicsGetCurrentContext();
    if (!ctx) return;
    const CGRect b = bounds();
    const CGRect a = scanRect();
    ctx->setFillColor(style_.outsideColor);
    // The surround is four bands that do not overlap: top and bottom over the full width, the
    // sides only as high as the area. With a translucent colour, an overlap would show as a darker
    // patch.
    ctx->fill({0, 0, b.size.width, a.origin.y});
    ctx->fill({0, a.origin.y + a.size.height, b.size.width, b.size.height - a.origin.y - a.size.height});
    ctx->fill({0, a.origin.y, a.origin.x, a.size.height});
    ctx->fill({a.origin.x + a.size.width, a.origin.y, b.size.width - a.origin.x - a.size.width, a.size.height});
    if (style_.drawsOutline) {
        ctx->setStrokeColor(style_.outlineColor);
        ctx->setLineWidth(style_.outlineWidth);
        ctx->stroke(a);
    }
    // Corner marks: two strokes per corner, inside, on or outside the area's edge.
    const CGFloat w = style_.cornerLineWidth;
    // A stroke lies half on each side of its path, so moving the path by half the width puts it
    // wholly inside or outside. At width 4, `inner` moves each corner 2 towards the centre.
    CGFloat shift = 0;
    switch (style_.cornerPlacement) {
        case QRScanStyle::CornerPlacement::inner:
            shift = w / 2;
            break;
        case QRScanStyle::CornerPlacement::onEdge:
            shift = 0;
            break;
        case QRScanStyle::CornerPlacement::outer:
            shift = -w / 2;
            break;
    }
    const CGFloat left = a.origin.x + shift, right = a.origin.x + a.size.width - shift;
    const CGFloat top = a.origin.y + shift, bottom = a.origin.y + a.size.height - shift;
    const CGFloat cw = style_.cornerSize.width, ch = style_.cornerSize.height;
    ctx->setStrokeColor(style_.cornerColor);
    ctx->setLineWidth(w);
    platform::CGPath marks;
    // dx and dy point from each corner into the area. For an area at (60, 140) with inner marks 4
    // wide and 18 long, the top left mark runs (62, 160), (62, 142), (80, 142).
    for (const auto& [x, y, dx, dy] : {std::tuple{left, top, 1.0, 1.0}, std::tuple{right, top, -1.0, 1.0},
                                       std::tuple{left, bottom, 1.0, -1.0}, std::tuple{right, bottom, -1.0, -1.0}}) {
        marks.moveTo({x, y + dy * ch});
        marks.addLineTo({x, y});
        marks.addLineTo({x + dx * cw, y});
    }
    ctx->addPath(marks);
    ctx->strokePath();
}

// --- Screen ---

QRScanViewController::QRScanViewController() = default;

QRScanViewController::~QRScanViewController() {
    // The task holds only a weak pointer, so a pending one does not keep the controller alive;
    // cancelling just takes it off the queue.
    if (scanTask_) platform::DispatchQueue::main().cancel(scanTask_);
}

const std::shared_ptr<QRScanAreaView>& QRScanViewController::scanAreaView() {
    if (!scanAreaView_) scanAreaView_ = QRScanAreaView::create(view()->bounds());
    return scanAreaView_;
}

const std::shared_ptr<platform::UIImageView>& QRScanViewController::previewView() {
    if (!previewView_) {
        previewView_ = platform::UIImageView::create(view()->bounds());
        previewView_->setContentMode(platform::UIViewContentMode::scaleToFill);
        previewView_->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                          platform::UIViewAutoresizingFlexibleHeight);
    }
    return previewView_;
}

void QRScanViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(platform::UIColor::blackColor());
    // The preview is added first so that the scan area's marks lie above the picture.
    view()->addSubview(previewView());
    view()->addSubview(scanAreaView());
    applyStyle();
}

void QRScanViewController::applyStyle() {
    // The area view keeps its own copy, so a change to `style` after loading needs this call to
    // become visible.
    scanAreaView()->setStyle(style);
}

void QRScanViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // The permission answer may come after the screen has gone, so the callbacks hold a weak
    // pointer. The answer is passed on through the main queue, where the capture runs also happen.
    std::weak_ptr<QRScanViewController> weak = std::static_pointer_cast<QRScanViewController>(shared_from_this());
    switch (platform::AVCaptureDevice::authorizationStatus()) {
        case platform::AuthorizationStatus::NotDetermined:
            platform::AVCaptureDevice::requestAccess([weak](bool granted) {
                platform::DispatchQueue::main().async([weak, granted] {
                    auto self = weak.lock();
                    if (!self) return;
                    if (granted)
                        self->startScanning();
                    else
                        self->scanResult({std::nullopt, std::string("camera access refused")});
                });
            });
            break;
        case platform::AuthorizationStatus::Authorized:
        case platform::AuthorizationStatus::Limited:
            startScanning();
            break;
        case platform::AuthorizationStatus::Denied:
        case platform::AuthorizationStatus::Restricted:
            scanResult({std::nullopt, std::string("camera access refused")});
            break;
    }
}

void QRScanViewController::viewWillDisappear(bool animated) {
    // Besides ending the loop, this clears the task id, so the next viewDidAppear can start it
    // again.
    stopScanning();
    UIViewController::viewWillDisappear(animated);
}

void QRScanViewController::startScanning() {
    // A pending task means the loop already runs, and a second one would overwrite its id. The
    // superview check ignores a start for a view that is not in place, such as a permission
    // granted after the screen was removed.
    if (scanTask_ || !isViewLoaded() || !view()->superview()) return;
    scheduleFrame();
}

void QRScanViewController::stopScanning() {
    if (scanTask_) platform::DispatchQueue::main().cancel(scanTask_);
    scanTask_ = 0;
}

void QRScanViewController::scheduleFrame() {
    std::weak_ptr<QRScanViewController> weak = std::static_pointer_cast<QRScanViewController>(shared_from_this());
    // Each task covers one frame and the next is booked only when it has finished, so slow
    // recognition lowers the frame rate instead of piling up work. The controller must be owned by
    // a shared_ptr for shared_from_this to work.
    scanTask_ = platform::DispatchQueue::main().schedule(kFramePeriod, [weak] {
        if (auto self = weak.lock()) self->captureOnce();
    });
}

void QRScanViewController::captureOnce() {
    // The id is cleared first because this task is spent. Otherwise a scanResult override that
    // calls startScanning would be turned away as already scanning.
    scanTask_ = 0;
    auto frame = frameSource ? frameSource->captureFrame() : nullptr;
    // The line moves on every run, even when no frame arrives.
    scanAreaView()->stepAnimation();
    if (frame && !frame->isEmpty()) {
        previewView()->setImage(frame);
        auto searched = frame;
        if (limitsRecognitionToScanArea) {
            // The picture fills the view: the area maps onto it proportionally.
            const CGRect area = scanAreaView()->scanRect();
            const CGRect b = view()->bounds();
            // View points are turned into frame pixels separately for each axis. With a 400 x 800
            // view and an 800 x 1600 frame both factors are 2, so an area of 280 x 280 at (60,
            // 260) becomes 560 x 560 at (120, 520). Origins round down and sizes up.
            const CGFloat sx = frame->pixelWidth() / b.size.width, sy = frame->pixelHeight() / b.size.height;
            searched = frame->croppedToPixelRect({std::floor(area.origin.x * sx), std::floor(area.origin.y * sy),
                                                  std::ceil(area.size.width * sx), std::ceil(area.size.height * sy)});
        }
        if (searched) {
            const auto features = recognizeImage(*searched);
            // Only the first code is passed on. If it carries no text, the result has neither text
            // nor error.
            if (!features.empty()) {
                // One result per scan; the owner decides whether to look again.
                scanResult({features.front().messageString, std::nullopt});
                // Leaving here skips the booking below. Scanning then stays off unless scanResult
                // has restarted it, in which case a second booking would run two loops.
                return;
            }
        }
    }
    scheduleFrame();
}

void QRScanViewController::scanResult(const QRScanResult&) {}

// Being static, this needs no running camera, so a picture from elsewhere can be searched in the
// same way.
std::vector<QRCodeFeature> QRScanViewController::recognizeImage(const platform::UIImage& image) {
    return QRCodeDetector::featuresInImage(image);
}

}  // namespace Keelbase
