/*
 * Runs internal transfers through EXInternalTransferFlow against the exchange and reads both the
 * form and the resulting balances. A flow first gets a coin and waits for its settings, since the
 * fee and the limits come with them. Then submit checks the form locally, the exchange is asked,
 * onNeedCodes names the codes wanted, and confirmCodes completes the transfer. The last test needs
 * no transfer and looks at the code rows and the masked phone number alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/assets/transfer/EXInternalTransferVm.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

using namespace Tradehall;

namespace {

class InternalTransfer : public transfertest::TransferOnline {
protected:
    // The demo account's USDT row with its settings in.
    std::shared_ptr<EXInternalTransferFlow> flowForUsdt() {
        const auto usdt = spotRow("USDT");
        auto f = EXInternalTransferFlow::create();
        bool settled = false;
        f->onSettings = [&] { settled = true; };
        f->chooseCoin(usdt);
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(waitFor([&] { return settled; }));
        // The callback captures the local flag by reference, so it must go before this function
        // returns; a later settings reply would write to a dead variable.
        f->onSettings = nullptr;
        return f;
    }
};

TEST_F(InternalTransfer, WithTheAuthenticatorCodeTheAmountAfterTheFeeReachesTheOtherUser) {
    // The exchange's account and the client's own user record are set separately, and both must
    // ask for the authenticator code and nothing else.
    accounts->setGoogleAuth(demo, true);
    UserInfoEntity::sharedInstance()->googleStatus = "1";
    UserInfoEntity::sharedInstance()->isOpenMobileCheck = "0";
    const std::string payee(ExchangeSim::AccountEndpoints::kPayeeEmail);
    // Both balances are read before the transfer, so the later checks compare differences and do
    // not depend on the starting amounts.
    const auto before = spotHeld("USDT");
    const auto payeeBefore = spot->available(payee, "USDT");
    auto f = flowForUsdt();
    EXPECT_EQ(f->form.fee, "0.5");
    f->form.targetAccount = payee;
    f->form.amount = "10";
    // The fee is taken out of the typed amount: 10 - 0.5 = 9.5.
    EXPECT_EQ(f->form.arrivalText(), "9.5 USDT");
    std::vector<std::string> keys;
    f->onNeedCodes = [&](const auto& rows) {
        for (const auto& row : rows) keys.push_back(row->key);
    };
    bool done = false;
    f->onSuccess = [&] { done = true; };
    ASSERT_TRUE(f->submit());
    EXPECT_FALSE(f->submit()) << "a second confirm while the first runs";
    ASSERT_TRUE(waitFor([&] { return !keys.empty(); }));
    EXPECT_EQ(keys, std::vector<std::string>{"googleValidCode"});
    f->confirmCodes({{"googleValidCode", std::string(ExchangeSim::AccountEndpoints::kGoogleCode)}});
    ASSERT_TRUE(waitFor([&] { return done; }));
    const auto sent = api->lastRequest("inner_transfer/do_withdraw");
    // The request carries the net amount with the fee beside it, 9.5 and 0.5, which together make
    // the 10 typed.
    EXPECT_EQ(sent->textParam("amount"), "9.5");
    EXPECT_EQ(sent->textParam("fee"), "0.5");
    EXPECT_EQ(sent->textParam("smsAuthCode"), "");
    EXPECT_TRUE(Keelbase::isEqualValue(spotHeld("USDT"), Keelbase::stringBySubtracting(before, "9.5", 8)));
    EXPECT_TRUE(Keelbase::isEqualValue(spot->available(payee, "USDT"), Keelbase::stringByAdding(payeeBefore, "9.5", 8)));
    // The flag has to drop after success, as it marks a transfer that is still running.
    EXPECT_FALSE(f->submitting.value());
    // One entry also shows that the refused second confirm moved nothing.
    EXPECT_EQ(journals->entries(demo, "inner_withdraw").size(), 1u);
}

TEST_F(InternalTransfer, SettingsAskedForACoinChosenBeforeAreDropped) {
    const auto btc = spotRow("BTC");
    const auto usdt = spotRow("USDT");
    auto f = EXInternalTransferFlow::create();
    std::vector<std::string> settled;
    // Each callback adds an entry, so a late BTC reply would show as a second one even if the form
    // already named USDT.
    f->onSettings = [&] { settled.push_back(f->form.followCoinName()); };
    f->chooseCoin(btc);
    f->chooseCoin(usdt);
    ASSERT_TRUE(waitFor([&] { return api->requestCount("cost/Getcost") >= 2 && !settled.empty(); }));
    // The wait above can end while the BTC reply is still coming; this gives it time to arrive and
    // be dropped.
    settle(1.0);
    EXPECT_EQ(settled, std::vector<std::string>{"USDT"});
    EXPECT_EQ(f->form.fee, "0.5");
}

TEST_F(InternalTransfer, LimitsAreCheckedInOrderAndAnUnknownRecipientGetsNoSheet) {
    auto f = flowForUsdt();
    f->form.targetAccount = "nobody@nowhere.example";
    struct Case {
        std::string amount, message;
    };
    // 0.5 equals the fee yet gets the minimum message, so the minimum is checked before the
    // arrival amount. 0.5000001 would leave something to arrive but is still under the minimum of
    // 1.
    for (const auto& c : std::vector<Case>{{"10001", "L:internalTransfer_tip_maxValueError10000"},
                                           {"0.5", "L:internalTransfer_tip_minValueError1"},
                                           {"0.5000001", "L:internalTransfer_tip_minValueError1"}}) {
        f->form.amount = c.amount;
        EXPECT_FALSE(f->submit());
        ASSERT_FALSE(ui.toasts.empty());
        EXPECT_EQ(ui.toasts.back(), c.message) << c.amount;
    }
    // With the minimum out of the way, the check on what arrives can be reached: 0.5 - 0.5 = 0.
    f->form.followCoinModel.withdraw_min = "0";
    f->form.amount = "0.5";  // equal to the fee: nothing would arrive
    EXPECT_FALSE(f->submit());
    EXPECT_EQ(ui.toasts.back(), "L:withdraw_tip_withdrawMinArrivalError");
    f->form.amount = "10";
    int sheets = 0;
    f->onNeedCodes = [&](const auto&) { ++sheets; };
    // The local checks know nothing of the recipient, so submit starts; the refusal comes later
    // and ends the run before codes are asked for.
    ASSERT_TRUE(f->submit());
    ASSERT_TRUE(waitFor([&] { return !f->submitting.value(); }));
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(ui.toasts.back(), "This account cannot receive internal transfers");
}

}  // namespace

namespace {

TEST(InternalTransferCodes, TheSmsRowComesFirstAndShowsThePhoneWithItsMiddleHidden) {
    auto user = UserInfoEntity::sharedInstance();
    // The user record is shared by the whole process, so its three fields are kept here and put
    // back once the rows are read.
    const auto saved = std::vector<std::string>{user->isOpenMobileCheck, user->googleStatus, user->mobileNumber};
    user->isOpenMobileCheck = "1";
    user->googleStatus = "1";
    user->mobileNumber = "13812345678";
    const auto rows = EXInternalTransferFlow::codeRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->key, "smsValidCode");
    EXPECT_EQ(rows[0]->title, "138****5678");
    EXPECT_EQ(rows[1]->key, "googleValidCode");
    user->isOpenMobileCheck = saved[0];
    user->googleStatus = saved[1];
    user->mobileNumber = saved[2];
    // Eleven digits keep three in front and four behind; seven keep one and two, and four keep
    // none. An empty number stays empty instead of turning into stars. The twelve characters of
    // the last case also get four stars, so the mask does not give away the length.
    for (const auto& [number, shown] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"1234", "****"}, {"1234567", "1****67"}, {"+35512345678", "+35****5678"}})
        EXPECT_EQ(maskedMobile(number), shown) << number;
}

}  // namespace
