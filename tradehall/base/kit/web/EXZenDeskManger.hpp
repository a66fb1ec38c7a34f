#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace platform {
struct SupportChatError;
}  // namespace platform

namespace Tradehall {

// The entry to customer support: the support chat when the configuration
// switches it on (exactly "1"), else the configured support page.
class EXZenDeskManger : public std::enable_shared_from_this<EXZenDeskManger> {
public:
    static std::shared_ptr<EXZenDeskManger> shared();

    // The chat service reported a successful initialisation. Read from the
    // background queue the start runs on.
    std::atomic<bool> inited{false};

    // The build's channel key of the chat service account.
    static std::string channelKey();
    // Initialises the chat service once it has not yet worked; any thread.
    static void startSupportChat();
    void onMessagingInitialized(const std::optional<platform::SupportChatError>& error);

    // From the top-most visible screen: the chat screen under the program's
    // own bar, or a web page of the support address, pushed on its navigation.
    static void openCustomerService();
};

}  // namespace Tradehall
