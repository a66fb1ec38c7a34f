/*
 * Checks how wallet replies become models and how a second factor's type number selects the input
 * the user has to fill. JSON text passes through walletReply into the models' fromDictionary,
 * while type numbers go to ExWalletHttpClient and walletlogin, whose answers are compared with
 * tables. No test here opens a window or starts a server; the shared state written to is the
 * UserInfoEntity instance.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/account/login/EXWalletLoginEntry.hpp"
#include "tradehall/account/login/ExWalletHttpClient.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/core/wallet/ExWalletModels.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

using namespace Tradehall;

namespace {

// Both results are dereferenced unchecked, so the text has to be valid JSON with an object at its
// top. The object is returned by value and outlives the parsed tree.
platform::Value::Object walletReply(const std::string& json) {
    return *platform::json::parse(json)->object();
}

}  // namespace

TEST(ExWalletModels, WalletNamesAreExactlyTheExchangesSpelling) {
    // The whole text has to match: another case, a missing inner space or a trailing space each
    // give nullopt.
    const std::vector<std::pair<const char*, std::optional<Web3WalletType>>> cases{
        {"MetaMask", Web3WalletType::metaMask}, {"Token Pocket", Web3WalletType::tokenPocket},
        {"TokenPocket", std::nullopt},          {"metamask", std::nullopt},
        {"", std::nullopt},                     {"Token Pocket ", std::nullopt},
    };
    for (const auto& [raw, type] : cases) EXPECT_EQ(web3WalletType(raw), type) << raw;
    EXPECT_STREQ(rawValue(Web3WalletType::tokenPocket), "Token Pocket");
}

TEST(ExWalletModels, TheListsSecondFactorReachesEveryItemAndIdsLandInBindId) {
    // The first item carries its own authCodeType 0 and the second has none, yet both must end up
    // with the list's type 2.
    const auto list = ExWalletBindListModel::fromDictionary(walletReply(R"({"type": 2, "list": [
        {"walletCategory": "MetaMask", "walletAddress": "0xab", "bindStatus": 1, "id": "9", "authCodeType": 0},
        {"walletCategory": "Token Pocket", "walletAddress": "", "bindStatus": 0, "id": ""}]})"));
    const auto items = list.walletList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].bindId, "9");
    EXPECT_TRUE(items[0].isBindStatus());
    EXPECT_FALSE(items[1].isBindStatus());
    for (const auto& item : items) EXPECT_EQ(item.authCodeType, 2) << item.walletCategory;
    // A reply with no "list" key gives an empty list, not a failure.
    EXPECT_TRUE(ExWalletBindListModel::fromDictionary(walletReply(R"({"type": 0})")).walletList().empty());

    // A reply without "isBind" is no bound wallet.
    EXPECT_FALSE(ExWalletBindStatusModel::fromDictionary(walletReply(R"({"token": "t"})")).isHasBind());
    // The default of -1 differs from the 1 that means bound, so a model that was never filled does
    // not count as bound.
    EXPECT_EQ(ExWalletBindStatusModel{}.isBind, -1);
    EXPECT_TRUE(ExWalletBindStatusModel::fromDictionary(walletReply(R"({"isBind": 1})")).isHasBind());
}

// The second factor of a wallet login, bind or unbind: the row the sheet
// shows, the key its code comes back under and the code request's kind.
TEST(ExWalletModels, EachSecondFactorTypeAsksForItsOwnCode) {
    // The sms and mail rows take their titles from this shared user, so both values must be set
    // before the rows are built.
    auto user = UserInfoEntity::sharedInstance();
    user->mobileNumber = "13****78";
    user->email = "de****om";
    struct Case {
        int type;
        const char* key;
        const char* placeholderKey;
        SheetFieldItemlStyle style;
        std::string title;
        const char* loginOperation;
    };
    // Types 0 and 7 lie outside 1 to 3 and yield no key, no row and no operation. Type 1 has a row
    // but an empty operation, since its code is pasted and not sent for; types 2 and 3 have both.
    const std::vector<Case> cases{
        {0, "", "", SheetFieldItemlStyle::input, "", ""},
        {1, "googleValidCode", "personal_text_googleCode", SheetFieldItemlStyle::paste,
         Keelbase::localized("safety_text_googleAuth"), ""},
        {2, "smsValidCode", "personal_text_smsCode", SheetFieldItemlStyle::sms, "13****78", "25"},
        {3, "emailValidCode", "personal_text_mailCode", SheetFieldItemlStyle::sms, "de****om", "4"},
        {7, "", "", SheetFieldItemlStyle::input, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ExWalletHttpClient::secondFactorKey(c.type), c.key);
        EXPECT_EQ(walletlogin::codeOperationType(c.type), c.loginOperation);
        const auto rows = ExWalletHttpClient::secondFactorRows(c.type);
        // With no key there must be no row either, and the checks of rows[0] below would have
        // nothing to read.
        if (std::string(c.key).empty()) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        // A fatal check, because the following lines index the first row.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->key, c.key);
        EXPECT_EQ(rows[0]->inputPlaceHoloder, Keelbase::localized(c.placeholderKey));
        EXPECT_EQ(rows[0]->type, c.style);
        EXPECT_EQ(rows[0]->title, c.title);
    }
}

TEST(ExWalletModels, OnlyDecimalIntegersAreSecondFactorTypes) {
    // A leading sign is accepted, so "+2" reads as 2, but a sign alone is no number. One stray
    // character rejects the whole text: "2a" gives nullopt and not 2.
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"0", 0}, {"3", 3}, {"+2", 2}, {"-1", -1}, {"", std::nullopt}, {"2a", std::nullopt}, {" 2", std::nullopt},
        {"+", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(walletlogin::decimalInteger(text), value) << text;
}
