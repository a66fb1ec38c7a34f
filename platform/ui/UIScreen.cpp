#include "platform/ui/UIScreen.hpp"

namespace platform {

void UIScreen::setLandscape(bool landscape) {
    if (landscape == landscape_) return;
    landscape_ = landscape;
    size_ = {size_.height, size_.width};
    if (landscape) {
        portraitSafeArea_ = safeArea_;
        // A notched phone keeps the notch's depth on both long sides and a
        // shorter home-indicator strip at the bottom.
        const CGFloat side = safeArea_.bottom > 0 ? safeArea_.top : 0;
        safeArea_ = {0, side, safeArea_.bottom > 0 ? CGFloat{21} : CGFloat{0}, side};
    } else {
        safeArea_ = portraitSafeArea_;
    }
}

UIScreen& UIScreen::mainScreen() {
    static UIScreen screen;
    return screen;
}

}  // namespace platform
