/*
 * Builds and drives two alert cards, and shows a liquidation notice in a third card that comes
 * from the kit. For the nib-based card, a loader function is registered in the framework bundle,
 * run to create the parts, and followed by styling; a configure call then fills in texts and
 * adjusts the stored constraints. Taps reach the alert through weak handlers, and a common helper
 * closes the card and reports an index to the callback. The code-built card makes its buttons on
 * first use and takes its rows from a helper object. Weakly held parts are owned elsewhere and are
 * tested before use.
 */
#include "swap/ui/EXSNormalAlert.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/CALayer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSCardRows.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// Seconds between closing the card and calling back; the nib-based alert waits twice as long as
// the code-built one.
constexpr double kAlertReportDelay = 0.4;
constexpr double kNewAlertReportDelay = 0.2;
constexpr platform::CGFloat kAlertInset = 20;
// How far the liquidation card stands from the screen edges.
constexpr double kNoticeOffset = 20;

// Returns the first layout constraint behind the made lines, or null if there is none. Callers
// make the constraint they want to keep in a call of its own, since in a longer set the first
// could be a different one.
platform::NSLayoutConstraintPtr firstMade(const std::vector<constraints::ConstraintPtr>& made) {
    for (const auto& line : made)
        if (!line->layoutConstraints().empty()) return line->layoutConstraints().front();
    return nullptr;
}

// The framework's interface file of the alert: a stack of a title row, a
// message row and a button row.
void registerNormalAlertFile() {
    // Each run's framework bundle learns the file on first use.
    auto& bundle = EXSNibBaseView::frameworkBundle();
    // One registration per bundle is enough: the loader captures nothing and fills whichever alert
    // is passed in as owner.
    if (bundle.hasNib("EXSNormalAlert")) return;
    bundle.registerNib("EXSNormalAlert", [](platform::UIView& owner) {
        // The cast is unchecked, so this file may only be loaded for an `EXSNormalAlert`; loading
        // by class name keeps the two matched.
        auto& alert = static_cast<EXSNormalAlert&>(owner);
        auto root = platform::UIView::create();
        auto stack = platform::UIStackView::create();
        stack->setAxis(platform::UILayoutConstraintAxis::vertical);
        root->addSubview(stack);
        of(stack).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().bottom().equalTo(root);
            make.top().equalTo(root).offset(kAlertInset);
        });

        alert.titleView = platform::UIView::create();
        alert.titleLabel = platform::UILabel::create();
        alert.titleView->addSubview(alert.titleLabel);
        of(alert.titleLabel).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalTo(alert.titleView).inset(kAlertInset);
            make.top().bottom().equalTo(alert.titleView);
        });
        // Kept so that the configure calls can collapse the row from 36 to 0. The label is pinned
        // to the row's top and bottom and shrinks with it.
        alert.btnHeight =
            firstMade(of(alert.titleView).makeConstraints([](ConstraintMaker& make) { make.height().equalTo(36); }));

        alert.messageView = platform::UIView::create();
        auto message = platform::UITextView::create();
        alert.messageView->addSubview(message);
        of(message).makeConstraints(
            [&](ConstraintMaker& make) { make.left().right().equalTo(alert.messageView).inset(kAlertInset); });
        // Made apart from the side constraints above, so that the first constraint returned is the
        // top one.
        alert.msgtopConstant = firstMade(of(message).makeConstraints(
            [&](ConstraintMaker& make) { make.top().equalTo(alert.messageView).offset(12); }));
        // The row ends 24 below the text view, so its height follows the text. With a title the
        // card measures 20 + 36 + 12 + text + 24 + 44 + 20, the text height plus 156.
        alert.msgBottomConstant = firstMade(of(alert.messageView).makeConstraints([&](ConstraintMaker& make) {
            make.bottom().equalTo(of(message).bottom()).offset(24);
        }));
        alert.msgLabel = message;

        alert.btnView = platform::UIView::create();
        auto buttons = platform::UIStackView::create();
        buttons->setAxis(platform::UILayoutConstraintAxis::horizontal);
        // Both buttons get the same width: in a 300-point card the row is 260 wide, and less the
        // gap of 12 each button gets 124.
        buttons->setDistribution(platform::UIStackViewDistribution::fillEqually);
        buttons->setSpacing(12);
        alert.passiveBtn = EXSButton::create();
        alert.positiveBtn = EXSButton::create();
        buttons->addArrangedSubview(alert.passiveBtn);
        buttons->addArrangedSubview(alert.positiveBtn);
        // The gap between the buttons, hidden with the secondary one.
        auto margin = platform::UIView::create();
        // A plain subview, not an arranged one, so the stack leaves it out when sharing the width.
        buttons->addSubview(margin);
        of(margin).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(of(alert.passiveBtn).right());
            make.width().equalTo(12);
            make.top().bottom().equalTo(buttons);
        });
        alert.btnView->addSubview(buttons);
        of(buttons).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalTo(alert.btnView).inset(kAlertInset);
            make.top().equalTo(alert.btnView);
            // The row beneath the buttons gives way when the card's rows are
            // fitted a point short of their measure; the buttons keep their height.
            make.bottom().equalTo(alert.btnView).offset(-kAlertInset).priority(999);
            // Required, unlike the bottom above: the button row is normally 44 + 20 = 64 high, and
            // a shortfall comes out of the 20.
            make.height().equalTo(44);
        });
        alert.marginView = margin;
        alert.btnContainer = buttons;

        // The rows size themselves by their constraints, so their places are
        // constraints too: the stack sets frames only for rows laid out by
        // frame, and a row laid out by constraints would stand at the corner.
        for (const auto& row : {alert.titleView, alert.messageView, alert.btnView}) stack->addSubview(row);
        // The three rows are chained from top to bottom, with both ends tied to the stack, so
        // together they decide the card's height. A break in the chain would leave that height
        // undetermined.
        of(alert.titleView).makeConstraints([&](ConstraintMaker& make) { make.left().right().top().equalTo(stack); });
        of(alert.messageView).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalTo(stack);
            make.top().equalTo(of(alert.titleView).bottom());
        });
        of(alert.btnView).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().bottom().equalTo(stack);
            make.top().equalTo(of(alert.messageView).bottom());
        });
        alert.container = stack;

        // Needs a `shared_ptr` to own the alert already, which holds because the base's `create`
        // loads the file after `make_shared`. The handlers capture it weakly: the alert owns the
        // buttons, so a strong capture would form a cycle and the alert would never be freed.
        std::weak_ptr<EXSNormalAlert> weak = std::static_pointer_cast<EXSNormalAlert>(alert.shared_from_this());
        alert.positiveBtn->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->positveAction(static_cast<EXSButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        alert.passiveBtn->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->passtiveAction(static_cast<EXSButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        return root;
    });
}

}  // namespace

