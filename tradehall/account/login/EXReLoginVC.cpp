/*
 * Shows the saved account and prompts for a biometric check as soon as the view is built. A passed
 * check goes to the view model, which does the network login; a failed one only shows a message,
 * and the picture button starts the check again. When the model gives up or the user asks for
 * another account, leave closes the screen first and then opens the next login. The controller
 * adds a cancel button that closes the screen and resets the app to its logged-out root.
 */
#include "tradehall/account/login/EXReLoginVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tradehall/account/login/EXAccountActionVc.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

namespace {

// A device without the sensor and one with nothing enrolled share a text, since neither can run
// the check at all. Whatever has no case of its own, a lockout for example, reads as a plain
// failure.
std::string failureText(platform::LAError error) {
    switch (error) {
        case platform::LAError::UserCancel:
            return Keelbase::localized("login_tip_userCancelAuth");
        case platform::LAError::BiometryNotAvailable:
        case platform::LAError::BiometryNotEnrolled:
            return Keelbase::localized("login_tip_deviceNotAvailable");
        default:
            return Keelbase::localized("login_tip_authFail");
    }
}

// Climbs from the view through its superviews to the first one with a view controller. Null when
// there is none, which leave treats as nothing to dismiss.
std::shared_ptr<platform::UIViewController> owningController(const platform::UIView& view) {
    for (const platform::UIView* v = &view; v; v = v->superview().get()) {
        if (auto controller = v->viewController()) return controller;
    }
    return nullptr;
}

}  // namespace

// setUp uses shared_from_this, which works only once a shared_ptr owns the object, so it cannot
// run from the constructor.
std::shared_ptr<EXReLoginView> EXReLoginView::create() {
    auto view = std::make_shared<EXReLoginView>();
    view->setUp();
    return view;
}

EXReLoginView::EXReLoginView() = default;

std::string EXReLoginView::biometricType() {
    platform::LAContext context;
    platform::LAError error = platform::LAError::None;
    // The context knows its biometry type only after canEvaluatePolicy has run on it, so this call
    // has to come before the switch.
    if (!context.canEvaluatePolicy(&error)) return "0";
    switch (context.biometryType()) {
        case platform::LABiometryType::TouchID:
            return "1";
        case platform::LABiometryType::FaceID:
            return "2";
        case platform::LABiometryType::None:
        case platform::LABiometryType::Other:
            break;
    }
    return "0";
}

void EXReLoginView::setUp() {
    auto self = std::static_pointer_cast<EXReLoginView>(shared_from_this());
    headImgV->setImage(Keelbase::UIImageTheme::themeImageNamed("headportrait1"));
    accountLabel->setText(UserInfoEntity::sharedInstance()->userAccount);
    accountLabel->setFont(Keelbase::ThemeFont::H1Bold());
    accountLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleText->setFont(Keelbase::ThemeFont::HeadRegular());
    titleText->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleText->setTextAlignment(platform::NSTextAlignment::center);
    loginBtn->setTitle(Keelbase::localized("login_action_otherAccount"), platform::UIControlStateNormal);
    loginBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    loginBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
    const auto type = biometricType();
    if (type == "1" || type == "2") {
        titleText->setText(Keelbase::localized(type == "1" ? "safety_text_touchIdName" : "safety_text_faceIdName"));
        clickBtn->setImage(Keelbase::UIImageTheme::themeImageNamed(type == "1" ? "fingerprint" : "faceid"),
                           platform::UIControlStateNormal);
    }
    // The picture and the account label are constrained to each other, so both must be in the view
    // before either constraint is made. They form no loop: the label takes its vertical place from
    // the picture, the picture its horizontal place from the label.
    for (const auto& v :
         std::vector<std::shared_ptr<platform::UIView>>{headImgV, accountLabel, clickBtn, titleText, loginBtn})
        addSubview(v);
    constraints::makeConstraints(headImgV, [&](constraints::ConstraintMaker& make) {
        // The account sits 130 points below the top of the screen, the bar above this view included.
        make.top().equalTo(self).offset(130 - Keelbase::NAV_H());
        make.width().height().equalTo(28);
        make.right().equalTo(constraints::of(accountLabel).left()).offset(-8);
    });
    // A long address shrinks to stay between its picture and the screen's edge.
    accountLabel->setAdjustsFontSizeToFitWidth(true);
    accountLabel->setMinimumScaleFactor(0.5);
    constraints::makeConstraints(accountLabel, [&](constraints::ConstraintMaker& make) {
        make.centerY().equalTo(headImgV);
        // The picture and its gap take 28 + 8 = 36 points left of the label; moving the label
        // right by half of that centres the pair.
        make.centerX().equalTo(self).offset(18);
        // In a view 375 wide the label gets at most 375 - 68 = 307 points: it spans 52 to 359 and
        // the picture 16 to 44, which leaves 16 at each edge.
        make.width().lessThanOrEqualTo(self).offset(-2 * (16 + 18));
    });
    constraints::makeConstraints(clickBtn, [&](constraints::ConstraintMaker& make) {
        make.centerX().equalTo(self);
        make.centerY().equalTo(self).offset(-40);
        make.width().height().equalTo(64);
    });
    constraints::makeConstraints(titleText, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(clickBtn).bottom()).offset(30);
        make.left().right().equalTo(self);
    });
    constraints::makeConstraints(loginBtn, [&](constraints::ConstraintMaker& make) {
        make.bottom().equalTo(self).offset(-74);
        make.left().right().equalTo(self);
        make.height().equalTo(44);
    });
    std::weak_ptr<EXReLoginView> weak = self;
    // The view owns the model and the model keeps this callback, so a strong capture would keep
    // both alive for good.
    vm->onGaveUp = [weak] {
        if (auto v = weak.lock()) v->leave([] { EXAccountActionVc::present(false); });
    };
    clickBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto v = weak.lock()) v->startBiometricLogin();
        },
        platform::UIControlEventTouchUpInside);
    loginBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto v = weak.lock()) v->clickLoginBtn();
        },
        platform::UIControlEventTouchUpInside);
    // Comes last, so that onGaveUp and the buttons are in place before a result can arrive.
    startBiometricLogin();
}

