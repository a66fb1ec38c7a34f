#include "keelbase/foundation/SystemAlertController.hpp"

namespace Keelbase {

std::shared_ptr<SystemAlertController> SystemAlertController::create(std::string title, std::string message) {
    return std::make_shared<SystemAlertController>(std::move(title), std::move(message));
}

SystemAlertController::SystemAlertController(std::string title, std::string message) : message_(std::move(message)) {
    setTitle(std::move(title));
}

void SystemAlertController::tapAction(std::size_t index) {
    if (index >= actions_.size()) return;
    auto handler = actions_[index].handler;
    dismissViewControllerAnimated(true, std::move(handler));
}

}  // namespace Keelbase
