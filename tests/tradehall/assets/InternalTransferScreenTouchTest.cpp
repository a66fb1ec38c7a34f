/*
 * Plays a user through the internal transfer screen: fill in recipient and amount, tap confirm,
 * enter the authenticator code, and compare the ledger on both sides. The fixture opens the screen
 * on a navigation stack and waits until the fee has loaded, because the amounts depend on it. The
 * second test covers recipients that are empty or unknown, where no code sheet may appear.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/assets/transfer/EXCoinWithInternalTransferVc.hpp"
#include "tradehall/assets/transfer/EXTargetAccountTextFieldView.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;

namespace {

class InternalTransferScreen : public transfertest::TransferOnline {
protected:
    // The screen as the USDT page opens it, once the coin's settings are in.
    std::shared_ptr<EXCoinWithInternalTransferVc> openForUsdt() {
        const auto usdt = spotRow("USDT");
        auto screen = EXCoinWithInternalTransferVc::create();
        screen->coinModel = usdt;
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
        // The fee text is the sign that the coin's settings have arrived. EXPECT is used because
        // ASSERT cannot return from a function that yields a value.
        EXPECT_TRUE(waitFor([&] {
            settle(0.1);
            return screen->feeView->input()->text() == "0.5";
        }));
        return screen;
    }
    std::shared_ptr<platform::UINavigationController> nav;
};

TEST_F(InternalTransferScreen, AnAmountSentWithTheAuthenticatorCodeMovesFromOneUserToTheOther) {
    // The authenticator is switched on both at the exchange and in the app's user data: one side
    // checks the code, the other decides to ask for it.
    accounts->setGoogleAuth(demo, true);
    UserInfoEntity::sharedInstance()->googleStatus = "1";
    UserInfoEntity::sharedInstance()->isOpenMobileCheck = "0";
    const std::string payee(ExchangeSim::AccountEndpoints::kPayeeEmail);
    const auto before = spotHeld("USDT");
    const auto payeeBefore = spot->available(payee, "USDT");
    auto screen = openForUsdt();
    // The literal is split before the digits because a hex escape takes in every hex digit that
    // follows, so "10000" would become part of it.
    EXPECT_NE(screen->hintContent->text().find("L:transfer_transferAlert_contentB\xEF\xBC\x9A" "10000"),
              std::string::npos)
        << screen->hintContent->text();

    type(*screen->targetAccountView, screen->targetAccountView->targetAccountField->input(), payee);
    type(*screen->amountView, screen->amountView->input(), "10");
    // The fee of 0.5 comes off the amount typed: 10 leaves 9.5.
    EXPECT_EQ(screen->amountLabel->text(), "9.5 USDT");
    tap(*screen->confirmBtn);

    std::shared_ptr<EXInputFieldsSheet> codeRow;
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        codeRow = findView<EXInputFieldsSheet>(
            [](const EXInputFieldsSheet& row) { return row.modelKey == std::optional<std::string>("googleValidCode"); });
        return codeRow != nullptr;
    }));
    EXPECT_TRUE(screen->confirmBtn->isEnabled()) << "the sheet itself is modal";
    // The sheet is shown in a separate window, so taps on it have to name that window.
    tap(*codeRow->rxField, EntryKit::EntryDisplay::window());
    platform::UIWindow::sendText(std::string(ExchangeSim::AccountEndpoints::kGoogleCode));
    auto sheet = findView<EXActionSheetView>([](const EXActionSheetView&) { return true; });
    ASSERT_TRUE(sheet);
    // Tapping this button is what sends the code and starts the transfer here, whatever its name
    // suggests.
    tap(*sheet->footerCancelBtn, EntryKit::EntryDisplay::window());

    // The screen leaves the navigation stack when the transfer is through, so the ledger is read
    // only after that.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return nav->topViewController() != screen;
    }));
    EXPECT_EQ(api->requestCount("inner_transfer/do_withdraw"), 1u);
    // The request carries the 9.5 left after the fee, and the same 9.5 leaves one user and reaches
    // the other.
    EXPECT_EQ(api->lastRequest("inner_transfer/do_withdraw")->textParam("amount"), "9.5");
    EXPECT_TRUE(Keelbase::isEqualValue(spotHeld("USDT"), Keelbase::stringBySubtracting(before, "9.5", 8)));
    EXPECT_TRUE(Keelbase::isEqualValue(spot->available(payee, "USDT"), Keelbase::stringByAdding(payeeBefore, "9.5", 8)));
    EXPECT_EQ(ui.successes.empty() ? "" : ui.successes.back(), "L:internalTransfer_tip_success");
}

TEST_F(InternalTransferScreen, AnEmptyRecipientIsMarkedAndNothingIsAsked) {
    auto screen = openForUsdt();
    type(*screen->amountView, screen->amountView->input(), "10");
    tap(*screen->confirmBtn);
    // The empty field is caught in the app, before the server is asked about the recipient.
    EXPECT_EQ(api->requestCount("inner_transfer/user_auth"), 0u);
    auto line = screen->targetAccountView->targetAccountField->baseLine()->backgroundColor();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isEqual(*Keelbase::ThemeState::fail()));
    // An unknown recipient is refused by the server: no code sheet, the button is free again.
    type(*screen->targetAccountView, screen->targetAccountView->targetAccountField->input(), "nobody@nowhere.example");
    tap(*screen->confirmBtn);
    // Both conditions are needed: an enabled button alone could also mean that the request has not
    // gone out yet.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return api->requestCount("inner_transfer/user_auth") == 1u && screen->confirmBtn->isEnabled();
    }));
    EXPECT_FALSE(findView<EXInputFieldsSheet>([](const EXInputFieldsSheet&) { return true; }));
}

}  // namespace
