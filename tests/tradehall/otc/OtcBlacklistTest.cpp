/*
 * Checks how a blacklist reply becomes user records, which letter stands in for an avatar, and how
 * far the merchant page searches the list for its own user. Neither test needs a server: one
 * parses literal JSON, the other hands the page a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/otc/EXOTCMerchantDetailVc.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"

using namespace Tradehall;

TEST(OtcBlacklist, TheReplyFillsItsUsersAndTheAvatarLetterIsOneWholeCharacter) {
    // The first userId is a JSON number and the second is text; both must end up as text, as must
    // the grade and the order count.
    const auto parsed = platform::json::parse(
        R"({"count": 2, "relationshipList": [
              {"userId": 30002, "otcNickName": "Kim Lee", "creditGrade": 0.97, "completeOrders": 12, "image": ""},
              {"userId": "30005", "otcNickName": ""}]})");
    ASSERT_TRUE(parsed && parsed->object());
    const auto reply = EXShieldEntity::fromDictionary(*parsed->object());
    ASSERT_EQ(reply.relationshipList.size(), 2u);
    EXPECT_EQ(reply.relationshipList[0].userId, "30002");
    EXPECT_EQ(reply.relationshipList[0].creditGrade, "0.97");
    EXPECT_EQ(reply.relationshipList[0].completeOrders, "12");
    EXPECT_EQ(reply.relationshipList[1].userId, "30005");

    // The family emoji is several code points held together by joiners, so cutting at a byte or a
    // code point would break it.
    const std::pair<const char*, const char*> letters[] = {
        {"", ""}, {"Kim", "K"}, {"é-t", "é"}, {"👩‍👩‍👧 family", "👩‍👩‍👧"}, {"王五", "王"}};
    for (const auto& [name, letter] : letters) EXPECT_EQ(shieldLetter(name), letter) << name;
}

TEST(OtcBlacklist, TheMerchantPageLooksOnlyAtTheFirstHundredBlockedUsers) {
    auto page = EXOTCMerchantDetailVc::create();
    page->userID = "30007";
    std::vector<EXRelationShip> list(100);
    // Ids 40000 to 40099 fill indexes 0 to 99, which puts the merchant at index 100.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].userId = std::to_string(40000 + i);
    EXRelationShip merchant;
    merchant.userId = "30007";
    list.push_back(merchant);
    page->applyBlacklist(list);
    EXPECT_FALSE(page->onMyList) << "the 101st entry is not looked at";
    ASSERT_EQ(page->navigation()->rightItems().size(), 1u);
    EXPECT_EQ(page->navigation()->rightItems()[0]->titleForState(platform::UIControlStateNormal), "Block");
    // Dropping one entry moves the merchant to index 99, the last place looked at, so the same
    // page flips to "Unblock".
    list.erase(list.begin());
    page->applyBlacklist(list);
    EXPECT_TRUE(page->onMyList);
    EXPECT_EQ(page->navigation()->rightItems()[0]->titleForState(platform::UIControlStateNormal), "Unblock");
}
