/*
 * Builds and fills the two kinds of chat row, the user's at the right and the other side's at the
 * left. A configure call first puts the content into the shared views, then settles the text's
 * size in textSize_, and layoutBubble sets the frames of head, text, bubble, mark and picture from
 * that size. Row heights come ready with the entities, so the frames here must fit the 54 points
 * that OTCChatRows::rowHeight adds to a text and the 148 points of a picture row.
 */
#include "tradehall/otc/OTCTalkTC.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/ImagePreviewVC.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kTalkHeadTop = 15;
constexpr platform::CGFloat kTalkHeadInset = 10;
// The 20 points between head and text are 10 of bubble padding (kTalkBubbleX) and 10 left free
// between bubble and head. Change the two together, or the bubble moves towards the head.
constexpr platform::CGFloat kTalkTextGap = 20;
constexpr platform::CGFloat kTalkBubbleX = 10;
constexpr platform::CGFloat kTalkBubbleY = 7;
constexpr platform::CGFloat kTalkPictureGap = 9;
constexpr platform::CGFloat kTalkMark = 22;

// The party whose head a message shows: the buyer when the buyer sent it.
const OTCUserModel* talkPartyOf(const EXOTCOrderDetailModel& order, const std::string& uid) {
    // A uid that is not the buyer's gives the seller, even when it matches neither party. The
    // pointer looks into the order, so it must not be kept longer than the order.
    if (order.buyer && order.buyer->uid == uid) return &*order.buyer;
    return order.seller ? &*order.seller : nullptr;
}

// With no party both the address and the nickname go in as empty texts, so a reused cell does not
// keep the head of its previous row.
void showTalkHead(platform::UIImageView& head, const OTCUserModel* party) {
    Keelbase::setImageWithUrl(head, party ? party->imageUrl : std::string(), party ? party->otcNickName : std::string(),
                              "");
}

}  // namespace

// layoutBubble is not called here: during this constructor a virtual call would reach the empty
// base version, so each side's own constructor calls it.
OTCTalkTC::OTCTalkTC(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      headImgV(platform::UIImageView::create()),
      contentLabel(platform::UILabel::create()),
      contentBackView(TalkBgView::create()),
      failBtn(platform::UIButton::create()),
      imgV(platform::UIImageView::create()) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    setBackgroundColor(Keelbase::ThemeNav::bg());
    headImgV->layer()->setCornerRadius(kHead / 2);
    headImgV->setClipsToBounds(true);
    contentLabel->setNumberOfLines(0);
    contentLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    contentLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    contentBackView->setBackgroundColor(Keelbase::ThemeView::highlight());
    contentBackView->layer()->setCornerRadius(3);
    contentBackView->setClipsToBounds(true);
    failBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("failBtn"), platform::UIControlStateNormal);
    failBtn->setHidden(true);
    imgV->setUserInteractionEnabled(true);
    imgV->setHidden(true);
    // The picture belongs to the cell, so the cell outlives its recogniser.
    imgV->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([this](platform::UIGestureRecognizer&) { clickImgV(); }));
    contentView()->addSubview(headImgV);
    // The bubble goes in before the label, so the text is drawn over it.
    contentView()->addSubview(contentBackView);
    contentView()->addSubview(contentLabel);
    contentView()->addSubview(failBtn);
    contentView()->addSubview(imgV);
}

// Measures the text that is already in contentLabel, so the text must be set before this call. The
// height is the one computed with the row; just the width is measured here, with the same font,
// wrap width and option as in rowHeight so that both agree on the line breaks.
void OTCTalkTC::setTextHeight(platform::CGFloat height) {
    const auto width =
        Keelbase::textSizeWithFont(contentLabel->text(), Keelbase::ThemeFont::BodyRegular(), OTCChatRows::textWidth(),
                                   platform::NSStringDrawingUsesLineFragmentOrigin)
            .width;
    // The width is rounded up so that a fraction of a point does not wrap the last word, then held
    // to the wrap width. On a screen 390 points wide the limit is 270: a measured 100.2 becomes
    // 101, and 269.5 becomes 270.
    textSize_ = {std::min(std::ceil(width), OTCChatRows::textWidth()), std::max<platform::CGFloat>(height, 0)};
    layoutBubble();
}

void OTCTalkTC::fillServiceEntry(const OTCServiceEntity& entity) {
    // The copy is what clickImgV reads later, when the tap comes long after this call.
    serviceEntity = entity;
    // Everything is hidden first because a reused cell may still show the other kind of content. A
    // content type other than "1" or "2" therefore leaves just the head visible.
    contentLabel->setHidden(true);
    contentBackView->setHidden(true);
    imgV->setHidden(true);
    if (entity.contentType == "1") {
        contentLabel->setHidden(false);
        contentBackView->setHidden(false);
        contentLabel->setText(entity.replayContent);
    } else if (entity.contentType == "2") {
        imgV->setHidden(false);
        const auto placeholder = Keelbase::UIImageTheme::themeImageNamed("imgSendBtn");
        // Replaces the picture of the cell's previous row at once, before the new one has loaded.
        imgV->setImage(placeholder);
        // An address that does not parse leaves the picture empty.
        if (platform::URL::parse(entity.replayContent))
            Keelbase::loadRemoteImage(*imgV, entity.replayContent, placeholder);
        else
            imgV->setImage(nullptr);
    }
}

void OTCTalkTC::fillMessage(const OTCTalkEntity& entity, const EXOTCOrderDetailModel& order) {
    imgV->setHidden(true);
    contentLabel->setHidden(false);
    contentBackView->setHidden(false);
    contentLabel->setText(entity.content);
    // cellHeight is the text's height plus 54, so taking 54 off gives the text back: 74.3 is
    // rounded up to 75 and leaves 21. An entity whose setHeight has not run has height 0, and
    // setTextHeight raises the negative result to 0.
    setTextHeight(std::ceil(entity.cellHeight) - 54);
    showTalkHead(*headImgV, talkPartyOf(order, entity.from));
}

