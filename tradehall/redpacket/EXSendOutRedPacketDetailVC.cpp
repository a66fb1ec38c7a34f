/*
 * Shows one sent packet: its state line, its claim rows, a copy button and a share button on the
 * navigation bar. packetSn has to be set before loadDetail, which passes it to the model; the
 * reply comes back through onDetail to apply, which stores it and refills the labels and rows.
 * Taps on copy and share read that stored entity. When the packet can no longer be shared, apply
 * hides the copy button itself and tells the screen through noShowShareBlock to hide the other
 * one.
 */
#include "tradehall/redpacket/EXSendOutRedPacketDetailVC.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/redpacket/EXRedPacketDetailView.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::string detailText(const char* key) {
    return LanguageTools::getString(key);
}

// Labels start in the lite theme colour; callers wanting the medium one set it afterwards.
std::shared_ptr<platform::UILabel> detailLabel(platform::UIFontPtr font, platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(Keelbase::ThemeLabel::colorLite());
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

// The status picks the text and its arguments, whose order has to fit the placeholders of the
// language strings. With getCount 3, count 10, getAmount 1.5 and amount 5, "1" and "3" fill in 3,
// 10, 1.5, 5 and the coin name, while "2" takes just 10, 5 and the name. Another status leaves the
// line empty and sharing off.
EXSentPacketState EXSentPacketState::of(const EXRedPacketDetailEntity& d) {
    const auto name = redPacketCoinName(d.coinSymbol);
    EXSentPacketState state;
    if (d.status == "1")
        state.line = Keelbase::formatWithArguments(detailText("redpacket_sendout_receive"),
                                                   {d.getCount, d.count, d.getAmount, d.amount, name});
    else if (d.status == "2")
        state.line =
            Keelbase::formatWithArguments(detailText("redpacket_sendout_goneDetail"), {d.count, d.amount, name});
    else if (d.status == "3")
        state.line = Keelbase::formatWithArguments(detailText("redpacket_sendout_overdue"),
                                                   {d.getCount, d.count, d.getAmount, d.amount, name});
    state.shareAndCopy = d.status == "1";
    return state;
}

// Replaces all rows on each call, placing them by hand at 60 points apiece. Three rows start at 0,
// 60 and 120 and give a content height of 180; an empty list clears the old rows and gives 0.
// Widths come from the screen, so rowsView is expected to span it.
void layRedPacketClaimRows(platform::UIScrollView& rowsView, const std::vector<EXRedPacketListDetailEntity>& rows) {
    // A copy: removing a row changes the list; the scroll indicators stay.
    const auto shown = rowsView.subviews();
    // Each row is made of labels put straight into rowsView, so the cast finds the previous fill.
    // Without this step a second reply would be drawn over the first.
    for (const auto& old : shown)
        if (dynamic_cast<platform::UILabel*>(old.get())) old->removeFromSuperview();
    const double w = EXAppUIDefines::screenWidth();
    double y = 0;
    for (const auto& row : rows) {
        auto name = detailLabel(Keelbase::ThemeFont::BodyBold(), platform::NSTextAlignment::left);
        std::string marks;
        // Marks show for anything but exactly "0".
        if (row.isNew != "0") marks += " " + detailText("redpacket_sendout_new");
        if (row.isLucky != "0") marks += " " + detailText("redpacket_sendout_bestluck");
        name->setText(row.nickName + marks);
        name->setFrame({15, y + 8, w / 2, 20});
        auto amount = detailLabel(Keelbase::ThemeFont::BodyBold(), platform::NSTextAlignment::right);
        amount->setText(row.amount + " " + redPacketCoinName(row.coinSymbol));
        amount->setFrame({w / 2, y + 8, w / 2 - 15, 20});
        auto time = detailLabel(Keelbase::ThemeFont::SecondaryRegular(), platform::NSTextAlignment::left);
        time->setTextColor(Keelbase::ThemeLabel::colorMedium());
        time->setText(Keelbase::DateTools::strToTimeString(row.ctime, "MM/dd HH:mm:ss"));
        time->setFrame({15, y + 32, w / 2, 16});
        auto fiat = detailLabel(Keelbase::ThemeFont::SecondaryRegular(), platform::NSTextAlignment::right);
        fiat->setTextColor(Keelbase::ThemeLabel::colorMedium());
        fiat->setText(row.equivalentFiat());
        fiat->setFrame({w / 2, y + 32, w / 2 - 15, 16});
        for (const auto& v : {name, amount, time, fiat}) rowsView.addSubview(v);
        y += 60;
    }
    // Seven rows fill the 420-point frame exactly; from the eighth on, this height is what makes
    // the list scroll.
    rowsView.setContentSize({w, y});
}

void EXSendOutRedPacketDetailView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    nameLabel = detailLabel(Keelbase::ThemeFont::HeadBold(), platform::NSTextAlignment::center);
    tipLabel = detailLabel(Keelbase::ThemeFont::BodyRegular(), platform::NSTextAlignment::center);
    redPacketDetailLabel = detailLabel(Keelbase::ThemeFont::SecondaryRegular(), platform::NSTextAlignment::left);
    redPacketDetailLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    // Zero lifts the line limit, so a long state line wraps inside its 40-point frame.
    redPacketDetailLabel->setNumberOfLines(0);
    rowsView = platform::UIScrollView::create();
    copyBtn = platform::UIButton::create();
    // The packet's red, deep enough for its white title by day and by night.
    copyBtn->setBackgroundColor(
        Keelbase::readableShade(Keelbase::ThemeRedPacket::normalRed(), platform::UIColor::whiteColor()));
    copyBtn->layer()->setCornerRadius(4);
    copyBtn->setTitle(detailText("redpacket_sendout_copyRedPacket"), platform::UIControlStateNormal);
    copyBtn->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
    copyBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    // The view owns the button and the button keeps this closure, so a strong pointer here would
    // keep the view alive for good. shared_from_this also needs the view to be held by a
    // shared_ptr already, which rules out doing this in the constructor.
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    copyBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = std::static_pointer_cast<EXSendOutRedPacketDetailView>(weak.lock())) s->clickCopyBtn();
        },
        platform::UIControlEventTouchUpInside);
    for (const auto& v :
         std::vector<std::shared_ptr<platform::UIView>>{nameLabel, tipLabel, redPacketDetailLabel, rowsView, copyBtn})
        addSubview(v);
    // Fixed positions from the top, whatever the view's height: the rows take 140 to 560 and the
    // button 580 to 624.
    const double w = EXAppUIDefines::screenWidth();
    nameLabel->setFrame({15, 20, w - 30, 24});
    tipLabel->setFrame({15, 50, w - 30, 20});
    redPacketDetailLabel->setFrame({15, 90, w - 30, 40});
    rowsView->setFrame({0, 140, w, 420});
    copyBtn->setFrame({15, 580, w - 30, 44});
}

