/*
 * Fills in the kit bar's look with the program's sizes, colours and switches, and adds a tag view
 * and a see-through style to the bar made from it. The constructor hands the look to the kit's bar
 * first and then keeps its two buttons under their concrete type. The tag view is made in the
 * constructor too, but joins the view tree only in `barBuilt`.
 */
#include "tradehall/base/kit/screens/NavCustomView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"

namespace Tradehall {

Keelbase::NavBarLook programBarLook() {
    Keelbase::NavBarLook look;
    look.statusHeight = [] { return getStatusHeight2(); };
    look.screenWidth = [] { return platform::UIScreen::mainScreen().bounds().size.width; };
    look.background = [] { return platform::UIColorPtr(Keelbase::ThemeView::card1()); };
    look.cancelTitle = [] { return Keelbase::localized("common_text_btnCancel"); };
    look.backSize = 28;
    look.backOnBottom = true;
    look.titleBesideBack = true;
    look.titleShrinks = true;
    look.guardRepeats = true;
    look.largeTitleMargin = 30;
    return look;
}

std::shared_ptr<NavCustomView> NavCustomView::create(const platform::CGRect& frame) {
    return make<NavCustomView>(frame);
}

// `static_pointer_cast` checks nothing at run time: the base bar must have created both buttons as
// `RepeatButton` by the time its own constructor returns.
NavCustomView::NavCustomView(const platform::CGRect& frame)
    : Keelbase::NavBarView(programBarLook(), frame),
      tagView_(EXTagView::makeStandard()),
      popRepeat_(std::static_pointer_cast<Keelbase::RepeatButton>(Keelbase::NavBarView::popBtn())),
      cancelRepeat_(std::static_pointer_cast<Keelbase::RepeatButton>(Keelbase::NavBarView::cancelBtn())) {}

void NavCustomView::barBuilt() {
    tagView_->setHidden(true);
    Keelbase::extUseAutoLayout(*tagView_);
    // Beneath the title and the buttons.
    backView()->insertSubview(tagView_, 0);
}

void NavCustomView::setTransparentStyle() {
    layoutPopBtn();
    popRepeat_->setImage(Keelbase::UIImageTheme::themeImageNamed("web_back"), platform::UIControlStateNormal);
    // The title and bar colours are fixed ones here, while the back image is still looked up
    // through the theme.
    middleTitle()->setTextColor(platform::UIColor::whiteColor());
    setBackgroundColor(platform::UIColor::clearColor());
}

}  // namespace Tradehall
