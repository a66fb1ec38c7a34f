/*
 * Draws a white open arc as a spinner and turns it by rotating the layer of the whole view. The
 * arc's path is set once, in the constructor, so starting and ending touch only the animation and
 * the view's place in the tree. Both ends of the turn use the key "rotate", which must stay the
 * same in each.
 */
#include "tradehall/base/kit/views/hud/LoadingView.hpp"

#include <cfloat>
#include <numbers>

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"

namespace Tradehall {

std::shared_ptr<platform::CABasicAnimation> makeRotationAnimation() {
    auto animation = platform::CABasicAnimation::animation("transform.rotation.z");
    // 2π is the same angle as 0, so each one-second turn joins the next without a jump.
    animation->toValue = platform::AnimationValue(2 * std::numbers::pi);
    animation->duration = 1;
    animation->repeatCount = FLT_MAX;
    animation->fillMode = platform::CAAnimation::FillMode::Forwards;
    return animation;
}

std::shared_ptr<LoadingView> LoadingView::create(const platform::CGRect& frame) {
    return std::make_shared<LoadingView>(frame);
}

LoadingView::LoadingView(const platform::CGRect& frame)
    : platform::UIView(frame), animateLayer(platform::CAShapeLayer::layer()) {
    animateLayer->setLineWidth(2);
    animateLayer->setStrokeColor(platform::UIColor::whiteColor());
    animateLayer->setFillColor(platform::UIColor::clearColor());
    const auto size = bounds().size;
    // For bounds of 40 by 40 the centre is (20, 20) and the radius 10. The sweep stops at 7π/4,
    // which leaves a gap of 45 degrees that makes the turning visible.
    auto arc = platform::UIBezierPath::bezierPathWithArcCenter({size.width / 2, size.height / 2}, size.width / 4, 0,
                                                               7 * std::numbers::pi / 4, true);
    animateLayer->setPath(arc->cgPath());
    layer()->addSublayer(animateLayer);
}

void LoadingAnimation::startLoading(platform::CGSize size) {
    auto spinner = loading();
    auto host = loadingHost();
    if (!spinner || !host) return;
    // The spinner joins the host before the constraints tie the two together, since constraints
    // need views in one tree.
    host->addSubview(spinner);
    constraints::makeConstraints(spinner, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(host);
        make.width().equalTo(size.width);
        make.height().equalTo(size.height);
    });
    spinner->layer()->addAnimation(makeRotationAnimation(), "rotate");
}

void LoadingAnimation::endLoading() {
    auto spinner = loading();
    if (!spinner) return;
    spinner->layer()->removeAnimationForKey("rotate");
    spinner->removeFromSuperview();
}

}  // namespace Tradehall
