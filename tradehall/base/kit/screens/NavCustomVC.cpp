/*
 * Gives the kit's bar screen the program's bar height and content colour, and manages an empty
 * page that is built on first request. The page may be asked for before or after the content is
 * laid out; a flag set in `addConstraint` tells which, and the later of the two steps places the
 * page. When the screen disappears it also detaches the shared loading overlay.
 */
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/empty/EmptyPageView.hpp"
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"

namespace Tradehall {

namespace {

Keelbase::NavScreenLook programScreenLook() {
    Keelbase::NavScreenLook look;
    // Height and colour are given as functions, so they are worked out when the bar screen calls
    // them, not when the look is built.
    look.barHeight = [] { return navigationTopBarHeight(); };
    look.contentBackground = [] { return platform::UIColorPtr(Keelbase::UIColorEx().bBg1()); };
    return look;
}

}  // namespace

NavCustomVC::NavCustomVC() : NavBarScreenOn(programScreenLook()) {}

NavCustomVC::~NavCustomVC() = default;

const std::shared_ptr<EmptyPageView>& NavCustomVC::voidView() {
    if (!voidView_) {
        voidView_ = EmptyPageView::create();
        Keelbase::extUseAutoLayout(*voidView_);
        voidView_->setHidden(true);
        if (contentPlaced_) placeVoidView();
    }
    return voidView_;
}

void NavCustomVC::placeVoidView() {
    const auto& content = contentView();
    // Under the content's own views, where it lies had it come with the content.
    content->insertSubview(voidView_, 0);
    voidView_->setFrame(content->bounds());
    constraints::makeConstraints(voidView_, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(content); });
}

void NavCustomVC::setLastVC(bool value) {
    lastVC_ = value;
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

void NavCustomVC::addConstraint() {
    NavBarScreenOn::addConstraint();
    // Set only after the base has laid out the content, because `placeVoidView` inserts into the
    // content view and pins to its edges.
    contentPlaced_ = true;
    // The empty page is built when first asked for: most screens never show it.
    if (voidView_) placeVoidView();
}

void NavCustomVC::viewDidDisappear(bool animated) {
    BaseVC::viewDidDisappear(animated);
    // The overlay is one shared object, so it is detached here whichever screen put it up.
    const auto& hud = XHUDManager::shared();
    if (hud->imgV) hud->imgV->removeFromSuperview();
    hud->removeFromSuperview();
}

void NavCustomVC::setVoidViewHidden(bool hidden) {
    // A page that was never built is already out of sight, and going through `voidView()` would
    // build it just to hide it.
    if (hidden && !voidView_) return;
    voidView()->setHidden(hidden);
}

void NavCustomVC::setTitle(const std::string& title, std::shared_ptr<platform::UIColor>,
                           std::shared_ptr<platform::UIFont>) {
    navCustomView()->middleTitle()->setText(title);
}

}  // namespace Tradehall
