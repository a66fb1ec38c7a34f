#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCHomeVc.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/profile/EXMyInfoVC.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"

namespace journey {

namespace {

using namespace Tradehall;
using ExchangeSim::Accounts;

using otc::kBank;

// The gate before the placing screen stops a user who misses something, in
// their language, and its button leads to where it is set right.
class OtcTradeGateJourney : public SweepJourney {
protected:
    void profile(const char* key, const char* json) {
        exchange().accounts().sharedModel()->setProfileField(std::string(Accounts::kDemoEmail), key, json);
    }
    // The "Set up" button on the row of a prompt's item.
    void tapSetUpOf(std::string_view item) {
        const auto rows = find(item);
        ASSERT_FALSE(rows.empty()) << item << ":\n" << screen();
        const auto row = rows.front().frame;
        for (const auto& button : find("Set up"))
            if (std::abs(button.frame.midY() - row.midY()) < 1)
                return tapAt({button.frame.midX(), button.frame.midY()});
        FAIL() << "no button on " << item << ":\n" << screen();
    }
};

}  // namespace

// A buyer without a nickname or a verified identity is asked for both, and the
// nickname's row opens the profile; a buyer with the most unfinished orders is
// told so by the exchange's check, and its button opens "My orders".
TEST_F(OtcTradeGateJourney, ABuyerMissingANicknameOrWithTooManyOrdersIsToldWhatToDo) {
    profile("nickName", R"("")");
    profile("authLevel", R"("0")");
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    otc::tapAdvertWhere(*this, *home, false, [](const OTCSearchListItem&) { return true; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Set a nickname and verify your identity before you buy on P2P.")) << screen();
    EXPECT_TRUE(received("otc/validateAdvert_v4").empty()) << "nothing is asked of the exchange yet";
    look();
    tapSetUpOf("Nickname");
    EXPECT_TRUE(frontSoon<EXMyInfoVC>()) << screen();
}

// A seller is stopped at the first of the checks they fail, one prompt at a
// time: an account without the authenticator is asked to complete it, one
// with it but without a fund password to set that; the row's button opens
// the screen that sets it.
struct SellerPrompt {
    const char* name;
    const char* googleStatus;
    const char* message;
    const char* item;
    const char* notShown;  // the later check's row
    bool (*opened)(OtcTradeGateJourney&);
};

class OtcSellerPromptJourney : public OtcTradeGateJourney, public ::testing::WithParamInterface<SellerPrompt> {};

TEST_P(OtcSellerPromptJourney, ASellerIsAskedForTheFirstMissingSettingAndLedToIt) {
    const auto& row = GetParam();
    profile("googleStatus", row.googleStatus);
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    otc::tapAdvertWhere(*this, *home, true, [](const OTCSearchListItem&) { return true; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(row.message)) << screen();
    EXPECT_TRUE(shows(row.item)) << screen();
    EXPECT_FALSE(shows(row.notShown)) << "one prompt at a time:\n" << screen();
    EXPECT_TRUE(received("otc/validateAdvert_v4").empty()) << "nothing is asked of the exchange yet";
    look();
    tapSetUpOf(row.item);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(row.opened(*this)) << screen();
}

INSTANTIATE_TEST_SUITE_P(
    SellerChecks, OtcSellerPromptJourney,
    ::testing::Values(SellerPrompt{"NoAuthenticator", R"("0")", "Complete your account",
                                   "Link phone or Google Authenticator", "Fund password",
                                   [](OtcTradeGateJourney& j) { return j.frontSoon<EXSecurityCenterVC>() != nullptr; }},
                      SellerPrompt{"NoFundPassword", R"("1")",
                                   "Set a fund password and add a payment method before you trade on P2P.",
                                   "Fund password", "Link phone or Google Authenticator",
                                   [](OtcTradeGateJourney& j) { return j.frontSoon<EXChangeOTCPWVC>() != nullptr; }}),
    [](const ::testing::TestParamInfo<SellerPrompt>& info) { return std::string(info.param.name); });

TEST_F(OtcTradeGateJourney, ABuyerWithTheMostUnfinishedOrdersIsSentToThem) {
    const auto advert = otc::payeeAdvert(*this, "sell");
    for (std::size_t i = 0; i < ExchangeSim::OtcOrders::kMostOpenOrders; ++i)
        ASSERT_EQ(
            exchange().otcOrders().place(otc::demoUid(*this), std::stoll(advert), "buy", "100", "14.4927", "6.90").code,
            "");
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    otc::tapAdvertWhere(*this, *home, false, [&](const OTCSearchListItem& a) { return a.advertId == advert; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("You have unfinished orders. Finish them before you start another.")) << screen();
    EXPECT_EQ(sentParam(received("otc/validateAdvert_v4").back(), "advertType"), "buy");
    look();
    tap("View orders");
    auto orders = frontSoon<EXOTCHistoryListVc>();
    ASSERT_TRUE(orders) << screen();
    EXPECT_TRUE(waitUntil([&] { return orders->historyModel.orderList.size() == 3; })) << screen();
}

// A seller with a phone but no authenticator, where the exchange takes a
// phone for the basics, who has the fund password but not the payment method
// the buyer pays by, is told that method, not shown a note whose every row is
// done, and led to add it.
TEST_F(OtcTradeGateJourney, ASellerWithAPhoneButNotTheBuyersMethodIsLedToAddIt) {
    otc::makeDemoASeller(*this);
    ASSERT_FALSE(HasFatalFailure());
    profile("googleStatus", R"("0")");
    auto& accounts = *exchange().accounts().sharedModel();
    ASSERT_TRUE(std::holds_alternative<Accounts::Done>(
        accounts.setMobile(std::string(Accounts::kDemoEmail), "86", "13800138000")));
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    otc::tapAdvertWhere(*this, *home, true, [](const OTCSearchListItem& a) { return !otc::takes(a, kBank); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("This buyer pays only by ", 10, true)) << screen();
    EXPECT_FALSE(shows("Complete your account")) << "the basics are done:\n" << screen();
    look();
    tap("Add method");
    EXPECT_TRUE(frontSoon<EXOTCAvailablePaymentVc>()) << screen();
}

// A seller whose payment methods the advert does not take is told which it
// takes and led to add one; a seller holding none of the coin is led to a
// transfer into the OTC account.
TEST_F(OtcTradeGateJourney, ASellerWithoutTheMethodOrTheCoinIsLedToAddThem) {
    otc::makeDemoASeller(*this);
    ASSERT_FALSE(HasFatalFailure());
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    otc::tapAdvertWhere(*this, *home, true, [](const OTCSearchListItem& a) { return !otc::takes(a, kBank); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("This buyer pays only by ", 10, true)) << screen();
    EXPECT_TRUE(shows(". Add one of these payment methods to sell.", true)) << screen();
    look();
    tap("Add method");
    EXPECT_TRUE(frontSoon<EXOTCAvailablePaymentVc>()) << screen();
    home = otc::backHome(*this);
    ASSERT_TRUE(home) << screen();

    // ETH, which the demo account's OTC account holds none of.
    auto sell = home->sellVc;
    tap(*sell->otcHeader->fiatBtn);
    ASSERT_TRUE(showsSoon("ETH")) << screen();
    tap("ETH");
    ASSERT_TRUE(waitUntil([&] {
        return !sell->searchModel.advertList.empty() && sell->otcHeader->fiatBtn->titleLabel->text() == "ETH";
    })) << screen();
    ASSERT_TRUE(waitUntil([&] { return sell->balanceEmpty == std::optional<bool>(true); })) << screen();
    otc::tapAdvertWhere(*this, *home, true, [](const OTCSearchListItem& a) { return otc::takes(a, kBank); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Your P2P account holds none of this coin. Transfer some in to sell it.")) << screen();
    look();
    tap("Transfer");
    auto transfer = frontSoon<EXAccountTransferVc>();
    ASSERT_TRUE(transfer) << screen();
    EXPECT_NE(transfer->otcModel.value_or(CoinMapItem{}).coinSymbol, "USDT") << "the transfer is of the coin to sell";
}

}  // namespace journey
