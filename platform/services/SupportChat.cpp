/*
 * Checks a channel key and, if it names an https settings address, creates the one shared chat
 * instance of the current run. The state lives in the application context, where a mutex guards
 * the instance and an atomic counts the attempts. Initialising does its work on the calling thread
 * and posts just the completion to the main queue. The instance stays null until an attempt
 * succeeds.
 */
#include "platform/services/SupportChat.hpp"

#include <atomic>
#include <mutex>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIViewController.hpp"

namespace platform {
namespace {

// What the run's service holds; initialisation may come from a background queue.
struct SupportChatState {
    std::mutex mutex;
    std::shared_ptr<SupportChat> instance;
    // Atomic so that it can be counted and read without taking the mutex.
    std::atomic<int> initializations{0};
};

SupportChatState& state() {
    return AppContext::current().get<SupportChatState>();
}

// The settings address the key names, or why it names none.
std::optional<std::string> settingsUrlOf(const std::string& channelKey, std::string* why) {
    const auto bytes = base64::decode(channelKey);
    if (!bytes || bytes->empty()) {
        *why = "The channel key is not Base64.";
        return std::nullopt;
    }
    // A failure at any step leaves a null for the next one, so invalid JSON, a value that is not
    // an object, and a missing or non-text address all reach the same error below.
    const auto settings = json::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const auto* object = settings ? settings->object() : nullptr;
    const auto* url = object ? object->find("settings_url") : nullptr;
    const auto parsed = url && url->string() ? URL::parse(*url->string()) : std::nullopt;
    if (!parsed || parsed->scheme() != "https" || parsed->host().empty()) {
        *why = "The channel key names no https settings address.";
        return std::nullopt;
    }
    // Returns the text as written in the key; the parsed form served only for the checks.
    return *url->string();
}

}  // namespace

std::shared_ptr<UIViewController> SupportChatMessaging::messagingViewController() const {
    auto screen = std::make_shared<UIViewController>();
    screen->view()->setBackgroundColor(UIColor::whiteColor());
    return screen;
}

void SupportChat::initialize(const std::string& channelKey, SupportChatMessagingFactory, Completion completion) {
    auto& run = state();
    // Counted before the key is examined, so failed attempts are included.
    ++run.initializations;
    std::string why;
    const auto settings = settingsUrlOf(channelKey, &why);
    std::optional<SupportChatError> error;
    if (settings) {
        std::lock_guard lock(run.mutex);
        // The first success wins. A later valid key reports no error but keeps the existing
        // instance, and a later bad key leaves it in place.
        if (!run.instance)
            run.instance = std::make_shared<SupportChat>(std::make_shared<SupportChatMessaging>(*settings));
    } else {
        error = SupportChatError{why};
    }
    if (completion) DispatchQueue::main().async([completion, error] { completion(error); });
}

std::shared_ptr<SupportChat> SupportChat::instance() {
    auto& run = state();
    std::lock_guard lock(run.mutex);
    // The caller receives its own shared pointer, copied while the lock is held.
    return run.instance;
}

int SupportChat::initializationCount() {
    return state().initializations.load();
}

}  // namespace platform
