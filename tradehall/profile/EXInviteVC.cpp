/*
 * Builds the invitation screen: a poster with logo and QR code, the user's invitation code, and
 * buttons that copy the code, copy the link or save a poster. Two posters exist side by side, the
 * one on screen and a hidden, taller one in `screenV` that is rendered to an image when the user
 * saves. `setUp` creates the views and wires the buttons, then asks the view model for the poster
 * addresses, and one reply fills both posters. Code and link come from the shared UserInfoEntity,
 * which has to be filled before the view is created, since the QR codes and the code's text are
 * made at that point.
 */
#include "tradehall/profile/EXInviteVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/share/SaveImageResult.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

namespace {

// Both heights belong to a layout 375 points wide and are multiplied by `proportion`. On a
// 390-point screen that is 390 / 375 = 1.04, giving 529.36 for the shown poster and 627.12 for the
// saved one.
constexpr platform::CGFloat kShownPoster = 509;
constexpr platform::CGFloat kSavedPoster = 603;

// An address that is no URL loads nothing.
std::string validUrl(const std::string& address) {
    auto url = platform::URL::parse(address);
    // Text can parse as a relative URL and still name no place to load from, so a scheme is
    // required too: "images/a.png" comes back empty.
    return url && !url->scheme().empty() ? address : std::string();
}

void loadLogo(platform::UIImageView& view) {
    const auto logo = validUrl(EXAppConfigManager::shared()->cfgModel().app_logo_list_new.logo_black);
    // Without a usable address the view is left as it is, with no logo and no substitute picture.
    if (!logo.empty()) Keelbase::loadRemoteImage(view, logo, nullptr);
}

std::shared_ptr<platform::UIButton> bottomButton(const std::string& key, const platform::UIColorPtr& title,
                                                 const platform::UIColorPtr& fill) {
    // The caller still has to add the button to a view, give it a target and set its frame.
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setTitle(Keelbase::localized(key), platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    button->setTitleColor(title, platform::UIControlStateNormal);
    button->setBackgroundColor(fill);
    return button;
}

}  // namespace

// --- EXInviteCopyBtn ---

std::shared_ptr<EXInviteCopyBtn> EXInviteCopyBtn::create() {
    auto button = std::make_shared<EXInviteCopyBtn>();
    button->imgV = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("trade_compared"));
    button->label = platform::UILabel::create();
    button->label->setText(Keelbase::localized("common_action_copy"));
    button->label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    button->label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    // Icon and text cover much of the button; with interaction off, touches on them reach the
    // button, which holds the action.
    button->imgV->setUserInteractionEnabled(false);
    button->label->setUserInteractionEnabled(false);
    button->addSubview(button->imgV);
    button->addSubview(button->label);
    button->layer()->setCornerRadius(4);
    button->setBackgroundColor(Keelbase::ThemeTab::bg());
    return button;
}

platform::CGFloat EXInviteCopyBtn::fittedWidth() const {
    // Left margin, icon, gap, text and right margin: 32 points besides the text, so a text 28 wide
    // asks for 60. The huge width offered to `sizeThatFits` keeps the text from being measured as
    // wrapped.
    return 8 + 11 + 5 + label->sizeThatFits({1e6, 17}).width + 8;
}

void EXInviteCopyBtn::layoutSubviews() {
    const auto size = bounds().size;
    imgV->setFrame({8, (size.height - 13) / 2, 11, 13});
    label->setFrame({8 + 11 + 5, (size.height - 17) / 2, std::max<platform::CGFloat>(0, size.width - 32 - 8), 17});
}

// --- EXInviteScreenshotsV ---

std::shared_ptr<EXInviteScreenshotsV> EXInviteScreenshotsV::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXInviteScreenshotsV>(frame);
    view->proportion = Keelbase::Device_W() / 375;
    view->setBackgroundColor(platform::UIColor::blackColor());
    view->imgV = platform::UIImageView::create();
    view->imgV->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    view->logoImgV = platform::UIImageView::create();
    // Encoded once, from the link held at this moment. Without a link the image is null and the
    // poster carries no code.
    view->inviteCodeImgV = platform::UIImageView::create(EXInviteView::inviteQrImage());
    view->addSubview(view->imgV);
    // Logo and code are children of the poster picture, so they are drawn over it and placed in
    // its coordinates.
    view->imgV->addSubview(view->logoImgV);
    view->imgV->addSubview(view->inviteCodeImgV);
    loadLogo(*view->logoImgV);
    return view;
}

