/*
 * Puts add, edit and delete through the same three sends: one the exchange refuses, one it
 * accepts, and one more tried after the success. The cases differ in whether that last send is let
 * out, which busy and the exchange's request count both have to confirm. The fields of the last
 * edit are compared at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAddAccountVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// The account form's saves against a local exchange that takes each of them.
class FiatAccountFormVm : public nettest::ScriptedExchangeTest {
protected:
    FiatAccountFormVm() : ScriptedExchangeTest("fiataccountformvm") {}
    void script() override {
        for (const char* path : {"user/bank/add", "user/bank/edit", "user/bank/delete"})
            api->add(
                server, path, [](const ExchangeSim::Request&) { return ExchangeSim::success(); }, true);
    }
};

// A second tap while a save or delete is out sends nothing; a refusal frees
// the form; a delete that went through keeps it held.
TEST_F(FiatAccountFormVm, OneSaveOrDeleteAtATimeAndADeletedAccountStaysHeld) {
    const EXBtoCwithDrawAddAccountVm::Account typed{"b1", "Main street", "6222", "Alice", "USD"};
    struct Case {
        const char* path;
        // Wraps calls that take different arguments so the loop can repeat them alike; the vm is a
        // parameter because each case makes its own.
        std::function<bool(EXBtoCwithDrawAddAccountVm&)> send;
        bool heldAfterSuccess;
    };
    const std::vector<Case> cases = {
        {"user/bank/add", [&](EXBtoCwithDrawAddAccountVm& vm) { return vm.add(typed, "111111", ""); }, false},
        {"user/bank/edit", [&](EXBtoCwithDrawAddAccountVm& vm) { return vm.edit("7", typed, "111111", ""); },
         false},
        {"user/bank/delete", [](EXBtoCwithDrawAddAccountVm& vm) { return vm.remove("7"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh vm for each case, since a successful delete leaves its vm busy for good as far
        // as this test goes.
        auto vm = EXBtoCwithDrawAddAccountVm::create();
        int done = 0;
        vm->onSaved = [&](const char*) { ++done; };
        vm->onDeleted = [&] { ++done; };
        const auto sent = api->requestCount(c.path);

        // The refusal is used up by the first send, so the second one on the same vm succeeds.
        api->forceCode("1001", "refused", c.path);
        ASSERT_TRUE(c.send(*vm));
        EXPECT_FALSE(c.send(*vm));
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->busy(); }, testsupport::kWait)) << "a refusal frees it";
        EXPECT_EQ(done, 0);

        ASSERT_TRUE(c.send(*vm));
        ASSERT_TRUE(RunLoop::runUntil([&] { return done == 1; }, testsupport::kWait));
        // This has to be read before the next line, whose send makes the vm busy again for add and
        // edit.
        EXPECT_EQ(vm->busy(), c.heldAfterSuccess);
        EXPECT_EQ(c.send(*vm), !c.heldAfterSuccess);
        // Gives the third save time to be counted and to come back while done, which the callbacks
        // hold by reference, is still in scope.
        RunLoop::runFor(1.0);
        // Refused requests count too: add and edit reach 3 with the refusal, the success and the
        // send after it, while delete stops at 2. The double tap adds nothing.
        EXPECT_EQ(api->requestCount(c.path), sent + (c.heldAfterSuccess ? 2 : 3));
    }
    // The last edit is the one sent after the success, so a vm that has already saved must still
    // send every field in its place.
    const auto edit = api->lastRequest("user/bank/edit");
    EXPECT_EQ(edit->textParam("id"), "7");
    EXPECT_EQ(edit->textParam("bankId"), "b1");
    EXPECT_EQ(edit->textParam("bankSub"), "Main street");
    EXPECT_EQ(edit->textParam("cardNo"), "6222");
    EXPECT_EQ(edit->textParam("name"), "Alice");
    EXPECT_EQ(edit->textParam("smsAuthCode"), "111111");
}

}  // namespace
}  // namespace Tradehall
