/*
 * Builds the title-and-arrow selector button, the stand-alone flipping arrow and the triangle
 * view. Buttons must come from create, because config uses shared_from_this, which needs a
 * shared_ptr owner and so cannot run in the constructor. In centred mode text goes on to
 * updateSubView, which turns the measured title into a width constraint and containerWidth_;
 * layoutSubviews later places the container and its parts from those values. A touch-down reaches
 * click through beginTracking and flips the arrow, and the sheet-dismissed notification resets it
 * through normalStyle.
 */
#include "swap/ui/EXSDirectionButton.hpp"

#include <numbers>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/misc/DirectionTriangles.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

using namespace platform;

// Checks the range before the cast, since casting 3 would give a value that has no enumerator. A
// raw 2 gives descending, while 3 or -1 gives an empty optional, which is distinct from the
// enumerator none (0).
std::optional<EXSDirectionActionType> exsDirectionActionType(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<EXSDirectionActionType>(raw);
}

std::shared_ptr<EXSDirectionButton> EXSDirectionButton::create(const CGRect& frame) {
    auto button = std::make_shared<EXSDirectionButton>(frame);
    button->config();
    return button;
}

// Prepares the arrow alone; the subviews, colours and sheet observer are added by config.
EXSDirectionButton::EXSDirectionButton(const CGRect& frame) : UIControl(frame) {
    imageView = UIImageView::create();
    imageView->setImage(svg_themeImageNamed("coins_drop_down"));
}

// Made on first use, which must come after a shared_ptr owns the button, because the tap handler
// takes a weak reference to it. A strong one would form a cycle, as the button owns this child.
const std::shared_ptr<UIButton>& EXSDirectionButton::indicatorBtn() {
    if (!indicatorBtn_) {
        indicatorBtn_ = UIButton::buttonWithType(UIButtonType::custom);
        const auto image = svg_themeImageNamed("public_instructions");
        indicatorBtn_->setImage(image, UIControlStateNormal);
        indicatorBtn_->setImage(image, UIControlStateHighlighted);
        // The order is top, left, bottom, right. The 20 on the right is a starting value that
        // layoutSubviews cuts back where it would cover the title.
        Keelbase::setEnlargeEdgeWithTop(*indicatorBtn_, 10, 10, 10, 20);
        indicatorBtn_->setHidden(true);
        std::weak_ptr<EXSDirectionButton> weak = std::static_pointer_cast<EXSDirectionButton>(shared_from_this());
        indicatorBtn_->addTarget(
            [weak](UIControl&, const UIEvent*) {
                if (auto self = weak.lock()) self->indicatorClick();
            },
            UIControlEventTouchUpInside);
    }
    return indicatorBtn_;
}

void EXSDirectionButton::config() {
    alighment = EXSHorizontalMargin::marginLeft;
    addSubview(container);
    setBackgroundColor(Keelbase::ThemeView::bg());
    container->setBackgroundColor(Keelbase::ThemeView::bg());
    container->addSubview(indicatorBtn());
    container->addSubview(titleLabel);
    container->addSubview(imageView);
    Keelbase::secondaryRegular(*titleLabel);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    NotificationCenter::defaultCenter().addObserver<EXSDirectionButton>(
        std::static_pointer_cast<EXSDirectionButton>(shared_from_this()),
        Keelbase::KeelbaseAlert::sheetDismissedNotification,
        [](EXSDirectionButton& self, const Notification&) { self.normalStyle(); });
}

// Showing the button moves the title's start from paddingleftRight to kIndicatorTitleInset. In
// centred mode set this before calling text, which measures the width with the flag as it then
// stands.
void EXSDirectionButton::setShowIndcator(bool show) {
    showIndcator_ = show;
    indicatorBtn()->setHidden(!show);
    setNeedsLayout();
}

CGFloat EXSDirectionButton::text(const std::string& content) {
    titleLabel->setText(content);
    // Must be set before updateSubView runs, which otherwise returns 50 and makes no constraint.
    titleSet_ = true;
    if (alighment == EXSHorizontalMargin::marginCenter) {
        reloayTilteImage();
        return updateSubView();
    }
    setNeedsDisplay();
    setNeedsLayout();
    return 50;
}

