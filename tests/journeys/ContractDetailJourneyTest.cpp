#include <algorithm>

#include <boost/json/serialize.hpp>
#include <string>

#include <cmath>
#include <optional>
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/contract/ContractKlines.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/marketdetail/EXCOHorizontalMenus.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineDetailTableHeader.hpp"
#include "swap/marketdetail/EXCOKlineFilterMenu.hpp"
#include "swap/marketdetail/EXCOKlineTickerHeader.hpp"
#include "swap/marketdetail/EXSKlineDropMenus.hpp"
#include "swap/marketdetail/EXSTransactionRows.hpp"
#include "swap/markets/EXDrawLsitVC.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/markets/EXSwapMarketDetailHolzontalVc.hpp"
#include "swap/tradescreen/EXKlineFolderView.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/trading/EXSwapMarketPriceCells.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/ui/EXSNaviDrawerView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tests/journeys/steps/ProfileSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

bool detailHoldsChannel(ExchangeSim::ContractStream& stream, const std::string& channel) {
    const auto channels = stream.subscribedChannels();
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

}  // namespace

// A trader opens a contract's detail from the markets tab and trades from it.
class ContractDetailJourney : public ContractJourney {
protected:
    std::shared_ptr<Swap::EXSwapKLineDetailVC> detail() const {
        auto delegate = app ? app->delegate() : nullptr;
        if (!delegate || !delegate->navController || delegate->navController->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<Swap::EXSwapKLineDetailVC>(delegate->navController->viewControllers().back());
    }
    void openDetailFromMarkets(const std::string& name) {
        contract::openContractMarkets(*this);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(name)) << screen();
        settle(1);
        auto row =
            onScreen<Swap::EXSHomePageTC>([&](const Swap::EXSHomePageTC& r) { return r.nameLabel->text() == name; });
        ASSERT_TRUE(row) << screen();
        tap(*row);
        ASSERT_TRUE(waitUntil([&] { return detail() != nullptr; })) << screen();
    }
};

