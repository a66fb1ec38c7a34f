/*
 * Checks how a view model rewrites a contract's ticker, in place, into that contract's own units.
 * A small units class knows a single contract and marks its results, so each expected string shows
 * which call produced it.
 */
#include <gtest/gtest.h>

#include "tradehall/markets/list/EXMarketHorlzontalViewModel.hpp"

using namespace Tradehall;

namespace {

// Knows one contract, id 7, whose volumes read in "Cont" and prices keep two decimals.
class OneContractUnits : public EXMarketHorlzontalContractUnits {
public:
    std::optional<std::int64_t> contractId(const EXSwapItemModel& item) override {
        if (item.symbol == "E-BTC-USDT") return 7;
        return std::nullopt;
    }
    std::string qty24VolumeDisplay(const EXSwapItemModel& item) override { return item.qty24 + " Cont"; }
    std::string toPricePrecision(const std::string& price, std::int64_t id) override {
        // The id goes in front to show which contract was used. In 101.2345 the point is at index
        // 3, so six characters stay: 101.23. For 99.5 substr stops at the end of the text.
        return std::to_string(id) + ":" + price.substr(0, price.find('.') + 3);
    }
};

TickItem landscapeTicker() {
    TickItem ticker;
    ticker.vol = "1200";
    ticker.high = "101.2345";
    ticker.low = "99.5";
    return ticker;
}

TEST(LandscapeContractTicker, ContractItemPutsVolumeAndPricesInTheContractsUnits) {
    EXMarketHorlzontalViewModel model(std::make_shared<OneContractUnits>());
    auto item = std::make_shared<EXSwapItemModel>();
    item->symbol = "E-BTC-USDT";
    model.itemModel = item;
    auto ticker = landscapeTicker();
    model.formatContractTicker(ticker);
    // The display text is made from the item's qty24, so the raw volume has to be stored there
    // before vol is replaced.
    EXPECT_EQ(item->qty24, "1200");
    EXPECT_EQ(ticker.vol, "1200 Cont");
    EXPECT_EQ(ticker.high, "7:101.23");
    EXPECT_EQ(ticker.low, "7:99.5");
}

TEST(LandscapeContractTicker, WithoutAnItemOrAKnownContractTheTickerStaysAsItCame) {
    EXMarketHorlzontalViewModel model(std::make_shared<OneContractUnits>());
    auto ticker = landscapeTicker();
    model.formatContractTicker(ticker);
    EXPECT_EQ(ticker.vol, "1200");

    auto unknown = std::make_shared<EXSwapItemModel>();
    unknown->symbol = "E-DOGE-USDT";
    unknown->qty24 = "5";
    model.itemModel = unknown;
    // No id is found for this symbol, so the item keeps its own volume of 5 and does not take the
    // ticker's 1200.
    model.formatContractTicker(ticker);
    EXPECT_EQ(ticker.vol, "1200");
    EXPECT_EQ(ticker.high, "101.2345");
    EXPECT_EQ(unknown->qty24, "5");
}

}  // namespace