void EXInviteScreenshotsV::layoutSubviews() {
    const auto size = bounds().size;
    const auto p = proportion;
    imgV->setFrame(bounds());
    logoImgV->setFrame({20, 20, 110, 22});
    // The code stands 60 scaled points above the poster's bottom edge. At a proportion of 1 and a
    // height of 603 its top is at 603 - 60 - 60 = 483. The shown poster uses a different gap, so
    // the two frames are not interchangeable.
    inviteCodeImgV->setFrame({43 * p, size.height - 60 * p - 60 * p, 60 * p, 60 * p});
}

// --- EXInviteView ---

std::shared_ptr<platform::UIImage> EXInviteView::inviteQrImage() {
    const auto link = UserInfoEntity::sharedInstance()->inviteUrl;
    if (link.empty()) return nullptr;
    return Keelbase::QRCodeCreate().creteScancode(link, 128, "H");
}

std::shared_ptr<EXInviteView> EXInviteView::create() {
    auto view = std::make_shared<EXInviteView>();
    // `setUp` calls `shared_from_this`, which needs a shared_ptr that already owns the object; run
    // from the constructor it would throw.
    view->setUp();
    return view;
}

void EXInviteView::setUp() {
    proportion = Keelbase::Device_W() / 375;
    setBackgroundColor(Keelbase::ThemeView::bg());
    imgV = platform::UIImageView::create();
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    inviteCodeImgV = platform::UIImageView::create(inviteQrImage());
    logoImgV = platform::UIImageView::create();
    loadLogo(*logoImgV);
    auto user = UserInfoEntity::sharedInstance();
    inviteCodeLabel = platform::UILabel::create();
    auto code = platform::NSMutableAttributedString::create(
        Keelbase::localized("register_text_inviteCode"),
        {.font = Keelbase::ThemeFont::BodyRegular(), .foregroundColor = Keelbase::ThemeLabel::colorMedium()});
    code->appendAttributedString(platform::NSAttributedString(
        " " + user->inviteCode,
        {.font = Keelbase::ThemeFont::BodyRegular(), .foregroundColor = Keelbase::ThemeLabel::colorLite()}));
    inviteCodeLabel->setAttributedText(code);
    copyBtn = EXInviteCopyBtn::create();
    saveBtn = bottomButton("common_action_savePoster", Keelbase::ThemeLabel::colorLite(), Keelbase::ThemeTab::bg());
    // The standard button's colours: its title reads on its fill in both themes.
    auto link = EXButton::create();
    link->setSelectStyle(EXButtonStyles::defultColor);
    link->setTitle(Keelbase::localized("common_action_copyLink"), platform::UIControlStateNormal);
    link->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    copylinkBtn = link;
    // The frame is the full size of the picture to be saved and matches the area that
    // `screenshotsV` captures; change the two together.
    screenV = EXInviteScreenshotsV::create({0, 0, Keelbase::Device_W(), kSavedPoster * proportion});
    // It is added last and starts at the same corner as the shown poster, so it would cover that
    // poster if it were visible.
    screenV->setHidden(true);
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The order is also the stacking order.
    for (const auto& v :
         {std::static_pointer_cast<platform::UIView>(imgV), std::static_pointer_cast<platform::UIView>(inviteCodeLabel),
          std::static_pointer_cast<platform::UIView>(copyBtn), std::static_pointer_cast<platform::UIView>(saveBtn),
          std::static_pointer_cast<platform::UIView>(copylinkBtn), std::static_pointer_cast<platform::UIView>(screenV)})
        addSubview(v);
    imgV->addSubview(inviteCodeImgV);
    imgV->addSubview(logoImgV);
    std::weak_ptr<EXInviteView> weak = std::static_pointer_cast<EXInviteView>(shared_from_this());
    // Makes a button handler out of a member function. The view owns the buttons and they own
    // their handlers, so a strong capture here would form a cycle and the view would never be
    // freed.
    auto action = [weak](void (EXInviteView::*member)()) {
        return [weak, member](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) ((*self).*member)();
        };
    };
    copyBtn->addTarget(action(&EXInviteView::copyInviteCode), platform::UIControlEventTouchUpInside);
    copylinkBtn->addTarget(action(&EXInviteView::copyLinkUrl), platform::UIControlEventTouchUpInside);
    saveBtn->addTarget(action(&EXInviteView::screenshotsV), platform::UIControlEventTouchUpInside);
    // Last, because the reply's handler uses `imgV` and `screenV`, which must exist by then.
    loadPosterImages();
}

