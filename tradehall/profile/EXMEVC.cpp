/*
 * Runs the personal centre screen: a lazily built EXMEView fills the content area and a day/night
 * button sits in the bar. Loading draws the page from the banner and reward model already held in
 * shared services, then each appearance requests fresh data and feeds the replies into that one
 * view. The banner reply leads on to the reward entry, and the user reply leads on to the unread
 * count, while the verification level is fetched on its own. Replies hold the controller weakly,
 * so one that arrives after the screen has gone does nothing.
 */
#include "tradehall/profile/EXMEVC.hpp"

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXTaskCenterScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"
#include "tradehall/profile/EXProfileHost.hpp"

namespace Tradehall {

// Built on first use and kept, so every reply handler updates the same view whichever runs first.
const std::shared_ptr<EXMEView>& EXMEVC::mainView() {
    if (!mainView_) {
        mainView_ = EXMEView::create();
        mainView_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    }
    return mainView_;
}

const std::shared_ptr<platform::UIButton>& EXMEVC::dayNightChangebtn() {
    if (!dayNightChangebtn_) {
        dayNightChangebtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        dayNightChangebtn_->setImage(svgIconImage("personal_night", false), platform::UIControlStateNormal);
        // The controller owns the button and the button owns this handler, so a strong capture
        // would form a cycle and keep both alive.
        std::weak_ptr<EXMEVC> weak = std::static_pointer_cast<EXMEVC>(shared_from_this());
        dayNightChangebtn_->addTarget(
            [weak](platform::UIControl& control, const platform::UIEvent*) {
                auto self = weak.lock();
                if (!self) return;
                auto& button = static_cast<platform::UIButton&>(control);
                // The selected state flips on each tap; the theme to apply is read from
                // EXThemeManager in setThemeWithBtn, not from this flag.
                button.setSelected(!button.isSelected());
                self->setThemeWithBtn(button);
            },
            platform::UIControlEventTouchUpInside);
    }
    return dayNightChangebtn_;
}

void EXMEVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    const auto& back = navCustomView()->backView();
    back->addSubview(dayNightChangebtn());
    constraints::makeConstraints(dayNightChangebtn(), [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(back).offset(-16);
        make.centerY().equalTo(navCustomView()->popBtn());
        make.width().equalTo(24);
        make.height().equalTo(24);
    });
}

void EXMEVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](constraints::ConstraintMaker& make) {
        make.left().right().top().equalTo(contentView());
        // The bottom edge stops 20 points above the safe area: with an inset of 34 the offset is
        // -54.
        make.bottom().equalTo(contentView()).offset(-(EXAppUIDefines::bottomSafeAreaInset() + 20));
    });
    auto config = EXAppConfigManager::shared();
    // personData is set before the reload because the fee screen opened from the menu takes its
    // data from that field, which reloadPersonData does not write.
    mainView()->personData = EXHomePageService::personBanner();
    mainView()->reloadPersonData(EXHomePageService::personBanner());
    mainView()->reloadRewardCenter(config->rewardModel);
}

void EXMEVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    std::weak_ptr<EXMEVC> weak = std::static_pointer_cast<EXMEVC>(shared_from_this());
    meVm->fetchBanner([weak](const PersonCenterBanner& banner) {
        auto self = weak.lock();
        if (!self) return;
        // Same pair as in viewDidLoad: the field for the fee screen, then the rows. The reload
        // rebuilds the whole menu, so the reward request below starts from a fresh list and only
        // adds or removes its own row.
        self->mainView()->personData = banner;
        self->mainView()->reloadPersonData(banner);
        // The entry's configuration needs a login.
        if (!savedLoginToken()) return;
        std::weak_ptr<EXMEVC> page = self;
        // The handle is kept on the controller, and each new banner reply replaces the one from
        // the reply before.
        self->rewardCenterRequest = EXTaskCenterScreens::shared().requestRewardCenter([page] {
            if (auto shown = page.lock()) shown->mainView()->reloadRewardCenter(EXAppConfigManager::shared()->rewardModel);
        });
    });
    // Signed out, the header still has to be redrawn, since the user may have logged out since the
    // last appearance. The user, unread and verification requests are skipped.
    if (!savedLoginToken()) {
        mainView()->infoView()->reloadUserInfo();
        return;
    }
    meVm->fetchUserInfo([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->mainView()->infoView()->reloadUserInfo();
        self->getNoRead();
    });
    // Not chained to the user reply, so the badge may be filled in before or after the name and
    // uid.
    getAuthInfo();
}

void EXMEVC::getAuthInfo() {
    std::weak_ptr<EXMEVC> weak = std::static_pointer_cast<EXMEVC>(shared_from_this());
    meVm->fetchAuthLevel([weak](const EXCurrentAuthResult& level) {
        if (auto self = weak.lock()) self->mainView()->infoView()->setItem(level);
    });
}

void EXMEVC::getNoRead() {
    std::weak_ptr<EXMEVC> weak = std::static_pointer_cast<EXMEVC>(shared_from_this());
    meVm->fetchUnread([weak](const std::string& count) {
        if (auto self = weak.lock()) self->mainView()->applyUnreadCount(count);
    });
}

// Switches to the opposite theme, then rebuilds the interface from the root, because views such as
// the cells here take their colours once, when they are built. With dayKlinenight active no theme
// is applied, but the rebuild still runs.
void EXMEVC::setThemeWithBtn(platform::UIButton& button) {
    button.setEnabled(false);
    switch (Keelbase::EXThemeManager::current()) {
        case Keelbase::EXThemeManager::day:
            Keelbase::EXTheme::dark().active();
            break;
        case Keelbase::EXThemeManager::night:
            Keelbase::EXTheme::light().active();
            break;
        case Keelbase::EXThemeManager::dayKlinenight:
            break;
    }
    // Runs after the new theme is active and before the root is rebuilt.
    EXProfileHost::shared().fillUiDatasource();
    button.setEnabled(true);
    // After this touch has been handled; the rebuild keeps this screen until it has run.
    auto self = std::static_pointer_cast<EXMEVC>(shared_from_this());
    // The strong capture keeps the controller alive through the pop, which may drop the last other
    // reference to it. The pop comes first because navigationController() is reached through this
    // screen while it is still in the stack.
    platform::DispatchQueue::main().async([self] {
        if (auto nav = self->navigationController()) nav->popToRootViewControllerAnimated(false);
        BusinessTools::resetRootViewController();
        auto& hud = XHUDManager::shared();
        if (hud->imgV) hud->imgV->removeFromSuperview();
        hud->removeFromSuperview();
    });
}

}  // namespace Tradehall
