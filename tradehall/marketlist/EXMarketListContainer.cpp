/*
 * Hosts the spot market pages and sees that they have data. Loading the view builds the pages,
 * binds the market store and requests the review data and the catalogue where they are still
 * empty; after that, appearing and disappearing are passed on to the pages. A trade command that
 * comes before loading just records its choice, which viewDidLoad then hands to the pages.
 */
#include "tradehall/marketlist/EXMarketListContainer.hpp"

#include "tradehall/market/EXMarketReqVm.hpp"
#include "tradehall/marketlist/EXMarketSpotPages.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

std::shared_ptr<EXMarketListContainer> EXMarketListContainer::create(std::string title) {
    auto page = create();
    page->setTitle(std::move(title));
    return page;
}

// With groups {"A", "B"}, "B" selects 1 and an unknown symbol falls back to 0; among equal names
// the last one wins.
void EXMarketListContainer::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    const auto& groups = EXAppMarketManager::shared()->marketVm->marketModel.marketSort;
    std::size_t position = 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == symbol) position = i;
    // This test fails only for an empty group list, and then the earlier selection stays.
    if (position < groups.size()) selectedIndex = position;
    if (spotPages) spotPages->show(selectedIndex);
}

// Gives null before the view has loaded and when the shown index lies beyond the pages.
std::shared_ptr<EXMarketListVc> EXMarketListContainer::shownList() const {
    if (!spotPages || spotPages->shownIndex >= spotPages->pages.size()) return nullptr;
    return spotPages->pages[spotPages->shownIndex];
}

// Hands the pages the markets published last; it fetches nothing.
void EXMarketListContainer::reloadTitles() {
    if (spotPages) spotPages->bindMarkets(EXMarketsDataHandler::shared()->onFullMarketsPublish.value());
}

void EXMarketListContainer::viewDidLoad() {
    BaseVC::viewDidLoad();
    spotPages = EXMarketSpotPages::create(shared_from_this(), 0);
    spotPages->shownIndex = selectedIndex;
    EXMarketsDataHandler::shared()->bindMarketStore();
    auto review = EXMarketReqVm::shared();
    if (review->rx_wsReviewData.value()->empty()) review->requestReview();
    // Review snapshots refresh the rows of the pairs they carry, in place.
    std::weak_ptr<EXMarketSpotPages> weakPages = spotPages;
    // A new subscriber first receives the value already held; skipping it leaves the snapshots
    // that arrive from now on.
    review->rx_wsReviewData.skip(1)
        .subscribe([weakPages](const EXMarketReview& snapshot) {
            auto pages = weakPages.lock();
            if (!pages || !snapshot || snapshot->empty()) return;
            for (const auto& page : pages->pages) page->model.applyReview(*snapshot);
        })
        .disposed(disposeBag_);
    // The lists need the catalogue; fetch it when start-up has not.
    auto store = EXAppMarketManager::shared();
    if (store->marketVm->marketList.empty()) store->fetchMarket();
}

void EXMarketListContainer::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    if (spotPages) spotPages->appear();
}

void EXMarketListContainer::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    if (spotPages) spotPages->disappear();
}

}  // namespace Tradehall
