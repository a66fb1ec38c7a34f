#include "tests/journeys/steps/FiatSteps.hpp"

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/assets/journal/EXJournalAccountVc.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/fiat/EXBTwoCAssetListVc.hpp"
#include "tradehall/fiat/EXBtoCrechargeTC.hpp"
#include "tradehall/fiat/EXBtoCrechargeVC.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey::fiat {

void openFiatPage(Journey& j) {
    auto nav = j.app->delegate()->navController;
    ASSERT_TRUE(nav);
    nav->pushViewController(Tradehall::EXBTwoCAssetListVc::create(), false);
    ASSERT_TRUE(j.showsSoon("AUSD")) << j.screen();
    j.settle(1);
}

void enterGoogleCode(Journey& j) {
    ASSERT_TRUE(j.showsSoon("Security verification")) << j.screen();
    // The code is the simulator's own constant, so the two cannot drift apart.
    j.fill(kGoogleRow, std::string(ExchangeSim::AccountEndpoints::kGoogleCode));
    j.tap("Confirm");
    j.settle(1);
}

std::filesystem::path putVoucherInLibrary() {
    const auto photo = steps::putPictureInAlbum("voucher.jpg", 0.9, 0.7, 0.2);
    // Must be set before the album is opened, since this is the image the library hands over when
    // asked.
    platform::DeviceStandIns::shared().libraryImage = photo;
    return photo;
}

void toTheDepositConfirmation(Journey& j, const std::string& amount) {
    j.tap("USD");
    ASSERT_TRUE(j.showsSoon("Deposit")) << j.screen();
    j.tap("Deposit");
    ASSERT_TRUE(j.showsSoon("Harbour Savings Bank")) << j.screen();
    ASSERT_TRUE(j.showsSoon("TRV-10001")) << j.screen();
    j.look();
    j.fill("Enter the amount you transferred", amount);
    auto nav = j.app->delegate()->navController;
    auto deposit = nav ? std::dynamic_pointer_cast<Tradehall::EXBtoCrechargeVC>(nav->topViewController()) : nullptr;
    ASSERT_TRUE(deposit) << j.screen();
    auto cell = j.onScreen<Tradehall::EXBtoCrechargeTC>();
    ASSERT_TRUE(cell) << j.screen();
    ASSERT_FALSE(putVoucherInLibrary().empty());
    j.tap(*cell->chooseImgBtn);
    ASSERT_TRUE(j.showsSoon("Choose from album")) << j.screen();
    j.tap("Choose from album");
    // A non-empty imgUrl in the form's model is the sign that the picked voucher has been taken
    // in. The deposit is tapped only after that, so the form does not go out without it.
    ASSERT_TRUE(j.waitUntil([&] { return !deposit->mainView()->model.imgUrl.empty(); })) << j.screen();
    j.settle(1);
    steps::tapLowest(j, "Fiat deposit");
    ASSERT_TRUE(j.showsSoon("Confirm deposit")) << j.screen();
}

void openRecord(Journey& j, const std::string& entry, bool withdrawals) {
    j.tap("Records");
    if (withdrawals) {
        // The list opens on deposits; its filter in the bar turns it to withdrawals.
        auto journal = j.frontSoon<Tradehall::EXJournalAccountVc>();
        // The item check guards the back() below, which is undefined on an empty list. The filter
        // is taken to be the last item on the right of the bar.
        ASSERT_TRUE(journal && !journal->navigation()->rightItems().empty()) << j.screen();
        j.settle(1);
        j.tap(*journal->navigation()->rightItems().back());
        ASSERT_TRUE(j.showsSoon("Withdraw", 3)) << j.screen();
        steps::tapLowest(j, "Withdraw");
        j.tap("Confirm");
        j.settle(1);
    }
    // Awaited on both paths, because the list may still be loading after the records open or the
    // filter changes.
    ASSERT_TRUE(j.showsSoon(entry)) << j.screen();
    j.tap(entry);
    ASSERT_TRUE(j.showsSoon("Details")) << j.screen();
    j.settle(1);
}

}  // namespace journey::fiat
