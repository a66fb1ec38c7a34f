/*
 * Builds a share sheet from whichever of text, link and image are present, and presents
 * controllers full screen. `share` fills the items first, then sets up the sheet, and presents it
 * last. `presentF` does the same for a ready controller, from the one its adopting class supplies.
 */
#include "keelbase/foundation/ShareHandler.hpp"

#include "platform/core/Log.hpp"
#include "platform/services/UIActivityViewController.hpp"

#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

void ShareHandler::share(const std::shared_ptr<platform::UIViewController>& controller, const std::string& text,
                         const std::string& url, const std::shared_ptr<platform::UIImage>& image,
                         std::function<void()> completionHandler) {
    using platform::UIActivityItem;
    std::vector<UIActivityItem> items;
    if (!text.empty()) items.push_back(UIActivityItem::makeText(text));
    if (!url.empty()) {
        // A `url` that does not parse is left out, and the other items are still shared.
        auto parsed = platform::URL::parse(url);
        if (parsed) items.push_back(UIActivityItem::makeURL(parsed->string()));
    }
    if (image) items.push_back(UIActivityItem::makeImage(image));

    auto sheet = platform::UIActivityViewController::create(std::move(items));
    sheet->excludedActivityTypes = {platform::UIActivityType::copyToPasteboard,
                                    platform::UIActivityType::assignToContact};
    sheet->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    // The handler is moved into the closure, which keeps it alive after `share` returns.
    sheet->completionWithItemsHandler = [completionHandler = std::move(completionHandler)](
                                            const std::optional<std::string>&, bool completed) {
        if (!completed) platform::log(platform::LogLevel::Debug, "失败");
        // Runs after a cancelled share as after a completed one, and takes no argument, so the
        // caller is not told which it was.
        if (completionHandler) completionHandler();
    };
    if (controller) controller->presentViewController(sheet, true);
}

void EXNavigationPresenter::presentF(const std::shared_ptr<platform::UIViewController>& controller, bool animated,
                                     std::function<void()> completion) {
    // Nothing to present: `completion` is not called either.
    if (!controller) return;
    controller->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    presentingController().presentViewController(controller, animated, std::move(completion));
}

}  // namespace Keelbase
