/*
 * Runs a key word against the spot catalogue and the contracts and shows the matches in one or two
 * lists under a title bar. viewDidLoad() builds the lists; search() then reads keyWord and
 * currentIdx, counts both kinds for the titles and hands rows to the selected list alone, so a tab
 * change goes through search() again. showList() swaps the child view in the container and passes
 * the appearance changes on by hand, with shownIdx_ naming the child on show. An index keeps the
 * lower-cased spot names between searches.
 */
#include "tradehall/markets/search/EXTopSearchResultVC.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "platform/core/Log.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

char searchFolded(char c) {
    // std::tolower is undefined for a negative value, which a plain char can hold for bytes above
    // 127, hence the cast to unsigned char.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

// Compares the records by address and order, not by content. A record edited in place therefore
// does not cause a rebuild, while a reordered catalogue does.
void EXSpotSearchIndex::rebuildIfChanged(const CoinMapList& pairs) {
    const bool same =
        source_.size() == pairs.size() &&
        std::equal(pairs.begin(), pairs.end(), source_.begin(),
                   [](const CoinMapPtr& pair, const CoinMapEntity* known) { return pair.get() == known; });
    if (same) return;
    source_.clear();
    loweredNames_.clear();
    listed_.clear();
    for (const auto& pair : pairs) {
        // Null and unlisted pairs are noted here as well, so that source_ keeps the length and
        // order of the catalogue for the next comparison.
        source_.push_back(pair.get());
        if (!pair || pair->isShow != "1") continue;
        std::string lowered = pair->showName;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), searchFolded);
        // loweredNames_ and listed_ grow together: the same position in both means the same pair,
        // which match() relies on.
        loweredNames_.push_back(std::move(lowered));
        listed_.push_back(pair);
    }
}

CoinMapList EXSpotSearchIndex::match(const CoinMapList& pairs, const std::string& keyWord) {
    CoinMapList matches;
    // An empty key would be found at position 0 of any name, so without this return the whole
    // listed catalogue would match.
    if (keyWord.empty()) return matches;
    rebuildIfChanged(pairs);
    std::string key = keyWord;
    std::transform(key.begin(), key.end(), key.begin(), searchFolded);
    // A key of "BTC" is lowered to "btc" and found anywhere in a name, as in "btc/usdt" or
    // "wbtc/usdt".
    for (std::size_t i = 0; i < loweredNames_.size(); ++i) {
        if (loweredNames_[i].find(key) != std::string::npos) matches.push_back(listed_[i]);
    }
    return matches;
}

CoinMapList searchSpotPairs(const CoinMapList& pairs, const std::string& keyWord) {
    // The index lives for this one call, so the names are lowered again each time. Repeated
    // searches are cheaper through a kept index.
    EXSpotSearchIndex index;
    return index.match(pairs, keyWord);
}

std::shared_ptr<EXTopSearchResultVC> EXTopSearchResultVC::create() {
    return std::make_shared<EXTopSearchResultVC>();
}

const std::shared_ptr<platform::UIView>& EXTopSearchResultVC::listContainerView() {
    if (!listContainerView_) listContainerView_ = platform::UIView::create();
    return listContainerView_;
}

const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& EXTopSearchResultVC::segmentedDataSource() {
    if (!segmentedDataSource_) segmentedDataSource_ = std::make_shared<Keelbase::EKMaskSegmentDatasource>();
    return segmentedDataSource_;
}

// Before the first search a title ends in a space instead of a count. Afterwards 12 matches give
// "(12)" and a missing count gives "(0)". The contract title depends on the number of lists, so
// titles and lists stay in step.
std::vector<std::string> EXTopSearchResultVC::makeTitles(std::optional<std::size_t> spotCount,
                                                         std::optional<std::size_t> contractCount, bool initial) const {
    auto suffix = [initial](std::optional<std::size_t> count) {
        return initial ? std::string(" ") : "(" + std::to_string(count.value_or(0)) + ")";
    };
    std::vector<std::string> titles{Keelbase::localized("mainTab_text_transaction") + suffix(spotCount)};
    if (controllers.size() > 1) titles.push_back(Keelbase::localized("mainTab_text_contract") + suffix(contractCount));
    return titles;
}

void EXTopSearchResultVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The lists come first, because the titles and the header height below are worked out from
    // their number.
    controllers = {EXTopSearchResultListVC::create(EXMarketSegmentType::exchange)};
    if (EXAppConfigManager::shared()->cfgModel().contractOpen == "1") {
        controllers.push_back(EXTopSearchResultListVC::create(EXMarketSegmentType::coExchange));
    }
    for (const auto& list : controllers) addChildViewController(list);
    segmentedDataSource()->titles = makeTitles(std::nullopt, std::nullopt, true);

    const platform::CGFloat width = SCREEN_WIDTH();
    const platform::CGFloat headerHeight = controllers.size() > 1 ? kHeaderHeight : 0;
    header_ = platform::UIView::create({0, 0, width, headerHeight});
    header_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    // With a single list the header is 0 high. Clipping then hides the title view, which is built
    // in either case.
    header_->setClipsToBounds(true);
    view()->addSubview(header_);

    titleV_ = segmentedtitle::SegmentedTitleView::create({4, 12, width - 24, 39});
    titleV_->setDataSource(segmentedDataSource());
    titleV_->setIndicators({Keelbase::EKIndicatorSegmentIndicator::create()});
    titleV_->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(
        std::static_pointer_cast<EXTopSearchResultVC>(shared_from_this()));
    titleV_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    titleV_->defaultSelectedIndex = currentIdx;
    titleV_->reloadData();
    auto separator = platform::UIView::create({0, 39 - 1, width - 24, 0.5});
    separator->setBackgroundColor(Keelbase::UIColorEx().bSeperator());
    titleV_->addSubview(separator);
    header_->addSubview(titleV_);

    const platform::CGFloat top = getStatusHeight2() + 44;
    // The container takes what is left of the screen: with a height of 812, a status height of 44
    // and a header of 52 it gets 812 - 88 - 52 = 672.
    listContainerView()->setFrame({0, headerHeight, width, SCREEN_HEIGHT() - top - headerHeight});
    view()->addSubview(listContainerView());
    // currentIdx is public and may hold a value that does not fit the lists just built, so it is
    // clamped.
    showList(std::clamp(currentIdx, 0, static_cast<int>(controllers.size()) - 1));
}

