#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/list/EXMarketHubController.hpp"
#include "tradehall/markets/search/EXTopSearchResultVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

namespace {

// The listed spot pairs whose shown name holds the key, as the search counts them.
std::size_t listedSpotPairsNaming(const std::string& key) {
    std::size_t count = 0;
    for (const auto& pair : Tradehall::EXAppMarketManager::shared()->marketVm->marketList) {
        std::string name = pair->showName;
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (pair->isShow == "1" && name.find(key) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace

// From the markets tab: a search for "btc" counts its spot and contract
// matches in the tab titles and lists the contracts; opening a spot result
// keeps its coin as a history term, which the next search screen shows as a
// tag that searches again.
TEST_F(Journey, SearchFromTheMarketsTabCountsBothKindsAndRemembersTheTerm) {
    tap("Markets");
    auto markets = std::dynamic_pointer_cast<Tradehall::EXMarketHubController>(tabs()->selectedViewController());
    ASSERT_TRUE(markets);
    ASSERT_TRUE(waitUntil([] { return !Tradehall::EXAppMarketManager::shared()->marketVm->marketList.empty(); }))
        << "the catalogue never came";
    tap(*markets->searchBtn());
    ASSERT_TRUE(showsSoon("Top searches")) << screen();
    EXPECT_FALSE(shows("Search history")) << "a new user has no history:\n" << screen();

    // The field is ready for the keys: no tap on it first.
    type("btc");
    const auto spotTitle = "Spot(" + std::to_string(listedSpotPairsNaming("btc")) + ")";
    ASSERT_TRUE(showsSoon(spotTitle)) << screen();
    // The simulator lists the two bitcoin contracts.
    EXPECT_TRUE(shows("Futures(2)")) << screen();
    // The markets tab opened on its futures page, so the results start on the contracts.
    EXPECT_TRUE(showsSoon("BTC-USDT")) << screen();
    EXPECT_TRUE(shows("BTC-USD")) << screen();

    tap(spotTitle);
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    tap("BTC/USDT");
    // The pair's detail screen.
    ASSERT_TRUE(showsSoon("Depth")) << screen();
    const auto stored = platform::UserDefaults::standard().stringArray("searchArray");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, std::vector<std::string>{"BTC"});
    back();
    tap("Cancel");

    tap(*markets->searchBtn());
    ASSERT_TRUE(showsSoon("Search history")) << screen();
    ASSERT_TRUE(showsSoon("BTC")) << screen();
    tap("BTC");
    // The term searches again, on the contracts first as before.
    ASSERT_TRUE(showsSoon(spotTitle)) << screen();
    EXPECT_TRUE(showsSoon("BTC-USDT")) << screen();
    tap(spotTitle);
    EXPECT_TRUE(showsSoon("BTC/USDT")) << screen();
}

}  // namespace journey
