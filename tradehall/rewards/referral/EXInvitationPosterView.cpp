/*
 * Builds the poster card, the bottom sheet that offers two such cards, and the face-to-face
 * pop-up, with the QR code taken from the current user's invitation link. Both the sheet and the
 * cards are wired in create(), where awakeFromNib() runs once the subviews exist; the sheet's
 * layout then relies on the cards and selectors made there. A tap on a card or on its check button
 * ends in selectButton(), and currentSelector alone records the choice. Saving draws the chosen
 * picture on a fresh full-size card, captures it, writes it to the photo album and closes the
 * sheet on success.
 */
#include "tradehall/rewards/referral/EXInvitationPosterView.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

// Height over width of a card, equal to 897 / 495 from the poster's own size, so the cards on the
// sheet and the saved picture have the same shape.
constexpr platform::CGFloat kPosterRatio = 1.812121212121212;
// The card width at which paddings and font sizes have their base values. A screen 375 points wide
// gives exactly this: (375 - 45) / 2 = 165.
constexpr platform::CGFloat kCardBase = 165;
constexpr platform::CGFloat kSelector = 44;

platform::CGFloat screenWidth() {
    return platform::UIScreen::mainScreen().bounds().size.width;
}

void posterShadow(platform::UIView& card) {
    card.layer()->setCornerRadius(6);
    Keelbase::extSetShadowColor(card, Keelbase::ThemeView::highlight(), {0, 0}, 0.08, 6);
}

}  // namespace

// Reads the link at the moment of the call, so a view built before the link is known keeps its
// empty code. Callers have to cope with the null result.
std::shared_ptr<platform::UIImage> invitationQrImage() {
    const auto link = UserInfoEntity::sharedInstance()->inviteUrl;
    if (link.empty()) return nullptr;
    return Keelbase::QRCodeCreate().creteScancode(link, 128, "H");
}

// --- EXInvitationPosterDetailView ---

std::shared_ptr<EXInvitationPosterDetailView> EXInvitationPosterDetailView::create(const platform::CGRect& frame) {
    // The shipped interface file: the picture over a white strip holding the
    // QR code on the left and the two labels beside it.
    auto view = std::make_shared<EXInvitationPosterDetailView>(frame);
    // The card's shadow falls outside its bounds, and clipping here would cut it off. The picture
    // clips itself below instead, because an aspect fill can spill over its frame.
    view->setClipsToBounds(false);
    view->posterImageView = platform::UIImageView::create();
    view->posterImageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    view->posterImageView->setClipsToBounds(true);
    view->infoBgView = platform::UIView::create();
    view->infoBgView->setBackgroundColor(platform::UIColor::whiteColor());
    view->inviteCodeImageView = platform::UIImageView::create();
    view->userPhoneLabel = platform::UILabel::create();
    // A long masked address shrinks to the strip's width rather than be cut.
    view->userPhoneLabel->setAdjustsFontSizeToFitWidth(true);
    view->userPhoneLabel->setMinimumScaleFactor(0.5);
    view->tipLabel = platform::UILabel::create();
    view->tipLabel->setNumberOfLines(2);
    view->addSubview(view->posterImageView);
    view->addSubview(view->infoBgView);
    view->infoBgView->addSubview(view->inviteCodeImageView);
    view->infoBgView->addSubview(view->userPhoneLabel);
    view->infoBgView->addSubview(view->tipLabel);
    // Comes last because it writes to the labels and the code view created above.
    view->awakeFromNib();
    return view;
}

// Fills in what both posters share: code, account and tip. The picture is left to the owner of the
// card, which sets posterImageView after create().
void EXInvitationPosterDetailView::awakeFromNib() {
    if (auto qr = invitationQrImage()) inviteCodeImageView->setImage(qr);
    // The strip is white whatever the theme, so its text takes a fixed dark ink rather than a
    // theme colour.
    const auto ink = Keelbase::extColorWithHex("121d30", 1);
    userPhoneLabel->setTextColor(ink);
    userPhoneLabel->setText(UserInfoEntity::sharedInstance()->userAccount);
    tipLabel->setTextColor(ink);
    tipLabel->setText(Keelbase::formatWithArguments(Keelbase::localized("invitation_youtojoin"),
                                                    {Keelbase::KeelbaseStanders::getAppName()}));
}

