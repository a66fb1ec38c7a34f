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
    : EXBaseField(frame),
      timeLabel(std::make_shared<platform::UILabel>()),
      titleLabel(std::make_shared<platform::UILabel>()),
      tapAction(platform::UIButton::create()),
      input_(platform::UITextField::create()),
      baseLine_(platform::UIView::create()) {}

EXCountField::~EXCountField() {
    // No tick may reach a field that is going away.
    disposable.dispose();
}

const EXTextFieldPresenterPtr& EXCountField::presenter() {
    if (!presenter_) {
        auto self = std::static_pointer_cast<EXCountField>(shared_from_this());
        presenter_ = EXTextFieldPresenter::create(std::weak_ptr<EXTextFieldPresenterProtocol>(self));
    }
    return presenter_;
}

void EXCountField::buildViews() {
    // Title on top; the input with the link on its right; the line under both.
    for (const auto& view :
         std::initializer_list<platform::UIViewPtr>{titleLabel, input_, timeLabel, tapAction, baseLine_}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    topMarginConsaint = input_->topAnchor().constraintEqualToAnchor(topAnchor(), topMargin);
    NSLayoutConstraint::activateConstraints({
        titleLabel->topAnchor().constraintEqualToAnchor(topAnchor()),
        titleLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        titleLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        titleLabel->heightAnchor().constraintEqualToConstant(20),
        topMarginConsaint,
        input_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        input_->heightAnchor().constraintEqualToConstant(40),
        timeLabel->leftAnchor().constraintEqualToAnchor(input_->rightAnchor(), 8),
        timeLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        timeLabel->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()),
        timeLabel->widthAnchor().constraintEqualToConstant(110),
        tapAction->leftAnchor().constraintEqualToAnchor(timeLabel->leftAnchor()),
        tapAction->rightAnchor().constraintEqualToAnchor(timeLabel->rightAnchor()),
        tapAction->topAnchor().constraintEqualToAnchor(input_->topAnchor()),
        tapAction->bottomAnchor().constraintEqualToAnchor(input_->bottomAnchor()),
        baseLine_->topAnchor().constraintEqualToAnchor(input_->bottomAnchor()),
        baseLine_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        baseLine_->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        baseLine_->heightAnchor().constraintEqualToConstant(1),
    });
}

void EXCountField::onCreate() {
    EXBaseField::onCreate();
    buildViews();
    topMarginConsaint->setConstant(0);
    timeLabel->setTextColor(Keelbase::ThemeLabel::colorHighlight());
    timeLabel->setText(Keelbase::localized("common_action_getCode"));
    input_->setDelegate(std::static_pointer_cast<EXCountField>(shared_from_this()));
    presenter()->configWithTextField(input_);

    std::weak_ptr<EXCountField> weakSelf = std::static_pointer_cast<EXCountField>(shared_from_this());
    tapAction->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weakSelf.lock()) self->tapActionTap();
        },
        platform::UIControlEventTouchUpInside);
    countDownStopped.bind(rx::ui::isEnabled(tapAction)).disposed(disBag);

    std::weak_ptr<platform::UILabel> weakLabel = timeLabel;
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
    style->bind(input_, baseLine_, false);
}

void EXCountField::startTimer() {
    disposable.dispose();
    std::weak_ptr<EXCountField> weakSelf = std::static_pointer_cast<EXCountField>(shared_from_this());
    disposable = rx::Observable<int>::interval(1).subscribe([weakSelf](const int&) {
        if (auto self = weakSelf.lock()) self->tick();
    });
}

void EXCountField::tapActionTap() {
    startTimer();
    countDownSeconds = seconds;
    leftTime.onNext(countDownSeconds);
    countDownStopped.accept(false);
    if (resendCallback) resendCallback();
}

void EXCountField::tick() {
    countDownSeconds -= 1;
    leftTime.onNext(countDownSeconds);
    if (countDownSeconds < 1) {
        disposable.dispose();
        countDownStopped.accept(true);
    }
}

void EXCountField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    Keelbase::setPlaceHolderAtt(*input_, text, Keelbase::ThemeLabel::colorDark(), fontSize);
}

}  // namespace Tradehall
