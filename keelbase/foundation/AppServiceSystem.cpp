// The view-controller and device helpers of AppService.

#include "keelbase/foundation/AppService.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIAlertController.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIWindow.hpp"

#include <fstream>
#include <sstream>

namespace Keelbase {

namespace {

// The program's own text table (the main bundle's development language); a
// missing key shows the key itself.
std::string mainTableText(const std::string& key) {
    auto main = platform::Bundle::main();
    // Each step passes a missing bundle, folder or file on as empty, so they all end in the one
    // test below that returns the key.
    auto folder = main ? main->localization("en") : nullptr;
    auto file = folder ? folder->path("Localizable", "json") : std::nullopt;
    if (!file) return key;
    std::ifstream in(*file);
    std::stringstream text;
    text << in.rdbuf();
    // The file is read and parsed anew on each call. Text that does not parse, an absent key and
    // an entry that is not a string all fall through to the key.
    auto table = platform::json::parse(text.str());
    const auto* entry = table ? table->find(key) : nullptr;
    const auto* value = entry ? entry->string() : nullptr;
    return value ? *value : key;
}

}  // namespace

std::shared_ptr<platform::UIViewController> AppService::topViewController() {
    auto window = platform::UIApplication::shared().keyWindow();
    return findTopViewController(window ? window->rootViewController() : nullptr);
}

void AppService::pushOnTop(const std::shared_ptr<platform::UIViewController>& controller) {
    auto top = topViewController();
    // With no controller on screen, or one outside a navigation stack, the push is dropped without
    // a message, and the caller is not told.
    auto navigation = top ? top->navigationController() : nullptr;
    if (navigation) navigation->pushViewController(controller, true);
}

// Goes down one container per call until it meets a plain controller: a tab bar whose selected tab
// is a navigation stack leads to that stack's visible controller. A container that has none to
// give passes null down, which ends in the warning and a null result.
std::shared_ptr<platform::UIViewController> AppService::findTopViewController(
    const std::shared_ptr<platform::UIViewController>& controller) {
    if (auto tabs = std::dynamic_pointer_cast<platform::UITabBarController>(controller)) {
        return findTopViewController(tabs->selectedViewController());
    }
    if (auto navigation = std::dynamic_pointer_cast<platform::UINavigationController>(controller)) {
        return findTopViewController(navigation->visibleViewController());
    }
    if (controller) return controller;
    platform::log(platform::LogLevel::Warning, "Unhandled ViewController class : (null)");
    return nullptr;
}

void AppService::checkCameraPrivacyWithCallback(std::function<void(bool)> callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing
    // and the branches below can call it untested.
    if (!callback) callback = [](bool) {};
    switch (platform::AVCaptureDevice::authorizationStatus()) {
        case platform::AuthorizationStatus::NotDetermined:
            // The stand-in answers on the main queue, as the phone's request does after the prompt.
            platform::AVCaptureDevice::requestAccess(std::move(callback));
            return;
        case platform::AuthorizationStatus::Denied: {
            // The alert depends on a controller being on screen, but the answer does not: without
            // one, the callback still gets false.
            if (auto top = topViewController()) {
                auto alert = platform::UIAlertController::alertControllerWithTitle(
                    "", mainTableText("open_seting"), platform::UIAlertController::Style::alert);
                alert->addAction(platform::UIAlertAction::actionWithTitle(
                    mainTableText("confirm"), platform::UIAlertAction::Style::defaultStyle));
                top->presentViewController(alert, true);
            }
            // Runs right after the alert is presented, without waiting for it to be closed, so the
            // caller must be ready for its answer while the alert is still up.
            callback(false);
            return;
        }
        case platform::AuthorizationStatus::Authorized:
            callback(true);
            return;
        default:
            // Any other status counts as a refusal, but shows no alert.
            callback(false);
            return;
    }
}

}  // namespace Keelbase
