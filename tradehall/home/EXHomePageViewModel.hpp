#pragma once

#include <memory>
#include <vector>

#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/data/EXHomePageService.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"

namespace Tradehall {

// The home table's row kinds.
enum class EXHomePageCellTypes {
    banner,
    recommend,
    notice,
    tool,
    gap,
    subbanner,
    account,
    ranking,
    japanAccount,
    bgGap,
    nodata,
    offLine,
    onLine,
    ruvo
};

// The rows one home index gives, top to bottom.
struct EXHomePageViewModel {
    EXHomeIndexViewModel homePageModel;

    std::vector<EXHomePageCellTypes> pages() const;
    // The rule itself, for a layout, style and login state.
    static std::vector<EXHomePageCellTypes> pagesFor(const EXHomeIndexViewModel& model, HomeViewStatus status,
                                                     HomePageStyle style, bool loggedIn);
};

// The lengths the row heights derive from the screen width.
struct EXHomePageLengths {
    double bannerHeight = 0;
    double offLineHeight = 0;
    double ruvoHeight = 0;
    double subBannerHeight = 0;
    static EXHomePageLengths forWidth(double width);
};

class EXHomePageHeightHelper {
public:
    // The row's height with lengths fixed once per run at the width of first use.
    static double heightForType(EXHomePageCellTypes type);
    static double heightForType(EXHomePageCellTypes type, const EXHomePageLengths& lengths, HomePageStyle style,
                                bool loggedIn);
    // A ranking row: the selected list's block height, 300 without one.
    static double rankingHeight(const EXHomeIndexViewModel& model, int rankIdx);
    static const EXHomePageLengths& lengths();
};

// The home page's hold on its data service.
struct EXHomePageListViewModel {
    std::shared_ptr<EXHomePageService> homepageService = EXHomePageService::create();
};

}  // namespace Tradehall
