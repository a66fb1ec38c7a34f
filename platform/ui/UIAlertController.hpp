#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace platform {

class UIAlertAction {
public:
    enum class Style { defaultStyle, cancel, destructive };
    using Handler = std::function<void(UIAlertAction&)>;

    static std::shared_ptr<UIAlertAction> actionWithTitle(std::string title, Style style, Handler handler = {});
    UIAlertAction(std::string title, Style style, Handler handler);

    const std::string& title() const { return title_; }
    Style style() const { return style_; }
    bool enabled = true;

private:
    friend class UIAlertController;
    std::string title_;
    Style style_;
    Handler handler_;
};

// The platform's alert and action sheet: a title, a message and buttons.
// A chosen button dismisses the alert, then runs its handler.
class UIAlertController : public UIViewController {
public:
    enum class Style { actionSheet, alert };

    static std::shared_ptr<UIAlertController> alertControllerWithTitle(std::string title, std::string message,
                                                                       Style preferredStyle);
    UIAlertController(std::string title, std::string message, Style style);

    const std::string& message() const { return message_; }
    Style preferredStyle() const { return style_; }
    void addAction(const std::shared_ptr<UIAlertAction>& action);
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    // The buttons in the order they are shown: the cancel button goes left
    // of a second button in an alert, and to the end otherwise.
    std::vector<std::shared_ptr<UIAlertAction>> displayedActions() const;

    // As if the user tapped the button: dismisses, then runs the handler.
    // Disabled buttons do nothing. False when there is no such button.
    bool performAction(const std::string& title);
    void performAction(const std::shared_ptr<UIAlertAction>& action);
    // Where the button of that title is drawn, in the alert's view; none
    // when there is no such button.
    std::optional<CGRect> frameForAction(const std::string& title);

    void loadView() override;
    // Escape is the cancel button; without one the alert stays and nothing
    // underneath goes back either.
    bool accessibilityPerformEscape() override;

private:
    std::string message_;
    Style style_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    bool acting_ = false;
};

}  // namespace platform