TEST_F(ContractDetailJourney, ARowOpensTheLiveDetailWhoseIntervalDealsAndBuyReachTheExchange) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    openDetailFromMarkets("ETH-USDT");
    ASSERT_FALSE(HasFatalFailure());
    auto screenNow = detail();
    ASSERT_EQ(screenNow->itemModel()->instrument_id, 2);
    auto& stream = exchange().contractStream();

    // The first page of the stored interval, the live bar, the book and the REST depth.
    ASSERT_TRUE(waitUntil([&] { return screenNow->klineView->kLineDatas.size() >= 300; }, 10)) << screen();
    EXPECT_TRUE(detailHoldsChannel(stream, "market_e_ethusdt_kline_15min"));
    ASSERT_TRUE(waitUntil([&] { return screenNow->book.rows[0].asks != "--" && screenNow->book.rows[0].buys != "--"; }))
        << screen();
    EXPECT_NE(screenNow->book.asksAlllength, "0");
    ASSERT_TRUE(waitUntil([&] { return !screenNow->depthChartItems.empty(); }, 8));
    EXPECT_GE(exchange().contractApi().requestCount("common/depth_map"), 1u);
    EXPECT_TRUE(shows("ETH-USDT"));
    look();
    docsPicture("tradehall-contract-detail.png");

    // A reload whose first page lands during a drag is shown once the drag ends.
    dragAndHold({187, 650}, {187, 560});
    ASSERT_TRUE(screenNow->isRolling());
    // Emptied once the table tracks the finger: until the pan is recognised the
    // chart rightly draws a live bar that lands, so it must not be empty then.
    screenNow->klineView->kLineDatas.clear();
    platform::NotificationCenter::defaultCenter().post(Swap::NOTI_CONCTRACT_WS_RECONNECTED);
    settle(2);
    EXPECT_TRUE(screenNow->klineView->kLineDatas.empty()) << "a page changed the chart under the finger";
    liftFinger({187, 560});
    ASSERT_TRUE(waitUntil([&] { return !screenNow->isRolling() && screenNow->klineView->kLineDatas.size() >= 300; }))
        << "the page that came during the drag was lost";

    // Another interval: stored, and its own page replaces the chart.
    tap(Swap::swapKlineIntervalTitle("1day"));
    ASSERT_TRUE(waitUntil([&] { return detailHoldsChannel(stream, "market_e_ethusdt_kline_1day"); })) << screen();
    EXPECT_EQ(platform::UserDefaults::standard().string("ExKlineScaleKey"), std::optional<std::string>("1day"));
    ASSERT_TRUE(waitUntil([&] {
        const auto& bars = screenNow->klineView->kLineDatas;
        return bars.size() >= 2 && bars[1].id() - bars[0].id() == 86400;
    })) << "the chart keeps the old interval";
    EXPECT_FALSE(detailHoldsChannel(stream, "market_e_ethusdt_kline_15min"));

    // More opens the other intervals; a week is chosen there.
    tap(*screenNow->tableHeader->menuBar->moreMenu());
    settle(0.5);
    auto scales = std::dynamic_pointer_cast<Swap::EXSKlineScaleDropMenu>(screenNow->tableHeader->scaleDrop);
    ASSERT_TRUE(scales && screenNow->tableHeader->opened) << screen();
    look();
    tap(*scales->scaleItems[4]);
    ASSERT_TRUE(waitUntil([&] { return detailHoldsChannel(stream, "market_e_ethusdt_kline_1week"); })) << screen();
    EXPECT_EQ(screenNow->lastScaleKey, "1week");

    // The indicator panel stores BOLL for the main chart.
    tap(*screenNow->tableHeader->menuBar->indexMenu());
    settle(0.5);
    auto indicators = std::dynamic_pointer_cast<Swap::EXSKlineIndexDropMenu>(screenNow->tableHeader->indexDrop);
    ASSERT_TRUE(indicators && screenNow->tableHeader->opened) << screen();
    look();
    tap(*indicators->masterMenus[1]);
    settle(0.5);
    EXPECT_EQ(platform::UserDefaults::standard().integer("klineMasterIndexKey"), 2);

    // The depth chart in place of the K-line, fed by the REST poll.
    tap(*screenNow->tableHeader->menuBar->depthMenu());
    settle(0.5);
    auto depth = std::dynamic_pointer_cast<Swap::EXNEWKlineDepthView>(screenNow->tableHeader->klineDepthView);
    ASSERT_TRUE(depth);
    EXPECT_FALSE(depth->isHidden());
    ASSERT_TRUE(waitUntil([&] { return !depth->depthDatas.empty(); }, 8)) << screen();
    look();

    // The deals tab fills from the recent deals.
    tap("Trades");
    ASSERT_TRUE(waitUntil([&] { return !screenNow->tableViewRowDatas.empty(); })) << screen();
    look();

    // Buy hands the contract to the contract tab.
    tap(*screenNow->buyBtn);
    ASSERT_TRUE(waitUntil([&] { return tabs() && tabs()->selectedIndex() == 3; })) << screen();
    EXPECT_EQ(platform::UserDefaults::standard().string("EXNewFuturesContractID"), std::optional<std::string>("2"));
    ASSERT_TRUE(waitUntil([&] { return !detailHoldsChannel(stream, "market_e_ethusdt_kline_1day"); }))
        << "the detail's streams outlived it: " << [&] {
               std::string all;
               for (const auto& c : stream.subscribedChannels()) all += c + " ";
               return all;
           }();
}