void EXReLoginView::startBiometricLogin() {
    std::weak_ptr<EXReLoginView> weak = std::static_pointer_cast<EXReLoginView>(shared_from_this());
    platform::LAContext context;
    // The prompt can outlast the view; a result that comes after it is gone is dropped, with no
    // message and no login.
    context.evaluatePolicy(Keelbase::localized("login_action_oneClick"), [weak](bool success, platform::LAError e) {
        auto self = weak.lock();
        if (!self) return;
        if (!success) return EXLoginFlowUI::shared().showFail(failureText(e));
        self->vm->checkPassed();
    });
}

void EXReLoginView::clickLoginBtn() {
    leave([] { BusinessTools::presentLogin("1"); });
}

// Runs `then` once the screen is closed, or at once when it was not presented, so the next login
// opens either way. Opening it before the dismissal ends would present on top of a screen that is
// going away.
void EXReLoginView::leave(std::function<void()> then) {
    auto controller = owningController(*this);
    auto nav = controller ? controller->navigationController() : nullptr;
    // Inside a navigation controller it is that controller which was presented, so it is the one
    // to check and dismiss.
    auto presented = nav ? std::static_pointer_cast<platform::UIViewController>(nav) : controller;
    if (!presented || !presented->presentingViewController()) {
        if (then) then();
        return;
    }
    presented->dismissViewControllerAnimated(true, std::move(then));
}

// The first call also starts the biometric prompt, because creating the view does.
const std::shared_ptr<EXReLoginView>& EXReLoginVC::reLoginView() {
    if (!reLoginView_) reLoginView_ = EXReLoginView::create();
    return reLoginView_;
}

// Made on first use, since both setNavCustomV and viewDidLoad need the same button, whichever runs
// first.
const std::shared_ptr<platform::UIButton>& EXReLoginVC::cancelBtn() {
    if (!cancelBtn_) {
        cancelBtn_ = platform::UIButton::create({0, 0, 60, 32});
        cancelBtn_->setTitle(Keelbase::localized("common_text_btnCancel"), platform::UIControlStateNormal);
        cancelBtn_->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    }
    return cancelBtn_;
}

void EXReLoginVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(reLoginView());
    constraints::makeConstraints(reLoginView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    std::weak_ptr<EXReLoginVC> weak = std::static_pointer_cast<EXReLoginVC>(shared_from_this());
    cancelBtn()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->cancel();
        },
        platform::UIControlEventTouchUpInside);
}

void EXReLoginVC::setNavCustomV() {
    navCustomView()->popBtn()->setHidden(true);
    // A worded button: the bar's icon square would cut its title.
    navCustomView()->setRightModule({cancelBtn()}, 60, 32, false);
}

void EXReLoginVC::cancel() {
    auto nav = navigationController();
    auto presented = nav ? std::static_pointer_cast<platform::UIViewController>(nav) : shared_from_this();
    // The reset waits for the dismissal to end and captures nothing, so it does not depend on this
    // controller still being there.
    presented->dismissViewControllerAnimated(true, [] { BusinessTools::resetToRootAfterLogout(); });
}

}  // namespace Tradehall