// Grows in proportion above the base width and stays at 10 below it: 165 points give 10, and the
// 495-point saved poster gives 10 * 495 / 165 = 30.
platform::CGFloat EXInvitationPosterDetailView::accountFontSize(platform::CGFloat width) {
    return width > kCardBase ? 10 * width / kCardBase : 10;
}

platform::CGFloat EXInvitationPosterDetailView::tipFontSize(platform::CGFloat width) {
    return width > kCardBase ? 6 * width / kCardBase : 6;
}

void EXInvitationPosterDetailView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const auto k = std::max<platform::CGFloat>(1, size.width / kCardBase);
    // The picture meets the strip on a whole pixel: a seam inside a pixel is
    // half covered by each, and the saved poster kept it as a see-through line.
    const auto scale = std::max<platform::CGFloat>(1, platform::UIScreen::mainScreen().scale());
    const auto top = std::max<platform::CGFloat>(0, std::round((size.height - size.width * 0.32) * scale) / scale);
    // Taken from the rounded top rather than from the 0.32 share, so that picture and strip
    // together fill the height with no gap or overlap.
    const auto strip = size.height - top;
    posterImageView->setFrame({0, 0, size.width, top});
    infoBgView->setFrame({0, top, size.width, strip});
    const auto pad = 6 * k;
    // Held at zero because a card is created with an empty frame, where the padding would make the
    // side negative.
    const auto code = std::max<platform::CGFloat>(0, strip - 2 * pad);
    inviteCodeImageView->setFrame({pad, pad, code, code});
    const auto textLeft = pad * 2 + code;
    const auto textWidth = std::max<platform::CGFloat>(0, size.width - textLeft - pad);
    userPhoneLabel->setFont(platform::UIFont::systemFontOfSize(accountFontSize(size.width)));
    tipLabel->setFont(platform::UIFont::systemFontOfSize(tipFontSize(size.width)));
    userPhoneLabel->setFrame({textLeft, strip / 2 - 14 * k, textWidth, 14 * k});
    tipLabel->setFrame({textLeft, strip / 2 + 2 * k, textWidth, 18 * k});
    // The picture and the strip are separate views, so each rounds only its outer corners and the
    // seam stays straight. The card made for saving turns this off and comes out with square
    // corners.
    if (shouldSetCorner) {
        Keelbase::roundCorners(*posterImageView, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 6);
        Keelbase::roundCorners(*infoBgView, platform::UIRectCornerBottomLeft | platform::UIRectCornerBottomRight, 6);
    }
}

// --- EXInvitationPosterView ---

std::shared_ptr<EXInvitationPosterView> EXInvitationPosterView::create() {
    // The shipped interface file: a title, the two posters side by side with
    // a check button under each, then the save and cancel buttons.
    auto view = std::make_shared<EXInvitationPosterView>();
    view->titleLabel = platform::UILabel::create();
    view->titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    view->posterContainerView = platform::UIView::create();
    view->saveButton = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    view->cancelButton = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    view->addSubview(view->titleLabel);
    view->addSubview(view->posterContainerView);
    view->addSubview(view->saveButton);
    view->addSubview(view->cancelButton);
    // The view owns its buttons and they own their actions; a strong pointer in an action would
    // close that circle and keep the sheet alive.
    std::weak_ptr<EXInvitationPosterView> weak = view;
    view->saveButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->saveSelectedPoster();
        },
        platform::UIControlEventTouchUpInside);
    view->cancelButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->cancelAction();
        },
        platform::UIControlEventTouchUpInside);
    // Must follow make_shared: the setup steps call shared_from_this(), which needs an owning
    // pointer to exist already.
    view->awakeFromNib();
    view->setFrame({0, 0, screenWidth(), view->intrinsicContentSize().height});
    return view;
}

