#pragma once

#include <string>

namespace platform {

// Keys by their USB usage codes, as the platform names them. Only the keys
// the system acts on are named; letters are `keyboardA` plus their offset.
enum class UIKeyboardHIDUsage : int {
    keyboardErrorUndefined = 0,
    keyboardA = 4,
    keyboardC = 6,
    keyboardV = 25,
    keyboardX = 27,
    keyboardZ = 29,
    keyboardReturnOrEnter = 40,
    keyboardEscape = 41,
    keyboardDeleteOrBackspace = 42,
    keyboardTab = 43,
    keyboardSpacebar = 44,
    keyboardHome = 74,
    keyboardPageUp = 75,
    keyboardDeleteForward = 76,
    keyboardEnd = 77,
    keyboardPageDown = 78,
    keyboardRightArrow = 79,
    keyboardLeftArrow = 80,
    keyboardDownArrow = 81,
    keyboardUpArrow = 82,
};

enum UIKeyModifierFlags : unsigned {
    UIKeyModifierAlphaShift = 1u << 16,
    UIKeyModifierShift = 1u << 17,
    UIKeyModifierControl = 1u << 18,
    UIKeyModifierAlternate = 1u << 19,
    UIKeyModifierCommand = 1u << 20,
};

// One press of a hardware key. Text it types arrives separately, through
// `insertText`; a press carries the key itself.
struct UIKey {
    UIKeyboardHIDUsage keyCode = UIKeyboardHIDUsage::keyboardErrorUndefined;
    unsigned modifierFlags = 0;
    // The key's own character ("a" for the A key), empty for keys that type none.
    std::string charactersIgnoringModifiers;

    bool has(unsigned flag) const { return (modifierFlags & flag) != 0; }
    // Control on this keyboard stands for the phone keyboard's Command.
    bool isShortcut() const { return has(UIKeyModifierControl) || has(UIKeyModifierCommand); }
};

}  // namespace platform
