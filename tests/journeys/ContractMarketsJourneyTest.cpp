#include <algorithm>
#include <string>
#include <vector>

#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "swap/assets/EXContractAssetsDetailVC.hpp"
#include "swap/assets/EXSAssetsRecordVC.hpp"
#include "swap/assets/EXSwapAssetListVC.hpp"
#include "swap/markets/EXCoFavoriteVc.hpp"
#include "swap/markets/EXCoMarketListVc.hpp"
#include "swap/markets/EXDrawLsitVC.hpp"
#include "swap/markets/EXSDrawerVC.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/ui/EXSNormalAlert.hpp"
#include "swap/ui/YDMenu.hpp"
#include "platform/ui/UITextView.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/PictureInk.hpp"
#include "tradehall/markets/list/EXEditFavoriteContainer.hpp"
#include "tradehall/markets/list/EXFavoritesContainerVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

namespace {

std::string contractParam(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* value = request.params.as_object().if_contains(key);
    if (!value) return "(none)";
    if (value->is_string()) return std::string(value->as_string());
    if (value->is_int64()) return std::to_string(value->as_int64());
    return "(not text)";
}

bool holdsChannel(ExchangeSim::ContractStream& stream, const std::string& channel) {
    const auto channels = stream.subscribedChannels();
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

}  // namespace

// A logged-in trader with a contract account on the contract screens of the
// markets tab, the trading screen's drawer and the assets tab.
class ContractMarketsJourney : public ContractJourney {
protected:
    // The markets tab on its contract segment, its rows in sight.
    void openContractMarkets() {
        tap("Markets");
        settle(1);
        for (int hints = 0; hints < 5 && showsSoon("Got it", 1); ++hints) tap("Got it");
        tapTopmost("Futures");
        ASSERT_TRUE(showsSoon("BTC-USDT")) << screen();
        settle(1);
    }
    // Of a text shown more than once (a segment and a tab), the one highest on screen.
    void tapTopmost(const std::string& text) {
        auto found = find(text);
        ASSERT_FALSE(found.empty()) << text << " is not on screen:\n" << screen();
        std::sort(found.begin(), found.end(),
                  [](const Shown& a, const Shown& b) { return a.frame.origin.y < b.frame.origin.y; });
        tap(*found.front().view);
        settle(1);
    }
    std::shared_ptr<Swap::EXSHomePageTC> marketRow(const std::string& name) const {
        return onScreen<Swap::EXSHomePageTC>(
            [&](const Swap::EXSHomePageTC& row) { return row.nameLabel->text() == name; });
    }
    std::shared_ptr<Swap::EXCoMarketListVc> shownMarketPage() const {
        std::shared_ptr<Swap::EXCoMarketListVc> page;
        auto table = onScreen<platform::UITableView>([](const platform::UITableView& t) {
            return std::dynamic_pointer_cast<Swap::EXCoMarketListVc>(t.dataSource()) != nullptr;
        });
        return table ? std::dynamic_pointer_cast<Swap::EXCoMarketListVc>(table->dataSource()) : nullptr;
    }
    std::shared_ptr<Swap::EXNewContractVc> contractScreen() const {
        auto bar = tabs();
        return bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
    }
    void lookAtEveryScreen() { look(); }
};

// The contract page of the markets tab shows live prices from the contract
// stream's ticker batch and sorts by change at a tap on its title.
TEST_F(ContractMarketsJourney, TheMarketsContractPageIsLiveAndSortsByChange) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    openContractMarkets();
    ASSERT_FALSE(HasFatalFailure());
    auto& stream = exchange().contractStream();
    ASSERT_TRUE(waitUntil([&] { return holdsChannel(stream, "market_e_ethusdt_ticker"); })) << "no ticker batch";
    // A price from the stream reaches the row within a flush.
    ASSERT_TRUE(waitUntil(
        [&] {
            auto row = marketRow("ETH-USDT");
            return row && row->priceLabel->text() != "--" && !row->priceLabel->text().empty() &&
                   row->amplitudeLabel->text() != "--";
        },
        12))
        << screen();
    auto page = shownMarketPage();
    ASSERT_TRUE(page);
    ASSERT_GE(page->rowDatas().size(), 2u);
    // A sort orders the rows as they stand when tapped; live changes after it
    // do not move them, so the stream holds still while the order is read.
    stream.setDelay(60);
    settle(1.5);
    tap("24h Change");
    settle(1);
    const auto& rows = page->rowDatas();
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(Swap::exsSortKey(rows[i - 1].change_rate), Swap::exsSortKey(rows[i].change_rate))
            << "ascending change at row " << i;
    tap("24h Change");
    settle(1);
    for (std::size_t i = 1; i < page->rowDatas().size(); ++i)
        EXPECT_GE(Swap::exsSortKey(page->rowDatas()[i - 1].change_rate),
                  Swap::exsSortKey(page->rowDatas()[i].change_rate))
            << "descending change at row " << i;
    stream.setDelay(0);
    look();
    docsPicture("tradehall-contract-markets.png");
}

