/*
 * Keeps track of the one responder that has focus and passes touches and unhandled keys along the
 * nextResponder chain. becomeFirstResponder asks the old holder to resign before it takes over,
 * and the two share gHandingOver so that the keyboard notifications match what the keyboard does.
 * The keyboard's frame is worked out from the main screen on each call.
 */
#include "platform/ui/UIResponder.hpp"

#include <atomic>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIScreen.hpp"

namespace platform {
namespace {

// Not owned: the destructor clears it when the focused responder goes away, or current() would
// return a dangling pointer.
UIResponder* gFirstResponder = nullptr;
bool gHandingOver = false;  // focus moves straight to another responder
std::atomic<bool> gKeyboardOnScreen = true;

void postKeyboard(const char* will, const char* did) {
    auto& center = NotificationCenter::defaultCenter();
    const UserInfo info{{UIKeyboardFrameEndUserInfoKey, UIResponder::keyboardFrame()},
                        {UIKeyboardAnimationDurationUserInfoKey, UIResponder::kKeyboardAnimationDuration}};
    center.post(will, nullptr, info);
    // Follows at once, without waiting for the animation duration given in the info.
    center.post(did, nullptr, info);
}

}  // namespace

UIResponder::~UIResponder() {
    if (gFirstResponder == this) {
        gFirstResponder = nullptr;
        if (isTextInput()) postKeyboard(UIKeyboardWillHideNotification, UIKeyboardDidHideNotification);
    }
}

void UIResponder::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    if (auto* next = nextResponder()) next->touchesBegan(touches, event);
}
void UIResponder::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    if (auto* next = nextResponder()) next->touchesMoved(touches, event);
}
void UIResponder::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    if (auto* next = nextResponder()) next->touchesEnded(touches, event);
}
void UIResponder::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    if (auto* next = nextResponder()) next->touchesCancelled(touches, event);
}

void UIResponder::pressesBegan(const UIKey& key) {
    // A text input that knows only the keyboard's input calls still gets the
    // two keys the on-screen keyboard has for them.
    if (isTextInput() && !key.isShortcut()) {
        if (key.keyCode == UIKeyboardHIDUsage::keyboardDeleteOrBackspace) {
            deleteBackward();
            return;
        }
        if (key.keyCode == UIKeyboardHIDUsage::keyboardReturnOrEnter) {
            insertText("\n");
            return;
        }
    }
    // Shortcuts and all other keys go on up the chain, even from a text input.
    if (auto* next = nextResponder()) next->pressesBegan(key);
}

UIResponder* UIResponder::current() {
    return gFirstResponder;
}

bool UIResponder::becomeFirstResponder() {
    if (gFirstResponder == this) return true;
    if (!canBecomeFirstResponder()) return false;
    UIResponder* old = gFirstResponder;
    // Read before the old responder resigns. From one text input to another neither hide nor show
    // is posted; from a text input to another kind, resigning posts the hide.
    const bool oldTyped = old && old->isTextInput();
    if (old) {
        // Moving focus between two text responders keeps the keyboard up.
        gHandingOver = isTextInput();
        const bool resigned = old->resignFirstResponder();
        gHandingOver = false;
        if (!resigned) return false;
    }
    gFirstResponder = this;
    if (isTextInput() && !oldTyped) postKeyboard(UIKeyboardWillShowNotification, UIKeyboardDidShowNotification);
    return true;
}

bool UIResponder::resignFirstResponder() {
    if (gFirstResponder != this) return true;
    if (!canResignFirstResponder()) return false;
    // Cleared before posting, so an observer that asks for current() already sees no focus.
    gFirstResponder = nullptr;
    if (isTextInput() && !gHandingOver) postKeyboard(UIKeyboardWillHideNotification, UIKeyboardDidHideNotification);
    return true;
}

void UIResponder::setKeyboardOnScreen(bool onScreen) {
    gKeyboardOnScreen = onScreen;
}

bool UIResponder::keyboardOnScreen() {
    return gKeyboardOnScreen;
}

CGRect UIResponder::keyboardFrame() {
    const CGRect screen = UIScreen::mainScreen().bounds();
    if (!gKeyboardOnScreen) return {0, screen.height(), screen.width(), 0};
    // With a bottom inset of 34 the height is 325, so on a screen 812 high the keyboard starts at
    // 487.
    const CGFloat height = 291 + UIScreen::mainScreen().safeAreaInsets().bottom;
    return {0, screen.height() - height, screen.width(), height};
}

}  // namespace platform
