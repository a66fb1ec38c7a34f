/*
 * Drives the app against the simulated exchange through the margin screens: the agreement, loan
 * records, journal, risk dial and transfer records. Each test logs in as the demo account, and
 * where it needs loans it makes them straight in the exchange's margin book before opening the
 * screen that lists them. It then checks three views of one step against each other: the text on
 * screen, the fields of the controller on top of the navigation stack, and the requests the
 * exchange received. Latest requests are read with back(), so an earlier poll or load of the same
 * path does not disturb the check.
 */
#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/margin/MarginRoutes.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/steps/MarginSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/buttons/EXTopIconBtn.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"
#include "tradehall/margin/EXLeverLoanListVC.hpp"
#include "tradehall/margin/EXLeverageAlertView.hpp"
#include "tradehall/margin/EXLeverageAssetsListVc.hpp"
#include "tradehall/margin/EXLeverageCoinSearchVc.hpp"
#include "tradehall/margin/EXLeverageJournalVc.hpp"
#include "tradehall/margin/EXLeverageTransferRecordVc.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey {

namespace {

// Gives the top controller of the navigation stack as a T, or null when there is no delegate, no
// navigation controller yet, or another kind of screen on top. Callers wait for it to become
// non-null after a tap, since the push may not have happened yet when the tap returns.
template <typename T>
std::shared_ptr<T> marginFront(const Tradehall::Application& app) {
    auto delegate = app.delegate();
    if (!delegate || !delegate->navController) return nullptr;
    return std::dynamic_pointer_cast<T>(delegate->navController->topViewController());
}

std::string marginRecordParam(const boost::json::value& params, const char* key) {
    const auto* found = params.as_object().if_contains(key);
    return found && found->is_string() ? std::string(found->as_string()) : std::string("<none>");
}

// Built on the first call and kept for the run, so the returned reference stays valid in each
// test.
const std::string& demoUser() {
    static const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    return demo;
}

}  // namespace

// On the assets tab's margin page a person taps Transfer: the agreement is
// asked first; the start button does nothing until the box is ticked, then
// it opens the pair search. The next tap goes straight on.
TEST_F(Journey, TheMarginAgreementIsAcceptedOnceFromTheMarginAssetPage) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    // A failed ASSERT inside a helper returns from that helper alone. Without this check the test
    // would carry on logged out and fail later with a misleading message.
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    tap("Margin");
    ASSERT_TRUE(showsSoon("Margin account value", 5, true)) << screen();
    ASSERT_TRUE(showsSoon("BTC/USDT", 5)) << screen();
    look();
    // Picks the toolbar by its first action, borrow, so that another toolbar on screen cannot be
    // taken for the margin page's.
    auto bar = onScreen<Tradehall::EXAssetToolBar>([](const Tradehall::EXAssetToolBar& b) {
        return !b.toolbarItems.empty() && b.toolbarItems.front().action == Tradehall::EXAssetToolBarAction::borrow;
    });
    ASSERT_TRUE(bar) << screen();
    // The buttons are reached by index below, and operator[] checks no bounds: 0 is borrow, 1
    // transfer, 2 the journal.
    ASSERT_EQ(bar->iconBtnsContainer.size(), 3u);
    // Taken before the tap, so that an equal count later proves the unticked start button pushed
    // nothing.
    const auto depth = app->delegate()->navController->viewControllers().size();

    tap(*bar->iconBtnsContainer[1]);
    ASSERT_TRUE(showsSoon("I have read and agree", 3)) << screen();
    EXPECT_TRUE(shows("Before trading on margin, please read the Margin Trading Agreement.")) << screen();
    look();
    tap("Start trading");
    // Nothing happening cannot be waited for, so a wrongly opened screen gets a second to appear
    // before the checks.
    settle(1);
    EXPECT_TRUE(shows("I have read and agree")) << "no tick, no start:\n" << screen();
    EXPECT_EQ(app->delegate()->navController->viewControllers().size(), depth);
    tap("I have read and agree");
    tap("Start trading");
    ASSERT_TRUE(waitUntil([&] { return marginFront<Tradehall::EXLeverageCoinSearchVc>(*app) != nullptr; }, 3))
        << screen();
    EXPECT_TRUE(marginFront<Tradehall::EXLeverageCoinSearchVc>(*app)->isfromAsset);
    EXPECT_FALSE(shows("I have read and agree"));
    back();
    ASSERT_TRUE(showsSoon("BTC/USDT", 5)) << screen();

    // The borrow button this time, not transfer: the agreement accepted through one holds for the
    // other too.
    tap(*bar->iconBtnsContainer[0]);
    ASSERT_TRUE(waitUntil([&] { return marginFront<Tradehall::EXLeverageCoinSearchVc>(*app) != nullptr; }, 3))
        << screen();
    EXPECT_FALSE(shows("I have read and agree")) << "asked once only:\n" << screen();
}

