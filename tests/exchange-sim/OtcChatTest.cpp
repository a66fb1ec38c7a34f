#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/socket.h>
#include <sys/time.h>

#include <map>
#include <set>
#include <string>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/otc/OtcChat.hpp"
#include "exchange-sim/otc/OtcTalkEndpoints.hpp"
#include "exchange-sim/otc/OtcHistoryEndpoints.hpp"

using ExchangeSim::OtcChat;

namespace {

// Order "O-1" between buyer "100" and seller "200"; report "9001" filed by
// "100" with a description and a picture.
struct ChatDesk {
    std::int64_t now = 1'767'225'600'000;
    OtcChat chat{[](const std::string& order) -> std::optional<std::pair<std::string, std::string>> {
                     if (order != "O-1") return std::nullopt;
                     return std::pair<std::string, std::string>{"100", "200"};
                 },
                 [](const std::string& id) -> std::optional<OtcChat::Report> {
                     if (id != "9001") return std::nullopt;
                     return OtcChat::Report{"100", "Seller has not released", "http://pics.example/a.jpg"};
                 },
                 [this] { return now; }};
};

}  // namespace

TEST(OtcChat, TheServerSetsSenderAndReceiverAndIssuesOneConversationIdPerOrder) {
    ChatDesk d;
    const auto first = d.chat.say("100", "O-1", "I have paid");
    ASSERT_EQ(first.code, "") << first.msg;
    EXPECT_EQ(first.message.fromId, "100");
    EXPECT_EQ(first.message.toId, "200") << "the other party of the order, whatever the client claimed";
    EXPECT_FALSE(first.message.chatId.empty());
    d.now += 1000;
    const auto answer = d.chat.say("200", "O-1", "Checking now");
    ASSERT_EQ(answer.code, "");
    EXPECT_EQ(answer.message.toId, "100");
    EXPECT_EQ(answer.message.chatId, first.message.chatId);
    const auto history = d.chat.history("200", "O-1");
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ((*history)[0].content, "I have paid");
    EXPECT_EQ((*history)[1].ctime, d.now);
}

TEST(OtcChat, OnlyThePartiesOfAnOrderSpeakOrReadAndEmptyTextsAreRefused) {
    ChatDesk d;
    struct Case {
        const char* who;
        const char* order;
        const char* text;
        std::string_view code;
    };
    const Case cases[] = {
        {"300", "O-1", "hello", OtcChat::kNotPartyCode},
        {"", "O-1", "hello", OtcChat::kNotPartyCode},
        {"100", "O-2", "hello", OtcChat::kNotPartyCode},
        {"100", "O-1", "", OtcChat::kEmptyCode},
    };
    for (const auto& c : cases) EXPECT_EQ(d.chat.say(c.who, c.order, c.text).code, c.code) << c.who << c.order;
    EXPECT_EQ(d.chat.say("100", "O-1", std::string(OtcChat::kMostBytes + 1, 'a')).code, OtcChat::kEmptyCode);
    EXPECT_FALSE(d.chat.history("300", "O-1"));
    EXPECT_FALSE(d.chat.history("100", "O-2"));
    ASSERT_TRUE(d.chat.history("100", "O-1"));
    EXPECT_TRUE(d.chat.history("100", "O-1")->empty());
}

TEST(OtcChat, AReportOpensWithWhatItWasFiledWithAndTheDesksAcknowledgement) {
    ChatDesk d;
    EXPECT_FALSE(d.chat.entries("200", "9001")) << "only the report's owner reads it";
    EXPECT_FALSE(d.chat.entries("100", "9002"));
    auto entries = d.chat.entries("100", "9001");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].replayContent, "Seller has not released");
    EXPECT_EQ((*entries)[0].userType, "2");
    EXPECT_EQ((*entries)[1].contentType, "2");
    EXPECT_EQ((*entries)[1].replayContent, "http://pics.example/a.jpg");
    EXPECT_EQ((*entries)[2].userType, "1") << "customer service answers";
    EXPECT_TRUE((*entries)[2].acknowledgement) << "the desk's words, said in the reader's language";
    EXPECT_FALSE((*entries)[0].acknowledgement);
    EXPECT_EQ(d.chat.reply("100", "9001", "Here is the receipt", "1").code, "");
    EXPECT_EQ(d.chat.reply("100", "9001", "http://pics.example/b.jpg", "2").code, "");
    EXPECT_EQ(d.chat.reply("100", "9001", "x", "3").code, OtcChat::kEmptyCode);
    EXPECT_EQ(d.chat.reply("200", "9001", "not mine", "1").code, OtcChat::kNotPartyCode);
    EXPECT_TRUE(d.chat.serviceReply("9001", "We are looking into it"));
    EXPECT_FALSE(d.chat.serviceReply("9002", "nobody"));
    entries = d.chat.entries("100", "9001");
    ASSERT_EQ(entries->size(), 6u);
    EXPECT_EQ((*entries)[3].replayContent, "Here is the receipt");
    EXPECT_EQ((*entries)[4].contentType, "2");
    EXPECT_EQ((*entries)[5].userType, "1");
    std::set<std::string> ids;
    for (const auto& e : *entries) ids.insert(e.id);
    EXPECT_EQ(ids.size(), entries->size()) << "every entry has its own id";
}

TEST(OtcHistory, EveryStatusHasItsWording) {
    for (const char* status : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
        EXPECT_FALSE(ExchangeSim::OtcHistoryEndpoints::statusText(status).empty()) << status;
    EXPECT_EQ(ExchangeSim::OtcHistoryEndpoints::statusText("10"), "");
}

// A chat connection needs the login of the address's first uid: without a
// token the exchange closes it before any frame.
TEST(OtcChatStream, AConnectionWithoutTheLoginIsClosedAtOnce) {
    namespace beast = boost::beast;
    namespace websocket = beast::websocket;
    ExchangeSim::Exchange exchange{{.seed = 1}};
    ASSERT_TRUE(exchange.start());
    boost::asio::io_context ioc;
    websocket::stream<boost::asio::ip::tcp::socket> ws(ioc);
    ws.next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), exchange.port()});
    // A server that never closes fails the read in seconds instead of hanging.
    const timeval watchdog{5, 0};
    ::setsockopt(ws.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &watchdog, sizeof watchdog);
    ws.handshake("127.0.0.1", std::string(ExchangeSim::OtcTalkEndpoints::kStreamPath) + "MTAw.MjAw");
    beast::flat_buffer buffer;
    beast::error_code ec;
    ws.read(buffer, ec);
    EXPECT_EQ(ec, websocket::error::closed);
    EXPECT_EQ(ws.reason().code, 1008);
}
