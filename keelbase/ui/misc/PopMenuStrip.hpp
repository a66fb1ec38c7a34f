#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIFont.hpp"

namespace platform {
class UIButton;
class UIEvent;
class UIImageView;
class UIStackView;
class UIView;
}  // namespace platform

namespace Keelbase {

class EXPopover;

// The dark strip of text buttons that the program's and the framework's
// long-press menus show above a list row, with its arrow image below.
struct PopMenuEntry {
    std::string name;
    platform::UIFontPtr font;
};

struct PopMenuGeometry {
    platform::CGFloat topBottomMargin = 8;
    platform::CGFloat btnH = 18;
    platform::CGSize arrowSize{6, 6};
};

// The arrow image's width over its height.
inline constexpr platform::CGFloat kPopMenuArrowScale = 7.0 / 6.0;
inline constexpr platform::CGFloat kPopMenuButtonSpacing = 10;

// The strip's stack: horizontal, spacing 10, corner radius 4, clipped.
std::shared_ptr<platform::UIStackView> makePopMenuStack();
// The arrow under the strip: the application's "arrow_down_black", aspect-fit.
std::shared_ptr<platform::UIImageView> makePopMenuArrow();

// Replaces the strip's buttons with one white-titled button per entry, each
// as wide as its measured name (at most 300) + 10, tagged with its index and
// sending `tapped` on touch-up-inside. Returns the menu size: the buttons'
// widths + 30 wide, 2 x margin + button height high.
platform::CGSize fillPopMenuStrip(platform::UIStackView& strip,
                                  std::vector<std::shared_ptr<platform::UIButton>>& buttons,
                                  const std::vector<PopMenuEntry>& entries, const PopMenuGeometry& geometry,
                                  const std::function<void(platform::UIButton&)>& tapped);
// Centres the strip under the top margin and the arrow at the bottom.
void layoutPopMenu(platform::UIView& menu, platform::UIView& strip, platform::UIView& arrow,
                   const std::vector<std::shared_ptr<platform::UIButton>>& buttons, const PopMenuGeometry& geometry);
// A touch beside the buttons of a one- or two-button menu still picks one:
// the only button, or the one on that half of the menu.
std::shared_ptr<platform::UIView> popMenuHitTarget(const std::shared_ptr<platform::UIView>& hit,
                                                   const platform::UIView& menu, platform::CGPoint point,
                                                   const std::vector<std::shared_ptr<platform::UIButton>>& buttons);
// A popover for the strip: it opens above the source without an overlay, in
// "#303133", with the given margin and arrow size.
std::shared_ptr<EXPopover> makePopMenuPopover(platform::CGFloat margin, platform::CGSize arrowSize);

// Opens a laid-out menu in a fresh strip popover from `source`. The menu's
// `show` flag blocks a second open until this one closes, or clears at once
// when nothing could show (no window), so the menu can open again.
template <class Menu>
void presentPopMenu(const std::shared_ptr<Menu>& menu, const std::shared_ptr<platform::UIView>& source,
                    platform::CGFloat margin, platform::CGSize arrowSize) {
    menu->popover = makePopMenuPopover(margin, arrowSize);
    std::weak_ptr<Menu> weak = menu;
    menu->popover->didDismissHandler = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->show = false;
        if (self->dismissend) self->dismissend();
    };
    menu->layoutIfNeeded();
    menu->popover->show(menu, source);
    if (!menu->popover->superview()) menu->show = false;
}

}  // namespace Keelbase
