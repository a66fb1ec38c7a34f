// The address book without drawing, against the local exchange as the demo
// account: the list, a save with the codes (refused, taken, one at a time),
// the form a tagged chain saves, and a delete by id.
#include "tradehall/assets/deposits/EXAddressBookVm.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/assets/DemoExchangeTest.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace addressbookvm {

constexpr const char* kSave = "addr/add_withdraw_addr_v5";
constexpr const char* kList = "addr/address_list";
const std::map<std::string, std::string> kGoodCodes{
    {"googleCode", std::string(ExchangeSim::AccountEndpoints::kGoogleCode)}};

class AddressBookVm : public assetstest::DemoExchangeTest {
protected:
    AddressBookVm() : DemoExchangeTest("addressbookvm") {}
    void SetUp() override {
        DemoExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        exchange.accounts().setGoogleAuth(demo, true);
        vm->onAddresses = [this](const std::vector<AddressItem>& list) {
            shown = list;
            ++lists;
        };
        vm->onSaved = [this] { ++saved; };
        vm->onDeleted = [this](const std::string& id) { deleted.push_back(id); };
    }
    std::vector<std::string> labels() {
        const int before = lists;
        EXPECT_TRUE(vm->load("USDT"));
        EXPECT_TRUE(RunLoop::runUntil([&] { return lists > before; }, testsupport::kWait));
        std::vector<std::string> out;
        for (const auto& a : shown) out.push_back(a.label);
        return out;
    }
    std::shared_ptr<EXAddressBookVm> vm = EXAddressBookVm::create();
    std::vector<AddressItem> shown;
    int lists = 0;
    int saved = 0;
    std::vector<std::string> deleted;
};

// A save goes once while it is out; wrong codes or an implausible address
// are refused and free the form with the book unchanged; a taken save says
// so and the list then shows it.
TEST_F(AddressBookVm, ASaveGoesOnceAndOnlyATakenOneReachesTheBook) {
    EXPECT_TRUE(labels().empty());
    struct Case {
        const char* what;
        EXAddressBookVm::NewAddress typed;
        std::map<std::string, std::string> codes;
        bool taken;
    };
    const std::string cold = "0x1111111111111111111111111111111111111111";
    const std::vector<Case> cases = {
        {"a wrong code", {cold, "", "cold", false}, {{"googleCode", "000000"}}, false},
        {"an implausible address", {"0x12", "", "short", false}, kGoodCodes, false},
        {"taken", {cold, "", "cold", false}, kGoodCodes, true},
        {"taken, trusted", {"0x2222222222222222222222222222222222222222", "", "hot", true}, kGoodCodes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = saved;
        const auto sent = api->requestCount(kSave);
        ASSERT_TRUE(vm->save("USDT", c.typed, c.codes));
        EXPECT_TRUE(vm->saving());
        EXPECT_FALSE(vm->save("USDT", c.typed, c.codes)) << "a second confirm while the first is out";
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->saving(); }, testsupport::kWait));
        RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(api->requestCount(kSave), sent + 1);
        EXPECT_EQ(saved - before, c.taken ? 1 : 0);
        const auto last = api->lastRequest(kSave);
        EXPECT_EQ(last->textParam("address"), c.typed.address);
        EXPECT_EQ(last->textParam("label"), c.typed.remark);
        EXPECT_EQ(last->textParam("trustType"), c.typed.trusted ? "1" : "0");
        EXPECT_EQ(last->textParam("googleValidCode"), c.codes.at("googleCode"));
    }
    EXPECT_EQ(labels(), (std::vector<std::string>{"cold", "hot"}));
    EXPECT_EQ(exchange.wallet().addressBook(demo).size(), 2u);
    EXPECT_FALSE(vm->save("USDT", {"", "", "empty", false}, kGoodCodes)) << "no address, nothing sent";
    EXPECT_EQ(api->requestCount(kSave), cases.size());
}

// The delete names the id; the screen hears that id once the exchange took it.
TEST_F(AddressBookVm, ADeleteByIdLeavesTheOthers) {
    auto& wallet = exchange.wallet();
    const auto cold = wallet.saveAddress(demo, {"", "USDT", "0x1111111111111111111111111111111111111111", "cold", false});
    wallet.saveAddress(demo, {"", "USDT", "0x2222222222222222222222222222222222222222", "hot", false});
    ASSERT_EQ(labels(), (std::vector<std::string>{"cold", "hot"}));
    vm->remove(cold);
    ASSERT_TRUE(RunLoop::runUntil([&] { return !deleted.empty(); }, testsupport::kWait));
    EXPECT_EQ(deleted, std::vector<std::string>{cold});
    EXPECT_EQ(api->lastRequest("addr/delete_withdraw_addr")->textParam("ids"), cold);
    EXPECT_EQ(labels(), std::vector<std::string>{"hot"});
    EXPECT_EQ(ui.successes, std::vector<std::string>{"L:address_tip_deleteSuccess"});

    vm->remove(cold);  // gone already: refused, the screen hears nothing
    RunLoop::runUntilQuiet(0.5);
    EXPECT_EQ(deleted.size(), 1u);
}

}  // namespace addressbookvm
