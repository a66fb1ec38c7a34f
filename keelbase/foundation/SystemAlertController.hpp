#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace Keelbase {

// The platform's plain alert: a title, a message and buttons. Tapping a
// button closes the alert and then runs its handler. Hosts draw it; tests
// read its texts and tap its buttons.
class SystemAlertController : public platform::UIViewController {
public:
    enum class ActionStyle { defaultStyle, cancel, destructive };
    struct Action {
        std::string title;
        ActionStyle style = ActionStyle::defaultStyle;
        std::function<void()> handler;
    };

    static std::shared_ptr<SystemAlertController> create(std::string title, std::string message);
    SystemAlertController(std::string title, std::string message);

    const std::string& message() const { return message_; }
    void addAction(Action action) { actions_.push_back(std::move(action)); }
    const std::vector<Action>& actions() const { return actions_; }
    // As a tap on the button at `index`; out of range does nothing.
    void tapAction(std::size_t index);

private:
    std::string message_;
    std::vector<Action> actions_;
};

}  // namespace Keelbase
