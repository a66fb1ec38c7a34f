#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace platform {

class UIImage;

// One thing handed to the share sheet: a text, a link or an image.
struct UIActivityItem {
    enum class Kind { text, url, image };
    Kind kind = Kind::text;
    std::string text;  // the text, or the link's address
    std::shared_ptr<UIImage> image;

    static UIActivityItem makeText(std::string text) { return {Kind::text, std::move(text), nullptr}; }
    static UIActivityItem makeURL(std::string url) { return {Kind::url, std::move(url), nullptr}; }
    static UIActivityItem makeImage(std::shared_ptr<UIImage> image) { return {Kind::image, {}, std::move(image)}; }
};

// Activity types a caller may exclude or a completion may report.
namespace UIActivityType {
inline constexpr const char* copyToPasteboard = "copyToPasteboard";
inline constexpr const char* saveToCameraRoll = "saveToCameraRoll";
inline constexpr const char* message = "message";
inline constexpr const char* mail = "mail";
inline constexpr const char* print = "print";
inline constexpr const char* airDrop = "airDrop";
inline constexpr const char* assignToContact = "assignToContact";
}  // namespace UIActivityType

// The share sheet. Presented like any controller; once it shows, the
// stand-in records its items and finishes with the activity that
// `DeviceStandIns` names, then dismisses itself.
class UIActivityViewController : public UIViewController {
public:
    // (activity type, none when closed without choosing; completed)
    using CompletionWithItemsHandler = std::function<void(const std::optional<std::string>&, bool)>;

    static std::shared_ptr<UIActivityViewController> create(std::vector<UIActivityItem> activityItems);
    explicit UIActivityViewController(std::vector<UIActivityItem> activityItems);

    const std::vector<UIActivityItem>& activityItems() const { return activityItems_; }
    std::vector<std::string> excludedActivityTypes;
    CompletionWithItemsHandler completionWithItemsHandler;

    void viewDidAppear(bool animated) override;

private:
    std::vector<UIActivityItem> activityItems_;
    bool answered_ = false;
};

}  // namespace platform
