/*
 * Builds the quant cells, panels and screens in memory, hands them records made from JSON
 * literals, and reads back label texts, colours, frames and hidden flags. The fixture first fills
 * the shared market store with one pair and its two coins, because the views take decimals and
 * coin names from there. Most tests call the same methods that a reply, a tick or a tap would
 * reach, so no server is needed. Market store and phone language are shared by the whole process,
 * so a test that changes the language has to put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/quant/EXQuantDoneVC.hpp"
#include "tradehall/quant/EXQuantGuideAlert.hpp"
#include "tradehall/quant/EXQuantHeaderViews.hpp"
#include "tradehall/quant/EXQuantOrderListCell.hpp"
#include "tradehall/quant/EXQuantPendingVC.hpp"
#include "tradehall/quant/EXQuantShareAlert.hpp"
#include "tradehall/quant/EXQuantTradeVC.hpp"

using namespace Tradehall;

namespace {

// Copies the object out before the parsed temporary ends; a literal that is not a JSON object
// would fail at the dereference.
platform::Value::Object quantScreenObject(const char* json) {
    return *platform::json::parse(json)->object();
}

// BTC/USDT at 2 price and 4 volume decimals in the market store; USDT shows as "Tether".
class QuantScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the shared store is touched, so that it works in a fresh folder.
        storetest::freshDataFolder("quantscreens");
        ui.install();
        EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel::fromDictionary(quantScreenObject(R"({
              "marketSort": ["USDT"],
              "market": {"USDT": {"1": {"symbol": "btcusdt", "name": "BTC/USDT", "showName": "BTC/USDT",
                                         "price": "2", "volume": "4", "is_grid_open": "1",
                                         "marketName": "USDT", "coinName": "BTC"}}}})")));
        auto& vm = *EXAppMarketManager::shared()->marketVm;
        // USDT gets a shown name unlike its own, so a label that used the raw name would fail; BTC
        // has the same text for both.
        for (const auto& [name, shown] : {std::pair{"USDT", "Tether"}, std::pair{"BTC", "BTC"}}) {
            auto coin = std::make_shared<CoinListEntity>();
            coin->name = name;
            coin->showName = shown;
            vm.coinList.push_back(coin);
        }
        // The coins were pushed straight into the list, so the indexes have to be rebuilt before a
        // view looks a coin up by name.
        vm.rebuildIndexes();
        window = platform::UIWindow::create(platform::CGRect{0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // Fails the test through value() when the record cannot be made, so a typing mistake in a
    // literal does not pass as an empty strategy.
    EXQuantStrategyListItem strategy(const char* json) {
        return makeRecord<EXQuantStrategyListItem>(quantScreenObject(json)).value();
    }

    // Counts what is presented and dismissed. It is installed at the start of SetUp, before a
    // screen can present anything.
    nettest::UIRecorder ui;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(QuantScreens, StrategyRowFillsEveryValueAndResetsWhatItCannotFill) {
    EXQuantOrderListCell cell(platform::UITableViewCellStyle::defaultStyle, EXQuantOrderListCell::kIdentifier);
    cell.configure(strategy(R"({"id":"7","symbol":"BTC/USDT","strategyStatus":"1","totalProfit":"12.3456",
        "annualizedYield":"-3.1","positionProfit":"0","startTime":"0","ctime":"1700000000000",
        "configParamMap":{"gridNumber":"10.9","lowestPrice":"100","highestPrice":"200.456","gridLineType":"2",
                          "totalQuoteAmount":"500","totalBaseAmount":"0.5"}})"));
    EXPECT_EQ(cell.gridProfitValueLabel->text(), "+12.34");
    EXPECT_EQ(cell.gridProfitValueLabel->textColor(), Keelbase::ThemekLine::up());
    EXPECT_EQ(cell.annualizedYieldValueLabel->text(), "-3.10%");
    EXPECT_EQ(cell.annualizedYieldValueLabel->textColor(), Keelbase::ThemekLine::down());
    EXPECT_EQ(cell.positionProfitValueLabel->text(), "0.00");
    EXPECT_EQ(cell.positionProfitValueLabel->textColor(), Keelbase::ThemeLabel::colorLite());
    // A grid count is cut to a whole number, 10.9 to 10, not rounded up to 11.
    EXPECT_EQ(cell.gridAmountValueLabel->text(), "10");
    // Both ends are cut at the pair's 2 price decimals, so 200.456 ends in .45.
    EXPECT_EQ(cell.priceSectionValueLabel->text(), "100.00-200.45");
    // The quote amount uses the price decimals and the base amount the 4 volume decimals, and both
    // carry the shown coin names.
    EXPECT_EQ(cell.initialValueAmountLabel->text(), "500.00 Tether+0.5000 BTC");
    EXPECT_EQ(cell.gridProfitLabel->text(), LanguageTools::getString("quant_grid_profit") + "(Tether)");
    EXPECT_FALSE(cell.stopQuantBtn->isHidden());

    // The same row reused for a stopped strategy of an unlisted pair without a grid.
    cell.configure(strategy(R"({"id":"8","symbol":"DOGE/USDT","strategyStatus":"3","shutdownMeta":"2",
        "totalProfit":"1"})"));
    EXPECT_EQ(cell.symbolLabel->text(), "DOGE/USDT");
    // The pair is not in the store, so the figure falls back to 8 decimals, and on the next line
    // the brackets for the coin name stay empty.
    EXPECT_EQ(cell.gridProfitValueLabel->text(), "+1.00000000");
    EXPECT_EQ(cell.gridProfitLabel->text(), LanguageTools::getString("quant_grid_profit") + "()");
    EXPECT_EQ(cell.priceSectionValueLabel->text(), "--");
    EXPECT_EQ(cell.gridAmountValueLabel->text(), "--");
    EXPECT_EQ(cell.statusLabel->text(), LanguageTools::getString("quant_grid_order_status_stop_loss"));
    // The first configure showed this button for a running strategy, so the reused row has to hide
    // it again.
    EXPECT_TRUE(cell.stopQuantBtn->isHidden());

    // An empty id reaches the host as empty; the hosts ignore it.
    std::vector<std::string> stops;
    cell.closeQuantCallback = [&](const std::string& id) { stops.push_back(id); };
    cell.configure(strategy(R"({"id":"","strategyStatus":"1"})"));
    // Calls the tap handler directly. The cell passes the id on without looking at it, so ignoring
    // an empty one is up to whoever set the callback.
    cell.closeBtnTouched();
    ASSERT_EQ(stops.size(), 1u);
    auto screen = EXQuantTradeVC::create();
    // Both calls get an empty id on a real screen and must get through without a crash.
    screen->showStopAlert(stops.front());
    screen->openStrategyDetail("", EXQuantStrategyListItem{});
    EXPECT_EQ(ui.dismissals, 0);
}

// A row reused across grids of each line type: a type it has no name for
// shows "--", not the name the row held before.
TEST_F(QuantScreens, StrategyRowGridTypeFollowsEachGridItIsReusedFor) {
    EXQuantOrderListCell cell(platform::UITableViewCellStyle::defaultStyle, EXQuantOrderListCell::kIdentifier);
    struct Case {
        const char* lineType;
        std::string shown;
        const char* base;
        std::string initial;
    };
    // The order matters: the unnamed types "3" and "" each follow a named one, so a name left from
    // the row before would show. The base amount also goes from present to empty, which must
    // remove the "+0.5000 BTC" part again.
    const std::vector<Case> cases = {
        {"1", LanguageTools::getString("quant_grid_line_type1"), "", "500.00 Tether"},
        {"3", "--", "0.5", "500.00 Tether+0.5000 BTC"},
        {"2", LanguageTools::getString("quant_grid_line_type2"), "", "500.00 Tether"},
        {"", "--", "", "500.00 Tether"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineType);
        // The joined text is a temporary that lives to the end of the statement, long enough for
        // the record to be read from it.
        cell.configure(strategy((std::string(R"({"id":"7","symbol":"BTC/USDT","strategyStatus":"1",
            "totalProfit":"-2","positionProfit":"3","configParamMap":{"gridNumber":"5","lowestPrice":"1",
            "highestPrice":"2","totalQuoteAmount":"500","gridLineType":")") +
                                 c.lineType + R"(","totalBaseAmount":")" + c.base + R"("}})")
                                    .c_str()));
        EXPECT_EQ(cell.gridTypeValueLabel->text(), c.shown);
        EXPECT_EQ(cell.initialValueAmountLabel->text(), c.initial);
        EXPECT_EQ(cell.priceSectionValueLabel->text(), "1.00-2.00");
        EXPECT_EQ(cell.gridProfitValueLabel->text(), "-2.00");
        EXPECT_EQ(cell.positionProfitValueLabel->text(), "+3.00");
        EXPECT_EQ(cell.gridAmountValueLabel->text(), "5");
    }
}

TEST_F(QuantScreens, FinishedRowsAreSizedAndFilledByWhichSidesFilled) {
    struct Case {
        const char* json;
        bool expanded;
        platform::CGFloat height;
        bool buyShown, sellShown;
        platform::CGFloat sellTop;
    };
    // A closed row is 42 high, one side open makes 140 and both sides 210. Without a buy the sell
    // block moves up from 128 to 44, into the free place. The 128 of the closed row is not
    // compared, as its sell block is hidden.
    const std::vector<Case> cases{
        {R"({"buyOrder":{"orderId":"1"},"sellOrder":{"orderId":"2"}})", false, 42, false, false, 128},
        {R"({"buyOrder":{"orderId":"1"},"sellOrder":{"orderId":"2"}})", true, 210, true, true, 128},
        {R"({"buyOrder":{"orderId":"1"}})", true, 140, true, false, 128},
        {R"({"sellOrder":{"orderId":"2"}})", true, 140, false, true, 44},
    };
    EXQuantDoneCell cell(platform::UITableViewCellStyle::defaultStyle, EXQuantDoneCell::kIdentifier);
    for (const auto& c : cases) {
        auto item = makeRecord<EXOrderedGridListItem>(quantScreenObject(c.json)).value();
        // Set by hand, as it is the row's own state and not part of the literals above.
        item.isExpand = c.expanded;
        // The height is asked from the record while configure gets the flag as an argument. The
        // two must agree, or the content would not fit the row's height.
        EXPECT_EQ(EXQuantDoneCell::cellHeight(item), c.height) << c.json;
        cell.configure(item, c.expanded);
        EXPECT_EQ(!cell.contentBuyBg->isHidden(), c.buyShown) << c.json;
        EXPECT_EQ(!cell.contentSellBg->isHidden(), c.sellShown) << c.json;
        if (c.sellShown) {
            EXPECT_EQ(cell.contentSellBg->frame().origin.y, c.sellTop) << c.json;
        }
    }
    struct Profit {
        const char* profit;
        const char* shown;
    };
    // An empty profit is unknown and shows dashes, while "0" is a known figure and shows 0.00
    // without a sign.
    for (const auto& p : std::vector<Profit>{{"", "--"}, {"1.5", "+1.50"}, {"0.129", "+0.12"}, {"0", "0.00"}}) {
        EXOrderedGridListItem item;
        item.symbol = "BTC/USDT";
        item.profit = p.profit;
        cell.configure(item, false);
        EXPECT_EQ(cell.profitsL->text(), p.shown) << p.profit;
    }
}

TEST_F(QuantScreens, PendingOrdersFollowTheirPriceAndAStoppedGridIsNotPolled) {
    auto screen = EXQuantPendingVC::create("9", strategy(R"({"id":"9","symbol":"BTC/USDT","strategyStatus":"3"})"));
    // Asking for the view loads it, which has to happen before the table and its header are used.
    screen->view();
    std::vector<std::string> counts;
    screen->orderCountChange = [&](const std::string& count) { counts.push_back(count); };
    // Status "3" is a stopped grid, whose orders no longer change, so the timer must not start.
    screen->startOrderListTimer();
    EXPECT_FALSE(screen->isPolling());
    // Set before the list arrives, because the list is filtered against it: at 100 the buy at 101
    // is dropped, and orders at exactly 100 stay.
    screen->currentPrice = "100";
    screen->handleOrderingGridList(
        EXOrderingGridListModel::fromDictionary(quantScreenObject(R"({"BUY":["99",100,"101"],"SELL":["100","102"]})")));
    EXPECT_EQ(screen->buys, (std::vector<std::string>{"99", "100"}));
    // A row holds a buy and a sell side by side, so the table has as many rows as the longer list:
    // 2 rows for 4 orders.
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 2);
    // The callback gets the number of orders and not the number of rows, and gets it once for the
    // reply.
    EXPECT_EQ(counts, (std::vector<std::string>{"4"}));
    // A price above every buy and below every sell keeps both; the header's price line shows.
    auto tick = EXKlineTictModel::fromDictionary(quantScreenObject(R"({"tick":{"close":"100.5"}})"));
    screen->applyTicker(tick);
    EXPECT_FALSE(screen->tableHeader->symbolTitle->isHidden());
    EXPECT_EQ(screen->tableHeader->symbolTitle->text(), "BTC/USDT=100.50");
    // A price that crosses everything shown empties both lists and the table with them.
    screen->sells = {"100.4"};
    // At a price of 100.5 this buy lies above it and the sell of 100.4 below it, so neither can
    // still be pending.
    screen->buys = {"100.6"};
    screen->applyTicker(tick);
    EXPECT_TRUE(screen->buys.empty() && screen->sells.empty());
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 0);

    EXQuantPendingOrderCell cell(platform::UITableViewCellStyle::defaultStyle, EXQuantPendingOrderCell::kIdentifier);
    // The arguments are the buy price, the sell price, the row number and the current price. The
    // distances follow from the last: (98 - 100) / 100 is -2.00%.
    cell.configure("98.00", "102.50", "1", "100");
    EXPECT_EQ(cell.distanceBuy->text(), "-2.00%");
    EXPECT_EQ(cell.distanceSell->text(), "+2.50%");
    // No price: no distance, never the previous row's.
    cell.configure("98.00", "", "2", "");
    EXPECT_EQ(cell.distanceBuy->text(), "");
    // Without a sell in this row its number is blank as well, while the buy side keeps its own.
    EXPECT_EQ(cell.numberR->text(), "");
    EXPECT_EQ(cell.numberL->text(), "2");
}

TEST_F(QuantScreens, ProgressBarNormalisesItsValue) {
    auto bar = EXQuantProgessView::create(platform::CGRect{0, 0, 108, 20});
    bar->progress = 0.5;
    // Called directly after the value is set, so the result can be read at once without waiting
    // for a layout pass.
    bar->drawProgress();
    // Half of 100, not of the full width of 108: the bar does not use the whole view.
    EXPECT_EQ(bar->bar->frame().size.width, 50);
    EXPECT_EQ(bar->bar->backgroundColor(), Keelbase::ThemeState::success());
    EXPECT_FALSE(bar->mark->isHidden());
    bar->progress = 0;
    bar->drawProgress();
    // At zero the track takes the background colour and the mark goes, so the view looks empty and
    // not like a bar at its start.
    EXPECT_EQ(bar->track->backgroundColor(), Keelbase::ThemeNav::bg());
    EXPECT_TRUE(bar->mark->isHidden());
}

TEST_F(QuantScreens, CustomPanelEstimatesAndPublishesItsMinimum) {
    auto panel = EXQuantCustomHeaderView::create(375);
    // Has to be set before the first estimate, which takes it off twice.
    panel->fee = "0.001";
    std::vector<std::string> published;
    auto subscription = panel->minProfitPublish.subscribe([&](const std::string& v) { published.push_back(v); });
    const auto note = "(" + LanguageTools::getString("trading_fee_deducted") + ")";
    // The figures are passed in here, while the switch of grid type below reads the panel's own
    // fields, which is why those are filled in between.
    panel->updateProfits("200", "100", "11");
    EXPECT_EQ(panel->profitsLabel->text(), "5.06%～9.80%" + note);
    panel->high = "200";
    panel->low = "100";
    panel->gridNumber = "11";
    panel->updateSelectedTypeWithBtn(*panel->gridTypeTwoButton);
    EXPECT_EQ(panel->profitsLabel->text(), "6.97%" + note);
    // Each estimate publishes its lowest rate once, in order and without the percent sign or the
    // fee note.
    EXPECT_EQ(published, (std::vector<std::string>{"5.06", "6.97"}));
    panel->resetInputs(true);
    // After a reset the estimate of the old inputs must not stay on screen beside empty fields.
    EXPECT_EQ(panel->profitsLabel->text(), quant::profitPlaceholder());
    // The callback writes to a local vector, so it is released before that vector goes.
    subscription.dispose();
}

TEST_F(QuantScreens, AiPanelShowsTheProposalAndDropsItForAPairWithoutOne) {
    auto panel = EXQuantAIHeaderView::create(375);
    panel->updateSymbols("BTC", "USDT");
    // No balances have come yet, so both amounts are dashes, with the quote coin first and its
    // shown name in use.
    EXPECT_EQ(panel->assetsAvailableValueLabel->text(), "-- Tether -- BTC");
    panel->updateStrategyInfo(EXQuantAIStrategyInfoDataModel::fromDictionary(quantScreenObject(
        R"({"symbol":"BTC/USDT","sevenAnnualizedYield":"-1.239","everyProfitMin":"0.1","everyProfitMax":"0.456",
            "configParamMap":{"lowestPrice":"100","highestPrice":"200","gridNumber":"10","useOwnBase":"1"}})")));
    EXPECT_EQ(panel->sevenAnnualizedYieldValueLabel->text(), "-1.23%");
    EXPECT_EQ(panel->priceSectionValueLabel->text(), "100.00~200.00");
    // Just the start is compared, since a translated note follows in the brackets; 0.456 is cut to
    // 0.45.
    EXPECT_TRUE(panel->everyProfitValueLabel->text().starts_with("0.10%~0.45%("));
    EXPECT_TRUE(panel->useOwnBaseSwitch->isSelected());
    panel->updateBaseAmount("0.5");
    // The label names the base coin and the least amount needed, so it has to be written again
    // when that amount changes.
    EXPECT_EQ(panel->useOwnBaseLabel->text(), LanguageTools::getString("quant_use_own_base") + "BTC(" +
                                                  LanguageTools::getString("grid_need_least_tips") + "0.5)");
    panel->updateStrategyInfo(
        EXQuantAIStrategyInfoDataModel::fromDictionary(quantScreenObject(R"({"symbol":"BTC/USDT"})")));
    // A reply without a grid must clear the earlier proposal, or the prices and the switch of the
    // last pair would be taken for this one.
    EXPECT_EQ(panel->priceSectionValueLabel->text(), "--");
    EXPECT_FALSE(panel->useOwnBaseSwitch->isSelected());
    // With no yield in the reply the colour is the one for an empty text, not the falling colour
    // that -1.239 left behind.
    EXPECT_EQ(panel->sevenAnnualizedYieldValueLabel->textColor(), Keelbase::ThemeState::success());
}

TEST_F(QuantScreens, ShowingTheScreenAgainKeepsASaveInFlight) {
    auto screen = EXQuantTradeVC::create();
    window->setRootViewController(screen);
    // Gives the run loop time to finish the first appearance, so that the second one below is a
    // real return to the screen.
    platform::RunLoop::advance(0.1);
    std::optional<rx::SingleObserver<int>> reply;
    ASSERT_TRUE(screen->saveAction()->run<int>(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "quantSaveStrategy"),
                                               rx::Single<int>::create([&](const rx::SingleObserver<int>& o) {
                                                   // Keeps the observer and does not answer, so the
                                                   // save stays in flight until the test chooses to
                                                   // finish it.
                                                   reply = o;
                                                   return rx::Disposable();
                                               }),
                                               {}, {}));
    // Appearing again refreshes the screen. If that reset the save as well, the button would come
    // back and the same order could be sent twice.
    screen->viewWillAppear(false);
    EXPECT_TRUE(screen->saveAction()->busy());
    // Both panels use the one save action, so a save begun on either has to lock both buttons.
    EXPECT_FALSE(screen->aiHeader->confirmButton->isEnabled());
    EXPECT_FALSE(screen->customHeader->confrimBtn->isEnabled());
    // The answer alone frees the action, and the button follows at once.
    reply->onSuccess(0);
    EXPECT_TRUE(screen->aiHeader->confirmButton->isEnabled());
}

TEST_F(QuantScreens, SharePosterFiguresAndCycling) {
    const auto model = EXQuantShareModel::getQuantShareModelWithItem(strategy(
        R"({"symbol":"BTC/USDT","strategyStatus":"3","totalProfit":"12.3456","annualizedYield":"8.1",
            "startTime":"0","endTime":"0"})"));
    ASSERT_EQ(model.mainShares.size(), 2u);
    // Cut to the pair's 2 decimals and signed, the same as in the strategy row.
    EXPECT_EQ(model.mainShares[0].value, "+12.34");
    EXPECT_EQ(model.mainShares[0].title, LanguageTools::getString("quant_grid_profit") + "(Tether)");
    EXPECT_EQ(model.mainShares[1].value, "+8.10%");
    ASSERT_EQ(model.subShares.size(), 3u);
    // Start and end are both "0", so the figure for the running time comes out as a plain 0.
    EXPECT_EQ(model.subShares[2].value, "0");
    struct Yield {
        const char *in, *out;
    };
    // The yield on the poster keeps its minus and shows zero without a sign; a gain, as above,
    // gets a plus.
    for (const auto& y : std::vector<Yield>{{"-3", "-3.00%"}, {"0", "0.00%"}}) {
        EXQuantStrategyListItem item;
        item.annualizedYield = y.in;
        EXPECT_EQ(EXQuantShareModel::getQuantShareModelWithItem(item).mainShares[1].value, y.out) << y.in;
    }
    auto alert = EXQuantShareAlert::create();
    alert->configure(model);
    EXPECT_EQ(alert->shareContentL->text(), "+12.34");
    // Goes back from the first figure to the last, and with two figures that is index 1; the next
    // step goes round to 0 again.
    alert->showPreviousShare();
    EXPECT_EQ(alert->shareIdx, 1);
    alert->showNextShare();
    EXPECT_EQ(alert->shareIdx, 0);
}

TEST_F(QuantScreens, GuidePagesThroughItsThreePages) {
    // The file name is put together from the page, the language and the theme, so a new page must
    // be shipped under a name of this pattern.
    EXPECT_EQ(EXQuantGuideAlert::guideImageName("policyrun", true), "policyrun_en_US_light.png");
    auto guide = EXQuantGuideAlert::create();
    guide->configure("Guide");
    ASSERT_EQ(guide->images.size(), 3u);
    // A missing picture would have no size, so this shows that the page was really loaded.
    EXPECT_GT(guide->images[0]->size().width, 0);
    EXPECT_FALSE(guide->nextBtn->isHidden());
    guide->showNextPage();
    guide->showNextPage();
    EXPECT_EQ(guide->currentIdx, 2);
    // Two steps lead from page 0 to page 2, the last one, where there is nothing further to go to.
    EXPECT_TRUE(guide->nextBtn->isHidden());
    EXPECT_FALSE(guide->lastRemoteUrl);
}

// The pages are shipped in the person's language where one is: an English
// page on a Chinese screen is English left on it; a language without its own
// pages shows the English ones.
TEST_F(QuantScreens, GuideShowsThePagesOfThePersonsLanguage) {
    // The language is a setting of the whole process, so it is kept here to be put back
    // afterwards.
    const std::string was = Keelbase::LanguageHandler::phoneLanguage();
    const auto pagesIn = [](const char* language) {
        // Set before the guide is created and configured, because its pages are chosen at that
        // time.
        Keelbase::LanguageHandler::setPhoneLanguage(language);
        auto guide = EXQuantGuideAlert::create();
        guide->configure("Guide");
        return guide;
    };
    const auto english = pagesIn("en_US");
    const auto chinese = pagesIn("zh_CN");
    const auto korean = pagesIn("ko_KR");
    // Put back before the first assertion: a failing ASSERT leaves the function at once and would
    // hand the wrong language to later tests.
    Keelbase::LanguageHandler::setPhoneLanguage(was);
    ASSERT_EQ(chinese->images.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(chinese->images[i]->size().width, 0) << i;
        // The handles are compared and not the pixels, so the Korean check below also relies on
        // the same picture being handed out twice.
        EXPECT_NE(chinese->images[i], english->images[i]) << "page " << i << " is the English one";
        EXPECT_EQ(korean->images[i], english->images[i]) << "page " << i;
    }
}

}  // namespace
