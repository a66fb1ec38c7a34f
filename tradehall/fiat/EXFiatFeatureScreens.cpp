/*
 * Builds the fiat screens and hands them out as plain view controllers, so a caller needs only the
 * EXFiatScreens interface. Each factory creates a new screen and fills in its data before
 * returning it, so the screen has its currency or journal item before a caller can present it.
 */
#include "tradehall/fiat/EXFiatFeatureScreens.hpp"

#include "tradehall/fiat/EXBTwoCJournalDetailVc.hpp"
#include "tradehall/fiat/EXBtoCWithDrawVC.hpp"
#include "tradehall/fiat/EXBtoCrechargeVC.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXFiatFeatureScreens::makeDeposit(const B2CCoinMapItem& coin) {
    auto screen = EXBtoCrechargeVC::create();
    screen->setEntity(coin);
    return screen;
}

std::shared_ptr<platform::UIViewController> EXFiatFeatureScreens::makeWithdraw(const B2CCoinMapItem& coin) {
    auto screen = EXBtoCWithDrawVC::create();
    screen->setEntity(coin);
    return screen;
}

std::shared_ptr<platform::UIViewController> EXFiatFeatureScreens::makeJournalDetail(const FinanceItem& item,
                                                                                   const std::string& sceneKey,
                                                                                   std::function<void()> onCancelled) {
    auto detail = EXBTwoCJournalDetailVc::create();
    detail->financeItem = item;
    detail->sceneKey = sceneKey;
    // The callback is a by-value parameter and is moved out here, so it must not be read after
    // this line.
    detail->onCancelSuccessCallback = std::move(onCancelled);
    return detail;
}

}  // namespace Tradehall