void EXInviteView::loadPosterImages() {
    std::weak_ptr<EXInviteView> weak = std::static_pointer_cast<EXInviteView>(shared_from_this());
    vm->fetchPosters([weak](const EXInviteFriendModel& model) {
        auto self = weak.lock();
        if (!self) return;
        // The language is read when the reply lands, not when it was asked for. With a Chinese
        // language the screen takes `online_img_cn` and the saved poster `local_img_cn`, each
        // accompanied by the matching themed picture.
        const bool han = LanguageTools::isHan();
        Keelbase::loadRemoteImage(*self->imgV, validUrl(han ? model.online_img_cn : model.online_img_en),
                                  Keelbase::UIImageTheme::themeImageNamed(han ? "online_chinese" : "online_english"));
        Keelbase::loadRemoteImage(*self->screenV->imgV, validUrl(han ? model.local_img_cn : model.local_img_en),
                                  Keelbase::UIImageTheme::themeImageNamed(han ? "local_chinese" : "local_english"));
    });
}

void EXInviteView::copyUserField(bool link) {
    auto user = UserInfoEntity::sharedInstance();
    if (user->inviteUrl.empty()) return;
    platform::UIPasteboard::general().setString(link ? user->inviteUrl : user->inviteCode);
    Keelbase::KeelbaseAlert::showSuccess(Keelbase::localized("common_tip_copySuccess"));
}

void EXInviteView::screenshotsV() {
    std::weak_ptr<EXInviteView> weak = std::static_pointer_cast<EXInviteView>(shared_from_this());
    Keelbase::snapShotArea(*screenV, {0, 0, Keelbase::Device_W(), kSavedPoster * proportion},
                           [weak](std::shared_ptr<platform::UIImage> image) {
                               // The lock is just a test that the view still exists; a capture
                               // that yields no image, or one that ends after the view is gone,
                               // saves nothing.
                               if (!weak.lock() || !image) return;
                               platform::UIImageWriteToSavedPhotosAlbum(image, showSaveImageResult);
                           });
}

void EXInviteView::layoutSubviews() {
    const auto size = bounds().size;
    const auto p = proportion;
    imgV->setFrame({0, 0, size.width, kShownPoster * p});
    logoImgV->setFrame({20, 20, 110, 22});
    // At a proportion of 1 the code's top is at 509 - 46 - 60 = 403, which leaves 46 points below
    // it.
    inviteCodeImgV->setFrame({43 * p, kShownPoster * p - 46 * p - 60 * p, 60 * p, 60 * p});
    // The button is measured first because the code's label gets what remains. With a width of 375
    // and a button 60 wide, the button starts at 300 and the label runs from 15 to 290, keeping a
    // gap of 10.
    const platform::CGFloat copyWidth = copyBtn->fittedWidth();
    const platform::CGFloat labelY = kShownPoster * p + 15 * p;
    // The label is 20 high and the button 25: adding 10 finds the label's middle and taking off
    // 12.5 centres the button on it.
    copyBtn->setFrame({size.width - 15 - copyWidth, labelY + 10 - 12.5, copyWidth, 25});
    inviteCodeLabel->setFrame({15, labelY, std::max<platform::CGFloat>(0, size.width - 15 - copyWidth - 10 - 15), 20});
    // The two bottom buttons split the width evenly and stand on the safe area's edge rather than
    // the view's, clear of the system's home indicator.
    const platform::CGFloat bottom = size.height - EXAppUIDefines::bottomSafeAreaInset();
    saveBtn->setFrame({0, bottom - 48, size.width / 2, 48});
    copylinkBtn->setFrame({size.width / 2, bottom - 48, size.width / 2, 48});
}

// --- EXInviteVC ---

void EXInviteVC::setNavCustomV() {
    setTitle(Keelbase::localized("common_action_inviteFriend"), nullptr, nullptr);
    setNavtype(NavType::listtitle);
}

EXInviteFriendModel EXInviteFriendModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that cannot be made into a record gives one with four empty addresses, so
    // callers have no failure to handle.
    return makeRecord<EXInviteFriendModel>(d).value_or(EXInviteFriendModel{});
}

}  // namespace Tradehall
