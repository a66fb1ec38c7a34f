/*
 * Draws the profile page's header: account name, user id with a copy button, and a pill showing
 * the identity level. Two sources feed it separately: `reloadUserInfo` reads the login state and
 * the shared UserInfoEntity, while `setItem` brings the authentication result that shows or hides
 * the pill. Both may measure the pill's text into `badgeWidth_` and then ask for a layout, which
 * is where the new width takes effect. Taps depend on the saved login token at the moment of the
 * tap: the header opens the user's details or the login, the pill opens the identity levels.
 */
#include "tradehall/profile/EXMEInfoView.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/profile/EXMyInfoVC.hpp"
#include "tradehall/profile/EXProfileNavigation.hpp"

namespace Tradehall {

namespace {

platform::UIColorPtr themeNamed(const char* name) {
    return Keelbase::UIColorEx().named(name);
}

// The state's text colour where it reads on the pill's fill, else the plain
// text colour: a name too faint on its own tint is no use to the reader.
platform::UIColorPtr readableOn(const platform::UIColorPtr& text, const platform::UIColorPtr& fill) {
    // A ratio of exactly 4.5 keeps the state's colour; 4.4 already falls back.
    return Keelbase::contrastRatio(*text, *fill) >= 4.5 ? text : Keelbase::ThemeLabel::colorLite();
}

}  // namespace

// --- AuthenticationView ---

std::shared_ptr<AuthenticationView> AuthenticationView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<AuthenticationView>(frame);
    // `setUp` needs `shared_from_this`, which works only once a shared_ptr owns the view, so it
    // cannot move into the constructor.
    view->setUp();
    return view;
}

AuthenticationView::AuthenticationView(const platform::CGRect& frame) : platform::UIView(frame) {}

void AuthenticationView::setUp() {
    imgV = platform::UIImageView::create();
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::MinimumRegular());
    addSubview(imgV);
    addSubview(label);
    layer()->setBorderWidth(1);
    std::weak_ptr<AuthenticationView> weak = std::static_pointer_cast<AuthenticationView>(shared_from_this());
    // The view owns the recognizer and the recognizer its handler; a strong capture would keep the
    // view alive for good.
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->clickV();
    }));
    // Applies the look of the initial status, and so has to follow the creation of `imgV` and
    // `label`.
    setAuthType(authType);
}

AuthenticationView::Style AuthenticationView::styleOf(EXAuthStatus status) {
    switch (status) {
        case EXAuthStatus::inReview:
            return {"warning2", "warning1", "personal_underreview"};
        case EXAuthStatus::certified:
            return {"main3", "main1", "personal_certified"};
        case EXAuthStatus::notThrough:
            return {"fall3", "fall1", "personal_notcertified"};
        case EXAuthStatus::unauthrzed:
            // Leaves the switch for the plain style below, which also serves a value outside the
            // enum. With no default case, a compiler can warn when a new status is left out.
            break;
    }
    return {"fill3", "text2", "personal_notcertified"};
}

void AuthenticationView::setAuthType(EXAuthStatus status) {
    authType = status;
    const auto style = styleOf(status);
    setBackgroundColor(themeNamed(style.fill));
    // Border and fill get the same colour, so the outline cannot be seen here; `setType` with "2"
    // is what gives it a dark one. This method leaves the label's text alone, so the caller has to
    // set it.
    layer()->setBorderColor(themeNamed(style.fill));
    label->setTextColor(readableOn(themeNamed(style.text), themeNamed(style.fill)));
    imgV->setImage(Keelbase::UIImageTheme::themeImageNamed(style.icon));
}

void AuthenticationView::setType(const std::string& code) {
    type = code;
    // Other codes are stored and change nothing on screen. For "2" the colours set here hold until
    // the next `setAuthType`, which overwrites them.
    if (code != "2") return;
    layer()->setBorderWidth(1);
    layer()->setBorderColor(Keelbase::ThemeLabel::colorDark());
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    label->setText(Keelbase::localized("personal_text_unverified"));
    imgV->setImage(Keelbase::UIImageTheme::themeImageNamed("personal_notcertified"));
}

void AuthenticationView::clickV() {
    // Signed out, a tap on the pill does nothing. Signed in, it still needs a levels screen to be
    // supplied, since that can be null.
    if (!savedLoginToken()) return;
    if (auto levels = EXIdentityScreens::shared().levelsScreen()) pushFrom(*this, levels);
}

void AuthenticationView::layoutSubviews() {
    const auto size = bounds().size;
    imgV->setFrame({10, (size.height - 8) / 2 + 0.8, 10, 8});
    // The icon ends at 20, the text starts at 23 and 10 points stay free on the right, hence 33.
    // `badgeWidthFor` counts the same 23 and 10, so change them together.
    label->setFrame({23, 0, std::max<platform::CGFloat>(0, size.width - 33), size.height});
}

// --- EXMEInfoView ---

std::shared_ptr<EXMEInfoView> EXMEInfoView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXMEInfoView>(frame);
    view->setUp();
    return view;
}

