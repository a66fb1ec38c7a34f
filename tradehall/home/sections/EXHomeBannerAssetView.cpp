/*
 * Draws the account card of the home screen in two variants, one for each login state, stacked in
 * a host view that leaves hiding one of them to its owner. Each view is made through its create
 * function, which constructs it and then runs build for subviews, handlers and constraints. The
 * logged-in card is fed through setAssets, which keeps the raw total and renders it either masked
 * or as BTC plus fiat. The hidden flag lives in shared settings rather than in the card, so the
 * eye writes it there and then sends the kept total through setAssets again.
 */
#include "tradehall/home/sections/EXHomeBannerAssetView.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"

namespace Tradehall {

namespace {

// Aspect fill keeps the picture's proportions and lets it overflow the frame. The highlight colour
// lies behind it and shows wherever the image has no opaque pixels.
std::shared_ptr<platform::UIImageView> cardBackground() {
    auto image = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("banner_japan"));
    image->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    image->setBackgroundColor(Keelbase::ThemeView::highlight());
    Keelbase::extSetCornerRadius(*image, 8);
    return image;
}

std::shared_ptr<platform::UILabel> cardLabel(const std::string& text, const std::shared_ptr<platform::UIColor>& color,
                                             const std::shared_ptr<platform::UIFont>& font) {
    auto label = platform::UILabel::create();
    label->setText(text);
    label->setTextColor(color);
    label->setFont(font);
    return label;
}

}  // namespace

// The card's picture under the whole card and its title at the top left, both cards alike.
void layCardHead(const std::shared_ptr<platform::UIImageView>& back, const std::shared_ptr<platform::UILabel>& title) {
    // The picture is inset 20 at each side and 4 at the top, while the title is placed against the
    // card itself. At 32 and 22 the title therefore sits 12 right of the picture's left edge and
    // 18 below its top. Both views must already be subviews of the card, since every constraint
    // refers to the superview.
    constraints::makeConstraints(back, [](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.top().equalToSuperview().offset(4);
        make.bottom().equalToSuperview();
    });
    constraints::makeConstraints(title, [](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(32);
        make.top().equalToSuperview().offset(22);
        make.height().equalTo(20);
    });
}

// Only stores the flag in both places and redraws nothing. A caller that shows amounts has to
// render them again afterwards, as clickHideBtn does.
void setAllAssetsHidden(bool hidden) {
    XUserDefault::setAssetsHidden(hidden);
    Swap::EXStoreData::switchAssets(hidden);
}

// Logged in.

std::shared_ptr<EXHomeBannerAssetLoginView> EXHomeBannerAssetLoginView::create(const platform::CGRect& frame) {
    // build calls shared_from_this, which works only once a shared_ptr owns the object. That is
    // why it runs here after make_shared and not in the constructor, and why a view constructed
    // directly has null subviews.
    auto view = std::make_shared<EXHomeBannerAssetLoginView>(frame);
    view->build();
    return view;
}