void OTCTalkTC::clickImgV() {
    // A cell that has not been filled with a service entry has no address to open.
    if (serviceEntity.replayContent.empty()) return;
    auto preview = ImagePreviewVC::create();
    preview->images = {serviceEntity.replayContent};
    preview->index = 0;
    preview->copyType = "2";
    Keelbase::AppService::pushOnTop(preview);
}

OTCMyTalkTC::OTCMyTalkTC(const std::string& identifier) : OTCTalkTC(identifier) {
    // Gives the views their first frames, with a text size of zero, before a row is configured.
    layoutBubble();
    contentBackView->setBackgroundColor(Keelbase::ThemeView::highlight());
    // White is unreadable on the highlight, and so is the night's page text.
    contentLabel->setTextColor(Keelbase::titleColorOn(Keelbase::ThemeView::highlight()));
}

void OTCMyTalkTC::layoutBubble() {
    const auto width = EXAppUIDefines::screenWidth();
    // On a screen 390 points wide the head starts at 350. A text 100 wide then starts at 230, its
    // bubble runs from 220 to 340, the mark starts at 190 and the picture at 241. The widest text,
    // 270, starts at 60 and still leaves the mark at 20.
    const auto headX = width - kTalkHeadInset - kHead;
    headImgV->setFrame({headX, kTalkHeadTop, kHead, kHead});
    const platform::CGRect text{headX - kTalkTextGap - textSize_.width, kTalkHeadTop + 7, textSize_.width,
                                textSize_.height};
    contentLabel->setFrame(text);
    contentBackView->setFrame({text.origin.x - kTalkBubbleX, text.origin.y - kTalkBubbleY,
                               text.size.width + 2 * kTalkBubbleX, text.size.height + 2 * kTalkBubbleY});
    const auto bubble = contentBackView->frame();
    failBtn->setFrame({bubble.origin.x - 8 - kTalkMark, bubble.origin.y + (bubble.size.height - kTalkMark) / 2,
                       kTalkMark, kTalkMark});
    imgV->setFrame({headX - kTalkPictureGap - kPicture, kTalkHeadTop, kPicture, kPicture});
}

void OTCMyTalkTC::configure(const OTCTalkEntity& entity, const EXOTCOrderDetailModel& order) {
    fillMessage(entity, order);
}

void OTCMyTalkTC::configureServiceEntry(const OTCServiceEntity& entity, const EXOTCOrderDetailModel& order) {
    fillServiceEntry(entity);
    const auto user = UserInfoEntity::entity();
    // A service entry is filled without a sender's uid, so the head is looked up with the current
    // user's.
    showTalkHead(*headImgV, talkPartyOf(order, user ? user->uid : std::string()));
    // A text entry is laid out through setTextHeight. For other entries the stored text size is
    // left from an earlier row, which does not matter as the bubble is hidden and the picture's
    // frame does not use it.
    if (entity.contentType == "1")
        setTextHeight(std::ceil(entity.cellHeight) - 54);
    else
        layoutBubble();
}

OTCOtherTalkTC::OTCOtherTalkTC(const std::string& identifier) : OTCTalkTC(identifier) {
    layoutBubble();
    contentBackView->setBackgroundColor(Keelbase::ThemeLabel::colorMedium());
    // The night's grey bubble is light: white on it is unreadable.
    contentLabel->setTextColor(Keelbase::titleColorOn(Keelbase::ThemeLabel::colorMedium()));
    contentBackView->isMe = false;
    contentBackView->setNeedsDisplay();
}

void OTCOtherTalkTC::layoutBubble() {
    const auto headX = kTalkHeadInset;
    headImgV->setFrame({headX, kTalkHeadTop, kHead, kHead});
    // The text starts at 10 + 30 + 20 = 60 whatever the screen's width. With a text 100 wide the
    // bubble runs from 50 to 170 and the mark starts at 178. The text sits one point lower than in
    // the user's own rows.
    const platform::CGRect text{headX + kHead + kTalkTextGap, kTalkHeadTop + 8, textSize_.width, textSize_.height};
    contentLabel->setFrame(text);
    contentBackView->setFrame({text.origin.x - kTalkBubbleX, text.origin.y - kTalkBubbleY,
                               text.size.width + 2 * kTalkBubbleX, text.size.height + 2 * kTalkBubbleY});
    const auto bubble = contentBackView->frame();
    failBtn->setFrame({bubble.origin.x + bubble.size.width + 8, bubble.origin.y + (bubble.size.height - kTalkMark) / 2,
                       kTalkMark, kTalkMark});
    imgV->setFrame({headX + kHead + kTalkPictureGap, kTalkHeadTop, kPicture, kPicture});
}

void OTCOtherTalkTC::configure(const OTCTalkEntity& entity, const EXOTCOrderDetailModel& order) {
    fillMessage(entity, order);
}

// Takes the entry alone, as the head shows the service's name and needs no order. It overrides
// nothing: a call with an order, or through the base class, reaches the empty base version, so
// callers need this type and one argument.
void OTCOtherTalkTC::configureServiceEntry(const OTCServiceEntity& entity) {
    fillServiceEntry(entity);
    Keelbase::setImageWithUrl(*headImgV, "", LanguageTools::getString("common_text_service"), "");
    if (entity.contentType == "1")
        setTextHeight(std::ceil(entity.cellHeight) - 54);
    else
        layoutBubble();
}

}  // namespace Tradehall
