#include "tradehall/assets/EXMarginScreens.hpp"

#include "platform/core/AppContext.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXMarginScreens, SummaryMarginScreens>& marginScreensSlot() {
    return platform::AppContext::current().get<platform::SeamSlot<EXMarginScreens, SummaryMarginScreens>>();
}

}  // namespace

std::shared_ptr<EXAssetBaseVc> SummaryMarginScreens::makeAssetsPage(const EXCommonAssetModel& model) {
    return EXAccountSummaryPage::create(model);
}

EXMarginScreens& EXMarginScreens::shared() {
    return marginScreensSlot().get();
}

std::shared_ptr<EXMarginScreens> EXMarginScreens::install(std::shared_ptr<EXMarginScreens> screens) {
    return marginScreensSlot().install(std::move(screens));
}

}  // namespace Tradehall