// With no favourite contracts the favourites page offers some. A contract
// starred on the markets list then replaces that offer from the window's
// first picture of the page on, not once the exchange has answered for the
// list (here a second later).
TEST_F(ContractMarketsJourney, AContractStarredFromTheListReplacesTheFavouritesOfferAtOnce) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    keepWindowPicture();
    openContractMarkets();
    ASSERT_FALSE(HasFatalFailure());
    tapTopmost("Favorites");
    ASSERT_TRUE(waitUntil([&] { return onScreen<Keelbase::EXRecommendView>() != nullptr; })) << screen();
    const auto offer = onScreen<Keelbase::EXRecommendView>()->sureBtm;
    ASSERT_TRUE(shows("Add to favorites")) << screen();
    const auto button = frameOnScreen(*offer);
    const auto before = windowPicture();
    // The button's fill, beside its title.
    const auto fill = before.at(int((button.origin.x + 24) * before.scale), int(button.midY() * before.scale));
    ASSERT_GT(pixelsOfColour(before, button, fill), 0);

    tapTopmost("Futures");
    auto row = marketRow("ETH-USDT");
    ASSERT_TRUE(row) << screen();
    mark();
    const auto at = row->convertRectToView(row->bounds(), nullptr);
    hold({at.midX(), at.midY()});
    tap("Add to favorites");
    ASSERT_TRUE(waitUntil([&] {
        const auto sets = received("contract_optional_set");
        return !sets.empty() && sets.back().code == "0";
    })) << "the exchange never took the favourite";
    settle(1);

    exchange().script({.path = "contract_optional_list", .delay = 1});
    mark();
    auto favourites = find("Favorites");
    std::sort(favourites.begin(), favourites.end(),
              [](const Shown& a, const Shown& b) { return a.frame.origin.y < b.frame.origin.y; });
    tapBriefly(*favourites.front().view);
    EXPECT_TRUE(received("contract_optional_list").empty()) << "the list is still on its way";
    EXPECT_FALSE(shows("Add to favorites")) << screen();
    EXPECT_EQ(pixelsOfColour(windowPicture(), button, fill), 0) << "the offer's button is still in the picture";
    EXPECT_TRUE(onScreen<Swap::EXSFavoriteTC>([](const Swap::EXSFavoriteTC& r) {
        return r.nameLabel->text() == "ETH-USDT";
    })) << screen();
    // The exchange's answer keeps it so.
    ASSERT_TRUE(waitUntil([&] { return !received("contract_optional_list").empty(); }));
    settle(0.5);
    EXPECT_FALSE(shows("Add to favorites")) << screen();
    EXPECT_TRUE(onScreen<Swap::EXSFavoriteTC>([](const Swap::EXSFavoriteTC& r) {
        return r.nameLabel->text() == "ETH-USDT";
    })) << screen();
}

// A long press stars a contract: the exchange keeps it, and the favourites
// page and its editor list it.
TEST_F(ContractMarketsJourney, AStarredContractIsKeptByTheExchangeAndShownByTheFavouritesAndTheEditor) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    openContractMarkets();
    ASSERT_FALSE(HasFatalFailure());
    auto row = marketRow("ETH-USDT");
    ASSERT_TRUE(row) << screen();
    mark();
    const auto at = row->convertRectToView(row->bounds(), nullptr);
    hold({at.midX(), at.midY()});
    ASSERT_TRUE(showsSoon("Add to favorites")) << screen();
    tap("Add to favorites");
    ASSERT_TRUE(waitUntil([&] {
        const auto sets = received("contract_optional_set");
        return !sets.empty() && sets.back().code == "0";
    })) << "the exchange never took the favourite";
    EXPECT_EQ(contractParam(received("contract_optional_set").back(), "contractOptionalList"), "2");
    ASSERT_TRUE(waitUntil([&] { return !marketRow("ETH-USDT")->starImg->isHidden(); })) << "the star shows";

    tapTopmost("Favorites");
    ASSERT_TRUE(waitUntil([&] {
        return onScreen<Swap::EXSFavoriteTC>(
                   [](const Swap::EXSFavoriteTC& r) { return r.nameLabel->text() == "ETH-USDT"; }) != nullptr;
    })) << screen();
    EXPECT_FALSE(received("contract_optional_list").empty()) << "the favourites come from the exchange";
    look();
    // The editor's contract page, from the favourites page's edit button.
    auto table = onScreen<platform::UITableView>([](const platform::UITableView& t) {
        return std::dynamic_pointer_cast<Swap::EXCoFavoriteVc>(t.dataSource()) != nullptr;
    });
    ASSERT_TRUE(table) << screen();
    auto favourites = std::dynamic_pointer_cast<Swap::EXCoFavoriteVc>(table->dataSource());
    auto container = std::dynamic_pointer_cast<Tradehall::EXFavoritesContainerVC>(favourites->parentViewController());
    ASSERT_TRUE(container);
    ASSERT_TRUE(waitUntil([&] { return !container->editBtn()->isHidden(); })) << "the edit button shows";
    const auto& edit = container->editBtn();
    tap(*edit);
    ASSERT_TRUE(showsSoon("Edit favorites")) << screen();
    tapTopmost("Futures");
    ASSERT_TRUE(showsSoon("ETH-USDT")) << screen();
    look();
}

