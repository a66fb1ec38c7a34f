#pragma once

#include <memory>

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
class UIView;
}  // namespace platform

namespace Keelbase {

// The parts of one row of the program's and the framework's drop-down menus.
struct MenuRowParts {
    std::shared_ptr<platform::UIButton> bgBtn;
    std::shared_ptr<platform::UIView> seprator;
    std::shared_ptr<platform::UIImageView> arrowIcon;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> label;
};

// Adds the parts to `row` in drawing order and pins them: the button fills
// the row, the separator runs along its bottom, the 7 x 9 arrow sits 12 inside
// the right end; the text starts 45 points in after a 20-wide icon (at most
// 100 wide) or 12 points in without one, 20 high and centred.
void layoutMenuRow(platform::UIView& row, const MenuRowParts& parts, bool hasIcon);

}  // namespace Keelbase
