/*
 * Builds a confirmation alert in code: a title, a message, a check box and two buttons side by
 * side. create() makes and wires the view, configure() fills in its texts, and the check box's
 * callback switches the positive button on and off. A tap on either button goes to its action
 * method, which reports through alertCallback and then dismisses the alert through KeelbaseAlert.
 * Showing the alert is left to the caller.
 */
#include "tradehall/otc/EXReconfirmAlertView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

// setup() runs after make_shared because shared_from_this() needs an owning pointer first. A view
// made without create() has null subviews, which configure() would dereference.
std::shared_ptr<EXReconfirmAlertView> EXReconfirmAlertView::create() {
    auto view = std::make_shared<EXReconfirmAlertView>();
    view->setup();
    return view;
}

void EXReconfirmAlertView::setup() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    layer()->setCornerRadius(8);
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    messageLabel = platform::UILabel::create();
    messageLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    messageLabel->setTextColor(Keelbase::ThemeState::warning());
    // Zero means no line limit, so a long message wraps and pushes the check box and buttons down.
    messageLabel->setNumberOfLines(0);
    checkCondition = EXCheckBox::create();
    checkCondition->checkLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    positiveBtn = EXButton::create();
    passitiveBtn = EXButton::create();
    for (const auto& b : {positiveBtn, passitiveBtn}) b->clearColors();
    passitiveBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    positiveBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    positiveBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateDisabled);
    // The button starts disabled; the check callback below is what enables it, and unticking the
    // box disables it again.
    positiveBtn->setEnabled(false);
    // The closures are stored in subviews this view owns, so a strong pointer in them would form a
    // cycle and keep the alert alive.
    std::weak_ptr<EXReconfirmAlertView> weak = std::static_pointer_cast<EXReconfirmAlertView>(shared_from_this());
    checkCondition->checkCallback = [weak](bool checked) {
        if (auto self = weak.lock()) self->positiveBtn->setEnabled(checked);
    };
    positiveBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->positveAction();
        },
        platform::UIControlEventTouchUpInside);
    passitiveBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->passtiveAction();
        },
        platform::UIControlEventTouchUpInside);
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             titleLabel, messageLabel, checkCondition, positiveBtn, passitiveBtn})
        addSubview(v);
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(shared_from_this()).offset(24);
        make.left().equalTo(shared_from_this()).offset(20);
        make.right().equalTo(shared_from_this()).offset(-20);
    });
    constraints::makeConstraints(messageLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(12);
        make.left().right().equalTo(titleLabel);
    });
    constraints::makeConstraints(checkCondition, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(messageLabel).bottom()).offset(12);
        make.left().right().equalTo(titleLabel);
        make.height().equalTo(24);
    });
    // This closes the vertical chain from the view's top through title, message and check box to
    // its bottom, which lets the content set the alert's height. Without the bottom pin the height
    // would be undetermined.
    constraints::makeConstraints(passitiveBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(checkCondition).bottom()).offset(16);
        make.left().equalTo(shared_from_this());
        make.height().equalTo(52);
        make.bottom().equalTo(shared_from_this());
    });
    // Equal widths and edges that touch split the row in half: an alert 300 wide gets two buttons
    // of 150.
    constraints::makeConstraints(positiveBtn, [&](ConstraintMaker& make) {
        make.top().bottom().width().equalTo(passitiveBtn);
        make.left().equalTo(constraints::of(passitiveBtn).right());
        make.right().equalTo(shared_from_this());
    });
}

// Writes texts only; the tick and the positive button's enabled state stay as they were.
void EXReconfirmAlertView::configure(const std::string& title, const std::string& message,
                                     const std::string& checkText, const std::string& passiveTitle,
                                     const std::string& positiveTitle) {
    titleLabel->setText(title);
    messageLabel->setText(message);
    checkCondition->checkLabel->setText(checkText);
    // The text was set directly on the box's inner label, so the box itself is asked to redraw.
    checkCondition->setNeedsDisplay();
    passitiveBtn->setTitle(passiveTitle, platform::UIControlStateNormal);
    positiveBtn->setTitle(positiveTitle, platform::UIControlStateNormal);
}

// The callback runs before the dismissal, and without a callback the alert just closes. The check
// box is not consulted here: the disabled button is what holds the tap back, so a direct call
// reports 0 whatever the tick.
void EXReconfirmAlertView::positveAction() {
    if (alertCallback) alertCallback(0);
    Keelbase::KeelbaseAlert::dismiss();
}

// Reachable whether or not the box is ticked, so the user can always back out.
void EXReconfirmAlertView::passtiveAction() {
    if (alertCallback) alertCallback(1);
    Keelbase::KeelbaseAlert::dismiss();
}

}  // namespace Tradehall
