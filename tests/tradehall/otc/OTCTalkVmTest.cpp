// What the chat stream's upgrade carries, logged in as the demo account: the
// login goes only over TLS or to this machine, never in the clear elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"
#include "tradehall/otc/OTCTalkVM.hpp"

using namespace Tradehall;

namespace {

class ChatStreamLogin : public otcvmtest::OtcOnline {};

}  // namespace

TEST_F(ChatStreamLogin, TheLoginGoesOnlyWhereNobodyElseCanReadIt) {
    ASSERT_FALSE(token.empty());
    using Headers = std::vector<std::pair<std::string, std::string>>;
    const Headers login{{"exchange-token", token}};
    const std::pair<const char*, bool> cases[] = {
        {"wss://chat.exchange.test/chat/1/2", true}, {"ws://127.0.0.1:9000/chat/1/2", true},
        {"ws://localhost:9000/chat/1/2", true},      {"ws://[::1]:9000/chat/1/2", true},
        {"ws://chat.exchange.test/chat/1/2", false}, {"ws://127.0.0.2/chat/1/2", false},
        {"https://chat.exchange.test/chat", false},  {"chat/1/2", false},
        {"", false},
    };
    for (const auto& [url, carries] : cases)
        EXPECT_EQ(OTCTalkVM::streamUpgradeHeaders(url), carries ? login : Headers{}) << url;
}

namespace {

class ChatHistoryVm : public otcvmtest::OtcOnline {};

}  // namespace

// A history replaces the rows on show: one asked earlier and answered late is dropped.
TEST_F(ChatHistoryVm, OnlyTheLatestHistoryLands) {
    const auto order = placedBuyOrder();
    const auto params = [&] {
        platform::Value::Object p;
        p.set("fromId", platform::Value(demoUid()));
        p.set("toId", platform::Value(payeeUid()));
        p.set("orderId", platform::Value(order));
        p.set("uaTime", platform::Value("2026-12-29 10:00:00"));
        return p;
    };
    OTCTalkVM vm;
    std::vector<int> landed;
    exchange.script({.path = "chatMsg/message", .delay = 0.5});
    vm.chatMessage(params(), [&](const platform::Value&) { landed.push_back(1); });
    vm.chatMessage(params(), [&](const platform::Value&) { landed.push_back(2); });
    ASSERT_TRUE(waitFor([&] { return !landed.empty(); }));
    answered();
    platform::RunLoop::runFor(1);
    EXPECT_EQ(api->requestCount("chatMsg/message"), 2u);
    EXPECT_EQ(landed, std::vector<int>{2});
}
