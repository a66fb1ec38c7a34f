#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class UIViewController;

struct SupportChatError {
    std::string localizedDescription;
};

// Makes the messaging component of the chat service.
struct SupportChatMessagingFactory {};

// The chat's conversation screen, made anew for every opening.
class SupportChatMessaging {
public:
    explicit SupportChatMessaging(std::string settingsUrl) : settingsUrl_(std::move(settingsUrl)) {}
    std::shared_ptr<UIViewController> messagingViewController() const;
    const std::string& settingsUrl() const { return settingsUrl_; }

private:
    std::string settingsUrl_;
};

// A customer-support chat service. It is initialised with the channel key of
// the service account (standard Base64 of a JSON object naming the service's
// https "settings_url"); once that has worked it has a shared instance with a
// messaging component. Initialising may start on any thread; the completion
// runs on the main queue.
class SupportChat {
public:
    using Completion = std::function<void(const std::optional<SupportChatError>& error)>;

    static void initialize(const std::string& channelKey, SupportChatMessagingFactory factory, Completion completion);
    // Nothing before a successful initialisation.
    static std::shared_ptr<SupportChat> instance();
    // How many initialisations were started in this run.
    static int initializationCount();

    std::shared_ptr<SupportChatMessaging> messaging() const { return messaging_; }

    explicit SupportChat(std::shared_ptr<SupportChatMessaging> messaging) : messaging_(std::move(messaging)) {}

private:
    std::shared_ptr<SupportChatMessaging> messaging_;
};

}  // namespace platform
