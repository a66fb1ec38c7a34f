#include "tradehall/base/core/network/NetworkUI.hpp"

#include "libs/rx/Disposable.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/Seam.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

int homeViewStatusFromInfo() {
    auto bundle = platform::Bundle::main();
    if (!bundle) return 0;
    auto value = bundle->object("HomeViewStatus");
    if (!value || !value->string()) return 0;
    const std::string& text = *value->string();
    if (text == "2") return 1;
    if (text == "3") return 2;
    if (text == "4") return 3;
    return 0;
}

NetworkUI& NetworkUI::shared() {
    return platform::SeamSlot<NetworkUI>::current().get();
}

std::shared_ptr<NetworkUI> NetworkUI::install(std::shared_ptr<NetworkUI> ui) {
    return platform::SeamSlot<NetworkUI>::current().install(std::move(ui));
}

EXIPLimitManger& EXIPLimitManger::shared() {
    return platform::AppContext::current().get<EXIPLimitManger>();
}

void EXIPLimitManger::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    if (lastPoll_) lastPoll_->dispose();
    lastPoll_.reset();
}

void EXIPLimitManger::start() {
    if (timer_) return;
    timer_ = platform::Timer::scheduledTimer(kPollInterval, true,
                                             [](platform::Timer&) { EXIPLimitManger::shared().poll(); });
}

void EXIPLimitManger::poll() {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    if (lastPoll_) lastPoll_->dispose();
    lastPoll_ =
        std::make_shared<rx::Disposable>(mapModel<EXVoidModel>(service->request(AppAPIEndPoint::limit_ip_login()))
                                             .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
}

void EXIPLimitManger::showLimitAlert(const platform::Value& reply) {
    const auto* msg = reply.find("msg");
    if (!msg || !msg->string() || shown_) return;
    shown_ = true;
    NetworkUI::shared().showLimitAlert(*msg->string());
}

}  // namespace Tradehall
