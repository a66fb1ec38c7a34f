/*
 * Runs the gesture pattern screens: drawing a new pattern, drawing it again to confirm, and
 * unlocking with it. A finished drawing reaches gpView, which goes by the screen's type: it hands
 * the pattern on through confirmGesturesBlock, registers it, or tries to unlock. The unlock's
 * answer comes back as unlockAccepted or unlockRefused, and the fifth refusal ends in lockOut.
 * View and screen share one vm, whose weak vc leads back to the screen, so create must wire both
 * before a drawing can have any effect. The failure count, gesturesPassword and quickToken live in
 * XUserDefault and outlast the screen.
 */
#include "tradehall/security/GestureValidationVC.hpp"

#include <algorithm>

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetError.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXAccountScreens.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {

namespace {

// False without a key window as well. The set-up and cancel paths use it to decide whether they
// may go back and reset to the root.
bool rootIsNavigation() {
    auto window = platform::UIApplication::shared().keyWindow();
    return window && std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
}

// Reads the stored count without ever throwing: "3" gives 3, while "", "3x", "-2" and a number too
// large for long long all give 0.
long long counterValue(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long n = std::stoll(text, &used);
        return used == text.size() && n >= 0 ? n : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Stored as text under the key the view's constructor reads, so a newly made view goes on counting
// where the last one stopped.
void saveCounter(const std::string& value) {
    (void)XUserDefault::setObject(platform::Value(value), "passwordErrorNum");
}

}  // namespace

std::string GestureValidationView::maskedAccount(const std::string& account) {
    // An address is masked as the login and the security screens mask it.
    if (account.find('@') != std::string::npos) return Keelbase::desensitizedMail(account);
    // Cuts at grapheme boundaries, so a character of several bytes is starred or kept as a whole
    // and never split.
    const auto bounds = platform::TextUnits::graphemeBoundaries(account);
    std::vector<std::string> characters;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        characters.push_back(account.substr(bounds[i], bounds[i + 1] - bounds[i]));
    const auto count = static_cast<long>(characters.size());
    if (count < 3) return account;
    // The first two and the last two characters stay. For 13800138000 the count is 11 and end is
    // 9, so indexes 2 to 8 become stars: 13*******00.
    long end = count - 2;
    for (long i = count - 1; i >= 0; --i) {
        if (characters[static_cast<std::size_t>(i)] == "@") {
            end = i;
            break;
        }
    }
    // With four characters or fewer nothing lies between the kept ends, so the text comes back as
    // it is; 12345 is the shortest form that changes, to 12*45.
    if (end <= 2) return account;
    std::string out;
    for (long i = 0; i < count; ++i)
        out += i >= 2 && i < end ? std::string("*") : characters[static_cast<std::size_t>(i)];
    return out;
}

// setUp calls shared_from_this, which does not work inside a constructor, so it runs once
// make_shared has finished.
std::shared_ptr<GestureValidationView> GestureValidationView::create() {
    auto view = std::make_shared<GestureValidationView>();
    view->setUp();
    return view;
}

GestureValidationView::GestureValidationView() : gHGPasswordView(Keelbase::GHGPasswordView::create({0, 0, 255, 255})) {
    const auto saved = XUserDefault::string("passwordErrorNum");
    passwordErrorNum = saved ? *saved : "0";
}

void GestureValidationView::setUp() {
    auto self = std::static_pointer_cast<GestureValidationView>(shared_from_this());
    setBackgroundColor(Keelbase::ThemeView::bg());
    headImgV->setImage(Keelbase::UIImageTheme::themeImageNamed("headportrait1"));
    accountLabel->setFont(Keelbase::ThemeFont::H2Medium());
    accountLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    accountLabel->setTextAlignment(platform::NSTextAlignment::center);
    accountLabel->setText(maskedAccount(XUserDefault::string("mobileNumber").value_or("")));
    promptLabel->setText(securityText("safety_text_gesturePassword"));
    promptLabel->setFont(Keelbase::ThemeFont::H1Bold());
    promptLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    promptLabel->setTextAlignment(platform::NSTextAlignment::center);
    promptDetailLabel->setText(securityText("safety_action_setGesturePassword"));
    promptDetailLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    promptDetailLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    promptDetailLabel->setTextAlignment(platform::NSTextAlignment::center);
    loginBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    loginBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
    gHGPasswordView->setBackgroundColor(Keelbase::ThemeView::bg());
    gHGPasswordView->gpviewDelegate = self;
    actionButton->titleLabel()->setFont(platform::UIFont::systemFontOfSize(16, platform::UIFontWeight::medium));
    actionButton->setTitle(securityText("safety_action_faceIdNextTime"), platform::UIControlStateNormal);
    actionButton->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    // actionButton is left out here; setType adds and removes it, since it belongs to loginSet
    // alone.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{headImgV, accountLabel, promptLabel,
                                                                        promptDetailLabel, gHGPasswordView, loginBtn})
        addSubview(v);

    constraints::makeConstraints(headImgV, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(40);
        make.centerX().equalTo(self);
        make.width().height().equalTo(56);
    });
    constraints::makeConstraints(accountLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(headImgV).bottom()).offset(12);
        make.left().right().equalTo(self).inset(10);
    });
    constraints::makeConstraints(promptLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(40);
        make.left().right().equalTo(self).inset(10);
    });
    constraints::makeConstraints(promptDetailLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(promptLabel).bottom()).offset(10);
        make.left().right().equalTo(self).inset(10);
    });
    constraints::makeConstraints(loginBtn, [&](constraints::ConstraintMaker& make) {
        make.centerX().equalTo(self);
        make.bottom().equalTo(self).offset(-(155 + EXAppUIDefines::bottomSafeAreaInset()));
        make.height().equalTo(44);
    });
    // The view holds both buttons, so their handlers must not hold the view strongly. The two
    // share one handler, and clickLoginBtn tells them apart by type_.
    std::weak_ptr<GestureValidationView> weak = self;
    for (const auto& button : {loginBtn, actionButton}) {
        button->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto v = weak.lock()) v->clickLoginBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    // Gives gHGPasswordView its first constraints, which setUp does not make itself. vm is still
    // empty at this point, so the part about the cancel button is skipped until applyType calls
    // setType again.
    setType(type_);
}

