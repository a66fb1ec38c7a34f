/*
 * Starts the support chat service and opens customer support on top of whatever screen is showing.
 * startSupportChat and the callback it registers share the inited flag, which stops further starts
 * once one has worked. openCustomerService does not read that flag; it goes by the configuration
 * and by what the chat service offers at that moment.
 */
#include "tradehall/base/kit/web/EXZenDeskManger.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/SupportChat.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

#ifndef TRADEHALL_SUPPORT_CHAT_KEY
#define TRADEHALL_SUPPORT_CHAT_KEY ""
#endif

namespace Tradehall {

namespace {

// The top-most visible screen: the window's root followed through stacks,
// tab bars and whatever each presents.
std::shared_ptr<platform::UIViewController> topMostScreen() {
    auto window = platform::UIApplication::shared().keyWindow();
    auto screen = window ? topVisibleViewController(window->rootViewController()) : nullptr;
    // One presented screen may present another, so the walk repeats until nothing more is
    // presented. It gives null when there is no key window.
    while (screen && screen->presentedViewController())
        screen = topVisibleViewController(screen->presentedViewController());
    return screen;
}

// The chat's own screen inside a screen of the program's bar.
class EXSupportChatVC : public NavCustomVC {
public:
    explicit EXSupportChatVC(std::shared_ptr<platform::UIViewController> chat) : chat_(std::move(chat)) {}
    void setNavCustomV() override {
        setNavtype(NavType::listtitle);
        setTitle(LanguageTools::getString("personal_text_onlineservice"), nullptr, nullptr);
    }
    void viewDidLoad() override {
        NavCustomVC::viewDidLoad();
        // The order follows view controller containment: the child is added first, its view is
        // placed and constrained next, and didMoveToParentViewController closes the step.
        addChildViewController(chat_);
        contentView()->addSubview(chat_->view());
        const auto bottom = EXAppUIDefines::bottomSafeAreaInset();
        // The bottom edge stays above the safe area; with an inset of 34 the chat ends 34 points
        // before the content view does.
        constraints::makeConstraints(chat_->view(), [&](constraints::ConstraintMaker& make) {
            make.top().left().right().equalTo(contentView());
            make.bottom().equalTo(contentView()).offset(-bottom);
        });
        chat_->didMoveToParentViewController(this);
    }

private:
    std::shared_ptr<platform::UIViewController> chat_;
};

}  // namespace

std::shared_ptr<EXZenDeskManger> EXZenDeskManger::shared() {
    return platform::AppContext::current().getShared<EXZenDeskManger>();
}

std::string EXZenDeskManger::channelKey() {
    return TRADEHALL_SUPPORT_CHAT_KEY;
}

void EXZenDeskManger::startSupportChat() {
    auto manager = shared();
    if (manager->inited) return;
    // The service may answer late, so the callback holds the manager weakly and does nothing once
    // it is gone.
    std::weak_ptr<EXZenDeskManger> weak = manager;
    platform::SupportChat::initialize(channelKey(), {}, [weak](const auto& error) {
        if (auto held = weak.lock()) held->onMessagingInitialized(error);
    });
}

void EXZenDeskManger::onMessagingInitialized(const std::optional<platform::SupportChatError>& error) {
    // A failure leaves the flag false, which lets a later startSupportChat try again.
    inited = !error;
    if (error) {
        platform::log(platform::LogLevel::Info, "Messaging did not initialize.\nError: " + error->localizedDescription);
    } else {
        platform::log(platform::LogLevel::Debug, "Messaging success");
    }
}

void EXZenDeskManger::openCustomerService() {
    auto top = topMostScreen();
    if (!top) return;
    auto navigation = top->navigationController();
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    if (config.online_service_config == "1") {
        auto chat = platform::SupportChat::instance();
        auto messaging = chat ? chat->messaging() : nullptr;
        // With the chat switched on there is no fallback to the web page: if the chat, its
        // messaging part or a navigation controller is absent, nothing opens.
        if (!messaging || !navigation) return;
        navigation->pushViewController(std::make_shared<EXSupportChatVC>(messaging->messagingViewController()), true);
        return;
    }
    auto page = WebVC::create();
    page->loadUrl(config.online_service_url);
    if (navigation) navigation->pushViewController(page, true);
}

}  // namespace Tradehall
