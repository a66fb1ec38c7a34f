#include <memory>
#include <mutex>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/security/Security.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/misc/QRCodeDetector.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/steps/ProfileSteps.hpp"
#include "tests/journeys/steps/RedPacketSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"
#include "tradehall/redpacket/EXReceivedRedPacketDetailVC.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"
#include "tradehall/redpacket/EXRedPacketChooseCoinView.hpp"
#include "tradehall/redpacket/EXRedPacketDetailView.hpp"
#include "tradehall/redpacket/EXRedPacketRecordLists.hpp"
#include "tradehall/redpacket/EXSendOutRedPacketDetailVC.hpp"
#include "tradehall/redpacket/EXSendRedPacketVC.hpp"
#include "tradehall/redpacket/EXSendRedPacketView.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

#include <iostream>

namespace journey {

namespace {

constexpr const char* kPacketPayee = "payee@trovane.example";

std::string packetSent(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string("<none>");
}

// The link in the code on a shared poster, as a camera reads it.
std::string packetPosterLink(const platform::UIActivityViewController& sheet) {
    const auto& items = sheet.activityItems();
    if (items.empty() || !items.front().image) return {};
    const auto codes = Keelbase::QRCodeDetector::featuresInImage(*items.front().image);
    return codes.size() == 1 ? codes.front().messageString.value_or("") : std::string();
}

class RedPacketJourney : public Journey {
protected:
    Keelbase::Decimal spotUsdt() { return packetSenderUsdt(*this); }
    void openSendScreenFromHome() { openRedPacketForm(*this); }
    // A paid lucky packet of an account, straight on the exchange; an account
    // with no phone or authenticator pays without codes.
    std::string sendOnExchange(const std::string& sender, const char* amount, const char* count, const char* tip) {
        auto& packets = exchange().redPackets();
        const auto created = packets.create(sender, "1", "USDT", amount, count, tip, "0");
        EXPECT_TRUE(created.packet) << created.result.msg;
        if (!created.packet) return {};
        const auto paid = packets.pay(sender, created.packet->orderNum, "", "");
        EXPECT_TRUE(paid.packet) << paid.result.msg;
        return paid.packet ? paid.packet->packetSn : std::string();
    }
    void openListFromMenu(const char* entry) { openRedPacketList(*this, entry); }
};

}  // namespace

TEST_F(RedPacketJourney, ALuckyPacketIsSentWithTheSmsCodeAndPaidFromTheBalance) {
    openSendScreenFromHome();
    ASSERT_FALSE(HasFatalFailure());
    const auto before = spotUsdt();
    fill("Enter an amount", "10");
    fill("Enter the number of packets", "3");
    docsPicture("tradehall-redpacket-form.png");
    toRedPacketCodes(*this);
    ASSERT_FALSE(HasFatalFailure());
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
    {
        auto form = front<Tradehall::EXSendRedPacketVC>();
        ASSERT_TRUE(form) << screen();
        const auto decimals = form->spellLuckView()->coinEntity()->precision;
        const auto lowered = Keelbase::joinedText(
            {"Available ", Keelbase::amountText(before.subtract(Keelbase::Decimal::parse("10")).toString(), decimals),
             "USDT"});
        EXPECT_TRUE(showsSoon(lowered)) << lowered << "\n" << screen();
    }

    // The poster goes to the share sheet and waits there for the person, who
    // saves it; then the packet's detail opens.
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(posterSheet()); })) << screen();
    EXPECT_EQ(posterSheet()->activityItems().size(), 1u) << "the poster's picture only";
    settle(3);
    auto sheet = posterSheet();
    ASSERT_TRUE(sheet) << "the poster left before anyone could share it:\n" << screen();
    ASSERT_TRUE(sheet->saveButton && sheet->preview && sheet->preview->image()) << screen();
    EXPECT_EQ(packetPosterLink(*sheet), exchange().httpUrl("/web/redpacket?packetSn=" + sent.front().packetSn));
    docsPicture("tradehall-redpacket-poster.png");
    look();
    tap(*sheet->saveButton);
    ASSERT_TRUE(waitUntil([&] { return !platform::DeviceStandIns::shared().savedPhotos.empty(); })) << screen();
    const auto savedPoster = platform::DeviceStandIns::shared().savedPhotos.front();
    ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXSendOutRedPacketDetailVC>() != nullptr; }, 5)) << screen();
    ASSERT_TRUE(showsSoon("Opened 0/3, 0/10 USDT")) << screen();
    EXPECT_EQ(packetSent(received("red_packet/grant_record_info").back(), "packetSn"), sent.front().packetSn);
    look();

    // Two accounts claim through the exchange's control path; the detail,
    // opened again, lists them under the new state line.
    for (const char* who : {"payee@trovane.example", "friend@trovane.example"})
        ASSERT_EQ(
            exchange().redPackets().claim(sent.front().packetSn, who, std::string(who).starts_with("friend")).code, "");
    auto detail = front<Tradehall::EXSendOutRedPacketDetailVC>();
    detail->mainView()->loadDetail();
    const auto claimed = exchange().redPackets().packet(sent.front().packetSn)->claimed();
    ASSERT_TRUE(showsSoon("Opened 2/3, " + claimed.toString() + "/10 USDT")) << screen();
    EXPECT_TRUE(shows("payee")) << screen();
    EXPECT_TRUE(shows("friend New")) << screen();
    look();

    // Still open, the packet is shared again from its detail's icon: the same
    // poster, waiting for the person, who closes it; the detail stays.
    ASSERT_FALSE(detail->shareBtn()->isHidden());
    tap(*detail->shareBtn());
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(posterSheet()); }, 5)) << screen();
    settle(2);
    sheet = posterSheet();
    ASSERT_TRUE(sheet) << screen();
    EXPECT_EQ(packetPosterLink(*sheet), exchange().httpUrl("/web/redpacket?packetSn=" + sent.front().packetSn));
    look();
    tap(*sheet->closeButton);
    ASSERT_TRUE(waitUntil([&] { return !posterSheet(); })) << screen();
    settle(1);
    EXPECT_EQ(front<Tradehall::EXSendOutRedPacketDetailVC>(), detail);
    EXPECT_FALSE(onScreen<Tradehall::EXRedPacketDetailView>()) << "the poster went with its sheet";

    // Back on the form, the packet sent is gone from it: nothing to send twice.
    back();
    auto form = frontSoon<Tradehall::EXSendRedPacketVC>(5);
    ASSERT_TRUE(form) << screen();
    const auto& lucky = *form->spellLuckView();
    EXPECT_EQ(lucky.totalAmountTextField->input()->text(), "");
    EXPECT_EQ(lucky.numTextField->input()->text(), "");
    EXPECT_FALSE(lucky.sendBtn->isEnabled());
    EXPECT_TRUE(shows("Available " + lucky.coinEntity()->fmsAmount() + " USDT")) << screen();
    look();

    // The saved poster, picked from the album in the home's scanner, opens
    // the packet's page: no login code is looked up. Its sender is told that
    // a packet of their own is not theirs to open.
    back();
    ASSERT_TRUE(showsSoon("Search coin")) << screen();
    {
        std::lock_guard lock(platform::DeviceStandIns::mutex());
        platform::DeviceStandIns::shared().cameraImage.clear();
        platform::DeviceStandIns::shared().libraryImage = savedPoster;
    }
    mark();
    tap(*onScreen<Tradehall::EXHomeNavBar>()->qrBtn);
    auto scanner = frontSoon<Keelbase::EXScanVc>(5);
    ASSERT_TRUE(scanner) << screen();
    tap(*scanner->albumBtn());
    ASSERT_TRUE(waitInRealTime([&] { return onPage("1 of 3 shares left").has_value(); })) << screen();
    EXPECT_TRUE(received("get_ip_by_qrcode").empty()) << "the packet's link was sent as a login code";
    look();
    tapOnPage("Open the red packet");
    EXPECT_TRUE(waitInRealTime([&] { return onPage("A sender does not claim a packet of their own").has_value(); }))
        << screen();
    EXPECT_EQ(exchange().redPackets().packet(sent.front().packetSn)->claims.size(), 2u);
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
    const Case cases[] = {{"60", "1", "The total may not exceed 50 USDT"},
                          {"51", "2", "The total may not exceed 100 USDT"},
                          {"0.001", "3", "The amount may not be less than 0.01 USDT"},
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

// The coin wheel offers the coins enabled for lucky packets; the one
// confirmed becomes the form's coin.
TEST_F(RedPacketJourney, TheCoinIsPickedFromTheWheelOfEnabledCoins) {
    openSendScreenFromHome();
    ASSERT_FALSE(HasFatalFailure());
    auto form = front<Tradehall::EXSendRedPacketVC>();
    ASSERT_TRUE(form);
    tap(*form->spellLuckView()->coinTextField);
    std::shared_ptr<Tradehall::EXRedPacketChooseCoinView> sheet;
    ASSERT_TRUE(waitUntil([&] { return (sheet = onScreen<Tradehall::EXRedPacketChooseCoinView>()) != nullptr; }, 3))
        << screen();
    settle(0.5);
    std::vector<std::string> offered;
    for (const auto& coin : sheet->rowDatas()) offered.push_back(coin->coinSymbol);
    EXPECT_EQ(offered, (std::vector<std::string>{"USDT", "BTC", "ETH"})) << "TRX is not enabled for lucky packets";
    look();
    tap("ETH");
    settle(0.5);
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !onScreen<Tradehall::EXRedPacketChooseCoinView>(); }, 3)) << screen();
    EXPECT_EQ(form->spellLuckView()->coinEntity()->coinSymbol, "ETH");
    EXPECT_TRUE(showsSoon("ETH", 2)) << screen();
}

