#include "tradehall/shell/startup/EXMarketStreamBanner.hpp"

#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"

namespace Tradehall {

std::shared_ptr<EXMarketStreamBanner> EXMarketStreamBanner::create() {
    auto banner = std::make_shared<EXMarketStreamBanner>();
    std::weak_ptr<EXMarketStreamBanner> weak = banner;
    auto& center = platform::NotificationCenter::defaultCenter();
    auto watch = [&](const char* name, Stream stream, bool down) {
        banner->observers_.push_back(
            center.addObserver(name, nullptr, [weak, stream, down](const platform::Notification&) {
                auto self = weak.lock();
                if (!self) return;
                if (down) {
                    self->streamDown(stream);
                } else {
                    self->streamUp(stream);
                }
            }));
    };
    watch(EXMarketService::kReconnectFailedNotification, market, true);
    watch(EXMarketService::kConnectedNotification, market, false);
    watch(EXMarketService::kReconnectedNotification, market, false);
    watch(Swap::EXCOMarketService::kReconnectFailedNotification, contract, true);
    watch(Swap::NOTI_CONCTRACT_WS_CONNECTED, contract, false);
    watch(Swap::NOTI_CONCTRACT_WS_RECONNECTED, contract, false);
    return banner;
}

EXMarketStreamBanner::~EXMarketStreamBanner() {
    if (banner_) banner_->removeFromSuperview();
}

void EXMarketStreamBanner::streamDown(Stream stream) {
    down_ |= stream;
    show();
}

void EXMarketStreamBanner::streamUp(Stream stream) {
    down_ &= ~static_cast<unsigned>(stream);
    // The other stream still down keeps the banner.
    if (down_ == 0) hide();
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
    // The program's word on its streams, over whichever screen is in front.
    banner_->setWindowWide(true);
    window->addSubview(banner_);
}

void EXMarketStreamBanner::hide() {
    if (!banner_) return;
    banner_->removeFromSuperview();
    banner_.reset();
}

}  // namespace Tradehall
