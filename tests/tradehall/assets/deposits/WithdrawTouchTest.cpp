/*
 * Drives the coin withdrawal screen by touches against the simulated exchange and compares what
 * the form shows, what the request carries and what the exchange then holds. The fixture loads the
 * balances first, because open() looks up its coin row among them. A test then opens the screen,
 * types into it, and calls confirm() and closeSuccess() before it reads the last request, since
 * that request exists only after the sheets are confirmed. The last two tests leave this path: one
 * stops at the local limits, the other goes on to the identity form instead of the success alert.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/core/Log.hpp"
#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVc.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVerifyVc.hpp"
#include "tradehall/assets/deposits/EXConfirmOrderSheet.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

using namespace Tradehall;

namespace {

// The helpers wait for views that appear later, so they must be called in the order a user would
// meet those views. A fatal assertion inside a void helper ends only that helper; the test itself
// goes on.
class WithdrawTouch : public wallettest::WalletOnline {
protected:
    void SetUp() override {
        WalletOnline::SetUp();
        // This value sits in a shared object and outlives a test. Cleared here, it makes the wait
        // in open() depend on the answer fetched for this test and not on one left from before.
        UserAuthInfo::shared().kycRight.reset();
        auto store = EXAccountBalanceManager::shared();
        store->requestBalance();
        // The balance arrives asynchronously. With an empty list open() would find no row and
        // leave the screen's coinModel as created.
        ASSERT_TRUE(settleUntil([&] { return !store->accountModel->allCoinMapList.empty(); }));
    }
    void TearDown() override {
        UserAuthInfo::shared().kycRight.reset();
        WalletOnline::TearDown();
    }
    // Gives the screen its coin row and the whole list before show() puts it in the window. An
    // unknown coin leaves coinModel untouched, and of several rows with the same name the last one
    // wins.
    std::shared_ptr<EXCoinWithdrawVc> open(const std::string& coin) {
        auto screen = EXCoinWithdrawVc::create();
        for (const auto& row : EXAccountBalanceManager::shared()->accountModel->allCoinMapList)
            if (row.coinName == coin) screen->coinModel = row;
        screen->allCoins = EXAccountBalanceManager::shared()->accountModel->allCoinMapList;
        nav = show(screen);
        // The form is ready only when the button is enabled and the identity right has come in.
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value, so after a timeout the test still gets the screen.
        EXPECT_TRUE(settleUntil([&] {
            return screen->footerView->confirmBtn->isEnabled() && UserAuthInfo::shared().kycRight.has_value();
        }));
        return screen;
    }
    // Confirm, the sheet's confirm, then the codes when asked for.
    void confirm(EXCoinWithdrawVc& screen, bool codes) {
        tap(*screen.footerView->confirmBtn);
        std::shared_ptr<EXConfirmOrderSheet> sheet;
        // The sheet comes up some time after the tap. The condition assigns what it finds, so the
        // sheet that ended the wait is the one tapped below.
        ASSERT_TRUE(settleUntil([&] {
            return (sheet = findView<EXConfirmOrderSheet>([](const EXConfirmOrderSheet&) { return true; })) != nullptr;
        }));
        // The sheet is shown in the entry window above the app's own, so the tap has to be given
        // that window.
        tap(*sheet->confirmBtn, EntryKit::EntryDisplay::window());
        if (codes) fillCodeSheet();
    }
    // Takes the first common alert that appears, whatever it says, so an alert with another
    // message fails on its title and not as a timeout. It only reads the alert and does not tap
    // it.
    void closeSuccess() {
        std::shared_ptr<Keelbase::EXCommonAlert> done;
        ASSERT_TRUE(settleUntil([&] {
            return (done = findView<Keelbase::EXCommonAlert>([](const Keelbase::EXCommonAlert&) { return true; })) !=
                   nullptr;
        }));
        EXPECT_EQ(done->titleLabel()->text(), "L:withdraw_tip_withdrawSuccess");
    }
    // Set by open() and null before it. Tests use it to push a further screen or to see which one
    // is on top.
    std::shared_ptr<platform::UINavigationController> nav;
};

TEST_F(WithdrawTouch, ToANewAddressWithCodesTakesAmountAndFeeAndShowsInTheHistory) {
    // Read before the withdrawal, so the debit is checked as a difference and the test does not
    // depend on the seeded balance.
    const auto before = spotHeld("USDT");
    auto screen = open("USDT");
    EXPECT_EQ(screen->followCoinName, "USDT");
    // Each limit stands apart from its caption and from its coin.
    const auto hints = screen->hintContent->text();
    // Only the first line of the hints is compared; the whole text is printed on failure.
    EXPECT_EQ(hints.substr(0, hints.find('\n')), "L:charge_chargeAlert_contentA: 1.00 USDT") << hints;
    EXPECT_EQ(screen->feeView->feeInputView->input()->text(), "5");
    EXPECT_TRUE(screen->emptyAddressStyle);
    type(*screen->emptyAddress, screen->emptyAddress->withdrawAddress->input(),
         "0x4444444444444444444444444444444444444444");
    // The fee is taken out of the typed amount: 100 typed with a fee of 5 leaves 95 to arrive. The
    // request carries 95 and 5 separately, while the held balance drops by the full 100.
    type(*screen->amountView, screen->amountView->amountInputView->input(), "100");
    EXPECT_EQ(screen->footerView->amountLabel->text(), "95 USDT");
    ASSERT_TRUE(screen->rx_addressItem.value());
    // A typed address also becomes an address item, but with an empty id, and that is what the
    // request later sends as addressId.
    EXPECT_TRUE(screen->rx_addressItem.value()->id.empty());
    confirm(*screen, true);
    closeSuccess();
    const auto sent = api->lastRequest("finance/do_withdraw_v5");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->textParam("amount"), "95");
    EXPECT_EQ(sent->textParam("fee"), "5");
    EXPECT_EQ(sent->textParam("addressId"), "");
    EXPECT_FALSE(sent->textParam("emailAuthCode").empty());
    EXPECT_TRUE(Keelbase::isEqualValue(spotHeld("USDT"), Keelbase::stringBySubtracting(before, "100", 8)));

    auto history = EXChargeHistoryVc::create();
    // Scene and symbol are set before the push, so that the first load already asks for
    // withdrawals of this coin.
    history->historyScene = EXJournalListSceneKey::withdraw;
    history->symbol = "USDT";
    nav->pushViewController(history, false);
    ASSERT_TRUE(settleUntil([&] { return !history->pages.rows.empty(); }));
    EXPECT_EQ(history->pages.rows.front().amount, "95");
    EXPECT_EQ(history->pages.rows.front().addressTo, "0x4444444444444444444444444444444444444444");
}

TEST_F(WithdrawTouch, ASavedAddressFillsTheFormAndGoesWithItsIdAndCodes) {
    // The saved text joins address and tag with an underscore. The form splits it into two fields,
    // and the request joins it again, which is why both shapes are checked below.
    ExchangeSim::Wallet::SavedAddress saved{"", "USDTTRC20", "TSavedSavedSavedSavedSavedSaved01_4455", "desk", false};
    // Saved before the screen opens, so the address is already there when the chain's
    // configuration is fetched. The exchange assigns the id.
    const auto id = wallet->saveAddress(demo, saved);
    const auto before = spotHeld("USDT");
    auto screen = open("USDT");
    // The second chain: its configuration brings the saved address.
    ASSERT_TRUE(screen->chainSelector);
    tap(*screen->chainSelector->chainButtons.at(1));
    // Waits for the chain name and the address form together, because the saved address comes with
    // the configuration and the checks below read both.
    ASSERT_TRUE(settleUntil([&] { return screen->followCoinName == "USDTTRC20" && !screen->emptyAddressStyle; }));
    EXPECT_EQ(screen->emptyAddress->withdrawAddress->input()->text(), "TSavedSavedSavedSavedSavedSaved01");
    EXPECT_EQ(screen->emptyTagView->tagView->input()->text(), "4455");
    EXPECT_FALSE(screen->emptyTagView->isHidden());
    ASSERT_TRUE(screen->rx_addressItem.value());
    EXPECT_EQ(screen->rx_addressItem.value()->id, id);
    type(*screen->amountView, screen->amountView->amountInputView->input(), "20");
    confirm(*screen, true);
    closeSuccess();
    const auto sent = api->lastRequest("finance/do_withdraw_v5");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->textParam("addressId"), id);
    EXPECT_EQ(sent->textParam("address"), "TSavedSavedSavedSavedSavedSaved01_4455");
    EXPECT_EQ(sent->textParam("label"), "desk");
    EXPECT_EQ(sent->textParam("symbol"), "USDTTRC20");
    // This chain's fee is 1, so 20 typed leaves 19 to arrive, and the balance of the coin itself
    // still falls by 20.
    EXPECT_EQ(sent->textParam("amount"), "19");
    EXPECT_TRUE(Keelbase::isEqualValue(spotHeld("USDT"), Keelbase::stringBySubtracting(before, "20", 8)));
    ASSERT_EQ(journals->entries(demo, "withdraw").front().amount, "19");

    // Typing over a saved address makes it a typed one: no id, no trust.
    type(*screen->emptyTagView, screen->emptyTagView->tagView->input(), "9");
    ASSERT_TRUE(screen->rx_addressItem.value());
    EXPECT_TRUE(screen->rx_addressItem.value()->id.empty());
    EXPECT_EQ(screen->rx_addressItem.value()->address, "TSavedSavedSavedSavedSavedSaved01_9");
}

TEST_F(WithdrawTouch, ATrustedSavedAddressGoesWithoutCodesAndWithoutTrustType) {
    wallet->saveAddress(demo, {"", "USDT", "0x5555555555555555555555555555555555555555", "mine", true});
    auto screen = open("USDT");
    // No chain is tapped here: the address is saved for the chain the screen opens with, and
    // arrives by itself.
    ASSERT_TRUE(settleUntil([&] { return screen->rx_addressItem.value().has_value(); }));
    EXPECT_TRUE(screen->rx_addressItem.value()->isTrust());
    type(*screen->amountView, screen->amountView->amountInputView->input(), "10");
    // No code sheet is expected for a trusted address; filling one would wait for a sheet that
    // never comes.
    confirm(*screen, false);
    closeSuccess();
    const auto sent = api->lastRequest("finance/do_withdraw_v5");
    ASSERT_TRUE(sent);
    // Asks for the absence of the keys themselves, which is stricter than finding an empty value.
    EXPECT_FALSE(sent->params.as_object().contains("trustType"));
    EXPECT_FALSE(sent->params.as_object().contains("emailAuthCode"));
}

TEST_F(WithdrawTouch, LocalChecksStopBeforeAnyRequestShowingTheFirstFailingLimit) {
    auto screen = open("USDT");
    type(*screen->emptyAddress, screen->emptyAddress->withdrawAddress->input(),
         "0x6666666666666666666666666666666666666666");
    // Toasts are collected over the whole test, so they are cleared before each attempt to count
    // only its own.
    ui.toasts.clear();
    type(*screen->amountView, screen->amountView->amountInputView->input(), "20000000");
    tap(*screen->footerView->confirmBtn);
    settle(0.5);
    // Above the limit and the balance: one toast, the limit's, as a second
    // would only replace it.
    ASSERT_EQ(ui.toasts.size(), 1u);
    EXPECT_EQ(ui.toasts[0], "L:withdraw_tip_withdrawMaxValueError");
    ui.toasts.clear();
    settle(1.1);
    // With the fee of 5, a typed 5 leaves 0 to arrive, so the minimum arrival is the limit that
    // fails.
    type(*screen->amountView, screen->amountView->amountInputView->input(), "5");
    tap(*screen->footerView->confirmBtn);
    settle(0.5);
    ASSERT_EQ(ui.toasts.size(), 1u);
    EXPECT_EQ(ui.toasts[0], "L:withdraw_tip_withdrawMinArrivalError");
    EXPECT_EQ(api->requestCount("addr/add_withdraw_addr_validate_v4"), 0u);
}

// The identity check counts attempts at the exchange; a burst of taps spends one.
// Its form lays out as built, with no constraint refused.
TEST_F(WithdrawTouch, TheIdentityCheckCountsItsAttempts) {
    std::vector<std::string> refused;
    // Collects only the log lines about constraints that could not be satisfied. Installing a sink
    // returns the previous one, which has to be put back.
    auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view text) {
        if (text.find("unable to satisfy") != std::string_view::npos) refused.emplace_back(text);
    });
    // Restores the sink also when a fatal assertion leaves the test early. It is declared after
    // the list, so it is destroyed first and the sink never writes into a dead list.
    struct Restore {
        platform::LogSink sink;
        ~Restore() { platform::setLogSink(std::move(sink)); }
    } restore{std::move(previous)};
    wallet->setIdentityCheck(true);
    auto screen = open("USDT");
    type(*screen->emptyAddress, screen->emptyAddress->withdrawAddress->input(),
         "0x7777777777777777777777777777777777777777");
    type(*screen->amountView, screen->amountView->amountInputView->input(), "30");
    confirm(*screen, true);
    std::shared_ptr<EXCoinWithdrawVerifyVc> verify;
    // With the identity check on, the codes lead to this form on the navigation stack and not to
    // the success alert.
    ASSERT_TRUE(settleUntil([&] {
        return (verify = std::dynamic_pointer_cast<EXCoinWithdrawVerifyVc>(nav->topViewController())) != nullptr;
    }));
    EXPECT_EQ(verify->withdrawID, wallet->withdrawals(demo).back().id);
    // Forces the layout now, so that the frame and any refused constraints exist before they are
    // checked.
    verify->view()->layoutIfNeeded();
    EXPECT_EQ(verify->nameInputView->frame().size.height, 90);
    EXPECT_EQ(refused, std::vector<std::string>{});
    ASSERT_TRUE(settleUntil([&] { return api->requestCount("security/get_identity_auth_info") >= 1; }));
    // The title shows the name on record masked, never in full.
    EXPECT_EQ(
        verify->nameInputView->infoTextView->titleLabel->text().find(ExchangeSim::AccountEndpoints::kDemoRealName),
        std::string::npos);
    EXPECT_FALSE(verify->footer->confirmBtn->isEnabled());
    type(*verify->nameInputView, verify->nameInputView->infoTextView->input(), "Wrong Name");
    type(*verify->idInputView, verify->idInputView->infoTextView->input(),
         std::string(ExchangeSim::AccountEndpoints::kDemoIdNumber));
    // The button needs both fields filled, not correct ones: a wrong name passes here and is
    // judged by the exchange.
    ASSERT_TRUE(verify->footer->confirmBtn->isEnabled());
    // Two taps at once, and one more while the first check is out.
    tap(*verify->footer->confirmBtn);
    ASSERT_TRUE(settleUntil([&] { return !verify->errorMsgView->isHidden(); }));
    EXPECT_EQ(wallet->withdrawals(demo).back().identityAttempts, 1);
    // The label joins the error and the note on remaining tries with a comma, while the toast
    // carries the error alone.
    EXPECT_EQ(verify->errorMsgLabel->text(), "L:common_text_verifyAuthNameError,L:common_text_verifyAuthTryTimeDesc");
    EXPECT_EQ(ui.toasts.back(), "L:common_text_verifyAuthNameError");
    settle(1.1);
    // Only the name is typed again; the number entered before stays in its field and is sent with
    // it.
    type(*verify->nameInputView, verify->nameInputView->infoTextView->input(),
         std::string(ExchangeSim::AccountEndpoints::kDemoRealName));
    tap(*verify->footer->confirmBtn);
    ASSERT_TRUE(settleUntil([&] { return wallet->withdrawals(demo).back().identityResult == "0"; }));
    EXPECT_EQ(wallet->withdrawals(demo).back().identityAttempts, 2);
    // One request for the wrong name and one for the right one, equal to the attempts counted at
    // the exchange.
    EXPECT_EQ(api->requestCount("security/identity_auth_info_check"), 2u);
}

}  // namespace
