#pragma once

#include <functional>
#include <memory>

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIActivityIndicatorView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

// A progress overlay laid over a host view: a centred rounded bezel holding a
// spinner, a text or a caller's view, shown and hidden with an animation.
//
//   auto hud = progresshud::ProgressHUD::showHUDAddedTo(view, true);
//   hud->label()->setText("Saving");
//   hud->hideAnimated(true, 2.0);
//
// Timing runs on the main queue: a grace time keeps short tasks from
// flashing the overlay, a minimum show time keeps it up long enough to be
// read, and a delayed hide is cancelled by the next show.
namespace progresshud {

using platform::CGFloat;
using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;
using platform::UIView;
using platform::UIViewPtr;

enum class ProgressHUDMode {
    indeterminate,  // a spinner above the optional text
    text,           // the text alone
    customView,     // the caller's view above the optional text
};

enum class ProgressHUDAnimation {
    fade,     // opacity only
    zoom,     // grows in from half size, shrinks out to half size
    zoomOut,  // shrinks in from one and a half times the size, grows out
    zoomIn,   // grows in from half size, grows out
};

enum class ProgressHUDBackgroundStyle {
    solidColor,
    // The platform draws no blur: without a colour of its own the bezel
    // takes a light translucent grey instead.
    blur,
};

// The rounded box behind the content.
class ProgressHUDBezelView : public UIView {
public:
    ProgressHUDBezelView();
    ProgressHUDBackgroundStyle style() const { return style_; }
    void setStyle(ProgressHUDBackgroundStyle style);
    const std::shared_ptr<platform::UIColor>& color() const { return color_; }
    void setColor(std::shared_ptr<platform::UIColor> color);
    CGFloat cornerRadius() const { return layer()->cornerRadius(); }
    void setCornerRadius(CGFloat radius);

private:
    void applyColor();
    ProgressHUDBackgroundStyle style_ = ProgressHUDBackgroundStyle::blur;
    std::shared_ptr<platform::UIColor> color_;
};

class ProgressHUD : public UIView {
public:
    // A hidden overlay sized to the host's bounds; not yet added to it.
    static std::shared_ptr<ProgressHUD> create(const UIViewPtr& host);
    // Adds a new overlay on top of the host and shows it.
    static std::shared_ptr<ProgressHUD> showHUDAddedTo(const UIViewPtr& host, bool animated);
    // How many times an overlay has appeared in this process: a watcher
    // (a test's screen checks) looks at one while it shows.
    static unsigned long appearances();
    // When this overlay last appeared, on the main clock.
    double shownAt() const { return shownAt_; }
    // The topmost overlay of the host that has not finished hiding.
    static std::shared_ptr<ProgressHUD> HUDForView(const UIViewPtr& host);
    // Hides (and, once hidden, removes) that overlay; false when there is none.
    static bool hideHUDForView(const UIViewPtr& host, bool animated);

    explicit ProgressHUD(const CGRect& frame);
    ~ProgressHUD() override;
    // The overlay itself is clear: its bezel draws.
    bool drawsOwnContent() const override { return false; }

    // --- Showing and hiding ---
    // Shows the overlay, after the grace time when one is set. Cancels a
    // delayed hide that is still waiting.
    void showAnimated(bool animated);
    // Hides the overlay, not before the minimum show time has passed.
    void hideAnimated(bool animated);
    // Hides after `delay` seconds unless shown again meanwhile.
    void hideAnimated(bool animated, double delay);

    // True from a show until its hide has finished.
    bool isShowing() const { return !finished_; }
    // True once the last hide has run to its end (also before the first show).
    bool isFinished() const { return finished_; }
    // True while a delayed hide waits.
    bool hasPendingHide() const;

    // Runs when a hide has finished (after removal from the host).
    std::function<void()> completionBlock;

    // --- Content ---
    ProgressHUDMode mode() const { return mode_; }
    void setMode(ProgressHUDMode mode);
    const UIViewPtr& customView() const { return customView_; }
    void setCustomView(UIViewPtr view);
    const std::shared_ptr<platform::UILabel>& label() const { return label_; }
    const std::shared_ptr<ProgressHUDBezelView>& bezelView() const { return bezel_; }
    // The spinner of the indeterminate mode.
    const std::shared_ptr<platform::UIActivityIndicatorView>& indicator() const { return indicator_; }

    // --- Settings ---
    ProgressHUDAnimation animationType = ProgressHUDAnimation::fade;
    bool removeFromSuperViewOnHide = false;
    // Seconds a show waits before the overlay appears; a hide before then shows nothing.
    double graceTime = 0;
    // Seconds the overlay stays up at least once it has appeared.
    double minShowTime = 0;
    // Seconds the show and hide animations take.
    double animationDuration = 0.3;

    // The bezel's centre relative to the host's centre.
    CGPoint offset() const { return offset_; }
    void setOffset(CGPoint offset);
    // Horizontal: bezel to host sides and content to bezel sides. Vertical:
    // bezel to host top and bottom, and above and below the content.
    CGFloat horizontalMargin() const { return horizontalMargin_; }
    void setHorizontalMargin(CGFloat margin);
    CGFloat verticalMargin() const { return verticalMargin_; }
    void setVerticalMargin(CGFloat margin);
    // Spacing between the spinner or custom view and the text.
    CGFloat contentSpacing() const { return contentSpacing_; }
    void setContentSpacing(CGFloat spacing);

    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    void showNow(bool animated);
    void hideNow(bool animated);
    void finish();
    void cancelTask(platform::TaskId& task);
    void updateContent();
    std::weak_ptr<ProgressHUD> weakSelf();
    platform::CGAffineTransform transformFor(bool appearing) const;

    std::shared_ptr<ProgressHUDBezelView> bezel_;
    std::shared_ptr<platform::UILabel> label_;
    std::shared_ptr<platform::UIActivityIndicatorView> indicator_;
    UIViewPtr customView_;
    ProgressHUDMode mode_ = ProgressHUDMode::indeterminate;
    CGPoint offset_;
    CGFloat horizontalMargin_ = 20;
    CGFloat verticalMargin_ = 20;
    CGFloat contentSpacing_ = 4;

    bool finished_ = true;
    bool visible_ = false;     // has appeared since the last show
    double shownAt_ = 0;       // clock time it appeared
    unsigned generation_ = 0;  // bumps on every show and hide; stale animation ends do nothing
    platform::TaskId graceTask_ = 0;
    platform::TaskId minShowTask_ = 0;
    platform::TaskId delayedHideTask_ = 0;
};

using ProgressHUDPtr = std::shared_ptr<ProgressHUD>;

}  // namespace progresshud
