#pragma once

#include <memory>

#include "platform/animation/CAAnimation.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// The endless turn every spinner of the application uses.
std::shared_ptr<platform::CABasicAnimation> makeRotationAnimation();

// A small white arc of 315 degrees; turning its layer spins it. The arc is
// laid out for the bounds the view has when it is made.
class LoadingView : public platform::UIView {
public:
    static std::shared_ptr<LoadingView> create(const platform::CGRect& frame);
    explicit LoadingView(const platform::CGRect& frame);

    std::shared_ptr<platform::CAShapeLayer> animateLayer;
};

// A view that owns a spinner in `loading` and starts and ends it.
class LoadingAnimation {
public:
    virtual ~LoadingAnimation() = default;
    virtual std::shared_ptr<LoadingView> loading() const = 0;
    // The view the spinner is centred in.
    virtual std::shared_ptr<platform::UIView> loadingHost() = 0;

    virtual void startLoading(platform::CGSize size);
    virtual void endLoading();
};

}  // namespace Tradehall