// Sent packets page by twenty and open their detail; a packet the payee
// sent, claimed for the demo on the exchange, shows in the received list and
// its detail.
TEST_F(RedPacketJourney, TheListsShowSentAndReceivedPacketsAndOpenTheirDetails) {
    // Sent before the demo binds a phone, so no codes are asked.
    std::string oldest;
    for (int i = 0; i < 21; ++i) {
        const auto sn = sendOnExchange(kPacketDemo, "1", "1", "");
        if (i == 0) oldest = sn;
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(exchange().redPackets().claim(oldest, kPacketPayee).code, "");
    auto& ledger = exchange().ledger();
    ASSERT_EQ(ledger.transfer(ledger.house(ExchangeSim::HouseAccount::deposits, "USDT"),
                              exchange().spot().ledgerAccount(kPacketPayee, "USDT"), Keelbase::Decimal::parse("50")),
              ExchangeSim::LedgerError::none);
    const auto gift = sendOnExchange(kPacketPayee, "6", "2", "Best wishes");
    ASSERT_FALSE(gift.empty());
    ASSERT_EQ(exchange().redPackets().claim(gift, kPacketDemo).code, "");
    const auto mine = exchange().redPackets().packet(gift)->claims.front().amount.toString();
    openSendScreenFromHome();
    ASSERT_FALSE(HasFatalFailure());
    mark();

    openListFromMenu("Send red packets");
    ASSERT_FALSE(HasFatalFailure());
    std::shared_ptr<Tradehall::EXSendOutRedPacketListVC> sent;
    ASSERT_TRUE(waitUntil([&] {
        sent = front<Tradehall::EXSendOutRedPacketListVC>();
        return sent && sent->mainView()->pages.rows.size() == 20;
    })) << screen();
    EXPECT_TRUE(showsSoon("21 red packets sent")) << screen();
    EXPECT_TRUE(shows("Claimants: 1")) << screen();
    const auto firstPage = received("red_packet/grant_record_list");
    ASSERT_EQ(firstPage.size(), 1u);
    EXPECT_EQ(packetSent(firstPage.front(), "pageNum"), "1");
    EXPECT_EQ(packetSent(firstPage.front(), "pageSize"), "20");
    look();
    for (int i = 0; i < 4 && sent->mainView()->pages.rows.size() < 21; ++i) {
        drag({187, 700}, {187, 150}, 0.2);
        settle(0.5);
    }
    ASSERT_TRUE(waitUntil([&] { return sent->mainView()->pages.rows.size() == 21; })) << screen();
    EXPECT_EQ(packetSent(received("red_packet/grant_record_list").back(), "pageNum"), "2");
    EXPECT_TRUE(sent->mainView()->pages.lastPageKnown()) << "a short page ends the list";
    // The oldest packet is the last row: its claim shows in its detail.
    ASSERT_TRUE(showsSoon("Lucky packets")) << screen();
    ASSERT_TRUE(showsSoon("All claimed 1/1", 3)) << screen();
    tap("All claimed 1/1");
    ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXSendOutRedPacketDetailVC>() != nullptr; }, 5)) << screen();
    EXPECT_EQ(packetSent(received("red_packet/grant_record_info").back(), "packetSn"), oldest);
    ASSERT_TRUE(showsSoon("All 1 packets of 1 USDT were claimed")) << screen();
    EXPECT_TRUE(shows("payee Best luck")) << screen();
    look();
    back();
    ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXSendOutRedPacketListVC>() == sent; }, 5)) << screen();

    // The list's menu swaps it for the received list, right above the send screen.
    openListFromMenu("Received red packets");
    ASSERT_FALSE(HasFatalFailure());
    std::shared_ptr<Tradehall::EXReceivedRedPacketListVC> got;
    ASSERT_TRUE(waitUntil([&] {
        got = front<Tradehall::EXReceivedRedPacketListVC>();
        return got && got->mainView()->pages.rows.size() == 1;
    })) << screen();
    auto nav = app->delegate()->navController;
    const auto& stack = nav->viewControllers();
    ASSERT_GE(stack.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Tradehall::EXSendRedPacketVC>(stack[stack.size() - 2]))
        << "the sent list left";
    ASSERT_TRUE(showsSoon("1 red packets received")) << screen();
    EXPECT_TRUE(shows(mine + " USDT")) << screen();
    look();
    tap("payee");
    std::shared_ptr<Tradehall::EXReceivedRedPacketDetailVC> detail;
    ASSERT_TRUE(waitUntil([&] { return (detail = front<Tradehall::EXReceivedRedPacketDetailVC>()) != nullptr; }, 5))
        << screen();
    EXPECT_EQ(packetSent(received("red_packet/grant_record_info").back(), "packetSn"), gift);
    ASSERT_TRUE(showsSoon("A red packet from payee")) << screen();
    EXPECT_TRUE(shows("Opened 1/2")) << screen();
    EXPECT_TRUE(shows(mine + " USDT")) << screen();
    EXPECT_TRUE(shows("Shown in your coin account")) << screen();
    look();
}

