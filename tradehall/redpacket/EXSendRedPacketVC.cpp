/*
 * Builds the screen for sending red packets: a tab bar over two forms, one of them visible, and a
 * menu button leading to the list screens. viewDidLoad creates and wires both forms, then asks for
 * the public information, and applyPublicInfo uses the reply to give each form a first coin. A tab
 * tap travels from the tool view's clickBtn through clickBtnBlock into switchForm. A payment
 * reported by a form runs showPaid, and sharing the poster leads on to openSentDetail. Child views
 * keep weak references to the screen because the screen owns them; the information request holds
 * it strongly.
 */
#include "tradehall/redpacket/EXSendRedPacketVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/redpacket/EXRedPacketDetailView.hpp"
#include "tradehall/redpacket/EXRedPacketRecordLists.hpp"
#include "tradehall/redpacket/EXSendOutRedPacketDetailVC.hpp"
#include "tradehall/redpacket/EXSendRedPacketView.hpp"

namespace Tradehall {

namespace {
// The tags double as tab positions: clickBtn reports the tag minus kLuckTag, so 1000 becomes 0 and
// 1001 becomes 1. The two values have to stay consecutive and in this order, because switchForm
// depends on those results.
constexpr int kLuckTag = 1000;
constexpr int kNormalTag = 1001;
}  // namespace

// Calls shared_from_this, so it has to run when a shared_ptr already owns the view and cannot move
// into a constructor.
void EXSendRedPacketToolView::onCreate() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    const auto make = [this](const char* key, platform::UIFontPtr font, int tag) {
        auto button = platform::UIButton::create();
        button->setTitle(LanguageTools::getString(key), platform::UIControlStateNormal);
        // Both states share one colour and both buttons stay selected, so the active tab is told
        // by its bold title and the line beneath it, not by colour.
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        button->titleLabel()->setFont(std::move(font));
        button->setTag(tag);
        button->setSelected(true);
        // The button is a subview and keeps this handler; a strong pointer here would close a
        // cycle and the view would not be released.
        std::weak_ptr<platform::UIView> weak = shared_from_this();
        button->addTarget(
            [weak](platform::UIControl& control, const platform::UIEvent*) {
                if (auto s = std::static_pointer_cast<EXSendRedPacketToolView>(weak.lock()))
                    s->clickBtn(static_cast<platform::UIButton&>(control));
            },
            platform::UIControlEventTouchUpInside);
        addSubview(button);
        return button;
    };
    spellLuckBtn = make("redpacket_send_random", Keelbase::ThemeFont::HeadBold(), kLuckTag);
    normalBtn = make("redpacket_send_identical", Keelbase::ThemeFont::HeadRegular(), kNormalTag);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeRedPacket::normalRed());
    addSubview(lineV);
    constraints::makeConstraints(spellLuckBtn, [&](constraints::ConstraintMaker& m) {
        m.left().equalTo(constraints::of(shared_from_this()).left()).offset(15);
        m.height().equalTo(22);
        m.bottom().equalTo(constraints::of(shared_from_this()).bottom()).offset(-10);
    });
    constraints::makeConstraints(normalBtn, [&](constraints::ConstraintMaker& m) {
        m.left().equalTo(constraints::of(spellLuckBtn).right()).offset(40);
        m.height().equalTo(22);
        m.bottom().equalTo(constraints::of(shared_from_this()).bottom()).offset(-10);
    });
    // The starting position agrees with two other places: the lucky title is created bold, and
    // normalView() starts hidden. A different first tab means changing all three.
    placeLine(spellLuckBtn);
}

// Rebuilds the constraints instead of adding to them, because the line's centring on the previous
// tab has to go before it can be centred under another one.
void EXSendRedPacketToolView::placeLine(const std::shared_ptr<platform::UIButton>& under) {
    constraints::remakeConstraints(lineV, [&](constraints::ConstraintMaker& m) {
        m.centerX().equalTo(constraints::of(under).centerX());
        m.width().equalTo(20);
        m.height().equalTo(3);
        m.bottom().equalTo(constraints::of(shared_from_this()).bottom());
    });
}

// Moves the bold font to the tapped tab, reports the position, then moves the line. A tap on the
// identical tab has tag 1001, so luck is false, the block receives 1 and the line goes under
// normalBtn.
void EXSendRedPacketToolView::clickBtn(platform::UIButton& sender) {
    const bool luck = sender.tag() == kLuckTag;
    spellLuckBtn->titleLabel()->setFont(luck ? Keelbase::ThemeFont::HeadBold() : Keelbase::ThemeFont::HeadRegular());
    normalBtn->titleLabel()->setFont(luck ? Keelbase::ThemeFont::HeadRegular() : Keelbase::ThemeFont::HeadBold());
    // The bold title is wider: each tab takes its title's new width.
    spellLuckBtn->invalidateIntrinsicContentSize();
    normalBtn->invalidateIntrinsicContentSize();
    if (clickBtnBlock) clickBtnBlock(sender.tag() - kLuckTag);
    placeLine(luck ? spellLuckBtn : normalBtn);
}

