#include "tradehall/network/NetworkUI.hpp"

#include "libs/rx/Disposable.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/Timer.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/EXVoidModel.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"

namespace Tradehall {

NetworkUI& NetworkUI::shared() {
    static platform::NoDestructor<NetworkUI> ui;
    return *ui;
}

void NetworkUI::reset() {
    shared() = NetworkUI{};
    EXIPLimitManger::shared().resetForTesting();
}

void NetworkUI::fail(const std::string& msg) const {
    if (showFail) showFail(msg);
}

void NetworkUI::dismiss() const {
    if (dismissAlerts) dismissAlerts();
}

void NetworkUI::dismissThen(std::function<void()> completion, double delay) const {
    if (dismissEnd) {
        dismissEnd(std::move(completion), delay);
        return;
    }
    dismiss();
    platform::DispatchQueue::main().asyncAfter(delay, std::move(completion));
}

void NetworkUI::resetToRoot() const {
    if (resetToRootAfterLogout) resetToRootAfterLogout();
}

void NetworkUI::login() const {
    if (presentLogin) presentLogin("");
}

void NetworkUI::clearContract() const {
    if (clearContractAccount) clearContractAccount();
}

std::string NetworkUI::localized(const std::string& key) const {
    return localizedString ? localizedString(key) : key;
}

void NetworkUI::event(const std::string& name, const std::map<std::string, std::string>& params) const {
    if (track) track(name, params);
}

bool NetworkUI::reachable() const {
    return networkReachable ? networkReachable() : platform::Reachability::shared().isReachable();
}

EXIPLimitManger& EXIPLimitManger::shared() {
    static platform::NoDestructor<EXIPLimitManger> manager;
    return *manager;
}

void EXIPLimitManger::resetForTesting() {
    shown_ = false;
    stop();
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
    if (auto& hook = NetworkUI::shared().showLimitAlert) hook(*msg->string());
}

}  // namespace Tradehall
