/*
 * Builds the market search screen in a real window, lays a leverage drawer and an empty deal row
 * over it, and renders the whole to a PNG. Rendering makes the views ask for their pictures and
 * texts, and lookups that fail are collected in shared lists. The test therefore clears the
 * picture list first, draws everything, looks up a few names by hand, and reads both lists last.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/drawer/EXDrawerHub.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/markets/deals/TransactionDetailsTC.hpp"
#include "tradehall/markets/search/MarketSearchVC.hpp"

using namespace Tradehall;

namespace {

// The search, the drawer and the deal rows drawn on screen: every picture
// they name exists and no text shows a key.
TEST(SearchAndDrawerArtwork, EveryPictureIsDrawnAndEveryTextResolves) {
    markettest::loadCatalogue("searchartwork", markettest::kTwoQuoteCatalogue);
    // The list of missing names is shared by the process, so it is emptied before the first view
    // is built; otherwise names left by earlier tests would fail the final check.
    platform::UIImage::resetMissingImageNames();
    // Stored before the screen is created, so there is a search history for it to find.
    addSearchHistoryKeyword("BTC");

    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    auto search = MarketSearchVC::create();
    auto nav = NavController::create(search);
    nav->setNavigationBarHidden(true);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    platform::RunLoop::advance(0.5);
    EXPECT_FALSE(platform::ScreenRenderer::screenPNG(1).empty());

    auto drawer = EXDrawerHub::make(HubNavType::lever, "btcusdt", false);
    drawer->setFrame({0, 0, 250, 812});
    search->view()->addSubview(drawer);
    drawer->layoutIfNeeded();
    auto deals = TransactionDetailsV::create({0, 0, 375, 30});
    search->view()->addSubview(deals);
    EXPECT_FALSE(platform::ScreenRenderer::screenPNG(1).empty());

    // The pictures the rows draw only in one of their states.
    for (const char* name : {"quotes_notfavorited", "public_favorites"}) {
        // These lookups also feed the missing names, so they must come before the final check.
        EXPECT_TRUE(svgIconImage(name, true)) << name;
    }
    for (const char* name : {"quotes_notfavorited", "public_delete_default", "public_search"}) {
        EXPECT_FALSE(Keelbase::UIImageTheme::themeImageNamed(name)->isEmpty()) << name;
    }
    for (const char* key :
         {"common_action_history", "search_topSearch_title", "mainTab_text_contract", "mainTab_text_transaction",
          "market_text_customZone", "contract_action_lever", "quant_grid_title", "assets_action_search",
          "kline_text_dealTime", "contract_text_price", "charge_text_volume"}) {
        // A key without a translation comes back unchanged, so a result equal to the key means the
        // text is missing.
        EXPECT_NE(LanguageTools::getString(key), key);
    }
    EXPECT_EQ(platform::UIImage::missingImageNames(), std::vector<std::string>{});
    EXPECT_EQ(LanguageTools::unresolvedKeys(), std::vector<std::string>{});

    // Hides the window and lets pending work run while the views are still alive.
    window->setHidden(true);
    platform::RunLoop::advance(1);
}

}  // namespace
