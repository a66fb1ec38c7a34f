/*
 * Hands out the favourites ranking page with the caller's update callback attached, and its
 * height, which is asked of the page class so no page has to exist.
 */
#include "tradehall/markets/EXMarketsFeatureScreens.hpp"

#include <utility>

#include "tradehall/markets/list/EXHomeRankFavoritesMarketVC.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXMarketsFeatureScreens::homeRankFavoritesPage(
    std::function<void()> contentDidUpdate) {
    auto page = EXHomeRankFavoritesMarketVC::create();
    page->contentDidUpdateBlock = std::move(contentDidUpdate);
    return page;
}

double EXMarketsFeatureScreens::homeRankFavoritesHeight() {
    return EXHomeRankFavoritesMarketVC::favoritesHeight();
}

}  // namespace Tradehall