// Registers the loader first, because the base's `create` loads the file at once; if it were
// missing then, the parts would stay null and the styling would be skipped.
std::shared_ptr<EXSNormalAlert> EXSNormalAlert::create(const platform::CGRect& frame) {
    registerNormalAlertFile();
    return EXSNibBaseView::create<EXSNormalAlert>(frame);
}

// Styles the parts the loader has just assigned. The title and both buttons are used without null
// checks, which works because the base calls this only after a successful load.
void EXSNormalAlert::onCreate() {
    const auto card = Keelbase::ThemeView::alertBg();
    setBackgroundColor(card);
    for (const auto& view :
         {subviews().empty() ? nullptr : subviews().front(), titleView, messageView, btnView, marginView.lock()})
        if (view) view->setBackgroundColor(card);
    if (auto stack = container.lock()) stack->setBackgroundColor(card);
    if (auto buttons = btnContainer.lock()) buttons->setBackgroundColor(card);
    Keelbase::headBold(*titleLabel);
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    if (auto message = msgLabel.lock()) {
        message->setTextColor(Keelbase::ThemeLabel::colorMedium());
        // With scrolling off, the text view takes the full height of its content in layout, which
        // the card's height depends on.
        message->setScrollEnabled(false);
        message->setBackgroundColor(card);
        message->setEditable(false);
        message->setSelectable(false);
    }
    passiveBtn->clearColors();
    positiveBtn->clearColors();
    passiveBtn->layer()->setBorderWidth(0.5);
    passiveBtn->layer()->setBorderColor(Keelbase::ThemeLabel::colorHighlight());
    passiveBtn->layer()->setCornerRadius(4);
    passiveBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    // The brand face with the theme's text on it: white reads at 1.8:1 there.
    positiveBtn->setBackgroundColor(Keelbase::ThemeBtn::highlight());
    positiveBtn->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    positiveBtn->layer()->setCornerRadius(4);
    positiveBtn->setClipsToBounds(true);
}

