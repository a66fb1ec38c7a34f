#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/home/HomeIndex.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCMerchantDetailVc.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

using namespace Tradehall;

std::string otcSent(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (!value) return "<none>";
    if (value->is_string()) return std::string(value->as_string());
    if (value->is_int64()) return "#" + std::to_string(value->as_int64());
    return "<other>";
}

class OtcJourney : public Journey {
protected:
    // The last search of one side the exchange received (both pages search as they load).
    ExchangeSim::ReceivedRequest lastSearch(const char* side = "BUY") const {
        const auto searches = received("otc/search");
        for (auto it = searches.rbegin(); it != searches.rend(); ++it)
            if (otcSent(*it, "side") == side) return *it;
        return {};
    }
    // Logged in as the demo account, the trade hub's P2P entry.
    std::shared_ptr<EXOTCHomeContainerVc> openOtcHome() {
        tap("Assets");
        EXPECT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAsDemo();
        tap("Trade");
        EXPECT_TRUE(showsSoon("Open orders")) << screen();
        tap("P2P");
        auto home = frontSoon<EXOTCHomeContainerVc>();
        EXPECT_TRUE(home) << screen();
        return home;
    }
};

}  // namespace

// The buy page lists the cheapest selling adverts 20 at a time for the
// default coin and fiat; the coin sheet, the fiat strip and the filter panel
// each search again from page 1, and the sell page searches the other side.
TEST_F(OtcJourney, TheP2PHomeSearchesByCoinFiatAndPaymentAndPagesTheAdverts) {
    auto home = openOtcHome();
    ASSERT_TRUE(home);
    auto buy = home->buyVc;
    ASSERT_TRUE(waitUntil([&] { return buy->searchModel.advertList.size() == 20; })) << screen();
    auto first = lastSearch();
    EXPECT_EQ(otcSent(first, "side"), "BUY");
    EXPECT_EQ(otcSent(first, "symbol"), "USDT");
    EXPECT_EQ(otcSent(first, "page"), "#1");
    EXPECT_EQ(otcSent(first, "payCoin"), "CNY");
    EXPECT_EQ(otcSent(first, "isBlockTrade"), "0");
    EXPECT_EQ(otcSent(first, "payments"), "<none>");
    EXPECT_TRUE(shows("Buy")) << screen();
    EXPECT_TRUE(shows("Limits ¥100.00-", true)) << screen();
    // The desk's reference price of the coin in the fiat, as the exchange prices it.
    const auto referenceOf = [&](const char* coin, const char* fiat) {
        return "Reference price: " + exchange().otc().paySymbol(fiat) +
               exchange().otc().referencePrice(coin, fiat)->toString();
    };
    ASSERT_TRUE(showsSoon(referenceOf("USDT", "CNY"))) << screen();
    look();

    // Page 2 holds the last 5 of the 25 ordinary adverts and ends the list.
    auto footer = refresh::footer(*buy->homeTableView);
    ASSERT_TRUE(footer);
    footer->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return buy->searchModel.advertList.size() == 25; })) << screen();
    EXPECT_EQ(otcSent(lastSearch(), "page"), "#2");
    EXPECT_EQ(buy->page, 2);
    EXPECT_EQ(footer->state(), refresh::RefreshState::noMoreData);

    // Back up to the header, then the coin sheet: BTC from page 1.
    for (int i = 0; i < 4 && buy->homeTableView->contentOffset().y > 0; ++i) {
        drag({187, 250}, {187, 780});
        settle(2);
    }
    tap(*buy->otcHeader->fiatBtn);
    ASSERT_TRUE(showsSoon("BTC")) << screen();
    tap("BTC");
    settle(2);
    ASSERT_TRUE(waitUntil([&] { return otcSent(lastSearch(), "symbol") == "BTC"; })) << screen();
    EXPECT_EQ(otcSent(lastSearch(), "page"), "#1");
    ASSERT_TRUE(waitUntil([&] { return buy->searchModel.advertList.size() == 5; })) << screen();
    EXPECT_EQ(buy->otcHeader->fiatBtn->titleLabel->text(), "BTC");

    // The fiat strip: some fiats show at once, so the page offers its own.
    ASSERT_FALSE(buy->otcHeader->filterView->isHidden());
    tap("USD");
    ASSERT_TRUE(waitUntil([&] { return otcSent(lastSearch(), "payCoin") == "USD"; })) << screen();
    EXPECT_EQ(otcSent(lastSearch(), "symbol"), "BTC");
    ASSERT_TRUE(waitUntil([&] { return buy->searchModel.advertList.empty(); })) << "no BTC adverts in USD";
    EXPECT_TRUE(showsSoon(referenceOf("BTC", "USD"))) << screen();

    // The filter panel: no fiat section while the strip offers them; a payment method.
    tap(*home->navigation()->rightItems().at(1));
    ASSERT_TRUE(showsSoon("Payment method")) << screen();
    for (const auto& section : home->filter->datasouces) EXPECT_NE(section->leftKey, "payCoin");
    look();
    tap("SWIFT");
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return otcSent(lastSearch(), "payments") == "otc.payment.swift"; })) << screen();
    EXPECT_EQ(otcSent(lastSearch(), "page"), "#1");
    EXPECT_EQ(otcSent(lastSearch(), "numberCode"), "<none>") << "ALL is not sent";
    EXPECT_EQ(home->sellVc->searchParams, home->buyVc->searchParams) << "both pages share the filter";

    // The sell page: the buying adverts, with their own button.
    tap("Sell");
    ASSERT_EQ(home->selectIndex, 1);
    // It searched the other side as it loaded; the shared filter waits for its next search.
    EXPECT_EQ(otcSent(lastSearch("SELL"), "payments"), "<none>");
    ASSERT_TRUE(waitUntil([&] { return !home->sellVc->searchModel.advertList.empty(); })) << screen();
    auto sellRow = std::dynamic_pointer_cast<EXOTCHomeCell>(home->sellVc->homeTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(sellRow) << screen();
    EXPECT_EQ(sellRow->confirmBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Sell");
    ASSERT_TRUE(waitUntil([&] { return home->sellVc->balanceEmpty.has_value(); }))
        << "the sell page reads the OTC balance";
    EXPECT_TRUE(received("otc/payment/find").size() > 0);
    look();
}

// The sell page asks for its adverts as the home opens, though it is hidden:
// a first tap on "Sell" shows them, or shows the search still out pulling,
// without asking again; a pull there asks again.
TEST_F(OtcJourney, TheHiddenSellPageHasItsAdvertsAskedAtTheOpenAndShowsThemOnItsFirstTap) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    auto sellSearches = [&] {
        const auto searches = received("otc/search");
        return std::count_if(searches.begin(), searches.end(),
                             [](const auto& r) { return otcSent(r, "side") == "SELL"; });
    };
    struct Case {
        const char* name;
        bool replyHeld;  // the search is still out when "Sell" is tapped
    };
    for (const Case c : {Case{"still out", true}, Case{"answered", false}}) {
        SCOPED_TRACE(c.name);
        if (c.replyHeld) exchange().script({.path = "otc/search", .delay = 6});
        const auto before = sellSearches();
        tap("P2P");
        auto home = frontSoon<EXOTCHomeContainerVc>();
        ASSERT_TRUE(home) << screen();
        auto sell = home->sellVc;
        // The exchange records a search as it answers it.
        if (c.replyHeld) {
            settle(1);
            ASSERT_TRUE(sell->searchModel.advertList.empty());
            ASSERT_EQ(sellSearches(), before) << "the search is still on its way";
        } else {
            ASSERT_TRUE(waitUntil([&] { return sellSearches() == before + 1; })) << "asked at the open";
            ASSERT_TRUE(waitUntil([&] { return !sell->searchModel.advertList.empty(); })) << screen();
        }
        tap("Sell");
        ASSERT_EQ(home->selectIndex, 1);
        ASSERT_TRUE(sell->homeTableView);
        auto header = refresh::header(*sell->homeTableView);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->isRefreshing(), c.replyHeld) << "the search still out shows as a pull";
        if (c.replyHeld) exchange().resetFaults();
        ASSERT_TRUE(waitUntil([&] { return !sell->searchModel.advertList.empty() && !header->isRefreshing(); }))
            << screen();
        settle(1);
        // Its header, built at this first show, names the coin and the desk's reference price.
        ASSERT_TRUE(sell->otcHeader);
        const auto price = sell->otcHeader->considerLabel->text();
        EXPECT_TRUE(price.starts_with("Reference price: ") && !price.ends_with("--")) << price;
        EXPECT_TRUE(shows(price)) << screen();
        EXPECT_EQ(sell->otcHeader->fiatBtn->titleLabel->text(), otcCoinShowName(sell->symbol));
        EXPECT_FALSE(sell->symbol.empty());
        auto row = std::dynamic_pointer_cast<EXOTCHomeCell>(sell->homeTableView->cellForRowAtIndexPath({0, 0}));
        ASSERT_TRUE(row) << screen();
        EXPECT_TRUE(shows(sell->searchModel.advertList.front().otcNickName)) << screen();
        EXPECT_EQ(sellSearches(), before + 1) << "the first tap does not ask again";
        auto footer = refresh::footer(*sell->homeTableView);
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->state() == refresh::RefreshState::noMoreData, sell->searchModel.advertList.size() <= 19);

        header->beginRefreshing();
        ASSERT_TRUE(waitUntil([&] { return sellSearches() == before + 2; })) << "a pull asks again";
        ASSERT_TRUE(waitUntil([&] { return !header->isRefreshing(); })) << screen();
        back();
        ASSERT_TRUE(showsSoon("Open orders")) << screen();
    }
}