// The order is tied to openList: the menu passes on the row's position, so row 0 has to name the
// sent list and row 1 the received one.
EXSendRedPacketVC::EXSendRedPacketVC()
    : arr{LanguageTools::getString("redpacket_sendout_sendPackets"),
          LanguageTools::getString("redpacket_received_received")} {}

// Created on first use and kept. The handler needs shared_from_this, so the first call has to come
// after the screen is owned by a shared_ptr, not from its constructor.
const std::shared_ptr<platform::UIButton>& EXSendRedPacketVC::rightBtn() {
    if (!rightBtn_) {
        rightBtn_ = platform::UIButton::create();
        rightBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("menu"), platform::UIControlStateNormal);
        // The icon is laid out at 16 by 4 points, too small to hit reliably; 10 more on each side
        // gives a touch area of 36 by 24.
        Keelbase::setEnlargeEdgeWithTop(*rightBtn_, 10, 10, 10, 10);
        std::weak_ptr<EXSendRedPacketVC> weak = std::static_pointer_cast<EXSendRedPacketVC>(shared_from_this());
        rightBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto s = weak.lock()) s->clickRightBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return rightBtn_;
}

void EXSendRedPacketVC::setNavCustomV() {
    navCustomView()->addSubview(rightBtn());
    constraints::makeConstraints(rightBtn(), [&](constraints::ConstraintMaker& m) {
        m.width().equalTo(16);
        m.height().equalTo(4);
        m.right().equalTo(constraints::of(navCustomView()).right()).offset(-15);
        m.centerY().equalTo(constraints::of(navCustomView()->popBtn()).centerY());
    });
}

void EXSendRedPacketVC::clickRightBtn() {
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXSendRedPacketVC> weak = std::static_pointer_cast<EXSendRedPacketVC>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        if (auto s = weak.lock()) s->openList(index);
    };
    sheet->showOptions(std::nullopt, arr, -1);
    EXAlert::showSheet(sheet, true, true, false);
}

// Each call makes a new list screen and replaces the stored one. Since the sent list asks for 1
// and the received list for 0, going back and forth pushes further screens on the stack instead of
// returning to an earlier one.
void EXSendRedPacketVC::openList(int index) {
    std::weak_ptr<EXSendRedPacketVC> weak = std::static_pointer_cast<EXSendRedPacketVC>(shared_from_this());
    std::shared_ptr<platform::UIViewController> list;
    if (index == 0) {
        sendVC = EXSendOutRedPacketListVC::create();
        // The screen holds the list through sendVC and the list holds this block, so the way back
        // to the screen has to be weak.
        sendVC->clickPushBlock = [weak] {
            if (auto s = weak.lock()) s->openList(1);
        };
        list = sendVC;
    } else if (index == 1) {
        receivedVC = EXReceivedRedPacketListVC::create();
        receivedVC->clickPushBlock = [weak] {
            if (auto s = weak.lock()) s->openList(0);
        };
        list = receivedVC;
    }
    // An index other than 0 or 1 ends here without opening a screen.
    if (!list) return;
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}

// A null entity becomes an empty one, so entity_ can be read without a check, as applyPublicInfo
// does. Both forms receive the same object. Handing it over does not redraw them; that happens
// when a coin is set.
void EXSendRedPacketVC::setEntity(std::shared_ptr<EXRedPakcetPublicInfoEntity> entity) {
    entity_ = entity ? std::move(entity) : std::make_shared<EXRedPakcetPublicInfoEntity>();
    spellLuckView()->setPublicInfo(entity_);
    normalView()->setPublicInfo(entity_);
}

const std::shared_ptr<EXSendRedPacketToolView>& EXSendRedPacketVC::toolView() {
    if (!toolView_) {
        toolView_ = EXView::create<EXSendRedPacketToolView>();
        std::weak_ptr<EXSendRedPacketVC> weak = std::static_pointer_cast<EXSendRedPacketVC>(shared_from_this());
        toolView_->clickBtnBlock = [weak](int index) {
            if (auto s = weak.lock()) s->switchForm(index);
        };
    }
    return toolView_;
}

