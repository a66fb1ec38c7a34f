/*
 * Makes a new profile screen on every call and returns it as a plain UIViewController, so the
 * caller depends on no concrete screen class.
 */
#include "tradehall/profile/EXProfileFeatureScreens.hpp"

#include "tradehall/profile/EXAnnouncementVC.hpp"
#include "tradehall/profile/EXAppMailVC.hpp"
#include "tradehall/profile/EXMEVC.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXProfileFeatureScreens::personalCentreScreen() {
    return EXMEVC::create();
}

std::shared_ptr<platform::UIViewController> EXProfileFeatureScreens::messagesScreen() {
    return EXAppMailVC::create();
}

std::shared_ptr<platform::UIViewController> EXProfileFeatureScreens::noticesScreen() {
    return EXAnnouncementVC::create();
}

std::shared_ptr<platform::UIViewController> EXProfileFeatureScreens::noticeScreen(const std::string& id,
                                                                                  const std::string& title) {
    auto detail = EXAnnouncementDetailsVC::create();
    // Title and id are filled in before the screen is returned, so they are in place before the
    // caller can show it.
    detail->entity.title = title;
    detail->entity.id = id;
    return detail;
}

}  // namespace Tradehall
