/*
 * Builds a small floating control from two buttons, decides whether a page carries it, and acts on
 * its taps. Both buttons report through clickBtn, which turns a tag into 0 or 1 and passes it to
 * clickBtnBlock; handleTap reads the same two numbers. updateIn follows the configuration: it
 * refreshes the picture and attaches the control, or takes it off the page. One instance may move
 * between pages, so language and superview are looked at again on each updateIn.
 */
#include "tradehall/redpacket/EXRedPacketButton.hpp"

#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXRedPacketFormScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"

namespace Tradehall {

namespace {
// The two tags must stay consecutive: clickBtn subtracts kCancelTag, so 1000 becomes 0 and 1001
// becomes 1, the values handleTap tests for.
constexpr int kCancelTag = 1000;
constexpr int kPacketTag = 1001;
}  // namespace

// build() needs shared_from_this(), which works only once a shared_ptr owns the object, so it runs
// here and not in the constructor. A button constructed directly has no subviews.
std::shared_ptr<EXRedPacketButton> EXRedPacketButton::create(const platform::CGRect& frame) {
    auto button = std::make_shared<EXRedPacketButton>(frame);
    button->build();
    return button;
}

namespace {

struct SharedRedPacketButton {
    std::shared_ptr<EXRedPacketButton> button = EXRedPacketButton::create();
};

}  // namespace

const std::shared_ptr<EXRedPacketButton>& EXRedPacketButton::shared() {
    // Kept for the whole run: the home page of a later build reuses it, hidden or not.
    return platform::AppContext::current().get<SharedRedPacketButton>().button;
}

EXRedPacketButton::EXRedPacketButton(const platform::CGRect& frame) : Keelbase::FloatingOverList(frame) {}

void EXRedPacketButton::build() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // Creates the envelope button through its lazy getter, so it has its picture before it is
    // added.
    updateImage();
    addSubview(cancelBtn());
    addSubview(redPacketBtn());
    constraints::makeConstraints(cancelBtn(), [&](constraints::ConstraintMaker& make) {
        make.width().equalTo(16);
        make.height().equalTo(17);
        make.top().equalTo(constraints::of(shared_from_this()).top());
        make.right().equalTo(constraints::of(shared_from_this()).right()).offset(-10);
    });
    // The top offset of 7 plus the height of 52 fills kHeight exactly, 59.
    constraints::makeConstraints(redPacketBtn(), [&](constraints::ConstraintMaker& make) {
        make.width().equalTo(40);
        make.height().equalTo(52);
        make.right().equalTo(constraints::of(cancelBtn()).left());
        make.top().equalTo(constraints::of(shared_from_this()).top()).offset(7);
    });
}

const std::shared_ptr<platform::UIButton>& EXRedPacketButton::cancelBtn() {
    if (!cancelBtn_) {
        cancelBtn_ = platform::UIButton::create();
        cancelBtn_->setImage(Keelbase::UIImageTheme::themeImageNamedFromPod("public_deleteall"),
                             platform::UIControlStateNormal);
        cancelBtn_->setTag(kCancelTag);
        Keelbase::setEnlargeEdgeWithTop(*cancelBtn_, 10, 10, 10, 10);
        // This view owns the button and the button owns the action, so a strong capture would keep
        // both alive forever.
        std::weak_ptr<platform::UIView> weak = shared_from_this();
        cancelBtn_->addTarget(
            [weak](platform::UIControl& control, const platform::UIEvent*) {
                if (auto self = std::static_pointer_cast<EXRedPacketButton>(weak.lock()))
                    self->clickBtn(static_cast<platform::UIButton&>(control));
            },
            platform::UIControlEventTouchUpInside);
    }
    return cancelBtn_;
}

const std::shared_ptr<platform::UIButton>& EXRedPacketButton::redPacketBtn() {
    if (!redPacketBtn_) {
        redPacketBtn_ = platform::UIButton::create();
        redPacketBtn_->setTag(kPacketTag);
        std::weak_ptr<platform::UIView> weak = shared_from_this();
        redPacketBtn_->addTarget(
            [weak](platform::UIControl& control, const platform::UIEvent*) {
                if (auto self = std::static_pointer_cast<EXRedPacketButton>(weak.lock()))
                    self->clickBtn(static_cast<platform::UIButton&>(control));
            },
            platform::UIControlEventTouchUpInside);
    }
    return redPacketBtn_;
}

// The language is read at the moment of the call; the picture does not follow a later change until
// this runs again.
void EXRedPacketButton::updateImage() {
    const char* name = LanguageTools::isHan() ? "redenvelope" : "redenvelope_english";
    redPacketBtn()->setImage(Keelbase::UIImageTheme::themeImageNamed(name), platform::UIControlStateNormal);
}

void EXRedPacketButton::clickBtn(platform::UIButton& button) {
    if (clickBtnBlock) clickBtnBlock(static_cast<int>(button.tag()) - kCancelTag);
}

void EXRedPacketButton::updateIn(const std::shared_ptr<EXRedPacketButton>& button,
                                 const std::shared_ptr<platform::UIView>& view) {
    if (!button) return;
    // The text is compared exactly, so an empty value or "true" removes the control just as "0"
    // does.
    if (EXAppConfigManager::shared()->cfgModel().red_packet_open != "1") {
        button->removeFromSuperview();
        return;
    }
    // The one envelope of the run outlives the page it was made for: it
    // takes the language of the page that shows it.
    button->updateImage();
    // A control already in this view keeps its constraints instead of getting a second set. With
    // no view, only the picture is refreshed.
    if (!view || button->superview() == view) return;
    view->addSubview(button);
    constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
        make.width().equalTo(kWidth);
        make.height().equalTo(kHeight);
        make.right().equalTo(constraints::of(view).right());
        make.bottom().equalTo(constraints::of(view).bottom()).offset(-kBottomMargin);
    });
}

void EXRedPacketButton::handleTap(int value, const std::shared_ptr<platform::UIViewController>& page,
                                  const std::shared_ptr<EXRedPacketButton>& button, EXOTCSafetyCheckVm& checker) {
    if (!page) return;
    // Closing needs neither login nor security check, so it is settled before both.
    if (value == 0) {
        if (button) button->setShownOverLists(false);
        return;
    }
    if (value != 1) return;
    // Login comes before the security check, and a tap that leads to the login screen ends there:
    // the user has to tap again afterwards.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    if (!checker.checkSecurity(page)) return;
    // A page outside a navigation controller opens nothing, even when both checks have passed.
    if (auto nav = page->navigationController())
        nav->pushViewController(EXRedPacketFormScreens::shared().makeSendForm(), true);
}

}  // namespace Tradehall
