#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIKey.hpp"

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
    // Text an input method is composing: shown in place, not yet part of the
    // text, with the caret `cursor` UTF-8 bytes into it; empty text ends the
    // composition.
    virtual void setMarkedText(const std::string& /*text*/, std::size_t /*cursor*/) {}
    virtual void unmarkText() {}

    // A hardware key went down. Responders that do not act on it pass it on
    // along the chain; the window at its end acts on Escape and Tab.
    virtual void pressesBegan(const UIKey& key);

    // --- Standard edit actions (the pasteboard menu and its shortcuts) ---
    virtual void copy() {}
    virtual void cut() {}
    virtual void paste() {}
    virtual void selectAll() {}

    // The escape gesture and the Escape key: true when the responder went
    // back (dismissed, popped, cancelled). Asked along the responder chain.
    virtual bool accessibilityPerformEscape() { return false; }

    // The keyboard's frame on the design screen while it is shown. Without
    // an on-screen keyboard (a desktop types on its own) it has no height and
    // lies under the screen's bottom edge, so nothing moves out of its way.
    static CGRect keyboardFrame();
    static void setKeyboardOnScreen(bool onScreen);
    static bool keyboardOnScreen();
    static constexpr double kKeyboardAnimationDuration = 0.25;
};

}  // namespace platform