void EXTopSearchResultVC::selectContractTab() {
    // Without a contract tab the search stays on spot: a contract index with
    // one list would match nothing at all.
    const int last = controllers.empty() ? 0 : static_cast<int>(controllers.size()) - 1;
    // Two lists give 1; one list or none gives 0. A call before viewDidLoad() thus selects spot,
    // as the lists do not exist yet.
    currentIdx = std::min(1, last);
    if (titleV_) {
        titleV_->defaultSelectedIndex = currentIdx;
        titleV_->reloadData();
        showList(currentIdx);
    }
}

// Names the child on show as the one to receive this screen's appearance changes; before the first
// showList() there is none.
std::vector<std::shared_ptr<platform::UIViewController>> EXTopSearchResultVC::childrenForAppearanceForwarding() const {
    if (shownIdx_ < 0 || static_cast<std::size_t>(shownIdx_) >= controllers.size()) return {};
    return {controllers[static_cast<std::size_t>(shownIdx_)]};
}

// Does nothing for an index out of range or already on show, so search() can call it each time
// without repeating the appearance calls.
void EXTopSearchResultVC::showList(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= controllers.size() || index == shownIdx_) return;
    const bool onScreen = appearance() == Appearance::appeared || appearance() == Appearance::appearing;
    std::shared_ptr<EXTopSearchResultListVC> old;
    if (shownIdx_ >= 0) old = controllers[static_cast<std::size_t>(shownIdx_)];
    const auto& next = controllers[static_cast<std::size_t>(index)];
    // Both transitions begin before the views are swapped and end after it. They are sent just
    // while this screen is on show or about to be.
    if (onScreen && old) old->beginAppearanceTransition(false, false);
    if (onScreen) next->beginAppearanceTransition(true, false);
    if (old) old->view()->removeFromSuperview();
    next->view()->setFrame(listContainerView()->bounds());
    listContainerView()->addSubview(next->listView());
    shownIdx_ = index;
    if (onScreen && old) old->endAppearanceTransition();
    if (onScreen) next->endAppearanceTransition();
}

void EXTopSearchResultVC::search() {
    // The lists are made in viewDidLoad(), so a search before that does nothing and the clamp
    // below has a valid range.
    if (controllers.empty()) return;
    currentIdx = std::clamp(currentIdx, 0, static_cast<int>(controllers.size()) - 1);
    const auto spot = spotIndex_.match(EXAppMarketManager::shared()->marketVm->marketList, keyWord);
    // No value means the contracts could not be searched, which differs from an empty result. In
    // that case the titles keep their earlier text.
    const auto contracts = EXSearchContracts::shared().itemsWithKeyWord(keyWord);
    if (contracts) segmentedDataSource()->titles = makeTitles(spot.size(), contracts->size(), false);
    if (titleV_) {
        titleV_->setDataSource(segmentedDataSource());
        titleV_->defaultSelectedIndex = currentIdx;
        titleV_->reloadData();
    }
    showList(currentIdx);
    // What is searched came from the catalogues: a list says "No records"
    // only once they came, and offers their load again while they did not.
    std::weak_ptr<EXTopSearchResultVC> weak = std::static_pointer_cast<EXTopSearchResultVC>(shared_from_this());
    // The retry reloads the catalogues and searches at once with the keyWord of that moment. It
    // holds the screen weakly, since the list's table may keep it.
    const auto again = [weak] {
        EXMarketCatalogueVm().reload();
        if (auto self = weak.lock()) self->search();
    };
    if (currentIdx == 0) {
        const auto& list = controllers[0];
        Keelbase::setListLoad(
            *list->searchTable(),
            EXMarketCatalogueVm().lost() ? Keelbase::EXListLoad::failed : Keelbase::EXListLoad::answered, again);
        // The rows must be in place before followResults(), which renews a hold whose channels are
        // built from them.
        list->dataSources = spot;
        list->followResults();
        list->searchTable()->reloadData();
    } else {
        const auto& list = controllers[1];
        Keelbase::setListLoad(*list->searchTable(),
                              contracts ? Keelbase::EXListLoad::answered : Keelbase::EXListLoad::failed, again);
        // Without a contract result the rows are emptied, so that the failed state is not shown
        // beside matches of an earlier key.
        list->contractDataSources = contracts.value_or(std::vector<EXSearchContractItem>{});
        list->searchTable()->reloadData();
        list->followResults();
    }
}

void EXTopSearchResultVC::didSelectTab(int index) {
    platform::log(platform::LogLevel::Debug, "segmentedView index=" + std::to_string(index));
    if (index == currentIdx) return;
    // Set before the search, which reads currentIdx to choose the list it fills and shows.
    currentIdx = index;
    search();
}

}  // namespace Tradehall