void EXSNormalAlert::layoutSubviews() {
    EXSNibBaseView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerAllCorners, 12);
}

// Fills the one-button form by changing the loaded parts in place, so it must run after `create`.
// Without a title the card measures 20 + 0 + 0 + text + 32 + 44 + 20, the text height plus 116.
void EXSNormalAlert::configSigleAlert(const std::optional<std::string>& title, const std::string& message,
                                      const std::string& sigleBtnTitle, std::optional<platform::CGFloat> lineHeight) {
    // A hidden arranged view drops out of the stack's layout, so the main button takes the full
    // width.
    passiveBtn->setHidden(true);
    if (title && !title->empty()) {
        btnHeight->setConstant(36);
        titleLabel->setText(*title);
    } else {
        titleView->setHidden(true);
        btnHeight->setConstant(0);
    }
    if (auto margin = marginView.lock()) margin->setHidden(true);
    if (auto label = msgLabel.lock()) {
        // The attributed text copies the label's present font and colour, so the colour set in
        // `onCreate` has to be in place first. This path also fixes left alignment.
        if (lineHeight)
            label->setAttributedText(Keelbase::lineSpacingString(message, label->font(), label->textColor(),
                                                                 *lineHeight, platform::NSTextAlignment::left));
        else
            label->setText(message);
    }
    // Replaces the loader's margins of 12 above and 24 below the text.
    if (auto top = msgtopConstant.lock()) top->setConstant(0);
    if (auto bottom = msgBottomConstant.lock()) bottom->setConstant(32);
    positiveBtn->setTitle(sigleBtnTitle, platform::UIControlStateNormal);
}

// Fills the two-button form; an empty message or secondary title hides that part. When there is a
// message, the loader's margins of 12 and 24 are left as they are.
void EXSNormalAlert::configAlert(const std::optional<std::string>& title, const std::string& message,
                                 const std::string& passiveBtnTitle, const std::string& positiveBtnTitle) {
    if (title && !title->empty()) {
        btnHeight->setConstant(36);
        titleLabel->setText(*title);
    } else {
        // The row stays in the chain at zero height, so the message row still has something to
        // hang from.
        btnHeight->setConstant(0);
    }
    if (message.empty()) {
        messageView->setHidden(true);
        // A hidden row takes no room: its text and margins go to nothing.
        if (auto top = msgtopConstant.lock()) top->setConstant(0);
        if (auto bottom = msgBottomConstant.lock()) bottom->setConstant(0);
    }
    if (passiveBtnTitle.empty()) {
        passiveBtn->setHidden(true);
        if (auto margin = marginView.lock()) margin->setHidden(true);
    }
    if (auto label = msgLabel.lock()) label->setText(message);
    passiveBtn->setTitle(passiveBtnTitle, platform::UIControlStateNormal);
    positiveBtn->setTitle(positiveBtnTitle, platform::UIControlStateNormal);
}

// Both buttons end here and share one delay and one callback; only the index differs.
void EXSNormalAlert::report(int index) {
    closeThenReport(alertCallback, index, kAlertReportDelay);
}

void EXSNormalAlert::positveAction(EXSButton&) {
    report(0);
}

void EXSNormalAlert::passtiveAction(EXSButton&) {
    report(1);
}

// ----- The code-built variant -----

const std::shared_ptr<platform::UIStackView>& EXNormalNewAlert::container() {
    return rows_.container;
}

const std::shared_ptr<platform::UIView>& EXNormalNewAlert::titleContainer() {
    return rows_.titleContainer;
}

const std::shared_ptr<platform::UIView>& EXNormalNewAlert::contentContainer() {
    return rows_.contentContainer;
}

const std::shared_ptr<platform::UILabel>& EXNormalNewAlert::titleLabel() {
    return rows_.titleLabel;
}

