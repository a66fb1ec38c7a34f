/*
 * Drives the OTC home page, its title bar, its rows and the merchant's advert list as live view
 * objects, and checks the balance test on its own. Models are filled by hand instead of being
 * fetched, then labels, buttons, row counts and the footer state are read back. The home page
 * takes its fiats from the shared public info and the rows take their decimals from the shared
 * market, so those are written before the views that depend on them are created or filled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCHomeVc.hpp"
#include "tradehall/otc/EXOTCMerchantDetailVc.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

using namespace Tradehall;

namespace {

// Writes into the shared record in place and leaves its other fields alone. Keys follow the
// position in hides, so an expected F1 means the second fiat.
void otcScreenPayCoins(const std::vector<std::string>& hides) {
    auto& info = OTCPulbicManager::shared()->publicInfo;
    info.paycoins.clear();
    for (std::size_t i = 0; i < hides.size(); ++i) {
        OTCPaymentModel coin;
        coin.key = "F" + std::to_string(i);
        coin.title = coin.key;
        coin.hide = hides[i];
        info.paycoins.push_back(coin);
    }
}

// The limits and the price carry fewer than two decimals on purpose, so a row that formats them
// for CNY shows a visible difference. The argument sets how many payment icons a row should get.
OTCSearchListItem otcScreenAdvert(int payments) {
    OTCSearchListItem a;
    a.otcNickName = "Kim";
    a.payCoin = "CNY";
    a.paySymbol = "¥";
    a.minTrade = "100";
    a.maxTrade = "200.5";
    a.price = "7.1";
    a.volumeBalance = "12.345";
    a.loginStatus = "1";
    for (int i = 0; i < payments; ++i) {
        OTCPaymentModel p;
        p.key = "k" + std::to_string(i);
        a.payments.push_back(p);
    }
    return a;
}

EXOTCSearch otcScreenPage(int adverts) {
    EXOTCSearch page;
    for (int i = 0; i < adverts; ++i) page.advertList.push_back(otcScreenAdvert(1));
    return page;
}

}  // namespace

TEST(OtcHomePage, TheFiatStripShowsOnlyWhileSomeFiatsAreShownAtOnceAndSomeFolded) {
    struct Case {
        std::vector<std::string> hides;
        bool strip;
        const char* firstFiat;  // the page's default
    };
    // The default is the first fiat whose hide is 0, so 1, 0, 1 gives F1. If all are folded the
    // first of the list is taken, and with no fiats the default stays empty.
    const Case cases[] = {{{}, false, ""},
                          {{"0", "0"}, false, "F0"},
                          {{"1", "1"}, false, "F0"},
                          {{"1", "0", "1"}, true, "F1"},
                          {{"0", "1"}, true, "F0"}};
    for (const auto& c : cases) {
        // The fiats must be in the shared record before the page is created and asked about its
        // strip.
        otcScreenPayCoins(c.hides);
        auto page = EXOTCHomeVc::create();
        EXPECT_EQ(page->fiatStripShown(), c.strip) << c.hides.size();
        if (!c.strip) {
            EXPECT_EQ(page->headerHeight(), EXFiatHeaderView::kBaseHeight);
        }
        if (c.strip) {
            EXPECT_GT(page->headerHeight(), EXFiatHeaderView::kBaseHeight);
        }
        page->pickDefaultPayCoin();
        EXPECT_EQ(page->payCoin, c.firstFiat) << c.hides.size();
    }
}

TEST(OtcHomePage, PagesReplaceThenAppendAndAShortPageEndsTheList) {
    otcScreenPayCoins({"0"});
    auto page = EXOTCHomeVc::create();
    // As in UIKit, asking for the view is what loads it, so this comes before the table and its
    // footer are reached for.
    page->view();
    auto footer = refresh::footer(*page->homeTableView);
    ASSERT_TRUE(footer);
    struct Step {
        int asked;
        int replied;
        std::size_t rows;
        bool noMore;
    };
    // The steps run on one page object and build on each other. Page 1 replaces the rows and later
    // pages append: 20, then 40, then 47. A full page has 20 adverts, so 19 already ends the list,
    // a new full first page opens it again, and an empty second page ends it without losing rows.
    const Step steps[] = {{1, 20, 20, false}, {2, 20, 40, false}, {3, 7, 47, true},
                          {1, 19, 19, true},  {1, 20, 20, false}, {2, 0, 20, true}};
    for (const auto& s : steps) {
        page->applyAdverts(s.asked, otcScreenPage(s.replied));
        EXPECT_EQ(page->searchModel.advertList.size(), s.rows) << s.asked << "/" << s.replied;
        EXPECT_EQ(page->page, s.asked);
        EXPECT_EQ(footer->state() == refresh::RefreshState::noMoreData, s.noMore) << s.asked << "/" << s.replied;
    }
}

TEST(OtcHomeTitles, TheSameTitlesKeepTheirBarAndMarkTheChosenPageWhileOthersBuildItAgain) {
    auto titles = EXOTCHomeTitleView::create();
    titles->setTitles({"Buy", "Sell"});
    ASSERT_EQ(titles->titleBar->titleBtns.size(), 2u);
    // Kept so that the bar can be told apart by identity: the same button means the bar was kept,
    // another one means it was rebuilt.
    const auto buy = titles->titleBar->titleBtns[0];
    std::vector<int> chosen;
    // A local struct cannot use the test's local variables, so it gets a pointer to the vector it
    // reports into.
    struct Pages : OTCPageTitleDelegate {
        std::vector<int>* chosen;
        void didSelectTitle(int index) override { chosen->push_back(index); }
    };
    // Held by the test itself, so the delegate stays alive even if the title view does not own it.
    auto pages = std::make_shared<Pages>();
    pages->chosen = &chosen;
    titles->delegate = pages;

    // The marks are read only after setTitles has run with the new index, as a screen would do on
    // a page change.
    titles->selectedIndex = 1;
    titles->setTitles({"Buy", "Sell"});
    ASSERT_EQ(titles->titleBar->titleBtns.size(), 2u);
    EXPECT_EQ(titles->titleBar->titleBtns[0], buy) << "the same titles keep their bar";
    EXPECT_FALSE(titles->titleBar->titleBtns[0]->isSelected());
    EXPECT_TRUE(titles->titleBar->titleBtns[1]->isSelected());
    titles->titleBar->onTitleBtnAction(*titles->titleBar->titleBtns[0]->btnItem);
    EXPECT_EQ(chosen, std::vector<int>{0}) << "a kept bar still reports its taps";

    // A merchant's third title, and a title in another language, build the bar again.
    for (const auto& next :
         {std::vector<std::string>{"Buy", "Sell", "Adverts"}, std::vector<std::string>{"买", "卖"}}) {
        // The tap on the first title above only told the delegate. The index set earlier is still
        // 1, so the second button must come up marked after both rebuilds without being chosen
        // again.
        titles->setTitles(next);
        ASSERT_EQ(titles->titleBar->titleBtns.size(), next.size());
        EXPECT_NE(titles->titleBar->titleBtns[0], buy);
        EXPECT_EQ(titles->titleBar->titleBtns[0]->btnItem->currentTitle().value_or(""), next[0]);
        EXPECT_TRUE(titles->titleBar->titleBtns[1]->isSelected()) << next[0];
    }
}

TEST(OtcHomeRow, EveryFillSetsTheButtonTextsAndIconsAgain) {
    auto market = EXAppMarketManager::shared()->marketVm;
    market->appCoinRate =
        *platform::json::parse(R"({"cny": {"lang_coin": "CNY", "coin_fiat_precision": "2"}})")->object();
    auto cell = EXBaseCell::create<EXOTCHomeCell>();
    auto two = otcScreenAdvert(2);
    // The side is set before configure, which takes the button text from it.
    cell->tradeType = OTCTradeType::otcsell;
    cell->configure(two, "NOPE");
    EXPECT_EQ(cell->confirmBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Sell");
    EXPECT_EQ(cell->payTypeContainer->icons.size(), 2u);
    EXPECT_EQ(cell->tradeLimitRange->text(), "Limits ¥100.00-¥200.50");
    EXPECT_EQ(cell->unitPrice->text(), "7.10");
    // The store does not list NOPE, so the quantity keeps its three decimals instead of being cut
    // to a listed coin's precision.
    EXPECT_EQ(cell->holdCoinNumber->text(), "Amount 12.345 NOPE");
    EXPECT_FALSE(cell->avatarView->onlineDot->isHidden());
    EXPECT_EQ(cell->avatarView->onlineDot->backgroundColor(), Keelbase::ThemeState::success()) << "online";
    // The same row reused for an advert without payments and offline.
    auto none = otcScreenAdvert(0);
    // The same cell is filled again, so anything the second fill forgot to set would still show
    // the first advert's two icons, Sell text or online colour.
    none.loginStatus = "0";
    cell->tradeType = OTCTradeType::otcbuy;
    cell->configure(none, "NOPE");
    EXPECT_EQ(cell->confirmBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Buy");
    EXPECT_TRUE(cell->payTypeContainer->icons.empty()) << "no icon of the advert before";
    EXPECT_FALSE(cell->avatarView->onlineDot->isHidden()) << "offline shows too";
    EXPECT_EQ(cell->avatarView->onlineDot->backgroundColor(), Keelbase::ThemeLabel::colorDark());
    int taps = 0;
    cell->onConfirmCallback = [&] { ++taps; };
    cell->onConfirmBtnAction();
    // Calling an empty std::function throws, so the cell has to check for it. The count staying at
    // 1 also shows that an avatar tap does not run the confirm callback.
    cell->avatarAction();  // no avatar callback set: nothing
    EXPECT_EQ(taps, 1);
}

TEST(OtcMerchantList, AFailedPageIsAskedForAgainAndRowsTradeTheOtherSide) {
    auto list = EXOTCMerchantListView::create();
    list->uid = "30001";
    list->otcTradeType = OTCTradeType::otcbuy;
    EXAdListItem advert;
    advert.advertId = "77";
    advert.coin = "USDT";
    // One row is put in by hand so that a failed load can be seen to leave the existing rows
    // alone.
    list->listModel.adList = {advert};
    // No exchange answers here: the next page fails and the count stays.
    list->loadAdverts(2);
    platform::RunLoop::advance(2);
    // Had the page moved on to 2 despite the failure, the next pull would ask for page 3 and skip
    // a page.
    EXPECT_EQ(list->page, 1);
    EXPECT_EQ(list->listModel.adList.size(), 1u);

    std::vector<std::pair<std::string, OTCTradeType>> reported;
    list->onTradeConfirmCallback = [&](const EXAdListItem& a, OTCTradeType side) {
        reported.push_back({a.advertId, side});
    };
    for (auto type : {OTCTradeType::otcbuy, OTCTradeType::otcsell}) {
        // The list holds the merchant's side and the row offers the opposite one: a list of type
        // otcbuy shows Sell and reports otcsell. The type is set before the cell is asked for,
        // because the cell is filled from it.
        list->otcTradeType = type;
        auto cell =
            std::static_pointer_cast<EXOTCMerchantAdCell>(list->cellForRowAtIndexPath(*list->tableView, {0, 0}));
        EXPECT_EQ(cell->tradeBtn->titleForState(platform::UIControlStateNormal).value_or(""),
                  type == OTCTradeType::otcbuy ? "Sell" : "Buy");
        cell->onTradeCallback();
    }
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, OTCTradeType>>{{"77", OTCTradeType::otcsell},
                                                                           {"77", OTCTradeType::otcbuy}}));
}

// Only the symbol and the normal amount are filled in. 5 is a balance, while 0, a symbol not in
// the map and an account without any coins all count as empty.
TEST(OtcBalance, ACoinTheListDoesNotHoldCountsAsEmpty) {
    EXOTCAccountListModel balances;
    CoinMapItem usdt;
    usdt.coinSymbol = "USDT";
    usdt.normal = "5";
    CoinMapItem btc;
    btc.coinSymbol = "BTC";
    btc.normal = "0";
    balances.allCoinMap = {usdt, btc};
    struct Case {
        const char* coin;
        bool empty;
    };
    for (const auto& c : {Case{"USDT", false}, Case{"BTC", true}, Case{"ETH", true}})
        EXPECT_EQ(otcBalanceEmpty(balances, c.coin), c.empty) << c.coin;
    EXPECT_TRUE(otcBalanceEmpty(EXOTCAccountListModel{}, "USDT"));
}
