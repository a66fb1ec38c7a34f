/*
 * Checks which address `contractGuideAddress` returns for the guide. The address in the public
 * information is used if it passes the checks against `base_host`; otherwise a built-in help page
 * derived from that host is returned. Both inputs live in shared objects, so a test sets them
 * before it asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/tradescreen/EXContractGuide.hpp"

namespace contractguidetest {

class ContractGuideTest : public testing::Test {
protected:
    // Replaces the whole public information, so nothing but the guide's address is set in it.
    static void given(const std::string& address) {
        Swap::EXPublicInfoModel info;
        info.contractProInfo = address;
        Swap::EXSwapPublicInfo::shared().infoModel = info;
    }
};

TEST_F(ContractGuideTest, OnlyHttpsOnTheExchangesOwnHostIsOpened) {
    Swap::EXSwapPrivateConfig::shared().base_host = "https://futures.exchange.test/";
    // Derived from `base_host` by dropping the first label: futures.exchange.test becomes
    // exchange.test.
    const std::string builtIn = "https://exchange.test/help-center/";
    struct Case {
        const char* given;
        std::string opened;
    };
    // The host must be the exchange's domain or lie under it. Having the name at the front, as in
    // exchange.test.evil.test, is not enough, and what stands before an @ is not the host.
    const std::vector<Case> cases{
        {"https://www.exchange.test/guide", "https://www.exchange.test/guide"},
        {"https://exchange.test/guide?lang=en", "https://exchange.test/guide?lang=en"},
        {"http://www.exchange.test/guide", builtIn},
        {"httpx://www.exchange.test/guide", builtIn},
        {"https://evil.test/guide", builtIn},
        {"https://exchange.test.evil.test/guide", builtIn},
        {"https://user@evil.test/guide", builtIn},
        {"javascript:alert(1)", builtIn},
        {"", builtIn},
    };
    for (const auto& c : cases) {
        given(c.given);
        EXPECT_EQ(Swap::contractGuideAddress(), c.opened) << c.given;
    }
    Swap::EXSwapPublicInfo::shared().infoModel.reset();
    EXPECT_EQ(Swap::contractGuideAddress(), builtIn) << "before the public information";
}

// The local exchange serves its guide over plain http on the loopback
// address; nowhere else does plain http pass.
TEST_F(ContractGuideTest, PlainHttpOpensOnlyAtTheLoopbackExchange) {
    Swap::EXSwapPrivateConfig::shared().base_host = "http://127.0.0.1:8080/";
    // A numeric host keeps all its parts, while the port is dropped and the scheme becomes https.
    const std::string builtIn = "https://127.0.0.1/help-center/";
    struct Case {
        const char* given;
        std::string opened;
    };
    const std::vector<Case> cases{
        {"http://127.0.0.1:8080/web/guide", "http://127.0.0.1:8080/web/guide"},
        {"http://localhost:8080/web/guide", builtIn},
        {"http://127.0.0.2:8080/web/guide", builtIn},
    };
    for (const auto& c : cases) {
        given(c.given);
        EXPECT_EQ(Swap::contractGuideAddress(), c.opened) << c.given;
    }
}

// Sets no `base_host` and relies on it being empty at this point.
TEST_F(ContractGuideTest, NothingBeforeAnApiAddressIsConfigured) {
    given("https://evil.test/guide");
    EXPECT_EQ(Swap::contractGuideAddress(), "");
}

}  // namespace contractguidetest
