#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "exchange-sim/core/Poison.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "exchange-sim/trade/SpotModel.hpp"
#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/journeys/FigureChecks.hpp"
#include "tests/journeys/FiguresJourney.hpp"
#include "tests/journeys/LoadChecks.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/steps/RedPacketSteps.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey {

namespace {

// Real seconds a debug build under load may take to write and read one
// reply of 100,000 poisoned rows.
constexpr double kLargeReplyRealSeconds = 90;
// Rows a table holds of its own beside a reply's (the task list's heading).
constexpr std::size_t kOwnRows = 2;

// The rows a table holds, over its sections.
std::size_t rowsOf(platform::UITableView& table) {
    std::size_t rows = 0;
    for (int s = 0; s < table.numberOfSections(); ++s) rows += static_cast<std::size_t>(table.numberOfRowsInSection(s));
    return rows;
}

// The program against an exchange whose every reply a hostile proxy rewrote:
// each figure no number, out of range or below zero (`Exchange::poison`),
// the lists left at their length.
class PoisonJourney : public FiguresJourney {
protected:
    // The most rows a table on screen holds.
    std::size_t mostRowsShown() const {
        std::size_t most = 0;
        std::vector<std::shared_ptr<platform::UITableView>> tables;
        for (const auto& window : platform::UIApplication::shared().windows()) collect(window, tables);
        for (const auto& table : tables) most = std::max(most, rowsOf(*table));
        return most;
    }
    // The rows a reply of the path may bring: the page its request asked
    // for, else the API table's bound.
    std::size_t capOf(const std::string& path) const {
        const auto asked = received(path);
        if (!asked.empty())
            if (const auto* params = asked.back().params.if_object())
                for (const char* key : {"pageSize", "limit"})
                    if (const auto* size = params->if_contains(key)) {
                        if (size->is_string()) return std::strtoull(size->as_string().c_str(), nullptr, 10);
                        if (size->is_int64()) return static_cast<std::size_t>(size->as_int64());
                    }
        return Keelbase::ApiTable::maxRowsAt(path);
    }

    // A buy of the logged-in account resting far below the market: an open
    // order for the poisoned list to grow from.
    void restABuy() {
        std::optional<std::string> account;
        for (const auto& request : received(""))
            if (!request.token.empty()) account = exchange().accounts().accountOfToken(request.token);
        ASSERT_TRUE(account) << "a request of the logged-in account reached the exchange";
        auto& spot = exchange().spot();
        std::vector<ExchangeSim::SpotModel::Deal> deals;
        const auto placed = spot.model().place(
            *account, {"btcusdt", "BUY", "1", Keelbase::Decimal::parse("1000"), Keelbase::Decimal::parse("0.01")},
            spot.levels("btcusdt"), deals);
        ASSERT_EQ(placed.refusal, ExchangeSim::SpotModel::Refusal::none);
    }

    // The figure checks, and no zero: every figure the exchange sent was none.
    void check(const std::string& where, double seconds = 3) {
        FiguresJourney::check(where, seconds);
        if (!poisoned) return;
        for (const auto& problem : zeroFigureProblems(shown())) ADD_FAILURE() << where << ": " << problem;
    }
    // Whether every reply is poisoned now (the market stream's frames aside).
    bool poisoned = false;

