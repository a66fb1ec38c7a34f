/*
 * Lays out a centred alert in code, registers that layout as if it were a nib, and shapes the
 * result into a dialog with one or two buttons. create() is the way in: onCreate styles the views
 * that buildLayout has made, and one of the two config calls then fills them. configAlert removes
 * views for good, so an instance can't be turned back into a two-button alert. Both buttons end in
 * report(), which closes the alert and passes on the button's index later.
 */
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

constexpr double kButtonGap = 11;
constexpr double kSideInset = 20;

// The layout of the alert: icon badge, then title, message and button rows
// in a vertical stack, so a hidden row takes no room.
std::shared_ptr<platform::UIView> buildLayout(NibBaseView& owner) {
    // The cast is unchecked. It holds because create() registers this function under the
    // EXNormalAlert name and builds an EXNormalAlert with it.
    auto& alert = static_cast<EXNormalAlert&>(owner);
    auto content = platform::UIView::create(platform::CGRect{});
    auto stack = std::make_shared<platform::UIStackView>(platform::CGRect{});
    stack->setAxis(platform::UILayoutConstraintAxis::vertical);
    stack->setDistribution(platform::UIStackViewDistribution::fill);
    stack->setAlignment(platform::UIStackViewAlignment::fill);
    content->addSubview(stack);
    constraints::makeConstraints(stack, [&](ConstraintMaker& make) { make.edges().equalTo(content); });

    alert.alertIconBg = platform::UIView::create(platform::CGRect{});
    alert.alertIcon = std::make_shared<platform::UIImageView>(platform::CGRect{});
    alert.alertIconBg->addSubview(alert.alertIcon);
    alert.titleView = platform::UIView::create(platform::CGRect{});
    alert.messageView = platform::UIView::create(platform::CGRect{});
    alert.btnView = platform::UIView::create(platform::CGRect{});
    // The order of this list is the order of the rows from top to bottom.
    for (const auto& row : {alert.alertIconBg, alert.titleView, alert.messageView, alert.btnView})
        stack->addArrangedSubview(row);
    constraints::makeConstraints(alert.alertIcon, [&](ConstraintMaker& make) {
        make.size().equalTo(platform::CGSize{48, 48});
        make.centerX().equalTo(alert.alertIconBg);
        make.top().equalTo(alert.alertIconBg).offset(24);
        // Just under required priority, so it can give way when the stack squeezes the hidden
        // badge to no height. As a required constraint it would insist on 24 + 48 = 72 points and
        // conflict.
        make.bottom().equalTo(alert.alertIconBg).priority(999);
    });

    alert.titleLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    alert.titleLabel->setNumberOfLines(0);
    alert.titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    alert.titleView->addSubview(alert.titleLabel);
    constraints::makeConstraints(alert.titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(alert.titleView).offset(24);
        make.left().equalTo(alert.titleView).offset(kSideInset);
        make.right().equalTo(alert.titleView).offset(-kSideInset);
        make.bottom().equalTo(alert.titleView);
    });

    alert.msgLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    alert.msgLabel->setNumberOfLines(0);
    alert.messageView->addSubview(alert.msgLabel);
    constraints::makeConstraints(alert.msgLabel, [&](ConstraintMaker& make) {
        // The gap above the text belongs to the row itself, so hiding messageView takes these 12
        // points away as well.
        make.top().equalTo(alert.messageView).offset(12);
        make.left().equalTo(alert.messageView).offset(kSideInset);
        make.right().equalTo(alert.messageView).offset(-kSideInset);
        make.bottom().equalTo(alert.messageView);
    });

    alert.passiveBtn = std::make_shared<platform::UIButton>(platform::CGRect{});
    alert.positiveBtn = std::make_shared<platform::UIButton>(platform::CGRect{});
    alert.btnView->addSubview(alert.passiveBtn);
    alert.btnView->addSubview(alert.positiveBtn);
    // The row's 88 points are 24 above the buttons, 40 for the buttons and 24 below them. The
    // constraint is kept in btnHeight so that the height can be changed from outside.
    alert.btnHeight = constraints::makeConstraints(alert.btnView, [&](ConstraintMaker& make) {
                          make.height().equalTo(88).priority(999);
                      }).front();
    alert.btnView->setTranslatesAutoresizingMaskIntoConstraints(true);
    constraints::makeConstraints(alert.passiveBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(alert.btnView).offset(24);
        make.left().equalTo(alert.btnView).offset(kSideInset);
        make.height().equalTo(40);
    });
    constraints::makeConstraints(alert.positiveBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(alert.btnView).offset(24);
        make.left().equalTo(constraints::of(alert.passiveBtn).right()).offset(kButtonGap);
        make.right().equalTo(alert.btnView).offset(-kSideInset);
        // Equal widths make the two buttons share what the insets and the gap leave: in an alert
        // 311 points wide, (311 - 20 - 11 - 20) / 2 = 130 each.
        make.width().equalTo(alert.passiveBtn);
        make.height().equalTo(40);
    });

    // The alert owns its buttons and the buttons own these handlers, so a strong pointer here
    // would form a cycle and the alert would never be freed.
    std::weak_ptr<platform::UIView> weak = alert.shared_from_this();
    alert.positiveBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<EXNormalAlert>(weak.lock())) self->positveAction();
        },
        platform::UIControlEventTouchUpInside);
    alert.passiveBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<EXNormalAlert>(weak.lock())) self->passtiveAction();
        },
        platform::UIControlEventTouchUpInside);
    return content;
}