// Switches layoutSubviews to keeping the arrow right behind the title instead of at the
// container's right edge.
void EXSDirectionButton::reloayTilteImage() {
    centredTitle_ = true;
    setNeedsLayout();
}

CGFloat EXSDirectionButton::updateSubView() {
    if (!titleSet_) return 50;
    const CGFloat w = Keelbase::textSizeWithFont(titleLabel->text(), titleLabel->font(), Keelbase::Device_W(),
                                                 NSStringDrawingUsesLineFragmentOrigin)
                          .width;
    // The information button takes the title's left padding when shown.
    const CGFloat titleX = showIndcator_ ? kIndicatorTitleInset : paddingleftRight;
    // With the default sizes a title 60 wide gives 60 + 6 + 6 + 8 + 10 = 90, or 113 when the
    // information button raises titleX to 29.
    const CGFloat W = w + titleX + paddingleftRight + lableRightmargin + imageW;
    containerWidth_ = W;
    // Later titles change the constant of the one constraint; adding a second would leave two
    // widths competing.
    if (widthConstraint_) {
        widthConstraint_->setConstant(W);
    } else {
        widthConstraint_ = widthAnchor().constraintEqualToConstant(W);
        // An owner that pins both edges keeps its width; the title then sits centred in it.
        widthConstraint_->setPriority(UILayoutPriorityRequired - 1);
        // Activated after the priority is lowered, since UIKit does not let an installed
        // constraint go from required to optional.
        widthConstraint_->setActive(true);
    }
    setNeedsLayout();
    return W;
}

// Right placement lives in placeRight_ and leaves alighment alone, so text still returns 50 for
// it. When centre and right have both been asked for, layoutSubviews centres.
void EXSDirectionButton::setAlighment(EXSHorizontalMargin margin) {
    if (margin == EXSHorizontalMargin::marginCenter) alighment = EXSHorizontalMargin::marginCenter;
    if (margin == EXSHorizontalMargin::marginRight) placeRight_ = true;
    setNeedsLayout();
}

void EXSDirectionButton::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGSize size = bounds().size;
    const CGFloat titleX = showIndcator_ ? kIndicatorTitleInset : paddingleftRight;
    const CGFloat titleH = titleLabel->intrinsicContentSize().height;
    const CGFloat titleW = titleLabel->intrinsicContentSize().width;
    CGRect box{0, 0, size.width, size.height};
    if (centredTitle_ || alighment == EXSHorizontalMargin::marginCenter || placeRight_) {
        const CGFloat natural = centredTitle_ ? titleX + titleW + lableRightmargin + imageW + paddingleftRight
                                              : titleX + titleW + imageW + paddingleftRight;
        CGFloat width = containerWidth_.value_or(natural);
        if (width > size.width) width = size.width;
        // In bounds 200 wide, a container of 90 starts at x 55 when centred and at 110 when placed
        // right. The clamp above keeps x from going negative in narrow bounds.
        box = {placeRight_ && alighment != EXSHorizontalMargin::marginCenter ? size.width - width
                                                                             : (size.width - width) / 2,
               0, width, size.height};
    }
    container->setFrame(box);
    indicatorBtn()->setFrame({kIndicatorX, (size.height - kIndicatorSize) / 2, kIndicatorSize, kIndicatorSize});
    // With the 90-wide example the title spans 6 to 66 and the arrow 74 to 84, leaving the right
    // padding of 6. In the other branch the arrow holds to the right edge and the title gets the
    // space up to it, never less than zero.
    if (centredTitle_) {
        titleLabel->setFrame({titleX, (size.height - titleH) / 2, titleW, titleH});
        imageView->setFrame({titleX + titleW + lableRightmargin, (size.height - imageW) / 2, imageW, imageW});
    } else {
        const CGFloat arrowX = box.size.width - paddingleftRight - imageW;
        titleLabel->setFrame({titleX, (size.height - titleH) / 2, std::max<CGFloat>(0, arrowX - titleX), titleH});
        imageView->setFrame({arrowX, (size.height - imageW) / 2, imageW, imageW});
    }
    // The information button's touch ends where the title starts: the words
    // are the menu's, wherever the title sits for the text it shows.
    if (showIndcator_) {
        const auto& info = *indicatorBtn();
        const CGRect reach = Keelbase::enlargedRect(info);
        const CGRect own = info.bounds();
        // The information button ends at 10 + 15 = 25 and the title starts at 29, so the gap is 4
        // and the initial reach of 20 is cut to 4. On the next pass the reach equals the gap and
        // nothing is set again.
        const CGFloat gap = std::max<CGFloat>(0, titleLabel->frame().minX() - info.frame().maxX());
        if (reach.maxX() - own.maxX() > gap)
            Keelbase::setEnlargeEdgeWithTop(*indicatorBtn(), own.minY() - reach.minY(), own.minX() - reach.minX(),
                                            reach.maxY() - own.maxY(), gap);
    }
}

