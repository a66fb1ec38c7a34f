#include "keelbase/foundation/ShareHandler.hpp"

#include <iostream>

#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

ShareSheetController::ShareSheetController(std::vector<Item> items, std::size_t applicationActivities)
    : items_(std::move(items)), applicationActivities_(applicationActivities) {}

std::shared_ptr<ShareSheetController> ShareSheetController::create(std::vector<Item> items,
                                                                   std::size_t applicationActivities) {
    return std::make_shared<ShareSheetController>(std::move(items), applicationActivities);
}

void ShareSheetController::finish(const std::string& activityType, bool completed, const std::string& error) {
    auto handler = completionWithItemsHandler;
    auto report = [handler, activityType, completed, error] {
        if (handler) handler(activityType, completed, error);
    };
    if (presentingViewController()) {
        dismissViewControllerAnimated(true, report);
    } else {
        report();
    }
}

void ShareHandler::share(const std::shared_ptr<platform::UIViewController>& controller, const std::string& text,
                         const std::string& url, const std::shared_ptr<platform::UIImage>& image,
                         std::function<void()> completionHandler) {
    std::vector<ShareSheetController::Item> items;
    if (!text.empty()) items.emplace_back(text);
    if (!url.empty()) {
        auto parsed = platform::URL::parse(url);
        if (parsed) items.emplace_back(ShareSheetController::Link{parsed->string()});
    }
    if (image) items.emplace_back(image);

    // One plain activity of the base type: it adds no service of its own.
    auto sheet = ShareSheetController::create(std::move(items), 1);
    sheet->excludedActivityTypes = {ShareSheetController::activityTypeCopyToPasteboard,
                                    ShareSheetController::activityTypeAssignToContact};
    sheet->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    sheet->completionWithItemsHandler = [completionHandler = std::move(completionHandler)](
                                            const std::string&, bool completed, const std::string& error) {
        if (!completed || !error.empty()) std::cout << "失败" << std::endl;
        if (completionHandler) completionHandler();
    };
    if (controller) controller->presentViewController(sheet, true);
}

void EXNavigationPresenter::presentF(const std::shared_ptr<platform::UIViewController>& controller, bool animated,
                                     std::function<void()> completion) {
    if (!controller) return;
    controller->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    presentingController().presentViewController(controller, animated, std::move(completion));
}

}  // namespace Keelbase