// With one open loan and 25 repaid ones on BTC/USDT, a person opens the
// loan records from the borrow screen, swipes nothing but taps the history
// title, pages past the first 20 and opens a loan's repayments.
TEST_F(Journey, TheLoanRecordsPageTheirHistoryAndOpenARepaymentDetail) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    auto& margin = exchange().margin().margin();
    (void)margin.account(demoUser(), "btcusdt");
    exchange().assets().margin(demoUser());
    // Loan i is 100 + i and is repaid with 200 + i, from 100 repaid with 200 up to 124 repaid with
    // 224. The spare 100 covers the interest, so the loan closes without the test working out what
    // is owed. Each is repaid before the next is taken, which keeps the debt small throughout.
    for (int i = 0; i < 25; ++i) {
        const auto loan = margin.borrow(demoUser(), "btcusdt", "USDT", std::to_string(100 + i));
        ASSERT_EQ(loan.refusal, ExchangeSim::Margin::Refusal::none);
        ASSERT_EQ(margin.repay(demoUser(), loan.loan.id, std::to_string(200 + i)), ExchangeSim::Margin::Refusal::none);
    }
    // The one loan left open. Its amount lies outside the 100 to 124 of the repaid ones, so
    // 777.00000000 on screen can only be this loan.
    ASSERT_EQ(margin.borrow(demoUser(), "btcusdt", "USDT", "777").refusal, ExchangeSim::Margin::Refusal::none);

    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    tap("Margin");
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    tap("Borrow/Repay");
    auto panel = onScreen<Tradehall::EXLeverDropDownPanel>();
    ASSERT_TRUE(panel) << screen();
    tap(*panel->borrowBtn);
    ASSERT_TRUE(showsSoon("Loan records", 5)) << screen();
    // The borrow form's rate reads as the borrowings' do: a percentage.
    ASSERT_TRUE(showsSoon("Interest rate", 5)) << screen();
    // The rate has no name to search by, so it is found by place: a text whose vertical middle is
    // within 2 points of the label's. With no such text the string stays empty and the percent
    // check fails.
    const auto rateRow = find("Interest rate").front().frame;
    std::string rate;
    for (const auto& shown : shown())
        if (std::abs(shown.frame.midY() - rateRow.midY()) < 2 && shown.text != "Interest rate") rate = shown.text;
    EXPECT_TRUE(rate.ends_with('%')) << "the rate reads \"" << rate << "\"\n" << screen();
    tap("Loan records");
    ASSERT_TRUE(waitUntil([&] { return marginFront<Tradehall::EXLeverLoanListVC>(*app) != nullptr; }, 3)) << screen();
    ASSERT_TRUE(showsSoon("777.00000000", 5)) << screen();
    EXPECT_FALSE(shows("Pair")) << screen();
    const auto current = received("lever/borrow/new");
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(marginRecordParam(current.back().params, "symbol"), "BTCUSDT");
    EXPECT_EQ(marginRecordParam(current.back().params, "pageSize"), "100");
    look();

    auto records = marginFront<Tradehall::EXLeverLoanListVC>(*app);
    tap(*records->pageTitleView->historyBtn);
    // 20 rows is one full page, as the page size asked for below; the 5 other repaid loans must
    // wait for the footer.
    ASSERT_TRUE(waitUntil([&] { return records->historyVc->rows().size() == 20; }, 5)) << screen();
    EXPECT_EQ(records->currentIdx, 1);
    // The counter holds the page to ask for next, not the one shown: 2 after the first load, 3
    // after the second, whose request carries page 2.
    EXPECT_EQ(records->historyVc->pages.page, 2);
    // The chosen title is drawn larger, which shows that the tap moved the title as well as the
    // page index.
    EXPECT_GT(records->pageTitleView->historyBtn->titleLabel()->font()->pointSize(),
              records->pageTitleView->currentBtn->titleLabel()->font()->pointSize());
    ASSERT_TRUE(showsSoon("Repaid", 5)) << screen();
    // A loan is of a coin, and its rows say so.
    EXPECT_FALSE(shows("Pair")) << screen();
    look();

    // Starts the footer's load directly, so the test does not depend on how far a drag scrolls 20
    // rows.
    auto footer = refresh::footer(*records->historyVc->tableView);
    ASSERT_TRUE(footer);
    footer->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return records->historyVc->rows().size() == 25; }, 5)) << screen();
    EXPECT_EQ(records->historyVc->pages.page, 3);
    const auto history = received("lever/borrow/history");
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(marginRecordParam(history.back().params, "page"), "2");
    EXPECT_EQ(marginRecordParam(history.back().params, "pageSize"), "20");

    // The tap below may land on whichever repaid row is showing, so the detail's id is checked
    // against the whole set instead of one fixed loan.
    std::set<std::string> finished;
    for (const auto& row : records->historyVc->rows()) finished.insert(row->id);
    tap("Repaid");
    ASSERT_TRUE(waitUntil([&] { return marginFront<Tradehall::EXBorrowRecordDetailVc>(*app) != nullptr; }, 3))
        << screen();
    ASSERT_TRUE(showsSoon("Repayment detail", 5)) << screen();
    const auto detail = marginFront<Tradehall::EXBorrowRecordDetailVc>(*app);
    EXPECT_TRUE(finished.count(detail->id)) << detail->id;
    const auto asked = received("lever/return/info");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(marginRecordParam(asked.back().params, "id"), detail->id);
    // The title shows before the reply is in; the rows arrive with it.
    ASSERT_TRUE(waitUntil([&] { return !marginFront<Tradehall::EXBorrowRecordDetailVc>(*app)->pages.rows.empty(); }, 5))
        << screen();
    look();
}

