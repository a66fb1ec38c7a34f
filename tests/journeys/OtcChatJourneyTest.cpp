/*
 * Runs three journeys around a P2P order in which the demo account buys from the payee: a chat
 * with the seller across a dropped stream, a conversation with customer service about an appeal,
 * and the order history with its filter. Each first puts an advert on the desk and then places a
 * 100 CNY order through the screens. Only the buyer's app is driven; what others say or do is
 * entered at the exchange, and the app has to learn it from its stream or by asking again. Checks
 * set the rows held by the screens against the exchange's records and received requests.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <boost/json.hpp>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/otc/OtcChat.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "exchange-sim/otc/OtcTalkEndpoints.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"
#include "tradehall/otc/OTCTalkTC.hpp"
#include "tradehall/otc/OTCTalkVC.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

using namespace Tradehall;
using ExchangeSim::Accounts;

// The demo account buys from the payee's advert and talks about the order;
// the payee and customer service speak through the exchange's control path.
class OtcChatJourney : public Journey {
protected:
    // Removes the picture only if a test made one. The error_code overload does not throw when the
    // file is already gone, so the base teardown still runs.
    void TearDown() override {
        std::error_code ec;
        if (!photo_.empty()) std::filesystem::remove(photo_, ec);
        Journey::TearDown();
    }

    std::string uidOf(std::string_view mail) { return exchange().accounts().model().uidOf(std::string(mail)); }

    // Sets the advert up directly at the desk and returns its id as text, the form in which the
    // app's list holds it. The limits of 100 to 3000 must keep admitting the amounts used below:
    // placeOrder types 100, exactly the minimum, and the history journey orders 200.
    std::string payeeAdvert() {
        ExchangeSim::OtcDesk::Advert a;
        a.owner = uidOf(Accounts::kPayeeEmail);
        a.side = "sell";
        a.coin = "USDT";
        a.payCoin = "CNY";
        a.price = "6.90";
        a.volume = "500";
        a.minTrade = "100";
        a.maxTrade = "3000";
        a.limitTime = "15";
        a.payments = {"otc.payment.alipay"};
        // The payee's stored method has the same key as the advert's payments; change the two
        // together.
        exchange().otc().addPaymentMethod(uidOf(Accounts::kPayeeEmail),
                                          {0, "otc.payment.alipay", "Pat Payee", "pat@pay.example", true});
        return std::to_string(exchange().otc().add(a));
    }

    // From the root: logged in, the P2P buy page, the payee's advert, 100 CNY, placed.
    std::shared_ptr<EXOTCOrderDetailVC> placeOrder(const std::string& advertId) {
        // Needs the advert on the desk beforehand, because the buy page searches as it opens.
        // Returns null when a screen or the first row does not appear, so callers assert the
        // result before using it.
        tap("Assets");
        EXPECT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAsDemo();
        tap("Trade");
        EXPECT_TRUE(showsSoon("Open orders")) << screen();
        tap("P2P");
        auto home = frontSoon<EXOTCHomeContainerVc>();
        if (!home) return nullptr;
        auto buy = home->buyVc;
        EXPECT_TRUE(waitUntil([&] { return !buy->searchModel.advertList.empty(); })) << screen();
        // The tap below goes to row 0, so the payee's advert has to lead the list. If a cheaper
        // one came first, the order would be placed with another seller.
        EXPECT_EQ(buy->searchModel.advertList.front().advertId, advertId);
        auto cell = std::dynamic_pointer_cast<EXOTCHomeCell>(buy->homeTableView->cellForRowAtIndexPath({0, 0}));
        if (!cell) return nullptr;
        tap(*cell->confirmBtn);
        auto order = frontSoon<EXOTCCreateOrderVC>();
        if (!order) return nullptr;
        // The form opens before its advert has loaded; the amount is typed only once the model is
        // there.
        EXPECT_TRUE(waitUntil([&] { return order->wantedModel.has_value(); })) << screen();
        fill("Amount to pay", "100");
        tap("Place order");
        auto detail = frontSoon<EXOTCOrderDetailVC>();
        if (!detail) return nullptr;
        EXPECT_TRUE(waitUntil([&] { return detail->orderDetailModel.has_value(); })) << screen();
        return detail;
    }

    // A party or customer service speaks, as the exchange's control path lets it.
    void control(boost::json::object params) {
        // Calls the endpoint's handler directly, without a connection, so a party can still speak
        // while the app's streams are down.
        ExchangeSim::Request request;
        request.method = "POST";
        request.path = std::string(ExchangeSim::OtcTalkEndpoints::kControlPath);
        request.params = std::move(params);
        const auto handler = exchange().server().endpoint(ExchangeSim::OtcTalkEndpoints::kControlPath);
        ASSERT_TRUE(handler);
        const auto reply = handler(request);
        ASSERT_EQ(reply.status, 200) << reply.body;
        // Status 200 alone does not prove success, as the reply carries its own code. The search
        // is on raw text, so it relies on the body having no space after the colon.
        ASSERT_NE(reply.body.find("\"code\":\"0\""), std::string::npos) << reply.body;
    }
    void payeeSays(const std::string& sequence, const std::string& content) {
        control({{"action", "say"}, {"account", Accounts::kPayeeEmail}, {"sequence", sequence}, {"content", content}});
    }

    // Counts matches instead of stopping at the first, so that a message listed twice gives 2 and
    // fails a check for 1.
    std::size_t rowsShowing(OTCTalkVC& talk, const std::string& content) {
        std::size_t n = 0;
        for (const auto& row : talk.talkDetailsView()->tableViewRowDatas) n += row.content == content;
        return n;
    }
    // Reads the socket anew on each call and treats a missing one as not connected, so it can be
    // polled during login and reconnection.
    bool connected(OTCTalkVC& talk) {
        const auto& socket = talk.wsSharedInstance()->socket;
        return socket && socket->isConnected();
    }

    // Makes a plain 300 by 200 picture, writes it as a JPEG and offers it as the photo library's
    // image. The process id in the name keeps test processes running side by side from sharing a
    // file.
    void putPhotoInLibrary() {
        auto image = Keelbase::getImageWithColor(platform::UIColor::colorWithRed(0.2, 0.5, 0.8), {300, 200});
        ASSERT_TRUE(image);
        const auto bytes = image->jpegData(0.9);
        photo_ = std::filesystem::temp_directory_path() / ("otc-chat-" + std::to_string(::getpid()) + ".jpg");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the library is pointed at it.
        std::ofstream(photo_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        platform::DeviceStandIns::shared().libraryImage = photo_;
    }

    // Empty until putPhotoInLibrary names a file; TearDown deletes whatever it names.
    std::filesystem::path photo_;
};

// The chat's stream dropped and made again over a socket.
class OtcChatWireJourney : public OtcChatJourney {
protected:
    // gtest constructs the fixture before it calls SetUp, so the flag is already set when setup
    // and the test body run.
    OtcChatWireJourney() { overTheWire = true; }
};

}  // namespace

// The buyer opens the order's chat, writes to the seller and gets an answer
// on the stream; the stream drops, the seller writes meanwhile, and after the
// reconnection the chat holds history and live messages once each.
TEST_F(OtcChatWireJourney, BothPartiesTalkAndADroppedStreamLosesNothing) {
    auto detail = placeOrder(payeeAdvert());
    ASSERT_TRUE(detail);
    // The order's sequence also identifies its conversation, both for payeeSays and for the
    // exchange's history.
    const auto sequence = *detail->sequenceId;
    ASSERT_TRUE(waitUntil([&] { return detail->chatBtn && !detail->chatBtn->isHidden(); })) << screen();
    mark();
    tap(*detail->chatBtn);
    auto talk = frontSoon<OTCTalkVC>();
    ASSERT_TRUE(talk) << screen();
    // With no appeal filed, the order's chat button leads to the counterparty; in the appeal
    // journey below the same button leads to customer service.
    EXPECT_EQ(talk->type, OTCTalkType::user);
    EXPECT_EQ(talk->uid, uidOf(Accounts::kPayeeEmail));
    ASSERT_TRUE(waitUntil([&] { return connected(*talk); })) << "the chat stream opens with the login";
    // One history request on opening is the baseline; the count of at least 2 after the drop shows
    // that the chat asked again.
    EXPECT_TRUE(waitUntil([&] { return received("chatMsg/message").size() == 1; }));
    EXPECT_TRUE(talk->talkDetailsView()->talkInputView->imgBtn->isHidden()) << "text only with the counterparty";
    EXPECT_EQ(talk->talkDetailsView()->talkInputView->sendBtn->titleForState(platform::UIControlStateNormal), "Send")
        << "the bar sends a message, not a code";
    EXPECT_TRUE(shows("100.00 CNY")) << "the order total heads the chat: " << screen();
    look();

    fill("Type a message", "I have sent 100 CNY");
    tap("Send");
    ASSERT_TRUE(waitUntil([&] { return rowsShowing(*talk, "I have sent 100 CNY") == 1; })) << screen();
    EXPECT_TRUE(shows("I have sent 100 CNY")) << screen();
    EXPECT_EQ(talk->talkDetailsView()->talkInputView->textField->text(), "") << "the sent text leaves the field";
    const auto said = exchange().otcChat().history(uidOf(Accounts::kDemoEmail), sequence);
    // The size is checked before front() is read, and it also shows that one tap stored one
    // message.
    ASSERT_TRUE(said && said->size() == 1);
    EXPECT_EQ(said->front().fromId, uidOf(Accounts::kDemoEmail));
    EXPECT_EQ(said->front().toId, uidOf(Accounts::kPayeeEmail));
    EXPECT_EQ(talk->talkDetailsView()->tableViewRowDatas.back().chatId, said->front().chatId)
        << "the echo gives the conversation's id";

    payeeSays(sequence, "Received, releasing soon");
    ASSERT_TRUE(waitUntil([&] { return rowsShowing(*talk, "Received, releasing soon") == 1; })) << screen();
    // A row in the model does not prove what is drawn, so this looks for the counterparty's kind
    // of bubble with that text; the user's own messages use another cell class.
    auto other = onScreen<OTCOtherTalkTC>(
        [](const OTCOtherTalkTC& c) { return c.contentLabel->text() == "Received, releasing soon"; });
    EXPECT_TRUE(other) << "the counterparty's bubble is on the left";
    look();

    // The stream breaks; what the seller says meanwhile reaches no connection.
    exchange().dropStreams();
    payeeSays(sequence, "Did you see my message?");
    // The wait is given 20 s because the app must first notice the loss, connect again and fetch.
    ASSERT_TRUE(waitUntil([&] { return rowsShowing(*talk, "Did you see my message?") == 1; }, 20))
        << "the reconnection fetches the history again: " << screen();
    EXPECT_GE(received("chatMsg/message").size(), 2u);
    // Two rows were there before the drop and the fetched history holds three messages. Appending
    // it unmerged would give 5 rows; taking only the missed message gives 3.
    EXPECT_EQ(talk->talkDetailsView()->tableViewRowDatas.size(), 3u) << "nothing twice, nothing lost";
    EXPECT_EQ(rowsShowing(*talk, "I have sent 100 CNY"), 1u);
    EXPECT_EQ(rowsShowing(*talk, "Received, releasing soon"), 1u);
    // History may arrive before the new stream is up, so the next message waits for the
    // connection.
    ASSERT_TRUE(waitUntil([&] { return connected(*talk); }));
    fill("Type a message", "Yes, thanks");
    tap("Send");
    ASSERT_TRUE(waitUntil([&] { return rowsShowing(*talk, "Yes, thanks") == 1; })) << screen();
    look();
}

// The buyer who appealed talks to customer service: the report's start is
// listed, a text and a picture go as entries, the desk's later answer comes
// with the 60-s refresh, and the counterparty's chat is one tap away.
TEST_F(OtcChatJourney, TheAppellantSendsCustomerServiceATextAndAPicture) {
    auto detail = placeOrder(payeeAdvert());
    ASSERT_TRUE(detail);
    const auto sequence = *detail->sequenceId;
    const auto demo = uidOf(Accounts::kDemoEmail);
    auto& desk = exchange().otcOrders();
    tap("I have paid");
    ASSERT_TRUE(showsSoon("Confirm your payment")) << screen();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return detail->orderDetailModel->status == "2"; })) << screen();
    // The appeal itself is the order journey's; here it is filed at the desk.
    settle(301);
    // The report comes first because the complaint takes its id. Asserting ok() makes a refusal by
    // the desk fail here and not later as a status that never changes.
    const auto report = desk.createProblem(demo, {{}, {}, "7", "The seller has not released the coin", ""});
    ASSERT_TRUE(desk.complain(demo, sequence, report).ok());
    // The appeal was filed behind the app's back, so the detail page can only learn of status "5"
    // by asking again; this gives it the time.
    settle(31);
    ASSERT_TRUE(waitUntil([&] { return detail->orderDetailModel && detail->orderDetailModel->status == "5"; }))
        << screen();
    mark();
    tap(*detail->chatBtn);
    auto talk = frontSoon<OTCTalkVC>();
    ASSERT_TRUE(talk) << screen();
    EXPECT_EQ(talk->type, OTCTalkType::service);
    EXPECT_EQ(talk->complainId, report);
    // A reference to the view's own rows, so each size below is the current one: 2 on opening, 3
    // after the text, 4 after the picture and 5 after the desk's answer.
    auto& rows = talk->talkDetailsView()->serviceTableViewRowDatas;
    ASSERT_TRUE(waitUntil([&] { return rows.size() == 2; })) << screen();
    EXPECT_TRUE(showsSoon("Customer service")) << screen();
    EXPECT_TRUE(shows("The seller has not released the coin")) << screen();
    const auto& pictureBtn = *talk->talkDetailsView()->talkInputView->imgBtn;
    EXPECT_FALSE(pictureBtn.isHidden());
    EXPECT_TRUE(pictureBtn.imageForState(platform::UIControlStateNormal)) << "the bar's picture button is drawn";
    // A button can be visible and have an image yet be laid out with no width, which the two
    // checks above would miss.
    EXPECT_GT(frameOnScreen(pictureBtn).size.width, 0);
    look();

    fill("Type a message", "My bank receipt follows");
    tap("Send");
    ASSERT_TRUE(waitUntil([&] { return rows.size() == 3; })) << screen();
    const auto text = received("question/reply_create");
    ASSERT_EQ(text.size(), 1u);
    // The report's id ties the entry to this appeal. The content type is "1" for a text and "2"
    // for the picture sent below.
    EXPECT_EQ(sentParam(text.back(), "rqId"), report);
    EXPECT_EQ(sentParam(text.back(), "contentType"), "1");
    EXPECT_EQ(rows.back().replayContent, "My bank receipt follows");
    EXPECT_EQ(talk->talkDetailsView()->talkInputView->textField->text(), "");

    putPhotoInLibrary();
    // putPhotoInLibrary asserts inside itself, which does not end the test, so its failure is
    // picked up here.
    ASSERT_FALSE(HasFatalFailure());
    tap(*talk->talkDetailsView()->talkInputView->imgBtn);
    ASSERT_TRUE(showsSoon("Choose from album")) << screen();
    look();
    tap("Choose from album");
    ASSERT_TRUE(waitUntil([&] { return rows.size() == 4; })) << screen();
    // A picture takes two requests: the upload, then a reply entry like the text's. That makes two
    // reply entries in total, with the picture's last.
    EXPECT_EQ(received("common/upload_img").size(), 1u);
    const auto picture = received("question/reply_create");
    ASSERT_EQ(picture.size(), 2u);
    EXPECT_EQ(sentParam(picture.back(), "contentType"), "2");
    EXPECT_EQ(rows.back().contentType, "2");
    // A picture row has a fixed height, whatever the size of the image.
    EXPECT_EQ(rows.back().cellHeight, OTCServiceEntity::kImageRowHeight);
    settle(1);
    // Text and picture entries share this cell class; a visible imgV tells the picture apart.
    auto shownPicture = onScreen<OTCMyTalkTC>([](const OTCMyTalkTC& c) { return !c.imgV->isHidden(); });
    EXPECT_TRUE(shownPicture) << "the picture entry shows as a picture";
    look();

    control({{"action", "serviceReply"}, {"id", report}, {"content", "Thank you, we are checking with the seller"}});
    // One second more than the refresh period, so a refresh falls within it wherever the timer
    // stood when the desk answered.
    settle(61);
    ASSERT_TRUE(waitUntil([&] { return rows.size() == 5; })) << "the report refreshes every 60 s";
    EXPECT_EQ(rows.back().userType, "1");

    tap("Counterparty");
    auto peer = frontSoon<OTCTalkVC>();
    // Both chats are of the same class, so the new screen is told from the old one by instance.
    ASSERT_TRUE(peer && peer != talk) << screen();
    EXPECT_EQ(peer->type, OTCTalkType::user);
    EXPECT_TRUE(peer->fromService);
    look();
    tap("Customer service");
    // Going back must show the first service chat again, not open a third screen.
    EXPECT_TRUE(waitUntil([&] { return front<OTCTalkVC>() == talk; })) << screen();
}

// The order history lists the user's orders, narrows them by status in the
// filter panel and opens an order's detail from its row.
TEST_F(OtcChatJourney, TheOrderHistoryFiltersAndOpensAnOrder) {
    const auto advert = payeeAdvert();
    auto detail = placeOrder(advert);
    ASSERT_TRUE(detail);
    const auto first = *detail->sequenceId;
    const auto demo = uidOf(Accounts::kDemoEmail);
    // Cancelling one order and placing another gives the history two different statuses, so the
    // filter has one to keep and one to drop.
    ASSERT_TRUE(exchange().otcOrders().cancel(demo, first).ok());
    // The three figures have to agree: 200 CNY at 6.90 is 28.9855 coins, rounded to four decimals.
    const auto second = exchange().otcOrders().place(demo, std::stoll(advert), "buy", "200", "28.9855", "6.90");
    // An empty code means the order was accepted; on a refusal the desk's message is printed.
    ASSERT_EQ(second.code, "") << second.msg;
    // One step back from the detail lands on the P2P home, not on the order form used in between.
    tap(*detail->navCustomView()->popBtn());
    auto home = frontSoon<EXOTCHomeContainerVc>();
    ASSERT_TRUE(home) << screen();
    ASSERT_FALSE(home->navigation()->rightItems().empty());
    mark();
    tap(*home->navigation()->rightItems().front());
    auto list = frontSoon<EXOTCHistoryListVc>();
    ASSERT_TRUE(list) << screen();
    ASSERT_TRUE(waitUntil([&] { return list->historyModel.orderList.size() == 2; })) << screen();
    EXPECT_TRUE(showsSoon("My orders")) << screen();
    EXPECT_TRUE(shows("Unpaid")) << screen();
    EXPECT_TRUE(shows("Cancelled")) << screen();
    const auto asked = received("order/otc/bystatus_v4");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(sentParam(asked.back(), "page"), "1");
    EXPECT_EQ(sentParam(asked.back(), "pageSize"), "20");
    // Without a filter the status is left out of the request altogether, not sent as an empty
    // value.
    EXPECT_EQ(sentParam(asked.back(), "status"), "<none>");
    look();

    // The filter button has no text to tap, so it is found by elimination: a button inside this
    // page's navigation bar that has an image and is not the back button.
    auto filterButton = onScreen<platform::UIButton>([&](const platform::UIButton& b) {
        return b.isDescendantOfView(list->navCustomView().get()) && b.imageForState(platform::UIControlStateNormal) &&
               &b != list->navCustomView()->popBtn().get();
    });
    ASSERT_TRUE(filterButton) << screen();
    tap(*filterButton);
    ASSERT_TRUE(showsSoon("Order status")) << screen();
    look();
    tap("Unpaid");
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return received("order/otc/bystatus_v4").size() == 2; })) << screen();
    // Choosing a status asks the exchange again instead of narrowing the rows already held;
    // "Unpaid" goes out as "1".
    EXPECT_EQ(sentParam(received("order/otc/bystatus_v4").back(), "status"), "1");
    ASSERT_TRUE(waitUntil([&] { return list->historyModel.orderList.size() == 1; })) << screen();
    // The cancelled order was the first, so the one left must be the second.
    EXPECT_EQ(list->historyModel.orderList.front().sequence, second.sequence);
    settle(1);
    EXPECT_FALSE(shows("Cancelled")) << screen();
    look();

    // The panel is closed and one order remains, so this text is the status on its row, and
    // tapping it opens the order.
    tap("Unpaid");
    auto opened = frontSoon<EXOTCOrderDetailVC>();
    ASSERT_TRUE(opened) << screen();
    EXPECT_EQ(opened->sequenceId, second.sequence);
    // The detail is told that it was opened from the list, and the trade type is a purchase
    // because the demo account bought.
    EXPECT_TRUE(opened->isFromOrderList);
    EXPECT_EQ(opened->tradeType, OTCTradeType::otcbuy);
    ASSERT_TRUE(waitUntil([&] { return opened->orderDetailModel.has_value(); })) << screen();
    look();
}

}  // namespace journey
