/*
 * Computes a button's frame from its index alone, so a grid needs no stored layout state.
 */
#include "tradehall/base/kit/sheets/ChoiceGridLayout.hpp"

#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

platform::CGRect choiceFrame(std::size_t i, platform::CGFloat pitch, platform::CGFloat height, platform::CGFloat top) {
    const platform::CGFloat screen = EXAppUIDefines::screenWidth();
    const platform::CGFloat gap = 0.06 * screen;
    const platform::CGFloat width = (screen - 30 - 2 * gap) / 3;
    // On a 375 point screen the gap is 22.5 and the width 100, so button 4 is the middle one of
    // the second row, at x 137.5 and y top + pitch.
    return {15 + (gap + width) * static_cast<platform::CGFloat>(i % 3),
            top + pitch * static_cast<platform::CGFloat>(i / 3), width, height};
}

}  // namespace Tradehall
