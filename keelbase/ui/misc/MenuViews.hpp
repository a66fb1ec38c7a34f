#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UIImage;
class UIImageView;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Keelbase {

// How the rows of one drop-down menu look: the program's and the framework's
// menus differ only in these.
struct MenuRowLook {
    // The arrow's picture, themed by the owner, and how it fills its 7 x 9.
    std::shared_ptr<platform::UIImage> arrow;
    platform::UIViewContentMode arrowMode = platform::UIViewContentMode::scaleToFill;
    // The text centred and shrunk to fit down to 80 %, rather than left and whole.
    bool centredText = false;
    // The button's face as its normal-state picture rather than its own background.
    bool faceAsStatePicture = false;
};

// One row of a drop-down menu: a button over the whole row, a separator
// along its bottom, an arrow, an icon and the text.
class MenuRowView : public platform::UIView {
public:
    explicit MenuRowView(const MenuRowLook& look);

    std::shared_ptr<platform::UIButton> bgBtn;
    std::shared_ptr<platform::UIView> seprator;
    std::shared_ptr<platform::UIImageView> arrowIcon;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> label;
    // A tap on the row, with its text.
    std::function<void(const std::string&)> clickViewBlock;
    // The menu stands its rows at this height.
    platform::CGFloat rowHeight = 0;

    void clickView();
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, rowHeight}; }

protected:
    // The entry's separator, arrow and title colour, and the tap; `layOut`
    // places the parts in the standard row.
    void applyEntry(bool separator, bool arrow, const platform::UIColorPtr& titleColor, bool hasIcon, bool layOut);

private:
    MenuRowLook look_;
};

// A drop-down menu's list: its rows stacked in a rounded box filling the view.
class MenuListView : public platform::UIView {
public:
    explicit MenuListView(const platform::CGRect& frame);

    std::shared_ptr<platform::UIStackView> struckView;

protected:
    // Puts the list in the view; the kinds' `create` calls it once.
    void placeList();
};

}  // namespace Keelbase
