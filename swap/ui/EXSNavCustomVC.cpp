/*
 * Supplies the Keelbase bar and screen with this framework's measures, colours and texts, mostly
 * as functions that the kit calls when it needs a value. The constructors pass these looks to
 * their bases, and a tap on the back button ends in pop.
 */
#include "swap/ui/EXSNavCustomVC.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using platform::CGFloat;

Keelbase::NavBarLook frameworkBarLook() {
    Keelbase::NavBarLook look;
    // The look stores functions, not results, so height, width, colour and cancel text are read at
    // the time of each call and not when the look is built.
    look.statusHeight = [] { return EX_NAV_STATUS_HEIGHT(); };
    look.screenWidth = [] { return EXSCREEN_WIDTH(); };
    look.background = [] { return platform::UIColorPtr(Keelbase::ThemeView::bg()); };
    look.cancelTitle = [] { return EXLanguageTools::getString("cp_overview_text56"); };
    look.backSize = 20;
    look.backOnBottom = false;
    look.titleBesideBack = false;
    look.titleShrinks = false;
    look.guardRepeats = false;
    look.largeTitleMargin = 100;
    return look;
}

// ----- The bar -----

EXSNavCustomView::EXSNavCustomView(const platform::CGRect& frame) : Keelbase::NavBarView(frameworkBarLook(), frame) {}

CGFloat EXSNavCustomView::standardHeight() {
    return EX_NAV_SCREEN_HEIGHT();
}

std::shared_ptr<EXSNavCustomView> EXSNavCustomView::create(const platform::CGRect& frame) {
    return make<EXSNavCustomView>(frame);
}

void EXSNavCustomView::pop() {
    // The stack is found from the topmost screen, not from the bar's owner. With no such screen,
    // or one outside a navigation stack, the tap does nothing.
    auto top = Keelbase::AppService::topViewController();
    if (!top) return;
    if (auto navigation = top->navigationController()) navigation->popViewControllerAnimated(true);
}

// ----- The screen -----

namespace {

Keelbase::NavScreenLook frameworkScreenLook() {
    Keelbase::NavScreenLook look;
    look.barHeight = [] { return EXSNavCustomView::standardHeight(); };
    look.contentBackground = [] { return platform::UIColorPtr(Keelbase::ThemeView::bg()); };
    return look;
}

}  // namespace

EXSNavCustomVC::EXSNavCustomVC() : NavBarScreenOn(frameworkScreenLook()) {}

// Only the text is applied; the label keeps the colour and font it already has.
void EXSNavCustomVC::setTitle(const std::string& title, const platform::UIColorPtr&, CGFloat) {
    navCustomView()->middleTitle()->setText(title);
}

}  // namespace Swap
