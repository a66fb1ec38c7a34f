#include <boost/json.hpp>

#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/margin/MarginRoutes.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/buttons/EXIndicatorBtn.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"
#include "tradehall/margin/EXLeverageReturnVc.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"
#include "tradehall/trade/EXLeverTradeTopBar.hpp"

namespace journey {

namespace {

std::string marginParam(const boost::json::value& params, const char* key) {
    const auto* found = params.as_object().if_contains(key);
    return found && found->is_string() ? std::string(found->as_string()) : std::string();
}

}  // namespace

// Logged in, on the margin tab a person opens the risk panel, borrows USDT
// into the BTC/USDT margin account and comes back to the page: the loan
// reaches the exchange once, the account holds it, and the risk bar shows
// the new risk rate.
TEST_F(Journey, BorrowingOnTheMarginTabReachesTheAccountAndItsRiskBar) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    tap("Margin");
    ASSERT_TRUE(showsSoon("Risk rate")) << screen();
    ASSERT_TRUE(showsSoon("BTC/USDT", 10, true)) << screen();
    const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    auto& margin = exchange().margin().margin();
    // No loan yet: no risk to show.
    auto bar = onScreen<Tradehall::EXLeverTradeTopBar>();
    ASSERT_TRUE(bar) << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("lever/finance/symbol/balance").empty(); })) << screen();
    EXPECT_EQ(bar->riskRateV->valueLabel->text(), "--");

    tap("Borrow/Repay");
    auto panel = onScreen<Tradehall::EXLeverDropDownPanel>();
    ASSERT_TRUE(panel) << screen();
    EXPECT_EQ(panel->titleLabel->text(), "BTC/USDT");
    EXPECT_EQ(panel->marketAvailbleValue->text(), "2000.00000000");
    tap(*panel->borrowBtn);
    ASSERT_TRUE(showsSoon("Borrow limit", 5)) << screen();
    ASSERT_TRUE(showsSoon("Borrow USDT", 5)) << screen();
    tap("Borrow USDT");
    auto amount = onScreen<platform::UITextField>(
        [](const platform::UITextField& field) { return field.placeholder().starts_with("Minimum"); });
    ASSERT_TRUE(amount) << screen();
    EXPECT_EQ(amount->placeholder(), "Minimum 10.000");
    fill("Minimum 10.000", "1000");
    ASSERT_EQ(amount->text(), "1000") << screen();
    // The coin beside the field and the typed amount stand apart.
    auto coin = onScreen<platform::UILabel>([&](const platform::UILabel& label) {
        return label.text() == "USDT" && label.superview() == amount->superview();
    });
    ASSERT_TRUE(coin) << screen();
    EXPECT_GE(frameOnScreen(*amount).origin.x - frameOnScreen(*coin).maxX(), 4) << "USDT runs into 1000";

    mark();
    auto button =
        onScreen<Tradehall::EXButton>([](const Tradehall::EXButton& b) { return b.titleLabel()->text() == "Borrow"; });
    ASSERT_TRUE(button) << screen();
    tap(*button);
    ASSERT_TRUE(showsSoon("Borrowed successfully", 5)) << screen();
    // Held after the success until the screen leaves: a second loan cannot go.
    EXPECT_FALSE(button->isEnabled());
    const auto sent = received("lever/finance/borrow");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(marginParam(sent.front().params, "symbol"), "BTCUSDT");
    EXPECT_EQ(marginParam(sent.front().params, "coin"), "USDT");
    EXPECT_EQ(marginParam(sent.front().params, "amount"), "1000");
    const auto account = margin.account(demo, "btcusdt");
    EXPECT_EQ(account.quote.borrowed, Keelbase::Decimal::fromInt64(1000));
    EXPECT_EQ(account.quote.available, Keelbase::Decimal::fromInt64(3000));

    // Two seconds later the screen leaves; the page shows the account's risk,
    // which the market's price moves from the moment of the loan.
    settle(2.5);
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto shown = bar->riskRateV->valueLabel->text();
            return shown != "--" && shown.ends_with("%");
        },
        8))
        << screen();
    EXPECT_EQ(received("lever/finance/borrow").size(), 1u);
    // With a loan the bar's figures are long; its items stand apart.
    look();
    docsPicture("tradehall-margin.png");
}

}  // namespace journey

