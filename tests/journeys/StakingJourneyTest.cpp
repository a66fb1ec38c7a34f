#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/staking/Staking.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/StakingSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/staking/EXPosAmounts.hpp"
#include "tradehall/staking/EXPosHistoryVC.hpp"
#include "tradehall/staking/EXPosHomeProListView.hpp"
#include "tradehall/staking/EXPosHomeVC.hpp"
#include "tradehall/staking/EXPosIncomeVC.hpp"
#include "tradehall/staking/EXPosPorjectDescVC.hpp"
#include "tradehall/staking/EXPosPositionDetailVC.hpp"
#include "tradehall/staking/EXPosProtocolDetailVC.hpp"

namespace journey {

namespace {

using namespace Tradehall;

std::vector<std::int64_t> stakingIds(const std::optional<std::vector<EXPosHomeProjectEntity>>& rows) {
    std::vector<std::int64_t> out;
    if (rows)
        for (const auto& row : *rows) out.push_back(row.id);
    return out;
}

// The day `offset` days from today on the program's clock, as the exchange writes days.
std::string stakingToday(int offset = 0) {
    using namespace std::chrono;
    const auto now = sys_days{days{static_cast<int>(std::floor(platform::RunLoop::wallTime() / 86400)) + offset}};
    const year_month_day date{now};
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return out;
}

class StakingJourney : public ContractJourney {
protected:
    std::shared_ptr<EXPosHomeVC> openStakingHome() { return journey::openStakingHome(*this); }

    std::shared_ptr<EXPosHomeProListView> shownPage(const EXPosHomeVC& home) const {
        const auto index = static_cast<std::size_t>(const_cast<EXPosHomeVC&>(home).categoryView()->selectedIndex());
        return index < home.listViews.size() ? home.listViews[index] : nullptr;
    }

