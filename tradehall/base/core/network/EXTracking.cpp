#include "tradehall/base/core/network/EXTracking.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

#ifndef TRADEHALL_ANALYTICS_KEY
#define TRADEHALL_ANALYTICS_KEY "0123456789ABCDEF0123456789ABCDEF"
#endif

namespace Tradehall {

namespace {

bool isOverSeasVersion() {
    auto bundle = platform::Bundle::main();
    if (!bundle) return false;
    auto value = bundle->object("appoversea");
    return value && value->string() && *value->string() == "1";
}

std::string realAppVersion() {
    auto bundle = platform::Bundle::main();
    if (!bundle) return {};
    auto named = bundle->object("exTrovaneBundleVersion");
    auto version = bundle->object("CFBundleVersion");
    if ((named && named->string() && !named->string()->empty()) || (version && version->string())) return "5405";
    return {};
}

}  // namespace

EXInterfaceData::EXInterfaceData(Page p, Action a) : page(text(p)), action(text(a)) {
    const std::string host =
        isOverSeasVersion() ? EXNetworkDoctor::create()->appApihost : EXNetworkDoctor::shared()->appApihost;
    line = Keelbase::hostStr(host);
}

std::string EXInterfaceData::text(Page page) {
    switch (page) {
        case Page::home:
            return "home";
        case Page::market:
            return "market";
        case Page::kline:
            return "kline";
        case Page::transaction:
            return "transaction";
        case Page::wsService:
            return "wsService";
    }
    return {};
}

std::string EXInterfaceData::text(Action action) {
    switch (action) {
        case Action::sub_batch:
            return "sub_batch";
        case Action::sub_history:
            return "sub_history";
        case Action::sub_depth:
            return "sub_depth";
        case Action::http_home:
            return "http_home";
        case Action::ws_open:
            return "ws_open";
    }
    return {};
}

EXTracking& EXTracking::shared() {
    return platform::AppContext::current().get<EXTracking>();
}

void EXTracking::report(const EXInterfaceData& data) {
    if (data.duration.empty()) return;
    auto provider = NetWorkService<AppAPIEndPoint>::shared();
    provider->plugin->needLoading = false;
    MapOptions options;
    options.showToast = false;
    mapModel<EXVoidModel>(provider->request(AppAPIEndPoint::saveInterfaceData(data.line, data.duration, data.page,
                                                                              data.action, data.errorType)),
                          std::move(options))
        .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {})
        .disposed(disposeBag);
}

const std::string& analyticsAppKey() {
    static const std::string key = TRADEHALL_ANALYTICS_KEY;
    return key;
}

void startAnalyticsSession() {
    auto& ui = NetworkUI::shared();
    auto bundle = platform::Bundle::main();
    const std::string channel = bundle ? bundle->bundleIdentifier().value_or("") : std::string();
    ui.startAnalytics(analyticsAppKey(), channel);
    ui.setAnalyticsGlobal("app_version", realAppVersion());
    ui.setAnalyticsGlobal("network",
                          platform::Reachability::statusText(platform::Reachability::shared().currentStatus()));
    ui.setAnalyticsGlobal("os", Keelbase::KeelbaseStanders::getPhoneOS());
}

}  // namespace Tradehall