const std::shared_ptr<EXSendRedPacketView>& EXSendRedPacketVC::spellLuckView() {
    if (!spellLuckView_) {
        spellLuckView_ = EXView::create<EXSendRedPacketView>();
        // A new form starts as the identical kind, so the type has to be set before applyType,
        // which copies it to the model and arranges the fields by it.
        spellLuckView_->type = EXSendRedPacketType::spellLuck;
        spellLuckView_->applyType();
    }
    return spellLuckView_;
}

const std::shared_ptr<EXSendRedPacketView>& EXSendRedPacketVC::normalView() {
    if (!normalView_) {
        normalView_ = EXView::create<EXSendRedPacketView>();
        normalView_->type = EXSendRedPacketType::normal;
        normalView_->applyType();
        // Both forms fill the same area, so this one stays hidden until its tab is tapped.
        normalView_->setHidden(true);
    }
    return normalView_;
}

void EXSendRedPacketVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // The getters create the views here. They have to be in contentView before the constraints
    // below can relate them to it and to each other.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{toolView(), spellLuckView(), normalView()})
        contentView()->addSubview(v);
    constraints::makeConstraints(toolView(), [&](constraints::ConstraintMaker& m) {
        m.left().right().top().equalTo(contentView());
        m.height().equalTo(44);
    });
    for (const auto& form : {spellLuckView(), normalView()}) {
        constraints::makeConstraints(form, [&](constraints::ConstraintMaker& m) {
            m.top().equalTo(constraints::of(toolView()).bottom());
            m.left().right().bottom().equalTo(contentView());
        });
        std::weak_ptr<EXSendRedPacketVC> weak = std::static_pointer_cast<EXSendRedPacketVC>(shared_from_this());
        form->onPaid = [weak](const EXCreateRedPacketEntity& created, const std::string& sn) {
            if (auto s = weak.lock()) s->showPaid(created, sn);
        };
    }
    setEntity(entity_);
    // The reply keeps the screen until it has been applied.
    auto self = std::static_pointer_cast<EXSendRedPacketVC>(shared_from_this());
    EXRedPakcetPublicInfo::shared().requestPublicInfo([self] { self->applyPublicInfo(); });
}

// The two kinds have separate flags, so the forms may start with different coins. If the first
// coin has only generalStatus "1" and the second only randomStatus "1", the identical form takes
// the first and the lucky form the second. A form with no matching coin keeps the one it had.
void EXSendRedPacketVC::applyPublicInfo() {
    setEntity(EXRedPakcetPublicInfo::shared().entity);
    for (const auto& coin : entity_->symbolList)
        if (coin->randomStatus == "1") {
            spellLuckView()->setCoinEntity(coin);
            break;
        }
    for (const auto& coin : entity_->symbolList)
        if (coin->generalStatus == "1") {
            normalView()->setCoinEntity(coin);
            break;
        }
}

// Besides swapping the forms, this looks up both coins again in the shared information. A payment
// in one form lowers the balance there, and setting the coin again makes the other form redraw
// with it.
void EXSendRedPacketVC::switchForm(int index) {
    const auto& holder = EXRedPakcetPublicInfo::shared();
    spellLuckView()->setHidden(index == 1);
    spellLuckView()->setCoinEntity(holder.entryFor(spellLuckView()->coinEntity()->coinSymbol));
    // Derived from the lucky form's state rather than from index, so exactly one form is visible
    // whatever index comes in.
    normalView()->setHidden(!spellLuckView()->isHidden());
    normalView()->setCoinEntity(holder.entryFor(normalView()->coinEntity()->coinSymbol));
}

void EXSendRedPacketVC::showPaid(const EXCreateRedPacketEntity& created, const std::string& packetSn) {
    EXAlert::showSuccess(LanguageTools::getString("redpacket_send_paid"));
    auto poster = EXView::create<EXRedPacketDetailView>();
    poster->entity = created;
    poster->redPackView->configure(created);
    std::weak_ptr<EXSendRedPacketVC> weak = std::static_pointer_cast<EXSendRedPacketVC>(shared_from_this());
    // The serial is captured by value: packetSn is a reference, and sharing can finish long after
    // this call has returned.
    poster->shareSuccessBlock = [weak, packetSn] {
        if (auto s = weak.lock()) s->openSentDetail(packetSn);
    };
    poster->showAndShare(shared_from_this());
}

void EXSendRedPacketVC::openSentDetail(const std::string& packetSn) {
    auto detail = EXSendOutRedPacketDetailVC::create();
    // The serial has to be in place before loadDetail, which takes no argument and so cannot be
    // told which packet is meant.
    detail->mainView()->packetSn = packetSn;
    detail->mainView()->loadDetail();
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

}  // namespace Tradehall