    // Logged in as the demo account from the assets tab, then every later reply poisoned.
    void logInThenPoison() {
        logInFromTheAssetsTab();
        ASSERT_FALSE(HasFatalFailure());
        exchange().poison({}, 0);
        poisoned = true;
    }
};

// One hostile value in every place of its kind, from the program's start.
struct OneHostileValue {
    const char* key;
    ExchangeSim::PoisonOptions how;
};

void PrintTo(const OneHostileValue& value, std::ostream* out) {
    *out << value.key;
}

std::vector<OneHostileValue> oneHostileValues() {
    const auto everyFigure = [](const char* value) {
        ExchangeSim::PoisonOptions how;
        how.rows = 0;
        how.figure = value;
        return how;
    };
    const auto everyCount = [](const char* count) {
        ExchangeSim::PoisonOptions how;
        how.rows = 0;
        how.precision = count;
        how.keepFigures = true;
        return how;
    };
    ExchangeSim::PoisonOptions wrongTypes;
    wrongTypes.rows = 0;
    wrongTypes.wrongTypes = true;
    return {
        {"figures1e400", everyFigure("\"1e400\"")},     {"figuresMinus1e400", everyFigure("\"-1e400\"")},
        {"figuresNaN", everyFigure("\"NaN\"")},         {"figuresInf", everyFigure("\"inf\"")},
        {"figuresHugeExponent", everyFigure("9e32767")}, {"precision50", everyCount("50")},
        {"precisionMinus1", everyCount("-1")},           {"precision1e400", everyCount("\"1e400\"")},
        {"precisionNotWhole", everyCount("2.5")},        {"wrongTypes", wrongTypes},
    };
}

// The program started again against replies whose every figure, or every
// count of places, is the same hostile value, or whose every value is of a
// wrong type: the tabs, a pair's detail, the spot form and the red-packet
// form show rows, placeholders or the failed load with its retry, and no
// figure that is none, no zero read from one and no price at 20 places.
class OneHostileValueRun : public PoisonJourney, public ::testing::WithParamInterface<OneHostileValue> {
protected:
    void checkLoaded(const std::string& where) {
        check(where);
        for (const auto& problem : loadedScreenProblems(gatherScreen(), LoadsAnswered::withReplies))
            ADD_FAILURE() << where << ": " << problem;
    }
};

TEST_P(OneHostileValueRun, EveryTabAndFormDrawsADoubleDashOrItsFailedLoad) {
    switchOnRedPacketsLoggedIn(*this);
    ASSERT_FALSE(HasFatalFailure());
    exchange().poison(GetParam().how);
    poisoned = true;
    // The envelope shows from the switch read before; its form reads the balance now.
    tapRedPacketEnvelope(*this, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Available", 5, true)) << screen();
    checkLoaded("red packet form");
    backToTabs();
    restartProgram(false);
    settle(3);
    tap("Home");
    checkLoaded("home");
    tap("Markets");
    settle(2);
    closeHints();
    if (shows("Spot")) tap("Spot");
    settle(2);
    closeHints();
    checkLoaded("markets");
    if (const auto pairs = find("BTC/USDT"); !pairs.empty()) {
        tap(*pairs.front().view);
        settle(2);
        closeHints();
        checkLoaded("market detail");
        backToTabs();
    }
    tap("Trade");
    checkLoaded("spot trade");
    tap("Assets");
    checkLoaded("assets");
}

INSTANTIATE_TEST_SUITE_P(Values, OneHostileValueRun, ::testing::ValuesIn(oneHostileValues()),
                         [](const ::testing::TestParamInfo<OneHostileValue>& info) { return std::string(info.param.key); });

// A screen the 100,000-row pass opens, and the list endpoints it is the one screen for.
struct ListScreen {
    const char* name;
    std::vector<std::string> paths;
    std::function<void()> open;
};

}  // namespace

// The tabs and the trading screens a person passes through: nothing on them
// is a figure that is no number, and no poisoned row is offered for trade.
TEST_F(PoisonJourney, TheTabsAndTradingScreensShowNoFigureThatIsNone) {
    logInThenPoison();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    check("home");
    tap("Markets");
    ASSERT_TRUE(showsSoon("Spot")) << screen();
    tap("Spot");
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    settle(2);
    closeHints();
    check("markets");
    tap("BTC/USDT");
    ASSERT_TRUE(showsSoon("Depth")) << screen();
    settle(2);
    closeHints();
    check("market detail");
    backToTabs();
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    check("spot trade");
    tap("Margin");
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    check("margin trade");
    tap("Borrow/Repay");
    auto panel = onScreen<Tradehall::EXLeverDropDownPanel>();
    ASSERT_TRUE(panel) << screen();
    check("margin panel", 1);
    tap(*panel->borrowBtn);
    ASSERT_TRUE(showsSoon("Borrow limit", 5)) << screen();
    check("borrow sheet");
    backToTabs();
    openContractsTab();
    check("futures tab");
    tap("Assets");
    check("assets");
}

// The assets tab and every account page on it, the P2P market and the
// grid tab, under the same poison.
TEST_F(PoisonJourney, TheAccountsP2PAndGridScreensShowNoFigureThatIsNone) {
    logInThenPoison();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    check("assets");
    auto assets = std::dynamic_pointer_cast<Tradehall::EXAssetsVc>(tabs()->selectedViewController());
    ASSERT_TRUE(assets) << screen();
    const auto titles = assets->segmentedTitles;
    ASSERT_FALSE(titles.empty());
    for (const auto& title : titles) {
        if (!shows(title)) continue;
        tap(title);
        check("assets: " + title);
    }
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    tap("P2P");
    auto home = frontSoon<Tradehall::EXOTCHomeContainerVc>();
    ASSERT_TRUE(home) << screen();
    check("P2P home");
    tap("Sell");
    check("P2P home, sell page");
    backToTabs();
    tap("Trade");
    ASSERT_TRUE(showsSoon("Grid")) << screen();
    tap("Grid");
    check("grid tab");
}

// The screens the account page opens (staking, card purchase, the task
// centre, the personal centre), and the red-packet form.
TEST_F(PoisonJourney, TheAccountPageScreensShowNoFigureThatIsNone) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    // The contracts tab itself asks for the account again on every visit;
    // its poisoned answer is the futures pass's. Here only what the link opens is.
    for (const std::string link : {"Staking", "Buy with card", "Task centre", "Profile"}) {
        exchange().resetFaults();
        poisoned = false;
        ASSERT_TRUE(followAccountPageLink(link, [&] {
            exchange().poison({}, 0);
            poisoned = true;
        })) << link;
        check(link, 4);
        backToTabs();
        ASSERT_FALSE(HasFatalFailure()) << link;
    }
}

