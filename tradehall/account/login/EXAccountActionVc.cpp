/*
 * Puts the sign-in and sign-up pages side by side in a horizontally paged scroll view and switches
 * between them by setting its content offset. present() sets the start flag and shows the screen,
 * viewDidLoad builds and frames both pages, and the first layout pass takes the flag, scrolls to
 * sign-up and then opens either the external registration page or the country-limit check. The
 * answer to the notice decides which page stays. Callbacks into the screen hold it weakly, so an
 * answer that comes after it is gone does nothing.
 */
#include "tradehall/account/login/EXAccountActionVc.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/account/login/EXCountryLimitNotice.hpp"
#include "tradehall/base/core/config/ExternalRegistration.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"

namespace Tradehall {

namespace {

// Gives an empty string when there is no main bundle, the key is absent or its value is not a
// string, so a caller can compare the result directly.
std::string infoText(const char* key) {
    auto bundle = platform::Bundle::main();
    auto value = bundle ? bundle->object(key) : std::nullopt;
    return value && value->string() ? *value->string() : std::string();
}

// The screen's own view: tells the screen before each layout pass.
class EXAccountActionRootView : public platform::UIView {
public:
    // Weak because the screen owns this view; a strong pointer back would keep both alive for
    // good.
    std::weak_ptr<EXAccountActionVc> owner;
    void layoutSubviews() override {
        if (auto screen = owner.lock()) screen->viewWillLayoutSubviews();
    }
};

}  // namespace

EXAccountActionVc::EXAccountActionVc() = default;

std::shared_ptr<EXAccountActionVc> EXAccountActionVc::present(bool showSignup) {
    auto window = platform::UIApplication::shared().keyWindow();
    auto presenter = window ? window->rootViewController() : nullptr;
    // Climbs to the topmost presented controller, since one that already presents another cannot
    // present a second. The climb stops below a controller that is being dismissed, because that
    // one is about to leave the window.
    while (presenter && presenter->presentedViewController() &&
           !presenter->presentedViewController()->isBeingDismissed())
        presenter = presenter->presentedViewController();
    if (!presenter) return nullptr;
    auto screen = create();
    // Has to be set before presenting, because the first layout pass reads it.
    screen->showSignup = showSignup;
    auto nav = NavController::create(screen);
    nav->setNavigationBarHidden(true);
    nav->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    presenter->presentViewController(nav, true, {});
    return screen;
}

void EXAccountActionVc::loadView() {
    auto root = std::make_shared<EXAccountActionRootView>();
    root->owner = std::static_pointer_cast<EXAccountActionVc>(shared_from_this());
    root->setFrame(platform::UIScreen::mainScreen().bounds());
    setView(root);
}

void EXAccountActionVc::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(Keelbase::ThemeView::bg());
    navigationBar = EXAccountNavigationBar::create();
    root->addSubview(navigationBar);
    constraints::makeConstraints(navigationBar,
                                 [&](constraints::ConstraintMaker& make) { make.top().left().right().equalTo(root); });
    root->addSubview(scrollView);
    scrollView->setPagingEnabled(true);
    scrollView->bounces = false;
    scrollView->showsHorizontalScrollIndicator = false;
    for (const auto& page : std::vector<std::shared_ptr<platform::UIViewController>>{signInVc, signUpVc}) {
        // Containment order matters: the page becomes a child first, then its view is added, and
        // only then is it told that the move is complete.
        addChildViewController(page);
        scrollView->addSubview(page->view());
        page->didMoveToParentViewController(this);
    }
    layOutPages();

    std::weak_ptr<EXAccountActionVc> weak = std::static_pointer_cast<EXAccountActionVc>(shared_from_this());
    signInVc->tipsLabel->setAttributedText(
        Keelbase::makeTipsAttributedString("", Keelbase::localized("login_action_register"), [weak] {
            if (auto s = weak.lock()) s->checkCountryLimit();
        }));
    signUpVc->tipsLabel->setAttributedText(Keelbase::makeTipsAttributedString(
        Keelbase::localized("register_tip_exsitUser") + " ", Keelbase::localized("login_action_login"), [weak] {
            if (auto s = weak.lock()) s->showSignInPage();
        }));
}

// Needs navigationBar to exist, as the pages take the space below it. On a 390 by 844 screen with
// a bar of 88, the scroll view sits at y 88 with height 756, its content is 780 wide and the
// sign-up page starts at x 390.
void EXAccountActionVc::layOutPages() {
    const auto screen = platform::UIScreen::mainScreen().bounds();
    const auto top = navigationBar->barHeight();
    const platform::CGFloat width = screen.size.width;
    const platform::CGFloat height = screen.size.height - top;
    scrollView->setFrame({0, top, width, height});
    scrollView->setContentSize({width * 2, height});
    signInVc->view()->setFrame({0, 0, width, height});
    signUpVc->view()->setFrame({width, 0, width, height});
}

platform::UIStatusBarStyle EXAccountActionVc::preferredStatusBarStyle() const {
    return Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx()) ? platform::UIStatusBarStyle::lightContent
                                                                    : platform::UIStatusBarStyle::defaultStyle;
}

void EXAccountActionVc::viewWillLayoutSubviews() {
    // Only the first pass opens the sign-up page: later passes (a rotation)
    // would otherwise repeat the notice, reopen the browser and undo the
    // page the user's answer chose.
    if (!showSignup) return;
    // Cleared before scrolling, so a layout pass set off by the calls below returns at once.
    showSignup = false;
    showSignUpPage();
    if (infoText("appCompanyID") == "1490") {
        openExternalRegistration();
    } else {
        checkCountryLimit();
    }
}

// Without a notice due, sign-up opens immediately; otherwise the page is left as it is until the
// user answers.
void EXAccountActionVc::checkCountryLimit() {
    if (!countryLimitNoticeDue()) {
        showSignUpPage();
        return;
    }
    std::weak_ptr<EXAccountActionVc> weak = std::static_pointer_cast<EXAccountActionVc>(shared_from_this());
    showCountryLimitNotice([weak](bool mayRegister) {
        auto s = weak.lock();
        if (!s) return;
        if (mayRegister) {
            s->showSignUpPage();
        } else {
            s->showSignInPage();
        }
    });
}

void EXAccountActionVc::openExternalRegistration() {
    const auto address = externalRegistrationAddress();
    if (!address) return;
    platform::UIApplicationURLs::open(*address, [](bool success) {
        platform::log(platform::LogLevel::Info, success ? "registration page opened" : "registration page not opened");
    });
}

void EXAccountActionVc::showSignInPage() {
    scrollView->setContentOffset({0, 0}, false);
}

void EXAccountActionVc::showSignUpPage() {
    scrollView->setContentOffset({scrollView->bounds().size.width, 0}, false);
}

// Any offset above zero counts as sign-up, so a drag that has moved the pages by 1 of 390 already
// gives true.
bool EXAccountActionVc::isShowingSignUp() const {
    return scrollView->contentOffset().x > 0;
}

}  // namespace Tradehall
