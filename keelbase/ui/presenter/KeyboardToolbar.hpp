#pragma once

namespace Keelbase {

// The keyboard's automatic toolbar (previous, next, done above the keys).
// Screens that bring their own bar over the keyboard turn it off while they show.
class KeyboardToolbar {
public:
    static bool& enableAutoToolbar();
};

}  // namespace Keelbase
