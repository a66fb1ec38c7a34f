/*
 * Drives the advert manager screen, its list and its row cell as a user would, against the local
 * exchange, and checks both what is shown and which requests went out. The fixture logs in the
 * demo account, fills in the user record and gives the window a navigation controller, onto which
 * the manager and later the publishing form are pushed. Request counts are taken before an action
 * and compared after it, which is how a test shows that a change was made locally or caused one
 * reload. Faults scripted on the exchange hold, drop or refuse a reply, so a test can look at the
 * screen while a request is out or after it failed.
 */
#include <gtest/gtest.h>

#include "exchange-sim/otc/OtcDesk.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/otc/EXOTCManagerTC.hpp"
#include "tradehall/otc/EXOTCManagerVC.hpp"
#include "tradehall/otc/EXPublishAdvertiseMarkVc.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

using namespace Tradehall;

namespace {

// The advert manager against the local exchange, logged in as the demo
// account, which has passed the OTC basics and set its fund password.
class AdvertManagerScreen : public transfertest::TransferOnline {
protected:
    void SetUp() override {
        TransferOnline::SetUp();
        // Sends the OTC requests to the local server. It must be set before a screen is opened,
        // because opening one already asks for its list.
        EXNetworkDoctor::shared()->otcApi = server.httpUrl("/");
        auto user = UserInfoEntity::sharedInstance();
        user->nickName = "Dana";
        user->authLevel = "1";
        user->googleStatus = "1";
        user->isCapitalPwordSet = "1";
        user->uid = accounts->sharedModel()->uidOf(demo);
        // A plain root controller lies below the manager, so the manager and the form are both
        // real pushes and topViewController tells which one is shown.
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        nav->setNavigationBarHidden(true, false);
        window->setRootViewController(nav);
    }
    // Adds the advert straight to the exchange, so no list request is made and an open list does
    // not learn of it. With open false it is closed again at once, which gives a closed advert for
    // the hide switch.
    std::int64_t ownAdvert(const char* side, bool open = true) {
        ExchangeSim::OtcDesk::Advert advert;
        advert.owner = accounts->sharedModel()->uidOf(demo);
        advert.side = side;
        advert.coin = "USDT";
        advert.payCoin = "CNY";
        advert.price = "7.20";
        advert.volume = "10";
        advert.minTrade = "10";
        advert.maxTrade = "70";
        advert.payments = {"otc.payment.domestic.bank.transfer"};
        const auto id = exchange.otc().add(advert);
        if (!open) exchange.otc().close(advert.owner, id);
        return id;
    }
    std::shared_ptr<EXOTCManagerVC> openManager() {
        auto screen = EXOTCManagerVC::create();
        nav->pushViewController(screen, false);
        settle(0.5);
        return screen;
    }
    // Waits for a number of rows and does not look at which rows they are. Each try settles the
    // screen first, so that replies and layout can take effect.
    bool listed(EXOTCManagerView& list, std::size_t rows) {
        return waitFor([&] {
            settle(0.1);
            return list.tableViewRowDatas.size() == rows;
        });
    }
    std::uint64_t listRequests() { return api->requestCount("otc/v4/person_ads"); }

    std::shared_ptr<platform::UINavigationController> nav;
};

}  // namespace

