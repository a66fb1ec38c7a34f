#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

// Where the popover sits relative to the point it points at. Raw values are fixed.
enum class EXPopoverType : int {
    up = 0,     // above the point, arrow on the bottom edge
    down = 1,   // below the point, arrow on the top edge
    left = 2,   // left of the point, arrow on the right edge
    right = 3,  // right of the point, arrow on the left edge
    auto_ = 4,  // below the source view, or above it when it does not fit
};
std::optional<EXPopoverType> EXPopoverTypeFromRawValue(int raw);

// The looks a blurred overlay can take.
enum class EXBlurEffectStyle { extraLight, light, dark };
struct EXBlurEffect {
    EXBlurEffectStyle style = EXBlurEffectStyle::light;
    bool operator==(const EXBlurEffect&) const = default;
};

// One setting of a popover; a list is applied in order, later entries winning.
class EXPopoverOption {
public:
    enum class Kind {
        arrowSize,
        animationIn,
        animationOut,
        cornerRadius,
        sideEdge,
        blackOverlayColor,
        overlayBlur,
        type,
        color,
        dismissOnBlackOverlayTap,
        showBlackOverlay,
        springDamping,
        initialSpringVelocity,
        sideOffset,
        verticalOffset,
        borderColor,
        ignoreFromViewHeight,
    };
    using Payload =
        std::variant<platform::CGSize, double, bool, platform::UIColorPtr, EXBlurEffectStyle, EXPopoverType>;

    static EXPopoverOption arrowSize(platform::CGSize size) { return {Kind::arrowSize, size}; }
    static EXPopoverOption animationIn(double seconds) { return {Kind::animationIn, seconds}; }
    static EXPopoverOption animationOut(double seconds) { return {Kind::animationOut, seconds}; }
    static EXPopoverOption cornerRadius(platform::CGFloat r) { return {Kind::cornerRadius, double(r)}; }
    static EXPopoverOption sideEdge(platform::CGFloat v) { return {Kind::sideEdge, double(v)}; }
    static EXPopoverOption blackOverlayColor(platform::UIColorPtr c) { return {Kind::blackOverlayColor, std::move(c)}; }
    static EXPopoverOption overlayBlur(EXBlurEffectStyle style) { return {Kind::overlayBlur, style}; }
    static EXPopoverOption type(EXPopoverType t) { return {Kind::type, t}; }
    static EXPopoverOption color(platform::UIColorPtr c) { return {Kind::color, std::move(c)}; }
    static EXPopoverOption dismissOnBlackOverlayTap(bool on) { return {Kind::dismissOnBlackOverlayTap, on}; }
    static EXPopoverOption showBlackOverlay(bool on) { return {Kind::showBlackOverlay, on}; }
    static EXPopoverOption springDamping(platform::CGFloat v) { return {Kind::springDamping, double(v)}; }
    static EXPopoverOption initialSpringVelocity(platform::CGFloat v) {
        return {Kind::initialSpringVelocity, double(v)};
    }
    static EXPopoverOption sideOffset(platform::CGFloat v) { return {Kind::sideOffset, double(v)}; }
    static EXPopoverOption verticalOffset(platform::CGFloat v) { return {Kind::verticalOffset, double(v)}; }
    static EXPopoverOption borderColor(platform::UIColorPtr c) { return {Kind::borderColor, std::move(c)}; }
    static EXPopoverOption ignoreFromViewHeight(bool on) { return {Kind::ignoreFromViewHeight, on}; }

    Kind kind() const { return kind_; }
    const Payload& payload() const { return payload_; }
    // Colours compare by their components.
    bool operator==(const EXPopoverOption& other) const;

private:
    EXPopoverOption(Kind kind, Payload payload) : kind_(kind), payload_(std::move(payload)) {}
    Kind kind_;
    Payload payload_;
};

// The kit's bubble: a caller's content view in a rounded shape with an arrow
// pointing at a source view or a point, over an optional dimming overlay. It
// grows out of its arrow when shown and shrinks back into it when dismissed.
class EXPopover : public platform::UIView {
public:
    using Handler = std::function<void()>;

    static std::shared_ptr<EXPopover> create();
    static std::shared_ptr<EXPopover> create(Handler showHandler, Handler dismissHandler);
    static std::shared_ptr<EXPopover> create(const std::optional<std::vector<EXPopoverOption>>& options,
                                             Handler showHandler, Handler dismissHandler);

    // Ready-made lists for trading screens, built anew on each read.
    static std::vector<EXPopoverOption> commonTradePopOption();
    static std::vector<EXPopoverOption> upTradePopOption();

    platform::CGSize arrowSize{16, 10};
    double animationIn = 0.6;
    double animationOut = 0.3;
    platform::CGFloat cornerRadius = 6;
    platform::CGFloat sideEdge = 20;
    EXPopoverType popoverType = EXPopoverType::down;
    platform::UIColorPtr blackOverlayColor;
    std::optional<EXBlurEffect> overlayBlur;
    platform::UIColorPtr popoverColor;
    bool dismissOnBlackOverlayTap = true;
    bool showBlackOverlay = true;
    bool highlightFromView = false;
    platform::CGFloat highlightCornerRadius = 0;
    platform::CGFloat springDamping = 0.7;
    platform::CGFloat initialSpringVelocity = 3;
    platform::CGFloat sideOffset = 6;
    platform::CGFloat verticalOffset = 0;
    platform::UIColorPtr borderColor;
    bool ignoreHeight = false;
    platform::CGFloat margin = 0;
    Handler willShowHandler;
    Handler willDismissHandler;
    Handler didShowHandler;
    Handler didDismissHandler;

    const std::shared_ptr<platform::UIControl>& blackOverlay() const { return blackOverlay_; }
    // What dismissal falls back to without a dismissal handler: posts "EXSheetDissmissed".
    static const Handler& willDismissHandlerDefault();

    void showAsDialog(const platform::UIViewPtr& contentView);
    void showAsDialog(const platform::UIViewPtr& contentView, const platform::UIViewPtr& inView);
    void show(const platform::UIViewPtr& contentView, const platform::UIViewPtr& fromView);
    void show(const platform::UIViewPtr& contentView, const platform::UIViewPtr& fromView,
              const platform::UIViewPtr& inView);
    void show(const platform::UIViewPtr& contentView, platform::CGPoint point);
    void show(const platform::UIViewPtr& contentView, platform::CGPoint point, const platform::UIViewPtr& inView);
    virtual void dismiss();

    // The outline the popover fills (and strokes when it has a border), in its own coordinates.
    std::shared_ptr<platform::UIBezierPath> outlinePath() const;
    // Where the arrow tip was placed, in the container's coordinates.
    std::optional<platform::CGPoint> arrowShowPoint() const { return arrowShowPoint_; }

    void layoutSubviews() override;
    void draw(const platform::CGRect& rect) override;
    bool accessibilityPerformEscape() override;

    EXPopover();

private:
    void applyOptions(const std::vector<EXPopoverOption>& options);
    void addHighlightLayer(const platform::UIViewPtr& fromView, const platform::UIViewPtr& inView);
    void present();
    void createPopover();

    std::shared_ptr<platform::UIControl> blackOverlay_;
    std::weak_ptr<platform::UIView> containerView_;
    platform::UIViewPtr contentView_;
    std::optional<platform::CGPoint> arrowShowPoint_;
    // Kept from the layout for drawing: the tip in the popover and the frame's x in the container.
    platform::CGPoint arrowTip_{};
    platform::CGFloat frameX_ = 0;
    std::uint64_t overlayTapAction_ = 0;
};

}  // namespace Keelbase
