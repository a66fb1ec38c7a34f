#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class UIViewController;
}  // namespace platform

namespace Keelbase {

// Class-level helpers of the kit.
class AppService {
public:
    // Lower-case hexadecimal MD5 of the text's UTF-8 bytes up to the first NUL
    // (request signing digests the sorted parameter string with it).
    static std::string md5(std::string_view text);

    // A millisecond timestamp as "yyyy-MM-dd HH:mm:ss" in the device's time
    // zone (the Beijing zone it asks for is not a zone the database knows).
    static std::string dateFormatter(double milliseconds);
    // The same for a numeric text, read by its leading number (0 when none).
    static std::string dateFormatter(std::string_view milliseconds);

    // The controller on screen, reached from the key window's root: through
    // tab bars (selected tab) and navigation stacks (visible controller);
    // what a plain controller presents is not followed. Nothing without a
    // root (the console says so).
    static std::shared_ptr<platform::UIViewController> topViewController();
    static std::shared_ptr<platform::UIViewController> findTopViewController(
        const std::shared_ptr<platform::UIViewController>& controller);
    // Pushes onto the top controller's navigation stack; nothing when it has
    // none.
    static void pushOnTop(const std::shared_ptr<platform::UIViewController>& controller);
    // Answers once whether the camera may be used: asks when undecided (the
    // answer arrives on the main queue), and when refused shows the
    // "open_seting" alert on the top controller and answers no at once.
    static void checkCameraPrivacyWithCallback(std::function<void(bool)> callback);
};

}  // namespace Keelbase