// The red-packet form on a balance reply rewritten like every other.
TEST_F(PoisonJourney, TheRedPacketFormShowsNoFigureThatIsNone) {
    switchOnRedPacketsLoggedIn(*this);
    ASSERT_FALSE(HasFatalFailure());
    exchange().poison({}, 0);
    poisoned = true;
    tapRedPacketEnvelope(*this, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Available", 5, true)) << screen();
    check("red packet form");
}

// Each list endpoint of the main screens answers 100,000 rows of hostile
// figures, on one screen each: the screen holds no more rows than its
// request may take, every large body is read off the main queue, and no
// figure it draws is none.
TEST_F(PoisonJourney, ListsOfAHundredThousandRowsStayWithinTheirCapsAndOffTheMainQueue) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    restABuy();
    ASSERT_FALSE(HasFatalFailure());
    const auto throughTrade = [this](const char* page) {
        return [this, page] {
            tap("Trade");
            ASSERT_TRUE(showsSoon(page)) << screen();
            tap(page);
        };
    };
    const auto throughAccountPage = [this](const char* link) {
        return [this, link] {
            openContractsTab();
            ASSERT_TRUE(followAccountPageLink(link)) << link;
        };
    };
    const std::vector<ListScreen> screens = {
        {"P2P home", {"otc/search"}, throughTrade("P2P")},
        {"spot open orders", {"order/list/new"}, [this] { tap("Trade"); }},
        {"assets", {"finance/v5/account_balance"}, [this] { tap("Assets"); }},
        {"staking", {"increment/index", "increment/project_list"}, throughAccountPage("Staking")},
        {"task centre", {"task_center_index", "user_task_info_list"}, throughAccountPage("Task centre")},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        exchange().resetFaults();
        for (const auto& path : s.paths) exchange().poison(path);
        mark();
        const auto before = Keelbase::largeReplyReads();
        s.open();
        ASSERT_FALSE(HasFatalFailure());
        // The exchange writes and the program reads some 35 MB a reply in real
        // time. The clock stands still meanwhile: a poll falling due would
        // replace the request whose reply is being read.
        std::size_t reads = before.offMain;
        for (const auto& path : s.paths) {
            ASSERT_TRUE(waitUntil([&] { return !received(path).empty(); }, 120)) << path << "\n" << screen();
            ++reads;
            ASSERT_TRUE(platform::RunLoop::runUntil([&] { return Keelbase::largeReplyReads().offMain >= reads; },
                                                    kLargeReplyRealSeconds))
                << path << "\n"
                << screen();
        }
        check(s.name, 3);
        std::size_t cap = 0;
        for (const auto& path : s.paths) {
            const auto bound = capOf(path);
            EXPECT_GT(bound, 0u) << path << " has a cap";
            cap = std::max(cap, bound);
        }
        EXPECT_LE(mostRowsShown(), cap + kOwnRows) << screen();
        EXPECT_EQ(Keelbase::largeReplyReads().onMain, 0u) << "no large body is read on the main queue";
        backToTabs();
    }
}

}  // namespace journey