// A person pages the margin journal: current borrowings of all pairs first,
// then, chosen in the filter, the transfers; and the risk bar on the margin
// tab takes another step when the market moves the account's risk.
TEST_F(Journey, TheMarginJournalShowsEachKindAndAPriceMoveStepsTheRiskDial) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    auto& margin = exchange().margin().margin();
    (void)margin.account(demoUser(), "btcusdt");
    exchange().assets().margin(demoUser());
    ASSERT_EQ(margin.borrow(demoUser(), "btcusdt", "USDT", "1000").refusal, ExchangeSim::Margin::Refusal::none);

    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    tap("Margin");
    ASSERT_TRUE(showsSoon("BTC/USDT", 5)) << screen();
    auto bar = onScreen<Tradehall::EXAssetToolBar>([](const Tradehall::EXAssetToolBar& b) {
        return !b.toolbarItems.empty() && b.toolbarItems.front().action == Tradehall::EXAssetToolBarAction::borrow;
    });
    ASSERT_TRUE(bar) << screen();
    tap(*bar->iconBtnsContainer[2]);
    ASSERT_TRUE(waitUntil([&] { return marginFront<Tradehall::EXLeverageJournalVc>(*app) != nullptr; }, 3)) << screen();
    auto journal = marginFront<Tradehall::EXLeverageJournalVc>(*app);
    // Exactly the loan made above, the only one open on the account.
    ASSERT_TRUE(waitUntil([&] { return journal->currentModelsArr.size() == 1; }, 5)) << screen();
    ASSERT_TRUE(showsSoon("1000.00000000", 5)) << screen();
    const auto first = received("lever/borrow/new");
    ASSERT_FALSE(first.empty());
    // An empty symbol asks for the loans of all pairs, unlike the loan records opened from the
    // borrow screen, which send BTCUSDT.
    EXPECT_EQ(marginRecordParam(first.back().params, "symbol"), "");
    EXPECT_EQ(marginRecordParam(first.back().params, "pageSize"), "100");
    auto footer = refresh::footer(*journal->tableView);
    ASSERT_TRUE(footer);
    EXPECT_TRUE(footer->isHidden()) << "current borrowings are one page";
    look();

    // The kind "Records" (transfers) from the filter panel.
    ASSERT_FALSE(journal->navigation()->rightItems().empty());
    tap(*journal->navigation()->rightItems().front());
    ASSERT_TRUE(showsSoon("All pairs", 3)) << screen();
    look();
    // Makes received() start afresh, so the wait below is met by a request that the filter caused.
    mark();
    tap("Records");
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("lever/finance/transfer/list").empty(); }, 5)) << screen();
    EXPECT_EQ(journal->type, "3");
    const auto transfers = received("lever/finance/transfer/list");
    EXPECT_EQ(marginRecordParam(transfers.back().params, "coinSymbol"), "");
    EXPECT_EQ(marginRecordParam(transfers.back().params, "transactionType"), "");
    EXPECT_EQ(marginRecordParam(transfers.back().params, "pageSize"), "<none>");
    ASSERT_TRUE(waitUntil([&] { return journal->page == 2; }, 5)) << screen();
    // The same footer that was hidden for current borrowings comes back, because transfers are
    // paged.
    EXPECT_FALSE(footer->isHidden());
    footer->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return journal->page == 3; }, 5)) << screen();
    EXPECT_FALSE(footer->isRefreshing());
    back();

    // The margin tab's risk dial steps with the market: a USDT loan sized to
    // leave the account at 160% risk, then the price of its BTC halving.
    const auto account = margin.account(demoUser(), "btcusdt");
    const double price = std::stod(account.price.toString());
    // The account's worth in USDT: its free USDT plus its free BTC at the account's own price.
    const double held =
        std::stod(account.quote.available.toString()) + std::stod(account.base.available.toString()) * price;
    const double owed = std::stod(account.quote.borrowed.add(account.quote.interest).toString());
    char amount[32];
    // A loan of x adds x to both sides, so (held + x) / (owed + x) = 1.6 gives x = (held - 1.6 *
    // owed) / 0.6. With 3000 USDT, 0.5 BTC at a price of 60000 and 1000.5 owed, held is 33000 and
    // x is 52332: 85332 / 53332.5 = 1.6. Halving the price then takes 15000 off what is held, and
    // the rate falls to about 132%.
    std::snprintf(amount, sizeof amount, "%.2f", (held - 1.6 * owed) / 0.6);
    ASSERT_EQ(margin.borrow(demoUser(), "btcusdt", "USDT", amount).refusal, ExchangeSim::Margin::Refusal::none)
        << amount;
    // Asks the app's own model for the step, so the expected dial follows its thresholds and none
    // are repeated here.
    const auto stepOf = [](const std::string& rate) {
        Tradehall::EXLeverFinanceBalanceModel model;
        model.riskRate = rate;
        return model.riskStep();
    };
    // Read after the new loan and before the price moves, since both change the rate.
    const int stepBefore = stepOf(margin.account(demoUser(), "btcusdt").riskRate);

    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    tap("Margin");
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    const auto openPanel = [&] {
        tap("Borrow/Repay");
        return onScreen<Tradehall::EXLeverDropDownPanel>();
    };
    ASSERT_TRUE(waitUntil([&] { return !received("lever/finance/symbol/balance").empty(); }, 8)) << screen();
    settle(1);
    auto panel = openPanel();
    ASSERT_TRUE(panel) << screen();
    // A copy of the name, because panel is pointed at the newly opened one before the two are
    // compared.
    const std::string dialBefore = panel->panelBg->dialName;
    EXPECT_EQ(dialBefore, "coins_pointer" + std::to_string(stepBefore));
    // Puts the panel away, so that the later tap on Borrow/Repay opens it anew with the new risk.
    tapAt({187, 760});
    settle(1);

    char moved[32];
    std::snprintf(moved, sizeof moved, "%.2f", price * 0.5);
    exchange().spot().market()->addDeal("btcusdt", "sell", moved, "1");
    // The deal is at half the price, but the market may move on by itself; anything under 0.6 of
    // the old price counts as the drop having reached the account.
    ASSERT_TRUE(
        waitUntil([&] { return std::stod(margin.account(demoUser(), "btcusdt").price.toString()) < price * 0.6; }, 10))
        << "the market never moved";
    const int stepAfter = stepOf(margin.account(demoUser(), "btcusdt").riskRate);
    // If both rates fell on one step, the dial could stand still and the checks below would prove
    // nothing.
    ASSERT_NE(stepAfter, stepBefore) << margin.account(demoUser(), "btcusdt").riskRate;
    // The next poll brings the new risk; the panel opened after it shows its step.
    mark();
    ASSERT_TRUE(waitUntil([&] { return !received("lever/finance/symbol/balance").empty(); }, 8)) << screen();
    settle(1);
    panel = openPanel();
    ASSERT_TRUE(panel) << screen();
    EXPECT_EQ(panel->panelBg->dialName, "coins_pointer" + std::to_string(stepAfter));
    EXPECT_NE(panel->panelBg->dialName, dialBefore);
}