// A window holds what waits for an input's picture until that picture is
// out: the P2P home a tap pushes is drawn before its pages build and sign
// their searches and the desk's price, which then go at once.
TEST_F(OtcJourney, TheP2PHomeAsksForItsListsOnceThePictureOfItsTapIsOut) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    mark();
    std::shared_ptr<EXOTCHomeContainerVc> home;
    {
        const platform::AfterPicture::Hold picture(platform::AfterPicture::Lane::frames);
        tap("P2P");
        home = frontSoon<EXOTCHomeContainerVc>();
        ASSERT_TRUE(home) << screen();
        settle(1);
        EXPECT_TRUE(received("otc/search").empty()) << "searched before the picture";
        EXPECT_TRUE(received("otc/consider_price_v4").empty()) << "priced before the picture";
    }
    ASSERT_TRUE(waitUntil([&] { return !lastSearch("BUY").path.empty() && !lastSearch("SELL").path.empty(); }))
        << "both pages search once the picture is out";
    EXPECT_FALSE(received("otc/consider_price_v4").empty());
    ASSERT_TRUE(waitUntil([&] { return home->buyVc->searchModel.advertList.size() == 20; })) << screen();
}

// A row's picture opens the advertiser's page: its profile and both lists of
// its adverts; a trade button of either opens the order form for the other side.
TEST_F(OtcJourney, AnAdvertisersPictureOpensTheirMerchantPage) {
    auto home = openOtcHome();
    ASSERT_TRUE(home);
    auto buy = home->buyVc;
    ASSERT_TRUE(waitUntil([&] { return !buy->searchModel.advertList.empty(); })) << screen();
    const auto advert = buy->searchModel.advertList.front();
    ASSERT_TRUE(shows(advert.otcNickName)) << screen();
    auto row = std::dynamic_pointer_cast<EXOTCHomeCell>(buy->homeTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(row);
    tap(*row->avatarView->tapButton);
    auto merchant = frontSoon<EXOTCMerchantDetailVc>();
    ASSERT_TRUE(merchant) << screen();
    EXPECT_EQ(merchant->userID, advert.userId);
    ASSERT_TRUE(showsSoon("Completed orders")) << screen();
    ASSERT_TRUE(waitUntil([&] { return merchant->header->merchantModel.has_value(); })) << screen();
    EXPECT_EQ(otcSent(received("otc/person_home_page").back(), "uid"), advert.userId);
    EXPECT_EQ(merchant->header->creditValue->text().back(), '%');
    ASSERT_TRUE(waitUntil([&] { return !merchant->sellList->listModel.adList.empty(); })) << screen();
    std::vector<std::string> kinds;
    for (const auto& r : received("otc/v4/person_ads")) kinds.push_back(otcSent(r, "adType"));
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "buy"), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "sell"), kinds.end());
    EXPECT_TRUE(merchant->balanceModel.has_value()) << "the balance is read on arrival";
    look();

    // The merchant sells: on the selling list the user buys.
    tap("Selling");
    ASSERT_TRUE(waitUntil([&] { return !merchant->sellList->isHidden(); })) << screen();
    const auto sold = merchant->sellList->listModel.adList.front();
    auto cell =
        std::dynamic_pointer_cast<EXOTCMerchantAdCell>(merchant->sellList->tableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell) << screen();
    EXPECT_EQ(cell->tradeBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Buy");
    tap(*cell->tradeBtn);
    auto order = frontSoon<EXOTCCreateOrderVC>();
    ASSERT_TRUE(order) << screen();
    EXPECT_EQ(order->advertId, sold.advertId);
    EXPECT_EQ(order->tradeType, OTCTradeType::otcbuy);
}