// Can be called repeatedly: visibility is set both ways, the pattern's constraints are remade, and
// actionButton is added or removed as needed.
void GestureValidationView::setType(GestureValidationType type) {
    type_ = type;
    auto self = std::static_pointer_cast<GestureValidationView>(shared_from_this());
    const bool unlock = type == GestureValidationType::login;
    headImgV->setHidden(!unlock);
    accountLabel->setHidden(!unlock);
    promptLabel->setHidden(unlock);
    promptDetailLabel->setHidden(unlock);
    const bool confirming = type == GestureValidationType::EnterAgain || type == GestureValidationType::loginSetAgain;
    promptDetailLabel->setText(
        securityText(confirming ? "safety_action_confrimGesturePassword" : "safety_action_setGesturePassword"));
    loginBtn->setHidden(!unlock);
    if (unlock) loginBtn->setTitle(securityText("login_action_otherAccount"), platform::UIControlStateNormal);
    // The pattern hangs below the label that is visible for this type. Constraints are remade and
    // not added to, or a change of type would leave it tied to both labels.
    const auto above = unlock ? accountLabel : promptDetailLabel;
    constraints::remakeConstraints(gHGPasswordView, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(above).bottom()).offset(65);
        make.left().right().equalTo(self).inset(width_left);
        make.height().equalTo(constraints::of(gHGPasswordView).width());
    });
    if (type == GestureValidationType::loginSet) {
        // The button must be in the view before it is constrained against it, and a second call
        // with the same type must not add it again.
        if (!actionButton->superview()) addSubview(actionButton);
        constraints::remakeConstraints(actionButton, [&](constraints::ConstraintMaker& make) {
            make.centerX().equalTo(self);
            make.top().equalTo(constraints::of(gHGPasswordView).bottom()).offset(90);
            make.height().equalTo(44);
        });
    } else if (actionButton->superview()) {
        actionButton->removeFromSuperview();
    }
    if (auto screen = vm ? vm->vc.lock() : nullptr)
        screen->cancelBtn()->setHidden(type == GestureValidationType::loginSet ||
                                       type == GestureValidationType::loginSetAgain);
}