// Without an enabled payment method the settings alert comes up and the
// server is never asked; once a showing of the screen has found one, the
// server's check runs and the form opens.
TEST_F(AdvertManagerScreen, PublishingPassesTheChecksInTheirOrder) {
    // Dropping the payment lookup leaves hasPaymentType false, which is the state the first half
    // of the test needs.
    exchange.script({.path = "otc/payment/find", .drop = true});
    auto screen = openManager();
    settle(1);
    EXPECT_FALSE(screen->hasPaymentType);
    screen->releaseAd();
    settle(0.5);
    EXPECT_TRUE(EXOTCSafetyCheckVm::shared().shownAlert) << "the settings alert";
    EXPECT_EQ(api->requestCount("otc/v4/wanted_detail_check"), 0u);
    exchange.resetFaults();
    // Called by hand to stand for the screen being shown again, which repeats the payment lookup
    // now that the fault is gone.
    screen->viewWillAppear(false);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->hasPaymentType;
    }));
    screen->releaseAd();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return std::dynamic_pointer_cast<EXPublishAdvertiseMarkVc>(nav->topViewController()) != nullptr;
    }));
    // Still one after both attempts: the first releaseAd stopped at the alert and never reached
    // the server's check.
    EXPECT_EQ(api->requestCount("otc/v4/wanted_detail_check"), 1u);
    auto form = std::dynamic_pointer_cast<EXPublishAdvertiseMarkVc>(nav->topViewController());
    EXPECT_EQ(form->advertiseType, AdvertiseType::publisAdvertise);

    // A published advert of the other side leaves the list; one of the side shown reloads it from page 1.
    const auto& list = screen->mainView();
    ASSERT_EQ(list->type, "buy");
    const auto before = listRequests();
    // The last argument tells the side: true is the side not shown while the list is on "buy", so
    // nothing is reloaded.
    form->block(AdvertiseType::publisAdvertise, "", true);
    settle(0.5);
    EXPECT_EQ(listRequests(), before);
    // A close takes a row out locally and needs no request, even when its id is not in the list.
    form->block(AdvertiseType::advertiseClose, "1", false);
    settle(0.5);
    EXPECT_EQ(listRequests(), before);
    // Moves the page on, so that a request for page "1" proves the reload starts over instead of
    // continuing at 3.
    list->page = 3;
    form->block(AdvertiseType::publisAdvertise, "", false);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return listRequests() == before + 1;
    }));
    EXPECT_EQ(api->lastRequest("otc/v4/person_ads")->textParam("page"), "1");
}

TEST_F(AdvertManagerScreen, TheListShowsOneSideDropsAClosedRowAndRetriesAFailedPage) {
    // Two open buy adverts, one closed buy advert and one sell advert. The list should therefore
    // show 2 rows at first, 3 with closed ones included, and 1 on the sell side.
    const auto first = ownAdvert("buy");
    ownAdvert("buy");
    ownAdvert("buy", false);
    ownAdvert("sell");
    auto screen = openManager();
    const auto& list = screen->mainView();
    ASSERT_TRUE(listed(*list, 2)) << "closed adverts hidden at first";
    const auto sent = api->lastRequest("otc/v4/person_ads");
    EXPECT_EQ(sent->textParam("adType"), "buy");
    EXPECT_EQ(sent->textParam("closeHide"), "1");
    EXPECT_EQ(sent->textParam("pageSize"), "20");
    EXPECT_EQ(sent->textParam("uid"), accounts->sharedModel()->uidOf(demo));
    // The page field holds the next page to ask for, so it is 2 once page 1 has landed.
    EXPECT_EQ(list->page, 2);

    // The form's close drops exactly that row, asking nothing.
    const auto asked = listRequests();
    list->advertChanged(AdvertiseType::advertiseClose, std::to_string(first));
    EXPECT_EQ(list->tableViewRowDatas.size(), 1u);
    // Neither an unknown id nor a change other than a close may take a row out, even when the id
    // belongs to the row left.
    list->advertChanged(AdvertiseType::advertiseClose, "no such advert");
    list->advertChanged(AdvertiseType::advertiseDetail, list->tableViewRowDatas[0].advertId);
    EXPECT_EQ(list->tableViewRowDatas.size(), 1u);
    EXPECT_EQ(listRequests(), asked);

    // The switch takes no touch while its request is out.
    exchange.script({.path = "otc/v4/person_ads", .delay = 1.5});
    // The reply is held for 1.5 s, which leaves time to see the switch disabled before it comes.
    tap(*list->hiddenBtn);
    EXPECT_FALSE(list->hiddenBtn->isUserInteractionEnabled());
    exchange.resetFaults();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return list->hiddenBtn->isUserInteractionEnabled();
    }));
    EXPECT_TRUE(list->hiddenBtn->isSelected());
    EXPECT_EQ(list->closeHide, "0");
    // The row dropped above is back: it was removed only from the list, and the exchange still
    // holds that advert. With the second open one and the closed one that makes 3.
    ASSERT_TRUE(listed(*list, 3));

    // A failed next page is asked for again.
    exchange.script({.path = "otc/v4/person_ads", .code = "99999", .msg = "Busy"});
    auto footer = refresh::footer(*list->tableView);
    footer->beginRefreshing();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !footer->isRefreshing();
    }));
    // The refused page does not move the counter, so the next pull asks for 2 again. That reply
    // has no further adverts, so the counter goes to 3 and the rows stay at 3.
    EXPECT_EQ(list->page, 2);
    footer->beginRefreshing();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !footer->isRefreshing();
    }));
    EXPECT_EQ(api->lastRequest("otc/v4/person_ads")->textParam("page"), "2");
    EXPECT_EQ(list->page, 3);
    EXPECT_EQ(list->tableViewRowDatas.size(), 3u);

    list->selectSide(1);
    ASSERT_TRUE(listed(*list, 1));
    EXPECT_EQ(list->type, "sell");
}