    // Pulls a list past its end, as a finger does, and lets the page come.
    void pullUp(platform::UITableView& table) {
        auto footer = refresh::footer(table);
        ASSERT_TRUE(footer);
        footer->beginRefreshing();
        settle(1.5);
    }
};

}  // namespace

// The account page's staking link opens the staking home: the categories
// after "All", every project on the first page, a category's own projects
// on its page (whole serials: "12" is not under "1" or "2"), and the state
// filter narrowing a page.
TEST_F(StakingJourney, TheHomeListsItsCategoriesAndFiltersAPageByState) {
    auto home = openStakingHome();
    ASSERT_TRUE(home) << screen();
    EXPECT_EQ(home->titles, (std::vector<std::string>{"All", "Flexible", "Fixed term", "New users"}));
    const auto lists = received("increment/project_list");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(sentParam(lists[0], "configType"), "");
    EXPECT_EQ(sentParam(lists[0], "status"), "");
    EXPECT_EQ(stakingIds(home->listViews[0]->dataSource),
              (std::vector<std::int64_t>{101, 102, 103, 104, 201, 202, 203}));
    EXPECT_TRUE(shows("USDT 30-day lock")) << screen();
    EXPECT_TRUE(shows("10.0%")) << screen();
    EXPECT_TRUE(shows("Records")) << screen();

    tap("New users");
    settle(1);
    ASSERT_EQ(home->categoryView()->selectedIndex(), 3);
    auto page = shownPage(*home);
    ASSERT_TRUE(page);
    EXPECT_EQ(stakingIds(page->dataSource), (std::vector<std::int64_t>{102, 104, 202}));
    EXPECT_TRUE(shows("BTC flexible savings")) << screen();
    // The back-swipe belongs to the "All" page, and comes back for the screens on top.
    EXPECT_FALSE(home->navigationController()->interactivePopGestureEnabled);

    tap(*page->FitterButton);
    ASSERT_TRUE(showsSoon("Not started")) << screen();
    tap("Not started");
    settle(1);
    EXPECT_EQ(stakingIds(page->dataSource), (std::vector<std::int64_t>{102, 202}));
    EXPECT_EQ(page->FitterButton->titleLabel()->text(), "Not started");
    tap(*page->FitterButton);
    ASSERT_TRUE(showsSoon("Ended")) << screen();
    tap("Ended");
    settle(1);
    EXPECT_EQ(stakingIds(page->dataSource), (std::vector<std::int64_t>{104}));
    // The other kind shows only under "All".
    tap("USDT 7-day lock");
    ASSERT_TRUE(frontSoon<EXPosProtocolDetailVC>()) << screen();
    EXPECT_TRUE(home->navigationController()->interactivePopGestureEnabled);
    back();
    ASSERT_TRUE(frontSoon<EXPosHomeVC>()) << screen();
    EXPECT_FALSE(home->navigationController()->interactivePopGestureEnabled);
    tap("All");
    settle(1);
    EXPECT_EQ(home->categoryView()->selectedIndex(), 0);
    EXPECT_TRUE(home->navigationController()->interactivePopGestureEnabled);
}

// The home as a person looks at it: each project row says what its figures
// are (the yearly rate, and the lock days of a lock), and the pages scrolled
// up pass under an opaque bar rather than through the back arrow.
TEST_F(StakingJourney, TheHomeRowsNameTheirFiguresAndScrollUnderTheBar) {
    auto home = openStakingHome();
    ASSERT_TRUE(home) << screen();
    auto lock = onScreen<EXPosProtocolCell>(
        [](const EXPosProtocolCell& cell) { return cell.date->text() == "USDT 30-day lock"; });
    ASSERT_TRUE(lock) << screen();
    const auto frameOf = [&](const platform::UIView& v) { return frameOnScreen(v); };
    const auto rowTexts = [&](const platform::UIView& row) {
        std::vector<std::string> texts;
        for (const auto& s : shown())
            if (frameOf(row).contains({s.frame.midX(), s.frame.midY()})) texts.push_back(s.text);
        return texts;
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    auto texts = rowTexts(*lock);
    EXPECT_TRUE(has(texts, "Yearly rate")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(has(texts, "Lock days")) << ::testing::PrintToString(texts);
    look();

    // The bar's band between the back arrow and the records button, before
    // and after the page moves up under it: the same pixels.
    const auto bar = frameOnScreen(*home->navCustomView());
    const auto band = [&] {
        const auto pic = picture(1);
        std::vector<std::uint32_t> pixels;
        const int y = static_cast<int>(bar.maxY() - 6);
        for (int x = 60; x < 250; ++x) pixels.push_back(pic.at(x, y));
        return pixels;
    };
    const auto still = band();
    drag({187, 600}, {187, 250}, 0.5);
    settle(1);
    EXPECT_TRUE(band() == still) << "the page shows through the bar";
    // Scrolled up, the savings rows are in sight: their rate is named too.
    auto flexible = onScreen<EXPosPositionCell>([&](const EXPosPositionCell& cell) {
        const auto f = frameOf(cell);
        return !cell.date->text().empty() && f.minY() > bar.maxY() && f.maxY() < 800;
    });
    ASSERT_TRUE(flexible) << screen();
    EXPECT_TRUE(has(rowTexts(*flexible), "Yearly rate")) << ::testing::PrintToString(rowTexts(*flexible));
    look();
}

// A project that opens in five seconds counts down on the clock and switches
// to buying; a buying project takes an amount that survives the row
// scrolling away, and an application sent once locks it at the exchange
// from the spot balance, after which the detail reloads.
TEST_F(StakingJourney, ACountdownOpensAProjectAndAnApplicationLocksTheCoinOnce) {
    auto home = openStakingHome();
    ASSERT_TRUE(home) << screen();
    tap("BTC 60-day lock");
    auto opening = frontSoon<EXPosProtocolDetailVC>();
    ASSERT_TRUE(opening) << screen();
    ASSERT_TRUE(waitUntil([&] { return opening->enity.name == "BTC 60-day lock"; })) << screen();
    EXPECT_EQ(sentParam(received("increment/project_info").back(), "id"), "102");
    EXPECT_TRUE(opening->countingDown());
    EXPECT_EQ(opening->detailView->dataSouce.size(), 5u);
    settle(4);
    EXPECT_EQ(opening->detailView->dataSouce.size(), 5u);
    settle(2.5);
    EXPECT_FALSE(opening->countingDown());
    EXPECT_EQ(opening->enity.activeStatus, 1);
    EXPECT_GT(opening->detailView->dataSouce.size(), 5u);
    EXPECT_TRUE(shows("Locked")) << screen();
    back();
    ASSERT_TRUE(frontSoon<EXPosHomeVC>());

    const auto spotBefore = exchange().staking().spotAvailable(kStakingDemo, "USDT");
    tap("USDT 30-day lock");
    auto detail = frontSoon<EXPosProtocolDetailVC>();
    ASSERT_TRUE(detail) << screen();
    // Buying today: the lock starts today and ends thirty days on, not in the past.
    ASSERT_TRUE(showsSoon(stakingToday())) << screen();
    EXPECT_TRUE(shows(stakingToday(30))) << screen();
    EXPECT_EQ(detail->enity.stime, stakingToday());
    ASSERT_TRUE(showsFieldSoon("Amount to lock")) << screen();
    fill("Amount to lock", "150.50");
    settle(0.5);
    EXPECT_TRUE(shows(expectedIncome(detail->enity, 150.5))) << screen();
    // Down to the rules and back: the row is handed out again and keeps the amount.
    const auto table = detail->detailView->tableView;
    const platform::CGPoint middle{187, 600};
    drag(middle, {187, 150});
    drag(middle, {187, 150});
    settle(1);
    ASSERT_TRUE(showsSoon("I have read and agree to the staking rules")) << screen();
    EXPECT_FALSE(onScreen<EXPosCalculationCell>()) << "the amount row is still on screen";
    drag({187, 200}, {187, 700});
    drag({187, 200}, {187, 700});
    settle(1);
    ASSERT_TRUE(showsFieldSoon("Amount to lock")) << screen();
    auto field = onScreen<platform::UITextField>([](const platform::UITextField& f) { return f.text() == "150.50"; });
    EXPECT_TRUE(field) << "the typed amount is gone: " << screen();

    drag(middle, {187, 150});
    drag(middle, {187, 150});
    settle(1);
    tap("I have read and agree to the staking rules");
    auto footer = detail->detailView->footer();
    ASSERT_TRUE(footer);
    ASSERT_TRUE(footer->agreeButton->isEnabled()) << screen();
    mark();
    // An impatient second press while the first is out sends nothing more.
    exchange().script({.path = "increment/project/apply", .delay = 0.3});
    tapTwice(*footer->agreeButton, 0.05);
    ASSERT_TRUE(showsSoon("Your application has been received. The coins are locked until the lock period ends."))
        << screen();
    const auto applied = received("increment/project/apply");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(sentParam(applied[0], "amount"), "150.50");
    EXPECT_EQ(sentParam(applied[0], "projectId"), "101");
    EXPECT_EQ(exchange().staking().holding(kStakingDemo, 101).amount.toString(), "150.5");
    EXPECT_EQ(spotBefore.subtract(exchange().staking().spotAvailable(kStakingDemo, "USDT")).toString(), "150.5");
    ASSERT_TRUE(waitUntil([&] { return !received("increment/project_info").empty(); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return detail->enity.totalAmount == 150.5; })) << screen();
    tap("I know");
    settle(1);
    exchange().resetFaults();
    // The amount went in: the field is empty, and the estimate is that of what
    // is locked now, with nothing typed on top.
    drag({187, 200}, {187, 700});
    drag({187, 200}, {187, 700});
    settle(1);
    ASSERT_TRUE(showsFieldSoon("Amount to lock")) << screen();
    auto emptied = onScreen<platform::UITextField>(
        [](const platform::UITextField& f) { return f.placeholder() == "Amount to lock"; });
    ASSERT_TRUE(emptied) << screen();
    EXPECT_EQ(emptied->text(), "");
    EXPECT_TRUE(shows(expectedIncome(detail->enity, 0))) << screen();
    EXPECT_FALSE(shows(expectedIncome(detail->enity, 150.5))) << "the typed amount is still counted\n" << screen();

    // An application whose answer never comes: the screen says so, the
    // figures are fetched again, and what was typed stays for another go.
    drag({187, 200}, {187, 700});
    drag({187, 200}, {187, 700});
    ASSERT_TRUE(showsFieldSoon("Amount to lock")) << screen();
    fill("Amount to lock", "100");
    drag(middle, {187, 150});
    drag(middle, {187, 150});
    settle(1);
    tap("I have read and agree to the staking rules");
    footer = detail->detailView->footer();
    ASSERT_TRUE(footer && footer->agreeButton->isEnabled()) << screen();
    exchange().script({.path = "increment/project/apply", .dropReply = true});
    mark();
    tap(*footer->agreeButton);
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText)) << screen();
    ASSERT_TRUE(waitUntil([&] { return detail->enity.totalAmount == 250.5; })) << screen();
    EXPECT_EQ(received("increment/project/apply").size(), 1u);
    EXPECT_EQ(exchange().staking().holding(kStakingDemo, 101).amount.toString(), "250.5");
    EXPECT_EQ(detail->applyState->amount, "100");
    EXPECT_FALSE(detail->applyState->applying());
    // The message's time on screen ends.
    settle(4);
}

// A position project shows its earnings and latest income; its header opens
// the whole income list and its head the description; the records button
// opens the position history, which pages to its end and is filtered by
// kind, coin and dates.
TEST_F(StakingJourney, APositionOpensItsIncomeDescriptionAndAFilteredHistory) {
    auto home = openStakingHome();
    ASSERT_TRUE(home) << screen();
    tap("Flexible");
    settle(1);
    ASSERT_TRUE(showsSoon("USDT flexible savings")) << screen();
    tap("USDT flexible savings");
    auto position = frontSoon<EXPosPositionDetailVC>();
    ASSERT_TRUE(position) << screen();
    ASSERT_TRUE(waitUntil([&] { return !position->detailView->dataSouce.empty(); })) << screen();
    // Four fixed rows, the earnings header, the income heading and five entries.
    EXPECT_EQ(position->detailView->dataSouce.size(), 11u);
    EXPECT_TRUE(shows("My earnings")) << screen();

    tap("Project details");
    auto desc = frontSoon<EXPosPorjectDescVC>();
    ASSERT_TRUE(desc) << screen();
    EXPECT_TRUE(shows("Hold USDT and earn daily income at the yearly rate shown. No lock period.")) << screen();
    EXPECT_TRUE(shows("USDT flexible savings")) << screen();
    back();
    ASSERT_TRUE(frontSoon<EXPosPositionDetailVC>());

    auto header = onScreen<EXPosHeaderCell>([](const EXPosHeaderCell& cell) { return !cell.actionButton->isHidden(); });
    ASSERT_TRUE(header) << screen();
    tap(*header->actionButton);
    auto income = frontSoon<EXPosIncomeVC>();
    ASSERT_TRUE(income) << screen();
    EXPECT_EQ(income->dataSouce.size(), 26u);
    EXPECT_TRUE(shows("Amount earned")) << screen();
    // Income is paid up to today, whatever day it is.
    EXPECT_TRUE(shows(stakingToday())) << screen();
    back();
    ASSERT_TRUE(frontSoon<EXPosPositionDetailVC>());

    mark();
    tap("Records");
    auto history = frontSoon<EXPosHistoryVC>();
    ASSERT_TRUE(history) << screen();
    ASSERT_TRUE(waitUntil([&] { return history->dataSoucePostion.size() == 10; })) << screen();
    EXPECT_EQ(history->postInfoType, "1");
    EXPECT_TRUE(shows("Principal")) << screen();
    pullUp(*history->tableView);
    EXPECT_EQ(history->dataSoucePostion.size(), 20u);
    pullUp(*history->tableView);
    EXPECT_EQ(history->dataSoucePostion.size(), 25u);
    pullUp(*history->tableView);
    EXPECT_EQ(refresh::footer(*history->tableView)->state(), refresh::RefreshState::noMoreData);
    const auto pages = received("increment/my_pos");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(sentParam(pages[2], "page"), "3");
    for (const char* key : {"pageSize", "projectType", "baseCoin", "strTime", "entTime"})
        EXPECT_NE(sentParam(pages[2], key), "<none>") << key;

    // The filter: the locked kind and a coin.
    tap(*history->navigation()->rightItems().back());
    ASSERT_TRUE(showsSoon("Locked staking")) << screen();
    // Escape closes the panel, as a tap beside it does, over the records it
    // filters: the screen beneath stays.
    back();
    ASSERT_TRUE(waitUntil([&] { return !shows("Locked staking"); })) << screen();
    EXPECT_EQ(frontSoon<EXPosHistoryVC>(), history) << screen();
    tap(*history->navigation()->rightItems().back());
    ASSERT_TRUE(showsSoon("Locked staking")) << screen();
    tap("Locked staking");
    fill("Enter a coin", "eth");
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return history->postInfoType == "3" && history->dataSouceProtocol.size() == 1; }))
        << screen();
    auto last = received("increment/my_pos").back();
    EXPECT_EQ(sentParam(last, "projectType"), "3");
    EXPECT_EQ(sentParam(last, "baseCoin"), "eth");
    EXPECT_EQ(sentParam(last, "page"), "1");
    settle(1);
    EXPECT_TRUE(shows("ETH")) << screen();
    EXPECT_TRUE(shows("Earning interest")) << screen();
    // A locked record's amount is one already locked, not one still to lock.
    EXPECT_TRUE(shows("Lock amount")) << screen();
    EXPECT_FALSE(shows("Amount to lock")) << screen();
    // A locked project's row opens its income.
    tap("ETH");
    auto rowIncome = frontSoon<EXPosIncomeVC>();
    ASSERT_TRUE(rowIncome) << screen();
    EXPECT_EQ(rowIncome->dataSouce.size(), 9u);
    back();
    ASSERT_TRUE(frontSoon<EXPosHistoryVC>());

    // Then a start date: the one the picker offers.
    tap(*history->navigation()->rightItems().back());
    ASSERT_TRUE(showsSoon("Locked staking")) << screen();
    tap(LanguageTools::getString("filter_date_start"));
    ASSERT_TRUE(showsSoon("Confirm")) << screen();
    tap("Confirm");
    settle(1);
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return sentParam(received("increment/my_pos").back(), "strTime") != ""; })) << screen();
    last = received("increment/my_pos").back();
    const auto from = sentParam(last, "strTime");
    EXPECT_EQ(from.size(), 10u) << from;
    settle(1);
    EXPECT_EQ(sentParam(last, "baseCoin"), "eth");
    EXPECT_EQ(history->dataSouceProtocol.size(),
              exchange().staking().history(kStakingDemo, "3", "eth", from, "", 1).rows.size());
}

}  // namespace journey