// Goes by the screen's type, not the view's own type_. The returned state is what the pattern
// shows next; without a screen the drawing has no effect.
Keelbase::NodeState GestureValidationView::gpView(Keelbase::GHGPasswordView&, const std::string& pattern) {
    auto screen = vm ? vm->vc.lock() : nullptr;
    if (!screen) return Keelbase::NodeState::normal;
    switch (screen->type) {
        case GestureValidationType::input:
        case GestureValidationType::loginSet:
            // A pattern string of four characters is refused and one of five is taken.
            if (pattern.size() > 4) {
                Keelbase::KeelbaseAlert::showSuccess(securityText("safety_action_confrimGesturePassword"));
                // Stored before the block runs, so the block finds the same pattern in code as in
                // its argument.
                screen->code = pattern;
                if (screen->confirmGesturesBlock) screen->confirmGesturesBlock(pattern);
            } else {
                Keelbase::KeelbaseAlert::showFail(securityText("common_tip_gestureLimitPoint"));
            }
            return Keelbase::NodeState::normal;
        case GestureValidationType::EnterAgain:
        case GestureValidationType::loginSetAgain:
            // code holds the first drawing, handed over by whoever opened this screen. On a
            // mismatch nothing is sent and code stays, so the person can draw again.
            if (pattern != screen->code) {
                Keelbase::KeelbaseAlert::showFail(securityText("login_tip_gestureNotMatch"));
                return Keelbase::NodeState::warning;
            }
            screen->sendGestDatasAfterLogin(screen->type == GestureValidationType::loginSetAgain);
            return Keelbase::NodeState::normal;
        case GestureValidationType::login:
            // An empty drawing is ignored, so it costs none of the tries.
            if (pattern.empty()) return Keelbase::NodeState::normal;
            screen->gestLogin(pattern);
            // The drawing stays until the exchange has answered.
            return Keelbase::NodeState::selected;
    }
    return Keelbase::NodeState::normal;
}

void GestureValidationView::unlockAccepted() {
    passwordErrorNum = "0";
    saveCounter(passwordErrorNum);
    gHGPasswordView->setNodeState(Keelbase::NodeState::normal);
}

// Counts one failed unlock. From "0" the message is given 4 and "1" is stored; from "3" it is
// given 1 and "4" is stored. The next refusal finds 4 and locks out without counting further, as
// lockOut sets the count back to "0".
void GestureValidationView::unlockRefused() {
    const long long n = counterValue(passwordErrorNum);
    if (n >= 4) {
        gHGPasswordView->setNodeState(Keelbase::NodeState::warning);
        if (auto screen = vm ? vm->vc.lock() : nullptr) screen->lockOut();
        return;
    }
    // Uses the count from before the increment below; moving this after it would announce one try
    // too few.
    Keelbase::KeelbaseAlert::showFail(
        Keelbase::formatWithArguments(securityText("common_tip_gestureTime"), {std::to_string(4 - n)}));
    passwordErrorNum = std::to_string(n + 1);
    saveCounter(passwordErrorNum);
    gHGPasswordView->setNodeState(Keelbase::NodeState::warning);
}

// For unlocking, the login is presented from the callback of leave, once this screen has gone; for
// the other types the tap just goes back.
void GestureValidationView::clickLoginBtn() {
    auto screen = vm ? vm->vc.lock() : nullptr;
    if (!screen) return;
    if (type_ != GestureValidationType::login) return popBack(*screen, true);
    screen->leave([] { BusinessTools::presentLogin("1"); });
}

// The screen owns vm and vm points back weakly, so the two do not keep each other alive. This
// cannot be done in the constructor, where no shared pointer to the screen exists yet.
std::shared_ptr<GestureValidationVC> GestureValidationVC::create() {
    auto screen = std::make_shared<GestureValidationVC>();
    screen->vm->vc = screen;
    screen->gestureValidationView()->vm = screen->vm;
    return screen;
}