namespace journey {

// With a USDT loan on BTC/USDT, a person opens the pair's borrow records
// from the risk panel, looks at the loan's repayments, and repays it all
// from its row: "all" offers what is owed, the repayment reaches the
// exchange once and the loan is closed there.
TEST_F(Journey, RepayingAllFromTheBorrowRecordsClosesTheLoan) {
    const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    auto& margin = exchange().margin().margin();
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    (void)margin.account(demo, "btcusdt");
    exchange().assets().margin(demo);
    const auto loan = margin.borrow(demo, "btcusdt", "USDT", "1000");
    ASSERT_EQ(loan.refusal, ExchangeSim::Margin::Refusal::none);

    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    ASSERT_TRUE(showsSoon("Margin")) << screen();
    tap("Margin");
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    tap("Borrow/Repay");
    auto panel = onScreen<Tradehall::EXLeverDropDownPanel>();
    ASSERT_TRUE(panel) << screen();
    tap(*panel->returnBtn);
    ASSERT_TRUE(showsSoon("Current borrowings", 5)) << screen();
    ASSERT_TRUE(showsSoon("1000.00000000", 5)) << screen();
    EXPECT_TRUE(shows("0.50000000")) << "the interest owed:\n" << screen();
    // The account's value, as its header shows it.
    const auto accountValue = [&] {
        auto header = onScreen<Tradehall::EXCoinBorrowRecordHeaderView>();
        return header ? header->convertBorrowLab->text() : std::string();
    };
    const auto valueBefore = accountValue();
    ASSERT_FALSE(valueBefore.empty()) << screen();

    // The loan's repayments: none yet, and the page says so.
    tap("Interest rate");
    ASSERT_TRUE(showsSoon("Repayment detail", 5)) << screen();
    EXPECT_FALSE(received("lever/return/info").empty());
    ASSERT_TRUE(showsSoon("No records", 5)) << "the page shows its title and nothing else:\n" << screen();
    look();
    back();
    ASSERT_TRUE(showsSoon("Current borrowings", 5)) << screen();

    tap("Repay");
    ASSERT_TRUE(showsSoon("Total to repay", 5)) << screen();
    ASSERT_TRUE(showsSoon("1000.50000000 USDT", 5)) << screen();
    tap("All");
    auto amount = onScreen<platform::UITextField>(
        [](const platform::UITextField& field) { return field.placeholder().starts_with("Minimum"); });
    ASSERT_TRUE(amount) << screen();
    // Available 3000 is more than the 1000.5 owed: "all" repays what is owed.
    EXPECT_EQ(amount->text(), "1000.50000000");
    mark();
    auto button =
        onScreen<Tradehall::EXButton>([](const Tradehall::EXButton& b) { return b.titleLabel()->text() == "Repay"; });
    ASSERT_TRUE(button) << screen();
    tap(*button);
    ASSERT_TRUE(showsSoon("Repaid successfully", 5)) << screen();
    EXPECT_FALSE(button->isEnabled());
    const auto sent = received("lever/finance/return");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(marginParam(sent.front().params, "id"), std::to_string(loan.loan.id));
    EXPECT_EQ(marginParam(sent.front().params, "amount"), "1000.50000000");
    EXPECT_TRUE(margin.loans(demo, "btcusdt", true).empty());
    ASSERT_EQ(margin.loans(demo, "btcusdt", false).size(), 1u);

    // 2.5 seconds later the records show again, now without the loan.
    settle(3);
    ASSERT_TRUE(showsSoon("Current borrowings", 5)) << screen();
    EXPECT_TRUE(waitUntil([&] { return !shows("1000.00000000"); }, 5)) << screen();
    // What was repaid left the account: its value is the lower for it.
    EXPECT_TRUE(waitUntil([&] { return !accountValue().empty() && accountValue() != valueBefore; }, 5))
        << "the value stayed at " << valueBefore;

    // The repaid loan in the pair's history: its repayment, with what it paid.
    tap("History");
    ASSERT_TRUE(showsSoon("Repaid", 5)) << screen();
    tap("Repaid");
    ASSERT_TRUE(showsSoon("Repayment detail", 5)) << screen();
    ASSERT_TRUE(showsSoon("1000.50000000", 5)) << screen();
    EXPECT_TRUE(shows("Principal and interest")) << screen();
    EXPECT_TRUE(shows("USDT")) << screen();
    EXPECT_FALSE(shows("No records")) << screen();
    look();
}

}  // namespace journey