void EXSDirectionButton::animateArrow(bool up) {
    std::weak_ptr<UIImageView> arrow = imageView;
    UIViewAnimation::animate(kArrowAnimation, [arrow, up] {
        if (auto view = arrow.lock())
            view->setTransform(up ? CGAffineTransform::rotation(std::numbers::pi) : CGAffineTransform::identity());
    });
}

// The arrow turns by the stored isChecked while the new state comes from the argument, so pass the
// current isChecked, as beginTracking does, to keep the two in step.
void EXSDirectionButton::click(bool check) {
    animateArrow(!isChecked);
    isChecked = !check;
}

bool EXSDirectionButton::beginTracking(const UITouch&, const UIEvent*) {
    if (arrowAnimator) click(isChecked);
    // Returning true keeps the touch tracked, so the owner's touch-up action can still fire.
    return true;
}

// Sets the closed state rather than toggling, so a button that was not open stays as it is when
// some other sheet closes.
void EXSDirectionButton::normalStyle() {
    isChecked = false;
    animateArrow(false);
}

void EXSDirectionButton::indicatorClick() {
    if (btnClickBlock) btnClickBlock();
}

// --- stand-alone arrow ---

void EXDropImageView::setSubView() {
    imageView = UIImageView::create();
    imageView->setImage(svg_themeImageNamed("coins_drop_down"));
    addSubview(imageView);
    std::weak_ptr<EXDropImageView> weak = std::static_pointer_cast<EXDropImageView>(shared_from_this());
    addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->click();
    }));
    setUserInteractionEnabled(true);
}

void EXDropImageView::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    const auto image = imageView->image();
    const CGSize natural = image ? image->size() : CGSize{10, 10};
    const CGSize size = bounds().size;
    // Bounds and centre are set instead of the frame, because the arrow may be rotated and a frame
    // is not meaningful under a transform.
    imageView->setBounds({0, 0, natural.width, natural.height});
    imageView->setCenter({size.width / 2, size.height / 2});
}

void EXDropImageView::click() {
    setUserInteractionEnabled(false);
    open = !open;
    const bool up = open;
    std::weak_ptr<EXDropImageView> weak = std::static_pointer_cast<EXDropImageView>(shared_from_this());
    UIViewAnimation::animate(EXSDirectionButton::kArrowAnimation, [weak, up] {
        auto self = weak.lock();
        if (!self) return;
        self->imageView->setTransform(up ? CGAffineTransform::rotation(std::numbers::pi)
                                         : CGAffineTransform::identity());
        self->setUserInteractionEnabled(true);
    });
    // Receives the state already flipped above: the first tap reports true, the second false.
    if (openBlock) openBlock(open);
}

// --- triangle ---

std::shared_ptr<EXSDirectionTriangle> EXSDirectionTriangle::create(const CGRect& frame) {
    return std::make_shared<EXSDirectionTriangle>(frame);
}

EXSDirectionTriangle::EXSDirectionTriangle(const CGRect& frame)
    : Keelbase::DirectionTriangleView(frame, Keelbase::ThemeView::bgIcon()) {}

}  // namespace Swap
