// The pages of the user's own adverts without drawing, against the local
// exchange: a new side's page supersedes the one out, a pull for more while
// a page is out sends nothing, a failed page is asked again, and the list
// has no end, so a pull after a short page still asks for the next one.
#include "tradehall/otc/EXOTCManagerListVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/otc/OtcVmTestSupport.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

using namespace Tradehall;

namespace {

class AdvertPagesVm : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        if (HasFatalFailure()) return;
        UserInfoEntity::sharedInstance()->uid = demoUid();
        ownAdvert("buy");
        ownAdvert("buy");
        ownAdvert("sell");
        vm = EXOTCManagerListVm::create();
        vm->onPage = [this](const std::vector<EXOTCManagerAdListEntity>& adverts, bool first) {
            pages.push_back({first, adverts.size()});
        };
        vm->onLost = [this] { ++lost; };
    }
    void ownAdvert(const char* side) {
        ExchangeSim::OtcDesk::Advert advert;
        advert.owner = demoUid();
        advert.side = side;
        advert.coin = "USDT";
        advert.payCoin = "CNY";
        advert.price = "7.20";
        advert.volume = "10";
        advert.minTrade = "10";
        advert.maxTrade = "70";
        advert.payments = {otcvmtest::kBankPayment};
        exchange.otc().add(advert);
    }
    std::string asked(const char* param) {
        const auto last = api->lastRequest("otc/v4/person_ads");
        return last ? last->textParam(param) : std::string();
    }
    struct Page {
        bool first;
        std::size_t rows;
        bool operator==(const Page&) const = default;
    };
    std::shared_ptr<EXOTCManagerListVm> vm;
    std::vector<Page> pages;
    int lost = 0;
};

}  // namespace

TEST_F(AdvertPagesVm, ANewSidesPageSupersedesTheOneOut) {
    exchange.script({.path = "otc/v4/person_ads", .delay = 0.5});
    ASSERT_TRUE(vm->load(true, "buy", "1"));
    ASSERT_TRUE(vm->load(true, "sell", "1"));
    ASSERT_TRUE(waitFor([&] { return !pages.empty(); }));
    answered();
    platform::RunLoop::runFor(1);
    EXPECT_EQ(pages, (std::vector<Page>{{true, 1}})) << "only the sell side's page lands";
    EXPECT_EQ(asked("adType"), "sell");
    EXPECT_EQ(vm->nextPage(), 2);
}

TEST_F(AdvertPagesVm, MoreWaitsForThePageOutAsksAFailedPageAgainAndNeverEnds) {
    struct Step {
        bool refresh;
        const char* fault;  // a refusal code for this page, "" for none
        const char* page;   // the page asked, when one is sent
        int nextAfter;
    };
    const std::vector<Step> steps = {
        {true, "", "1", 2},
        // Two buy adverts are a short page, yet a pull asks for page 2, which adds nothing.
        {false, "99999", "2", 2},
        {false, "", "2", 3},
        {false, "", "3", 4},
    };
    for (const Step& step : steps) {
        if (*step.fault) exchange.script({.path = "otc/v4/person_ads", .code = step.fault, .msg = "Busy"});
        const auto before = api->requestCount("otc/v4/person_ads");
        const auto settled = pages.size() + static_cast<std::size_t>(lost);
        ASSERT_TRUE(vm->load(step.refresh, "buy", "1")) << step.page;
        EXPECT_FALSE(vm->load(false, "buy", "1")) << "nothing more while page " << step.page << " is out";
        ASSERT_TRUE(waitFor([&] { return pages.size() + static_cast<std::size_t>(lost) > settled; }));
        EXPECT_EQ(api->requestCount("otc/v4/person_ads"), before + 1) << step.page;
        EXPECT_EQ(asked("page"), step.page);
        EXPECT_EQ(vm->nextPage(), step.nextAfter) << step.page;
        exchange.resetFaults();
    }
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(pages, (std::vector<Page>{{true, 2}, {false, 0}, {false, 0}}));
}
