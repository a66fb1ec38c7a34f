/*
 * Shows one received red packet: a red head with the sender, the state and the user's own amount,
 * above a scrolling list of claims. The screen creates its main view on first use and merely
 * places it when loading. The view asks its model for the detail, keeps the reply as its own copy
 * and fills the head and the rows from that copy. The packet's number must be set on the view
 * before the detail is asked for.
 */
#include "tradehall/redpacket/EXReceivedRedPacketDetailVC.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/EXRedPacketScreens.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/redpacket/EXSendOutRedPacketDetailVC.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> receivedHeadLabel(platform::UIFontPtr font) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(platform::UIColor::whiteColor());
    label->setTextAlignment(platform::NSTextAlignment::center);
    return label;
}

}  // namespace

// The arguments go in the order the localized texts take them. Status "1" with getCount "3" and
// count "10" passes 3, then 10; status "2" passes the count, the total amount and the coin's name.
std::optional<std::string> receivedPacketStateLine(const EXRedPacketDetailEntity& d) {
    if (d.status == "1" || d.status == "3")
        return Keelbase::formatWithArguments(LanguageTools::getString("redpacket_received_opened"),
                                             {d.getCount, d.count});
    if (d.status == "2")
        return Keelbase::formatWithArguments(LanguageTools::getString("redpacket_sendout_goneDetail"),
                                             {d.count, d.amount, redPacketCoinName(d.coinSymbol)});
    return std::nullopt;
}

void EXReceivedRedPacketDetailHeadView::onCreate() {
    // The packet's red, deep enough for the white texts on it by day and by night.
    setBackgroundColor(Keelbase::readableShade(Keelbase::ThemeRedPacket::normalRed(), platform::UIColor::whiteColor()));
    nameLabel = receivedHeadLabel(Keelbase::ThemeFont::HeadBold());
    redPacketDetailLabel = receivedHeadLabel(Keelbase::ThemeFont::SecondaryRegular());
    // Zero lifts the line limit, but the frame below stays 36 high, which is all the room wrapped
    // text has.
    redPacketDetailLabel->setNumberOfLines(0);
    amountLabel = receivedHeadLabel(Keelbase::ThemeFont::H1Bold());
    // White on the red head: the highlight colour would not read there.
    promptLabel = receivedHeadLabel(Keelbase::ThemeFont::SecondaryRegular());
    // Labels ignore touches by default; without this the tap recognizer would not fire.
    promptLabel->setUserInteractionEnabled(true);
    // This view owns the label, which owns the recognizer and its closure, so a strong capture
    // would form a cycle.
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    promptLabel->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto s = std::static_pointer_cast<EXReceivedRedPacketDetailHeadView>(weak.lock()))
                s->clickPromptLabel();
        }));
    for (const auto& v :
         std::vector<std::shared_ptr<platform::UIView>>{nameLabel, redPacketDetailLabel, amountLabel, promptLabel})
        addSubview(v);
    // The screen's width is used because this runs at creation, before the parent gives the view a
    // size. A width of 390 leaves labels of 360 with 15 on each side; the lowest ends at 154 + 20
    // = 174, inside kHeight.
    const double w = EXAppUIDefines::screenWidth();
    nameLabel->setFrame({15, 24, w - 30, 24});
    redPacketDetailLabel->setFrame({15, 56, w - 30, 36});
    amountLabel->setFrame({15, 104, w - 30, 40});
    promptLabel->setFrame({15, 154, w - 30, 20});
}

void EXReceivedRedPacketDetailHeadView::setData(const EXRedPacketDetailEntity& entity) {
    nameLabel->setText(
        Keelbase::formatWithArguments(LanguageTools::getString("redpacket_send_from"), {entity.nickName}));
    // A status that has no line leaves the label's text untouched.
    if (const auto line = receivedPacketStateLine(entity)) redPacketDetailLabel->setText(*line);
    amountLabel->setText(entity.getMyAmount());
    promptLabel->setText(LanguageTools::getString("redpacket_received_withdraw"));
}

void EXReceivedRedPacketDetailHeadView::clickPromptLabel() {
    redPacketPush(*this, EXRedPacketScreens::shared().makeCoinAssets());
}

void EXReceivedRedPacketDetailView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    headView = EXView::create<EXReceivedRedPacketDetailHeadView>();
    rowsView = platform::UIScrollView::create();
    addSubview(headView);
    addSubview(rowsView);
}

void EXReceivedRedPacketDetailView::layoutSubviews() {
    EXView::layoutSubviews();
    const double w = bounds().width();
    headView->setFrame({0, 0, w, EXReceivedRedPacketDetailHeadView::kHeight});
    // The rows get what the head leaves: a height of 700 gives them 480. Before the view has a
    // size the difference would be -220, so it is held at zero.
    rowsView->setFrame({0, EXReceivedRedPacketDetailHeadView::kHeight, w,
                        std::max(0.0, bounds().height() - EXReceivedRedPacketDetailHeadView::kHeight)});
}

void EXReceivedRedPacketDetailView::loadDetail() {
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    // Set before load(), so the reply finds its handler however soon it comes. The capture is weak
    // because this view owns the model that stores the closure.
    vm_->onDetail = [weak](const EXRedPacketDetailEntity& detail) {
        if (auto s = std::static_pointer_cast<EXReceivedRedPacketDetailView>(weak.lock())) s->apply(detail);
    };
    vm_->load(packetSn);
}

void EXReceivedRedPacketDetailView::apply(const EXRedPacketDetailEntity& detail) {
    entity = detail;
    // Every claim shows in the packet's coin, whatever the reply gave it.
    entity.dealcoinSymbol();
    // Copied only after the coin has been set on the claims; an earlier copy would give the rows
    // the claims as the reply had them.
    tableViewRowDatas = entity.mapList;
    headView->setData(entity);
    layRedPacketClaimRows(*rowsView, tableViewRowDatas);
}

// Created on demand so an opener can set the packet's number and start loading before the screen's
// view exists; viewDidLoad then places that same instance.
const std::shared_ptr<EXReceivedRedPacketDetailView>& EXReceivedRedPacketDetailVC::mainView() {
    if (!mainView_) mainView_ = EXView::create<EXReceivedRedPacketDetailView>();
    return mainView_;
}

void EXReceivedRedPacketDetailVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    setTitle(LanguageTools::getString("redpacket_received_detail"), nullptr, nullptr);
    // Added before it is constrained, since its edges refer to the content view and both must be
    // in one hierarchy.
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& m) { m.edges().equalTo(contentView()); });
}

}  // namespace Tradehall
