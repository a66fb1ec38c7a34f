/*
 * Builds the rows and the rounded list of a drop-down menu. A row takes two steps: the constructor
 * creates and styles the parts without adding them to the row, then applyEntry sets what depends
 * on the entry, connects the tap and optionally places the parts. A tap goes from the button
 * through clickView to clickViewBlock. The list likewise makes its stack first and attaches it in
 * placeList.
 */
#include "keelbase/ui/misc/MenuViews.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/MenuRowLayout.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Keelbase {

MenuRowView::MenuRowView(const MenuRowLook& look) : platform::UIView(platform::CGRect{}), look_(look) {
    setBackgroundColor(ThemeView::bg());
    bgBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    if (!look_.faceAsStatePicture) bgBtn->setBackgroundColor(ThemeView::bg());
    seprator = platform::UIView::create();
    seprator->setBackgroundColor(ThemeView::seperator());
    arrowIcon = platform::UIImageView::create();
    arrowIcon->setImage(look_.arrow);
    arrowIcon->setContentMode(look_.arrowMode);
    imgV = platform::UIImageView::create();
    extUseAutoLayout(*imgV);
    imgV->setContentMode(platform::UIViewContentMode::center);
    label = platform::UILabel::create();
    extUseAutoLayout(*label);
    label->setTextColor(ThemeLabel::colorLite());
    label->setFont(ThemeFont::BodyMedium());
    if (look_.centredText) {
        label->setTextAlignment(platform::NSTextAlignment::center);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.8);
    }
}

void MenuRowView::applyEntry(bool separator, bool arrow, const platform::UIColorPtr& titleColor, bool hasIcon,
                             bool layOut) {
    if (look_.faceAsStatePicture) extsetBackgroundColor(*bgBtn, ThemeView::bg(), platform::UIControlStateNormal);
    // The second branch spells out the namespace because, inside this class, the member
    // setBackgroundColor hides the free function that takes a button and a state.
    if (look_.faceAsStatePicture)
        extsetBackgroundColor(*bgBtn, ThemeView::bgTab(), platform::UIControlStateHighlighted);
    else
        Keelbase::setBackgroundColor(*bgBtn, ThemeView::bgTab(), platform::UIControlStateHighlighted);
    seprator->setHidden(!separator);
    arrowIcon->setHidden(!arrow);
    label->setTextColor(titleColor);
    // shared_from_this needs a shared_ptr that already owns the row, so applyEntry cannot run from
    // a constructor. The handler holds the row weakly because the row owns the button that keeps
    // the handler; a strong pointer would make a cycle.
    std::weak_ptr<MenuRowView> weak = std::static_pointer_cast<MenuRowView>(shared_from_this());
    bgBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto row = weak.lock()) row->clickView();
        },
        platform::UIControlEventTouchUpInside);
    // The braces fill MenuRowParts by position, and arrowIcon and imgV share a type, so swapping
    // them would still compile. With layOut false the caller has to add and place the parts.
    if (layOut) layoutMenuRow(*this, {bgBtn, seprator, arrowIcon, imgV, label}, hasIcon);
}

void MenuRowView::clickView() {
    if (clickViewBlock) clickViewBlock(label->text());
}

MenuListView::MenuListView(const platform::CGRect& frame) : platform::UIView(frame) {
    struckView = platform::UIStackView::create();
    extUseAutoLayout(*struckView);
    struckView->setAxis(platform::UILayoutConstraintAxis::vertical);
    struckView->setBackgroundColor(ThemeView::bg());
    struckView->layer()->setCornerRadius(4);
    struckView->setClipsToBounds(true);
}

void MenuListView::placeList() {
    addSubview(struckView);
    constraints::makeConstraints(struckView,
                                 [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

}  // namespace Keelbase
