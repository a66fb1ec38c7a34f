#pragma once

#include <memory>

#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/kit/fields/CheckMarkView.hpp"
#include "tradehall/base/kit/views/hud/LoadingView.hpp"

namespace Tradehall {

// A spinner that turns in the middle and a checked cross badge in the
// top-right corner.
class VrDebugLoading : public platform::UIView, public LoadingAnimation, public MarkCheckable {
public:
    static constexpr platform::CGFloat kSpinnerSize = 50;
    static constexpr platform::CGFloat kMarkSize = 40;

    static std::shared_ptr<VrDebugLoading> create(const platform::CGRect& frame = {});
    explicit VrDebugLoading(const platform::CGRect& frame = {});

    std::shared_ptr<LoadingView> loadingView = LoadingView::create({0, 0, kSpinnerSize, kSpinnerSize});

    std::shared_ptr<CheckMarkView> checkMarkView() override;
    std::shared_ptr<LoadingView> loading() const override { return loadingView; }
    std::shared_ptr<platform::UIView> loadingHost() override { return shared_from_this(); }

    // Starts the spinner again on every pass.
    void layoutSubviews() override;

private:
    void setup();
    std::shared_ptr<CheckMarkView> checkMarkView_;
};

// The screen that shows the spinner sample.
class VrDebugLoadingVc : public platform::UIViewController {
public:
    static std::shared_ptr<VrDebugLoadingVc> create() { return std::make_shared<VrDebugLoadingVc>(); }

    std::shared_ptr<VrDebugLoading> loadingSample;

    void viewDidLoad() override;
};

}  // namespace Tradehall
