#include "tradehall/shell/startup/EXMarketStreamBanner.hpp"

#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/market/EXMarketService.hpp"

namespace Tradehall {

std::shared_ptr<EXMarketStreamBanner> EXMarketStreamBanner::create() {
    auto banner = std::make_shared<EXMarketStreamBanner>();
    std::weak_ptr<EXMarketStreamBanner> weak = banner;
    auto& center = platform::NotificationCenter::defaultCenter();
    banner->failed_ = center.addObserver(EXMarketService::kReconnectFailedNotification, nullptr,
                                         [weak](const platform::Notification&) {
                                             if (auto self = weak.lock()) self->show();
                                         });
    auto up = [weak](const platform::Notification&) {
        if (auto self = weak.lock()) self->hide();
    };
    banner->connected_ = center.addObserver(EXMarketService::kConnectedNotification, nullptr, up);
    banner->reconnected_ = center.addObserver(EXMarketService::kReconnectedNotification, nullptr, up);
    return banner;
}

EXMarketStreamBanner::~EXMarketStreamBanner() {
    if (banner_) banner_->removeFromSuperview();
}

void EXMarketStreamBanner::show() {
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return;
    if (banner_ && banner_->superview() == window) {
        window->bringSubviewToFront(banner_);
        return;
    }
    hide();
    banner_ = Keelbase::EXEmptyNetworkCell::create();
    const auto top = platform::UIScreen::mainScreen().safeAreaInsets().top;
    banner_->setFrame({0, top, window->bounds().width(), 44});
    window->addSubview(banner_);
}

void EXMarketStreamBanner::hide() {
    if (!banner_) return;
    banner_->removeFromSuperview();
    banner_.reset();
}

}  // namespace Tradehall
