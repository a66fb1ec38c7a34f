#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/security/Security.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/redpacket/EXSendRedPacketVm.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

constexpr const char* kCreate = "red_packet/create_new";
constexpr const char* kPay = "red_packet/toPay";
const std::string kDemo(ExchangeSim::AccountEndpoints::kDemoEmail);

// The sending form's model against a local exchange, for the demo account
// (a token no login opened acts for it) holding 100 USDT.
class SendRedPacketVm : public nettest::ScriptedExchangeTest {
protected:
    SendRedPacketVm() : ScriptedExchangeTest("sendpacketvm") {}
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        EXNetworkDoctor::shared()->redpackApi = server.httpUrl("/");
        exchange.spot().setBalance(kDemo, "USDT", "100");
    }

    // A form of `type` on USDT, its balance read from the exchange as the screen reads it.
    std::shared_ptr<EXSendRedPacketVm> form(EXSendRedPacketType type) {
        bool fetched = false;
        EXRedPakcetPublicInfo::shared().requestPublicInfo([&](bool ok) { fetched = ok; });
        EXPECT_TRUE(RunLoop::runUntil([&] { return fetched; }, testsupport::kWait));
        auto vm = EXSendRedPacketVm::create(type);
        vm->bindType.clear();
        vm->publicInfo = EXRedPakcetPublicInfo::shared().entity;
        vm->setCoin(EXRedPakcetPublicInfo::shared().entryFor("USDT"));
        vm->onFail = [this](const std::string& text) { said.push_back(text); };
        return vm;
    }
    Keelbase::Decimal usdt() {
        auto& ledger = exchange.ledger();
        const auto id = ledger.find(kDemo, ExchangeSim::AccountKind::spot, "USDT");
        return id ? ledger.balance(*id).available : Keelbase::Decimal();
    }
    // The balance line as the form writes it for what the exchange holds now.
    std::string availableFor(const EXSendRedPacketVm& vm) {
        return Keelbase::joinedText({LanguageTools::getString("redpacket_send_availableBalance"),
                                     Keelbase::amountText(usdt().toString(), vm.coin()->precision), "USDT"});
    }
    // Confirms the form and waits for the codes sheet, then submits `codes`.
    bool createAndPay(EXSendRedPacketVm& vm, const std::map<std::string, std::string>& codes = {}) {
        int sheets = 0;
        vm.onCreated = [&](const EXCreateRedPacketEntity&) { ++sheets; };
        if (!vm.prepare()) return false;
        vm.createPacket();
        if (!RunLoop::runUntil([&] { return sheets == 1; }, testsupport::kWait)) return false;
        const auto pays = api->requestCount(kPay);
        vm.submitCodes(codes);
        return RunLoop::runUntil(
            [&] { return api->requestCount(kPay) == pays + 1 && !vm.submitAction()->busy(); }, testsupport::kWait);
    }

    std::vector<std::string> said;
    // Whatever the person was told: by the form, or by the network layer's refusal.
    std::size_t told() const { return said.size() + ui.toasts.size(); }
};

}  // namespace

