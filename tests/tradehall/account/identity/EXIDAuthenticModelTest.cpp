/*
 * Checks how a verification level turns into the card shown for it: the rights with their amounts,
 * the requirement rows, a refusal's reason, the button and the card's height. Most tests fill a
 * level by hand and pass it to fromLevel, while two start from JSON and go through listFromReply.
 * A last test covers the return address and the masked number of the game's authorisation page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tradehall/account/identity/EXGameAuthorVc.hpp"
#include "tradehall/account/identity/EXIDAuthenticModel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

using namespace Tradehall;

namespace {

// Expected texts come from the same lookup the cards use, so a test checks which key was chosen
// and not its wording.
std::string kt(const std::string& key) {
    return LanguageTools::getString(key);
}

// Gives every level exactly one requirement, SELFIE, so that a refusal or a button, if there is
// one, comes after a single known row. Tests that need other requirements overwrite the field
// afterwards.
EXIDAuthenticLevelModel levelOf(std::int64_t current, std::int64_t authConfigId, std::int64_t status,
                                const std::string& preLevelName = "") {
    EXIDAuthenticLevelModel l;
    l.current = current;
    l.authConfigId = authConfigId;
    l.status = status;
    l.preLevelName = preLevelName;
    l.showName = "Level 1";
    l.requirementsReference = "SELFIE";
    return l;
}

// The reference points into the card, so the card must outlive it. Callers keep the card in a
// local or finish with the rows within the same expression.
const std::vector<EXIDAuthenticItemModel>& requirementRows(const EXIDAuthenticModel& card) {
    return card.dataList.at(EXIDAuthenticType::requirement);
}

TEST(EXIDAuthenticModel, TheWithdrawalRightShowsTheAmountWithoutTrailingZeros) {
    languagetest::ScopedLanguageToolsTexts texts;
    // The texts are installed before this table because kt already runs while the table is built.
    // Zero and an empty amount both read as the limited state, and 1e400 lies beyond a double,
    // which ends near 1.8e308.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1000.0", "1000 " + kt("kyc_page_benefits_amount")},
        {"1000", "1000 " + kt("kyc_page_benefits_amount")},
        {"0.5", "0.5 " + kt("kyc_page_benefits_amount")},
        {"0", kt("kyc_page_benefits_state_limit")},
        {"", kt("kyc_page_benefits_state_limit")},
        // An allowance past any figure draws "--", never its exponent.
        {"1e400", "-- " + kt("kyc_page_benefits_amount")},
    };
    for (const auto& [amount, shown] : cases) {
        auto level = levelOf(0, 1, 0);
        level.withdrawAmount = amount;
        EXPECT_EQ(EXIDAuthenticModel::fromLevel(level).dataList.at(EXIDAuthenticType::right).at(0).content, shown)
            << amount;
    }
}

TEST(EXIDAuthenticModel, ANumberAmountFromTheReplyKeepsItsText) {
    const auto list = platform::json::parse(R"([{"withdrawAmount": 1000.0, "depositStatus": 1, "current": 1}])");
    ASSERT_TRUE(list && list->array());
    const auto cards = EXIDAuthenticModel::listFromReply(*list->array());
    ASSERT_EQ(cards.size(), 1u);
    // rfind from position 0 can match only at the very start, so this asks whether the content
    // begins with "1000 ". A text of "1000.0 " would fail.
    EXPECT_EQ(cards[0].dataList.at(EXIDAuthenticType::right).at(0).content.rfind("1000 ", 0), 0u);
    EXPECT_EQ(cards[0].dataList.at(EXIDAuthenticType::right).at(1).content, kt("kyc_page_benefits_state_nolimit"));
    EXPECT_TRUE(cards[0].isCurrent);
}

TEST(EXIDAuthenticModel, TheButtonRowFollowsConfigCurrentStatusAndPreviousLevel) {
    languagetest::ScopedLanguageToolsTexts texts;
    struct Case {
        const char* what;
        EXIDAuthenticLevelModel level;
        bool hasButton;
        std::string title;
        bool enabled;
    };
    // The numbers are current, authConfigId and status. A config of 0 leaves the button out
    // altogether. The button is enabled only in the row with a config, status 0, no current mark
    // and no previous level. A status of 3 still draws a button, disabled and without a title.
    const std::vector<Case> cases = {
        {"no verification, no button", levelOf(0, 0, 0), false, "", false},
        {"not verified", levelOf(0, 5, 0), true, kt("kyc_page_button_verify"), true},
        {"current level", levelOf(1, 5, 0), true, kt("kyc_page_button_verify"), false},
        {"verified", levelOf(0, 5, 1), true, kt("kyc_page_button_verified"), false},
        {"under review", levelOf(0, 5, 2), true, kt("kyc_page_button_verifying"), false},
        {"unknown status", levelOf(0, 5, 3), true, "", false},
        {"previous level first", levelOf(0, 5, 0, "Level 1"), true, "Complete Level 1 first", false},
    };
    for (const auto& c : cases) {
        const auto card = EXIDAuthenticModel::fromLevel(c.level);
        const auto& rows = requirementRows(card);
        // The button, when there is one, is the last requirement row. The test for empty comes
        // first because back() on an empty vector is undefined.
        const bool hasButton = !rows.empty() && rows.back().type == EXIDAuthenticType::btn;
        EXPECT_EQ(hasButton, c.hasButton) << c.what;
        if (!hasButton) continue;
        EXPECT_EQ(rows.back().btnTitle, c.title) << c.what;
        EXPECT_EQ(rows.back().btnEnble, c.enabled) << c.what;
    }
}

TEST(EXIDAuthenticModel, RequirementsSplitAtCommasAndUnknownNamesReadAsBasicInformation) {
    languagetest::ScopedLanguageToolsTexts texts;
    struct Case {
        std::string reference;
        std::vector<std::string> keys;
    };
    // Empty pieces count as names too: "SELFIE,,NOT_A_REQUIREMENT" splits into three, and the last
    // two both read as basic information. An empty reference therefore gives one row and not none.
    const std::vector<Case> cases = {
        {"SELFIE,PHONE_VERIFICATION", {"kyc_page_require_selfie", "kyc_page_require_phone"}},
        {"SELFIE,,NOT_A_REQUIREMENT",
         {"kyc_page_require_selfie", "kyc_page_require_basicinfo", "kyc_page_require_basicinfo"}},
        {"", {"kyc_page_require_basicinfo"}},
        {"REGISTRATION_SUCCESSFUL", {"kyc_page_require_unverified"}},
    };
    for (const auto& c : cases) {
        // A config of 0 keeps the button out, so the rows are the requirements alone and can be
        // counted against the keys.
        auto level = levelOf(0, 0, 0);
        level.requirementsReference = c.reference;
        const auto card = EXIDAuthenticModel::fromLevel(level);
        const auto& rows = requirementRows(card);
        ASSERT_EQ(rows.size(), c.keys.size()) << c.reference;
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].title, kt(c.keys[i])) << c.reference;
    }
}

TEST(EXIDAuthenticModel, ARefusalsReasonStandsBeforeTheButtonAndOnlyAReviewWaits) {
    languagetest::ScopedLanguageToolsTexts texts;
    auto refused = levelOf(0, 5, 0);
    refused.remark = "The document has expired.";
    const auto card = EXIDAuthenticModel::fromLevel(refused);
    const auto& rows = requirementRows(card);
    // One requirement, the reason and the button, in that order. The button stays enabled, so a
    // refused user can try again.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[1].refusal);
    EXPECT_EQ(rows[1].title, "Not approved: The document has expired.");
    EXPECT_EQ(rows[2].type, EXIDAuthenticType::btn);
    EXPECT_TRUE(rows[2].btnEnble);
    EXPECT_FALSE(card.underReview);
    EXPECT_FALSE(requirementRows(EXIDAuthenticModel::fromLevel(levelOf(0, 5, 0))).front().refusal);
    EXPECT_TRUE(EXIDAuthenticModel::fromLevel(levelOf(0, 5, 2)).underReview);
    // A review counts only with a config: status 2 with config 5 waits, status 2 with config 0
    // does not.
    EXPECT_FALSE(EXIDAuthenticModel::fromLevel(levelOf(0, 0, 2)).underReview) << "no verification to wait for";
}

TEST(EXIDAuthenticModel, CardHeightsAddHeaderSectionsAndRows) {
    auto level = levelOf(0, 5, 0);
    level.requirementsReference = "APPLICANT_DATA,IDENTITY_DOCUMENT,SELFIE";
    // An empty card is 76 high, so the sections and rows of this one, among them three
    // requirements and the button, add 324.
    EXPECT_EQ(EXIDAuthenticModel::fromLevel(level).height(), 400);
    EXPECT_EQ(EXIDAuthenticModel{}.height(), 76);
}

TEST(EXIDAuthenticModel, EntriesThatAreNoRecordAreSkipped) {
    // The number, the string and the null are dropped without failing the list, and the two
    // records keep their order although they lack all other fields.
    const auto list = platform::json::parse(R"([1, "x", {"showName": "A"}, null, {"showName": "B"}])");
    ASSERT_TRUE(list && list->array());
    const auto cards = EXIDAuthenticModel::listFromReply(*list->array());
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].levelName, "A");
    EXPECT_EQ(cards[1].levelName, "B");
}

TEST(EXGameAuthor, TheGameOpensExactlyAtItsSchemeAndTheNumberIsMasked) {
    // The scheme gets "://" and nothing after it. An empty name, or one with spaces, which a URL
    // scheme cannot contain, gives no address at all.
    EXPECT_EQ(EXGameAuthorVc::returnUrl("starminer"), "starminer://");
    EXPECT_FALSE(EXGameAuthorVc::returnUrl(""));
    EXPECT_FALSE(EXGameAuthorVc::returnUrl("not a scheme"));
    // The first two and last two digits stay, so 11 digits show 7 stars between them. With only
    // three digits those ends would reveal the whole number, so all of it is masked.
    EXPECT_EQ(EXGameAuthorVc::maskedNumber("13812345678"), "13*******78");
    EXPECT_EQ(EXGameAuthorVc::maskedNumber("123"), "***");
}

}  // namespace