// One person sends a lucky and an identical packet from the form, each with
// its codes, and shares each poster; a second person opens both from the
// poster's link (a page of the exchange, not the program). The sender's list
// then shows both packets opened, and the second person, logged in, finds
// both in the received list.
TEST_F(RedPacketJourney, ALuckyAndAnIdenticalPacketAreSharedOpenedByASecondPersonAndListed) {
    openSendScreenFromHome();
    ASSERT_FALSE(HasFatalFailure());
    const auto send = [&](const char* tab, const char* amount, const char* count, const char* payPath) {
        if (tab) tap(tab);
        typeRedPacket(*this, amount, count);
        toRedPacketCodes(*this);
        ASSERT_FALSE(HasFatalFailure());
        mark();
        tap("Confirm");
        ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(posterSheet()); })) << screen();
        ASSERT_TRUE(waitUntil([&] { return received(payPath).size() == 1; })) << payPath;
        back();
        ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXSendOutRedPacketDetailVC>() != nullptr; }, 5))
            << screen();
        ASSERT_TRUE(showsSoon(std::string("Opened 0/") + count, 5, true)) << screen();
        settle(1);
        back();
        ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXSendRedPacketVC>() != nullptr; }, 5)) << screen();
        settle(3);
    };
    send(nullptr, "10", "3", "red_packet/toPay");
    ASSERT_FALSE(HasFatalFailure());
    // The older payment style: paid at the address the creation hands out.
    exchange().redPackets().setOlderPayment(true);
    send("Identical packets", "2", "2", "/toPay");
    ASSERT_FALSE(HasFatalFailure());
    const auto sent = exchange().redPackets().sentBy(kPacketDemo);
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& packet : sent) {
        EXPECT_EQ(packet.status, "1");
        // The poster's link opens the packet on the exchange's page.
        ASSERT_EQ(exchange().redPackets().claim(packet.packetSn, kPacketPayee).code, "") << packet.packetSn;
    }

    openListFromMenu("Send red packets");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("2 red packets sent")) << screen();
    // One person claimed both: one claimant.
    EXPECT_TRUE(shows("Claimants: 1")) << screen();
    EXPECT_TRUE(shows("Lucky packets")) << screen();
    EXPECT_TRUE(shows("Identical packets")) << screen();
    // Open packets show their counts alone: one of two and one of three opened.
    EXPECT_TRUE(shows(" 1/2")) << screen();
    EXPECT_TRUE(shows(" 1/3")) << screen();
    EXPECT_TRUE(shows("4 USDT")) << screen();
    EXPECT_TRUE(shows("10 USDT")) << screen();
    look();

    logOutFromHome(*this);
    ASSERT_FALSE(HasFatalFailure());
    bindPacketPhone(*this, kPacketPayee, "13800000018");
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAs(kPacketPayee);
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    settle(2);
    tapRedPacketEnvelope(*this);
    ASSERT_FALSE(HasFatalFailure());
    openListFromMenu("Received red packets");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("2 red packets received")) << screen();
    EXPECT_EQ(find("demo").size(), 2u) << screen();
    EXPECT_TRUE(shows("2 USDT")) << screen();
    look();
}

}  // namespace journey