// Two cards share the screen width less 45 points: a 15-point margin at each side and 15 between
// the cards.
platform::CGFloat EXInvitationPosterView::cardWidth() {
    return (screenWidth() - 45) / 2;
}

void EXInvitationPosterView::awakeFromNib() {
    layer()->setCornerRadius(10);
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel->setText(Keelbase::localized("invitation_share_poster"));
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    cancelButton->setTitle(Keelbase::localized("common_text_btnCancel"), platform::UIControlStateNormal);
    cancelButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    saveButton->setTitle(Keelbase::localized("sl_str_save_image"), platform::UIControlStateNormal);
    saveButton->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeBtn::highlight()), platform::UIControlStateNormal);
    saveButton->setBackgroundColor(Keelbase::ThemeBtn::highlight());
    saveButton->layer()->setCornerRadius(4);
    // The order counts: selectButton() ignores a null button, so the selectors have to exist
    // before the first one is chosen. That choice gives saving a poster without any tap.
    setupPosters();
    setupSelectors();
    selectButton(firstSelector);
}

// The picture names depend on whether the language is a Han one; the two cards are otherwise built
// the same way.
void EXInvitationPosterView::setupPosters() {
    const bool han = LanguageTools::isHan();
    const char* names[] = {han ? "invitation_poster_first" : "invitation_poster_first_english",
                           han ? "invitation_poster_second" : "invitation_poster_second_english"};
    std::weak_ptr<EXInvitationPosterView> weak = std::static_pointer_cast<EXInvitationPosterView>(shared_from_this());
    for (int i = 0; i < 2; ++i) {
        auto card = EXInvitationPosterDetailView::create();
        card->posterImageView->setImage(Keelbase::UIImageTheme::themeImageNamed(names[i]));
        posterShadow(*card);
        // The recognizer belongs to the card and its handler needs both card and sheet, so it
        // holds the two weakly and does nothing once either is gone.
        std::weak_ptr<EXInvitationPosterDetailView> weakCard = card;
        card->addGestureRecognizer(
            std::make_shared<platform::UITapGestureRecognizer>([weak, weakCard](platform::UIGestureRecognizer&) {
                auto self = weak.lock();
                auto tapped = weakCard.lock();
                if (self && tapped) self->posterTapped(*tapped);
            }));
        posterContainerView->addSubview(card);
        (i == 0 ? firstPosterView : secondPosterView) = card;
    }
}

// The two images are tied to the normal and selected states, so selectButton() changes the check
// mark by flipping the flag alone.
std::shared_ptr<platform::UIButton> EXInvitationPosterView::makeSelector() {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    Keelbase::setEnlargeEdgeWithTop(*button, 10, 10, 10, 10);
    button->setImage(Keelbase::UIImageTheme::themeImageNamed("public_unselected_square"),
                     platform::UIControlStateNormal);
    button->setImage(svgIconImage("public_selected_square", true), platform::UIControlStateSelected);
    std::weak_ptr<EXInvitationPosterView> weak = std::static_pointer_cast<EXInvitationPosterView>(shared_from_this());
    std::weak_ptr<platform::UIButton> weakButton = button;
    button->addTarget(
        [weak, weakButton](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            auto tapped = weakButton.lock();
            if (self && tapped) self->selectButton(tapped);
        },
        platform::UIControlEventTouchUpInside);
    addSubview(button);
    return button;
}

void EXInvitationPosterView::setupSelectors() {
    firstSelector = makeSelector();
    secondSelector = makeSelector();
}