// The trading screen's fold-out draws the contract's candles, and its detail
// button opens the detail, whose depth chart polls again after leaving and
// coming back.
TEST_F(ContractDetailJourney, TheFoldOutDrawsCandlesAndTheDetailButtonOpensALiveDetail) {
    std::shared_ptr<Swap::EXKlineFolderView> folder;
    contract::logInAndOpenTheFoldOutChart(*this, folder);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(folder->klineView->isHidden());
    EXPECT_EQ(folder->trackedPageViews, 1);
    EXPECT_EQ(folder->selectedIndex(), 3) << "15min with nothing stored";
    look();
    tap(*folder->rightArrow);
    settle(0.5);
    EXPECT_TRUE(folder->klineView->isHidden());

    std::shared_ptr<Swap::EXSwapKLineDetailVC> shown;
    contract::openTheDetail(*this, shown);
    ASSERT_FALSE(HasFatalFailure());
    // Leaving and coming back: the depth chart keeps polling.
    auto& api = exchange().contractApi();
    platform::NotificationCenter::defaultCenter().post(platform::kApplicationWillResignActiveNotification);
    settle(0.5);
    platform::NotificationCenter::defaultCenter().post(platform::kApplicationDidBecomeActiveNotification);
    const auto asked = api.requestCount("common/depth_map");
    ASSERT_TRUE(waitUntil([&] { return api.requestCount("common/depth_map") >= asked + 2; }, 12))
        << "the depth chart froze";
    // The star: the exchange keeps the favourite.
    const std::int64_t shownId = shown->itemModel()->instrument_id;
    ASSERT_FALSE(shown->isFavorite());
    tap(*shown->favoriteBtn);
    ASSERT_TRUE(waitUntil([&] { return shown->isFavorite() && !received("contract_optional_set").empty(); }))
        << "the exchange never took the favourite";
    EXPECT_TRUE(shown->favoriteBtn->isSelected());

    // The drawer: the shown contract again changes nothing, another switches the detail.
    tap(*shown->customNaviItem->chooseBtn());
    settle(1);
    const auto pick = [&](const std::string& name) {
        auto row = onScreen<Swap::EXDrawerListCell>(
            [&](const Swap::EXDrawerListCell& cell) { return cell.nameLabel->text() == name; });
        ASSERT_TRUE(row) << screen();
        tap(*row);
        settle(1);
    };
    const std::string shownName = shown->entity.name;
    pick(shownName);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shown->itemModel()->instrument_id, shownId);
    EXPECT_GE(shown->klineView->kLineDatas.size(), 300u) << "the same contract reloaded";
    tap(*shown->customNaviItem->chooseBtn());
    settle(1);
    const std::string other = shownId == 1 ? "ETH-USDT" : "BTC-USDT";
    // The drawer opens on the favourites, which now hold only the shown one.
    tap("USDT-margined futures");
    settle(1);
    pick(other);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return shown->entity.name == other; })) << screen();
    EXPECT_EQ(shown->customNaviItem->titleLabel()->text(), other);
    EXPECT_EQ(platform::UserDefaults::standard().string("EXNewFuturesContractID"),
              std::optional<std::string>(std::to_string(shown->itemModel()->instrument_id)));
    const std::string symbol = shown->entity.symbol;
    ASSERT_TRUE(waitUntil([&] { return shown->klineView->kLineDatas.size() >= 300; }, 10)) << screen();
    EXPECT_TRUE(detailHoldsChannel(exchange().contractStream(), "market_" + symbol + "_depth_step0"));
    look();

    back();
    ASSERT_TRUE(waitUntil([&] { return detail() == nullptr; })) << screen();
}

