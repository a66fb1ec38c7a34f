/*
 * Joins a drawer and a contract list through callbacks: a finished pick on the list's event
 * subject starts the drawer's closing animation first, then hands the item on to the caller.
 */
#include "swap/markets/EXContractDrawer.hpp"

#include "keelbase/ui/misc/EXDrawerVC.hpp"
#include "swap/markets/EXDrawContainerVC.hpp"

namespace Swap {

std::shared_ptr<Keelbase::EXDrawerVC> openContractDrawer(const std::shared_ptr<platform::UIViewController>& screen,
                                                         rx::DisposeBag& bag,
                                                         std::function<void(const EXSwapItemModel&)> picked) {
    screen->view()->setUserInteractionEnabled(false);
    auto drawer = Keelbase::EXDrawerVC::create();
    auto container = EXDrawContainerVC::create();
    // A strong pointer captured below would keep the drawer alive for as long as the subscription
    // stays in the bag.
    std::weak_ptr<Keelbase::EXDrawerVC> weakDrawer = drawer;
    container->vm->eventSubject
        .subscribe([weakDrawer, picked = std::move(picked)](const MarketEventType& event) {
            // Typed search text travels on the same subject, so other kinds are passed over here,
            // as is a finished pick without an item.
            if (event.kind != MarketEventType::Kind::selectFinsh || !event.item) return;
            if (auto open = weakDrawer.lock()) open->pullAnimation();
            if (picked) picked(*event.item);
        })
        .disposed(bag);
    // However the drawer closes, the screen takes touches again.
    std::weak_ptr<platform::UIViewController> weakScreen = screen;
    drawer->pullBlock = [weakScreen] {
        if (auto self = weakScreen.lock()) self->view()->setUserInteractionEnabled(true);
    };
    drawer->addVC(container);
    return drawer;
}

}  // namespace Swap