// The home index's P2P entry, whose in-app target is "otc_buy", opens the
// P2P home on its buy page, which lists the selling adverts of the coin.
TEST_F(OtcJourney, AHomeEntryOpensTheP2PBuyPage) {
    // The home page asks for its index again once logged in.
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    tap("Home");
    ASSERT_TRUE(showsSoon("Deposit")) << screen();
    // The entries run off the right edge; P2P is further along the strip.
    const double strip = find("Help").front().frame.midY() - 30;
    for (int i = 0; i < 3 && find("P2P").empty(); ++i) {
        drag({340, strip}, {40, strip}, 0.6);
        settle(0.5);
    }
    ASSERT_TRUE(showsSoon("P2P")) << screen();
    look();
    mark();
    tap("P2P");
    auto home = frontSoon<EXOTCHomeContainerVc>();
    ASSERT_TRUE(home) << screen();
    EXPECT_EQ(home->selectIndex, 0);
    ASSERT_TRUE(waitUntil([&] { return !home->buyVc->searchModel.advertList.empty(); })) << screen();
    EXPECT_EQ(otcSent(lastSearch(), "symbol"), "USDT");
    EXPECT_TRUE(received("otc/search").size() > 0);
    EXPECT_TRUE(shows("Limits ¥100.00-", true)) << screen();
    look();
}

}  // namespace journey