EXMEInfoView::EXMEInfoView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXMEInfoView::setUp() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    nameLabel = platform::UILabel::create();
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    nameLabel->setFont(Keelbase::themeHNBoldFont(22));
    // Touches on the name go through to the header, whose tap handler opens the details or the
    // login.
    nameLabel->setUserInteractionEnabled(false);
    uidLabel = platform::UILabel::create();
    uidLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    uidLabel->setFont(Keelbase::themeHNFont(14));
    copybtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    copybtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_copy"), platform::UIControlStateNormal);
    authenticationImgV = AuthenticationView::create({0, 0, kBadgeWidthAtStart, 18});
    authenticationImgV->layer()->setCornerRadius(8);
    for (const auto& view :
         {std::static_pointer_cast<platform::UIView>(nameLabel), std::static_pointer_cast<platform::UIView>(uidLabel),
          std::static_pointer_cast<platform::UIView>(copybtn),
          std::static_pointer_cast<platform::UIView>(authenticationImgV)})
        addSubview(view);
    std::weak_ptr<EXMEInfoView> weak = std::static_pointer_cast<EXMEInfoView>(shared_from_this());
    copybtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->copyUid();
        },
        platform::UIControlEventTouchUpInside);
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->tapSelf();
    }));
    // Nothing is known of the user's level yet; the pill appears once `setItem` brings a result.
    authenticationImgV->setHidden(true);
}

platform::CGFloat EXMEInfoView::badgeWidthFor(const std::string& text) {
    // The text's width plus 39: a text 60 wide gives a pill of 99, in which the label gets 99 - 33
    // = 66, 6 more than it measured.
    return Keelbase::getTextWidth(text, Keelbase::Device_W(), 10, 0) + 6 + 23 + 10;
}

void EXMEInfoView::reloadUserInfo() {
    // The signed-in branch does not touch the pill's visibility, which belongs to
    // `updateAuthBadge`; the signed-out branch hides it, as a former user's level must not stay in
    // view.
    if (savedLoginToken()) {
        auto user = UserInfoEntity::sharedInstance();
        nameLabel->setText(user->userAccount);
        uidLabel->setText(user->uid);
        uidLabel->setHidden(false);
        copybtn->setHidden(false);
    } else {
        nameLabel->setText(Keelbase::localized("personal_Center_text1"));
        uidLabel->setHidden(true);
        copybtn->setHidden(true);
        authenticationImgV->setHidden(true);
        authenticationImgV->setType("2");
    }
    // Read after the branches, because `setType` has just replaced the text when signed out. An
    // empty text keeps the former width.
    const auto text = authenticationImgV->label->text();
    if (!text.empty()) badgeWidth_ = badgeWidthFor(text);
    setNeedsLayout();
}

void EXMEInfoView::setItem(std::optional<EXCurrentAuthResult> item) {
    // Passing nullopt clears the level and hides the pill.
    item_ = std::move(item);
    updateAuthBadge();
}

void EXMEInfoView::updateAuthBadge() {
    authenticationImgV->setHidden(!item_);
    authenticationImgV->label->setText(item_ ? item_->showName : std::string());
    // This header uses two of the statuses: a passed item is certified, while an item not passed
    // and no item at all both give the plain style.
    authenticationImgV->setAuthType(item_ && item_->isPass ? EXAuthStatus::certified : EXAuthStatus::unauthrzed);
    // The level's name arrives after the header measured the badge: it takes its own width at once.
    if (item_ && !item_->showName.empty()) {
        badgeWidth_ = badgeWidthFor(item_->showName);
        setNeedsLayout();
    }
}

void EXMEInfoView::copyUid() {
    platform::UIPasteboard::general().setString(UserInfoEntity::sharedInstance()->uid);
    Keelbase::KeelbaseAlert::showSuccess(Keelbase::localized("personal_Center_text2"));
}

void EXMEInfoView::tapSelf() {
    // Asked at each tap rather than remembered from the last reload, so a login or logout in
    // between is respected.
    if (savedLoginToken()) {
        pushFrom(*this, EXMyInfoVC::create());
    } else {
        BusinessTools::presentLogin("");
    }
}

void EXMEInfoView::layoutSubviews() {
    const auto size = bounds().size;
    nameLabel->setFrame({16, 16, std::max<platform::CGFloat>(0, size.width - 16), 28});
    // The id is held to half the header's width so that a long one leaves room for the button and
    // the pill. In a header 375 wide, an id 100 wide puts the button at 124 and the pill at 147;
    // the cap there is 187.5.
    const auto uidWidth = std::min(uidLabel->sizeThatFits({1e6, 18}).width, size.width / 2);
    uidLabel->setFrame({16, 49, uidWidth, 18});
    // The extra 1.5 centres the 15-point button on the 18-point line of the id.
    copybtn->setFrame({16 + uidWidth + 8, 49 + 1.5, 15, 15});
    authenticationImgV->setFrame({16 + uidWidth + 8 + 15 + 8, 49, badgeWidth_, 18});
}

}  // namespace Tradehall
