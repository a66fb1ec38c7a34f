#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/redpacket/EXRedPacketRecordsVm.hpp"

namespace packetrecords {

using namespace Tradehall;
using platform::RunLoop;

const std::string kDemo(ExchangeSim::AccountEndpoints::kDemoEmail);
const std::string kPayee(ExchangeSim::AccountEndpoints::kPayeeEmail);
constexpr const char* kSentList = "red_packet/grant_record_list";
constexpr const char* kReceivedList = "red_packet/receive_record_list";

// The record lists' models against a local exchange, for the demo account (a
// token no login opened acts for it).
class RedPacketRecordsVm : public nettest::ScriptedExchangeTest {
protected:
    RedPacketRecordsVm() : ScriptedExchangeTest("redpacketrecordsvm") {}
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        EXNetworkDoctor::shared()->redpackApi = server.httpUrl("/");
        exchange.spot().setBalance(kDemo, "USDT", "1000");
        exchange.spot().setBalance(kPayee, "USDT", "1000");
    }

    // A paid identical packet of `count` shares of 1 USDT from `sender`.
    std::string sendPacket(const std::string& sender, int count) {
        auto& packets = exchange.redPackets();
        const auto created = packets.create(sender, "0", "USDT", "1", std::to_string(count), "", "0");
        EXPECT_TRUE(created.packet);
        if (!created.packet) return {};
        const auto paid = packets.pay(sender, created.packet->orderNum, "", "");
        EXPECT_TRUE(paid.result.code.empty()) << paid.result.msg;
        return created.packet->packetSn;
    }
    // Runs a step until nothing of the list is out.
    template <typename Vm>
    void settle(Vm& vm, const std::function<void()>& run) {
        bool settled = false;
        vm.list.onSettled = [&] { settled = true; };
        run();
        RunLoop::runUntil([&] { return settled; }, testsupport::kWait);
        vm.list.onSettled = nullptr;
    }

};

// The sent list pages to the last of what the exchange holds, newest first,
// and asks for nothing past it; its totals are the exchange's.
TEST_F(RedPacketRecordsVm, TheSentListPagesToTheLastAndItsTotalsAreTheExchanges) {
    std::vector<std::string> sent;
    for (int i = 0; i < 25; ++i) sent.push_back(sendPacket(kDemo, 1 + i % 3));
    ASSERT_FALSE(HasFatalFailure());
    auto vm = sentRedPacketRecords();
    int heads = 0;
    vm->onHead = [&] { ++heads; };
    vm->loadHead();
    ASSERT_TRUE(RunLoop::runUntil([&] { return heads == 1; }, testsupport::kWait));
    EXPECT_EQ(vm->head->allCount, "25");
    EXPECT_EQ(vm->head->getCount, "0");

    struct Step {
        const char* what;
        bool fromStart;
        int asked;  // the page sent, 0: nothing sent
        std::size_t shown;
        bool last;
    };
    const Step steps[] = {
        {"page one", true, 1, 20, false},
        {"page two, short: the last", false, 2, 25, true},
        {"past the last", false, 0, 25, true},
        {"page one again", true, 1, 20, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const auto before = api->requestCount(kSentList);
        settle(*vm, [&] { vm->loadList(s.fromStart); });
        EXPECT_EQ(api->requestCount(kSentList), before + (s.asked ? 1 : 0));
        if (s.asked) {
            EXPECT_EQ(api->lastRequest(kSentList)->textParam("pageNum"), std::to_string(s.asked));
        }
        ASSERT_EQ(vm->pages.rows.size(), s.shown);
        EXPECT_EQ(vm->pages.lastPageKnown(), s.last);
        // Newest first.
        EXPECT_EQ(vm->pages.rows.front().packetSn, sent.back());
        if (s.shown == 25) {
            EXPECT_EQ(vm->pages.rows.back().packetSn, sent.front());
        }
    }
}

// What the demo account claimed shows in its received list with the
// exchange's totals; nothing claimed is an empty list that is the last page.
TEST_F(RedPacketRecordsVm, TheReceivedListShowsWhatWasClaimed) {
    struct Case {
        int claimed;
        const char* count;
    };
    for (const auto& c : {Case{0, "0"}, Case{2, "2"}}) {
        SCOPED_TRACE(c.claimed);
        std::vector<std::string> claimed;
        for (int i = 0; i < c.claimed; ++i) {
            claimed.push_back(sendPacket(kPayee, 2));
            const auto result = exchange.redPackets().claim(claimed.back(), kDemo);
            ASSERT_TRUE(result.code.empty()) << result.msg;
        }
        auto vm = receivedRedPacketRecords();
        bool head = false;
        vm->onHead = [&] { head = true; };
        vm->loadHead();
        ASSERT_TRUE(RunLoop::runUntil([&] { return head; }, testsupport::kWait));
        EXPECT_EQ(vm->head->count, c.count);
        settle(*vm, [&] { vm->loadList(true); });
        ASSERT_EQ(vm->pages.rows.size(), claimed.size());
        EXPECT_TRUE(vm->pages.lastPageKnown());
        EXPECT_EQ(vm->pages.listsNothing(), claimed.empty());
        // Claimed in the same instant: in either order.
        std::vector<std::string> shown;
        for (const auto& row : vm->pages.rows) {
            shown.push_back(row.packetSn);
            EXPECT_EQ(row.coinSymbol, "USDT");
        }
        std::sort(shown.begin(), shown.end());
        std::sort(claimed.begin(), claimed.end());
        EXPECT_EQ(shown, claimed);
    }
}

}  // namespace packetrecords
