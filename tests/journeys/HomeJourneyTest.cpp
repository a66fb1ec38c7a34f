#include "tests/journeys/Journey.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXHomeRuvoCell.hpp"

namespace journey {

namespace {

bool asksHomeBatch(const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("\"sub_batch\"") != std::string::npos &&
               text.find("market_btcusdt_ticker") != std::string::npos &&
               text.find("market_solusdt_ticker") != std::string::npos;
    });
}

}  // namespace

// The home tab at start-up shows the exchange's index, subscribes its pairs
// as one batch and moves their prices on the 2-second beat; started again it
// shows the kept copy first, without prices or rankings, then the network's.
TEST_F(Journey, HomeShowsTheIndexWithLivePricesAndTheKeptCopyFirstOnTheNextStart) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << "logged out, the welcome section heads the page:\n" << screen();
    // The function entries side by side, in the index's order.
    const auto deposit = find("Deposit");
    const auto help = find("Help");
    ASSERT_FALSE(deposit.empty() || help.empty()) << screen();
    EXPECT_EQ(deposit.front().frame.origin.y, help.front().frame.origin.y);
    EXPECT_LT(deposit.front().frame.origin.x, help.front().frame.origin.x);
    const auto asked = received("common/index_v6");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().params.at("timeType"), "1");
    EXPECT_EQ(asked.front().params.at("coVersion"), "1");
    EXPECT_FALSE(asked.front().params.as_object().contains("type"));
    ASSERT_TRUE(waitUntil([&] { return asksHomeBatch(exchange().market().receivedTexts()); })) << screen();
    docsPicture("tradehall-tab-home.png");

    // Further down: the notice and the ranking the index sent.
    drag({187, 600}, {187, 400});
    settle(1);
    EXPECT_TRUE(showsSoon("Scheduled maintenance 30")) << screen();
    // Scrolled on until the ranking's tabs come out from under the top bar.
    for (int i = 0; i < 6 && !shows("Hot"); ++i) {
        drag({187, 600}, {187, 500});
        settle(1);
    }
    EXPECT_TRUE(showsSoon("Hot")) << screen();
    const auto btcRow = [&] {
        return onScreen<Tradehall::EXHomeRankNewCell>(
            [](const Tradehall::EXHomeRankNewCell& row) { return row.itemModel.symbol == "btcusdt"; });
    };
    ASSERT_TRUE(waitUntil([&] { return btcRow() && !btcRow()->priceLabel->text().empty(); })) << screen();
    const auto before = btcRow()->priceLabel->text();
    EXPECT_TRUE(waitUntil([&] { return btcRow() && btcRow()->priceLabel->text() != before; }, 12))
        << "prices stood still:\n"
        << screen();

    // The kept copy names no prices and no rankings: held back, the network's index brings them.
    exchange().script({.path = "common/index_v6", .delay = 2.0});
    restartProgram();
    ASSERT_TRUE(showsSoon("OSTRELL", 1)) << screen();
    const auto card = [&] { return onScreen<Tradehall::EXReferralCoinPagerViewCell>(); };
    ASSERT_TRUE(waitUntil([&] { return card() != nullptr; }, 1)) << screen();
    const auto priced = [&] {
        const auto text = card() ? card()->priceLabel->text() : std::string();
        return !text.empty() && text != "--";
    };
    EXPECT_FALSE(priced()) << "the kept copy holds no price:\n" << screen();
    EXPECT_FALSE(shows("Hot")) << "nor the rankings";
    EXPECT_TRUE(waitUntil(priced, 15)) << screen();
}

// The exchange goes away under the home tab: once the market stream has
// given up its quick retries the no-network strip heads the home rows above
// the ranking, and it goes within seconds of the stream's return.
TEST_F(Journey, HomeRowsShowTheNoNetworkStripWhileTheMarketStreamIsDown) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    ASSERT_TRUE(waitUntil([&] { return asksHomeBatch(exchange().market().receivedTexts()); })) << screen();
    const auto strip = [&] {
        return onScreen<Keelbase::EXEmptyNetworkCell>([](const Keelbase::EXEmptyNetworkCell& cell) {
            return std::dynamic_pointer_cast<platform::UITableView>(cell.superview()) != nullptr;
        });
    };
    EXPECT_EQ(strip(), nullptr) << "no strip while the stream is up:\n" << screen();

    stopExchange();
    ASSERT_TRUE(waitUntil([&] { return strip() != nullptr; }, 60)) << screen();
    EXPECT_DOUBLE_EQ(strip()->frame().size.height, 44);
    startExchangeAgain();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return strip() == nullptr; }, 3)) << screen();
    EXPECT_TRUE(waitUntil([&] { return asksHomeBatch(exchange().market().receivedTexts()); }, 10)) << screen();
    // The pictures asked for while it was away come once it answers again.
    const auto pictureLeftOut = [&] {
        using State = platform::UIImageView::AddressedImage;
        const auto image = onScreen<platform::UIImageView>(
            [](const platform::UIImageView& view) { return view.addressedImage() == State::failed; });
        return image ? image->imageAddress() : std::string();
    };
    EXPECT_TRUE(waitUntil([&] { return pictureLeftOut().empty(); }, 30)) << "still without " << pictureLeftOut();
}

}  // namespace journey
