/*
 * Tests identity verification and game authorisation on the model itself, with no server in
 * between. Photos are stored first, a submission then refers to them by name, and a decision
 * approves or rejects it. The identity object shares its accounts with the test, which can
 * therefore see the level written into the profile as well as the levels and allowances reported.
 * Model calls answer with either a value or a refusal, and the helpers below turn that into a code
 * to compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include <boost/json.hpp>

#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/identity/Identity.hpp"

namespace {

using ExchangeSim::Accounts;
using ExchangeSim::Identity;

const std::string kPayee(Accounts::kPayeeEmail);
const std::string kDemoAccount(Accounts::kDemoEmail);
// "\xFF\xD8\xFF\xE0" and a few bytes: a JPEG's start.
const std::string kJpegBase64 = "/9j/4AAQSkZJRg==";

// An empty string means the call was accepted, so tests compare with "" for success.
template <class T>
std::string identityRefusalOf(const Accounts::Outcome<T>& outcome) {
    const auto* refused = std::get_if<Accounts::Refusal>(&outcome);
    return refused ? refused->code : std::string();
}

// The profile's extra fields hold JSON text, so the level is parsed and not compared with its
// quotes. An account without the field gives an empty string, and one without a profile makes
// std::get throw.
std::string authLevelOf(const Accounts& accounts, const std::string& account) {
    const auto profile = std::get<Accounts::Profile>(accounts.profileOf(account));
    const auto it = profile.extra.find("authLevel");
    return it == profile.extra.end() ? std::string() : std::string(boost::json::parse(it->second).as_string());
}

// Members are initialised in the order they are declared, so accounts must stay above identity,
// which is built from it.
struct IdentityFixture {
    std::shared_ptr<Accounts> accounts = std::make_shared<Accounts>();
    Identity identity{accounts};

    // Stores the sample JPEG for the account and returns its new name. If the photo is refused,
    // std::get throws and the test fails.
    std::string photo(const std::string& account) {
        return std::get<std::string>(identity.storeImage(account, kJpegBase64));
    }

    // Builds a submission that is accepted as it stands, so a test can spoil one field and know
    // what caused the refusal. It also stores three new photos under the given account each time
    // it is called.
    Identity::Submission form(const std::string& account) {
        Identity::Submission s;
        s.countryCode = "+81";
        s.certificateType = "2";
        s.familyName = "Sato";
        s.name = "Aiko";
        s.certificateNumber = "TR1234567";
        s.numberCode = "392";
        s.firstPhoto = photo(account);
        s.secondPhoto = photo(account);
        s.thirdPhoto = photo(account);
        return s;
    }
};

TEST(IdentityModel, OnlyJpegPhotosAreKeptUnderFreshNames) {
    IdentityFixture f;
    const auto first = f.photo(kPayee);
    const auto second = f.photo(kPayee);
    // The same bytes stored twice get two names, so a later upload does not replace an earlier
    // one.
    EXPECT_NE(first, second);
    // An empty upload counts as missing, while data that is not a JPEG or cannot be decoded is a
    // bad image.
    EXPECT_EQ(identityRefusalOf(f.identity.storeImage(kPayee, "")), std::string(Identity::kMissing));
    EXPECT_EQ(identityRefusalOf(f.identity.storeImage(kPayee, "iVBORw0KGgo=")), std::string(Identity::kBadImage))
        << "a PNG is no certificate photo";
    EXPECT_EQ(identityRefusalOf(f.identity.storeImage(kPayee, "not base64!")), std::string(Identity::kBadImage));
}

TEST(IdentityModel, SubmissionsThatCannotBeReviewedAreRefused) {
    // Each case changes a valid form through its function and names the refusal that must follow.
    struct Case {
        const char* what;
        std::function<void(Identity::Submission&)> change;
        std::string_view code;
    };
    const std::vector<Case> cases = {
        {"both name forms", [](auto& s) { s.userName = "Aiko Sato"; }, Identity::kMissing},
        {"no name at all",
         [](auto& s) {
             s.familyName.clear();
             s.name.clear();
         },
         Identity::kMissing},
        {"blank certificate number", [](auto& s) { s.certificateNumber = "  "; }, Identity::kMissing},
        {"certificate type 5", [](auto& s) { s.certificateType = "5"; }, Identity::kBadCertificate},
        {"certificate type empty", [](auto& s) { s.certificateType.clear(); }, Identity::kBadCertificate},
        {"a photo never uploaded", [](auto& s) { s.thirdPhoto = "kyc/999.jpg"; }, Identity::kUnknownPhoto},
        {"a photo reference of \"0\"", [](auto& s) { s.firstPhoto = "0"; }, Identity::kUnknownPhoto},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps one submission from affecting the next.
        IdentityFixture f;
        auto s = f.form(kPayee);
        c.change(s);
        EXPECT_EQ(identityRefusalOf(f.identity.submit(kPayee, s)), std::string(c.code)) << c.what;
        // A refused submission must leave no review behind, or the user could be blocked from
        // sending a corrected one.
        EXPECT_EQ(f.identity.review(kPayee), Identity::Review::none) << c.what;
    }
}

TEST(IdentityModel, AnotherUsersPhotosDoNotCount) {
    IdentityFixture f;
    auto s = f.form(kPayee);
    // This photo exists but belongs to the other account, so a check for existence alone would let
    // it through.
    s.secondPhoto = f.photo(kDemoAccount);
    EXPECT_EQ(identityRefusalOf(f.identity.submit(kPayee, s)), std::string(Identity::kUnknownPhoto));
}

TEST(IdentityModel, ASubmissionStaysUnderReviewUntilApprovedAndThenOpensTheAllowance) {
    IdentityFixture f;
    EXPECT_EQ(f.identity.equity(kPayee).depositStatus, "0");
    // Index 0 is the unverified level and index 1 the first verified one.
    EXPECT_EQ(f.identity.levels(kPayee).at(0).current, 1) << "unverified is the current level";
    EXPECT_EQ(identityRefusalOf(f.identity.approve(kPayee)), std::string(Identity::kMissing)) << "nothing to approve";

    ASSERT_EQ(identityRefusalOf(f.identity.submit(kPayee, f.form(kPayee))), "");
    // The profile and the level list use different numbers. While under review the profile says
    // "0" and the level's status is 2. Once approved both say 1, and after a rejection the profile
    // says "2" and the status is 0.
    EXPECT_EQ(authLevelOf(*f.accounts, kPayee), "0");
    EXPECT_EQ(f.identity.levels(kPayee).at(1).status, 2);
    EXPECT_EQ(f.identity.equity(kPayee).depositStatus, "0") << "review grants nothing yet";
    // The second form is complete and has photos of its own, so nothing but the pending review can
    // refuse it.
    EXPECT_EQ(identityRefusalOf(f.identity.submit(kPayee, f.form(kPayee))), std::string(Identity::kUnderReview))
        << "one submission at a time";

    ASSERT_EQ(identityRefusalOf(f.identity.approve(kPayee)), "");
    EXPECT_EQ(authLevelOf(*f.accounts, kPayee), "1");
    const auto levels = f.identity.levels(kPayee);
    // Approval moves the current mark from level 0 to level 1.
    EXPECT_EQ(levels.at(0).current, 0);
    EXPECT_EQ(levels.at(1).current, 1);
    EXPECT_EQ(levels.at(1).status, 1);
    // An empty name here means that no earlier level has to be passed first.
    EXPECT_EQ(levels.at(2).preLevelName.en, "") << "the next level opens";
    const auto equity = f.identity.equity(kPayee);
    EXPECT_EQ(equity.depositStatus, "1");
    EXPECT_EQ(equity.c2cStatus, 1);
    EXPECT_EQ(equity.withdrawAmount, "100000");
    // The same form is now refused for another reason than during the review.
    EXPECT_EQ(identityRefusalOf(f.identity.submit(kPayee, f.form(kPayee))), std::string(Identity::kAlreadyVerified));
}

TEST(IdentityModel, ARejectedSubmissionMayBeSentAgain) {
    IdentityFixture f;
    ASSERT_EQ(identityRefusalOf(f.identity.submit(kPayee, f.form(kPayee))), "");
    // A decision needs a pending submission, so the submit above has to come first.
    ASSERT_EQ(identityRefusalOf(f.identity.reject(kPayee)), "");
    EXPECT_EQ(authLevelOf(*f.accounts, kPayee), "2");
    EXPECT_EQ(f.identity.levels(kPayee).at(1).status, 0);
    // The level says why, in both languages, until the next submission is under review.
    EXPECT_EQ(f.identity.levels(kPayee).at(1).remark.en, "The photos of the document could not be read.");
    EXPECT_EQ(f.identity.levels(kPayee).at(1).remark.zh, "证件照片无法识别。");
    EXPECT_EQ(identityRefusalOf(f.identity.submit(kPayee, f.form(kPayee))), "");
    // A new submission clears the reason given for the last rejection.
    EXPECT_EQ(f.identity.levels(kPayee).at(1).remark.en, "");
}

TEST(IdentityModel, TheDemoAccountStartsVerified) {
    IdentityFixture f;
    // No submission is made first, so the demo account holds this from the start.
    EXPECT_EQ(f.identity.equity(kDemoAccount).depositStatus, "1");
    EXPECT_EQ(f.identity.levels(kDemoAccount).at(1).current, 1);
}

TEST(IdentityModel, AVerificationThatLapsedIsCheckedAnewAndGrantsNothingMeanwhile) {
    IdentityFixture f;
    // Withdrawing the verification takes the allowance away at once, yet it also lets the account
    // submit again, which a verified one may not.
    f.identity.setVerified(kDemoAccount, false);
    EXPECT_EQ(f.identity.equity(kDemoAccount).depositStatus, "0");
    EXPECT_EQ(f.identity.levels(kDemoAccount).at(1).status, 0);
    ASSERT_EQ(identityRefusalOf(f.identity.submit(kDemoAccount, f.form(kDemoAccount))), "");
    EXPECT_EQ(f.identity.review(kDemoAccount), Identity::Review::pending);
    ASSERT_EQ(identityRefusalOf(f.identity.approve(kDemoAccount)), "");
    EXPECT_EQ(identityRefusalOf(f.identity.submit(kDemoAccount, f.form(kDemoAccount))),
              std::string(Identity::kAlreadyVerified));

    // Granted again by the control path, with what a verified account holds.
    f.identity.setVerified(kPayee, true);
    // The payee never submitted anything in this test, so the level and the allowance come from
    // setVerified alone.
    EXPECT_EQ(authLevelOf(*f.accounts, kPayee), "1");
    EXPECT_EQ(f.identity.equity(kPayee).depositStatus, "1");
}

TEST(IdentityModel, OnlyRegisteredGamesAreResolvedAndAuthorised) {
    IdentityFixture f;
    const auto game = std::get<Identity::Game>(f.identity.game("1001"));
    EXPECT_EQ(game.gameScheme, "starminer");
    // An unknown id is refused both when looked up and when authorised.
    EXPECT_EQ(identityRefusalOf(f.identity.game("evil")), std::string(Identity::kUnknownGame));
    EXPECT_EQ(identityRefusalOf(f.identity.authoriseGame(kDemoAccount, "evil", "t")),
              std::string(Identity::kUnknownGame));
    // The game is known here, so the refusal is for the empty token.
    EXPECT_EQ(identityRefusalOf(f.identity.authoriseGame(kDemoAccount, "1001", "")), std::string(Identity::kMissing));
    // Neither refused attempt may leave a grant, which is why this is checked before the
    // successful one.
    EXPECT_TRUE(f.identity.grants().empty());
    const auto granted = std::get<Identity::Game>(f.identity.authoriseGame(kDemoAccount, "1001", "gt-1"));
    EXPECT_EQ(granted.gameName, "Star Miner");
    // The size is asserted before the first grant is read, and it shows that one authorisation
    // records one grant.
    ASSERT_EQ(f.identity.grants().size(), 1u);
    EXPECT_EQ(f.identity.grants()[0].token, "gt-1");
}

}  // namespace
