/*
 * Pins the fiat screens' rules at their edges without an exchange: balances and search, deposit
 * and withdrawal refusals, fees, security codes, account rows and journal rows. Most tests fill a
 * model by hand or from a JSON text, pass it to a free function or a static method, and compare
 * the result with a table of cases. A few build a cell and read its labels instead. The fixture
 * gives every test a fresh data folder and a UI recorder, and expected texts go through fiatT, so
 * they are named by key and not by wording.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/fiat/BtoCwithDrawRecordVC.hpp"
#include "tradehall/fiat/EXBTwoCAssetListVc.hpp"
#include "tradehall/fiat/EXBTwoCJournalDetailVc.hpp"
#include "tradehall/fiat/EXBtoCBankListVC.hpp"
#include "tradehall/fiat/EXBtoCrechargeTC.hpp"
#include "tradehall/fiat/EXBtoCrechargeVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAddAccountVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawModel.hpp"
#include "tradehall/fiat/EXBtoWithDrawCell.hpp"
#include "tradehall/fiat/EXFiatSecurityCodesVm.hpp"

namespace Tradehall {
namespace {

// A text that doesn't parse, or isn't an object, becomes an empty object, so a broken fixture
// shows up as missing fields in the model under test. The object is returned by value because the
// parsed reply ends with this function.
platform::Value::Object fiatObject(std::string_view text) {
    const auto parsed = platform::json::parse(text);
    return parsed && parsed->object() ? *parsed->object() : platform::Value::Object{};
}

std::string fiatT(const char* key) {
    return LanguageTools::getString(key);
}

// Sets just the fields named here; limits, switches and precision keep the model's defaults, which
// some tests rely on.
B2CCoinMapItem fiatCoin(const std::string& symbol, const std::string& btcValue = "", const std::string& normal = "") {
    B2CCoinMapItem c;
    c.symbol = symbol;
    c.btcValue = btcValue;
    c.normalBalance = normal;
    return c;
}

// Keeps the order of the coins, so comparing the symbols also checks that a filter doesn't reorder
// them.
std::vector<std::string> fiatSymbols(const std::vector<B2CCoinMapItem>& coins) {
    std::vector<std::string> out;
    for (const auto& c : coins) out.push_back(c.symbol);
    return out;
}

class FiatRules : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so toasts recorded by one don't reach the next.
    void SetUp() override {
        storetest::freshDataFolder("fiatrules");
        ui.install();
    }
    nettest::UIRecorder ui;
};

TEST_F(FiatRules, BalanceRecordsReadByKeyAndLookUpExactly) {
    const auto reply = EXB2CAccountListModel::fromDictionary(
        fiatObject(R"({"allCoinMap":[{"symbol":"USD","normalBalance":"0","depositMin":100},
                                              {"symbol":"EUR","normalBalance":"0.01","showPrecision":"3"},
                                              {"symbol":"USD","normalBalance":"5"},
                                              {"symbol":"AUSD","normalBalance":""},
                                              {"symbol":"GBP","normalBalance":"-1"}],
                                "totalBtcValue":"0.5","depositTip":"tip"})"));
    ASSERT_EQ(reply.allCoinMap.size(), 5u);
    // The JSON holds the number 100 and not a text; the model still reads it as text.
    EXPECT_EQ(reply.allCoinMap[0].depositMin, "100");
    EXPECT_EQ(reply.allCoinMap[0].showPrecision, "2");  // absent keeps "2"
    EXPECT_EQ(reply.allCoinMap[1].showPrecision, "3");
    struct Case {
        const char* symbol;
        bool empty;
    };
    // Zero, a negative and an empty balance count as empty, and USD is judged by its first entry,
    // 0, not by the later 5. A symbol that isn't in the list, such as JPY or the lower-case usd,
    // answers false: unknown is not the same as empty.
    for (const auto& c : std::vector<Case>{
             {"USD", true}, {"EUR", false}, {"AUSD", true}, {"GBP", true}, {"usd", false}, {"JPY", false}})
        EXPECT_EQ(reply.isBalanceEmptyWithCoinSymbol(c.symbol), c.empty) << c.symbol;
    EXPECT_EQ(reply.getCoinMapWithCoinSymbol("USD").normalBalance, "0");  // the first of two
    // A failed lookup hands back a default item and no error, so callers can recognise it by its
    // empty symbol.
    EXPECT_EQ(reply.getCoinMapWithCoinSymbol("usd").symbol, "");
    EXPECT_EQ(reply.getCoinMapWithCoinSymbol("usd").showPrecision, "2");
    EXPECT_TRUE(EXB2CAccountListModel{}.getAllCoinMap().empty());
}

TEST_F(FiatRules, SearchAndHideSmallHoldTogether) {
    // USD sits exactly on the small-balance limit of 0.0001 and is hidden; AUSD is just above it
    // and stays. JPY has no value at all and counts as small.
    const std::vector<B2CCoinMapItem> origin{fiatCoin("USD", "0.0001"), fiatCoin("AUSD", "0.00010001"),
                                             fiatCoin("EUR", "1"), fiatCoin("JPY", "")};
    struct Case {
        const char* search;
        bool hide;
        std::vector<std::string> shown;
    };
    // The search ignores case and matches inside a symbol, so "us" finds both USD and AUSD. With
    // the switch on as well, a coin must pass both filters, and USD drops out for its value.
    const std::vector<Case> cases{
        {"us", false, {"USD", "AUSD"}},
        {"", true, {"AUSD", "EUR"}},
        {"us", true, {"AUSD"}},
        // A search that matches nothing shows nothing, the switch on or off.
        {"zz", true, {}},
        {"zz", false, {}},
        {"", false, {"USD", "AUSD", "EUR", "JPY"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fiatSymbols(fiatVisibleCoins(origin, c.search, c.hide)), c.shown) << c.search << c.hide;
}

// The action list is compared in order, with the deposit before the withdrawal. An empty switch
// counts as closed, just like "0".
TEST_F(FiatRules, ARowOffersTheActionsItsSwitchesAllow) {
    auto coin = fiatCoin("USD");
    using A = EXAssetToolBarAction;
    struct Case {
        const char* deposit;
        const char* withdraw;
        std::vector<A> actions;
    };
    for (const auto& c : std::vector<Case>{{"1", "1", {A::B2CRecharge, A::B2CWithdraw}},
                                           {"1", "0", {A::B2CRecharge}},
                                           {"0", "0", {}},
                                           {"", "", {}}}) {
        // The one coin is reused, so both switches are set in every round; otherwise a case would
        // inherit the previous one's.
        coin.depositOpen = c.deposit;
        coin.withdrawOpen = c.withdraw;
        EXPECT_EQ(fiatCoinActions(coin), c.actions) << c.deposit << c.withdraw;
    }
}

// The limits are staggered, balance 500, day's allowance 600, maximum 1000, so that an amount over
// several of them shows which check speaks first. 1000.01 breaks all three and gets the maximum's
// text; 600.01 breaks two and gets the allowance's; 500.01 breaks only the balance. Amounts equal
// to the minimum or to the balance pass.
TEST_F(FiatRules, WithdrawalChecksRunInOrderAtTheirEdges) {
    B2CCoinMapItem coin = fiatCoin("USD", "", "500");
    coin.withdrawMin = "100";
    coin.withdrawMax = "1000";
    coin.canWithdrawBalance = "600";
    const auto S = std::string(" USD");
    struct Case {
        const char* amount;
        const char* fee;
        std::optional<std::string> refusal;
    };
    // A fee equal to the amount is refused, while 149.99 out of 150 leaves 0.01 to arrive and
    // passes.
    const std::vector<Case> cases{
        {"", "", fiatT("b2c_text_inputWithdrawAmount")},
        {"99.99", "", fiatT("b2c_text_amountNoLessthan") + "100" + S},
        {"100", "", std::nullopt},
        {"500", "", std::nullopt},
        {"500.01", "", fiatT("b2c_text_availableBalance") + "500" + S},
        {"600.01", "", fiatT("b2c_text_todaywithdraw") + "600" + S},
        {"1000.01", "", fiatT("b2c_text_amountNoGreaterthan") + "1000" + S},
        // Nothing would arrive after the fee.
        {"150", "150", fiatT("b2c_text_amountAboveFee")},
        {"150", "149.99", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(fiatWithdrawRefusal(coin, c.amount, c.fee), c.refusal) << c.amount;
    // A minimum above the maximum: the minimum speaks first.
    coin.withdrawMin = "100";
    coin.withdrawMax = "50";
    EXPECT_EQ(fiatWithdrawRefusal(coin, "70", ""), fiatT("b2c_text_amountNoLessthan") + "100" + S);
    // An empty maximum counts as 0: every amount above it is refused.
    coin.withdrawMin = "";
    coin.withdrawMax = "";
    // The empty maximum also drops out of the message, which leaves the text followed by " USD"
    // without a number. The empty minimum doesn't stop 0.01.
    EXPECT_EQ(fiatWithdrawRefusal(coin, "0.01", ""), fiatT("b2c_text_amountNoGreaterthan") + S);
}

// Type "1" takes a percentage: 0.5 percent of 1001 is 5.005, which at two decimals comes out as 5,
// not 5.01, and leaves 996; at three decimals it stays 5.005 and leaves 995.995. Type "2" is a
// flat fee whatever the amount, so 3 minus 5 shows as -2. An unknown type gives an empty fee.
TEST_F(FiatRules, FeeAndArrivalFollowTheAccountsRule) {
    EXBtoCwithDrawAccountListModel account;
    struct Case {
        const char* feeType;
        const char* fee;
        const char* amount;
        int precision;
        const char* poundage;
        const char* arrival;
    };
    const std::vector<Case> cases{
        {"1", "0.5", "1001", 2, "5", "996 SYM"},
        {"1", "0.5", "", 2, "0", "--"},
        {"2", "5", "3", 2, "5", "-2 SYM"},
        {"", "5", "100", 2, "", "--"},
        // An unreadable rule leaves no fee of an earlier account.
        {"1", "abc", "100", 2, "", "--"},
        {"1", "0.5", "1001", 3, "5.005", "995.995 SYM"},
    };
    for (const auto& c : cases) {
        account.feeType = c.feeType;
        account.fee = c.fee;
        const auto poundage = fiatWithdrawFee(account, c.amount, c.precision);
        EXPECT_EQ(poundage, c.poundage) << c.fee << " " << c.amount;
        // The fee text just computed is fed on, as an empty fee must turn the arrival into "--"
        // and not into the full amount.
        EXPECT_EQ(fiatArrivalText(c.amount, poundage, c.precision, "SYM"), c.arrival) << c.fee << " " << c.amount;
    }
    struct Precision {
        const char* text;
        int value;
    };
    // Only a whole number is taken; "1.5" falls back to 2 and isn't cut to 1.
    for (const auto& p : std::vector<Precision>{{"2", 2}, {"", 2}, {"x", 2}, {"4", 4}, {"1.5", 2}})
        EXPECT_EQ(fiatPrecision(p.text), p.value) << p.text;
}

// The cell starts without a model, so there is no usable amount to send: the callback clears the
// typed 12 and reports an empty text. After configure() the same callback reports the form's 88.
TEST_F(FiatRules, SendAllBeforeABalanceEmptiesTheAmountAndLimitsShowBareTexts) {
    auto cell = std::make_shared<EXBtoWithDrawCell>(EXBtoWithDrawCell::kIdentifier);
    std::vector<std::string> reported;
    cell->withDrawCoinView->withDrawCoinWriteBlock = [&](const std::string& a) { reported.push_back(a); };
    cell->withDrawCoinView->textFiled->input()->setText("12");
    cell->withDrawCoinView->textFiled->sendAllCallback();
    EXPECT_EQ(cell->withDrawCoinView->textFiled->input()->text(), "");
    // Exactly one report is expected, so setting the text from code must not report the 12.
    EXPECT_EQ(reported, std::vector<std::string>{""});
    EXBtoCwithDrawModel form;
    form.coinSymbol = "USD";
    form.canuseAmount = "88";
    cell->configure(form, fiatCoin("USD"));
    // This coin has no minimum, so the label shows the text and the symbol with no number between
    // them.
    EXPECT_EQ(cell->poundageView->singleMinLabel->text(), fiatT("b2c_text_singleWithdrawMin") + " USD");
    EXPECT_EQ(cell->poundageView->poundageText->extraLabel->text(), "USD");
    cell->withDrawCoinView->textFiled->sendAllCallback();
    EXPECT_EQ(reported.back(), "88");
}

// The sheet lists the phone row above the Google row, but checkCodes() looks at the Google code
// first. With both factors on and no codes given, the refusal is therefore about Google; once that
// code is there, it moves on to the phone.
TEST_F(FiatRules, SecuritySheetRowsFollowTheFlagsAndGoogleIsCheckedFirst) {
    UserInfoEntity user;
    struct Case {
        const char* sms;
        const char* google;
        std::vector<std::string> keys;
    };
    for (const auto& c : std::vector<Case>{{"1", "1", {"mobile", "googleCode"}},
                                           {"0", "1", {"googleCode"}},
                                           {"1", "0", {"mobile"}},
                                           {"0", "0", {}}}) {
        user.isOpenMobileCheck = c.sms;
        user.googleStatus = c.google;
        std::vector<std::string> keys;
        for (const auto& row : EXFiatSecurityCodesVm::securityCodeRows(user)) keys.push_back(row->key);
        EXPECT_EQ(keys, c.keys) << c.sms << c.google;
    }
    user.isOpenMobileCheck = "1";
    user.googleStatus = "1";
    auto checked = EXFiatSecurityCodesVm::checkCodes(user, {});
    // checkCodes() returns either a refusal text or the codes. std::get throws on the wrong
    // alternative, so these lines also check which of the two came back.
    EXPECT_EQ(std::get<std::string>(checked), fiatT("common_tip_googleAuth"));
    checked = EXFiatSecurityCodesVm::checkCodes(user, {{"googleCode", "246810"}});
    EXPECT_EQ(std::get<std::string>(checked), fiatT("personal_tip_inputPhoneCode"));
    checked = EXFiatSecurityCodesVm::checkCodes(user, {{"googleCode", "246810"}, {"mobile", "1234"}});
    EXPECT_EQ(std::get<EXFiatSecurityCodesVm::Codes>(checked).sms, "1234");
    // Neither factor: nothing is asked, nothing is sent.
    user.isOpenMobileCheck = "0";
    user.googleStatus = "0";
    checked = EXFiatSecurityCodesVm::checkCodes(user, {});
    const auto codes = std::get<EXFiatSecurityCodesVm::Codes>(checked);
    // Empty codes must leave their keys out of the request altogether, not send them with empty
    // values; the same holds for an empty token below.
    const auto withdraw = AppAPIEndPoint::fiatWithdraw("USD", "7", "100", codes.sms, codes.google);
    EXPECT_FALSE(withdraw.params.contains("smsAuthCode"));
    EXPECT_FALSE(withdraw.params.contains("googleCode"));
    const auto sms = AppAPIEndPoint::getsmsValidCode("", "32", "", "");
    EXPECT_FALSE(sms.params.contains("token"));
}

TEST_F(FiatRules, DepositNeedsTheVoucherOnlyForExactlyOneAndTakesTheMinimum) {
    EXCompanyBankInfoModel bank;
    EXBtoCrechargeModel form;
    form.coinSymbol = "USD";
    form.amount = "100";
    struct Case {
        const char* flag;
        bool required;
    };
    // The amount equals the minimum and the form has no voucher image, so the flag alone decides
    // the outcome. It is compared as text: "01" and " 1" are not "1".
    for (const auto& c : std::vector<Case>{{"1", true}, {"01", false}, {" 1", false}, {"true", false}, {"", false}}) {
        bank.isTransferVoucher = c.flag;
        EXPECT_EQ(fiatDepositRefusal(bank, form, "100").has_value(), c.required) << c.flag;
    }
    bank.isTransferVoucher = "1";
    form.imgUrl = "https://static.trovane.example/v.jpg";
    EXPECT_EQ(fiatDepositRefusal(bank, form, "100"), std::nullopt);  // equal to the minimum passes
    // The same form now falls one cent short, and the refusal repeats the minimum as it was given.
    EXPECT_EQ(fiatDepositRefusal(bank, form, "100.01"), fiatT("b2c_text_singleNoLessthan") + "100.01 USD");
}

// The range {16, 0} inserts at the end without replacing anything, so the seventh digit typed
// after 16 characters would be the 17th and is refused. From 15 characters the 16th still goes in.
TEST_F(FiatRules, DepositFieldRefusesThe17thCharacterAndAnEmptyValueCopiesNothing) {
    auto cell = std::make_shared<EXBtoCrechargeTC>(EXBtoCrechargeTC::kIdentifier);
    auto field = cell->rechargeTextField;
    field->decimal = "2";
    auto& input = *field->input();
    input.setText("1234567890123456");
    EXPECT_FALSE(field->shouldChangeCharactersIn(input, {16, 0}, "7"));
    input.setText("123456789012345");
    EXPECT_TRUE(field->shouldChangeCharactersIn(input, {15, 0}, "6"));
    cell->bankNumV->rightLabel->setText("");
    cell->bankNumV->clickCopyBtn();
    // With an empty value, the copy button must not claim success either; the later check then
    // expects exactly one success message.
    EXPECT_TRUE(ui.successes.empty());
    cell->bankNumV->rightLabel->setText("600123450001");
    cell->bankNumV->clickCopyBtn();
    EXPECT_EQ(ui.successes, std::vector<std::string>{fiatT("common_tip_copySuccess")});
    EXPECT_TRUE(cell->depositBankV->copyBtn->isHidden());
    EXBtoCrechargeModel model;
    model.coinSymbol = "USD";
    cell->bindModel(model);
    // A model without a minimum leaves the prompt with no number, only the text and the symbol.
    EXPECT_EQ(cell->promptLabel->text(), fiatT("b2c_text_singleNoLessthan") + " USD");
    EXPECT_TRUE(cell->checkMarkView->isHidden());
}

// The currency is put in upper case on its row, and a missing holder name alone is enough to make
// the rows incomplete. The card shows its last three characters, or the whole of it when it has
// three or fewer.
TEST_F(FiatRules, AccountRowsNeedAllSixAndTheCardShowsItsTail) {
    EXBtoCwithDrawUserBankModel model;
    model.bankName = "Northgate Trust";
    model.bankSub = "Dock Street";
    model.cardNo = "6222021001123456";
    auto rows = fiatAccountRows("usd", model, "Dana Demo");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].text, "USD");
    EXPECT_EQ(rows[2].state, "1");
    EXPECT_TRUE(fiatAccountRowsFilled(rows));
    EXPECT_FALSE(fiatAccountRowsFilled(fiatAccountRows("usd", model, "")));
    EXBtoCwithDrawAccountListModel account;
    struct Case {
        const char* card;
        const char* tail;
    };
    for (const auto& c : std::vector<Case>{{"6222021001123456", "456"}, {"12", "12"}, {"123", "123"}, {"", ""}}) {
        // The tail is derived in setCardNo(), so the number must be set through it for showCardNo
        // to follow, even when it becomes empty.
        account.setCardNo(c.card);
        EXPECT_EQ(account.showCardNo, c.tail) << c.card;
    }
    const auto filled =
        EXBtoCwithDrawAccountListModel::fromDictionary(fiatObject(R"({"id":"7","bankName":"B","cardNo":"99887766"})"));
    // Reading from a dictionary must derive the tail too: 99887766 becomes 766, joined to the bank
    // name by "_**".
    EXPECT_EQ(filled.displayText(), "B_**766");
    auto cell = std::make_shared<EXBtoCwithDrawAccountListTC>(EXBtoCwithDrawAccountListTC::kIdentifier);
    cell->updateWithModel(filled);
    EXPECT_EQ(cell->bankNumLabel->text(), "**766");  // never the whole number
    const auto add = AppAPIEndPoint::addUserBank("B002", "Dock", "123", "Dana", "USD", "", "");
    ASSERT_TRUE(add.params.find("bankId"));
    // The first argument travels under "bankId"; the texts are in a row of like-typed arguments,
    // so a swapped order would still compile.
    EXPECT_EQ(add.params.find("bankId")->toText(), "B002");
}

// B1 stands at 0 and 2, and the later one gets the mark. No match gives -1, as does an empty list,
// even when the number looked for is empty.
TEST_F(FiatRules, BankPickerMarksTheLastMatch) {
    std::vector<EXBtoCwithDrawBankModel> banks(3);
    banks[0].bankNo = "B1";
    banks[1].bankNo = "B2";
    banks[2].bankNo = "B1";
    EXPECT_EQ(EXBtoCBankListVC::markedIndex(banks, "B1"), 2);
    EXPECT_EQ(EXBtoCBankListVC::markedIndex(banks, "B9"), -1);
    EXPECT_EQ(EXBtoCBankListVC::markedIndex({}, ""), -1);
}

// Missing values don't remove a row: they show as "--", so the positions stay fixed. The voucher
// is added at the end, at index 8, and is the row that can be tapped; without one, no row asks for
// an action.
TEST_F(FiatRules, JournalDetailHasEightRowsAndTheVoucherAsANinth) {
    FinanceItem item;
    item.coinSymbol = "USD";
    item.amount = "100";
    const auto deposit = EXBTwoCJournalDetailVc::rowsFor(item, "deposit");
    ASSERT_EQ(deposit.size(), 8u);
    EXPECT_EQ(deposit[0].rightStr, "--");
    EXPECT_EQ(deposit[5].rightStr, "--");
    for (const auto& row : deposit) EXPECT_FALSE(row.isNeedAction);
    item.transferVoucher = "https://static.trovane.example/v.jpg";
    const auto withdraw = EXBTwoCJournalDetailVc::rowsFor(item, "withdraw");
    ASSERT_EQ(withdraw.size(), 9u);
    EXPECT_EQ(withdraw[0].leftStr, fiatT("b2c_Withdrawal_Time"));
    EXPECT_EQ(withdraw[1].rightStr, "USD");  // not in the market store
    EXPECT_TRUE(withdraw[8].isNeedAction);
    EXPECT_EQ(withdraw[8].rightStr, fiatT("otc_text_adLook"));
}

// The 13-digit time is the 10-digit one times 1000, so both must give the same text. Comparing
// them with each other, and otherwise checking just the length, keeps the test independent of the
// machine's time zone.
TEST_F(FiatRules, RecordsReadMillisecondsAndSecondsByLength) {
    auto cell = std::make_shared<EXBtoCwithDrawRecordTC>(EXBtoCwithDrawRecordTC::kIdentifier);
    EXBtoCwithRecordListModel record;
    record.createdAtTime = "1766000000000";
    cell->configure(record);
    const auto ms = cell->timeLabel->text();
    record.createdAtTime = "1766000000";
    cell->configure(record);
    EXPECT_EQ(cell->timeLabel->text(), ms);
    EXPECT_EQ(ms.size(), 19u);
    const auto noTimes = AppAPIEndPoint::getFiatDepoistList("USD", "1", "20", std::nullopt, std::nullopt);
    // Absent times leave the key out of the request instead of sending it empty.
    EXPECT_FALSE(noTimes.params.contains("startTime"));
    EXPECT_EQ(noTimes.path, "fiat/deposit/list");
    EXPECT_EQ(AppAPIEndPoint::getFiatWithdrawList("USD", "1", "20", "2026-01-01", "2026-01-02").path,
              "fiat/withdraw/list");
}

}  // namespace
}  // namespace Tradehall
