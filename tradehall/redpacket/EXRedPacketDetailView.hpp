#pragma once

#include <functional>
#include <memory>

#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace platform {
class UIImage;
class UIImageView;
class UILabel;
class UIViewController;
}  // namespace platform

namespace Tradehall {

// The card of the poster: the sender, the coin and the packet's QR code.
class EXRedPacketView : public EXView {
public:
    using EXView::EXView;
    std::shared_ptr<platform::UIImageView> redPacketBackView;
    std::shared_ptr<platform::UIImageView> coinImgV;
    std::shared_ptr<platform::UILabel> coinLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIImageView> qrCode;
    std::shared_ptr<platform::UILabel> promptLabel;
    void configure(const EXCreateRedPacketEntity& entity);

protected:
    void onCreate() override;
};

// The poster over a dimmed screen, handed to the share sheet at once.
class EXRedPacketDetailView : public EXView {
public:
    using EXView::EXView;
    std::function<void()> shareSuccessBlock;
    EXCreateRedPacketEntity entity;
    std::shared_ptr<platform::UIImageView> backImgV;
    std::shared_ptr<platform::UIImageView> logoImgV;
    std::shared_ptr<EXRedPacketView> redPackView;
    void showAndShare(const std::shared_ptr<platform::UIViewController>& presenter);
    void dismiss();
    // The poster as shared: laid out, then drawn; none when it has no size.
    std::shared_ptr<platform::UIImage> snapshot();

protected:
    void onCreate() override;

private:
    void share(const std::shared_ptr<platform::UIViewController>& presenter);
    // The flow after the poster runs once, whether shared, dismissed or not drawn.
    void finish();
    bool finished_ = false;
};

}  // namespace Tradehall
