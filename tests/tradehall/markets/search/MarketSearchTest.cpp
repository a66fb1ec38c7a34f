/*
 * Runs the market search screen in process against a small fixed catalogue, and checks the
 * recent-term store and the search row on their own. Text put in the search field goes to the
 * results controller, which filters the catalogue, fills its lists and asks for their tickers. The
 * shared market service has no live socket, so tests read its resume tasks to see which batches
 * are held. Contract rows come from a fake source that has to be installed, with contracts
 * switched on, before the screen opens. Screen switches finish only as the run loop is advanced,
 * while key word and rows change at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/markets/search/EXTopSearchCell.hpp"
#include "tradehall/markets/search/MarketSearchVC.hpp"

using namespace Tradehall;

namespace {

// BTC/EUR is marked not to be shown, so it must stay out of the results: "b" gives btcusdt and
// ethbtc, never btceur. Rows follow marketSort, so "eth" lists ethusdt before ethbtc.
constexpr const char* kSearchCatalogue = R"({
  "marketSort": ["USDT", "BTC", "EUR"],
  "market": {
    "USDT": {
      "1": {"symbol": "btcusdt", "name": "BTC/USDT", "showName": "BTC/USDT", "coinName": "BTC", "price": "2"},
      "2": {"symbol": "ethusdt", "name": "ETH/USDT", "showName": "ETH/USDT", "coinName": "ETH", "price": "2"}},
    "BTC": {
      "1": {"symbol": "ethbtc", "name": "ETH/BTC", "showName": "ETH/BTC", "coinName": "ETH", "price": "6"}},
    "EUR": {
      "1": {"symbol": "btceur", "name": "BTC/EUR", "showName": "BTC/EUR", "coinName": "BTC", "price": "2",
            "isShow": "0"}}}
})";

// The contract framework as the search sees it: two contracts whose symbols
// end alike, loaded, and the subscriptions and favourites asked of it.
class FakeSearchContracts : public EXSearchContracts {
public:
    // Not loaded gives nullopt, while loaded without a match gives an empty vector. The match is
    // case-sensitive on the show name, so "BTC" finds both BTCUSDT and XBTCUSDT.
    std::optional<std::vector<EXSearchContractItem>> itemsWithKeyWord(const std::string& keyWord) override {
        if (!loaded) return std::nullopt;
        std::vector<EXSearchContractItem> items;
        for (const auto& item : all) {
            if (item.contractInfo->showName.find(keyWord) != std::string::npos) items.push_back(item);
        }
        return items;
    }
    // Notes how many contracts each batch asked for and hands back a default-constructed
    // subscription, so ticks reach the screen only when a test sends them.
    Keelbase::MarketSubscription holdTickers(const std::vector<EXSearchContractInfo>& contracts) override {
        subscriptions.push_back(static_cast<int>(contracts.size()));
        return {};
    }

    // The refusal is delivered before this call returns, so a test can check the star right after
    // the tap without advancing the run loop.
    void setFavourite(std::int64_t instrumentId, bool add, std::function<void(bool)> completion) override {
        favouriteCalls.emplace_back(instrumentId, add);
        completion(false);
    }

    bool loaded = true;
    std::vector<std::pair<std::int64_t, bool>> favouriteCalls;
    // The second symbol ends with the whole of the first, so a ticker matched by the tail of its
    // channel name would land on the wrong row.
    std::vector<EXSearchContractItem> all = {
        {1, "btcusdt", "100", "0.01", EXSearchContractInfo{"BTCUSDT", "btcusdt", 1}},
        {2, "xbtcusdt", "5", "0.02", EXSearchContractInfo{"XBTCUSDT", "xbtcusdt", 2}},
    };
    // One entry per holdTickers call, the number of contracts in it; the last entry is the latest
    // batch.
    std::vector<int> subscriptions;
};

class MarketSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        markettest::loadCatalogue("marketsearch", kSearchCatalogue);
        // A socket that never connects: subscriptions are kept, nothing is sent.
        EXMarketService::shared()->connect("ws://placeholder.invalid/kline-api/ws");
    }
    // The window is hidden and let go first, then a second of run loop time lets work the screens
    // left queued run out before the next test.
    void TearDown() override {
        window->setHidden(true);
        window.reset();
        platform::RunLoop::advance(1);
    }

    // To be called before open: with the setting on the results have two lists, spot and contract,
    // and without it the spot list alone.
    static void contractsOn() {
        EXAppConfigModel model;
        model.contractOpen = "1";
        EXAppConfigManager::shared()->applyConfig(model, false);
    }
    // selectContract is set before the screen goes into a window, so it is in place when the views
    // load. The half second lets the first display settle.
    std::shared_ptr<MarketSearchVC> open(bool selectContract = false) {
        auto screen = MarketSearchVC::create();
        screen->selectContract = selectContract;
        window->setRootViewController(NavController::create(screen));
        window->makeKeyAndVisible();
        platform::RunLoop::advance(0.5);
        return screen;
    }
    // Setting the text is followed by an explicit editing-changed event, which is what starts the
    // search. The run loop is not advanced here, so callers see the immediate effects first and
    // wait for the page switch themselves.
    static void type(MarketSearchVC& screen, const std::string& text) {
        const auto& field = screen.searchNavi()->searchField;
        field->setText(text);
        field->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    }
    // The spot list is the first results controller, whichever tab is chosen; the contract list,
    // when there is one, comes second.
    static std::vector<std::string> spotRows(MarketSearchVC& screen) {
        std::vector<std::string> rows;
        for (const auto& pair : screen.topSearchRst->controllers.front()->dataSources) rows.push_back(pair->symbol);
        return rows;
    }

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
};

// The lower-case "b" has to match "BTC/USDT", so the spot filter ignores case, unlike the fake
// contract source.
TEST_F(MarketSearchTest, TypingSwitchesToTheResultsOnceAndClearingSwitchesBack) {
    auto screen = open();
    EXPECT_EQ(screen->currentVC, screen->topSearch);
    type(*screen, "b");
    platform::RunLoop::advance(0.25);
    EXPECT_EQ(screen->currentVC, screen->topSearchRst);
    EXPECT_EQ(spotRows(*screen), (std::vector<std::string>{"btcusdt", "ethbtc"}));

    // No run loop time passes before these checks: with the results already in front, a new key
    // word refilters in place and starts no second switch.
    type(*screen, "Bt");
    EXPECT_EQ(screen->topSearchRst->keyWord, "Bt");
    EXPECT_EQ(spotRows(*screen), (std::vector<std::string>{"btcusdt", "ethbtc"}));
    EXPECT_EQ(screen->currentVC, screen->topSearchRst);

    type(*screen, "");
    platform::RunLoop::advance(0.25);
    EXPECT_EQ(screen->currentVC, screen->topSearch);
    // The results keep their key word and rows.
    EXPECT_EQ(screen->topSearchRst->keyWord, "Bt");
    EXPECT_EQ(spotRows(*screen).size(), 2u);
}

// The rows are filled, and their batch asked for, while the top page is still leaving. One task
// must remain after the switch, so the leaving page may not end the batch of the page that
// replaces it.
TEST_F(MarketSearchTest, TheResultsFirstBatchSurvivesTheSwitchFromTheTopPage) {
    auto screen = open();
    auto service = EXMarketService::shared();
    type(*screen, "eth");
    platform::RunLoop::advance(0.25);
    ASSERT_EQ(screen->currentVC, screen->topSearchRst);
    ASSERT_EQ(service->resumeTasks().size(), 1u);
    // A resume task is the JSON text of a subscription. Its params.channel joins the rows'
    // channels with commas in row order, so a changed order fails the comparison too.
    const auto sent = platform::json::parse(service->resumeTasks().front());
    ASSERT_TRUE(sent && sent->object());
    const auto& params = *sent->object()->find("params")->object();
    EXPECT_EQ(*params.find("channel")->string(), "market_ethusdt_ticker,market_ethbtc_ticker");
}

// The request for the contract tab is dropped when there is no such tab: one controller exists,
// the index stays 0, and typing fills the spot list.
TEST_F(MarketSearchTest, AContractTabAskedForWithContractsOffStaysOnSpot) {
    auto screen = open(true);
    ASSERT_EQ(screen->topSearchRst->controllers.size(), 1u);
    EXPECT_EQ(screen->topSearchRst->currentIdx, 0);
    type(*screen, "eth");
    EXPECT_EQ(spotRows(*screen), (std::vector<std::string>{"ethusdt", "ethbtc"}));
    // One title and no header: the lists sit right under the search bar.
    EXPECT_EQ(screen->topSearchRst->listContainerView()->frame().minY(), 0);
}

// The fake is installed for the length of the test and, like the contract setting, has to be there
// before the screen opens.
TEST_F(MarketSearchTest, CountsTitleTheTabsAndContractTickersMatchTheirWholeChannel) {
    auto contracts = std::make_shared<FakeSearchContracts>();
    ScopedSearchContracts installed(contracts);
    contractsOn();
    auto screen = open(true);
    auto& results = *screen->topSearchRst;
    ASSERT_EQ(results.controllers.size(), 2u);
    // Before a search the title is the word and a space; once a key word is typed, a count such as
    // "(2)" takes the place of the space.
    EXPECT_EQ(results.segmentedDataSource()->titles.back(), LanguageTools::getString("mainTab_text_contract") + " ");

    type(*screen, "BTC");
    platform::RunLoop::advance(0.25);
    ASSERT_EQ(results.currentIdx, 1);
    EXPECT_EQ(results.segmentedDataSource()->titles,
              (std::vector<std::string>{LanguageTools::getString("mainTab_text_transaction") + "(2)",
                                        LanguageTools::getString("mainTab_text_contract") + "(2)"}));
    auto& list = *results.controllers[1];
    ASSERT_EQ(list.contractDataSources.size(), 2u);
    EXPECT_EQ(contracts->subscriptions.back(), 2);
    // Building the rows now gives the tick below a cell already on show to update, and gives
    // cellForRowAtIndexPath one to return.
    list.searchTable()->layoutIfNeeded();

    // Only the second row may change, from 5 to 7, while the first keeps its 100. The "rose" of
    // "0" must replace the row's starting 0.02 and read "0.00%".
    contracts->tickers.onNext({"market_xbtcusdt_ticker", EXTickerModel::fromDictionary(*platform::json::parse(
                                                             R"({"close": "7", "rose": "0"})"))});
    EXPECT_EQ(list.contractDataSources[0].last_px, "100");
    EXPECT_EQ(list.contractDataSources[1].last_px, "7");
    auto cell = std::dynamic_pointer_cast<EXTopSearchCell>(
        list.searchTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->priceLabel()->text(), "7");
    EXPECT_EQ(cell->rateLabel()->text(), "0.00%");

    // A refused contract favourite flips the star back.
    cell->favorateBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // Instrument 2 is the tapped XBTCUSDT row, and true asks to add it. The call is recorded
    // before the fake refuses it.
    EXPECT_EQ(contracts->favouriteCalls, (std::vector<std::pair<std::int64_t, bool>>{{2, true}}));
    EXPECT_FALSE(cell->favorateBtn()->isSelected());

    // The spot tab is filled when it is chosen.
    EXPECT_TRUE(spotRows(*screen).empty());
    // The spot title already said "(2)" while its rows were empty, so the count does not depend on
    // the list being filled. Choosing the tab fills it with the key word typed earlier.
    results.didSelectTab(0);
    EXPECT_EQ(spotRows(*screen), (std::vector<std::string>{"btcusdt", "ethbtc"}));
}

TEST_F(MarketSearchTest, HistoryTagsSearchAndTheClearButtonEmptiesTheStoredList) {
    // Stored before the screen opens, so the top page finds them when it loads and shows the
    // history as its table header.
    for (const char* term : {"ETH", "BTC"}) addSearchHistoryKeyword(term);
    auto screen = open();
    auto& top = *screen->topSearch;
    ASSERT_TRUE(top.searchTable()->tableHeaderView());
    EXPECT_EQ(top.searchHistorys(), (std::vector<std::string>{"BTC", "ETH"}));

    // Tag indices follow the newest-first list, so 1 is ETH, the older term. The tag fills the
    // field and starts the same search as typing would.
    top.searchHistory()->historyContainer()->onTagIdxCallback(1);
    platform::RunLoop::advance(0.25);
    EXPECT_EQ(screen->searchNavi()->searchField->text(), "ETH");
    EXPECT_EQ(screen->topSearchRst->keyWord, "ETH");

    top.searchHistory()->removeBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_FALSE(top.searchTable()->tableHeaderView());
    // Clearing leaves an empty array under the key and does not remove the key, hence the check
    // that a value exists before the check that it is empty.
    const auto stored = platform::UserDefaults::standard().stringArray("searchArray");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->empty());
}

TEST_F(MarketSearchTest, TheHotListsBatchEndsInTheBackgroundAndReturnsWithTheForeground) {
    auto screen = open();
    auto& top = *screen->topSearch;
    // The list is placed straight into the model, as no exchange answers here; renewTickers then
    // turns it into the one batch counted below.
    top.model()->topSearchList = {
        EXHomeTicker::fromDictionary(*platform::json::parse(R"({"symbol": "btcusdt"})")->object())};
    top.model()->renewTickers();
    auto service = EXMarketService::shared();
    ASSERT_EQ(service->resumeTasks().size(), 1u);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(platform::kApplicationWillResignActiveNotification);
    EXPECT_TRUE(service->resumeTasks().empty());
    center.post(platform::kApplicationDidBecomeActiveNotification);
    EXPECT_EQ(service->resumeTasks().size(), 1u);
    // Behind the results the page leaves the batches alone.
    type(*screen, "eth");
    platform::RunLoop::advance(0.25);
    // Taken while the results are in front. A page that renewed its hot list from behind them
    // would change this list when the app becomes active.
    const auto results = service->resumeTasks();
    center.post(platform::kApplicationDidBecomeActiveNotification);
    EXPECT_EQ(service->resumeTasks(), results);
}

TEST(SearchHistory, KeepsTheFiveMostRecentTermsWithoutRepeats) {
    markettest::loadCatalogue("searchhistory", kSearchCatalogue);
    for (const char* term : {"A", "B", "C", "D", "E"}) addSearchHistoryKeyword(term);
    // Five terms are stored as E, D, C, B, A. Adding C again moves it to the front and drops its
    // old place, so the count stays five.
    addSearchHistoryKeyword("C");
    EXPECT_EQ(platform::UserDefaults::standard().stringArray("searchArray"),
              (std::vector<std::string>{"C", "E", "D", "B", "A"}));
    // A sixth distinct term pushes out the oldest: A goes, and F leads.
    addSearchHistoryKeyword("F");
    EXPECT_EQ(platform::UserDefaults::standard().stringArray("searchArray"),
              (std::vector<std::string>{"F", "C", "E", "D", "B"}));
}

TEST(SearchCell, RanksAndContractChangesShowInTheirColours) {
    markettest::loadCatalogue("searchcell", kSearchCatalogue);
    auto row = std::make_shared<EXTopSearchCell>();
    auto& cell = *row;
    EXHomeTicker ticker;
    ticker.showName = "BTC/USDT";
    // Ranks 3 and 4 lie on either side of the limit for the top colour: 3 still has it, 4 does
    // not.
    for (const auto& [rank, top] : std::vector<std::pair<int, bool>>{{1, true}, {3, true}, {4, false}}) {
        cell.configure(ticker, false, rank);
        EXPECT_FALSE(cell.rankingLabel()->isHidden());
        EXPECT_EQ(cell.rankingLabel()->text(), std::to_string(rank));
        EXPECT_EQ(
            cell.rankingLabel()->textColor()->isEqual(*Keelbase::extColorWithHex(EXTopSearchCell::kTopRankColour)), top)
            << rank;
    }
    // A rank of -1 hides the ranking label, and the symbol then starts at the left margin of 20.
    // The frame has to be set and laid out before that position can be read.
    cell.configure(ticker, true, -1);
    cell.setFrame({0, 0, 375, 56});
    cell.layoutIfNeeded();
    EXPECT_TRUE(cell.rankingLabel()->isHidden());
    EXPECT_EQ(cell.symbolLabel()->frame().minX(), 20);
    EXPECT_TRUE(cell.favorateBtn()->isSelected());

    struct Case {
        std::string rate, text;
        std::shared_ptr<platform::UIColor> colour;
    };
    // Rates are fractions: "-1.2" reads "-120.00%" and "3" reads "+300.00%". Zero takes the rising
    // colour but no plus sign.
    const std::vector<Case> cases = {
        {"0", "0.00%", Keelbase::ThemekLine::up()},
        {"-1.2", "-120.00%", Keelbase::ThemekLine::down()},
        {"3", "+300.00%", Keelbase::ThemekLine::up()},
        // Unknown yet: a colour that shows on the row (white did not).
        {"abc", contractChangeText("abc").text, Keelbase::ThemeLabel::colorMedium()},
        {"", contractChangeText("").text, Keelbase::ThemeLabel::colorMedium()},
    };
    for (const auto& c : cases) {
        const auto change = contractChangeText(c.rate);
        EXPECT_EQ(change.text, c.text) << c.rate;
        EXPECT_TRUE(change.color->isEqual(*c.colour)) << c.rate;
    }
}

}  // namespace
