#include "tests/journeys/crawl/CrawlHistory.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <variant>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "exchange-sim/pictures/Pictures.hpp"
#include "exchange-sim/quant/QuantBots.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/security/Security.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXPinCodeField.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey::crawl {

namespace {

using ExchangeSim::Accounts;

constexpr const char* kCrawlFundPassword = "Fund2026pass";
constexpr const char* kCrawlPhone = "13800138000";

}  // namespace

void equipDemoAccount(Journey& journey, bool authenticator) {
    auto& exchange = journey.exchange();
    auto& accounts = exchange.accounts().model();
    const std::string demo(Accounts::kDemoEmail);
    // The fund password is set with the authenticator, before the phone asks its own code too.
    accounts.setGoogleAuth(demo, true);
    EXPECT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(
        exchange.security().setFundPassword(demo, kCrawlFundPassword, "", std::string(Accounts::kGoogleCode))));
    if (!authenticator) {
        accounts.setGoogleAuth(demo, false);
        EXPECT_TRUE(std::holds_alternative<Accounts::Done>(accounts.setMobile(demo, "86", kCrawlPhone)));
    }
    if (const auto token = Tradehall::savedLoginToken()) {
        EXPECT_TRUE(std::holds_alternative<Accounts::Done>(accounts.setNickname(*token, "D2026")));
    }
}

void giveDemoARecord(Journey& journey) {
    auto& exchange = journey.exchange();
    const std::string demo(Accounts::kDemoEmail);
    const std::string payee(Accounts::kPayeeEmail);
    // Known by its nickname before it sends anything: a packet keeps its sender's name.
    if (const auto token = Tradehall::savedLoginToken()) {
        EXPECT_TRUE(std::holds_alternative<Accounts::Done>(exchange.accounts().model().setNickname(*token, "D2026")));
    }
    // A packet sent, left for others to open.
    auto& packets = exchange.redPackets();
    const auto send = [&](const std::string& sender) -> std::string {
        const auto created = packets.create(sender, "1", "USDT", "2", "2", "", "0");
        if (!created.packet) return {};
        const auto paid = packets.pay(sender, created.packet->orderNum, "", "");
        return paid.packet ? paid.packet->packetSn : std::string();
    };
    const auto sent = send(demo);
    EXPECT_FALSE(sent.empty());
    // A packet another holder sent, opened by the demo account: its detail is a record of what it received.
    // That holder goes by a nickname too, the same in every language.
    EXPECT_TRUE(std::holds_alternative<Accounts::Done>(exchange.accounts().model().setNicknameOf(payee, "P2026")));
    const auto received = send(payee);
    EXPECT_FALSE(received.empty());
    if (!received.empty()) {
        EXPECT_EQ(packets.claim(received, demo).code, "");
    }
    // A grid over a span wide enough to hold the price.
    ExchangeSim::QuantBots::Params grid;
    grid.symbol = "BTC/USDT";
    grid.lowestPrice = "1000";
    grid.highestPrice = "900000";
    grid.gridNumber = "5";
    grid.totalQuoteAmount = "200";
    grid.fee = std::string(ExchangeSim::QuantBots::kMakerFee);
    std::string gridId;
    EXPECT_EQ(exchange.quant().save(demo, grid, gridId), ExchangeSim::QuantBots::Refusal::none);
    // And one stopped: the grid records hold its row, whose detail tells its orders.
    std::string stoppedId;
    EXPECT_EQ(exchange.quant().save(demo, grid, stoppedId), ExchangeSim::QuantBots::Refusal::none);
    EXPECT_EQ(exchange.quant().stop(demo, stoppedId), ExchangeSim::QuantBots::Refusal::none);
    // A P2P order bought from the payee's advert, left to pay.
    auto& desk = exchange.otc();
    const auto payeeUid = exchange.accounts().model().uidOf(payee);
    const std::string payment = "otc.payment.alipay";
    desk.addPaymentMethod(payeeUid, {0, payment, "Pat Payee", "pat@pay.example", true});
    ExchangeSim::OtcDesk::Advert advert;
    advert.owner = payeeUid;
    advert.side = "sell";
    advert.coin = "USDT";
    advert.payCoin = "CNY";
    advert.price = "6.90";
    advert.volume = "500";
    advert.minTrade = "100";
    advert.maxTrade = "3000";
    advert.payments = {payment};
    const auto advertId = desk.add(advert);
    const auto demoUid = exchange.accounts().model().uidOf(demo);
    const auto placed = exchange.otcOrders().place(demoUid, advertId, "buy", "100", "14.4927", "6.90");
    EXPECT_EQ(placed.code, "") << placed.msg;
    // A second, marked paid: by the time the crawl opens it, its appeal is open.
    const auto paid = exchange.otcOrders().place(demoUid, advertId, "buy", "100", "14.4927", "6.90");
    if (paid.code.empty()) {
        EXPECT_TRUE(exchange.otcOrders().markPaid(demoUid, paid.sequence, payment).ok());
    }
    // A third marked paid, to be appealed later (`appealAPaidOrder`).
    const auto third = exchange.otcOrders().place(demoUid, advertId, "buy", "100", "14.4927", "6.90");
    EXPECT_EQ(third.code, "") << third.msg;
    if (third.code.empty()) {
        EXPECT_TRUE(exchange.otcOrders().markPaid(demoUid, third.sequence, payment).ok());
    }
    // The account trades on the desk as a merchant, approved by the exchange,
    // with an advert of its own: the desk's adverts page is then its to manage.
    exchange.accounts().model().setProfileField(demo, "userCompanyInfo", R"({"status":"1"})");
    ExchangeSim::OtcDesk::Advert own;
    own.owner = demoUid;
    own.side = "buy";
    own.coin = "USDT";
    own.payCoin = "CNY";
    own.price = "6.80";
    own.volume = "300";
    own.minTrade = "100";
    own.maxTrade = "2000";
    own.payments = {payment};
    desk.add(own);
}