// The callback is set before the request starts, so even an immediate reply finds it. It holds the
// view weakly because the view owns the model that stores it; a reply after the view is gone does
// nothing.
void EXSendOutRedPacketDetailView::loadDetail() {
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    vm_->onDetail = [weak](const EXRedPacketDetailEntity& detail) {
        if (auto s = std::static_pointer_cast<EXSendOutRedPacketDetailView>(weak.lock())) s->apply(detail);
    };
    vm_->load(packetSn);
}

void EXSendOutRedPacketDetailView::apply(const EXRedPacketDetailEntity& detail) {
    entity = detail;
    // Runs on the stored copy before the rows and texts are taken from it, so whatever it changes
    // there reaches them.
    entity.dealcoinSymbol();
    tableViewRowDatas = entity.mapList;
    nameLabel->setText(Keelbase::formatWithArguments(detailText("redpacket_send_from"), {entity.nickName}));
    tipLabel->setText(entity.tip);
    const auto state = EXSentPacketState::of(entity);
    redPacketDetailLabel->setText(state.line);
    copyBtn->setHidden(!state.shareAndCopy);
    // The copy button follows every new state, whereas the block is called just when sharing is
    // over.
    if (!state.shareAndCopy && noShowShareBlock) noShowShareBlock();
    layRedPacketClaimRows(*rowsView, tableViewRowDatas);
}

