/*
 * Drives the public-info developer list and the viewers it pushes against a small fixed market
 * catalogue. Each test begins with that catalogue in the shared market view model and the list as
 * root of a navigation controller. Rows are then chosen by calling selectRow with an index, or a
 * viewer is shown on its own and its rows are read back through its table's data source. What the
 * screens leave behind is checked in shared objects: the app cache, the link alarm and the
 * progress HUD over the list's view.
 */
#include <gtest/gtest.h>

#include "tradehall/shell/devhub/EXPublicInfo.hpp"

#include <functional>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/shell/devhub/DevhubTestSupport.hpp"
#include "tradehall/base/core/network/EXLinkAlarm.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

using namespace Tradehall;
using devhubtest::Row;

namespace {

// The detail text expected beside pairs, coins and rate names; the rows of the "rate" viewer leave
// theirs empty.
constexpr const char* kPast = "！！！！！！";

class PublicInfo : public devhubtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ui.install();
        // Selects the en_US block of the rate table below, on which the expected rate rows depend.
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        // The catalogue is uneven so that each listing rule shows: ETH is in marketSort but has no
        // pairs, ALT has a pair but is not in marketSort, the USDT pairs are stored against their
        // sort numbers, and ETH has no rate.
        EXAppMarketManager::shared()->marketVm->setMarketModel(
            EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
          "marketSort": ["USDT", "BTC", "ETH"],
          "market": {
            "USDT": {"1": {"symbol": "ethusdt", "name": "ETH/USDT", "showName": "ETH/USDT", "sort": 2, "isOpenLever": "1"},
                     "2": {"symbol": "btcusdt", "name": "BTC/USDT", "showName": "BTC/USDT", "sort": 1, "isOpenLever": "1"}},
            "BTC": {"1": {"symbol": "ltcbtc", "name": "LTC/BTC", "showName": "LTC/BTC", "sort": 1}},
            "ALT": {"1": {"symbol": "dotalt", "name": "DOT/ALT", "showName": "DOT/ALT", "sort": 1, "isOpenLever": "1"}}
          },
          "coinList": {"a": {"name": "BTC", "showName": "Bitcoin", "sort": 1},
                       "b": {"name": "ETH", "showName": "Ether", "sort": 2}},
          "rate": {"en_US": {"lang_logo": "$", "lang_coin": "USD", "coin_precision": "3", "BTC": "43000.5", "USDT": "1"}}
        })")
                                                  ->object()));
        info = EXPublicInfo::create();
        show(info);
    }
    void TearDown() override { ScreenFixture::TearDown(); }

    // A viewer shown on its own, with its rows.
    template <typename Screen>
    std::vector<std::vector<Row>> rowsOf(const std::shared_ptr<Screen>& screen) {
        // The viewer is shown before it is read, so that its view has loaded. A pair viewer needs
        // its type set before this call.
        show(screen);
        return rows(*screen->mainTable());
    }

    // Its reachable flag decides whether the link alarm row takes effect.
    nettest::UIRecorder ui;
    std::shared_ptr<EXPublicInfo> info;
};

// The table offers one blank row while selectRow answers to many more indexes, so the tests below
// go through selectRow instead of the table.
TEST_F(PublicInfo, OneUntitledRow) {
    EXPECT_EQ(rows(*info->mainTable()), (std::vector<std::vector<Row>>{{{"", ""}}}));
    auto& table = *info->mainTable();
    EXPECT_EQ(table.style(), platform::UITableViewStyle::grouped);
    EXPECT_FALSE(table.bounces);
    EXPECT_EQ(table.frame(), info->view()->bounds()) << "the table fills the screen";
}

