// What the chat stream's upgrade carries, logged in as the demo account: the
// login goes only over TLS or to this machine, never in the clear elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"
#include "tradehall/otc/OTCTalkDetailsView.hpp"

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
