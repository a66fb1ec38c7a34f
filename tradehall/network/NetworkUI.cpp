#include "tradehall/network/NetworkUI.hpp"

#include "libs/rx/Disposable.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/EXVoidModel.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"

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

namespace {

// What the layer sees before the program hands its screens in.
class QuietNetworkUI final : public NetworkUI {
public:
    void showFail(const std::string&) override {}
    void showSuccess(const std::string&) override {}
    std::string uploadImageType() override { return {}; }
    void dismissAlerts() override {}
    void dismissEnd(std::function<void()> completion, double delay) override {
        platform::DispatchQueue::main().asyncAfter(delay, std::move(completion));
    }
    void resetToRootAfterLogout() override {}
    void presentLogin(const std::string&) override {}
    void showLimitAlert(const std::string&) override {}
    void fetchAppConfig(bool) override {}
    bool topIsAccountScreen() override { return false; }
    void clearContractAccount() override {}
    void contractAlreadLogout() override {}
    void showLoadingOverlay() override {}
    void hideLoadingOverlay() override {}
    void track(const std::string&, const std::map<std::string, std::string>&) override {}
    void startAnalytics(const std::string&, const std::string&) override {}
    void setAnalyticsGlobal(const std::string&, const std::string&) override {}
    void pageBegin(const std::string&) override {}
    void pageEnd(const std::string&) override {}
    bool networkReachable() override { return platform::Reachability::shared().isReachable(); }
    std::string verificationType() override { return {}; }
    std::map<std::string, std::string> captchaParams() override { return {}; }
    bool isNightTheme() override { return false; }
    int homeViewStatus() override { return homeViewStatusFromInfo(); }
};

struct InstalledNetworkUI {
    std::shared_ptr<NetworkUI> ui = std::make_shared<QuietNetworkUI>();
};

std::shared_ptr<NetworkUI>& installedNetworkUI() {
    return platform::AppContext::current().get<InstalledNetworkUI>().ui;
}

}  // namespace

NetworkUI& NetworkUI::shared() {
    return *installedNetworkUI();
}

std::shared_ptr<NetworkUI> NetworkUI::install(std::shared_ptr<NetworkUI> ui) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!ui) ui = std::make_shared<QuietNetworkUI>();
    std::swap(installedNetworkUI(), ui);
    return ui;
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