EXHomeBannerAssetLoginView::EXHomeBannerAssetLoginView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXHomeBannerAssetLoginView::build() {
    imgBackV = cardBackground();
    assetLabel = cardLabel(Keelbase::localized("home_text_assets"), Keelbase::ThemeLabel::white(),
                           Keelbase::ThemeFont::H3Bold());
    totalAssetsLabel = cardLabel(Keelbase::localized("assets_text_total"), Keelbase::ThemePageControl::bannerSelect(),
                                 Keelbase::ThemeFont::SecondaryMedium());
    totalBtcAssetLabel = cardLabel("", Keelbase::ThemeLabel::white(), Keelbase::ThemeFont::H1Medium());
    reducedLabel = cardLabel("", Keelbase::ThemePageControl::bannerSelect(), Keelbase::ThemeFont::SecondaryMedium());
    hideBtn = platform::UIButton::create();
    // The selected state of this button stands for hidden amounts. setAssets and clickHideBtn both
    // rely on that meaning.
    hideBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("login_eyeoff"), platform::UIControlStateNormal);
    hideBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("login_eyeon"), platform::UIControlStateSelected);
    // The constraints below make the eye just 17 by 17. With 20 added on each side, a touch area
    // of 57 by 57 answers to it.
    Keelbase::setEnlargeEdgeWithTop(*hideBtn, 20, 20, 20, 20);
    // The view owns the button and the recognizer, and these own their handlers. A strong pointer
    // captured there would form a cycle that keeps the card alive for good, so the handlers lock a
    // weak one and do nothing once the card is gone.
    std::weak_ptr<EXHomeBannerAssetLoginView> weak =
        std::static_pointer_cast<EXHomeBannerAssetLoginView>(shared_from_this());
    hideBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickHideBtn();
        },
        platform::UIControlEventTouchUpInside);
    // Subviews stack in the order they are added, so the picture has to come first or it would
    // cover the labels and the eye. They also have to be in the view before the constraints that
    // tie them to it and to each other.
    for (const std::shared_ptr<platform::UIView>& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             imgBackV, assetLabel, totalAssetsLabel, totalBtcAssetLabel, reducedLabel, hideBtn}) {
        addSubview(v);
    }
    layCardHead(imgBackV, assetLabel);
    constraints::makeConstraints(totalAssetsLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(32);
        // The column hangs from the title, which spans 22 to 42. This caption then spans 62 to 78
        // and the total 80 to 112, so a change to one height or offset moves everything under it.
        make.top().equalTo(constraints::of(assetLabel).bottom()).offset(20);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(totalBtcAssetLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(32);
        make.top().equalTo(constraints::of(totalAssetsLabel).bottom()).offset(2);
        make.height().equalTo(32);
    });
    constraints::makeConstraints(reducedLabel, [&](constraints::ConstraintMaker& make) {
        // The fiat value follows the right edge of the total and shares its bottom edge, so it
        // shifts sideways as the figure grows or shrinks.
        make.left().equalTo(constraints::of(totalBtcAssetLabel).right()).offset(4);
        make.bottom().equalTo(totalBtcAssetLabel);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(hideBtn, [&](constraints::ConstraintMaker& make) {
        make.width().height().equalTo(17);
        make.right().equalToSuperview().offset(-32);
        make.centerY().equalTo(assetLabel);
    });
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->clickView();
    });
    // UIView and the delegate interface are separate bases, so the pointer goes down to this class
    // first and from there up to the delegate. Without the delegate, shouldReceiveTouch would not
    // be asked.
    tap->delegate = std::static_pointer_cast<platform::UIGestureRecognizerDelegate>(
        std::static_pointer_cast<EXHomeBannerAssetLoginView>(shared_from_this()));
    addGestureRecognizer(tap);
}

// Refusing the touch keeps the card's recognizer out of it. Otherwise a tap on the eye would
// toggle the amounts and open the assets page as well.
bool EXHomeBannerAssetLoginView::shouldReceiveTouch(platform::UIGestureRecognizer&, const platform::UITouch& touch) {
    return touch.view() != hideBtn;
}

// Safe to call again with the same total, and needed after each change of the hidden flag. The
// amount may be a reference to balance itself, as from clickHideBtn; the conditional builds a
// separate string before the assignment. An empty amount is kept as "0".
void EXHomeBannerAssetLoginView::setAssets(const std::string& amount) {
    // Kept also while hidden, so un-hiding shows the latest total rather than an older one.
    balance = amount.empty() ? "0" : amount;
    // The stored setting decides, not the button, so a flag changed elsewhere takes effect at the
    // next call. Both branches then bring the button's selected state in line with it.
    if (XUserDefault::isAssetsHidden()) {
        hideBtn->setSelected(true);
        totalBtcAssetLabel->setText(kMasked);
        reducedLabel->setText(kMasked);
        return;
    }
    // The total says what it is counted in, small after the figure.
    auto total = platform::NSMutableAttributedString::create();
    Keelbase::append(*total, formatCoinAmount("BTC", true, false, 0, true, balance, Keelbase::AmountSign::nonNegative),
                     {.font = Keelbase::ThemeFont::H1Medium(), .foregroundColor = Keelbase::ThemeLabel::white()});
    Keelbase::append(
        *total, " BTC",
        {.font = Keelbase::ThemeFont::SecondaryMedium(), .foregroundColor = Keelbase::ThemeLabel::white()});
    totalBtcAssetLabel->setAttributedText(total);
    // The rate is read at the moment of drawing. A later change of rate alone leaves the fiat
    // label as it is until setAssets runs again.
    const auto rate = EXAppMarketManager::shared()->rateInfo("BTC");
    reducedLabel->setText("\u2248" + rate.sign +
                          Keelbase::fiatFigure(balance.empty() ? std::string(Keelbase::kNoAmount) : balance, rate.rate,
                                               rate.precision, false, Keelbase::AmountSign::nonNegative));
    hideBtn->setSelected(false);
}

