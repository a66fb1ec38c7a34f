#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

namespace journey {

namespace {

// The shown text with the longest run of digits, and that run's length: a
// padded figure is one long run of zeros.
struct Figure {
    std::string text;
    std::size_t digits = 0;
    std::string where;
};
Figure longestFigure(const std::vector<Shown>& shown) {
    Figure longest;
    for (const auto& s : shown) {
        std::size_t run = 0;
        for (const char c : s.text) {
            run = c >= '0' && c <= '9' ? run + 1 : 0;
            if (run <= longest.digits) continue;
            longest = {s.text, run, ""};
            for (auto* v = s.view.get(); v; v = v->superview().get())
                longest.where += std::string(" in ") + typeid(*v).name();
        }
    }
    return longest;
}

}  // namespace

// The exchange lists BTC/USDT with a price and volume precision of 100000:
// the figures of its detail screen and of the trading screen stay figures
// (at most 18 decimals) instead of labels padded to tens of thousands of zeros.
TEST_F(Journey, AHugePairPrecisionPadsNoFigure) {
    auto& catalogue = exchange().catalogue();
    exchange().api().add(exchange().server(), "common/public_info_market", [&catalogue](const ExchangeSim::Request& r) {
        // Its coin icons on the host asked, as the exchange names them.
        auto market = catalogue.marketReply(r.origin());
        auto& pair = market["market"].as_object()["USDT"].as_object()["btcusdt"].as_object();
        pair["price"] = 100000;
        pair["volume"] = 100000;
        return ExchangeSim::success(market);
    });
    restartProgram();

    tap("Markets");
    ASSERT_TRUE(showsSoon("Spot")) << screen();
    tap("Spot");
    // Its row, by the pair it shows: at 18 decimals the price leaves the name no room.
    const auto isBtc = [](const Tradehall::HomePageTC& row) { return row.entity && row.entity->symbol == "btcusdt"; };
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::HomePageTC>(isBtc) != nullptr; })) << screen();
    settle(2);
    for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    tap(*onScreen<Tradehall::HomePageTC>(isBtc));
    ASSERT_TRUE(showsSoon("Depth")) << screen();
    settle(3);
    auto longest = longestFigure(shown());
    EXPECT_LE(longest.digits, 24u) << "the detail screen shows " << longest.text.size()
                                   << " characters: " << longest.text.substr(0, 40) << longest.where;

    back();
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    settle(3);
    longest = longestFigure(shown());
    EXPECT_LE(longest.digits, 24u) << "the trading screen shows " << longest.text.size()
                                   << " characters: " << longest.text.substr(0, 40) << longest.where;
}

}  // namespace journey
