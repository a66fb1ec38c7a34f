/*
 * Relays ticker messages from the shared contract socket as updateTicker events, and asks for the
 * review channel while review() is empty. Holding the result of holdTickers and calling subcriber
 * are separate steps.
 */
#include "swap/core/EXDrawViewModel.hpp"

#include "platform/foundation/Json.hpp"
#include "swap/core/EXSwapSocketManager.hpp"

namespace Swap {

void EXContractMarketReqVm::registerPubLicInfoSignal() {
    if (!review().empty()) return;
    // A socket that is not open takes nothing; the next call asks again.
    EXSwapSocketManager::shared()->requestOnce(platform::ValueObject{{"channel", "review"}});
}

Keelbase::MarketSubscription EXDrawViewModel::holdTickers() const {
    auto manager = EXSwapSocketManager::shared();
    // Without a socket manager the caller gets an empty subscription to hold.
    return manager ? manager->subscribeTickers() : Keelbase::MarketSubscription();
}

void EXDrawViewModel::subcriber() {
    auto manager = EXSwapSocketManager::shared();
    if (!manager) return;
    // A weak pointer keeps the socket's callback from extending this object's life. The object
    // must be owned by a shared_ptr, or the lock fails and no ticker is relayed.
    std::weak_ptr<EXDrawViewModel> weak = weak_from_this();
    manager->onwsEventCallback
        .subscribe([weak](const EXCOMarketWsMessage& message) {
            auto self = weak.lock();
            if (!self || message.event != EXCOMarketWsEvent::ticker) return;
            self->webSocketUpdateContractTicker(message.model.tick, message.model.channel);
        })
        .disposed(exs_disposeBag);
}

void EXDrawViewModel::webSocketUpdateContractTicker(const EXCOTickerModel& ticker, const std::string& symbol) {
    eventSubject.onNext(MarketEventType{MarketEventType::Kind::updateTicker, std::nullopt, ticker, symbol});
}

}  // namespace Swap
