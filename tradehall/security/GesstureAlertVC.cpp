/*
 * Shows a prompt that offers a quick way to unlock: the device's biometric login, or a gesture
 * password where the device reports none. viewDidLoad builds the views and asks FingerPrintVerify
 * for the kind; the answer fills the texts through configure and sets type, which decides what
 * Setting does. The gesture path pushes two GestureValidationVC screens in turn, joined by their
 * blocks. A finished set-up pops the prompt, and remove also stores a mark that keeps isDue false
 * while it is there.
 */
#include "tradehall/security/GesstureAlertVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/security/FingerPrintVerify.hpp"
#include "tradehall/security/GestureValidationVC.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {

namespace {}  // namespace

bool GesstureAlertVC::isDue() {
    // A person who answered "not now" is not asked again at every login; the
    // security centre still offers each lock.
    if (XUserDefault::string("isNextRemind") == "isNextRemind") return false;
    // Both locks must be missing: a saved biometric password, or a gesturePwd longer than two
    // characters, is enough to make this false.
    return savedFaceIdOrTouchIdPassword().empty() && UserInfoEntity::sharedInstance()->gesturePwd.size() <= 2;
}

void GesstureAlertVC::pushGestureAlertVc() {
    if (!isDue()) return;
    auto window = platform::UIApplication::shared().keyWindow();
    // The prompt needs a navigation controller at the root. Without a key window, or with another
    // kind of root, nothing is pushed and presentAuthorVc is not called either.
    auto root =
        window ? std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController()) : nullptr;
    if (!root) return;
    root->pushViewController(create(), true);
    EXGameJumpManager::shareInstance().presentAuthorVc();
}

void GesstureAlertVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto root = view();
    IMG->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    titleL->setFont(Keelbase::ThemeFont::H1Bold());
    titleL->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleL->setTextAlignment(platform::NSTextAlignment::center);
    detailL->setFont(Keelbase::ThemeFont::BodyRegular());
    detailL->setTextColor(Keelbase::ThemeLabel::colorMedium());
    detailL->setTextAlignment(platform::NSTextAlignment::center);
    detailL->setNumberOfLines(0);
    statusLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    statusLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    statusLabel->setTextAlignment(platform::NSTextAlignment::center);
    IMG->setImage(Keelbase::UIImageTheme::themeImageNamed("safety_gesture"));
    settingBtn = EXButton::create();
    settingBtn->setSelectStyle(EXButtonStyles::blueColor);
    settingBtn->setTitle(securityText("safety_action_setUpNow"), platform::UIControlStateNormal);
    removeBtn = platform::UIButton::create();
    removeBtn->setTitle(securityText("safety_action_faceIdNextTime"), platform::UIControlStateNormal);
    removeBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    for (const auto& v :
         std::vector<std::shared_ptr<platform::UIView>>{titleL, detailL, IMG, statusLabel, settingBtn, removeBtn})
        root->addSubview(v);
    constraints::makeConstraints(titleL, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(root).offset(120);
        make.left().right().equalTo(root).inset(20);
    });
    constraints::makeConstraints(detailL, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleL).bottom()).offset(12);
        make.left().right().equalTo(root).inset(30);
    });
    constraints::makeConstraints(IMG, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(detailL).bottom()).offset(50);
        make.centerX().equalTo(root);
        make.width().height().equalTo(96);
    });
    constraints::makeConstraints(statusLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(IMG).bottom()).offset(30);
        make.left().right().equalTo(root).inset(20);
    });
    constraints::makeConstraints(removeBtn, [&](constraints::ConstraintMaker& make) {
        make.bottom().equalTo(root).offset(-60);
        make.left().right().equalTo(root).inset(16);
        make.height().equalTo(44);
    });
    constraints::makeConstraints(settingBtn, [&](constraints::ConstraintMaker& make) {
        make.bottom().equalTo(constraints::of(removeBtn).top()).offset(-12);
        make.left().right().equalTo(root).inset(16);
        make.height().equalTo(44);
    });
    // The prompt holds these buttons, so a strong reference in their handlers would keep the
    // prompt alive for good.
    std::weak_ptr<GesstureAlertVC> weak = std::static_pointer_cast<GesstureAlertVC>(shared_from_this());
    settingBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->Setting();
        },
        platform::UIControlEventTouchUpInside);
    removeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->remove();
        },
        platform::UIControlEventTouchUpInside);
    // The answer keeps the prompt until it has run.
    auto self = std::static_pointer_cast<GesstureAlertVC>(shared_from_this());
    FingerPrintVerify::fingerIsSupportCallBack([self](const std::string& kind) {
        // Whatever is neither fingerprint nor face becomes the gesture: "0" from the device turns
        // into "3".
        const std::string method = kind == "1" || kind == "2" ? kind : "3";
        self->configure(method);
        // Setting branches on this value. Until the answer arrives it stays "0", and a tap on
        // settingBtn then does nothing.
        self->type = method;
    });
}

