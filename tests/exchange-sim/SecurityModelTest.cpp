#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/security/Security.hpp"

namespace {

using ExchangeSim::Accounts;
using ExchangeSim::Security;

const std::string kDemo(Accounts::kDemoEmail);
const std::string kDemoPwd(Accounts::kDemoPassword);

template <class T>
std::string securityRefusalOf(const Accounts::Outcome<T>& outcome) {
    const auto* refused = std::get_if<Accounts::Refusal>(&outcome);
    return refused ? refused->code : std::string();
}

Accounts::Profile demoProfile(const Accounts& accounts) {
    return std::get<Accounts::Profile>(accounts.profileOf(kDemo));
}

struct SecurityFixture {
    std::shared_ptr<Accounts> accounts = std::make_shared<Accounts>();
    Security security{accounts};

    // Binds a phone to the demo account with the code sent to it.
    void bindPhone(const std::string& mobile) {
        ASSERT_EQ(securityRefusalOf(security.sendSms(kDemo, "3", mobile)), "");
        ASSERT_EQ(securityRefusalOf(security.bindPhone(kDemo, "86", mobile, accounts->lastCode(mobile), "")), "");
    }
    // Binds an authenticator with the current code of the key offered.
    std::string bindGoogle() {
        const auto key = std::get<std::string>(security.googleKey(kDemo));
        EXPECT_EQ(securityRefusalOf(security.bindGoogle(kDemo, kDemoPwd, Accounts::googleCodeOfKey(key), key)), "");
        return key;
    }
};

TEST(SecurityModel, APhoneBindsOnlyWithTheCodeSentToThatNumberAndTurnsTheSmsCheckOn) {
    SecurityFixture f;
    EXPECT_FALSE(f.security.smsCheckOn(kDemo));
    // Without a bound phone no code can go to "the bound phone".
    EXPECT_EQ(securityRefusalOf(f.security.sendSms(kDemo, "6", "")), std::string(Security::kBindFirst));
    ASSERT_EQ(securityRefusalOf(f.security.sendSms(kDemo, "3", "13800001111")), "");
    const std::string code = f.accounts->lastCode("13800001111");
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(securityRefusalOf(f.security.bindPhone(kDemo, "86", "13800001111", "000000", "")),
              std::string(Security::kWrongCode));
    // A code sent to one number does not bind another.
    EXPECT_EQ(securityRefusalOf(f.security.bindPhone(kDemo, "86", "13800002222", code, "")),
              std::string(Security::kWrongCode));
    EXPECT_EQ(securityRefusalOf(f.security.bindPhone(kDemo, "86", "13800001111", code, "")), "");
    EXPECT_EQ(demoProfile(*f.accounts).mobile, "13800001111");
    EXPECT_TRUE(f.security.smsCheckOn(kDemo));
    // A code is used once.
    EXPECT_EQ(securityRefusalOf(f.security.updatePhone(kDemo, "86", "13800003333", code, code, "")),
              std::string(Security::kWrongCode));
}

TEST(SecurityModel, AChangedPhoneNeedsTheOldNumbersCodeAndTheNewOnes) {
    SecurityFixture f;
    f.bindPhone("13800001111");
    ASSERT_EQ(securityRefusalOf(f.security.sendSms(kDemo, "3", "")), "");  // to the bound phone
    const std::string oldCode = f.accounts->lastCode("13800001111");
    ASSERT_EQ(securityRefusalOf(f.security.sendSms(kDemo, "3", "7712345")), "");
    const std::string newCode = f.accounts->lastCode("7712345");
    EXPECT_EQ(securityRefusalOf(f.security.updatePhone(kDemo, "44", "7712345", newCode, "", "")),
              std::string(Security::kWrongCode));
    EXPECT_EQ(securityRefusalOf(f.security.updatePhone(kDemo, "44", "7712345", newCode, oldCode, "")), "");
    EXPECT_EQ(demoProfile(*f.accounts).mobile, "7712345");
    EXPECT_EQ(demoProfile(*f.accounts).country, "44");
}

TEST(SecurityModel, TheAuthenticatorBindsWithTheLoginPasswordAndTheOfferedKeysCode) {
    SecurityFixture f;
    const auto key = std::get<std::string>(f.security.googleKey(kDemo));
    EXPECT_EQ(std::get<std::string>(f.security.googleKey(kDemo)), key);  // offered until bound
    const std::string code = Accounts::googleCodeOfKey(key);
    EXPECT_EQ(securityRefusalOf(f.security.bindGoogle(kDemo, "wrong-pass1", code, key)),
              std::string(Security::kWrongPassword));
    EXPECT_EQ(securityRefusalOf(f.security.bindGoogle(kDemo, kDemoPwd, std::string(Accounts::kGoogleCode), key)),
              std::string(Security::kWrongCode));
    EXPECT_EQ(securityRefusalOf(f.security.bindGoogle(kDemo, kDemoPwd, code, "OTHERKEY")),
              std::string(Security::kMissing));
    EXPECT_EQ(securityRefusalOf(f.security.bindGoogle(kDemo, kDemoPwd, code, key)), "");
    EXPECT_TRUE(demoProfile(*f.accounts).googleAuth);
    EXPECT_EQ(f.security.googleCode(kDemo), code);
    // The login's second step now takes the key's code, not the fixed one.
    EXPECT_TRUE(f.accounts->googleCodePasses(kDemo, code));
    EXPECT_FALSE(f.accounts->googleCodePasses(kDemo, std::string(Accounts::kGoogleCode)));
}

// The published SHA-1 vectors of time-based codes: the secret is the ASCII
// text "12345678901234567890", which authenticator apps take as base32.
TEST(SecurityModel, AnAuthenticatorKeysCodeIsTheTimeBasedCodeOfItsBase32Secret) {
    const std::string key = "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ";
    struct Vector {
        std::int64_t time;
        const char* code;
    };
    for (const Vector& v :
         {Vector{59, "94287082"}, Vector{1111111109, "07081804"}, Vector{1111111111, "14050471"},
          Vector{1234567890, "89005924"}, Vector{2000000000, "69279037"}, Vector{20000000000, "65353130"}}) {
        SCOPED_TRACE(v.time);
        EXPECT_EQ(Accounts::authenticatorCodeAt(key, v.time, 8), v.code);
        // Six digits are the last six of eight.
        EXPECT_EQ(Accounts::authenticatorCodeAt(key, v.time), std::string(v.code).substr(2));
    }
    // An app shows the key in groups and may take it in small letters.
    EXPECT_EQ(Accounts::authenticatorCodeAt("gezd gnbv gy3t qojq gezd gnbv gy3t qojq", 59, 8), "94287082");
    // A text with a letter base32 has not is no key.
    EXPECT_EQ(Accounts::authenticatorCodeAt("GEZDGNBVGY3TQOJ1", 59), "");
    EXPECT_FALSE(Accounts::keyCodePasses("GEZDGNBVGY3TQOJ1", Accounts::googleCodeOfKey("GEZDGNBVGY3TQOJ1")));
}

// The code the exchange takes now is the one an app computes from the key's
// secret at this time, or at the step just ended.
TEST(SecurityModel, AnAuthenticatorCodeOfNowOrOfTheStepJustEndedPasses) {
    const std::string key = "JBSWY3DPEHPK3PXP";
    const auto now = ExchangeSim::clockSeconds();
    EXPECT_TRUE(Accounts::keyCodePasses(key, Accounts::authenticatorCodeAt(key, now)));
    EXPECT_TRUE(Accounts::keyCodePasses(key, Accounts::authenticatorCodeAt(key, now - 30)));
    EXPECT_FALSE(Accounts::keyCodePasses(key, Accounts::authenticatorCodeAt(key, now - 90)));
}

TEST(SecurityModel, AFactorGoesOffOnlyWhileTheOtherStillGuardsTheAccountAndWithBothCodes) {
    SecurityFixture f;
    f.bindPhone("13800001111");
    // Phone check off without an authenticator would leave nothing.
    EXPECT_EQ(securityRefusalOf(f.security.closeSmsCheck(kDemo, "1", "1")), std::string(Security::kBindFirst));
    f.bindGoogle();
    ASSERT_EQ(securityRefusalOf(f.security.sendSms(kDemo, "27", "")), "");
    const std::string sms = f.accounts->lastCode("13800001111");
    EXPECT_EQ(securityRefusalOf(f.security.closeSmsCheck(kDemo, sms, "")), std::string(Security::kWrongCode));
    EXPECT_EQ(securityRefusalOf(f.security.closeSmsCheck(kDemo, sms, f.security.googleCode(kDemo))), "");
    EXPECT_FALSE(f.security.smsCheckOn(kDemo));
    // The authenticator cannot go off now that the phone check is off.
    EXPECT_EQ(securityRefusalOf(f.security.closeGoogle(kDemo, "", f.security.googleCode(kDemo))),
              std::string(Security::kBindFirst));
    EXPECT_EQ(securityRefusalOf(f.security.openSmsCheck(kDemo)), "");
    EXPECT_TRUE(f.security.smsCheckOn(kDemo));
}

TEST(SecurityModel, AnEmailBindsWithTheNewAddresssCodeAndChangesWithTheOldOnesToo) {
    SecurityFixture f;
    // The demo account has an address: binding a second is refused, changing needs both codes.
    EXPECT_EQ(securityRefusalOf(f.security.bindEmail(kDemo, "next@trovane.example", "1", "", "")),
              std::string(Security::kTaken));
    ASSERT_EQ(securityRefusalOf(f.security.sendEmail(kDemo, "15", "")), "");
    const std::string oldCode = f.accounts->lastCode(kDemo);
    ASSERT_EQ(securityRefusalOf(f.security.sendEmail(kDemo, "15", "next@trovane.example")), "");
    const std::string newCode = f.accounts->lastCode("next@trovane.example");
    EXPECT_EQ(securityRefusalOf(f.security.checkKeyWord(kDemo, std::string(Accounts::kPayeeEmail), false)),
              std::string(Security::kTaken));
    EXPECT_EQ(securityRefusalOf(f.security.checkKeyWord(kDemo, "next@trovane.example", false)), "");
    EXPECT_EQ(securityRefusalOf(f.security.updateEmail(kDemo, "next@trovane.example", newCode, oldCode, "", "")),
              std::string(Security::kWrongCode));
    EXPECT_EQ(securityRefusalOf(f.security.updateEmail(kDemo, "next@trovane.example", oldCode, newCode, "", "")), "");
    EXPECT_EQ(demoProfile(*f.accounts).email, "next@trovane.example");
}

TEST(SecurityModel, ANewLoginPasswordNeedsTheOldOneAndAFactorAndEndsTheSessions) {
    SecurityFixture f;
    // Without a factor the change is refused.
    EXPECT_EQ(securityRefusalOf(f.security.changeLoginPassword(kDemo, kDemoPwd, "Fresh2026pass", "", "")),
              std::string(Security::kBindFirst));
    f.bindGoogle();
    const auto login = f.accounts->startLogin(kDemo, "", kDemoPwd, {});
    const std::string step = std::get<Accounts::Step>(login).token;
    ASSERT_EQ(securityRefusalOf(f.accounts->confirmLogin(step, "1", f.security.googleCode(kDemo))), "");
    ASSERT_TRUE(f.accounts->accountOfToken(step).has_value());
    const std::string code = f.security.googleCode(kDemo);
    struct Row {
        std::string old, fresh, google;
        std::string_view refusal;
    };
    for (const Row& row :
         {Row{"Wrong2026pass", "Fresh2026pass", code, Security::kWrongPassword},
          Row{kDemoPwd, kDemoPwd, code, Security::kMissing}, Row{kDemoPwd, "short1", code, Security::kMissing},
          Row{kDemoPwd, "Fresh2026pass", "000000", Security::kWrongCode}})
        EXPECT_EQ(securityRefusalOf(f.security.changeLoginPassword(kDemo, row.old, row.fresh, "", row.google)),
                  std::string(row.refusal))
            << row.old << " -> " << row.fresh;
    EXPECT_EQ(securityRefusalOf(f.security.changeLoginPassword(kDemo, kDemoPwd, "Fresh2026pass", "", code)), "");
    EXPECT_FALSE(f.accounts->accountOfToken(step).has_value());
    EXPECT_EQ(securityRefusalOf(f.accounts->startLogin(kDemo, "", kDemoPwd, {})),
              std::string(Accounts::kWrongPassword));
    EXPECT_EQ(securityRefusalOf(f.accounts->startLogin(kDemo, "", "Fresh2026pass", {})), "");
}

TEST(SecurityModel, TheFundPasswordIsKeptOnlyWithTheFactorsCodes) {
    SecurityFixture f;
    f.bindPhone("13800001111");
    EXPECT_EQ(securityRefusalOf(f.security.setFundPassword(kDemo, "Fund2026pass", "123456", "")),
              std::string(Security::kWrongCode));
    ASSERT_EQ(securityRefusalOf(f.security.sendSms(kDemo, "6", "")), "");
    const std::string sms = f.accounts->lastCode("13800001111");
    EXPECT_EQ(securityRefusalOf(f.security.setFundPassword(kDemo, "12345678", sms, "")),
              std::string(Security::kMissing));
    EXPECT_FALSE(f.security.fundPasswordSet(kDemo));
    EXPECT_EQ(securityRefusalOf(f.security.setFundPassword(kDemo, "Fund2026pass", sms, "")), "");
    EXPECT_TRUE(f.security.fundPasswordIs(kDemo, "Fund2026pass"));
}

// A withdrawal's or a transfer's codes: each is checked against the channel
// it was sent to, the authenticator against the key that was bound.
TEST(SecurityModel, AnActionsCodesPassOnlyAgainstTheirOwnChannels) {
    SecurityFixture f;
    f.bindPhone("13800001111");
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const auto key = f.bindGoogle();
    ASSERT_EQ(securityRefusalOf(f.security.sendSms(kDemo, "6", "")), "");
    ASSERT_EQ(securityRefusalOf(f.security.sendEmail(kDemo, "17", "")), "");
    const std::string sms = f.accounts->lastCode("13800001111");
    const std::string mail = f.accounts->lastCode(kDemo);
    ASSERT_NE(sms, mail);
    const std::string google = Accounts::googleCodeOfKey(key);
    const struct {
        const char* what;
        std::string sms, email, google;
        bool passes;
    } cases[] = {
        {"the phone's code", sms, "", "", true},
        {"the e-mail's code", "", mail, "", true},
        {"the bound key's code", "", "", google, true},
        {"all three", sms, mail, google, true},
        {"the e-mail's code as the phone's", mail, "", "", false},
        {"the phone's code as the e-mail's", "", sms, "", false},
        {"the fixed demo code once a key is bound", "", "", std::string(Accounts::kGoogleCode), false},
        {"a right code beside a wrong one", sms, "", "000000", false},
        {"nothing", "", "", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(f.accounts->codesPass(kDemo, c.sms, c.email, c.google), c.passes) << c.what;
    EXPECT_FALSE(f.accounts->codesPass("nobody@example.com", sms, "", "")) << "an unknown account";
}

}  // namespace
