#include <memory>
#include <string>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/security/Security.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"
#include "tradehall/redpacket/EXSendOutRedPacketDetailVC.hpp"
#include "tradehall/redpacket/EXSendRedPacketVC.hpp"
#include "tradehall/redpacket/EXSendRedPacketView.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/screens/NavController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

#include <iostream>

namespace journey {

namespace {

constexpr const char* kPacketDemo = "demo@trovane.example";
constexpr const char* kPacketPhone = "13800000017";

std::string packetSent(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string("<none>");
}

class RedPacketJourney : public Journey {
protected:
    template <typename T>
    std::shared_ptr<T> front() const {
        auto delegate = app ? app->delegate() : nullptr;
        if (!delegate || !delegate->navController) return nullptr;
        return std::dynamic_pointer_cast<T>(delegate->navController->topViewController());
    }
    Keelbase::Decimal spotUsdt() {
        auto& ledger = exchange().ledger();
        const auto id = ledger.find(kPacketDemo, ExchangeSim::AccountKind::spot, "USDT");
        return id ? ledger.balance(*id).available : Keelbase::Decimal();
    }
    // Logged in, with the exchange's switch on and the program started again
    // so that the home page is built with it.
    void openSendScreenFromHome() {
        exchange().shell().setRedPacketOpen("1");
        // The check before red packets asks for a bound phone.
        auto& model = exchange().accounts().model();
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(
            exchange().security().sendSms(kPacketDemo, "3", kPacketPhone)));
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(
            exchange().security().bindPhone(kPacketDemo, "86", kPacketPhone, model.lastCode(kPacketPhone), "")));
        tap("Assets");
        ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAsDemo();
        ASSERT_FALSE(HasFatalFailure());
        // The home page reads the switch once, as it is built: the run that
        // fetched it keeps it for the next one.
        restartProgram();
        ASSERT_TRUE(waitUntil([] { return Tradehall::EXAppConfigManager::shared()->cfgModel().red_packet_open == "1"; }))
            << screen();
        settle(1);
        restartProgram();
        settle(2);
        auto envelope = onScreen<Tradehall::EXRedPacketButton>();
        ASSERT_TRUE(envelope) << screen();
        tap(*envelope->redPacketBtn());
        ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXSendRedPacketVC>() != nullptr; }, 5)) << screen();
        ASSERT_TRUE(showsSoon("USDT")) << screen();
    }
};

}  // namespace