void GesstureAlertVC::configure(const std::string& method) {
    if (method == "1") {
        statusLabel->setText(securityText("safety_text_touchIdName"));
        titleL->setText(securityText("login_text_fingerprint"));
        detailL->setText(securityText("login_tip_fingerprint"));
        IMG->setImage(Keelbase::UIImageTheme::themeImageNamed("fingerprint"));
    } else if (method == "2") {
        statusLabel->setText(securityText("safety_text_faceIdName"));
        titleL->setText(securityText("safety_text_faceId"));
        detailL->setText(securityText("safety_tip_faceIdAdvantage"));
        IMG->setImage(Keelbase::UIImageTheme::themeImageNamed("faceid"));
    } else {
        // The picture is not set here, so this branch relies on safety_gesture still being in
        // place from viewDidLoad.
        statusLabel->setText("");
        titleL->setText(securityText("safety_text_gesturePassword"));
        detailL->setText(securityText("safety_action_setGesturePassword"));
    }
}

void GesstureAlertVC::Setting() {
    if (type == "1" || type == "2") {
        // Held strongly until the check has answered, so that the pop below still finds the prompt
        // and its navigation controller.
        auto self = std::static_pointer_cast<GesstureAlertVC>(shared_from_this());
        const auto title = securityText("login_action_oneClick");
        FingerPrintVerify::fingerPrintLocalAuthenticationFallBackTitle(
            title, title, [self](bool success, std::optional<platform::LAError>, const std::string& message) {
                // A cancelled or failed check stores nothing and leaves the prompt up, so the
                // person can try again.
                if (!success) return Keelbase::KeelbaseAlert::showFail(message);
                (void)XUserDefault::setObject(platform::Value("100"), "faceIdOrTouchIdPassword");
                Keelbase::KeelbaseAlert::showSuccess(message);
                if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
            });
        return;
    }
    if (type != "3") return;
    auto nav = navigationController();
    if (!nav) return;
    auto first = GestureValidationVC::create(GestureValidationType::loginSet);
    // confirmGesturesBlock is stored in first, so capturing first strongly would make the screen
    // hold itself.
    std::weak_ptr<GesstureAlertVC> weakPrompt = std::static_pointer_cast<GesstureAlertVC>(shared_from_this());
    std::weak_ptr<GestureValidationVC> weakFirst = first;
    first->confirmGesturesBlock = [weakPrompt, weakFirst](const std::string& pattern) {
        auto prompt = weakPrompt.lock();
        auto nav = prompt ? prompt->navigationController() : nullptr;
        // With the prompt gone or off its stack there is nowhere to push the second screen, and
        // the drawn pattern is dropped.
        if (!nav) return;
        auto second = GestureValidationVC::create(GestureValidationType::loginSetAgain);
        // gpView on the second screen compares the new drawing with code, so it has to be set
        // before the person can draw.
        second->code = pattern;
        // Runs once the pattern has been registered and takes off the second screen;
        // sendGestDatasAfterLogin then goes back once more, which takes off the prompt as well.
        second->confirmGesturesCompleteBlock = [weakPrompt] {
            auto prompt = weakPrompt.lock();
            auto nav = prompt ? prompt->navigationController() : nullptr;
            if (nav) nav->popViewControllerAnimated(true);
        };
        if (auto firstScreen = weakFirst.lock()) {
            // The first screen is taken out, without animation, before the second goes in. The
            // stack root, prompt, first becomes root, prompt and then root, prompt, second, so a
            // pop from the second screen lands on the prompt and not on the finished drawing.
            auto stack = nav->viewControllers();
            std::erase(stack, std::static_pointer_cast<platform::UIViewController>(firstScreen));
            nav->setViewControllers(stack, false);
        }
        nav->pushViewController(second, true);
    };
    nav->pushViewController(first, true);
}

// The stored string is the one isDue compares with, so the two must change together.
void GesstureAlertVC::remove() {
    (void)XUserDefault::setObject(platform::Value("isNextRemind"), "isNextRemind");
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

}  // namespace Tradehall