// Each kind sends what it confirms, pays it from the spot balance, and then
// shows the balance lowered by what was paid, with an empty form.
TEST_F(SendRedPacketVm, APaidPacketLowersTheShownBalanceAndEmptiesTheForm) {
    struct Case {
        const char* what;
        EXSendRedPacketType type;
        const char* amount;
        const char* count;
        const char* wish;
        bool onlyNew;
        std::vector<std::string> sent;  // type, coin, amount, count, tip, only new
        const char* left;
    };
    const Case cases[] = {
        {"lucky, the total", EXSendRedPacketType::spellLuck, "10", "3", "Good luck", false,
         {"1", "USDT", "10", "3", "Good luck", "0"}, "90"},
        {"identical, each times the count", EXSendRedPacketType::normal, "2.5", "4", "", true,
         {"0", "USDT", "10", "4", "", "1"}, "90"},
        {"identical, a fraction", EXSendRedPacketType::normal, "0.01", "3", "", false,
         {"0", "USDT", "0.03", "3", "", "0"}, "99.97"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exchange.spot().setBalance(kDemo, "USDT", "100");
        auto vm = form(c.type);
        ASSERT_EQ(vm->availableLine(), availableFor(*vm)) << "the balance before";
        vm->setAmount(c.amount);
        vm->setCount(c.count);
        vm->setWish(c.wish);
        if (c.onlyNew) vm->toggleOnlyNew();
        EXPECT_TRUE(vm->sendEnabled());
        EXPECT_EQ(vm->createValues(), c.sent);
        std::vector<std::string> paid;
        vm->onPaid = [&](const EXCreateRedPacketEntity&, const std::string& packetSn) { paid.push_back(packetSn); };

        ASSERT_TRUE(createAndPay(*vm));
        const auto created = api->lastRequest(kCreate);
        ASSERT_TRUE(created);
        EXPECT_EQ(created->textParam("amount"), c.sent[2]);
        EXPECT_EQ(usdt(), Keelbase::Decimal::parse(c.left)) << "paid from the spot balance";
        const auto packets = exchange.redPackets().sentBy(kDemo);
        ASSERT_FALSE(packets.empty());
        EXPECT_EQ(paid, std::vector<std::string>{packets.front().packetSn}) << "the newest packet";
        // What the form shows after the payment, without asking the exchange again.
        EXPECT_EQ(vm->availableLine(), availableFor(*vm));
        EXPECT_EQ(vm->coin()->amount, c.left);
        EXPECT_EQ(vm->amount, "");
        EXPECT_EQ(vm->count, "");
        EXPECT_EQ(vm->wish, "");
        EXPECT_FALSE(vm->onlyNew);
        EXPECT_FALSE(vm->sendEnabled()) << "nothing typed";
        EXPECT_EQ(told(), 0u);
    }
}

// A payment the exchange refuses moves nothing: the balance shown and what
// was typed stay, and the form says why.
TEST_F(SendRedPacketVm, ARefusedPaymentKeepsTheBalanceAndTheForm) {
    const std::string phone = "13800000099";
    auto& accounts = exchange.accounts().model();
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(exchange.security().sendSms(kDemo, "3", phone)));
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(
        exchange.security().bindPhone(kDemo, "86", phone, accounts.lastCode(phone), "")));
    struct Case {
        const char* what;
        std::map<std::string, std::string> codes;
        bool sends;
    };
    const Case cases[] = {{"no code typed", {}, false}, {"a wrong code", {{"moblie", "000000"}}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        said.clear();
        ui.toasts.clear();
        auto vm = form(EXSendRedPacketType::spellLuck);
        vm->bindType = {"2"};
        const auto before = vm->availableLine();
        vm->setAmount("10");
        vm->setCount("3");
        int sheets = 0;
        vm->onCreated = [&](const EXCreateRedPacketEntity&) { ++sheets; };
        int paid = 0;
        vm->onPaid = [&](const EXCreateRedPacketEntity&, const std::string&) { ++paid; };
        ASSERT_TRUE(vm->prepare());
        vm->createPacket();
        ASSERT_TRUE(RunLoop::runUntil([&] { return sheets == 1; }, testsupport::kWait));
        const auto pays = api->requestCount(kPay);
        vm->submitCodes(c.codes);
        ASSERT_TRUE(RunLoop::runUntil([&] { return told() > 0 && !vm->submitAction()->busy(); }, testsupport::kWait));
        EXPECT_EQ(api->requestCount(kPay), pays + (c.sends ? 1 : 0));
        EXPECT_EQ(usdt(), Keelbase::Decimal::parse("100"));
        EXPECT_EQ(paid, 0);
        EXPECT_EQ(vm->availableLine(), before);
        EXPECT_EQ(vm->amount, "10");
        EXPECT_EQ(vm->count, "3");
        EXPECT_TRUE(vm->sendEnabled());
    }
}

// The send tap checks the typed figures against the coin's rules first: a
// refused figure is said and nothing is sent.
TEST_F(SendRedPacketVm, ARefusedFigureIsSaidAndSendsNothing) {
    auto vm = form(EXSendRedPacketType::spellLuck);
    vm->setAmount("1000");
    vm->setCount("3");
    const auto creates = api->requestCount(kCreate);
    EXPECT_FALSE(vm->prepare());
    RunLoop::runFor(1);
    EXPECT_EQ(api->requestCount(kCreate), creates);
    EXPECT_EQ(said.size(), 1u);
}