TEST_F(RedPacketJourney, ALuckyPacketIsSentWithTheSmsCodeAndPaidFromTheBalance) {
    openSendScreenFromHome();
    ASSERT_FALSE(HasFatalFailure());
    const auto before = spotUsdt();
    fill("Enter an amount", "10");
    fill("Enter the number of packets", "3");
    docsPicture("tradehall-redpacket-form.png");
    tap("Prepare red packet");
    ASSERT_TRUE(showsSoon("Payment")) << screen();
    EXPECT_TRUE(shows("10USDT")) << screen();
    tap("Confirm");
    // The code sheet: the bound phone's row, whose code the exchange texts.
    ASSERT_TRUE(showsSoon("Send code", 5)) << screen();
    auto& model = exchange().accounts().model();
    const auto stale = model.lastCode(kPacketPhone);
    // The row's button lies over its label.
    const auto label = find("Send code").front().frame;
    const platform::CGPoint middle{label.midX(), label.midY()};
    auto sendCode = onScreen<platform::UIButton>(
        [&](const platform::UIButton& b) { return frameOnScreen(b).contains(middle); });
    ASSERT_TRUE(sendCode) << screen();
    tap(*sendCode);
    ASSERT_TRUE(waitUntil([&] { return model.lastCode(kPacketPhone) != stale; })) << screen();
    fill("Enter the SMS code", model.lastCode(kPacketPhone));
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("red_packet/toPay").empty(); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return spotUsdt() == before.subtract(Keelbase::Decimal::parse("10")); })) << screen();

    const auto created = received("red_packet/create_new");
    ASSERT_EQ(created.size(), 1u);
    const auto* body = created.front().params.if_object();
    ASSERT_TRUE(body);
    for (const char* key : {"type", "coinSymbol", "amount", "count", "tip", "onlyNew"})
        EXPECT_TRUE(body->contains(key)) << key;
    EXPECT_EQ(packetSent(created.front(), "type"), "1");
    EXPECT_EQ(packetSent(created.front(), "amount"), "10");
    EXPECT_EQ(packetSent(created.front(), "count"), "3");
    EXPECT_EQ(packetSent(created.front(), "tip"), "");
    EXPECT_EQ(packetSent(created.front(), "onlyNew"), "0");
    const auto paid = received("red_packet/toPay");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_FALSE(packetSent(paid.front(), "smsAuthCode").empty());
    EXPECT_EQ(packetSent(paid.front(), "googleCode"), "<none>");
    // The packet is open and held; the form shows the lowered balance.
    const auto sent = exchange().redPackets().sentBy(kPacketDemo);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().status, "1");

    // The poster goes to the share sheet; closing it opens the packet's detail.
    const auto sheet = [] {
        auto top = Keelbase::AppService::topViewController();
        for (auto vc = top; vc; vc = vc->presentedViewController())
            if (auto found = std::dynamic_pointer_cast<platform::UIActivityViewController>(vc)) return found;
        return std::shared_ptr<platform::UIActivityViewController>();
    };
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(sheet()); })) << screen();
    EXPECT_EQ(sheet()->activityItems().size(), 1u) << "the poster's picture only";
    docsPicture("tradehall-redpacket-poster.png");
    back();
    settle(0.2);
    ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXSendOutRedPacketDetailVC>() != nullptr; }, 5)) << screen();
    ASSERT_TRUE(showsSoon("Opened 0/3, 0/10 USDT")) << screen();
    EXPECT_EQ(packetSent(received("red_packet/grant_record_info").back(), "packetSn"), sent.front().packetSn);
    look();

    // Two accounts claim through the exchange's control path; the detail,
    // opened again, lists them under the new state line.
    for (const char* who : {"payee@trovane.example", "friend@trovane.example"})
        ASSERT_EQ(exchange().redPackets().claim(sent.front().packetSn, who, std::string(who).starts_with("friend")).code, "");
    auto detail = front<Tradehall::EXSendOutRedPacketDetailVC>();
    detail->mainView()->loadDetail();
    const auto claimed = exchange().redPackets().packet(sent.front().packetSn)->claimed();
    ASSERT_TRUE(showsSoon("Opened 2/3, " + claimed.toString() + "/10 USDT")) << screen();
    EXPECT_TRUE(shows("payee")) << screen();
    EXPECT_TRUE(shows("friend New")) << screen();
    look();
}

// Identical packets are checked rule by rule on the phone; nothing that
// fails a rule reaches the exchange.
TEST_F(RedPacketJourney, IdenticalPacketsAreRefusedRuleByRule) {
    openSendScreenFromHome();
    ASSERT_FALSE(HasFatalFailure());
    tap("Identical packets");
    ASSERT_TRUE(showsSoon("Total --")) << screen();
    mark();
    struct Case {
        const char* each;
        const char* count;
        const char* message;
    };
    const Case cases[] = {{"60", "1", "The total may not exceed 50USDT"},
                          {"51", "2", "The total may not exceed 100USDT"},
                          {"0.001", "3", "The amount may not be less than 0.01USDT"},
                          {"1", "101", "The number of packets may not exceed 100"},
                          {"1", "0", "Enter the number of packets"},
                          {"20000", "1", "Insufficient balance"}};
    // What a field shows is replaced as a person would: to its end, erased, typed.
    const auto retype = [&](const char* placeholder, const std::string& shown, const char* text) {
        if (shown.empty()) return fill(placeholder, text);
        tap(shown);
        press({platform::UIKeyboardHIDUsage::keyboardEnd, 0, {}});
        for (std::size_t i = 0; i < shown.size(); ++i)
            press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
        type(text);
    };
    std::string each, count;
    for (const auto& c : cases) {
        retype("Enter an amount", each, c.each);
        each = c.each;
        retype("Enter the number of packets", count, c.count);
        count = c.count;
        tap("Prepare red packet");
        EXPECT_TRUE(showsSoon(c.message, 3)) << c.each << " x " << c.count << "\n" << screen();
        settle(3);
    }
    EXPECT_TRUE(received("red_packet/create_new").empty());
    look();
}

}  // namespace journey