void appealAPaidOrder(Journey& journey) {
    auto& exchange = journey.exchange();
    auto& orders = exchange.otcOrders();
    const auto demoUid = exchange.accounts().model().uidOf(std::string(Accounts::kDemoEmail));
    // The newest order paid and still waiting for the coin, long enough for an appeal.
    for (const auto& order : orders.ordersOf(demoUid)) {
        if (order.status != "2" || order.buyer != demoUid) continue;
        const auto photo =
            ExchangeSim::Pictures::address(exchange.httpUrl(), "notice", ExchangeSim::Pictures::notices().front());
        // Written in the person's language, as the appeal's own reason reads.
        const auto said = Tradehall::LanguageTools::getString("appeal_action_reasonNotReceiveCoin");
        const auto report = orders.createProblem(demoUid, {{}, {}, "1", said, photo});
        EXPECT_TRUE(orders.complain(demoUid, order.sequence, report).ok());
        return;
    }
}

void giveDemoAPosition(Journey& journey) {
    const auto token = Tradehall::savedLoginToken();
    ASSERT_TRUE(token.has_value());
    auto& futures = journey.exchange().contractUsers();
    futures.openAccount(*token);
    ASSERT_TRUE(futures.transfer(*token, "USDT", "500"));
    ASSERT_TRUE(futures.transfer(*token, "BTC", "0.05"));
    // A long bought at the market on the first contract and on the coin-margined
    // one: a position with its stops to set, and a filled order with its detail,
    // on whichever of the two the futures tab shows once the tour has looked
    // round, its list keeping to the contract shown.
    EXPECT_TRUE(futures.openAtMarket(*token, 1, true, "100"));
    EXPECT_TRUE(futures.openAtMarket(*token, 4, true, "0.01"));
}

void rememberDemoByFace(Journey& journey, bool authenticator, const std::function<void()>& atPrompt) {
    platform::DeviceStandIns::shared().biometry = platform::LABiometryType::FaceID;
    // A "not now" the crawl gave the lock offer earlier holds for later
    // logins: the phone that remembers the face is one asked afresh.
    (void)Tradehall::XUserDefault::removeObject("isNextRemind");
    journey.tap(*journey.tabs()->itemButtons()[4]);
    if (authenticator) {
        // The login's second step asks the authenticator's code, not a mailed one.
        ASSERT_TRUE(journey.showsSoon("Log in")) << journey.screen();
        journey.fill("Email address", std::string(Accounts::kDemoEmail));
        journey.fill("Password", std::string(Accounts::kDemoPassword));
        journey.tap("Log in");
        ASSERT_TRUE(journey.waitUntil([&] { return journey.onScreen<Tradehall::EXPinCodeField>() != nullptr; }))
            << journey.screen();
        journey.settle(1);
        journey.type(std::string(Accounts::kGoogleCode));
        ASSERT_TRUE(journey.waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << journey.screen();
        journey.settle(2);
    } else {
        journey.logInAsDemo(true);
    }
    if (journey.lockPromptShown()) {
        if (atPrompt) atPrompt();
        journey.tap(Tradehall::LanguageTools::getString("safety_action_setUpNow"));
        journey.settle(2);
    }
    journey.passLockPrompt();
    journey.exchange().accounts().model().setQuickRefusal(std::string(Accounts::kQuickRefused));
    Tradehall::UserInfoEntity::sharedInstance()->logout();
    journey.restartProgram(false);
    journey.settle(1);
}

void showCameraAWebLoginCode(Journey& journey) {
    const std::string code = journey.exchange().accounts().openQrLogin();
    Keelbase::QRCodeCreate creator;
    platform::UIGraphicsImageRenderer renderer({375, 812}, {1, true});
    // The code inside the scan area, on a screen's light background.
    const auto image = renderer.image([&](platform::CGContext& ctx) {
        ctx.setFillColor(platform::UIColor::colorWithWhite(0.9));
        ctx.fill({0, 0, 375, 812});
        creator.creteScancode(code, 200, "H")->drawInRect({90, 260, 200, 200});
    });
    const auto path = testsupport::makeTempDir("crawlscan") / "camera.png";
    const auto bytes = image->pngData();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::lock_guard lock(platform::DeviceStandIns::mutex());
    platform::DeviceStandIns::shared().cameraImage = path;
}

}  // namespace journey::crawl
