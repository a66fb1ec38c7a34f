/*
 * Opens a pair drawer in a sliding container and passes the picked pair or a tapped star on to its
 * handler. The drawers are kept per kind and reused, while the container is new for each open that
 * goes ahead. Opening sets the host's symbols and handlers first, then selects the starting tab,
 * and last ties the ticker hold to the container. Picking a pair slides the drawer out before the
 * handler runs.
 */
#include "tradehall/base/kit/drawer/EXPairDrawerPresenter.hpp"

#include <algorithm>

#include "keelbase/ui/misc/EXDrawerVC.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

namespace Tradehall {

std::shared_ptr<EXPairDrawerPresenter> EXPairDrawerPresenter::create() {
    return std::make_shared<EXPairDrawerPresenter>();
}

EXPairDrawerPresenter::EXPairDrawerPresenter() : favourites_(UserSymbolsVM::create()) {}

std::shared_ptr<EXDrawerHub> EXPairDrawerPresenter::drawer(HubNavType kind) const {
    const auto it = drawers_.find(kind);
    return it == drawers_.end() ? nullptr : it->second;
}

void EXPairDrawerPresenter::open(HubNavType kind, const std::string& symbol, std::vector<std::string> symbolsAry,
                                 PickHandler onPick, bool starsToggleFavourites, bool fromKline) {
    // One drawer at a time: a second open while one shows would strand the
    // first container's backdrop on the window.
    if (container_ && container_->view()->superview()) return;
    auto& hub = drawers_[kind];
    // fromKline takes effect when the kind's drawer is first built; later opens reuse that drawer
    // with its colours.
    if (!hub) hub = EXDrawerHub::make(kind, symbol, fromKline);
    hub->symbol = symbol;
    hub->symbolsAry = std::move(symbolsAry);

    container_ = Keelbase::EXDrawerVC::create();
    std::weak_ptr<EXPairDrawerPresenter> weak = weak_from_this();
    std::weak_ptr<EXDrawerHub> weakHub = hub;
    // The drawer owns this block, so it captures the drawer weakly; a strong pointer would form a
    // cycle.
    hub->clickCellBlock = [weak, weakHub, onPick = std::move(onPick)](const std::shared_ptr<CoinDetailsEntity>& row) {
        auto self = weak.lock();
        auto drawer = weakHub.lock();
        if (!self || !drawer || !row || !self->container_) return;
        // The pair is copied because the handler runs after the slide-out, when the rows may have
        // been rebuilt.
        const CoinDetailsEntity chosen = *row;
        // The drawer's hold ends once it has slid out.
        self->container_->pullAnimationCallback([onPick, chosen] {
            if (onPick) onPick(chosen);
        });
    };
    if (starsToggleFavourites) {
        hub->clickCellFavorityBlock = [weak, weakHub](const std::shared_ptr<CoinDetailsEntity>& row) {
            auto self = weak.lock();
            auto drawer = weakHub.lock();
            if (self && drawer && row) self->toggleFavourite(drawer, *row);
        };
    } else {
        // The drawer is reused, so a star handler from an earlier open has to be cleared.
        hub->clickCellFavorityBlock = nullptr;
    }

    container_->addView(hub);
    // Laid out first so that the tab bar has its size when a tab is selected. That selection fills
    // the channels which the hold below asks for.
    hub->layoutIfNeeded();
    hub->resetZoneSelection(hub->initialZoneIndex());
    // Held from here until the drawer has slid out: the shown tab's batch.
    hub->followTickers(container_->holdWhileOpen([weakHub] {
        auto drawer = weakHub.lock();
        return drawer ? drawer->holdTickers() : EXMarketSubscription();
    }));
}

void EXPairDrawerPresenter::close() {
    if (container_) container_->pullAnimation();
}

void EXPairDrawerPresenter::toggleFavourite(const std::shared_ptr<EXDrawerHub>& drawer, const CoinDetailsEntity& pair) {
    const auto stored = XUserDefault::getCollectionCoinMap();
    const bool favourite = std::find(stored.begin(), stored.end(), pair.symbol) != stored.end();
    CoinMapEntity record;
    record.symbol = pair.symbol;
    std::weak_ptr<EXDrawerHub> weakHub = drawer;
    // The stored list decides between add and remove. The table is reloaded at once and again when
    // the update answers, so the stars follow the stored list at both moments.
    favourites_->updateFavorites(favourite ? UserSymbolsAction::remove : UserSymbolsAction::add, {record},
                                 [weakHub](bool) {
                                     if (auto hub = weakHub.lock()) hub->drawerTable()->reloadData();
                                 });
    drawer->drawerTable()->reloadData();
}

}  // namespace Tradehall