// titleKey names the theme colour of the title, not its words; those come from the config calls.
void styleButton(platform::UIButton& button, std::string_view titleKey, const Keelbase::ThemeColor& background) {
    Keelbase::setTitleC(button, titleKey);
    button.setBackgroundColor(background);
    Keelbase::setCorneradius(button, 4);
}

}  // namespace

std::shared_ptr<EXNormalAlert> EXNormalAlert::create() {
    // The layout is registered on the first call and found again on later ones.
    if (!NibBaseView::hasNib("EXNormalAlert")) NibBaseView::registerNib("EXNormalAlert", buildLayout);
    return NibBaseView::create<EXNormalAlert>();
}

EXNormalAlert::EXNormalAlert(const platform::CGRect& frame) : NibBaseView(frame) {}

void EXNormalAlert::onCreate() {
    // The badge starts hidden and takes no room in the stack. A caller who wants it sets an image
    // on alertIcon and unhides alertIconBg.
    alertIconBg->setHidden(true);
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    Keelbase::headBold(*titleLabel);
    Keelbase::setThemeTxtColor(*titleLabel, "text1");
    msgLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    Keelbase::setThemeTxtColor(*msgLabel, "text2");
    styleButton(*passiveBtn, "text2", Keelbase::ThemeView::card2());
    styleButton(*positiveBtn, "bText4", Keelbase::UIColorEx(Keelbase::UIColorEx::global).main1());
}

void EXNormalAlert::setMessage(const std::string& message, double lineSpacing) {
    if (message.empty()) {
        // Hides the whole row, not just the label. No method here shows it again.
        messageView->setHidden(true);
        return;
    }
    // Font and colour are read back from the label, so onCreate has to have set them before a
    // message is given.
    msgLabel->setAttributedText(Keelbase::lineSpacingString(message, msgLabel->font(), msgLabel->textColor(),
                                                            lineSpacing, platform::NSTextAlignment::left));
}

void EXNormalAlert::configAlert(const std::optional<std::string>& title, const std::string& message,
                                const std::string& buttonTitle, double lineSpacing) {
    // Having no superview is also the sign by which accessibilityPerformEscape recognises an alert
    // with one button, so hiding the button instead would not be enough.
    passiveBtn->removeFromSuperview();
    // The constraints from buildLayout tie this button to the right edge and the width of
    // passiveBtn, which has just left the view. They are rebuilt against btnView alone.
    constraints::remakeConstraints(positiveBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(btnView).offset(24);
        make.left().equalTo(btnView).offset(kSideInset);
        make.right().equalTo(btnView).offset(-kSideInset);
        make.height().equalTo(40);
    });
    // A missing title and an empty one are treated alike.
    if (title && !title->empty()) {
        titleLabel->setText(*title);
    } else {
        constraints::removeConstraints(titleLabel);
        titleLabel->removeFromSuperview();
        // titleView stays in the stack as a spacer. With the badge hidden, the message then starts
        // 20 + 12 = 32 points below the top of the alert.
        constraints::remakeConstraints(titleView, [&](ConstraintMaker& make) { make.height().equalTo(20); });
    }
    setMessage(message, lineSpacing);
    positiveBtn->setTitle(buttonTitle, platform::UIControlStateNormal);
}

void EXNormalAlert::configTwoButtons(const std::optional<std::string>& title, const std::string& message,
                                     const std::string& passiveTitle, const std::string& positiveTitle) {
    // Without a title the empty label stays in place, and its offset still holds 24 points open
    // above the message row.
    if (title && !title->empty()) titleLabel->setText(*title);
    setMessage(message, 2);
    passiveBtn->setTitle(passiveTitle, platform::UIControlStateNormal);
    positiveBtn->setTitle(positiveTitle, platform::UIControlStateNormal);
}

void EXNormalAlert::report(int index) {
    // The strong pointer keeps the alert alive through the delay, even when the presenter lets go
    // of it at once. alertCallback is looked up when the delay ends, so the value it has then is
    // the one that counts.
    auto self = std::static_pointer_cast<EXNormalAlert>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(kCallbackDelay, [self, index] {
        if (self->alertCallback) self->alertCallback(index);
    });
    Keelbase::KeelbaseAlert::dismiss();
}

void EXNormalAlert::positveAction() {
    report(0);
}

void EXNormalAlert::passtiveAction() {
    report(1);
}

bool EXNormalAlert::accessibilityPerformEscape() {
    // A note with only its confirm is closed, as a person closes a note; what
    // its confirm would start is left for the button.
    if (!passiveBtn->superview()) {
        // Goes straight to the presenter and not through report(), so alertCallback is not run.
        Keelbase::KeelbaseAlert::dismiss();
        return true;
    }
    // Takes the same path as a tap on the button, so the callback receives 1.
    passtiveAction();
    return true;
}

void EXNormalAlert::layoutSubviews() {
    NibBaseView::layoutSubviews();
    layer()->setCornerRadius(12);
    // Without masking, the subviews' backgrounds would show square corners over the rounded ones.
    layer()->setMasksToBounds(true);
}

}  // namespace Tradehall
