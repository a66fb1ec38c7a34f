/*
 * Builds a share card in code, lays it over a presenting screen and turns it into an image for the
 * share sheet. `create` makes the views and attaches them, and callers then fill in the
 * screenshot, the share page and the presenting screen. `show` puts the card on that screen and,
 * after a pause, calls `clickShareBtn`, which takes the picture through `cardImage` and hands it
 * to the share handler. When the handler reports back, the card leaves its superview and lets go
 * of the screen, so `vc` has to be set again before the same card can be shown once more.
 */
#include "swap/marketdetail/EXSKlineShareView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ShareHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/CALayer.hpp"

namespace Swap {

// Only `build` attaches the subviews, so a card made straight from the constructor would stay
// blank.
std::shared_ptr<EXSKlineShareView> EXSKlineShareView::create(const platform::CGRect& frame) {
    auto card = std::make_shared<EXSKlineShareView>(frame);
    card->build();
    return card;
}

EXSKlineShareView::EXSKlineShareView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(Keelbase::ThemeView::mask());
    contentView = platform::UIImageView::create();
    contentView->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView->setClipsToBounds(true);
    bottomView = platform::UIView::create();
    bottomView->setBackgroundColor(Keelbase::ThemeView::card2());
    iconView = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("AppIcon"));
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    nameLabel->setText(Keelbase::KeelbaseStanders::getAppName());
    textLabel = platform::UILabel::create();
    textLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    // Small print on the card's own face: the nearest shade of the theme's grey that reads there.
    textLabel->setTextColor(Keelbase::readableShade(Keelbase::ThemeLabel::colorMedium(), Keelbase::ThemeView::card2(),
                                                    textLabel->font()->pointSize()));
    textLabel->setText(Keelbase::localized("common_share_detail"));
    qrCodeImgV = platform::UIImageView::create();
}

void EXSKlineShareView::build() {
    addSubview(contentView);
    contentView->addSubview(bottomView);
    bottomView->addSubview(iconView);
    bottomView->addSubview(nameLabel);
    bottomView->addSubview(textLabel);
    bottomView->addSubview(qrCodeImgV);
    setQRCode();
}

// `build` calls this while `sharePage` is normally still empty, so it has to be called again after
// the page is set. An empty page clears a code drawn earlier.
void EXSKlineShareView::setQRCode() {
    qrCodeImgV->setImage(sharePage.empty() ? nullptr : Keelbase::QRCodeCreate().creteScancode(sharePage, 128, "H"));
}

void EXSKlineShareView::swapConfig() {
    auto pattern = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("public_share"));
    pattern->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    pattern->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                 platform::UIViewAutoresizingFlexibleHeight);
    pattern->setFrame(bottomView->bounds());
    // Index 0 keeps the pattern behind the icon, the labels and the QR code. The bar may have no
    // size yet at this point; the flexible mask lets the pattern follow when layout sizes the bar.
    bottomView->insertSubview(pattern, 0);
    bottomView->layer()->setCornerRadius(10);
    bottomView->setClipsToBounds(true);
}

void EXSKlineShareView::setImg(const std::shared_ptr<platform::UIImage>& image) {
    contentView->setImage(image);
}

void EXSKlineShareView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // In a 375 by 812 frame the picture is 319 by 668 and the bar starts at y 592 inside it. The
    // clamps to zero keep a frame smaller than the margins from giving negative sizes.
    contentView->setFrame({28, 45, std::max(0.0, size.width - 56), std::max(0.0, size.height - 45 - 99)});
    const auto card = contentView->bounds().size;
    bottomView->setFrame({0, std::max(0.0, card.height - 76), card.width, 76});
    iconView->setFrame({20, (76 - 44) / 2.0, 44, 44});
    qrCodeImgV->setFrame({card.width - 20 - 46, (76 - 46) / 2.0, 46, 46});
    const double textX = 20 + 44 + 10;
    // The text fills what is left between the icon and the code: with a card 319 wide it starts at
    // 74 and gets 319 - 20 - 46 - 5 - 74 = 174 points.
    const double textWidth = std::max(0.0, card.width - 20 - 46 - 5 - textX);
    nameLabel->setFrame({textX, iconView->frame().origin.y, textWidth, 16});
    // Lines the label's bottom edge up with the icon's: 16 + 44 - 14 = 46, and 46 + 14 = 60.
    textLabel->setFrame({textX, iconView->frame().origin.y + 44 - 14, textWidth, 14});
    // Comes after the frames are set, because the rounding has to fit the new size of the picture.
    Keelbase::roundCorners(*contentView, platform::UIRectCornerAllCorners, 12);
}

std::shared_ptr<platform::UIImage> EXSKlineShareView::cardImage() {
    // The frames must be current before drawing, as the card may have been filled or resized since
    // its last layout pass.
    layoutIfNeeded();
    // The card as drawn, without the rounding mask.
    auto mask = contentView->layer()->mask();
    contentView->layer()->setMask(nullptr);
    auto image = Keelbase::convertViewToImage(*contentView);
    // Puts the rounding back, since the same view is still on screen behind the share sheet.
    contentView->layer()->setMask(mask);
    return image;
}

void EXSKlineShareView::show() {
    if (!vc) return;
    setFrame(vc->view()->bounds());
    setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    vc->view()->addSubview(shared_from_this());
    std::weak_ptr<EXSKlineShareView> weak = std::static_pointer_cast<EXSKlineShareView>(shared_from_this());
    // The weak reference means a card released during the pause is simply not shared.
    platform::DispatchQueue::main().asyncAfter(kShareDelay, [weak] {
        if (auto self = weak.lock()) self->clickShareBtn();
    });
}

void EXSKlineShareView::clickShareBtn() {
    auto image = cardImage();
    std::weak_ptr<EXSKlineShareView> weak = std::static_pointer_cast<EXSKlineShareView>(shared_from_this());
    // The screen's view holds the card as a subview while the card holds the screen through `vc`;
    // the completion undoes both.
    Keelbase::ShareHandler::share(vc, "", "", image, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->removeFromSuperview();
        // The card held its screen only while it showed.
        self->vc.reset();
    });
}

}  // namespace Swap
