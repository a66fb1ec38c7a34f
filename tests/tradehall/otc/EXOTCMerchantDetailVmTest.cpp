// A merchant's page without drawing, against the local exchange with the
// payee as the merchant: the pages of one side of the adverts, and the
// blacklist toggle, sent once while it is out.
#include "tradehall/otc/EXOTCMerchantDetailVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"

using namespace Tradehall;

namespace {

// Adds nothing to the base fixture and only gives these tests a suite name of their own.
class MerchantVm : public otcvmtest::OtcOnline {};

}  // namespace

TEST_F(MerchantVm, TheAdvertsComeTwentyToAPageAndAFailedPageIsAskedAgain) {
    // 21 selling adverts, with the payee's own seeded ones.
    while (exchange.otc().personAds(payeeUid(), "sell", 1, false).count < 21) payeeAdvert("sell");
    // One advert of the other side, which must not be counted: the second page below holds 1 row,
    // not 2.
    payeeAdvert("buy");
    auto ads = EXOTCMerchantAdsVm::create();
    ads->uid = payeeUid();
    std::vector<std::pair<int, std::size_t>> pages;
    int lost = 0;
    ads->onPage = [&](const EXMerchantAdListModel& reply, int page) { pages.emplace_back(page, reply.adList.size()); };
    ads->onPageLost = [&] { ++lost; };
    // The side has to be set before the first load. Until then load refuses and sends nothing.
    EXPECT_FALSE(ads->load(1)) << "no side, nothing asked";
    ads->side = OTCTradeType::otcsell;
    EXPECT_TRUE(ads->load(1));
    EXPECT_FALSE(ads->load(2)) << "page 1 is out";
    ASSERT_TRUE(waitFor([&] { return pages.size() == 1; }));
    // After this refusal onPageLost runs and page 2 may be asked again. The pages recorded are
    // still just {1, 20} and {2, 1}, as a failed page adds no entry.
    exchange.script({.path = "otc/v4/person_ads", .code = "500", .msg = "busy"});
    EXPECT_TRUE(ads->load(2));
    ASSERT_TRUE(waitFor([&] { return lost == 1; }));
    EXPECT_TRUE(ads->load(2));
    ASSERT_TRUE(waitFor([&] { return pages.size() == 2; }));
    EXPECT_EQ(pages, (std::vector<std::pair<int, std::size_t>>{{1, 20}, {2, 1}}));
    EXPECT_EQ(api->lastRequest("otc/v4/person_ads")->textParam("page"), "2");
    EXPECT_EQ(api->lastRequest("otc/v4/person_ads")->textParam("adType"), "sell");
    EXPECT_FALSE(ads->load(3)) << "a short page was the last";
}

TEST_F(MerchantVm, ABlacklistToggleGoesOnceAndLeavesTheListAsTheExchangeHoldsIt) {
    auto vm = EXOTCMerchantDetailVm::create();
    vm->userID = payeeUid();
    std::vector<std::vector<EXRelationShip>> lists;
    std::vector<bool> toggled;
    // Gets the list after loadBlacklist and again after each toggle that succeeds, though the test
    // asks for it only once.
    vm->onBlacklist = [&](const std::vector<EXRelationShip>& list) { lists.push_back(list); };
    vm->onToggled = [&](bool removed) { toggled.push_back(removed); };
    vm->loadBlacklist();
    ASSERT_TRUE(waitFor([&] { return lists.size() == 1; }));
    EXPECT_TRUE(lists.back().empty());
    struct Case {
        bool removing;
        std::size_t blockedAfter;
    };
    // The order matters: the add has to come first, so that the remove finds the merchant on the
    // list. The count goes from 0 to 1 and back to 0.
    for (const auto& c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.removing ? "remove" : "add");
        const auto before = lists.size();
        EXPECT_TRUE(vm->toggleBlacklist(c.removing));
        EXPECT_FALSE(vm->toggleBlacklist(c.removing)) << "a second tap while the first is out";
        // Waiting for the new list is enough to read toggled as well, since the toggle is reported
        // by the time that list arrives.
        ASSERT_TRUE(waitFor([&] { return lists.size() == before + 1; }));
        EXPECT_EQ(toggled.back(), c.removing);
        EXPECT_EQ(lists.back().size(), c.blockedAfter);
        EXPECT_EQ(exchange.otc().blacklist(demoUid()).size(), c.blockedAfter);
    }
    // One request for each direction, although every toggle was tapped twice: the refused second
    // tap sent nothing.
    EXPECT_EQ(api->requestCount("otc/user_contacts"), 1u);
    EXPECT_EQ(api->requestCount("otc/user_contacts_remove"), 1u);

    // A refused toggle frees the next one.
    exchange.script({.path = "otc/user_contacts", .code = "500", .msg = "busy"});
    EXPECT_TRUE(vm->toggleBlacklist(false));
    // The add in the loop was the first request to this path, so the refused one makes 2.
    ASSERT_TRUE(waitFor([&] { return api->requestCount("otc/user_contacts") == 2; }));
    answered();
    // Still the two from the loop, because a refused toggle is not reported through onToggled.
    EXPECT_EQ(toggled.size(), 2u);
    EXPECT_TRUE(vm->toggleBlacklist(false));
}
