/*
 * Builds a notice that covers the screen, with a card in its middle whose height follows the
 * message. create() makes the view and lays it out in two steps, and setMessage then measures the
 * text and moves the one height constraint that buildLayout has kept for it. An instance made by
 * the constructor alone has no subviews and no such constraint, so setMessage must not be called
 * on it. Closing is left to the alert presenter.
 */
#include "tradehall/base/kit/views/alerts/EXLimitUserAlert.hpp"

#include <algorithm>
#include <limits>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextView.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::shared_ptr<platform::UIImageView> imageView(platform::UIViewContentMode mode) {
    auto view = std::make_shared<platform::UIImageView>(platform::CGRect{});
    view->setContentMode(mode);
    // Aspect-fill pictures can be larger than their view, so they are cut at its edges.
    view->setClipsToBounds(true);
    return view;
}

}  // namespace

std::shared_ptr<EXLimitUserAlert> EXLimitUserAlert::create() {
    auto alert = std::make_shared<EXLimitUserAlert>();
    // Has to wait until make_shared has returned: buildLayout calls shared_from_this, which needs
    // an owning pointer and so would fail inside the constructor.
    alert->buildLayout();
    return alert;
}

// The frame passed in is ignored. The size comes from the constraints in buildLayout instead.
EXLimitUserAlert::EXLimitUserAlert(const platform::CGRect&) : platform::UIView(platform::CGRect{}) {}

void EXLimitUserAlert::buildLayout() {
    using Mode = platform::UIViewContentMode;
    setBackgroundColor(platform::UIColor::clearColor());
    // Shared by the card's border and the strip along its top, so that the two look like one
    // piece.
    const auto band = Keelbase::HexToColor("#F1F3F8");

    mainView = platform::UIView::create(platform::CGRect{});
    mainView->setBackgroundColor(platform::UIColor::whiteColor());
    backImgV = imageView(Mode::scaleAspectFill);
    backImgV->setBackgroundColor(platform::UIColor::whiteColor());
    headerImgV = imageView(Mode::scaleAspectFill);
    headerImgV->setImage(Keelbase::UIImageTheme::themeImageNamed("limit_user_notice", false));
    containerV = imageView(Mode::scaleAspectFit);
    containerV->setUserInteractionEnabled(false);
    containerV->layer()->setCornerRadius(15);
    containerV->layer()->setBorderWidth(1);
    containerV->layer()->setBorderColor(band);
    containerV->setImage(Keelbase::UIImageTheme::themeImageNamed("earth", false));
    streamerImgV = imageView(Mode::scaleToFill);
    streamerImgV->setBackgroundColor(band);
    moreImgV = imageView(Mode::scaleAspectFill);
    // Undoes the clipping set by imageView(), so this picture may reach past its box of 16 by 4
    // points.
    moreImgV->setClipsToBounds(false);
    moreImgV->setImage(Keelbase::UIImageTheme::themeImageNamed("limit_user_more", false));
    titleLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    titleLabel->setTextAlignment(platform::NSTextAlignment::left);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setText(Keelbase::localized("customSetting_limitAccess_title"));
    tipsView = std::make_shared<platform::UITextView>(platform::CGRect{});
    tipsView->setBackgroundColor(platform::UIColor::clearColor());
    tipsView->setTextColor(Keelbase::ThemeLabel::colorMedium());
    tipsView->setFont(Keelbase::ThemeFont::BodyMedium());
    tipsView->setScrollEnabled(false);
    tipsView->setTextAlignment(platform::NSTextAlignment::left);
    tipsView->setEditable(false);

    auto self = shared_from_this();
    const double screenHeight = platform::UIScreen::mainScreen().bounds().size.height;
    addSubview(mainView);
    constraints::makeConstraints(mainView, [&](ConstraintMaker& make) {
        // Pinning the edges ties mainView to the alert, and the fixed height then makes the alert
        // itself as tall as the screen.
        make.edges().equalTo(self);
        make.height().equalTo(screenHeight);
    });
    mainView->addSubview(backImgV);
    mainView->addSubview(containerV);
    mainView->addSubview(headerImgV);
    mainView->bringSubviewToFront(headerImgV);
    constraints::makeConstraints(backImgV, [&](ConstraintMaker& make) { make.edges().equalTo(mainView); });
    constraints::makeConstraints(containerV, [&](ConstraintMaker& make) {
        make.center().equalTo(mainView);
        make.width().equalTo(mainView).offset(-64);
    });
    constraints::makeConstraints(headerImgV, [&](ConstraintMaker& make) {
        // The picture's bottom edge lies 17 points below the top of the card. The two overlap,
        // which is why the picture has to stay in front of containerV.
        make.bottom().equalTo(constraints::of(containerV).top()).offset(17);
        make.centerX().equalTo(mainView);
        make.height().equalTo(85);
        make.width().lessThanOrEqualTo(containerV);
    });
    containerV->addSubview(streamerImgV);
    containerV->addSubview(titleLabel);
    containerV->addSubview(tipsView);
    streamerImgV->addSubview(moreImgV);
    constraints::makeConstraints(streamerImgV, [&](ConstraintMaker& make) {
        make.top().left().right().equalTo(containerV);
        make.height().equalTo(29);
    });
    constraints::makeConstraints(moreImgV, [&](ConstraintMaker& make) {
        make.centerY().equalTo(streamerImgV);
        make.left().equalTo(streamerImgV).offset(16);
        make.size().equalTo(platform::CGSize{16, 4});
    });
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(streamerImgV).bottom()).offset(12);
        make.centerX().equalTo(containerV);
        make.width().lessThanOrEqualTo(containerV).offset(-20);
        make.height().equalTo(30);
    });
    // Made apart from the other constraints so that setMessage can get hold of the height alone.
    // The block below adds to this constraint and does not replace it.
    tipsHeightConstraint_ =
        constraints::makeConstraints(tipsView, [&](ConstraintMaker& make) { make.height().equalTo(0); }).front();
    constraints::makeConstraints(tipsView, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom());
        make.left().equalTo(containerV).offset(20);
        make.right().equalTo(containerV).offset(-20);
        // Closes the vertical chain that sizes the card, which has no height of its own: 29 for
        // the strip, 12 + 30 for the title, the text area and 20 below it, so 91 plus tipsHeight_.
        make.bottom().equalTo(containerV).offset(-20);
    });
}