// The trading screen's drawer searches the contracts and switches the screen
// to the one picked; leaving the markets list leaves the trading screen's
// ticker subscribed.
TEST_F(ContractMarketsJourney, TheDrawerSwitchesTheContractAndLeavingAListKeepsTheTradingTickerLive) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    auto screenNow = contractScreen();
    ASSERT_TRUE(screenNow) << screen();
    tap(*screenNow->leftContainer());
    settle(1);
    auto drawer = screenNow->drawer();
    ASSERT_TRUE(drawer && drawer->isOpen) << screen();
    EXPECT_NEAR(drawer->drawerV()->frame().size.width, 280, 0.5);
    ASSERT_TRUE(showsSoon("Perpetual")) << screen();
    look();
    fill("Search", "eth");
    settle(1.5);
    auto list = drawer->contentVc->shownList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rowDatas().size(), 1u) << screen();
    EXPECT_EQ(list->rowDatas().front().instrument_id, 2);
    auto row = onScreen<Swap::EXDrawerListCell>(
        [](const Swap::EXDrawerListCell& cell) { return cell.nameLabel->text() == "ETH-USDT"; });
    ASSERT_TRUE(row) << screen();
    tap(*row);
    settle(1);
    EXPECT_FALSE(drawer->isOpen);
    EXPECT_TRUE(screenNow->view()->isUserInteractionEnabled());
    ASSERT_TRUE(waitUntil([&] { return screenNow->vm->currentItemModel()->instrument_id == 2; })) << screen();
    auto& stream = exchange().contractStream();
    ASSERT_TRUE(waitUntil([&] { return holdsChannel(stream, "market_e_ethusdt_ticker"); })) << "the shown ticker";

    // The markets list comes and goes; the trading screen's ticker stays.
    openContractMarkets();
    ASSERT_FALSE(HasFatalFailure());
    openContractsTab();
    settle(2);
    EXPECT_TRUE(holdsChannel(stream, "market_e_ethusdt_ticker")) << "the trading screen's ticker ended with the list";
    EXPECT_FALSE(holdsChannel(stream, "market_e_solusdt_ticker")) << "the list's own batch ended";
}

