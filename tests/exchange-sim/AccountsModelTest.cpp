#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "exchange-sim/account/Accounts.hpp"

namespace {

using ExchangeSim::Accounts;

const std::string kMail(Accounts::kDemoEmail);
const std::string kPassword(Accounts::kDemoPassword);

template <class T>
std::string refusalCode(const Accounts::Outcome<T>& outcome) {
    const auto* refused = std::get_if<Accounts::Refusal>(&outcome);
    return refused ? refused->code : std::string();
}

template <class T>
const T& value(const Accounts::Outcome<T>& outcome) {
    EXPECT_TRUE(std::holds_alternative<T>(outcome)) << refusalCode(outcome);
    return std::get<T>(outcome);
}

TEST(AccountsModel, ARegistrationTakesItsCodeThenAMatchingPasswordAndOpensASession) {
    Accounts accounts;
    const std::string mail = "new@trovane.example";
    EXPECT_EQ(refusalCode(accounts.sendRegistrationCode(mail)), "10001");  // not begun
    EXPECT_EQ(refusalCode(accounts.beginRegistration(mail, "", {})), "");
    EXPECT_EQ(refusalCode(accounts.completeRegistration(mail, "abc12345", "abc12345")), "10001");  // code unchecked
    EXPECT_EQ(refusalCode(accounts.sendRegistrationCode(mail)), "");
    const std::string code = accounts.lastCode(mail);
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(refusalCode(accounts.checkRegistrationCode(mail, "000000")), std::string(Accounts::kWrongCode));
    EXPECT_EQ(refusalCode(accounts.checkRegistrationCode(mail, code)), "");
    EXPECT_EQ(refusalCode(accounts.completeRegistration(mail, "abc12345", "abc12346")), "10001");
    EXPECT_EQ(refusalCode(accounts.completeRegistration(mail, "short1", "short1")), "10001");
    const auto session = value(accounts.completeRegistration(mail, "abc12345", "abc12345"));
    EXPECT_EQ(accounts.accountOfToken(session.token), mail);
    EXPECT_TRUE(accounts.hasAccount(mail));
    // The quick token reopens a session of the same account.
    EXPECT_EQ(accounts.accountOfToken(value(accounts.quickLogin(session.quickToken)).token), mail);
}

TEST(AccountsModel, AFirstRegistrationStepRefusesWhatCannotBeRegistered) {
    struct Row {
        const char* key;
        const char* country;
        std::string_view code;
    };
    for (const Row row :
         {Row{"", "", "10001"}, Row{"not-a-mail", "", Accounts::kWrongAccount},
          Row{"demo@trovane.example", "", Accounts::kAlreadyRegistered}, Row{"13800001111", "86", ""}}) {
        Accounts accounts;
        EXPECT_EQ(refusalCode(accounts.beginRegistration(row.key, row.country, {})), std::string(row.code)) << row.key;
    }
}

TEST(AccountsModel, ALoginPassesWithItsCodeOnceAndRefusesWrongPasswordsAndCodes) {
    Accounts accounts;
    EXPECT_EQ(refusalCode(accounts.startLogin("nobody@trovane.example", "", kPassword, {})),
              std::string(Accounts::kWrongAccount));
    EXPECT_EQ(refusalCode(accounts.startLogin(kMail, "", "Wrong2026pass", {})), std::string(Accounts::kWrongPassword));
    const auto step = value(accounts.startLogin(kMail, "", kPassword, {}));
    EXPECT_FALSE(step.googleAuth);
    EXPECT_EQ(refusalCode(accounts.confirmLogin(step.token, "3", "123")), std::string(Accounts::kWrongCode));
    EXPECT_EQ(refusalCode(accounts.sendStepCode(step.token, "", kMail, false, true)), "");
    const std::string code = accounts.lastCode(kMail);
    EXPECT_EQ(refusalCode(accounts.confirmLogin(step.token, "1", std::string(Accounts::kGoogleCode))),
              std::string(Accounts::kWrongCode));  // the authenticator is off for this account
    EXPECT_EQ(refusalCode(accounts.confirmLogin(step.token, "3", code)), "");
    // The first step's token is the session now, and the step is spent.
    EXPECT_EQ(accounts.accountOfToken(step.token), kMail);
    EXPECT_EQ(refusalCode(accounts.confirmLogin(step.token, "3", code)), std::string(Accounts::kStepExpired));
    EXPECT_EQ(accounts.lastCode(kMail), "");  // a used code is gone
}

TEST(AccountsModel, AnAuthenticatorLoginTakesOnlyTheAuthenticatorsCode) {
    Accounts accounts;
    accounts.setGoogleAuth(kMail, true);
    const auto step = value(accounts.startLogin(kMail, "", kPassword, {}));
    EXPECT_TRUE(step.googleAuth);
    EXPECT_EQ(refusalCode(accounts.confirmLogin(step.token, "1", "111111")), std::string(Accounts::kWrongCode));
    EXPECT_EQ(refusalCode(accounts.confirmLogin(step.token, "1", std::string(Accounts::kGoogleCode))), "");
}

TEST(AccountsModel, AResetChangesThePasswordOnlyAfterItsCode) {
    Accounts accounts;
    EXPECT_EQ(refusalCode(accounts.startReset("nobody@trovane.example", {})), std::string(Accounts::kWrongAccount));
    const auto step = value(accounts.startReset(kMail, {}));
    EXPECT_EQ(refusalCode(accounts.finishReset(step.token, "Fresh2026pass")), std::string(Accounts::kStepExpired));
    EXPECT_EQ(refusalCode(accounts.sendStepCode(step.token, "", kMail, false, false)), "");
    EXPECT_EQ(refusalCode(accounts.checkResetCode(step.token, true, "000000", "")), std::string(Accounts::kWrongCode));
    EXPECT_EQ(refusalCode(accounts.checkResetCode(step.token, true, accounts.lastCode(kMail), "")), "");
    EXPECT_EQ(refusalCode(accounts.finishReset(step.token, "nodigits")), "10001");
    EXPECT_EQ(refusalCode(accounts.finishReset(step.token, "Fresh2026pass")), "");
    EXPECT_EQ(refusalCode(accounts.startLogin(kMail, "", kPassword, {})), std::string(Accounts::kWrongPassword));
    EXPECT_EQ(refusalCode(accounts.startLogin(kMail, "", "Fresh2026pass", {})), "");
}

TEST(AccountsModel, QuickLoginIsRefusedForUnknownTokensAndWhileRefusalIsScripted) {
    Accounts accounts;
    EXPECT_EQ(refusalCode(accounts.quickLogin("quick-unknown")), std::string(Accounts::kQuickRefused));
    const auto step = value(accounts.startLogin(kMail, "", kPassword, {}));
    accounts.sendStepCode(step.token, "", kMail, false, true);
    const auto session = value(accounts.confirmLogin(step.token, "3", accounts.lastCode(kMail)));
    accounts.setQuickRefusal("108002");
    EXPECT_EQ(refusalCode(accounts.quickLogin(session.quickToken)), "108002");
    accounts.setQuickRefusal("");
    EXPECT_EQ(refusalCode(accounts.quickLogin(session.quickToken)), "");
}

TEST(AccountsModel, ACaptchaResultGuardsOneStep) {
    Accounts accounts;
    const std::string token = accounts.issueCaptchaToken();
    const Accounts::CaptchaProof slide{.type = "1", .token = token, .sig = "s", .sessionId = "c"};
    EXPECT_EQ(refusalCode(accounts.startLogin(kMail, "", kPassword, slide)), "");
    EXPECT_EQ(refusalCode(accounts.startLogin(kMail, "", kPassword, slide)), std::string(Accounts::kCaptchaFailed));
    const std::string challenge = accounts.issueChallenge();
    const std::string validate = Accounts::standInValidate(challenge);
    const Accounts::CaptchaProof solved{
        .type = "2", .challenge = challenge, .validate = validate, .seccode = validate + "|jordan"};
    EXPECT_EQ(refusalCode(accounts.startReset(kMail, solved)), "");
    EXPECT_EQ(refusalCode(accounts.startReset(kMail, solved)), std::string(Accounts::kCaptchaFailed));
}

}  // namespace

// A phone is one account's: another is refused it, and a phone taken off
// (no number) frees it, though every other account has no phone either.
TEST(AccountsModel, APhoneBelongsToOneAccountAndUnbindingFreesIt) {
    Accounts accounts;
    const std::string payee(Accounts::kPayeeEmail);
    EXPECT_EQ(refusalCode(accounts.setMobile(kMail, "86", "13800138000")), "");
    EXPECT_EQ(refusalCode(accounts.setMobile(payee, "86", "13800138000")), std::string(Accounts::kAlreadyRegistered));
    EXPECT_EQ(refusalCode(accounts.setMobile(kMail, "", "")), "");
    EXPECT_EQ(refusalCode(accounts.setMobile(payee, "86", "13800138000")), "");
}
