/*
 * Turns paging between the pages of the assets screen into appearance transitions of the page's
 * controller.
 */
#include "tradehall/base/kit/assetpage/EXAssetBaseVc.hpp"

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"

namespace Tradehall {

void EXAssetBaseVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    // A keyboard the page opened closes with it.
    Keelbase::KeelbaseAlert::resignFirstResponder();
}

bool EXAssetBaseVc::hostShown() const {
    const auto host = parentViewController();
    // A page without a parent counts as not shown; a host still on its way in already counts as
    // shown.
    if (!host) return false;
    const auto state = host->appearance();
    return state == Appearance::appeared || state == Appearance::appearing;
}

void EXAssetBaseVc::listWillAppear() {
    if (hostShown()) beginAppearanceTransition(true, false);
}

void EXAssetBaseVc::listDidAppear() {
    endAppearanceTransition();
}

void EXAssetBaseVc::listWillDisappear() {
    // A page that has already disappeared must not start a second disappearance.
    if (appearance() != Appearance::disappeared) beginAppearanceTransition(false, false);
}

void EXAssetBaseVc::listDidDisappear() {
    endAppearanceTransition();
}

}  // namespace Tradehall
