/*
 * Builds a row of the order form with a title, an amount and a transfer button, and hands taps to
 * one callback. setSubView() makes the three parts and pins them to the row; the amount starts as
 * a blank because its text is written from outside. The button's action and the row's own tap
 * recognizer both end in click(), which runs btnBlock. Both handlers hold the view weakly, so
 * neither keeps it alive.
 */
#include "swap/trading/EXAvailableView.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

void EXAvailableView::setSubView() {
    setBackgroundColor(Keelbase::ThemeView::card1());

    avivailTitleLabel = platform::UILabel::create();
    avivailTitleLabel->setTextAlignment(platform::NSTextAlignment::left);
    avivailTitleLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    avivailTitleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    avivailTitleLabel->setText(EXLanguageTools::getString("cp_overview_text19"));

    availableAssetLabel = platform::UILabel::create();
    availableAssetLabel->setTextAlignment(platform::NSTextAlignment::right);
    availableAssetLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    availableAssetLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    availableAssetLabel->setText(" ");

    availableAssetBtn = platform::UIButton::create();
    // The glyph alone says what the button does: in the brand colour's shade that reads on the form as its text does.
    auto transfer = svg_themeImageNamed("public_transfer");
    // The tint is applied just when the image was found; without one the button stays blank and
    // nothing is dereferenced.
    if (transfer)
        transfer = transfer->withTintColor(
            Keelbase::readableShade(Keelbase::ThemeLabel::colorHighlight(), Keelbase::ThemeView::bg(), 18));
    availableAssetBtn->setImage(transfer, platform::UIControlStateNormal);
    availableAssetBtn->setImage(svg_themeImageNamed("public_transfer_not"), platform::UIControlStateDisabled);
    availableAssetBtn->setTitle("", platform::UIControlStateNormal);
    availableAssetBtn->setTitle("", platform::UIControlStateDisabled);
    availableAssetBtn->imageView()->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    // shared_from_this() needs the view to be owned by a shared_ptr already, so this method cannot
    // be run from a constructor.
    std::weak_ptr<EXAvailableView> weak = std::static_pointer_cast<EXAvailableView>(shared_from_this());
    availableAssetBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->click();
        },
        platform::UIControlEventTouchUpInside);

    addSubview(avivailTitleLabel);
    addSubview(availableAssetLabel);
    addSubview(availableAssetBtn);
    auto self = shared_from_this();
    constraints::makeConstraints(avivailTitleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self);
        make.centerY().equalTo(self);
    });
    constraints::makeConstraints(availableAssetBtn, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(self);
        make.centerY().equalTo(self);
        make.width().equalTo(20);
        make.height().equalTo(12);
    });
    // The amount has no left edge or width set, so a longer text grows to the left from a fixed
    // gap of 8.5 beside the button.
    constraints::makeConstraints(availableAssetLabel, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(constraints::of(availableAssetBtn).left()).offset(-8.5);
        make.centerY().equalTo(self);
    });
    // The button is small; the row around it takes the tap too.
    Keelbase::setEnlargeEdgeWithTop(*availableAssetBtn, 5, 60, 0, 0);
    // Taps on the title, the amount or the space between them come through here and lead to the
    // same click() as the button.
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->click();
    }));
}

void EXAvailableView::click() {
    // Calling an empty std::function throws, so a row whose owner has set no callback ignores the
    // tap.
    if (btnBlock) btnBlock();
}

}  // namespace Swap
