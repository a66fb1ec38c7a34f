/*
 * Checks which code fields a user is asked for, how account names are masked, and when the request
 * for a texted code leaves. The first two tests need no server: one sets flags on the shared user
 * entity and reads the rows built from them, the other calls the masking function directly. The
 * last test runs on a fixture that starts a local exchange and drives the run loop by hand, so it
 * can look at the request count on both sides of the delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/otc/EXSmsService.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

std::vector<std::string> keysOfRows(const std::vector<EXInputSheetModelPtr>& rows) {
    std::vector<std::string> keys;
    for (const auto& row : rows) keys.push_back(row->key);
    return keys;
}

TEST(SecurityCodes, TheCodeServiceAsksForEachFactorThatIsOnlyWhenItIsExactlyOne) {
    storetest::freshDataFolder("securitycodes-rows");
    testsupport::ScopedKeyTexts texts;
    struct Row {
        const char* mobileCheck;
        const char* google;
        std::vector<std::string> keys;
    };
    // A flag of "1" adds its row, and the texted code comes before the google one. With "1" and
    // "1" the keys are smsAuthCode, then googleCode; with "0" and "0" the list is empty.
    for (const Row& row : {Row{"1", "0", {"smsAuthCode"}}, Row{"1", "1", {"smsAuthCode", "googleCode"}},
                           Row{"0", "1", {"googleCode"}}, Row{"", "", {}}, Row{"0", "0", {}}}) {
        // The entity is shared between passes, so both flags are written again before the rows are
        // built; otherwise a pass would see the flags of the one before.
        auto user = UserInfoEntity::sharedInstance();
        user->isOpenMobileCheck = row.mobileCheck;
        user->googleStatus = row.google;
        user->mobileNumber = "13812345678";
        const auto rows = EXSmsService::rows();
        EXPECT_EQ(keysOfRows(rows), row.keys) << row.mobileCheck << "/" << row.google;
        if (!rows.empty() && rows[0]->key == "smsAuthCode") {
            EXPECT_EQ(rows[0]->type, SheetFieldItemlStyle::sms);
            EXPECT_EQ(rows[0]->title, "13*******78") << "the number is masked in the title";
            EXPECT_EQ(rows[0]->inputPlaceHoloder, LanguageTools::getString("personal_tip_inputPhoneCode"));
        }
        if (!rows.empty() && rows.back()->key == "googleCode") {
            EXPECT_EQ(rows.back()->type, SheetFieldItemlStyle::paste);
        }
    }
}

TEST(SecurityCodes, AccountsAreMaskedAsTheGestureScreenMasksThem) {
    struct Row {
        const char* account;
        const char* shown;
    };
    // A plain account keeps two characters at each end: the eleven digits become "13", seven stars
    // and "78". A mail address keeps three letters before four stars, and its domain stays
    // readable. Accounts too short for this, and one that already has its stars, come back
    // unchanged.
    for (const Row& row :
         {Row{"13812345678", "13*******78"}, Row{"abcdef@mail.example", "abc****@mail.example"},
          Row{"a@b.example", "a@b.example"}, Row{"1234", "1234"}, Row{"", ""}, Row{"de****le", "de****le"}})
        EXPECT_EQ(EXSecuritySupport::masked(row.account), row.shown) << row.account;
}

class SecurityCodesWithExchange : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("securitycodes");
        // The exchange has to be running before its address is handed to the network layer, and
        // the token it accepts must equal the one stored for the app.
        ASSERT_TRUE(exchange.start());
        exchange.api().setValidToken("tok-7");
        EXNetworkDoctor::shared()->appApihost = exchange.server().httpUrl("/");
        ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok-7"), "token"));
    }
    void TearDown() override {
        // Work still waiting on the run loop gets its time while the exchange can answer, before
        // the server stops.
        RunLoop::advance(3);
        exchange.stop();
    }
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    testsupport::ScopedKeyTexts texts;
};

TEST_F(SecurityCodesWithExchange, OnlyTheSmsRowsButtonSendsAndOnlyOperation28ThreeTenthsAfterTheTap) {
    auto service = EXSmsService::create();
    service->send("googleCode");
    // One second is well past the 0.4 s delay, so a count of zero means that nothing was scheduled
    // for this key, not that it is merely late.
    RunLoop::advance(1);
    EXPECT_EQ(exchange.api().requestCount("v4/common/smsValidCode"), 0u);
    service->send("smsAuthCode");
    RunLoop::advance(0.3);
    RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(exchange.api().requestCount("v4/common/smsValidCode"), 0u) << "not before 0.4 s";
    // Brings the advanced time to 0.3 + 0.2 = 0.5 s, past the delay. The request then travels over
    // HTTP, hence the wait for its arrival.
    RunLoop::advance(0.2);
    ASSERT_TRUE(RunLoop::runUntil([&] { return exchange.api().requestCount("v4/common/smsValidCode") == 1; }, 10));
    const auto sent = exchange.api().lastRequest("v4/common/smsValidCode");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->textParam("operationType"), "28");
    ASSERT_TRUE(sent->params.is_object());
    for (const char* absent : {"token", "countryCode", "mobile"})
        EXPECT_FALSE(sent->params.as_object().contains(absent)) << absent;
}

}  // namespace
}  // namespace Tradehall
