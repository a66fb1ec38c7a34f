#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Swap {

// The card a detail screen shares: its screenshot over a bar with the
// application's icon and name, a line of text and the share page's QR code.
// Laid over the presenting screen, it becomes an image a second later, goes
// to the share sheet and leaves when the sheet is done.
class EXSKlineShareView : public platform::UIView {
public:
    static constexpr double kShareDelay = 1.0;
    static std::shared_ptr<EXSKlineShareView> create(const platform::CGRect& frame = {});
    explicit EXSKlineShareView(const platform::CGRect& frame = {});

    bool isSwap = false;
    std::shared_ptr<platform::UIImageView> contentView, iconView, qrCodeImgV;
    std::shared_ptr<platform::UIView> bottomView;
    std::shared_ptr<platform::UILabel> nameLabel, textLabel;
    // The screen that presents the card and the share sheet.
    std::shared_ptr<platform::UIViewController> vc = std::make_shared<platform::UIViewController>();
    // What the QR code leads to; empty gives no code.
    std::string sharePage;

    // The contract screens' look: a patterned bar with rounded corners.
    void swapConfig();
    void setImg(const std::shared_ptr<platform::UIImage>& image);
    void setQRCode();
    // Covers the presenting screen, then shares after the pause.
    void show();
    // Shares at once.
    void clickShareBtn();
    // The card without the dimmed margin, as the share sheet gets it.
    std::shared_ptr<platform::UIImage> cardImage();
    void layoutSubviews() override;

private:
    void build();
};

}  // namespace Swap
