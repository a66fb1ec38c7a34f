#pragma once

#include "platform/graphics/Geometry.hpp"

namespace platform {

// The one screen: the design size the screens are laid out for, and the
// scale the host renders at.
class UIScreen {
public:
    static UIScreen& mainScreen();

    CGRect bounds() const { return {0, 0, size_.width, size_.height}; }
    CGFloat scale() const { return scale_; }
    // Pixels, portrait, as the platform's native bounds.
    CGRect nativeBounds() const { return {0, 0, size_.width * scale_, size_.height * scale_}; }
    // The areas the status bar and the home indicator take on the design screen.
    UIEdgeInsets safeAreaInsets() const { return safeArea_; }

    void setSize(CGSize size) { size_ = size; }
    void setScale(CGFloat scale) { scale_ = scale > 0 ? scale : 1; }
    void setSafeAreaInsets(UIEdgeInsets insets) { safeArea_ = insets; }

    // Turned to landscape the screen is the portrait one on its side: width
    // and height swap, the notch's inset moves to both sides and the home
    // indicator's shrinks. Turning back restores the portrait values.
    bool isLandscape() const { return landscape_; }
    void setLandscape(bool landscape);

private:
    bool landscape_ = false;
    UIEdgeInsets portraitSafeArea_{};
    CGSize size_{375, 812};
    CGFloat scale_ = 3;
    UIEdgeInsets safeArea_{44, 0, 34, 0};
};

}  // namespace platform
