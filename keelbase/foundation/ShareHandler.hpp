#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace platform {
class UIImage;
}  // namespace platform

namespace Keelbase {

// The platform's share sheet: what is shared, in order, and what the user
// did. Hosts show it; `finish` is the user picking (or dismissing) a service.
class ShareSheetController : public platform::UIViewController {
public:
    struct Link {
        std::string absoluteString;
    };
    using Item = std::variant<std::string, Link, std::shared_ptr<platform::UIImage>>;
    // activity type ("" when dismissed), completed, error text (empty: none).
    using CompletionHandler =
        std::function<void(const std::string& activityType, bool completed, const std::string& error)>;

    static constexpr const char* activityTypeCopyToPasteboard = "com.apple.UIKit.activity.CopyToPasteboard";
    static constexpr const char* activityTypeAssignToContact = "com.apple.UIKit.activity.AssignToContact";

    ShareSheetController(std::vector<Item> items, std::size_t applicationActivities);
    static std::shared_ptr<ShareSheetController> create(std::vector<Item> items, std::size_t applicationActivities);

    const std::vector<Item>& activityItems() const { return items_; }
    std::size_t applicationActivityCount() const { return applicationActivities_; }
    std::vector<std::string> excludedActivityTypes;
    CompletionHandler completionWithItemsHandler;

    // The sheet closes and reports.
    void finish(const std::string& activityType, bool completed, const std::string& error = {});

private:
    std::vector<Item> items_;
    std::size_t applicationActivities_;
};

// The share sheet for a text, a link and an image.
class ShareHandler {
public:
    // Shares the text when not empty, a link made from `url` when it is not
    // empty and reads as a URL, and the image when given; presents the sheet
    // full screen from `controller` and calls `completionHandler` when it
    // closes (writing "失败" to the console first when nothing was completed).
    static void share(const std::shared_ptr<platform::UIViewController>& controller, const std::string& text,
                      const std::string& url, const std::shared_ptr<platform::UIImage>& image,
                      std::function<void()> completionHandler);
};

// Full-screen presentation for controllers that adopt it.
class EXNavigationPresenter {
public:
    virtual ~EXNavigationPresenter() = default;
    // Presents `controller` full screen from the adopting controller.
    virtual void presentF(const std::shared_ptr<platform::UIViewController>& controller, bool animated,
                          std::function<void()> completion = {});

protected:
    // The adopting controller.
    virtual platform::UIViewController& presentingController() = 0;
};

}  // namespace Keelbase