// Compares addresses, not contents. A card other than the first selects the second button, so a
// third poster would need a case of its own here.
void EXInvitationPosterView::posterTapped(const EXInvitationPosterDetailView& poster) {
    selectButton(&poster == firstPosterView.get() ? firstSelector : secondSelector);
}

// Keeps exactly one button selected after the first call. The early return matters for a repeated
// tap: without it the same button would be set and then cleared, leaving no mark at all.
void EXInvitationPosterView::selectButton(const std::shared_ptr<platform::UIButton>& button) {
    if (!button || button == currentSelector) return;
    button->setSelected(true);
    if (currentSelector) currentSelector->setSelected(false);
    currentSelector = button;
}

// The card on the sheet is small and has rounded corners, so a separate one is built at 495 by 897
// and captured in its place. create() puts in the QR code and account again; only the picture is
// carried over from the chosen card.
void EXInvitationPosterView::saveSelectedPoster() {
    // One capture at a time: a second tap while one is taken saves nothing twice.
    if (savingPoster) return;
    const auto& chosen = currentSelector == firstSelector ? firstPosterView : secondPosterView;
    auto picture = chosen->posterImageView->image();
    auto window = platform::UIApplication::shared().keyWindow();
    // Leaves before savingPoster is set, so a try without a window does not block the next one.
    if (!window) return;
    auto card = EXInvitationPosterDetailView::create(
        {0, 0, EXInvitationPosterDetailView::kPosterWidth, EXInvitationPosterDetailView::kPosterHeight});
    posterShadow(*card);
    card->posterImageView->setImage(picture);
    card->shouldSetCorner = false;
    card->setHidden(true);
    window->addSubview(card);
    // The frames, fonts and code size are worked out in layoutSubviews(), so the layout is forced
    // now; the capture is asked for straight afterwards and should not meet subviews with empty
    // frames.
    card->setNeedsLayout();
    card->layoutIfNeeded();
    // From here until saveImgWithImage() this pointer marks a save in progress.
    savingPoster = card;
    std::weak_ptr<EXInvitationPosterView> weak = std::static_pointer_cast<EXInvitationPosterView>(shared_from_this());
    // The callback holds the card strongly, so it lasts through the capture even if the sheet is
    // closed meanwhile. It leaves the window before the sheet is looked up; otherwise a closed
    // sheet would leave a hidden card behind. Without a sheet, nothing is written to the album.
    Keelbase::snapShotArea(
        *card, {0, 0, EXInvitationPosterDetailView::kPosterWidth, EXInvitationPosterDetailView::kPosterHeight},
        [weak, card](std::shared_ptr<platform::UIImage> image) {
            card->removeFromSuperview();
            auto self = weak.lock();
            if (!self) return;
            platform::UIImageWriteToSavedPhotosAlbum(image, [weak](const std::optional<platform::PhotoAlbumError>& e) {
                if (auto sheet = weak.lock()) sheet->saveImgWithImage(e);
            });
        });
}

// The mark is cleared before the result is looked at, so a failed save can be tried again from the
// same sheet, which this method leaves open in that case.
void EXInvitationPosterView::saveImgWithImage(const std::optional<platform::PhotoAlbumError>& error) {
    savingPoster.reset();
    if (error) {
        Keelbase::KeelbaseAlert::showFail(Keelbase::localized("common_tip_saveImgFail"));
        return;
    }
    // The toast comes once the sheet is gone, or the closing would take it too.
    Keelbase::KeelbaseAlert::dismissEnd(
        [] { Keelbase::KeelbaseAlert::showSuccess(Keelbase::localized("common_tip_saveImgSuccess")); }, 0);
}

void EXInvitationPosterView::cancelAction() {
    Keelbase::KeelbaseAlert::dismiss();
}

