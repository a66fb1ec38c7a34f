/*
 * Runs the count-down behind the get-code link. A tap restarts the timer, resets the count and
 * calls the owner; each tick publishes the seconds left, and the last one stops the timer. The
 * label and the button do not read the count directly: they follow `leftTime` and
 * `countDownStopped`, so every change of state has to go through those two.
 */
#include "tradehall/base/kit/fields/EXCountField.hpp"

#include <tuple>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "libs/rx/UIBindings.hpp"

namespace Tradehall {

using platform::NSLayoutConstraint;

std::shared_ptr<EXCountField> EXCountField::create(const platform::CGRect& frame) {
    return make<EXCountField>(frame);
}

EXCountField::EXCountField(const platform::CGRect& frame)
    : EXCountField(std::make_shared<platform::UILabel>(), frame) {}

// The base is built before the members, so it copies `time` into the config before `timeLabel`
// takes it over by move.
EXCountField::EXCountField(std::shared_ptr<platform::UILabel> time, const platform::CGRect& frame)
    : EXInputField({.inputTop = topMargin, .trailing = {{time, 8, 110}}}, frame),
      timeLabel(std::move(time)),
      tapAction(platform::UIButton::create()) {}

EXCountField::~EXCountField() {
    // No tick may reach a field that is going away.
    disposable.dispose();
}

void EXCountField::onCreate() {
    EXInputField::onCreate();
    // Shares the base's distance object, so owners who show a title can raise it from zero through
    // this name.
    topMarginConsaint = topHeight;
    topMarginConsaint->setConstant(0);
    // The link's whole height takes the tap, over its label.
    tapAction->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(tapAction);
    NSLayoutConstraint::activateConstraints({
        tapAction->leftAnchor().constraintEqualToAnchor(timeLabel->leftAnchor()),
        tapAction->rightAnchor().constraintEqualToAnchor(timeLabel->rightAnchor()),
        tapAction->topAnchor().constraintEqualToAnchor(input_->topAnchor()),
        tapAction->bottomAnchor().constraintEqualToAnchor(input_->bottomAnchor()),
    });
    timeLabel->setTextColor(Keelbase::ThemeLabel::colorHighlight());
    timeLabel->setText(Keelbase::localized("common_action_getCode"));

    std::weak_ptr<EXCountField> weakSelf = std::static_pointer_cast<EXCountField>(shared_from_this());
    tapAction->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weakSelf.lock()) self->tapActionTap();
        },
        platform::UIControlEventTouchUpInside);
    // The relay replays its current value, true at first, so the link starts enabled.
    countDownStopped.bind(rx::ui::isEnabled(tapAction)).disposed(disBag);

    std::weak_ptr<platform::UILabel> weakLabel = timeLabel;
    // Nothing arrives until `leftTime` has sent a value, so the get-code text set above stays
    // until the first tap. From then on a stopped count-down reads as resend.
    rx::combineLatest(leftTime.asObservable(), countDownStopped.asObservable())
        .subscribe([weakLabel](const std::tuple<int, bool>& pair) {
            auto label = weakLabel.lock();
            if (!label) return;
            const auto& [left, stopped] = pair;
            const std::string resend = Keelbase::localized("login_action_resendCode");
            if (stopped) {
                label->setTextColor(Keelbase::ThemeLabel::colorHighlight());
                label->setText(resend);
            } else {
                label->setTextColor(Keelbase::ThemeLabel::colorMedium());
                label->setText(Keelbase::joinedText("(" + std::to_string(left) + "s)", resend));
            }
        })
        .disposed(disBag);
}

void EXCountField::startTimer() {
    // Without this a second start would leave two timers running and the count would drop by two a
    // second. Only the clock restarts here; the count and the disabled link are up to
    // `tapActionTap`.
    disposable.dispose();
    std::weak_ptr<EXCountField> weakSelf = std::static_pointer_cast<EXCountField>(shared_from_this());
    disposable = rx::Observable<int>::interval(1).subscribe([weakSelf](const int&) {
        if (auto self = weakSelf.lock()) self->tick();
    });
}

void EXCountField::tapActionTap() {
    startTimer();
    // Setting the count after starting the timer is fine, since the first tick is a second away.
    // The count is published before the stopped flag; the other way round, a repeat run would
    // briefly pair the old 0 with a running state and show "(0s)".
    countDownSeconds = seconds;
    leftTime.onNext(countDownSeconds);
    countDownStopped.accept(false);
    if (resendCallback) resendCallback();
}

void EXCountField::tick() {
    countDownSeconds -= 1;
    leftTime.onNext(countDownSeconds);
    // With 90 seconds the ticks publish 89 down to 0, and the 90th ends the run. Testing below 1
    // rather than for 0 also stops a run started with zero or less, at its first tick.
    if (countDownSeconds < 1) {
        disposable.dispose();
        countDownStopped.accept(true);
    }
}

}  // namespace Tradehall
