#pragma once

#include <functional>
#include <memory>

#include "platform/core/Seam.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

// The markets feature's pages that the home page shows. A call before the
// program hands its own in stops the run.
class EXMarketsScreens {
public:
    virtual ~EXMarketsScreens() = default;
    // The home ranking's favourites page: the markets' favourites cut down to
    // ten rows. `contentDidUpdate` runs whenever the height it needs may have
    // changed.
    virtual std::shared_ptr<platform::UIViewController> homeRankFavoritesPage(
        std::function<void()> contentDidUpdate) = 0;
    // The height that page needs as the favourites stand.
    virtual double homeRankFavoritesHeight() = 0;

    static EXMarketsScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXMarketsScreens> install(std::shared_ptr<EXMarketsScreens> impl);
};

using ScopedMarketsScreens = platform::ScopedSeam<EXMarketsScreens>;

}  // namespace Tradehall
