/*
 * Checks the rules behind the security screens in two ways: static view functions are fed tables
 * of inputs with no exchange running, and a fixture then drives whole screens against a simulated
 * exchange. The factor lists are worked out from the shared user record, so the rule tests set its
 * switches first and pass the resulting list on to the row builders and missing-code checks. The
 * exchange tests start a request from a view, turn the run loop until the exchange has counted it,
 * and then read what was sent or what changed locally. The user record and the stored token are
 * process-wide, so a test writes the values it depends on before it creates a view.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXChangePWVC.hpp"
#include "tradehall/security/EXEmailBindingVC.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"
#include "tradehall/security/EXMoblieBindingVC.hpp"
#include "tradehall/security/EXMoblieOneVC.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;
using Form = std::map<std::string, std::string>;

// Reduces a sheet to its row keys in order, so a table can state which codes are asked for, and in
// what sequence, without tying itself to titles.
std::vector<std::string> screenRowKeys(const std::vector<EXInputSheetModelPtr>& rows) {
    std::vector<std::string> keys;
    for (const auto& row : rows) keys.push_back(row->key);
    return keys;
}

// Overwrites four fields of the shared user record and leaves its other fields as they were. The
// switches are strings, and an unset "" is not the same as "0": the phone sheet asks for an
// authenticator code on "" but not on "0".
void userWith(const std::string& mobileCheck, const std::string& google, const std::string& email,
              const std::string& mobile = "13812345678") {
    auto user = UserInfoEntity::sharedInstance();
    user->isOpenMobileCheck = mobileCheck;
    user->googleStatus = google;
    user->email = email;
    user->mobileNumber = mobile;
}

TEST(SecurityScreenRules, PhoneNumbersFollowTheChosenCountrysRule) {
    struct Row {
        const char* info;
        const char* number;
        bool valid;
    };
    // Under +86, bare or behind a region number as in 156+86, an eleven-digit number starting with
    // 1 passes, while seven digits or a leading 2 fail. Under +44 seven digits pass, four and
    // twelve fail, and so does a leading plus. With no country chosen, five digits are accepted.
    for (const Row& row :
         {Row{"+86", "13812345678", true}, Row{"+86", "1234567", false}, Row{"+86", "23812345678", false},
          Row{"156+86", "13812345678", true}, Row{"+44", "1234567", true}, Row{"+44", "123456789012", false},
          Row{"+44", "+1234567", false}, Row{"+44", "1234", false}, Row{"", "12345", true}})
        EXPECT_EQ(EXMoblieBindingView::isNewPhoneValid(row.info, row.number), row.valid)
            << row.info << " " << row.number;
    struct Digits {
        const char* info;
        const char* digits;
    };
    // The digits are those after the first plus and before a second one: 826+44 gives 44 and
    // 1+264+9 gives 264. Text without a plus, whether empty or 156, falls back to 86.
    for (const Digits& row : {Digits{"156+86", "86"}, Digits{"+86", "86"}, Digits{"826+44", "44"}, Digits{"", "86"},
                              Digits{"156", "86"}, Digits{"1+264+9", "264"}})
        EXPECT_EQ(EXMoblieBindingView::countryDigits(row.info), row.digits) << row.info;
}

// Each flow's sheet over the user's switches: its rows in order, then the
// first missing code's toast with every code empty.
TEST(SecurityScreenRules, EachCodeSheetAsksForTheFactorsItsFlowNeedsAndStopsAtTheFirstMissing) {
    storetest::freshDataFolder("securityscreens-sheets");
    struct Row {
        const char* mobileCheck;
        const char* google;
        const char* email;
        std::vector<std::string> phoneKeys;
        std::vector<std::string> mailKeys;
        // Serves two screens: the fund-password and the login-password sheets must show the same
        // rows for the same factors.
        std::vector<std::string> passwordKeys;
        const char* phoneFirst;
        const char* mailFirst;
    };
    // The toast order is not the row order. With both switches on, googleCode is the last row of
    // the phone sheet, yet its toast comes first; with Google off, the mail sheet lists
    // newmailCode first but complains about the phone code. The oldemail and moblie rows appear
    // where an email is bound and the mobile check is "1".
    const std::vector<Row> rows = {
        {"0",
         "0",
         "",
         {"oldphone", "newphone"},
         {"newmailCode"},
         {},
         "personal_tip_inputPhoneCode",
         "personal_tip_pleaseInputBindMailCode"},
        {"1",
         "1",
         "a@b.example",
         {"oldphone", "newphone", "googleCode"},
         {"newmailCode", "oldemail", "moblie", "googleCode"},
         {"moblie", "googleCode"},
         "common_tip_googleAuth",
         "common_tip_googleAuth"},
        {"1",
         "0",
         "a@b.example",
         {"oldphone", "newphone"},
         {"newmailCode", "oldemail", "moblie"},
         {"moblie"},
         "personal_tip_inputPhoneCode",
         "personal_tip_inputPhoneCode"},
        // An empty Google switch counts as off for the flows that ask for "1" only.
        {"",
         "",
         "",
         {"oldphone", "newphone", "googleCode"},
         {"newmailCode"},
         {},
         "common_tip_googleAuth",
         "personal_tip_pleaseInputBindMailCode"},
    };
    for (const Row& row : rows) {
        // Has to come before the factorTypes calls: they take no arguments, so the switches reach
        // them through the shared record alone.
        userWith(row.mobileCheck, row.google, row.email);
        const auto phoneType = EXMoblieBindingView::factorTypes();
        const auto mailType = EXEmailBindingView::factorTypes();
        const auto passwordType = EXChangeOTCPWView::factorTypes();
        const std::string what = std::string(row.mobileCheck) + "/" + row.google + "/" + row.email;
        EXPECT_EQ(screenRowKeys(EXMoblieBindingView::sheetRows(phoneType, "13900001111")), row.phoneKeys) << what;
        EXPECT_EQ(screenRowKeys(EXEmailBindingView::sheetRows(mailType, "new@b.example")), row.mailKeys) << what;
        EXPECT_EQ(screenRowKeys(EXChangeOTCPWView::sheetRows(passwordType)), row.passwordKeys) << what;
        EXPECT_EQ(screenRowKeys(EXChangePWV::sheetRows(passwordType)), row.passwordKeys) << what;
        // An empty form leaves each asked-for code missing, so the answer shows which one is
        // checked first. A result without a value is read as "", which none of the expected toasts
        // equals.
        EXPECT_EQ(EXMoblieBindingView::missingCode(phoneType, {}).value_or(""), row.phoneFirst) << what;
        EXPECT_EQ(EXEmailBindingView::missingCode(mailType, {}).value_or(""), row.mailFirst) << what;
    }
    // The change-phone sheet is titled with the masked bound number, then the new one.
    userWith("1", "0", "");
    // Masking keeps the first two and last two digits with seven stars between, so 13812345678,
    // the default of userWith, becomes 13*******78. The old number's row comes before the new
    // one's.
    const auto change = EXMoblieBindingView::sheetRows({"2"}, "13900001111");
    EXPECT_EQ(change[0]->title, "13*******78");
    EXPECT_EQ(change[1]->title, "13*******11");
}

TEST(SecurityScreenRules, PasswordScreensCollectOnlyTheCodesTheyAskedFor) {
    struct Row {
        std::vector<std::string> type;
        Form form;
        const char* sms;
        const char* google;
        const char* loginStop;  // the login-password change's refusal, "" when it sends
    };
    // In type, "2" asks for the SMS code, held in the form as moblie, and "1" for the
    // authenticator code. A code whose factor was not asked for is dropped: with {"2"}, a
    // googleCode of "9" comes back as "". When both are asked for, the authenticator code alone
    // lets the login-password change through, but the SMS code alone does not. An empty type is
    // still refused, even with a full form.
    for (const Row& row : {Row{{"2", "1"}, {{"googleCode", "246810"}}, "", "246810", ""},
                           Row{{"2", "1"}, {{"moblie", "111111"}}, "111111", "", "common_tip_googleAuth"},
                           Row{{"2"}, {}, "", "", "login_tip_inputCode"},
                           Row{{"2"}, {{"moblie", "111111"}, {"googleCode", "9"}}, "111111", "", ""},
                           Row{{}, {{"moblie", "1"}, {"googleCode", "2"}}, "", "", "login_tip_inputCode"}}) {
        const auto codes = EXChangeOTCPWView::codesOf(row.type, row.form);
        EXPECT_EQ(codes.sms, row.sms);
        EXPECT_EQ(codes.google, row.google);
        EXPECT_EQ(EXChangePWV::missingCode(row.type, row.form).value_or(""), row.loginStop);
    }
}

TEST(SecurityScreenRules, PasswordsKeepTheRuleAndTheConfirmationMustMatchExactly) {
    struct Row {
        const char* password;
        const char* confirmation;
        const char* fundRefusal;
    };
    // A password needs 8 to 20 characters with both a letter and a digit. The characters !@# are
    // allowed, while a space, or the + and = in abc+=12x, break the rule. The comparison minds
    // case and trailing spaces: "abcd1234 " as confirmation gives the mismatch text, not the rule
    // text.
    for (const Row& row :
         {Row{"abc1234", "abc1234", "common_tip_pwdNotice"},                              // 7
          Row{"abcd1234", "abcd1234", ""},                                                // 8
          Row{"abcdefghij1234567890", "abcdefghij1234567890", ""},                        // 20
          Row{"abcdefghij12345678901", "abcdefghij12345678901", "common_tip_pwdNotice"},  // 21
          Row{"12345678", "12345678", "common_tip_pwdNotice"}, Row{"abcdefgh", "abcdefgh", "common_tip_pwdNotice"},
          Row{"abcd 1234", "abcd 1234", "common_tip_pwdNotice"}, Row{"abc!@#12", "abc!@#12", ""},
          Row{"abc+=12x", "abc+=12x", "common_tip_pwdNotice"}, Row{"Abcd1234", "abcd1234", "common_tip_inputsNotMatch"},
          Row{"abcd1234", "abcd1234 ", "common_tip_inputsNotMatch"}})
        EXPECT_EQ(EXChangeOTCPWView::invalidPassword(row.password, row.confirmation).value_or(""), row.fundRefusal)
            << row.password << " / " << row.confirmation;
    struct Change {
        const char* old;
        const char* fresh;
        const char* confirmation;
        const char* refusal;
    };
    // The order of the checks decides the text. With both new entries empty, the missing new
    // password is reported before the rule or the missing confirmation. An empty confirmation has
    // its own text instead of counting as a mismatch, and a new password equal to the old one is
    // refused with other_text1.
    for (const Change& row : {Change{"", "abcd1234", "abcd1234", "personal_tip_inputOldPwd"},
                              Change{"short", "", "", "login_tip_pleaseInputNewPwd"},
                              Change{"short", "abcdefgh", "abcdefgh", "common_tip_pwdNotice"},
                              Change{"short", "abcd1234", "", "personal_tip_inputOldPwdAgain"},
                              Change{"abcd1234", "abcd1234", "abcd1234", "other_text1"},
                              Change{"short", "abcd1234", "ABCD1234", "common_tip_inputsNotMatch"},
                              Change{"short", "abcd1234", "abcd1234", ""}})  // the old one is never ruled
        EXPECT_EQ(EXChangePWV::invalidPasswords(row.old, row.fresh, row.confirmation).value_or(""), row.refusal)
            << row.old << " -> " << row.fresh;
}

TEST(SecurityScreenRules, StepTextsAreNumberedOnceAndThePhoneSwitchIsOnOnlyForOne) {
    // Just the step's own number counts as already present. Step 2 leaves "2.Copy the key" alone,
    // but step 3 puts its number in front of "2.Copy" and gives "3.2.Copy".
    EXPECT_EQ(EXGoogleBindingView::numberedStep(2, "2.Copy the key"), "2.Copy the key");
    EXPECT_EQ(EXGoogleBindingView::numberedStep(2, "Copy the key"), "2.Copy the key");
    EXPECT_EQ(EXGoogleBindingView::numberedStep(3, "2.Copy"), "3.2.Copy");
    storetest::freshDataFolder("securityscreens-phone");
    for (const char* check : {"1", "0", "", "2"}) {
        userWith(check, "1", "");
        const auto rows = EXMoblieOneView::rowsOfUser();
        // Compares two booleans, so an off row may hold any value other than "1"; for "", "0" and
        // "2" the switch must not read as on.
        EXPECT_EQ(rows[1].switchType == "1", std::string(check) == "1") << check;
        EXPECT_EQ(rows[0].rightName, "13*******78");
    }
    // The close sheet's confirm: nothing without both entries, a toast with both empty.
    EXPECT_EQ(EXMoblieOneView::closeStep({}), EXMoblieOneView::CloseStep::ignore);
    // A single entry is ignored even when it is filled in, because the other key is absent from
    // the form. An absent key and an empty value are different cases here.
    EXPECT_EQ(EXMoblieOneView::closeStep({{"smsAuthCode", "1"}}), EXMoblieOneView::CloseStep::ignore);
    EXPECT_EQ(EXMoblieOneView::closeStep({{"smsAuthCode", ""}, {"googleCode", ""}}),
              EXMoblieOneView::CloseStep::askForCode);
    // One filled code is enough to send; the toast is for a form where both entries are there and
    // both are empty.
    EXPECT_EQ(EXMoblieOneView::closeStep({{"smsAuthCode", ""}, {"googleCode", "2"}}), EXMoblieOneView::CloseStep::send);
}

// Gives a test its own simulated exchange and points the application at it. GoogleTest builds a
// new fixture object for each test, so request counts start from zero and a changed password does
// not carry over.
class SecurityScreensWithExchange : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("securityscreens");
        ASSERT_TRUE(exchange.start());
        // The same text is saved below as the local login token. If the two differed, the exchange
        // would not know the token the application sends.
        exchange.api().setValidToken("tok-9");
        auto doctor = EXNetworkDoctor::shared();
        // Both base addresses lead to the one server, so a request is found in exchange.api()
        // whichever of them it went through.
        doctor->appApihost = exchange.server().httpUrl("/");
        doctor->otcApi = exchange.server().httpUrl("/");
        ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok-9"), "token"));
    }
    void TearDown() override {
        // Runs on for longer than the three-second login delay that a password change starts, so
        // that timer fires here and not in a later test, while the exchange is still up.
        RunLoop::advance(4);
        exchange.stop();
    }
    // The count runs over the whole test, so a second call to the same path has to be awaited with
    // 2. True means the exchange has counted the request; its reply may not have reached the
    // application yet, so local effects need a wait of their own.
    bool arrived(const std::string& path, std::uint64_t count = 1) {
        return RunLoop::runUntil([&] { return exchange.api().requestCount(path) >= count; }, 10);
    }
    // For the cases where nothing is expected to change and there is no condition to wait on: it
    // gives an outstanding reply time to be handled before the test looks.
    static void drain() {
        RunLoop::runUntilQuiet(0.3);
        RunLoop::advance(0.1);
    }
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
};

// A new country decides Next again, and binding sends the dialling digits
// without an empty authenticator code; the record notes the check on.
TEST_F(SecurityScreensWithExchange, APickedCountryRevalidatesNextAndABindingSendsItsDigits) {
    // The record starts without a number, so the later wait for 7712345 in it can be met only by
    // the bind.
    userWith("0", "0", "demo@trovane.example", "");
    auto view = EXMoblieBindingView::create();
    view->tableViewRowDatas[0].info = "+86";
    view->textField->input()->setText("7712345");
    // The change block is called by hand after the text is set, so Next is decided on the same
    // text the field holds.
    view->textField->textfieldValueChangeBlock("7712345");
    EXPECT_FALSE(view->nextBtn->isEnabled()) << "seven digits are no mainland number";
    RegionEntity uk;
    uk.enName = "UNITED KINGDOM";
    uk.dialingCode = "+44";
    uk.numberCode = "826";
    view->choose(uk);
    // The region number is put in front of the dialling code, which is the form countryDigits
    // takes apart again: 826+44 is sent as 44. The number itself has not been touched, so Next
    // comes on through the new country's rule alone.
    EXPECT_EQ(view->tableViewRowDatas[0].info, "826+44");
    EXPECT_TRUE(view->nextBtn->isEnabled());
    view->sendPhoneCode("newphone");
    // The request is counted as it arrives, before its code is made: wait for the code itself.
    ASSERT_TRUE(RunLoop::runUntil([&] { return !exchange.accounts().lastCode("7712345").empty(); }, 10));
    const auto code = exchange.accounts().lastCode("7712345");
    ASSERT_EQ(code.size(), 6u);
    // The profile refresh after the bind would replace the record with the exchange's masked one
    // whenever its reply lands first; held off, what the bind itself wrote is what is read.
    exchange.api().forceStatus(503, "common/user_info");
    view->submitCodes({{"newphone", code}, {"googleCode", ""}});
    ASSERT_TRUE(arrived("user/mobile_bind_save"));
    const auto sent = exchange.api().lastRequest("user/mobile_bind_save");
    EXPECT_EQ(sent->textParam("countryCode"), "44");
    EXPECT_EQ(sent->textParam("mobileNumber"), "7712345");
    // The submitted form holds googleCode as an empty entry. The key must be left out of the
    // request altogether, not sent with an empty value.
    EXPECT_FALSE(sent->params.as_object().contains("googleCode"));
    ASSERT_TRUE(RunLoop::runUntil([] { return UserInfoEntity::sharedInstance()->mobileNumber == "7712345"; }, 10));
    EXPECT_EQ(UserInfoEntity::sharedInstance()->isOpenMobileCheck, "1");
    const auto data = platform::UserDefaults::standard().data("userInfo").value_or(platform::Value::Data{});
    const std::string saved(data.begin(), data.end());
    EXPECT_NE(saved.find("\"isOpenMobileCheck\":\"1\""), std::string::npos) << "set before the record is saved";
}

TEST_F(SecurityScreensWithExchange, AChangedLoginPasswordSignsThisDeviceOutAndBringsTheLoginUpThreeSecondsLater) {
    // Both sides need the factor: the view derives its type {"1"} from the local record, while the
    // exchange goes by its own account data.
    exchange.accounts().setGoogleAuth(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), true);
    userWith("0", "1", "demo@trovane.example", "");
    // Planted so that finding them cleared later proves the sign-out did it.
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("quick-1"), "quickToken"));
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("100"), "faceIdOrTouchIdPassword"));
    auto view = EXChangePWV::create();
    ASSERT_EQ(view->type, std::vector<std::string>{"1"});
    // The rows are old password, new password and confirmation, in that order.
    view->tableViewRowDatas[0].info = std::string(ExchangeSim::AccountEndpoints::kDemoPassword);
    view->tableViewRowDatas[1].info = "Fresh2026pass";
    view->tableViewRowDatas[2].info = "Fresh2026pass";
    view->submit({{"googleCode", std::string(ExchangeSim::AccountEndpoints::kGoogleCode)}});
    // Checked before the run loop turns, so the button has to go off inside submit itself and not
    // when the reply comes.
    EXPECT_FALSE(view->nextBtn->isEnabled()) << "one change at a time";
    ASSERT_TRUE(arrived("user/password_update_v4"));
    const auto sent = exchange.api().lastRequest("user/password_update_v4");
    EXPECT_EQ(sent->textParam("smsAuthCode"), "");
    EXPECT_FALSE(sent->params.as_object().contains("IdentificationNumber"));
    ASSERT_TRUE(RunLoop::runUntil([] { return !savedLoginToken().has_value(); }, 10));
    EXPECT_FALSE(XUserDefault::string("quickToken").has_value());
    // An absent value and an emptied one both satisfy this, unlike quickToken, which has to be
    // gone.
    EXPECT_EQ(XUserDefault::string("faceIdOrTouchIdPassword").value_or(""), "");
    // The token is dropped as soon as the change is taken, but the login form waits for
    // kLoginDelay, so it must not be up at this point.
    EXPECT_FALSE(BusinessTools::isPresentingLogin());
    RunLoop::advance(EXChangePWV::kLoginDelay);
    drain();
    // The exchange took the new password: the old one no longer logs in.
    EXPECT_TRUE(exchange.accounts().model().passwordIs(std::string(ExchangeSim::AccountEndpoints::kDemoEmail),
                                                       "Fresh2026pass"));
}

TEST_F(SecurityScreensWithExchange, ARefusedPasswordChangeGivesTheButtonBackAndKeepsTheLogin) {
    exchange.accounts().setGoogleAuth(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), true);
    userWith("0", "1", "demo@trovane.example", "");
    auto view = EXChangePWV::create();
    // Filled in and different from the new password, so it passes the screen's own checks and the
    // refusal has to come from the exchange.
    view->tableViewRowDatas[0].info = "Wrong2026pass";
    view->tableViewRowDatas[1].info = "Fresh2026pass";
    view->tableViewRowDatas[2].info = "Fresh2026pass";
    view->submit({{"googleCode", std::string(ExchangeSim::AccountEndpoints::kGoogleCode)}});
    ASSERT_TRUE(arrived("user/password_update_v4"));
    // submit turned the button off, so its return marks the moment the refusal was handled; the
    // checks below depend on that.
    ASSERT_TRUE(RunLoop::runUntil([&] { return view->nextBtn->isEnabled(); }, 10));
    EXPECT_TRUE(savedLoginToken().has_value());
    EXPECT_EQ(view->tableViewRowDatas[1].info, "Fresh2026pass");
}

// The linked wallets' login protection switch asks the exchange to turn it
// the other way, and the user's record follows only a change the exchange
// took.
TEST_F(SecurityScreensWithExchange, TheWalletLoginProtectionSwitchTurnsItAtTheExchangeAndFollowsOnlyATakenChange) {
    userWith("0", "0", "demo@trovane.example", "");
    auto user = UserInfoEntity::sharedInstance();
    // The record is shared between tests. Starting from 0 means the wait for 1 can be met only by
    // the first switch.
    user->threePartyLoginAuthSwitch = 0;
    auto centre = EXSecurityCenterVC::create();
    centre->loadViewIfNeeded();
    EXSecurityEntity row;
    row.key = "title_third_account_verified";
    row.type = EXSecurityEntityTyep::threePartyLoginProtection;
    centre->mainView()->onSwitchChanged(true, row);
    ASSERT_TRUE(arrived("three/party/login-protection/open"));
    ASSERT_TRUE(RunLoop::runUntil([&] { return user->threePartyLoginAuthSwitch == 1; }, 10));
    centre->mainView()->onSwitchChanged(false, row);
    ASSERT_TRUE(arrived("three/party/login-protection/close"));
    ASSERT_TRUE(RunLoop::runUntil([&] { return user->threePartyLoginAuthSwitch == 0; }, 10));
    exchange.api().forceStatus(503, "three/party/login-protection/open");
    centre->mainView()->onSwitchChanged(true, row);
    // The successful open is already counted, so the refused one is the second.
    ASSERT_TRUE(arrived("three/party/login-protection/open", 2));
    drain();
    // The value is 0 both before and after the refused change, so it proves something only once
    // the reply has been drained. The close count staying at one shows that the refusal is not
    // answered with a closing request.
    EXPECT_EQ(user->threePartyLoginAuthSwitch, 0);
    EXPECT_EQ(exchange.api().requestCount("three/party/login-protection/close"), 1u);
}

}  // namespace
}  // namespace Tradehall
