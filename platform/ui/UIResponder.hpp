#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"

namespace platform {

class UITouch;
class UIEvent;

using UITouchSet = std::vector<std::shared_ptr<UITouch>>;

// Keyboard notifications, posted when a text responder gains or loses focus.
// User info: "UIKeyboardFrameEndUserInfoKey" (CGRect in screen points) and
// "UIKeyboardAnimationDurationUserInfoKey" (double seconds).
inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline constexpr const char* UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr const char* UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr const char* UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";

// An object in the chain that handles touches and keyboard input. Touches
// not handled pass up the chain (a view to its controller or superview).
class UIResponder {
public:
    UIResponder() = default;
    virtual ~UIResponder();
    UIResponder(const UIResponder&) = delete;
    UIResponder& operator=(const UIResponder&) = delete;

    virtual UIResponder* nextResponder() const { return nullptr; }

    virtual void touchesBegan(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent* event);

    // --- Focus ---
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // Text responders bring up the keyboard when they become first responder.
    virtual bool isTextInput() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const { return current() == this; }
    static UIResponder* current();

    // --- Keyboard input, sent to the first responder ---
    virtual void insertText(const std::string& /*text*/) {}
    virtual void deleteBackward() {}
    virtual bool hasText() const { return false; }

    // The keyboard's frame on the design screen while it is shown.
    static CGRect keyboardFrame();
    static constexpr double kKeyboardAnimationDuration = 0.25;
};

}  // namespace platform