// Adds up the rows that layoutSubviews() places, so a change in one has to be made in the other.
// On a screen 375 points wide the card is 299 high and the sum is 62 + 299 + 44 + 10 + 44 + 4 + 44
// + 10 = 517, plus the bottom inset.
platform::CGSize EXInvitationPosterView::intrinsicContentSize() const {
    const auto cardHeight = cardWidth() * kPosterRatio;
    return {screenWidth(), 62 + cardHeight + kSelector + 10 + 44 + 4 + 44 + 10 + EXAppUIDefines::bottomSafeAreaInset()};
}

void EXInvitationPosterView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    const auto card = cardWidth();
    const auto cardHeight = card * kPosterRatio;
    titleLabel->setFrame({15, 20, width - 30, 22});
    posterContainerView->setFrame({15, 62, width - 30, cardHeight});
    // These frames are relative to the container, which already sits 15 points in; the selectors
    // are children of the sheet and add that margin themselves.
    firstPosterView->setFrame({0, 0, card, cardHeight});
    secondPosterView->setFrame({card + 15, 0, card, cardHeight});
    // A card's strip, fonts and corners follow its size, so each is asked to lay out again.
    firstPosterView->setNeedsLayout();
    secondPosterView->setNeedsLayout();
    const auto selectorTop = 62 + cardHeight;
    // Centred under its card: with 165-point cards the first starts at 15 + (165 - 44) / 2 = 75.5
    // and the second 180 points further on.
    firstSelector->setFrame({15 + (card - kSelector) / 2, selectorTop, kSelector, kSelector});
    secondSelector->setFrame({15 + card + 15 + (card - kSelector) / 2, selectorTop, kSelector, kSelector});
    const auto saveTop = selectorTop + kSelector + 10;
    saveButton->setFrame({15, saveTop, width - 30, 44});
    // 48 is the save button's 44 points plus a gap of 4.
    cancelButton->setFrame({15, saveTop + 48, width - 30, 44});
}

// --- EXInvitationPopView ---

std::shared_ptr<EXInvitationPopView> EXInvitationPopView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXInvitationPopView>(frame);
    view->build();
    return view;
}

void EXInvitationPopView::build() {
    bgImgView = platform::UIImageView::create(
        Keelbase::UIImageTheme::themeImageNamed(LanguageTools::isHan() ? "facetoface_cn" : "facetoface_en"));
    bgImgView->layer()->setCornerRadius(6);
    // An image view needs clipping for the corner radius to show on its picture.
    bgImgView->setClipsToBounds(true);
    codeBgView = platform::UIView::create();
    codeBgView->setBackgroundColor(platform::UIColor::whiteColor());
    codeBgView->layer()->setCornerRadius(6);
    // Without an invitation link this is a null image, and the white box is shown with no code.
    codeImageView = platform::UIImageView::create(invitationQrImage());
    codeBgView->addSubview(codeImageView);
    cancelButton = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    cancelButton->setImage(Keelbase::UIImageTheme::themeImageNamed("shutdown"), platform::UIControlStateNormal);
    cancelButton->addTarget([](platform::UIControl&, const platform::UIEvent*) { Keelbase::KeelbaseAlert::dismiss(); },
                            platform::UIControlEventTouchUpInside);
    addSubview(bgImgView);
    addSubview(codeBgView);
    addSubview(cancelButton);
}

// Centres a fixed 315 by 440 picture and places the rest from it. In a view of 375 by 812 the
// picture starts at (30, 186), the code box at y = 186 + 440 - 30 - 191 = 405, and the close
// button at 656, which is 30 below the picture.
void EXInvitationPopView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const platform::CGRect picture{(size.width - 315) / 2, (size.height - 440) / 2, 315, 440};
    bgImgView->setFrame(picture);
    codeBgView->setFrame({(size.width - 191) / 2, picture.origin.y + 440 - 30 - 191, 191, 191});
    // Leaves a white margin of 10 points around the code: 191 - 2 * 10 = 171.
    codeImageView->setFrame({10, 10, 171, 171});
    cancelButton->setFrame({(size.width - 44) / 2, picture.origin.y + 440 + 30, 44, 44});
}

}  // namespace Tradehall