// A person moves USDT from spot into the BTC/USDT margin account, opens
// the transfer screen's records, sees the transfer there and filters the
// other direction, which the exchange is asked for as "2".
TEST_F(Journey, ATransferIntoMarginShowsInItsTransferRecords) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    exchange().assets().margin(demoUser());
    tap("Assets");
    ASSERT_TRUE(showsSoon("USDT")) << screen();
    tap("Transfer");
    ASSERT_TRUE(showsSoon("Spot account", 3)) << screen();
    // Of the selectors on the transfer screen, the one that takes taps is where the other account
    // is chosen.
    auto to = onScreen<Tradehall::EXAccountTransferSelectorView>(
        [](const Tradehall::EXAccountTransferSelectorView& v) { return v.enableTap; });
    ASSERT_TRUE(to) << screen();
    tap(*to);
    ASSERT_TRUE(showsSoon("Margin account", 2)) << screen();
    tap("Margin account");
    margin::acceptTheAgreement(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("BTC/USDT", 2)) << screen();
    tap("BTC/USDT");
    ASSERT_TRUE(showsFieldSoon("Enter the amount to transfer")) << screen();
    fill("Enter the amount to transfer", "0.01");
    mark();
    // "Transfer" can stand on the screen more than once, for instance as a title, so the lowest
    // match is tapped as the confirm button.
    const auto confirm = find("Transfer");
    ASSERT_FALSE(confirm.empty()) << screen();
    tap(*std::max_element(confirm.begin(), confirm.end(), [](const Shown& a, const Shown& b) {
             return a.frame.minY() < b.frame.minY();
         })->view);
    ASSERT_TRUE(waitUntil([&] { return !received("lever/finance/transfer").empty(); }, 5)) << screen();
    const auto sent = received("lever/finance/transfer");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(marginRecordParam(sent.front().params, "amount"), "0.01");
    EXPECT_EQ(marginRecordParam(sent.front().params, "symbol"), "BTCUSDT");
    // Kept from the request itself, so the records can be checked to ask for the same coin that
    // was moved.
    const std::string coin = marginRecordParam(sent.front().params, "coinSymbol");
    ASSERT_TRUE(showsSoon("Transfer complete. Start trading now?", 5)) << screen();
    // Escape answers the question as its "Close" does, and the transfer screen stays.
    back();
    settle(1);
    EXPECT_FALSE(shows("Transfer complete. Start trading now?")) << screen();
    EXPECT_TRUE(shows("Records")) << screen();

    tap("Records");
    ASSERT_TRUE(waitUntil([&] { return marginFront<Tradehall::EXLeverageTransferRecordVc>(*app) != nullptr; }, 3))
        << screen();
    auto records = marginFront<Tradehall::EXLeverageTransferRecordVc>(*app);
    ASSERT_TRUE(waitUntil([&] { return !records->pages.rows.empty(); }, 5)) << screen();
    ASSERT_TRUE(showsSoon("Spot to margin", 3)) << screen();
    EXPECT_TRUE(shows("0.01000000")) << screen();
    // Not const, as it is filled again once the filter has been applied.
    auto asked = received("lever/finance/transfer/list");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(marginRecordParam(asked.back().params, "symbol"), "BTCUSDT");
    EXPECT_EQ(marginRecordParam(asked.back().params, "coinSymbol"), coin);
    EXPECT_EQ(marginRecordParam(asked.back().params, "transactionType"), "");
    EXPECT_EQ(marginRecordParam(asked.back().params, "pageSize"), "<none>");
    EXPECT_EQ(records->pages.page, 2);
    look();

    ASSERT_FALSE(records->navigation()->rightItems().empty());
    tap(*records->navigation()->rightItems().front());
    ASSERT_TRUE(showsSoon("Margin to spot", 3)) << screen();
    look();
    mark();
    tap("Margin to spot");
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("lever/finance/transfer/list").empty(); }, 5)) << screen();
    asked = received("lever/finance/transfer/list");
    EXPECT_EQ(marginRecordParam(asked.back().params, "transactionType"), "2");
    EXPECT_EQ(marginRecordParam(asked.back().params, "page"), "1");
    // The page was already 2 before the filter, so the empty rows are what show that the new reply
    // is in. Page 2 again, not 3, shows that the list started over from page 1 instead of loading
    // on.
    ASSERT_TRUE(waitUntil([&] { return records->pages.rows.empty() && records->pages.page == 2; }, 5)) << screen();
    EXPECT_FALSE(shows("Spot to margin")) << screen();
}

}  // namespace journey
