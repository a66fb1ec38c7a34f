/*
 * Asks the server for its market-data version and makes the market store fetch again when that
 * version has changed. checkUpdateVersion sends the request and passes the reply to
 * applyUpdateVersion, which compares it with "updateVersion" in the settings. A failed request is
 * ignored and leaves the stored version as it was.
 */
#include "tradehall/base/core/stores/EXAppVersionHandler.hpp"

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// The version checks under way; dropped with the run.
struct MarketVersionChecks {
    rx::DisposeBag bag;
};

rx::DisposeBag& marketVersionBag() {
    // The bag lives in the app context because the handler has only static methods and no object
    // to own a pending request.
    return platform::AppContext::current().get<MarketVersionChecks>().bag;
}

}  // namespace

bool EXAppVersionHandler::applyUpdateVersion(const std::string& version) {
    auto& settings = platform::UserDefaults::standard();
    const auto stored = settings.object("updateVersion");
    // With no earlier version there is nothing to compare, so the first one is only recorded.
    // Later, stored "5" and received "6" saves "6", fetches and returns true; another "6" returns
    // false.
    if (!stored || !stored->string()) {
        settings.setString("updateVersion", version);
        return false;
    }
    if (*stored->string() == version) return false;
    settings.setString("updateVersion", version);
    EXAppMarketManager::shared()->fetchMarket();
    return true;
}

void EXAppVersionHandler::checkUpdateVersion() {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    marketVersionBag().insert(
        mapModel<EXVersionModel>(service->request(AppAPIEndPoint::getUpdateVersion()))
            .subscribe([](const EXVersionModel& model) { applyUpdateVersion(model.updateVersion); },
                       [](const rx::Error&) {}));
}

EXVersionModel EXVersionModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXVersionModel>(d).value_or(EXVersionModel{});
}

}  // namespace Tradehall