void EXLimitUserAlert::setMessage(const std::string& message) {
    platform::NSParagraphStyle style;
    style.lineSpacing = 2;
    style.paragraphSpacing = 24;
    // Attributed text brings its own font and colour, so they are given again here; they are the
    // same two that buildLayout sets on tipsView. A change to one place needs the other.
    platform::NSTextAttributes attributes;
    attributes.paragraphStyle = style;
    attributes.foregroundColor = Keelbase::ThemeLabel::colorMedium();
    attributes.font = Keelbase::ThemeFont::BodyMedium();
    auto text = platform::NSAttributedString::create(message, attributes);

    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    // An empty message counts as zero height, which leaves the text area at the 40 extra points.
    // The last argument has to match style.lineSpacing above, or the measured height drifts from
    // the drawn one.
    const double measuredHeight = message.empty() ? 0.0 : Keelbase::getHeightline(message, screen.width - 110, 14, 2);
    const double cap = 0.7 * screen.height;
    // On a screen 800 points high the cap is 560: text measured at 100 gives 140, while text
    // measured at 600 would need 640 and is held at 560.
    tipsHeight_ = std::min(cap, measuredHeight + 40);
    tipsHeightConstraint_->updateOffset(tipsHeight_);
    // A capped notice would otherwise lose its end: let it scroll then.
    tipsView->setScrollEnabled(measuredHeight + 40 > cap);
    auto card = containerV;
    // Changing the constraint does not move anything by itself. The layout pass does, so it runs
    // inside the animation block and the card grows smoothly.
    platform::UIViewAnimation::animate(0.2, [card] { card->layoutIfNeeded(); });
    tipsView->setAttributedText(text);
}

void EXLimitUserAlert::dismiss() {
    // The call passes no reference to this view, so the presenter decides what it closes.
    Keelbase::KeelbaseAlert::dismiss();
}

}  // namespace Tradehall
