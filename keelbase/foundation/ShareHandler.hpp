#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIViewController.hpp"

namespace platform {
class UIImage;
}  // namespace platform

namespace Keelbase {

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