// From the trading screen's detail: the chart pages back to the start of the
// exchange's history, the landscape chart hands its interval back, and buy
// after a drawer switch lands on the contract tab showing that contract.
TEST_F(ContractDetailJourney, TheChartPagesToTheStartTheLandscapeHandsBackAndBuyLandsOnThatContract) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    std::shared_ptr<Swap::EXSwapKLineDetailVC> shown;
    contract::openTheDetail(*this, shown);
    ASSERT_FALSE(HasFatalFailure());

    // Flung back towards the oldest bars until the exchange has no older page.
    const auto chartFrame = frameOnScreen(*shown->klineView->chartsView);
    const double y = chartFrame.midY() - 40;
    for (int fling = 0; fling < 60 && !shown->hasLoadedAllKline; ++fling) {
        drag({chartFrame.minX() + 30, y}, {chartFrame.maxX() - 30, y}, 0.1);
        settle(1);
    }
    ASSERT_TRUE(shown->hasLoadedAllKline) << "the chart never reached the start of history";
    // The last page can land after the last fling has run out: one more reaches it.
    for (int fling = 0; fling < 5 && shown->klineView->chartsView->rangeFrom > 1; ++fling) {
        drag({chartFrame.minX() + 30, y}, {chartFrame.maxX() - 30, y}, 0.1);
        settle(1);
    }
    const auto& bars = shown->klineView->kLineDatas;
    ASSERT_GE(bars.size(), static_cast<std::size_t>(ExchangeSim::ContractKlines::kHistoryBars));
    for (std::size_t i = 1; i < bars.size(); ++i) ASSERT_EQ(bars[i].id() - bars[i - 1].id(), 900) << "a gap at " << i;
    EXPECT_LE(shown->klineView->chartsView->rangeFrom, 1) << "the window is not at the oldest bar";
    // The live bar still merges at the far end.
    const auto newest = bars.back().id();
    ASSERT_TRUE(waitUntil([&] { return shown->klineView->kLineDatas.back().id() >= newest; }));
    look();

    // The switch under the indicators marks past orders: it asks the exchange for this contract's.
    tap(*shown->tableHeader->menuBar->indexMenu());
    settle(0.5);
    auto indicators = std::dynamic_pointer_cast<Swap::EXSKlineIndexDropMenu>(shown->tableHeader->indexDrop);
    ASSERT_TRUE(indicators && shown->tableHeader->opened) << screen();
    ASSERT_FALSE(indicators->footer->isHidden());
    look();
    mark();
    tap(*indicators->footer);
    ASSERT_TRUE(waitUntil([&] { return !received("order/history_order_list").empty(); })) << screen();
    const auto asked = boost::json::serialize(received("order/history_order_list").back().params);
    EXPECT_NE(asked.find("\"isKline\":\"1\""), std::string::npos) << asked;
    EXPECT_NE(asked.find("\"contractId\":" + std::to_string(shown->itemModel()->instrument_id)), std::string::npos)
        << asked;
    EXPECT_NE(asked.find("\"limit\":200"), std::string::npos) << asked;
    EXPECT_TRUE(platform::UserDefaults::standard().boolean("swapKlineHistoryShow"));
    tap(*shown->tableHeader->menuBar->indexMenu());
    settle(0.5);

    // Landscape, from the strip's full-screen button: another interval and indicator there.
    std::shared_ptr<Swap::EXSwapMarketDetailHolzontalVc> landscape;
    contract::openTheLandscapeChart(*this, *shown, landscape);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(landscape->indexFooterView->items()[3]->scaleBtn->isSelected()) << "not on the stored 15min";
    settle(1);
    look();
    docsPicture("tradehall-contract-detail-landscape.png");
    tap(*landscape->indexFooterView->items()[5]->scaleBtn);
    ASSERT_TRUE(waitUntil([&] {
        const auto& hours = landscape->klineView->kLineDatas;
        return hours.size() >= 2 && hours[1].id() - hours[0].id() == 3600;
    })) << screen();
    tap(*landscape->mainMenu->menuBtns[2]);
    EXPECT_EQ(platform::UserDefaults::standard().integer("klineMasterIndexKey"), 2);
    tap(*landscape->closeBtn);
    ASSERT_TRUE(waitUntil([&] { return detail() == shown && !platform::UIScreen::mainScreen().isLandscape(); }))
        << screen();
    EXPECT_EQ(shown->lastScaleKey, "60min");
    ASSERT_TRUE(waitUntil([&] {
        const auto& hours = shown->klineView->kLineDatas;
        return hours.size() >= 300 && hours[1].id() - hours[0].id() == 3600;
    })) << "the portrait chart kept the old interval";
    EXPECT_TRUE(detailHoldsChannel(exchange().contractStream(), "market_" + shown->entity.symbol + "_kline_60min"));
    look();

    // Another contract from the drawer, then buy: the contract tab trades it.
    const std::string other = shown->itemModel()->instrument_id == 1 ? "ETH-USDT" : "BTC-USDT";
    tap(*shown->customNaviItem->chooseBtn());
    settle(1);
    tap("USDT-margined futures");
    settle(1);
    auto row = onScreen<Swap::EXDrawerListCell>(
        [&](const Swap::EXDrawerListCell& cell) { return cell.nameLabel->text() == other; });
    ASSERT_TRUE(row) << screen();
    tap(*row);
    ASSERT_TRUE(waitUntil([&] { return shown->entity.name == other; })) << screen();
    const std::int64_t chosen = shown->itemModel()->instrument_id;
    tap(*shown->buyBtn);
    ASSERT_TRUE(waitUntil([&] { return detail() == nullptr && tabs()->selectedIndex() == 3; })) << screen();
    const auto trading = std::dynamic_pointer_cast<Swap::EXNewContractVc>(tabs()->selectedViewController());
    ASSERT_TRUE(trading) << screen();
    ASSERT_TRUE(waitUntil([&] {
        const auto& item = trading->vm->currentItemModel();
        return item && item->instrument_id == chosen;
    })) << "the contract tab kept its old contract";
    EXPECT_TRUE(showsSoon(other)) << screen();
}

}  // namespace journey