// type is a plain field: setting it does not redraw the view, so applyType has to follow.
std::shared_ptr<GestureValidationVC> GestureValidationVC::create(GestureValidationType type) {
    auto screen = create();
    screen->type = type;
    screen->applyType();
    return screen;
}

GestureValidationVC::GestureValidationVC() = default;

// Made on first use, because setType can ask for it before viewDidLoad or setNavCustomV does; all
// of them must get the same button.
const std::shared_ptr<platform::UIButton>& GestureValidationVC::cancelBtn() {
    if (!cancelBtn_) {
        cancelBtn_ = platform::UIButton::create({0, 0, 44, 44});
        cancelBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("login_close"), platform::UIControlStateNormal);
    }
    return cancelBtn_;
}

// create already asks for this view in order to give it vm, well before viewDidLoad puts it into
// contentView.
const std::shared_ptr<GestureValidationView>& GestureValidationVC::gestureValidationView() {
    if (!gestureValidationView_) gestureValidationView_ = GestureValidationView::create();
    return gestureValidationView_;
}

void GestureValidationVC::applyType() {
    gestureValidationView()->setType(type);
}

void GestureValidationVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(gestureValidationView());
    constraints::makeConstraints(gestureValidationView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    std::weak_ptr<GestureValidationVC> weak = std::static_pointer_cast<GestureValidationVC>(shared_from_this());
    cancelBtn()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->clickCancelBtn();
        },
        platform::UIControlEventTouchUpInside);
    // Applied again because type may have been set on a screen made by the plain create, where the
    // view has not yet followed it.
    applyType();
}

// With popBtn hidden, cancelBtn takes its place on the left; setType hides that one too for the
// two types used after login.
void GestureValidationVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    navCustomView()->popBtn()->setHidden(true);
    setLeftModule({cancelBtn()}, false);
}

void GestureValidationVC::sendGestDatasAfterLogin(bool isLoginSet) {
    // The set-up after a login uses the stored quickToken, or an empty string when there is none;
    // the other uses the gesToken given to this screen.
    const std::string token = isLoginSet ? XUserDefault::string("quickToken").value_or("") : gesToken;
    std::weak_ptr<GestureValidationVC> weak = std::static_pointer_cast<GestureValidationVC>(shared_from_this());
    vm->registerPattern(token, code, isLoginSet, [weak] {
        auto self = weak.lock();
        if (!self) return;
        (void)XUserDefault::setObject(platform::Value(self->code), "gesturesPassword");
        // The profile then carries the exchange's note of the lock.
        GestureValidationVM::refreshUser();
        // Taken before the completion runs: once that has popped this screen, the screen no longer
        // leads to its navigation controller.
        auto nav = self->navigationController();
        if (self->confirmGesturesCompleteBlock) self->confirmGesturesCompleteBlock();
        if (rootIsNavigation()) {
            // Once the completion has taken this screen off, going back
            // once more leaves the screen that opened the flow.
            const auto stack = nav ? nav->viewControllers() : decltype(nav->viewControllers()){};
            // Tells whether the completion has already popped this screen. After the login
            // prompt's flow the stack root, prompt, second has become root, prompt, so the other
            // branch pops the prompt. With no completion set, this screen is still there and is
            // the one to leave.
            if (std::find(stack.begin(), stack.end(), self) != stack.end()) {
                popBack(*self, true);
            } else if (nav && stack.size() > 1) {
                nav->popViewControllerAnimated(true);
            }
            BusinessTools::resetToRootAfterLogout();
        }
        Keelbase::KeelbaseAlert::showSuccess(securityText("login_tip_gestureLoginSuccess"));
    });
}

