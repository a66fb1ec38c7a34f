#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"

#include "keelbase/ui/lists/EXToast.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/hud/LoadingView.hpp"

namespace Tradehall {

namespace {

// Its own mark: another panel on the view (a page's, a message's) is not
// this one, and hiding this one leaves that alone.
constexpr int kLoadingHudTag = 7730411;

std::shared_ptr<progresshud::ProgressHUD> loadingHudOf(const platform::UIView& view) {
    for (const auto& sub : view.subviews())
        if (sub->tag() == kLoadingHudTag)
            if (auto hud = std::dynamic_pointer_cast<progresshud::ProgressHUD>(sub); hud && !hud->isFinished())
                return hud;
    return nullptr;
}

}  // namespace

void showLoadingHud(const std::shared_ptr<platform::UIView>& view) {
    if (!view) return;
    // Ends editing inside the view: the keyboard goes while the request runs.
    if (auto* responder = dynamic_cast<platform::UIView*>(platform::UIResponder::current());
        responder && responder->isDescendantOfView(view.get()))
        responder->resignFirstResponder();
    auto hud = loadingHudOf(*view);
    if (!hud) hud = progresshud::ProgressHUD::create(view);
    hud->setTag(kLoadingHudTag);
    hud->setMode(progresshud::ProgressHUDMode::customView);
    hud->removeFromSuperViewOnHide = true;
    hud->bezelView()->setStyle(progresshud::ProgressHUDBackgroundStyle::solidColor);
    hud->bezelView()->setColor(platform::UIColor::clearColor());
    auto icon = platform::UIImageView::create(svgIconImage("loading", true));
    icon->layer()->addAnimation(makeRotationAnimation(), "rotate");
    hud->setCustomView(icon);
    // Under a message the view shows: the word stays readable while it turns.
    Keelbase::layUnderMessages(*view, hud);
    hud->showAnimated(true);
}

void hideLoadingHud(const std::shared_ptr<platform::UIView>& view) {
    std::weak_ptr<platform::UIView> weak = view;
    platform::DispatchQueue::main().asyncAfter(0.1, [weak] {
        auto target = weak.lock();
        if (!target) return;
        if (auto hud = loadingHudOf(*target)) hud->hideAnimated(true);
    });
}

}  // namespace Tradehall
