#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIView.hpp"

namespace platform {
class CAShapeLayer;
class UIBezierPath;
class UIGestureRecognizerDelegate;
class UITapGestureRecognizer;
}  // namespace platform

namespace Tradehall {

class EXHomeGuideBase;

// Where a step's bubble sits under its hole.
enum class GuideViewAliemnts { bottomLeft, bottomRight };

// A full-screen overlay for a step-by-step feature guide: it dims the screen,
// cuts one hole over the element being explained and shows that step's bubble
// under it. A tap (or the bubble's next button) moves on; after the last step,
// or on skip, the overlay fades out, tells its owner and removes itself.
// Remembering that a guide was shown is the owner's business.
class EXGuideMaskView : public platform::UIView {
public:
    // Whatever frame is given, the overlay covers the main screen.
    static std::shared_ptr<EXGuideMaskView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXGuideMaskView(const platform::CGRect& frame = platform::CGRect{});

    int countNum = 0;
    // One entry per step in each of these; holes and rectangles in screen coordinates.
    std::vector<std::shared_ptr<platform::UIBezierPath>> transparentPaths;
    std::vector<std::shared_ptr<EXHomeGuideBase>> viewItemArr;
    std::vector<GuideViewAliemnts> aliemnts;
    std::vector<platform::CGRect> transparentRects;
    std::vector<platform::UIEdgeInsets> transInsids;
    int clickIdx = 0;
    // False: the first tap ends the guide.
    bool isOneByOne = true;
    bool isGuding = false;
    // Runs once the overlay has faded away, skipped or completed.
    std::function<void()> guideCallback;

    const std::shared_ptr<platform::CAShapeLayer>& fillLayer();
    // The dimmed area: the full rectangle with the current hole, even-odd.
    const std::shared_ptr<platform::UIBezierPath>& overlayPath();

    // Appends a step whose hole is `rect` (screen coordinates) rounded by `cornerRadius`.
    void addItem(const std::shared_ptr<EXHomeGuideBase>& bubble, const platform::CGRect& rect,
                 GuideViewAliemnts aliment, platform::CGFloat cornerRadius = 4);
    // Appends a step whose hole is cut around `target` as it sits on screen now.
    void addItem(const std::shared_ptr<EXHomeGuideBase>& bubble, const platform::UIView& target,
                 GuideViewAliemnts aliment, platform::CGFloat cornerRadius = 4);
    // Cuts the first hole and shows the first bubble; false (nothing shown)
    // when there are no steps or the step lists differ in length.
    bool startGuide();

    virtual void setupMask();
    // Shows the bubble of step `index`; an index outside the steps shows nothing.
    virtual void showItem(int index);
    void tapClickMask();
    // Fades out, then tells the owner and removes the overlay; later calls do nothing.
    void dismiss();
    bool isDismissing() const { return dismissing_; }

private:
    int stepCount() const;
    void cutHole(int index);

    std::shared_ptr<platform::CAShapeLayer> fillLayer_;
    std::shared_ptr<platform::UIBezierPath> overlayPath_;
    std::shared_ptr<platform::UITapGestureRecognizer> tap_;
    std::shared_ptr<platform::UIGestureRecognizerDelegate> tapFilter_;
    bool dismissing_ = false;
};

}  // namespace Tradehall
