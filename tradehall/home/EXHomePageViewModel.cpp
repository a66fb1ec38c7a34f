/*
 * Decides which rows the home table shows and how tall each is. `pagesFor` builds the row order
 * from the index, layout, style and login state, and `heightForType` gives each kind its height.
 * Both have a short form that reads the current state and a full form that depends on its
 * arguments alone. The ranking row is measured apart by `rankingHeight`, since its height follows
 * the selected list.
 */
#include "tradehall/home/EXHomePageViewModel.hpp"

#include <cmath>
#include <limits>

#include "platform/core/AppContext.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

std::vector<EXHomePageCellTypes> EXHomePageViewModel::pages() const {
    return pagesFor(homePageModel, EXHomeViewModel::homeViewStatus(), EXHomeViewModel::homePageStyle(),
                    savedLoginToken().has_value());
}

std::vector<EXHomePageCellTypes> EXHomePageViewModel::pagesFor(const EXHomeIndexViewModel& model,
                                                               HomeViewStatus status, HomePageStyle style,
                                                               bool loggedIn) {
    using T = EXHomePageCellTypes;
    // The account row comes first in every layout; the login state picks its kind and, with it,
    // its height.
    const T acct = loggedIn ? T::onLine : T::offLine;
    const bool tools = !model.cmsAppDataList.empty();
    const bool notices = !model.noticeInfoList.empty();
    std::vector<T> rows{acct};
    switch (status) {
        case HomeViewStatus::standard:
            if (style == HomePageStyle::third || style == HomePageStyle::fourth) {
                if (tools) rows.push_back(T::tool);
                if (notices) rows.push_back(T::notice);
                rows.insert(rows.end(), {T::gap, T::ranking});
            } else {
                if (tools) rows.push_back(T::tool);
                // Without notices a gap takes the notice's place, so the rows end ruvo, gap, gap,
                // ranking and their number stays the same.
                rows.insert(rows.end(), {T::gap, T::ruvo, notices ? T::notice : T::gap, T::gap, T::ranking});
            }
            break;
        case HomeViewStatus::second:
            if (tools) rows.push_back(T::tool);
            if (notices) rows.push_back(T::notice);
            rows.insert(rows.end(), {T::gap, T::ranking});
            break;
        case HomeViewStatus::assetCard:
            // This layout has no tool row, even when the index brings tools.
            rows.push_back(T::japanAccount);
            if (notices) rows.push_back(T::notice);
            rows.insert(rows.end(), {T::gap, T::ranking});
            break;
        case HomeViewStatus::contract:
            rows.push_back(T::gap);
            if (tools) rows.push_back(T::tool);
            if (notices) rows.push_back(T::notice);
            rows.insert(rows.end(), {T::gap, T::account, T::gap, T::ranking});
            break;
    }
    return rows;
}

EXHomePageLengths EXHomePageLengths::forWidth(double width) {
    // The values follow the struct's field order: banner, offline, ruvo, sub-banner. A width of
    // 375 gives 343 * 0.384839 rounded up to 132, then about 317, 237.75 and 58.6.
    return {std::ceil((width - 32) * 0.384839), width * 0.8453, width * 0.634, (width - 40) * 0.175};
}

namespace {

struct LengthsHolder {
    std::optional<EXHomePageLengths> lengths;
};

}  // namespace

const EXHomePageLengths& EXHomePageHeightHelper::lengths() {
    auto& holder = platform::AppContext::current().get<LengthsHolder>();
    // Measured on first use and then kept, so a later change of screen width does not alter the
    // heights.
    if (!holder.lengths) {
        holder.lengths = EXHomePageLengths::forWidth(platform::UIScreen::mainScreen().bounds().size.width);
    }
    return *holder.lengths;
}

double EXHomePageHeightHelper::heightForType(EXHomePageCellTypes type) {
    // Only the lengths are kept; style and login state are read on each call, so a sign-in changes
    // the account height at the next layout.
    return heightForType(type, lengths(), EXHomeViewModel::homePageStyle(), savedLoginToken().has_value());
}

double EXHomePageHeightHelper::heightForType(EXHomePageCellTypes type, const EXHomePageLengths& l,
                                             HomePageStyle style, bool loggedIn) {
    using T = EXHomePageCellTypes;
    switch (type) {
        case T::banner:
        // At a width of 375 this is 132 + 4 = 136.
        case T::japanAccount: return l.bannerHeight + 4;
        case T::recommend: return style == HomePageStyle::third ? 117 : 86;
        case T::notice: return 40;
        case T::tool: return 117;
        case T::gap: return 20;
        case T::subbanner: return l.subBannerHeight;
        case T::account: return loggedIn ? 150 : 116;
        case T::bgGap: return 10;
        case T::offLine: return l.offLineHeight;
        case T::onLine: return 138;
        case T::ruvo: return l.ruvoHeight;
        // The ranking kind gets the tiny height below; its real one comes from `rankingHeight`.
        case T::ranking:
        case T::nodata: break;
    }
    // Such a row takes no visible space, yet a table row needs a positive height.
    return std::numeric_limits<double>::min();
}

double EXHomePageHeightHelper::rankingHeight(const EXHomeIndexViewModel& model, int rankIdx) {
    const auto& lists = model.home_recommend_list;
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    if (rankIdx < 0 || static_cast<std::size_t>(rankIdx) >= lists.size()) return 300;
    const auto& list = lists[static_cast<std::size_t>(rankIdx)];
    // The favourites page measures itself; until it does the fallback stands.
    if (list.key == EXRecommendList::favorite) return 300;
    // A fixed 94, then 56 a row and 40 for the more button: ten rows with the button give 694, an
    // empty list 94.
    return 72 + 22 + 56.0 * static_cast<double>(list.list.size()) + (list.showMoreBtn ? 40 : 0);
}

}  // namespace Tradehall
