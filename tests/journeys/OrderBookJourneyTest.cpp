#include <boost/json/array.hpp>

#include "exchange-sim/market/MarketStream.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/Journey.hpp"

namespace journey {

// A level whose price has more digits than a double keeps (17 significant):
// tapped in the spot screen's book, it reaches the buy price as the exchange
// wrote it, not as a double rounds it.
TEST_F(Journey, ATappedBookLevelHandsItsOwnPriceToTheOrderForm) {
    static constexpr const char* kLongPrice = "987654321098765.43";
    exchange().market().setBookOverlay([](const std::string& symbol, boost::json::array& asks, boost::json::array&) {
        if (symbol == "btcusdt") asks.insert(asks.begin(), boost::json::array{kLongPrice, "1.5000"});
    });
    tap("Trade");
    ASSERT_TRUE(showsSoon(kLongPrice)) << "the book shows the level with its own digits:\n" << screen();
    const auto priceField =
        onScreen<platform::UITextField>([](const platform::UITextField& f) { return f.placeholder() == "Buy price"; });
    ASSERT_TRUE(priceField) << screen();

    tap(kLongPrice);
    settle(1);
    EXPECT_EQ(priceField->text(), kLongPrice) << screen();
}

}  // namespace journey
