#include "tradehall/markets/list/EXMarketListContainer.hpp"

#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/list/EXMarketSpotPages.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"

namespace Tradehall {

std::shared_ptr<EXMarketListContainer> EXMarketListContainer::create(std::string title) {
    auto page = create();
    page->setTitle(std::move(title));
    return page;
}

void EXMarketListContainer::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    const auto& groups = EXAppMarketManager::shared()->marketVm->marketModel.marketSort;
    std::size_t position = 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == symbol) position = i;
    if (position < groups.size()) selectedIndex = position;
    if (spotPages) spotPages->show(selectedIndex);
}

std::vector<std::string> EXMarketListContainer::listedSymbols() {
    std::vector<std::string> symbols;
    for (const auto& pair : EXAppMarketManager::shared()->marketVm->marketList) {
        // Leveraged tokens are not in the review.
        if (pair && pair->isShow == "1" && pair->etfOpen != "1") symbols.push_back(pair->symbol);
    }
    return symbols;
}

std::shared_ptr<EXMarketListVc> EXMarketListContainer::shownList() const {
    if (!spotPages || spotPages->shownIndex >= spotPages->pages.size()) return nullptr;
    return spotPages->pages[spotPages->shownIndex];
}

void EXMarketListContainer::reloadTitles() {
    if (spotPages) spotPages->bindMarkets(EXMarketsDataHandler::shared()->onFullMarketsPublish.value());
}

void EXMarketListContainer::viewDidLoad() {
    BaseVC::viewDidLoad();
    spotPages = EXMarketSpotPages::create(shared_from_this(), 0);
    spotPages->shownIndex = selectedIndex;
    EXMarketsDataHandler::shared()->bindMarketStore();
    auto review = EXMarketReqVm::shared();
    review->requestReviewFor(listedSymbols());
    // Review snapshots refresh the rows of the pairs they carry, in place.
    // A review reply comes as a new dictionary and shows on the rows at once,
    // bound before it or not. Every list ticker frame renews the same
    // dictionary, so those renewals are coalesced to one refresh of the
    // records per flush period; the shown rows get the same tickers from
    // their own flush.
    shownReview_ = review->rx_wsReviewData.value();
    std::weak_ptr<EXMarketListContainer> weak = std::static_pointer_cast<EXMarketListContainer>(shared_from_this());
    review->rx_wsReviewData.skip(1)
        .subscribe([weak](const EXMarketReview& snapshot) {
            auto self = weak.lock();
            if (!self || !snapshot || snapshot->empty()) return;
            if (snapshot != self->shownReview_) {
                self->shownReview_ = snapshot;
                self->pendingReview_.reset();
                self->showReview(*snapshot);
                return;
            }
            self->pendingReview_ = snapshot;
            if (self->reviewTask_) return;
            self->reviewTask_ = platform::DispatchQueue::main().schedule(kReviewApplyDelay, [weak] {
                auto container = weak.lock();
                if (!container) return;
                container->reviewTask_.reset();
                container->applyPendingReview();
            });
        })
        .disposed(disposeBag_);
    // The lists need the catalogue; fetch it when start-up has not.
    EXMarketCatalogueVm().loadIfMissing();
}

void EXMarketListContainer::applyPendingReview() {
    const auto snapshot = std::move(pendingReview_);
    pendingReview_.reset();
    if (!snapshot || !spotPages) return;
    for (const auto& page : spotPages->pages) page->model.applyReview(*snapshot);
}

void EXMarketListContainer::showReview(const platform::ValueObject& review) {
    if (!spotPages) return;
    for (const auto& page : spotPages->pages) page->applyReview(review);
}

EXMarketListContainer::~EXMarketListContainer() {
    if (reviewTask_) platform::DispatchQueue::main().cancel(*reviewTask_);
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