// One own advert as a manager row: side, coin, status, pricing, price,
// remaining volume, limits and at most three payment icons.
TEST_F(AdvertManagerScreen, AManagerRowShowsItsAdvertAndClearsWhatANewOneLacks) {
    auto cell = EXBaseCell::create<EXOTCManagerTC>();
    cell->setFrame({0, 0, 375, EXOTCManagerTC::kHeight});
    EXOTCManagerAdListEntity advert;
    advert.side = "BUY";
    advert.coin = "NOSUCHCOIN";
    advert.payCoin = "XYZ";
    advert.price = "7.2";
    advert.minTrade = "10";
    advert.maxTrade = "";
    advert.leftVolume = "1.5";
    advert.priceRateType = "0";
    advert.setStatus("1");
    // Five payments for three image views: the extra two must be left out without harm.
    for (int i = 0; i < 5; ++i) advert.payments.push_back({{}, "k", "t", "https://127.0.0.1:1/icon.png", false});
    cell->configure(advert);
    EXPECT_EQ(cell->dealLabel->text(), LanguageTools::getString("otc_text_tradeObjectBuy"));
    EXPECT_EQ(cell->nameLabel->text(), "NOSUCHCOIN");
    EXPECT_EQ(cell->statusLabel->text(), LanguageTools::getString("otc_text_releaseing"));
    EXPECT_EQ(cell->pricingView->rightLabel->text(), LanguageTools::getString("otc_custom_price"));
    // The advert names a coin and a currency that are not listed, so the fallbacks show: 4
    // decimals for price and limits, 18 for the remaining volume.
    EXPECT_EQ(cell->priceView->rightLabel->text(), "7.2000") << "an unknown currency takes 4 decimals";
    EXPECT_EQ(cell->numView->leftLabel->text(), LanguageTools::getString("otc_text_remainingNum") + "(NOSUCHCOIN)");
    EXPECT_EQ(cell->numView->rightLabel->text(), "1.500000000000000000");
    // An empty upper limit leaves nothing after the dash.
    EXPECT_EQ(cell->limitView->rightLabel->text(), "10.0000-");
    EXPECT_FALSE(cell->iconView->threeImgV->isHidden());

    // Configures the same cell again, as a table does when it reuses a row. This advert has no
    // status and no payments, so any text or icon still there would belong to the first one.
    EXOTCManagerAdListEntity other;
    other.side = "buy";
    other.priceRateType = "1";
    cell->configure(other);
    // The match on the side is exact: "BUY" gave the buy text, lower-case "buy" gives the other.
    EXPECT_EQ(cell->dealLabel->text(), LanguageTools::getString("otc_text_tradeObjectSell"));
    EXPECT_EQ(cell->pricingView->rightLabel->text(), LanguageTools::getString("otc_text_marketPrice"));
    EXPECT_TRUE(cell->statusLabel->text().empty());
    for (const auto& icon : {cell->iconView->oneImgV, cell->iconView->twoImgV, cell->iconView->threeImgV}) {
        EXPECT_TRUE(icon->isHidden());
        EXPECT_EQ(icon->image(), nullptr);
    }
    // Without a callback the look button does nothing.
    cell->clickCheckBtn();
    int looked = 0;
    cell->clickCheckBtnBlock = [&](const EXOTCManagerAdListEntity&) { ++looked; };
    cell->clickCheckBtn();
    EXPECT_EQ(looked, 1);
}
