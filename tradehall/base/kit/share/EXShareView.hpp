#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UIImage;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The model of a position share; it carries nothing.
class EXContractShareModel {};

// The picture of a copy-trading position's return a page shares: a header
// picture, a quoted prompt, the signed return, three small columns
// (contract, price, trader) and a footer advertising the application with a
// QR code of the user's invitation link. Placeholders until its sheet fills
// it. Two layouts: the 280 x 500 card on screen, and the 375 x 667 capture.
class EXShareView : public platform::UIView {
public:
    static std::shared_ptr<EXShareView> create(const platform::CGRect& frame);
    explicit EXShareView(const platform::CGRect& frame);

    std::shared_ptr<platform::UIImageView> bgView;
    std::shared_ptr<platform::UILabel> defineLabel;
    std::shared_ptr<platform::UILabel> profitRate;
    std::shared_ptr<platform::UIButton> directBtn;
    std::shared_ptr<platform::UILabel> rateLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> swapName;
    std::shared_ptr<platform::UIView> midLine1;
    std::shared_ptr<platform::UILabel> fairLabel;
    std::shared_ptr<platform::UILabel> fairPrice;
    std::shared_ptr<platform::UIView> midLine2;
    std::shared_ptr<platform::UILabel> openLabel;
    std::shared_ptr<platform::UILabel> openPrice;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UIImageView> qrView;
    std::shared_ptr<platform::UIImageView> iconView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> qrTipsLabel;
    std::shared_ptr<platform::UIView> qrTipsView;

    virtual void setupCompactLayout();
    // Once, right before the card is rendered into the share picture.
    virtual void applyCaptureLayout();

    // The invitation link as a QR image, dark modules in the label colour on
    // the card's background; none for an empty link, so the square stays
    // plain rather than carrying a code that leads nowhere.
    static std::shared_ptr<platform::UIImage> inviteQRImage();

private:
    // What the two layouts set differently.
    struct Metrics;
    void build();
    void layoutElements(const Metrics& metrics, bool remake);
    std::shared_ptr<platform::UIImageView> makeInviteQRView();
    std::shared_ptr<platform::UIView> makeDownloadTipView();

    platform::CGFloat halfWidthAtCreation_ = 0;
};

}  // namespace Tradehall
