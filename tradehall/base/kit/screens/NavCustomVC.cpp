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
    }
    return voidView_;
}

void NavCustomVC::setLastVC(bool value) {
    lastVC_ = value;
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

void NavCustomVC::addConstraint() {
    NavBarScreenOn::addConstraint();
    const auto& content = contentView();
    content->addSubview(voidView());
    constraints::makeConstraints(voidView_, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(content); });
}

void NavCustomVC::viewDidDisappear(bool animated) {
    BaseVC::viewDidDisappear(animated);
    const auto& hud = XHUDManager::shared();
    if (hud->imgV) hud->imgV->removeFromSuperview();
    hud->removeFromSuperview();
}

void NavCustomVC::setVoidViewHidden(bool hidden) {
    voidView()->setHidden(hidden);
}

void NavCustomVC::setTitle(const std::string& title, std::shared_ptr<platform::UIColor>,
                           std::shared_ptr<platform::UIFont>) {
    navCustomView()->middleTitle()->setText(title);
}

}  // namespace Tradehall
