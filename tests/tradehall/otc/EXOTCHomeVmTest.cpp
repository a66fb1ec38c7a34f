// The P2P home's adverts without drawing, against the local exchange with 41
// selling USDT adverts for CNY: a page for a coin or fiat left never lands,
// and a short page is the last.
#include "tradehall/otc/EXOTCHomeVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"

using namespace Tradehall;

namespace {

class HomeAdvertsVm : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        if (HasFatalFailure()) return;
        // Counts the adverts by a search on the exchange itself, with the demo account as viewer.
        const auto listed = [&] {
            ExchangeSim::OtcDesk::SearchQuery query;
            query.side = "BUY";
            query.coin = "USDT";
            query.payCoin = "CNY";
            query.viewer = demoUid();
            return exchange.otc().search(query).count;
        };
        while (listed() < 41) payeeAdvert("sell");
        // The loop above only tops the count up to 41, which makes pages of 20, 20 and 1. More
        // than 41 seeded adverts would change those sizes, so this stops the test early.
        ASSERT_EQ(listed(), 41);
        vm = EXOTCHomeVm::create();
        vm->onPage = [this](const EXOTCSearch& reply, int page) {
            pages.push_back({page, reply.advertList.size()});
        };
        // The callback carries no page number, so failures are only counted.
        vm->onPageLost = [this] { ++lost; };
    }
    // Fixes side and coin, so the fiat and the page are all that differ between two calls.
    bool load(int page, const std::string& payCoin = "CNY") {
        return vm->loadAdverts(page, OTCTradeType::otcbuy, "USDT", payCoin, {});
    }
    std::string lastAsked(const char* key) {
        const auto last = api->lastRequest("otc/search");
        return last ? last->textParam(key) : std::string();
    }
    struct Page {
        int page;
        std::size_t rows;
        bool operator==(const Page&) const = default;
    };
    std::shared_ptr<EXOTCHomeVm> vm;
    std::vector<Page> pages;
    int lost = 0;
};

}  // namespace

TEST_F(HomeAdvertsVm, APageForAFiatLeftNeverLandsAndAShortPageIsTheLast) {
    // Only the USD request is delayed, so the CNY page asked after it arrives first.
    exchange.script({.path = "otc/search", .delay = 0.5});
    EXPECT_TRUE(load(1, "USD"));
    EXPECT_TRUE(load(1)) << "a new fiat asks page 1 again at once";
    ASSERT_TRUE(waitFor([&] { return !pages.empty(); }));
    // Outlasts the 0.5 s delay, giving the USD reply time to come in and be dropped.
    platform::RunLoop::runFor(1);
    ASSERT_EQ(pages.size(), 1u) << "the first fiat's page was dropped";
    EXPECT_EQ(lastAsked("payCoin"), "CNY");

    EXPECT_TRUE(load(2));
    // With coin and fiat unchanged, a page that is out blocks the next one. The change of fiat
    // above was not held back like this.
    EXPECT_FALSE(load(3)) << "page 2 is out";
    ASSERT_TRUE(waitFor([&] { return pages.size() == 2; }));
    EXPECT_TRUE(load(3));
    ASSERT_TRUE(waitFor([&] { return pages.size() == 3; }));
    EXPECT_EQ(pages, (std::vector<Page>{{1, 20}, {2, 20}, {3, 1}}));
    EXPECT_FALSE(load(4)) << "a short page was the last";
    // The dropped USD page does not count as lost.
    EXPECT_EQ(lost, 0);
}
