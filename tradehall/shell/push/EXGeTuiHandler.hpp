#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// What a notification's "payload" text carries.
struct EXPayloadDataModel : EXBaseModel {
    std::string title;
    std::string message;
    // The in-app link to open.
    std::string url;
};
BOOST_DESCRIBE_STRUCT(EXPayloadDataModel, (EXBaseModel), (title, message, url))

// The program's notification handler, the notification centre's delegate
// from start-up: shows what arrives in front with banner, sound and badge,
// routes the link of a notification tapped from outside the program, clears
// the badge, and uploads the push client id of a logged-in user.
class EXGeTuiHandler : public platform::UNUserNotificationCenterDelegate,
                       public std::enable_shared_from_this<EXGeTuiHandler> {
public:
    static constexpr unsigned kPresentationOptions = platform::UNNotificationPresentationOptionBadge |
                                                     platform::UNNotificationPresentationOptionSound |
                                                     platform::UNNotificationPresentationOptionAlert;

    static std::shared_ptr<EXGeTuiHandler> shared();
    // Makes the shared handler the notification centre's delegate.
    static void install();

    // The push service's client id of this device; empty without a push client.
    std::string cid;
    // The task id of the last tapped notification, until its payload is handled.
    std::string taskId;
    rx::DisposeBag disposeBag;

    void willPresentNotification(platform::UNUserNotificationCenter& center,
                                 const platform::UNNotification& notification,
                                 std::function<void(unsigned options)> completion) override;
    void didReceiveNotificationResponse(platform::UNUserNotificationCenter& center,
                                        const platform::UNNotification& notification,
                                        std::function<void()> completion) override;

    // Uploads `cid` for the logged-in user; nothing without one or without a login.
    void bindCid();
    // Whether the user allows notifications, answered later on the main queue.
    void isNotificationAuthorized(std::function<void(bool)> completion);
};

}  // namespace Tradehall
