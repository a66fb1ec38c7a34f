#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace platform {

class UIButton;
class UIImage;
class UIImageView;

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

// The share sheet. Presented like any controller, it lies over the screen
// with the picture handed to it and a button for each thing a desktop can
// do with what it was handed: the picture saved into the album, the text or
// link copied, and a close button (drawn marks: the platform's controls
// carry no words). A tap beside the sheet or Escape closes it as the close
// button does. It finishes with the activity chosen, or none, and dismisses
// itself. Where `DeviceStandIns` scripts an answer, it finishes with that at
// once instead.
class UIActivityViewController : public UIViewController {
public:
    // (activity type, none when closed without choosing; completed)
    using CompletionWithItemsHandler = std::function<void(const std::optional<std::string>&, bool)>;

    static std::shared_ptr<UIActivityViewController> create(std::vector<UIActivityItem> activityItems);
    explicit UIActivityViewController(std::vector<UIActivityItem> activityItems);

    const std::vector<UIActivityItem>& activityItems() const { return activityItems_; }
    std::vector<std::string> excludedActivityTypes;
    CompletionWithItemsHandler completionWithItemsHandler;

    // The sheet as shown; a button is absent when its activity is not on offer.
    std::shared_ptr<UIImageView> preview;
    std::shared_ptr<UIButton> saveButton;
    std::shared_ptr<UIButton> copyButton;
    std::shared_ptr<UIButton> closeButton;
    // Whether the activity is on offer for what the sheet was handed.
    bool offers(const std::string& activity) const;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool accessibilityPerformEscape() override;

private:
    void build();
    void save();
    // Not the responder's Copy command: the sheet's own copy activity.
    void copyToPasteboard();
    // Once: dismisses the sheet, then tells the completion.
    void finish(std::optional<std::string> activity, bool completed);

    std::vector<UIActivityItem> activityItems_;
    bool scripted_ = false;
    bool recorded_ = false;
    bool finished_ = false;
};

}  // namespace platform
