#include "tests/journeys/crawl/CrawlHistory.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/security/Security.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/base/language/LanguageTools.hpp"
#include "tradehall/base/settings/XUserDefault.hpp"
#include "tradehall/base/stores/UserInfoEntity.hpp"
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
    if (const auto token = Tradehall::savedLoginToken())
        EXPECT_TRUE(std::holds_alternative<Accounts::Done>(accounts.setNickname(*token, "D2026")));
}

void rememberDemoByFace(Journey& journey) {
    platform::DeviceStandIns::shared().biometry = platform::LABiometryType::FaceID;
    journey.tap(*journey.tabs()->itemButtons()[4]);
    journey.logInAsDemo(true);
    if (journey.lockPromptShown()) {
        journey.tap(Tradehall::LanguageTools::getString("safety_action_setUpNow"));
        journey.settle(2);
    }
    journey.passLockPrompt();
    journey.exchange().accounts().model().setQuickRefusal(std::string(Accounts::kQuickRefused));
    Tradehall::UserInfoEntity::sharedInstance()->logout();
    journey.restartProgram(false);
    journey.settle(1);
}

}  // namespace journey::crawl