// Tries the pattern with the stored quickToken. Success resets the failure count and signs in; a
// refusal is counted, or ends the local lock, depending on the server's code.
void GestureValidationVC::gestLogin(const std::string& pattern) {
    const auto quickToken = XUserDefault::string("quickToken").value_or("");
    std::weak_ptr<GestureValidationVC> weak = std::static_pointer_cast<GestureValidationVC>(shared_from_this());
    // A wrong pattern is counted here, so the exchange's own message stays quiet.
    vm->unlock(
        quickToken, pattern,
        [weak](const EXLoginSuccessEntity& reply) {
            auto self = weak.lock();
            if (!self) return;
            self->gestureValidationView()->unlockAccepted();
            // The reply's token is handed over before refreshUser asks for the profile. The
            // notification goes out last, so its observers find the login recorded.
            UserInfoEntity::sharedInstance()->loginSuccess(reply.token, "", "", "");
            GestureValidationVM::refreshUser();
            Keelbase::KeelbaseAlert::showSuccess(securityText("login_tip_loginsuccess"));
            popBack(*self, true);
            EXGameJumpManager::shareInstance().presentAuthorVc();
            platform::NotificationCenter::defaultCenter().post("loginSuccessNotification");
        },
        [weak](const rx::Error& error) {
            auto self = weak.lock();
            if (!self) return;
            // Null when the error did not come from the server, as with a lost connection; code is
            // then 0 and matches neither number below.
            const auto* server = serverError(error);
            const int code = server ? server->code : 0;
            auto view = self->gestureValidationView();
            // With fewer than four failures counted, these codes do not use up a try: the stored
            // pattern and quickToken go, and the person is sent to the account login.
            if (code == 104008 || code == 108001) {
                // The fifth wrong pattern, or a lock the exchange no longer has.
                if (counterValue(view->passwordErrorNum) >= 4) return view->unlockRefused();
                (void)XUserDefault::setObject(platform::Value(""), "gesturesPassword");
                (void)XUserDefault::removeObject("quickToken");
                return self->leaveForAccountLogin();
            }
            // Any other answer from the server counts as a failed try, whatever its code.
            if (server) return view->unlockRefused();
            // A transport failure decides nothing: the drawing clears for another try.
            view->gHGPasswordView->setNodeState(Keelbase::NodeState::normal);
        });
}

// Ends the lock after too many failures. The count goes back to "0" in the view and in storage, so
// that a gesture set later starts with all its tries.
void GestureValidationVC::lockOut() {
    auto view = gestureValidationView();
    view->passwordErrorNum = "0";
    saveCounter("0");
    auto user = UserInfoEntity::sharedInstance();
    user->gesturePwd.clear();
    UserInfoEntity::setTmpDict();
    // Read before the key is removed below, because cleanLock still needs it at the end.
    const auto quickToken = XUserDefault::string("quickToken").value_or("");
    // Nothing of the lock stays on the phone, whatever the clean-up's answer.
    (void)XUserDefault::setObject(platform::Value(""), "gesturesPassword");
    (void)XUserDefault::removeObject("quickToken");
    // The message is shown after the login has been presented, not on the screen that is going
    // away.
    leave([] {
        BusinessTools::presentLogin("0");
        Keelbase::KeelbaseAlert::showFail(securityText("common_tip_gestureLose"));
    });
    GestureValidationVM::cleanLock(user->uid, quickToken);
}

// Runs then straight after the pop when nothing was presented, and otherwise when the dismissal
// has completed, so callers must not count on it having run when leave returns.
void GestureValidationVC::leave(std::function<void()> then) {
    // A presented unlock is gone before the next login comes up: a screen
    // still leaving cannot present another.
    auto nav = navigationController();
    // Inside a navigation controller it is the controller that was presented, so that is what gets
    // checked and dismissed; a screen without one stands for itself.
    auto presented = nav ? std::static_pointer_cast<platform::UIViewController>(nav) : shared_from_this();
    if (!presented->presentingViewController()) {
        popBack(*this, true);
        if (then) then();
        return;
    }
    presented->dismissViewControllerAnimated(true, std::move(then));
}

// The window is looked up inside the callback, after this screen has left; without a root
// controller there is nothing to present on and the entry is skipped.
void GestureValidationVC::leaveForAccountLogin() {
    leave([] {
        auto window = platform::UIApplication::shared().keyWindow();
        if (window && window->rootViewController()) EXAccountScreens::shared().presentEntry(false);
    });
}

// The tap has an effect only under a navigation root: it goes back first and then resets to the
// root.
void GestureValidationVC::clickCancelBtn() {
    if (!rootIsNavigation()) return;
    popBack(*this, true);
    BusinessTools::resetToRootAfterLogout();
}

}  // namespace Tradehall
