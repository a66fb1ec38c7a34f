#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/market/MarketStream.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/journeys/FiguresJourney.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tests/journeys/steps/RedPacketSteps.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/staking/EXPosHomeVC.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey {

namespace json = boost::json;

// Adverts whose price is no number, below zero or 400 digits long, whose
// amount is infinite, whose limits are missing or no number and whose
// seller's name came as a dictionary: each figure is "--", the name is
// empty, and only the sound advert offers "Buy".
TEST_F(FiguresJourney, TheP2PHomeDrawsNoAdvertFigureThatIsNoneAndOffersNoSuchAdvert) {
    rewriteData("otc/search", [](json::value& data) {
        auto& rows = data.as_object()["advertList"].as_array();
        if (rows.size() < 4) return;
        rows.resize(4);
        const auto row = [&](std::size_t i) -> json::object& { return rows[i].as_object(); };
        row(1)["price"] = "NaN";
        row(1)["otcNickName"] = json::object{{"a", 1}};
        row(1)["volumeBalance"] = "inf";
        row(2)["price"] = "-7.08";
        row(2)["minTrade"] = "";
        row(2)["maxTrade"] = "NaN";
        row(3)["price"] = "1" + std::string(400, '0');
    });
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home) << screen();
    ASSERT_TRUE(waitUntil([&] { return home->buyVc->searchModel.advertList.size() == 4; })) << screen();
    settle(1);
    expectSoundFigures("P2P home");
    EXPECT_FALSE(shows("{", true)) << screen();
    EXPECT_FALSE(shows("NaN", true)) << screen();
    std::vector<std::shared_ptr<Tradehall::EXOTCHomeCell>> cells;
    collect(home->buyVc->view(), cells);
    ASSERT_GE(cells.size(), 3u) << screen();
    int offered = 0;
    for (const auto& cell : cells) {
        if (cell->isHidden() || cell->unitPrice->text().empty()) continue;
        const bool sound = cell->unitPrice->text() != "--";
        EXPECT_EQ(cell->confirmBtn->isEnabled(), sound) << cell->unitPrice->text();
        offered += cell->confirmBtn->isEnabled() ? 1 : 0;
    }
    EXPECT_EQ(offered, 1) << screen();
}

// A margin account whose loan, limit, minimum and rate are no amounts: the
// sheet shows "--" for each, never "NaN.00000000USDT", 400 digits or "-1".
TEST_F(FiguresJourney, TheBorrowSheetDrawsNoLimitOrRateThatIsNone) {
    rewriteData("lever/finance/symbol/balance", [](json::value& data) {
        auto& account = data.as_object();
        account["quoteBorrowBalance"] = "NaN";
        account["quoteCanBorrow"] = "1" + std::string(400, '0');
        account["quoteMinBorrow"] = "NaN";
        account["rate"] = "-1";
        account["riskRate"] = "-0.09";
    });
    logInFromTheAssetsTab();
    ASSERT_FALSE(HasFatalFailure());
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    tap("Margin");
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    settle(2);
    expectSoundFigures("margin trade");
    tap("Borrow/Repay");
    auto panel = onScreen<Tradehall::EXLeverDropDownPanel>();
    ASSERT_TRUE(panel) << screen();
    tap(*panel->borrowBtn);
    ASSERT_TRUE(showsSoon("Borrow USDT", 5)) << screen();
    tap("Borrow USDT");
    settle(2);
    expectSoundFigures("borrow sheet");
    EXPECT_FALSE(shows("NaN", true)) << screen();
    EXPECT_FALSE(shows("-1", true)) << screen();
    EXPECT_FALSE(shows("-0.09", true)) << screen();
    EXPECT_TRUE(shows("--", true)) << screen();
}

// Projects whose yearly rate is infinite show "--", never "inf%".
TEST_F(FiguresJourney, StakingDrawsNoRateThatIsNone) {
    rewriteData("increment/project_list", [](json::value& data) {
        if (!data.is_array()) return;
        for (auto& project : data.as_array()) project.as_object()["gainRate"] = "inf";
    });
    ASSERT_TRUE(openAccountPageLink("Staking"));
    auto home = frontSoon<Tradehall::EXPosHomeVC>();
    ASSERT_TRUE(home) << screen();
    ASSERT_TRUE(waitUntil([&] { return !home->allDatas.empty(); })) << screen();
    settle(1);
    expectSoundFigures("staking");
    EXPECT_FALSE(shows("inf", true)) << screen();
    EXPECT_TRUE(shows("--")) << screen();
}

// A red-packet balance that is no number reads "--", never "NaN.0000".
TEST_F(FiguresJourney, TheRedPacketFormDrawsNoBalanceThatIsNone) {
    rewriteData("red_packet/index", [](json::value& data) {
        for (auto& coin : data.as_object()["symbolList"].as_array()) coin.as_object()["amount"] = "NaN";
    });
    switchOnRedPacketsLoggedIn(*this);
    ASSERT_FALSE(HasFatalFailure());
    tapRedPacketEnvelope(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Available", 5, true)) << screen();
    settle(1);
    expectSoundFigures("red packet form");
    EXPECT_FALSE(shows("NaN", true)) << screen();
    EXPECT_TRUE(shows("-- USDT", true)) << screen();
}

// A ticker whose close is no number: the spot screen's last price and its
// value in fiat read "--", never "NaN.00 ≈$NaN".
TEST_F(FiguresJourney, TheSpotScreenDrawsNoLastPriceFromATickerThatIsNone) {
    exchange().market().setTickerOverlay([](const std::string& symbol, json::object& tick) {
        if (symbol == "btcusdt") tick["close"] = "NaN";
    });
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    settle(3);
    expectSoundFigures("spot trade");
    EXPECT_FALSE(shows("NaN", true)) << screen();
}

}  // namespace journey
