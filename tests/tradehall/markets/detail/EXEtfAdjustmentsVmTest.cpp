/*
 * Checks how the list of ETF adjustments is loaded page by page from a scripted exchange and how
 * one record becomes display texts. The view model takes its pair from the detail view model,
 * sends a request from loadFirst or loadMore and calls onChange once a page has been accepted.
 * page, records and noMoreData together describe how far the list has come, and a refused request
 * must leave them as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/market/PairInfo.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/markets/detail/EXEtfAdjustmentsVm.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"

namespace Tradehall {
namespace {

constexpr const char* kRecords = "etfAct/positionRecordList";

class EtfAdjustmentsVm : public nettest::ScriptedExchangeTest {
protected:
    EtfAdjustmentsVm() : ScriptedExchangeTest("etfadjustmentsvm") {}
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        detail = EXKlineDetailNewViewModel::create();
        // The pair is set before the view model is used, because its requests carry this symbol.
        detail->entity = detailtest::btcUsdt();
        vm = EXEtfAdjustmentsVm::create(detail);
        vm->onChange = [this] { ++pages; };
    }
    // Runs a step and waits until its request, if it sends one, has been answered.
    void step(const std::function<void()>& run) {
        run();
        platform::RunLoop::runUntil([&] { return !vm->isLoading; }, testsupport::kWait);
        // isLoading is already false when a step sends nothing, so the wait above ends at once.
        // The quiet spell gives an unexpected request time to show up in the count.
        platform::RunLoop::runUntilQuiet(0.1);
    }
    std::shared_ptr<EXKlineDetailNewViewModel> detail;
    std::shared_ptr<EXEtfAdjustmentsVm> vm;
    int pages = 0;
};

// Page by page to the last: a refused page is asked for again, nothing is
// asked past the last, and a shown list is not asked for anew.
TEST_F(EtfAdjustmentsVm, PagesToTheLastAndAsksARefusedPageAgain) {
    struct Step {
        const char* what;
        bool more;  // loadMore, else loadFirst
        bool refused;
        // Doubles as the expected page parameter when it is not zero.
        int asked;  // the page sent, 0: nothing sent
        int page;
        std::size_t shown;
        bool last;
    };
    // The exchange holds 45 records, so pages of 20 bring the list to 20, 40 and 45, and the short
    // third page marks the end. The refused third page leaves page at 2, which is why the next
    // loadMore asks for page 3 again.
    const Step steps[] = {
        {"the first page", false, false, 1, 1, 20, false},
        {"shown: not asked for again", false, false, 0, 1, 20, false},
        {"the second", true, false, 2, 2, 40, false},
        {"the third, refused", true, true, 3, 2, 40, false},
        {"the third again, the last", true, false, 3, 3, 45, true},
        {"past the last", true, false, 0, 3, 45, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Affects a single request: the following step asks for the same page and succeeds without
        // a reset.
        if (s.refused) api->forceStatus(503, kRecords);
        // The exchange's count runs on through the steps, so it is compared with its value before
        // the step.
        const auto sent = api->requestCount(kRecords);
        const int before = pages;
        step([&] { s.more ? vm->loadMore() : vm->loadFirst(); });
        EXPECT_EQ(api->requestCount(kRecords), sent + (s.asked ? 1 : 0));
        if (s.asked) {
            const auto request = api->lastRequest(kRecords);
            EXPECT_EQ(request->textParam("symbol"), "btcusdt");
            EXPECT_EQ(request->numberParam("page", 0), s.asked);
            EXPECT_EQ(request->numberParam("pageSize", 0), 20);
        }
        // A refusal or a step that sends nothing must not call onChange.
        EXPECT_EQ(pages, before + (s.asked && !s.refused ? 1 : 0));
        EXPECT_EQ(vm->page, s.page);
        EXPECT_EQ(vm->records.size(), s.shown);
        EXPECT_EQ(vm->noMoreData, s.last);
    }
}

// What a record's rows show is what the exchange sent for it.
TEST_F(EtfAdjustmentsVm, ARecordShowsTheExchangesNetValueAndLeverage) {
    step([&] { vm->loadFirst(); });
    ASSERT_EQ(vm->records.size(), 20u);
    // Takes the expected values from the exchange's own generator, with the same symbol, page and
    // size as the request.
    const auto sent = ExchangeSim::PairInfo::adjustments("btcusdt", 1, 20).at("etfPositionRecordList").as_array();
    // The first record, one in between and the last of the page.
    for (const std::size_t i : {std::size_t{0}, std::size_t{7}, std::size_t{19}}) {
        SCOPED_TRACE(i);
        const auto& record = sent.at(i).as_object();
        const auto texts = EXEtfAdjustmentsVm::rowTexts(vm->records[i]);
        EXPECT_EQ(texts[0], EXEtfAdjustmentsVm::adjustmentTitle(vm->records[i]));
        EXPECT_EQ(texts[1], std::string(record.at("netValue").as_string()) + " USDT");
        EXPECT_EQ(texts[2], std::string(record.at("beforeLever").as_string()));
        EXPECT_EQ(texts[3], "3.00");
    }
}

}  // namespace
}  // namespace Tradehall