// With an empty url it returns before touching the pasteboard, so what the user copied earlier
// stays there.
void EXSendOutRedPacketDetailView::clickCopyBtn() {
    if (entity.url.empty()) {
        EXAlert::showFail(detailText("redpacket_sendout_cannotReplicated"), false);
        return;
    }
    platform::UIPasteboard::general().setString(entity.url);
    EXAlert::showSuccess(detailText("common_tip_copySuccess"));
}

// Made on first use and then reused, so it can be reached before the screen loads, for instance to
// set packetSn. The screen must already be held by a shared_ptr, as create() provides.
const std::shared_ptr<EXSendOutRedPacketDetailView>& EXSendOutRedPacketDetailVC::mainView() {
    if (!mainView_) {
        mainView_ = EXView::create<EXSendOutRedPacketDetailView>();
        std::weak_ptr<EXSendOutRedPacketDetailVC> weak =
            std::static_pointer_cast<EXSendOutRedPacketDetailVC>(shared_from_this());
        // shareBtn() makes the button if needed, so a reply that arrives before the bar is set up
        // still counts: the same button, already hidden, is added later. The weak pointer avoids a
        // cycle of screen, view and block.
        mainView_->noShowShareBlock = [weak] {
            if (auto s = weak.lock()) s->shareBtn()->setHidden(true);
        };
    }
    return mainView_;
}

const std::shared_ptr<platform::UIButton>& EXSendOutRedPacketDetailVC::shareBtn() {
    if (!shareBtn_) {
        shareBtn_ = platform::UIButton::create();
        // The artwork is white, for a dark picture; on the bar it takes the theme's text colour.
        shareBtn_->setImage(
            Keelbase::UIImageTheme::themeImageNamed("share")->withTintColor(Keelbase::ThemeLabel::colorLite()),
            platform::UIControlStateNormal);
        Keelbase::setEnlargeEdgeWithTop(*shareBtn_, 10, 10, 10, 10);
        std::weak_ptr<EXSendOutRedPacketDetailVC> weak =
            std::static_pointer_cast<EXSendOutRedPacketDetailVC>(shared_from_this());
        shareBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto s = weak.lock()) s->clickShareBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return shareBtn_;
}

// The button joins the bar before it is constrained, since the constraints tie it to the bar and
// to popBtn and need a common ancestor. The offset of -15 moves it in from the right edge.
void EXSendOutRedPacketDetailVC::setNavCustomV() {
    navCustomView()->addSubview(shareBtn());
    constraints::makeConstraints(shareBtn(), [&](ConstraintMaker& m) {
        m.width().height().equalTo(20);
        m.right().equalTo(constraints::of(navCustomView()).right()).offset(-15);
        m.centerY().equalTo(constraints::of(navCustomView()->popBtn()).centerY());
    });
}

// Places the content but doesn't ask for the detail; that takes a separate call to the view's
// loadDetail.
void EXSendOutRedPacketDetailVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    setTitle(detailText("redpacket_received_detail"), nullptr, nullptr);
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& m) { m.edges().equalTo(contentView()); });
}

// Copies four fields of the last applied detail into a new poster entity, with url becoming
// shareUrl; the rest keep their defaults. The picture is configured before it is shown and shared
// from this screen.
void EXSendOutRedPacketDetailVC::clickShareBtn() {
    const auto& d = mainView()->entity;
    EXCreateRedPacketEntity poster;
    poster.shareUrl = d.url;
    poster.nickName = d.nickName;
    poster.coinSymbol = d.coinSymbol;
    poster.background = d.background;
    auto view = EXView::create<EXRedPacketDetailView>();
    view->entity = poster;
    view->redPackView->configure(poster);
    view->showAndShare(shared_from_this());
}

}  // namespace Tradehall
