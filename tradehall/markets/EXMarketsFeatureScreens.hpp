#pragma once

#include "tradehall/base/core/services/EXMarketsScreens.hpp"

namespace Tradehall {

// The markets feature's pages for the home page.
class EXMarketsFeatureScreens final : public EXMarketsScreens {
public:
    std::shared_ptr<platform::UIViewController> homeRankFavoritesPage(std::function<void()> contentDidUpdate) override;
    double homeRankFavoritesHeight() override;
};

}  // namespace Tradehall
