#include "tradehall/shell/push/EXGeTuiHandler.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/RecordMapper.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"

namespace Tradehall {

std::shared_ptr<EXGeTuiHandler> EXGeTuiHandler::shared() {
    return platform::AppContext::current().getShared<EXGeTuiHandler>();
}

void EXGeTuiHandler::install() {
    platform::UNUserNotificationCenter::current().delegate = shared();
}

void EXGeTuiHandler::willPresentNotification(platform::UNUserNotificationCenter&, const platform::UNNotification&,
                                             std::function<void(unsigned)> completion) {
    if (completion) completion(kPresentationOptions);
}

void EXGeTuiHandler::didReceiveNotificationResponse(platform::UNUserNotificationCenter&,
                                                    const platform::UNNotification& notification,
                                                    std::function<void()> completion) {
    const auto* info = notification.userInfo.object();
    if (const auto* gmid = info ? info->find("_gmid_") : nullptr; gmid && gmid->string())
        taskId = gmid->string()->substr(0, gmid->string()->find(':'));
    // Only a tap that brings the program to the front routes; one while it is
    // already in front, or still in the background, does not.
    auto& app = platform::UIApplication::shared();
    if (app.applicationState() == platform::UIApplicationState::inactive) {
        if (const auto* payload = info ? info->find("payload") : nullptr; payload && payload->string()) {
            if (auto model = platform::makeRecordFromJson<EXPayloadDataModel>(*payload->string()))
                EXRouterHandler::shared().route(model->url);
            taskId.clear();
        }
    }
    app.setApplicationIconBadgeNumber(0);
    if (completion) completion();
}

void EXGeTuiHandler::bindCid() {
    if (cid.empty() || !savedLoginToken()) return;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    // Nobody asked for it on screen: no spinner, and a failure passes quietly.
    service->plugin->needLoading = false;
    MapOptions quiet;
    quiet.showToast = false;
    disposeBag.insert(mapModel<EXVoidModel>(service->request(AppAPIEndPoint::saveAppPushDeveice(cid)), quiet)
                          .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
}

void EXGeTuiHandler::isNotificationAuthorized(std::function<void(bool)> completion) {
    if (!completion) return;
    platform::UNUserNotificationCenter::current().getNotificationSettings(
        [completion = std::move(completion)](platform::UNNotificationSettings settings) {
            // Settings may answer on any thread; the answer is the main thread's.
            platform::DispatchQueue::main().async([completion, settings] {
                completion(settings.authorizationStatus == platform::UNAuthorizationStatus::authorized);
            });
        });
}

}  // namespace Tradehall
