/*
 * Builds a sample view with a spinner and a check mark badge, and the screen that centres it.
 * create makes the view and then runs setup, which pins the badge to the top-right corner; the
 * spinner is started later, from a layout pass.
 */
#include "tradehall/shell/devhub/VrDebugLoading.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

std::shared_ptr<VrDebugLoading> VrDebugLoading::create(const platform::CGRect& frame) {
    auto view = std::make_shared<VrDebugLoading>(frame);
    // setup uses shared_from_this, which works only once make_shared has returned, so it can't
    // move into the constructor.
    view->setup();
    return view;
}

VrDebugLoading::VrDebugLoading(const platform::CGRect& frame) : platform::UIView(frame) {}

std::shared_ptr<CheckMarkView> VrDebugLoading::checkMarkView() {
    if (!checkMarkView_) {
        // The view owns the badge, so the badge is handed only a weak reference back.
        auto self = std::dynamic_pointer_cast<VrDebugLoading>(shared_from_this());
        checkMarkView_ = CheckMarkView::create(CheckStyle::xMark, true, std::weak_ptr<MarkCheckable>(self));
    }
    return checkMarkView_;
}

void VrDebugLoading::setup() {
    auto mark = checkMarkView();
    addSubview(mark);
    auto self = shared_from_this();
    constraints::makeConstraints(mark, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self);
        make.right().equalTo(self);
        make.width().equalTo(kMarkSize);
        make.height().equalTo(kMarkSize);
    });
}

void VrDebugLoading::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Starting it again while it turns here would only pile up its
    // constraints and restart the turn at every pass.
    const bool turning = loadingView->superview().get() == this && loadingView->layer()->animationForKey("rotate");
    // Both conditions count: a spinner taken out of this view, or one whose "rotate" animation is
    // gone, is started again at the next pass.
    if (!turning) startLoading({kSpinnerSize, kSpinnerSize});
}

void VrDebugLoadingVc::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    setTitle("loading");
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    loadingSample = VrDebugLoading::create();
    loadingSample->setBackgroundColor(Keelbase::ThemeView::bgTab());
    view()->addSubview(loadingSample);
    auto root = view();
    constraints::makeConstraints(loadingSample, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(root);
        make.width().equalTo(200);
        make.height().equalTo(200);
    });
}

}  // namespace Tradehall