// The assets tab's contract page lists the simulator's margin accounts; a
// row's detail shows its journal by type, and the trading screen's
// money-flow item opens the records with their coin and type menu.
TEST_F(ContractMarketsJourney, TheContractAssetsShowTheAccountsTheirJournalAndTheRecords) {
    logInOnTheContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    const std::string token = savedToken();
    ASSERT_TRUE(exchange().contractUsers().transfer(token, "USDT", "5"));
    ASSERT_TRUE(exchange().contractUsers().transfer(token, "USDT", "-2"));
    tap("Assets");
    settle(1);
    tapTopmost("Futures");
    ASSERT_TRUE(waitUntil([&] { return !received("position/get_assets_list").empty(); })) << screen();
    ASSERT_TRUE(waitUntil([&] {
        return onScreen<Swap::EXContractAssetInfoCell>(
                   [](const Swap::EXContractAssetInfoCell& c) { return c.coinLabel->text() == "USDT"; }) != nullptr;
    })) << screen();
    auto usdt = onScreen<Swap::EXContractAssetInfoCell>(
        [](const Swap::EXContractAssetInfoCell& c) { return c.coinLabel->text() == "USDT"; });
    EXPECT_EQ(usdt->depositNum->text(), "10003") << screen();
    look();

    mark();
    tap(*usdt);
    ASSERT_TRUE(waitUntil([&] { return !received("record/get_transaction_list").empty(); })) << screen();
    EXPECT_EQ(contractParam(received("record/get_transaction_list").front(), "symbol"), "USDT");
    ASSERT_TRUE(showsSoon("Transfer out")) << screen();
    EXPECT_TRUE(shows("Transfer in")) << screen();
    look();
    // The equity's title explains it: the alert has its title, its text and its button.
    tap("Total equity");
    // Its button reads as the exchange's language file words it.
    ASSERT_TRUE(showsSoon("Got it", 3)) << screen();
    ASSERT_TRUE(shows("Note")) << screen();
    look();
    // Between its title and its button the card shows its message: ink across
    // the row, not a blank card.
    const auto tip = onScreen<Swap::EXSNormalAlert>();
    ASSERT_TRUE(tip) << screen();
    EXPECT_EQ(tip->msgLabel.lock()->text(),
              "Equity is the account balance plus the unrealised profit and loss of its positions.");
    const auto title = find("Note").front().frame;
    const double buttonTop = frameOnScreen(*tip->positiveBtn).minY();
    const platform::CGRect between{title.minX(), title.maxY() + 1, title.size.width, buttonTop - title.maxY() - 2};
    const auto [left, right] = inkColumns(picture(), between);
    EXPECT_GT(right - left, title.size.width / 2) << "the message's ink from " << left << " to " << right;
    tap("Got it");
    ASSERT_TRUE(waitUntil([&] { return !shows("Got it"); }, 3)) << screen();
    mark();
    auto detail = onScreen<Swap::EXSwapScreeningView>();
    ASSERT_TRUE(detail) << screen();
    tap(*detail->orderTypeButton);
    ASSERT_TRUE(showsSoon("Funding fee")) << screen();
    // The sheet's row, over the journal's.
    tap("Transfer out");
    ASSERT_TRUE(waitUntil([&] { return !received("record/get_transaction_list").empty(); })) << screen();
    EXPECT_EQ(contractParam(received("record/get_transaction_list").back(), "type"), "2");
    EXPECT_EQ(contractParam(received("record/get_transaction_list").back(), "page"), "1");
    ASSERT_TRUE(waitUntil([&] { return !shows("Transfer in"); })) << screen();
    back();
    settle(1);

    // The money-flow item of the trading screen's menu.
    openContractsTab();
    auto contracts = contractScreen();
    ASSERT_TRUE(contracts) << screen();
    tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> item;
    ASSERT_TRUE(waitUntil(
        [&] {
            item = onScreen<Swap::EXContractMenuItemView>(
                [](const Swap::EXContractMenuItemView& v) { return v.nameLabel()->text() == "Funding records"; });
            return item != nullptr;
        },
        3))
        << screen();
    settle(1);
    mark();
    tap(*item);
    ASSERT_TRUE(waitUntil([&] { return !received("record/get_transaction_list").empty(); })) << screen();
    EXPECT_EQ(contractParam(received("record/get_transaction_list").front(), "symbol"), "USDT");
    ASSERT_TRUE(showsSoon("Transfer out")) << screen();
    // The menu's two columns: the coin the records open on, and every type.
    auto menu = onScreen<Swap::YDMenu>();
    ASSERT_TRUE(menu) << screen();
    ASSERT_EQ(menu->currentTitleLayers().size(), 2u);
    EXPECT_EQ(menu->currentTitleLayers()[0]->string(), "USDT");
    EXPECT_EQ(menu->currentTitleLayers()[1]->string(), "All types");
    look();
}

}  // namespace journey
namespace journey {

// Opened before any ticker came, the drawer reads each contract's change
// from the exchange's review: a percentage, not a dash.
TEST_F(ContractMarketsJourney, TheDrawerShowsEachContractsChangeFromItsFirstPicture) {
    openContractsTab();
    settle(2);
    auto screenNow = contractScreen();
    ASSERT_TRUE(screenNow) << screen();
    tap(*screenNow->leftContainer());
    settle(0.2);
    std::size_t rows = 0;
    onScreen<Swap::EXDrawerListCell>([&](const Swap::EXDrawerListCell& cell) {
        ++rows;
        const std::string change = cell.amplitudeLabel->text();
        EXPECT_TRUE(change.size() > 1 && change.back() == '%') << cell.nameLabel->text() << " changes by " << change;
        return false;
    });
    EXPECT_GT(rows, 0u) << screen();
    look();
}

}  // namespace journey