const std::shared_ptr<platform::UILabel>& EXNormalNewAlert::contentLabel() {
    return rows_.contentLabel;
}

const std::shared_ptr<platform::UIView>& EXNormalNewAlert::bottomContainer() {
    return rows_.bottomContainer;
}

// Built on the first call and kept, so later calls return the same button and the tap handler is
// added once. A `shared_ptr` must own the alert by the first call, since `shared_from_this` throws
// otherwise.
const std::shared_ptr<EXSButton>& EXNormalNewAlert::cancelbtn() {
    if (!cancelbtn_) {
        cancelbtn_ = EXSButton::create();
        cancelbtn_->setTranslatesAutoresizingMaskIntoConstraints(false);
        cancelbtn_->layer()->setCornerRadius(4);
        cancelbtn_->clearColors();
        cancelbtn_->setBackgroundColor(Keelbase::ThemeView::card2());
        cancelbtn_->setTitle(std::string(), platform::UIControlStateNormal);
        cancelbtn_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
        cancelbtn_->layer()->setBorderWidth(1);
        cancelbtn_->layer()->setBorderColor(Keelbase::ThemeBtn::highlight());
        cancelbtn_->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
        std::weak_ptr<EXNormalNewAlert> weak = std::static_pointer_cast<EXNormalNewAlert>(shared_from_this());
        cancelbtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->cancel();
            },
            platform::UIControlEventTouchUpInside);
    }
    return cancelbtn_;
}

// Built lazily like `cancelbtn`, with the same need for an owning `shared_ptr`.
const std::shared_ptr<EXSButton>& EXNormalNewAlert::surebtn() {
    if (!surebtn_) {
        surebtn_ = EXSButton::create();
        surebtn_->setTranslatesAutoresizingMaskIntoConstraints(false);
        surebtn_->layer()->setCornerRadius(4);
        surebtn_->setBackgroundColor(Keelbase::ThemeView::bg());
        surebtn_->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
        surebtn_->setTitle(std::string(), platform::UIControlStateNormal);
        surebtn_->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
        std::weak_ptr<EXNormalNewAlert> weak = std::static_pointer_cast<EXNormalNewAlert>(shared_from_this());
        surebtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->sure();
            },
            platform::UIControlEventTouchUpInside);
    }
    return surebtn_;
}

// Asking for the two buttons builds them if that has not happened yet, so this must not run from a
// constructor.
void EXNormalNewAlert::setupView() {
    rows_.place(*this, {.stack = Keelbase::ThemeView::alertBg(),
                        .titleFont = Keelbase::ThemeFont::HeadBold(),
                        .titleColour = Keelbase::ThemeLabel::colorLite(),
                        .contentFont = Keelbase::ThemeFont::BodyRegular(),
                        .contentColour = Keelbase::ThemeLabel::colorMedium()});
    contentContainer()->addSubview(contentLabel());
    bottomContainer()->addSubview(cancelbtn());
    bottomContainer()->addSubview(surebtn());
}

void EXNormalNewAlert::layoutSubviews() {
    EXSwapView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerAllCorners, 12);
}

// `alertCallback` is not called, so the caller gets no signal, unlike the nib-based alert, whose
// secondary button reports 1.
void EXNormalNewAlert::cancel() {
    EXAlert::dismiss();
}

void EXNormalNewAlert::sure() {
    closeThenReport(alertCallback, 0, kNewAlertReportDelay);
}

void EXSNormalAlert::alertShow(const EXContractOrderModel& model, EXSwapMarketOrderType /*detailType*/) {
    using Keelbase::BtnStyle;
    const auto message = model.getNewliqPositionMsg();
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    // The button callback is empty, so neither choice leads to further action from here.
    alert->configAlert(nullptr, EXLanguageTools::getString("cp_extra_text80"), message, true, texts.cancelTitle,
                       texts.confirmTitle, texts.alertOnlyBtnTitle, BtnStyle::cancel, BtnStyle::sure,
                       Keelbase::BottomBtnLayoutStyle::horizontal, true, [](Keelbase::BottomBtnType) {});
    EXAlert::showAlert(alert, kNoticeOffset, false);
}

}  // namespace Swap
