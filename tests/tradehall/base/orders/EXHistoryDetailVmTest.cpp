/*
 * Drives the fill list of one order against a scripted exchange that holds 45 fills and cuts them
 * by the page and pageSize of the request. The spot and margin paths give the same answer, so the
 * request counts and the last request tell which list was asked. Each test fills in an order on a
 * fresh view model, calls load or refresh, and lets the run loop turn before it reads rows and
 * page, since the replies come in through that loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/base/core/data/EXHistoryDetailVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

constexpr int kFills = 45;

// Page `page` of an order's 45 fills, numbered from 1 by "id".
boost::json::object fillPage(const ExchangeSim::Request& r) {
    // An empty or non-numeric page reads as 0 and is lifted to 1, which keeps the start index
    // below from going negative.
    const int page = std::max(1, std::atoi(r.textParam("page").c_str()));
    const int size = std::atoi(r.textParam("pageSize").c_str());
    boost::json::array list;
    // With a size of 20, page 3 runs i from 40 to 44 and gives ids 41 to 45. Page 4 would start at
    // 60, so its list is empty while the reply is still a success.
    for (int i = (page - 1) * size; i < kFills && i < page * size; ++i)
        list.push_back(boost::json::object{{"id", std::to_string(i + 1)}, {"price", "100"}, {"volume", "0.1"}});
    // The count is the whole order's total, not the length of this page.
    return boost::json::object{{"count", std::to_string(kFills)}, {"trade_list", std::move(list)}};
}

class HistoryDetailVm : public nettest::ScriptedExchangeTest {
protected:
    HistoryDetailVm() : ScriptedExchangeTest("historydetailvm") {}
    void script() override {
        for (const char* path : {"trade/list_by_order", "lever/trade/list_by_order"})
            api->add(
                server, path, [](const ExchangeSim::Request& r) { return ExchangeSim::success(fillPage(r)); }, true);
    }
};

std::vector<std::string> idsOf(const EXHistoryDetailVm& vm) {
    std::vector<std::string> ids;
    for (const auto& fill : vm.rows()) ids.push_back(fill.id);
    return ids;
}

// Each load asks the order's fills on the list of its kind (spot or margin),
// for the order and its pair in lower case, 20 a page: pages append and move
// on, a page past the end adds nothing, a pull starts over, and a refusal
// keeps the rows and the page while still ending the pull.
TEST_F(HistoryDetailVm, PagesOfTheOrdersFillsOnTheListOfItsKind) {
    struct Case {
        const char* what;
        EXHistoryDetailType type;
        const char* path;
        const char* otherPath;
    };
    const Case cases[] = {
        {"spot order", EXHistoryDetailType::coin, "trade/list_by_order", "lever/trade/list_by_order"},
        {"margin order", EXHistoryDetailType::lever, "lever/trade/list_by_order", "trade/list_by_order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto vm = EXHistoryDetailVm::create();
        vm->type = c.type;
        // Both entities are filled, with different ids and pairs, so a request built from the
        // wrong one shows as 71 and btcusdt in place of 72 and ethusdt, or the other way round.
        vm->entity.id = "71";
        vm->entity.baseCoin = "BTC";
        vm->entity.countCoin = "USDT";
        vm->leverEntity.id = "72";
        vm->leverEntity.baseCoin = "ETH";
        vm->leverEntity.countCoin = "USDT";
        int changed = 0;
        int settled = 0;
        vm->onRows = [&] { ++changed; };
        vm->onSettled = [&] { ++settled; };
        // Counts run on through both cases: when the margin case starts, the spot list has already
        // been asked, so the check at the end compares with this figure and not with zero.
        const auto others = api->requestCount(c.otherPath);
        const auto settle = [&](int times) {
            // The number is the total of settled loads since this view model was made, not how
            // many more to wait for.
            ASSERT_TRUE(RunLoop::runUntil([&] { return settled == times; }, testsupport::kWait));
        };

        vm->load();
        settle(1);
        const auto sent = api->lastRequest(c.path);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->textParam("order_id"), c.type == EXHistoryDetailType::lever ? "72" : "71");
        EXPECT_EQ(sent->textParam("symbol"), c.type == EXHistoryDetailType::lever ? "ethusdt" : "btcusdt");
        EXPECT_EQ(sent->textParam("pageSize"), "20");
        EXPECT_EQ(sent->textParam("page"), "1");
        EXPECT_EQ(vm->rows().size(), 20u);
        // page() is the page to ask next, so it reads 2 once page 1 is in.
        EXPECT_EQ(vm->page(), 2);

        vm->load();
        settle(2);
        vm->load();
        settle(3);
        EXPECT_EQ(api->lastRequest(c.path)->textParam("page"), "3");
        EXPECT_EQ(vm->rows().size(), 45u);
        EXPECT_EQ(idsOf(*vm).back(), "45");
        vm->load();
        settle(4);
        EXPECT_EQ(vm->rows().size(), 45u) << "a page past the end added rows";
        EXPECT_EQ(vm->page(), 5);

        // The forced code meets the next load alone: the pull further down gets a normal reply
        // with nothing reset in between.
        api->forceCode("500", "broken", c.path);
        vm->load();
        settle(5);
        EXPECT_EQ(vm->rows().size(), 45u) << "a refusal changed the rows";
        EXPECT_EQ(vm->page(), 5);
        // The four answered loads each told onRows, the empty page included, while the refused
        // fifth raised settled alone.
        EXPECT_EQ(changed, 4);

        vm->refresh();
        settle(6);
        EXPECT_EQ(api->lastRequest(c.path)->textParam("page"), "1");
        EXPECT_EQ(idsOf(*vm).size(), 20u);
        EXPECT_EQ(idsOf(*vm).front(), "1");
        EXPECT_EQ(vm->page(), 2);
        EXPECT_EQ(api->requestCount(c.otherPath), others) << "the other kind's list was asked";
    }
}

// A page asked before a pull never lands after it: the pull's first page is
// what stays.
TEST_F(HistoryDetailVm, AReplyOvertakenByAPullIsDropped) {
    auto vm = EXHistoryDetailVm::create();
    vm->entity.id = "71";
    vm->entity.baseCoin = "BTC";
    vm->entity.countCoin = "USDT";
    int settled = 0;
    vm->onSettled = [&] { ++settled; };
    vm->load();
    ASSERT_TRUE(RunLoop::runUntil([&] { return settled == 1; }, testsupport::kWait));
    // The delay keeps the request for page 2 in flight while the pull is made.
    exchange.script({.path = "trade/list_by_order", .delay = 1.0});
    vm->load();
    vm->refresh();
    // A fixed time, well over the one second delay, because the test shows that something does not
    // happen; waiting for a settled count would assume that a dropped reply is counted.
    RunLoop::runFor(3.0);
    // Had page 2 been appended after the pull, there would be 40 rows and the page would be 3.
    EXPECT_EQ(vm->rows().size(), 20u) << "the overtaken page landed";
    EXPECT_EQ(vm->page(), 2);
}

}  // namespace
}  // namespace Tradehall
