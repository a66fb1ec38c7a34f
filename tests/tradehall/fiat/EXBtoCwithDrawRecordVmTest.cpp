/*
 * Drives the deposit, withdrawal and saved-account view models through paging against a scripted
 * local exchange. fiatPage cuts a numbered page out of 45 rows for the page and size a request
 * names, and the fixture's script() hangs it on the three list endpoints. The test wraps the view
 * models in one table of path, load and ids, so the same steps run against them in turn. Replies
 * arrive through the run loop, which is why the test runs it before it reads rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITableView.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListVm.hpp"
#include "tradehall/fiat/EXBtoCwithDrawRecordVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// Page `page` of `total` rows under `key`, numbered from 1 by "id" and "amount".
boost::json::object fiatPage(const ExchangeSim::Request& r, int total, const char* key) {
    // A request without a page reads as 0 and is lifted to 1, so the first row index can't go
    // negative.
    const int page = std::max(1, std::atoi(r.textParam("page").c_str()));
    const int size = std::atoi(r.textParam("pageSize").c_str());
    boost::json::array rows;
    // With 45 rows and a size of 20, page 3 runs from index 40 to 44 and yields 5 rows, while page
    // 4 yields none. A missing size reads as 0 and gives an empty page.
    for (int i = (page - 1) * size; i < total && i < page * size; ++i)
        rows.push_back(boost::json::object{{"id", std::to_string(i + 1)}, {"amount", std::to_string(i + 1)}});
    return boost::json::object{{key, std::move(rows)}, {"count", total}};
}

// The fiat lists against a local exchange holding 45 deposits, 45
// withdrawals and 45 saved accounts.
class FiatListVms : public nettest::ScriptedExchangeTest {
protected:
    FiatListVms() : ScriptedExchangeTest("fiatlistvms") {}
    void script() override {
        for (const char* path : {"fiat/deposit/list", "fiat/withdraw/list"})
            api->add(
                server, path,
                [](const ExchangeSim::Request& r) { return ExchangeSim::success(fiatPage(r, 45, "financeList")); },
                true);
        api->add(
            server, "user/bank/user_bank_list",
            [](const ExchangeSim::Request& r) { return ExchangeSim::success(fiatPage(r, 45, "list")); }, true);
    }
    std::shared_ptr<platform::UITableView> table = platform::UITableView::create();
};

// Each list pages 20, 20, 5 and asks no more after the short page; a
// refresh while page 2 is out lands page 1 alone, the page it overtook dropped.
TEST_F(FiatListVms, EachListStopsAtItsShortPageAndARefreshOvertakesThePageOut) {
    struct List {
        const char* path;
        std::function<void(bool)> load;
        std::function<std::vector<std::string>()> ids;
    };
    auto deposits = EXBtoCwithDrawRecordVm::create();
    auto withdrawals = EXBtoCwithDrawRecordVm::create();
    auto accounts = EXBtoCwithDrawAccountListVm::create();
    const std::map<std::string, std::string> filter{{"startTime", "1700000000"}, {"endTime", ""}};
    // Records are told apart by amount and accounts by id; fiatPage writes the same running number
    // into both, so one set of expectations fits the three lists.
    const auto idsOf = [](const auto& rows, auto field) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.*field);
        return out;
    };
    const auto record = &EXBtoCwithRecordListModel::amount;
    const auto account = &EXBtoCwithDrawAccountListModel::id;
    const std::vector<List> lists = {
        {"fiat/deposit/list", [&](bool start) { deposits->load(start, table, "0", "USD", filter); },
         [&] { return idsOf(deposits->pages.rows, record); }},
        {"fiat/withdraw/list", [&](bool start) { withdrawals->load(start, table, "1", "USD", filter); },
         [&] { return idsOf(withdrawals->pages.rows, record); }},
        {"user/bank/user_bank_list", [&](bool start) { accounts->loadAccounts(start, table, "USD"); },
         [&] { return idsOf(accounts->pages.rows, account); }},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.path);
        const auto sent = api->requestCount(list.path);
        for (const std::size_t shown : {20u, 40u, 45u}) {
            // True only in the first round, which starts the list over; the later rounds ask for
            // the following page.
            list.load(shown == 20u);
            ASSERT_TRUE(RunLoop::runUntil([&] { return list.ids().size() == shown; }, testsupport::kWait));
        }
        // The last page was short, so this must send nothing; the extra second gives a stray
        // request time to be counted.
        list.load(false);
        RunLoop::runFor(1.0);
        EXPECT_EQ(api->requestCount(list.path), sent + 3) << "a page was asked for after the last";
        const auto asked = api->lastRequest(list.path);
        EXPECT_EQ(asked->textParam("symbol"), "USD");
        EXPECT_EQ(asked->textParam("pageSize"), "20");

        list.load(true);
        ASSERT_TRUE(RunLoop::runUntil([&] { return list.ids().size() == 20u; }, testsupport::kWait));
        // Page 2 is held back a second so the refresh starts while it is still out. The 3 seconds
        // below outlast that delay: a late page 2, if kept, would make 40 rows.
        exchange.script({.path = list.path, .delay = 1.0});
        list.load(false);
        list.load(true);
        RunLoop::runFor(3.0);
        const auto ids = list.ids();
        ASSERT_EQ(ids.size(), 20u) << "the overtaken page 2 was appended";
        // The size alone can't tell the pages apart: page 2 by itself also has 20 rows, but ends
        // in 40.
        EXPECT_EQ(ids.back(), "20");
    }
    EXPECT_EQ(api->lastRequest("fiat/deposit/list")->textParam("startTime"), "1700000000");
    EXPECT_EQ(api->lastRequest("fiat/deposit/list")->textParam("endTime"), "");
}

}  // namespace
}  // namespace Tradehall