namespace journey {

namespace {

// What a tab that could not load says, and its button.
constexpr const char* kDidNotLoad = "This page did not load. Please try again.";
constexpr const char* kRetry = "Retry";

// The replies of a first run, each hostile in its own way.
struct HostileRun {
    const char* key;
    const char* name;
    std::function<void(ExchangeSim::Exchange&)> spoil;
};

std::vector<HostileRun> hostileRuns() {
    using ExchangeSim::SpoiledBody;
    return {
        {"poisoned", "poisoned, lists of 100,000 rows", [](ExchangeSim::Exchange& ex) { ex.poison(); }},
        {"html", "an HTML error page", [](ExchangeSim::Exchange& ex) { ex.spoil(SpoiledBody::html); }},
        {"truncated", "JSON cut off halfway", [](ExchangeSim::Exchange& ex) { ex.spoil(SpoiledBody::truncated); }},
        {"deep", "lists nested 100,000 deep", [](ExchangeSim::Exchange& ex) { ex.spoil(SpoiledBody::deep); }},
    };
}

}  // namespace

// A first run (nothing cached) whose every reply is hostile: the home and
// markets tabs say they did not load and offer a retry, never a blank page.
// Once the exchange answers properly, the retry fills the tab in front, and
// the other fills with it.
// One run a test, so that each starts afresh and none waits on the others.
class HostileFirstRun : public PoisonJourney, public ::testing::WithParamInterface<HostileRun> {};

TEST_P(HostileFirstRun, SaysTheTabsDidNotLoadAndARetryFillsThem) {
    {
        const auto& run = GetParam();
        exchange().resetFaults();
        run.spoil(exchange());
        poisoned = true;
        startAnew();
        settle(5);
        for (const char* tab : {"Home", "Markets"}) {
            tap(tab);
            check(tab);
            EXPECT_TRUE(showsSoon(kDidNotLoad)) << tab << "\n" << screen();
            EXPECT_TRUE(shows(kRetry)) << tab << "\n" << screen();
        }
        // Asked again while still hostile: the same again, no blank page.
        mark();
        tap(kRetry);
        EXPECT_FALSE(received("common/public_info_market").empty()) << "the retry asks for the catalogue again";
        check("markets, retried");
        EXPECT_TRUE(shows(kDidNotLoad)) << screen();

        exchange().resetFaults();
        poisoned = false;
        tap(kRetry);
        ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
        EXPECT_FALSE(shows(kDidNotLoad)) << screen();
        settle(2);
        closeHints();
        check("markets, loaded");
        tap("Home");
        EXPECT_TRUE(waitUntil([&] { return !shows(kDidNotLoad); })) << screen();
        check("home, loaded");
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, HostileFirstRun, ::testing::ValuesIn(hostileRuns()),
                         [](const ::testing::TestParamInfo<HostileRun>& info) { return std::string(info.param.key); });

// Logged in, the program started again (no balance held yet) against
// replies that are no JSON or broken JSON: the assets tab says it did not
// load, never a header over nothing; its retry brings the coins once the
// exchange answers.
TEST_F(PoisonJourney, TheAssetsTabOfALaterRunUnderBrokenRepliesOffersARetryThatFillsIt) {
    logInFromTheAssetsTab();
    ASSERT_FALSE(HasFatalFailure());
    auto runs = hostileRuns();
    // A poisoned balance still comes, its figures drawn "--" (the passes above).
    runs.erase(runs.begin());
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        exchange().resetFaults();
        run.spoil(exchange());
        poisoned = true;
        restartProgram();
        tap("Assets");
        check("assets");
        EXPECT_TRUE(showsSoon(kDidNotLoad)) << screen();
        exchange().resetFaults();
        poisoned = false;
        mark();
        tap(kRetry);
        EXPECT_FALSE(received("finance/v5/account_balance").empty());
        EXPECT_TRUE(showsSoon("USDT")) << screen();
        EXPECT_FALSE(shows(kDidNotLoad)) << screen();
        check("assets, loaded");
        ASSERT_FALSE(HasFatalFailure());
    }
}

}  // namespace journey