// The order matters: the button flips, its new state is stored, and only then does setAssets read
// the setting back to draw. Redrawing before storing would show the old state and flip the button
// back. If no total has arrived yet, balance is empty and un-hiding shows a zero amount.
void EXHomeBannerAssetLoginView::clickHideBtn() {
    hideBtn->setSelected(!hideBtn->isSelected());
    setAllAssetsHidden(hideBtn->isSelected());
    setAssets(balance);
}

void EXHomeBannerAssetLoginView::clickView() {
    EXScreenNavigator::shared().openAssets("coin");
}

// Logged out.

std::shared_ptr<EXHomeBannerAssetNoLoginView> EXHomeBannerAssetNoLoginView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXHomeBannerAssetNoLoginView>(frame);
    view->build();
    return view;
}

EXHomeBannerAssetNoLoginView::EXHomeBannerAssetNoLoginView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXHomeBannerAssetNoLoginView::build() {
    imgBackV = cardBackground();
    assetLabel = cardLabel(Keelbase::localized("home_text_assets"), Keelbase::ThemeLabel::white(),
                           Keelbase::ThemeFont::H3Bold());
    assetDetailLabel = cardLabel(Keelbase::localized("home_action_notLogin"),
                                 Keelbase::ThemePageControl::bannerSelect(), Keelbase::ThemeFont::SecondaryRegular());
    loginBtn = platform::UIButton::create();
    loginBtn->setTitle(Keelbase::localized("login_action_login"), platform::UIControlStateNormal);
    loginBtn->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
    loginBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    loginBtn->layer()->setCornerRadius(2);
    Keelbase::extSetBorderWidth(*loginBtn, 0.5, platform::UIColor::whiteColor());
    std::weak_ptr<EXHomeBannerAssetNoLoginView> weak =
        std::static_pointer_cast<EXHomeBannerAssetNoLoginView>(shared_from_this());
    loginBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickLoginBtn();
        },
        platform::UIControlEventTouchUpInside);
    for (const std::shared_ptr<platform::UIView>& v :
         std::initializer_list<std::shared_ptr<platform::UIView>>{imgBackV, assetLabel, assetDetailLabel, loginBtn}) {
        addSubview(v);
    }
    layCardHead(imgBackV, assetLabel);
    // Below the title, which ends at 42, the text spans 62 to 79 and the button 99 to 129. A card
    // lower than 129 would let the button stick out under the picture.
    constraints::makeConstraints(assetDetailLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(30);
        make.top().equalTo(constraints::of(assetLabel).bottom()).offset(20);
        make.height().equalTo(17);
    });
    constraints::makeConstraints(loginBtn, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(30);
        make.top().equalTo(constraints::of(assetDetailLabel).bottom()).offset(20);
        make.width().equalTo(110);
        make.height().equalTo(30);
    });
}

void EXHomeBannerAssetNoLoginView::clickLoginBtn() {
    BusinessTools::presentLogin("");
}

// Both.

std::shared_ptr<EXHomeBannerAssetView> EXHomeBannerAssetView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXHomeBannerAssetView>(frame);
    view->build();
    return view;
}

// The two cards start with an empty frame and take their size from the edge constraints set in
// build.
EXHomeBannerAssetView::EXHomeBannerAssetView(const platform::CGRect& frame)
    : platform::UIView(frame),
      noLoginView(EXHomeBannerAssetNoLoginView::create()),
      loginView(EXHomeBannerAssetLoginView::create()) {}

// The logged-in card is added last and so lies on top, where it also gets touches first. Neither
// card is hidden here, so the owner has to hide one through the public members whenever the login
// state changes.
void EXHomeBannerAssetView::build() {
    addSubview(noLoginView);
    addSubview(loginView);
    for (const std::shared_ptr<platform::UIView>& v :
         std::initializer_list<std::shared_ptr<platform::UIView>>{noLoginView, loginView}) {
        constraints::makeConstraints(v, [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
}

}  // namespace Tradehall
