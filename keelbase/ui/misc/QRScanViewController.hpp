#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/misc/QRCodeDetector.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Keelbase {

// How the scan area is marked on the camera picture.
struct QRScanStyle {
    enum class CornerPlacement { inner, onEdge, outer };
    enum class Animation { none, line };

    bool drawsOutline = true;
    platform::CGFloat outlineWidth = 1;
    platform::UIColorPtr outlineColor = platform::UIColor::whiteColor();
    // The area moves up from the view's centre by this much.
    platform::CGFloat centerUpOffset = 0;
    CornerPlacement cornerPlacement = CornerPlacement::inner;
    platform::CGSize cornerSize{18, 18};
    platform::CGFloat cornerLineWidth = 4;
    platform::UIColorPtr cornerColor = platform::UIColor::colorWithRed(0, 167 / 255.0, 231 / 255.0);
    Animation animation = Animation::line;
    platform::UIImagePtr animationImage;
    // Width over height of the area, and its distance from each side of the view.
    platform::CGFloat aspectRatio = 1;
    platform::CGFloat sideInset = 60;
    platform::UIColorPtr outsideColor = platform::UIColor::colorWithWhite(0, 0.5);
};

// What one camera recognition gives: the code's text, or an error.
struct QRScanResult {
    std::optional<std::string> text;
    std::optional<std::string> error;
};

// Where camera pictures come from.
class QRCameraFrameSource {
public:
    virtual ~QRCameraFrameSource() = default;
    // The picture the camera sees now; null when it sees nothing.
    virtual platform::UIImagePtr captureFrame() = 0;
};

// The device stand-in's camera: the picture file the stand-in names for the camera.
class QRStandInCamera : public QRCameraFrameSource {
public:
    platform::UIImagePtr captureFrame() override;
};

// Draws the darkened surround, the outline, the corner marks and the moving line.
class QRScanAreaView : public platform::UIView {
public:
    static std::shared_ptr<QRScanAreaView> create(const platform::CGRect& frame);
    explicit QRScanAreaView(const platform::CGRect& frame);

    void setStyle(const QRScanStyle& style);
    const QRScanStyle& style() const { return style_; }
    // The area in this view's coordinates.
    platform::CGRect scanRect() const;
    const std::shared_ptr<platform::UIImageView>& lineView() const { return lineView_; }
    // Moves the line one step down the area, wrapping at the bottom.
    void stepAnimation();

    void draw(const platform::CGRect& rect) override;
    void layoutSubviews() override;

private:
    QRScanStyle style_;
    std::shared_ptr<platform::UIImageView> lineView_;
    platform::CGFloat lineProgress_ = 0;
};

// A screen that shows the camera picture with a marked scan area, runs the
// camera while visible and looks for QR codes in each picture. After a code
// it stops until `startScanning` is called again. Subclasses answer
// `scanResult` and adjust `style` before the view appears.
class QRScanViewController : public platform::UIViewController {
public:
    static constexpr double kFramePeriod = 0.1;

    QRScanViewController();
    ~QRScanViewController() override;

    QRScanStyle style;
    // Only the scan area is searched, not the whole picture.
    bool limitsRecognitionToScanArea = false;
    std::shared_ptr<QRCameraFrameSource> frameSource = std::make_shared<QRStandInCamera>();

    // Hands the style to the scan area.
    void applyStyle();
    const std::shared_ptr<QRScanAreaView>& scanAreaView();
    const std::shared_ptr<platform::UIImageView>& previewView();
    bool isScanning() const { return scanTask_ != 0; }

    void startScanning();
    void stopScanning();

    // One recognition of the camera; the default does nothing.
    virtual void scanResult(const QRScanResult& result);
    // Codes in a still picture, in the order the search meets them.
    static std::vector<QRCodeFeature> recognizeImage(const platform::UIImage& image);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void scheduleFrame();
    void captureOnce();

    std::shared_ptr<QRScanAreaView> scanAreaView_;
    std::shared_ptr<platform::UIImageView> previewView_;
    platform::TaskId scanTask_ = 0;
};

}  // namespace Keelbase