namespace journey {

namespace {

// The visible cells of `table` of type T.
template <typename T>
std::vector<std::shared_ptr<T>> cellsOf(platform::UITableView& table) {
    std::vector<std::shared_ptr<T>> cells;
    for (const auto& cell : table.visibleCells())
        if (auto typed = std::dynamic_pointer_cast<T>(cell)) cells.push_back(typed);
    return cells;
}

// The number a shown quantity reads, its unit aside; none for what holds no digit.
std::optional<double> bookFigure(const std::string& text) {
    const auto start = text.find_first_of("0123456789");
    if (start == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double figure = std::strtod(text.c_str() + start, &end);
    // Thousands and millions as the book shortens them ("2K", "1.5M").
    if (*end == 'K') return figure * 1e3;
    if (*end == 'M') return figure * 1e6;
    return figure;
}

}  // namespace

// The order book draws only levels that hold something, in the unit its
// title names: whole contracts when it names contracts, logged out and in.
TEST_F(ContractDetailJourney, TheTradingBookShowsOnlyLevelsThatHoldSomethingInTheUnitItNames) {
    const auto checkBook = [&](const char* when) {
        SCOPED_TRACE(when);
        auto bar = tabs();
        auto contractsTab =
            bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
        ASSERT_TRUE(contractsTab) << screen();
        auto book = contractsTab->marketPriceView();
        std::vector<std::shared_ptr<Swap::EXSwapMarketPriceTC>> rows;
        ASSERT_TRUE(waitUntil(
            [&] {
                rows.clear();
                for (const auto& r : cellsOf<Swap::EXSwapMarketPriceTC>(*book->tableView()))
                    if (r->volumLabel->text() != "--") rows.push_back(r);
                return rows.size() >= 4;
            },
            10))
            << screen();
        auto head = book->headView();
        ASSERT_TRUE(head) << screen();
        const std::string unit = head->volumLabel->text();
        const bool contracts = unit.find("Contracts") != std::string::npos;
        for (const auto& row : rows) {
            const std::string shown = row->volumLabel->text();
            const auto figure = bookFigure(shown);
            ASSERT_TRUE(figure) << shown << ": " << screen();
            EXPECT_GT(*figure, 0) << "a level with nothing at it: " << shown << " under " << unit;
            if (contracts) {
                EXPECT_EQ(*figure, std::floor(*figure)) << "part of a contract: " << shown;
            }
            // The exchange's levels hold a few coins each, hundreds of contracts.
            if (!contracts) {
                EXPECT_LT(*figure, 100) << "a count of contracts under " << unit << ": " << shown;
            }
        }
    };
    openContractsTab();
    checkBook("logged out");
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    checkBook("logged in");
    // The login ends on the tab (a session the exchange no longer knows):
    // the account's unit is forgotten, and the book and its title still
    // count in one unit.
    exchange().script({.path = "", .count = 1, .code = "10002", .msg = "login expired"});
    ASSERT_TRUE(waitUntil([&] { return savedToken().empty(); }, 30)) << screen();
    settle(3);
    for (int i = 0; i < 4 && !shows("Assets"); ++i) {
        back();
        settle(1);
    }
    checkBook("logged out again");
}

// A contract's day volume reads the same on its row in the list and on its
// detail, whose book draws only levels that hold something under a title row
// with its depth view.
TEST_F(ContractDetailJourney, AContractsVolumeAgreesBetweenItsRowAndItsDetailWhoseBookHoldsNoEmptyLevel) {
    contract::openContractMarkets(*this);
    ASSERT_FALSE(HasFatalFailure());
    std::shared_ptr<Swap::EXSHomePageTC> row;
    ASSERT_TRUE(waitUntil(
        [&] {
            row = onScreen<Swap::EXSHomePageTC>([](const Swap::EXSHomePageTC& r) {
                return r.nameLabel->text() == "BTC-USDT" && bookFigure(r.dealLabel->text()).value_or(0) > 0;
            });
            return row != nullptr;
        },
        10))
        << screen();
    const std::string listed = row->dealLabel->text();
    EXPECT_NE(listed.find("BTC"), std::string::npos) << listed;
    tap(*row);
    ASSERT_TRUE(waitUntil([&] { return detail() != nullptr; })) << screen();
    auto screenNow = detail();
    const auto& box = screenNow->tableHeader->tickerHeader->volCoin;
    ASSERT_TRUE(waitUntil([&] { return bookFigure(box->bottomLabel()->text()).value_or(0) > 0; }, 10)) << screen();
    const std::string detailed = box->bottomLabel()->text();
    EXPECT_NE(detailed.find(" BTC"), std::string::npos) << detailed;
    // Its caption names the unit the figure is in, from the first opening on.
    EXPECT_EQ(box->topLabel()->text(), "24h Vol(BTC)") << "over " << detailed;
    expectSoundFigures("the contract detail");
    EXPECT_NEAR(*bookFigure(detailed), *bookFigure(listed), *bookFigure(listed) * 0.05)
        << "the list says " << listed << ", the detail " << detailed;

    // The book under the chart: its title row holds the depth view, and no level is empty.
    ASSERT_TRUE(waitUntil([&] { return screenNow->book.rows[0].asks != "--" && screenNow->book.rows[0].buys != "--"; }))
        << screen();
    screenNow->detailTable->scrollToRowAtIndexPath({0, 0}, platform::UITableViewScrollPosition::top, false);
    settle(1);
    const auto titleRows = cellsOf<Swap::EXNEWMarketDetailDepthCell>(*screenNow->detailTable);
    auto titles = titleRows.empty() ? nullptr : titleRows.front();
    ASSERT_TRUE(titles) << screen();
    EXPECT_TRUE(titles->klineDepthView);
    EXPECT_EQ(titles->leftTitle->text(), titles->rightTitle->text());
    EXPECT_NE(titles->middleTitle->text().find("Price"), std::string::npos) << titles->middleTitle->text();
    EXPECT_EQ(titles->klineDepthView->depthDatas.size(), screenNow->depthChartItems.size());
    const auto levels = cellsOf<Swap::EXSTransactionDepthTC>(*screenNow->detailTable);
    ASSERT_FALSE(levels.empty()) << screen();
    for (const auto& level : levels)
        for (const auto& label : {level->buyNumLabel, level->sellNumLabel}) {
            const std::string shown = label->text();
            if (shown == "--") continue;
            EXPECT_GT(bookFigure(shown).value_or(0), 0) << "a level with nothing at it: " << shown;
        }
}

}  // namespace journey
