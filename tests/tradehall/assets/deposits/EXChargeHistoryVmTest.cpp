// The deposit and withdrawal records' model against the local exchange as
// the demo account: the seeded deposits page by page, and the dates sent
// only as a pair of the moment each page is asked.
#include "tradehall/assets/deposits/EXChargeHistoryVm.hpp"

#include <gtest/gtest.h>

#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"

using namespace Tradehall;

namespace chargehistoryvm {

constexpr const char* kRecords = "record/ex_transfer_list_v4";

class ChargeHistoryVm : public wallettest::WalletOnline {
protected:
    // Runs a step until nothing of the list is out.
    void step(EXChargeHistoryVm& vm, bool fromStart) {
        bool settled = false;
        vm.list.onSettled = [&] { settled = true; };
        vm.load(fromStart);
        waitFor([&] { return settled; });
        vm.list.onSettled = nullptr;
    }
};

TEST_F(ChargeHistoryVm, PagesGoToTheLastWithTheDatesOfTheirMoment) {
    EXChargeHistoryVm vm;
    // Every coin: the seeded 45 deposits.
    vm.scene = EXJournalListSceneKey::deposit;
    struct Step {
        const char* what;
        bool fromStart;
        std::map<std::string, std::string> dates;
        const char* start;  // sent, "" none
        const char* page;   // sent, "" nothing sent
        std::size_t shown;
        bool last;
    };
    const Step steps[] = {
        {"page one", true, {}, "", "1", 20, false},
        {"page two with both dates",
         false,
         {{"startTime", "2020-01-01"}, {"endTime", "2030-01-01"}},
         "2020-01-01",
         "2",
         40,
         false},
        {"page three with one date: none sent", false, {{"startTime", "2020-01-01"}}, "", "3", 45, true},
        {"past the last", false, {}, "", "", 45, true},
        {"page one again", true, {}, "", "1", 20, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        vm.filterParam = s.dates;
        const auto before = api->requestCount(kRecords);
        step(vm, s.fromStart);
        EXPECT_EQ(api->requestCount(kRecords), before + (*s.page ? 1 : 0));
        if (*s.page) {
            const auto sent = api->lastRequest(kRecords);
            EXPECT_EQ(sent->textParam("page"), s.page);
            EXPECT_EQ(sent->textParam("transactionScene"), "deposit");
            EXPECT_EQ(sent->textParam("startTime"), s.start);
            EXPECT_EQ(sent->params.as_object().contains("endTime"), *s.start != '\0');
        }
        EXPECT_EQ(vm.list.pages.rows.size(), s.shown);
        EXPECT_EQ(vm.list.pages.lastPageKnown(), s.last);
    }
}

}  // namespace chargehistoryvm
