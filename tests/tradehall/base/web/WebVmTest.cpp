#include "tradehall/base/kit/web/WebVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {
namespace {

// The exchange at "exchange.invalid" (its API host "appapi.exchange.invalid").
class WebVmRules : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("webvm");
        auto doctor = EXNetworkDoctor::shared();
        doctor->appApihost = "https://appapi.exchange.invalid/";
        doctor->hosts.reset();
        doctor->currentHost.clear();
        // Default-made, not a braced temporary: GCC 12 misreads the latter's cleanup.
        const EXAppConfigModel blank;
        EXAppConfigManager::shared()->applyConfig(blank, true);
    }
    const std::vector<std::string> login = {"exchange-token=tok-1", "ex_token=tok-1"};
};

}  // namespace

// The login goes to the exchange's own pages alone, in the first request's
// header and stored for the page's exact host; a load's own cookies go with
// it wherever it is.
TEST_F(WebVmRules, TheLoginGoesToTheExchangesPagesAloneAndOnlyToTheirHost) {
    struct Row {
        const char* address;
        const char* storedHost;  // none: the page gets no login
        bool secure;
    };
    const std::vector<Row> rows = {
        {"https://exchange.invalid/a", "exchange.invalid", true},
        {"https://www.exchange.invalid/a?x=1", "www.exchange.invalid", true},
        {"https://exchange.invalid.attacker.invalid/a", nullptr, false},
        {"https://attackerexchange.invalid/a", nullptr, false},
        {"https://user@www.exchange.invalid/a", nullptr, false},
        {"http://www.exchange.invalid/a", nullptr, false},
        {"https://evil.invalid%2Eexchange.invalid/a", nullptr, false},
        {"not an address", nullptr, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        const auto cookies = WebVm::cookiesFor(row.address, login, {"probe=a"});
        if (!row.storedHost) {
            EXPECT_EQ(cookies.header, std::vector<std::string>{"probe=a"}) << "the login handed to another host";
            EXPECT_TRUE(cookies.stored.empty()) << "the login stored for another host";
            continue;
        }
        EXPECT_EQ(cookies.header, (std::vector<std::string>{"exchange-token=tok-1", "ex_token=tok-1", "probe=a"}));
        ASSERT_EQ(cookies.stored.size(), 2u);
        for (const auto& kept : cookies.stored) {
            EXPECT_EQ(kept.host, row.storedHost);
            EXPECT_EQ(kept.secure, row.secure);
            EXPECT_EQ(kept.value, "tok-1");
        }
        EXPECT_TRUE(WebVm::runsScripts(row.address));
    }
    EXPECT_FALSE(WebVm::runsScripts("https://attackerexchange.invalid/a"));
}

// Web addresses show in the page; the system's schemes are offered from any
// page, the program's own commands only from an exchange page's main frame.
TEST_F(WebVmRules, ANavigationShowsAsksToOpenOutsideOrIsRefused) {
    using N = WebVm::Navigation;
    const std::string own = "https://www.exchange.invalid/p";
    const std::string other = "https://pages.other.invalid/p";
    struct Row {
        const char* address;
        bool mainFrame;
        std::string from;
        N expected;
    };
    const std::vector<Row> rows = {
        {"https://pages.other.invalid/next", true, other, N::show},
        {"HTTP://www.exchange.invalid/next", false, own, N::show},
        {"about:blank", false, other, N::show},
        {"mailto:help@exchange.invalid", true, other, N::askToOpenOutside},
        {"tel:123", false, other, N::askToOpenOutside},
        {"vorrelCommand://commonJump?action=web", true, own, N::askToOpenOutside},
        {"trovane://open", true, own, N::askToOpenOutside},
        {"vorrelCommand://commonJump?action=web", true, other, N::refuse},
        {"vorrelCommand://commonJump?action=web", false, own, N::refuse},
        {"javascript:alert(1)", true, own, N::refuse},
        {"file:///etc/passwd", true, own, N::refuse},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.address) + " from " + row.from + (row.mainFrame ? "" : " (a frame)"));
        EXPECT_EQ(WebVm::navigationTo(row.address, row.mainFrame, row.from), row.expected);
    }
}

}  // namespace Tradehall