TEST_F(PublicInfo, RowsOpenTheViewersByIndex) {
    struct Case {
        int row;
        std::string pushed;  // "" for nothing pushed
    };
    // Names a screen by its class. The pair viewer's type is appended because that one class
    // serves rows 1, 2 and 4.
    auto kind = [](const platform::UIViewControllerPtr& s) -> std::string {
        if (auto map = std::dynamic_pointer_cast<EXPubCoinMapVC>(s)) return "map:" + map->type;
        if (std::dynamic_pointer_cast<EXPubCoinListVC>(s)) return "list";
        if (std::dynamic_pointer_cast<EXCoinRateVC>(s)) return "rate names";
        return "other";
    };
    // Row 7 stands here for the rows that act without pushing. From 10 upwards the selection falls
    // back to the rate names, even for 42, while a negative index does nothing.
    const std::vector<Case> cases{
        {0, "list"}, {1, "map:coin"},    {2, "map:lever"},   {3, "rate names"},  {4, "map:rate"},
        {7, ""},     {10, "rate names"}, {11, "rate names"}, {42, "rate names"}, {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        info->selectRow(c.row);
        settle();
        if (c.pushed.empty()) {
            EXPECT_EQ(nav->topViewController(), info);
            continue;
        }
        ASSERT_EQ(nav->viewControllers().size(), 2u);
        EXPECT_EQ(kind(nav->topViewController()), c.pushed);
        // Popped without animation so that the next case starts from the list alone and the count
        // of two screens holds again.
        nav->popViewControllerAnimated(false);
    }
}

TEST_F(PublicInfo, ActionRowsClearTheCacheRaiseTheLinkAlarmAndStoreTheHomeLayout) {
    EXAppCache::shared().setString("devhubCacheMark", "BTC");
    info->selectRow(5);
    // The clear reports back through the main queue once the disk work is done.
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(10.0));
    EXPECT_FALSE(EXAppCache::shared().string("devhubCacheMark"));
    platform::RunLoop::advance(1.2);
    auto view = info->view();
    auto hud = progresshud::ProgressHUD::HUDForView(view);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->label()->text(), "success");

    // The same row is chosen twice: unreachable it must leave the alarm idle, reachable it must
    // start it.
    ui.reachable = false;
    info->selectRow(6);
    EXPECT_FALSE(EXLinkAlarm::shared().isWorking);
    ui.reachable = true;
    info->selectRow(6);
    EXPECT_TRUE(EXLinkAlarm::shared().isWorking);

    // Rows 7, 8 and 9 store "1", "2" and "3" under one key, each replacing the value before; row
    // 8, for example, gives 8 - 6 = 2.
    for (int row : {7, 8, 9}) {
        info->selectRow(row);
        EXPECT_EQ(EXAppCache::shared().string("AppHomeUI"), std::to_string(row - 6));
    }
}

TEST_F(PublicInfo, PairViewersListTheQuotesInDisplayOrderAndTheMarginMarkets) {
    auto coin = EXPubCoinMapVC::create();
    coin->type = "coin";
    // Sections follow marketSort, and pairs follow their sort number inside a section: btcusdt has
    // sort 1 and so precedes ethusdt, though it is stored second. ALT is missing because
    // marketSort does not name it.
    EXPECT_EQ(
        rowsOf(coin),
        (std::vector<std::vector<Row>>{
            {{"(BTC/USDT)", kPast}, {"(ETH/USDT)", kPast}}, {{"(LTC/BTC)", kPast}}, {},  // a listed quote without pairs
        }));
    EXPECT_EQ(coin->titleForHeaderInSection(0), "USDT");
    EXPECT_EQ(coin->titleForHeaderInSection(2), "ETH");

    auto lever = EXPubCoinMapVC::create();
    lever->type = "lever";
    // Only pairs with isOpenLever "1" count here, so LTC/BTC drops out and takes its section with
    // it. ALT appears although marketSort lacks it, and an empty ETH section does not.
    EXPECT_EQ(rowsOf(lever), (std::vector<std::vector<Row>>{
                                 {{"(DOT/ALT)", kPast}},
                                 {{"(BTC/USDT)", kPast}, {"(ETH/USDT)", kPast}},
                             }));
    EXPECT_EQ(lever->titleForHeaderInSection(0), "ALT");

    auto rate = EXPubCoinMapVC::create();
    rate->type = "rate";
    // A row's text is the name and currency sign, the rate and the precision, parted by slashes:
    // BTC with "$", 43000.5 and 3 gives "BTC$/43000.5/3". Without a rate the sign and number stay
    // empty and the precision reads 2.
    EXPECT_EQ(rowsOf(rate), (std::vector<std::vector<Row>>{{
                                {"USDT$/1/3", ""}, {"BTC$/43000.5/3", ""}, {"ETH//2", ""},  // no rate for it
                            }}));
    EXPECT_EQ(rate->titleForHeaderInSection(0), "");

    // Without a type the viewer has no sections at all, which differs from one empty section.
    auto untyped = EXPubCoinMapVC::create();
    EXPECT_EQ(rowsOf(untyped), (std::vector<std::vector<Row>>{}));
}

TEST_F(PublicInfo, CoinAndRateNameListsAreTakenWhenTheyLoad) {
    auto coins = EXPubCoinListVC::create();
    EXPECT_EQ(rowsOf(coins), (std::vector<std::vector<Row>>{{{"(Bitcoin)", kPast}, {"(Ether)", kPast}}}));
    // A catalogue that changes later does not reach an open list.
    EXAppMarketManager::shared()->marketVm->coinList.clear();
    EXPECT_EQ(rows(*coins->mainTable())[0].size(), 2u);

    // The names are the keys of the en_US rate block, settings such as coin_precision included.
    // They come in byte order, so capitals stand before small letters.
    auto names = EXCoinRateVC::create();
    EXPECT_EQ(rowsOf(names), (std::vector<std::vector<Row>>{{
                                 {"(BTC)", kPast},
                                 {"(USDT)", kPast},
                                 {"(coin_precision)", kPast},
                                 {"(lang_coin)", kPast},
                                 {"(lang_logo)", kPast},
                             }}));
}

}  // namespace
