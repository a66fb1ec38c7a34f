/*
 * Draws the two-button footer with its countdown, the title and value rows, and the warning text
 * of an OTC order. Each one-second tick lowers countDownSeconds and publishes it through leftTime,
 * and the subscription made in setup turns that into the left button's title. At zero the interval
 * ends and countDownStopped is signalled. countDownSeconds must be set before startCountDown,
 * which only reads it. In a row, the model's actionType decides the icon, the space kept for it
 * and what a tap does.
 */
#include "tradehall/otc/EXCountDownBtnFooter.hpp"

#include <algorithm>

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/Observable.hpp"
#include "libs/rx/UIBindings.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

// The form follows the size: 3725 gives "1:02:05", 125 gives "2'5''" and 45 gives "45s ", each
// followed by the localized note. Negative input counts as 0. Only the hour form pads with zeros.
std::string otcCountDownText(std::int64_t seconds) {
    const auto n = std::max<std::int64_t>(0, seconds);
    const auto h = n / 3600, m = (n % 3600) / 60, s = n % 60;
    std::string text;
    if (h > 0) {
        const auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        text = std::to_string(h) + ":" + two(m) + ":" + two(s);
    } else if (m < 1) {
        text = std::to_string(s) + "s ";
    } else {
        text = std::to_string(m) + "'" + std::to_string(s) + "''";
    }
    return text + LanguageTools::getString("oct_action_autoCancelDesc");
}

std::shared_ptr<EXCountDownBtnFooter> EXCountDownBtnFooter::create() {
    auto footer = std::make_shared<EXCountDownBtnFooter>();
    footer->setup();
    return footer;
}

void EXCountDownBtnFooter::setup() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    leftBtn = EXButton::create();
    leftBtn->setColor(Keelbase::ThemeView::bgTab());
    leftBtn->updateBackgroundImages();
    leftBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    rightBtn = EXButton::create();
    // The footer's own throttle keeps the last tap of each second; the button's would drop it.
    leftBtn->interval = 0;
    rightBtn->interval = 0;
    addSubview(leftBtn);
    addSubview(rightBtn);
    std::weak_ptr<EXCountDownBtnFooter> weak = std::static_pointer_cast<EXCountDownBtnFooter>(shared_from_this());
    // Every value published through leftTime overwrites the left title, including one given
    // earlier to setTitles. The footer owns the relay and the buttons, so the subscriptions hold
    // it weakly.
    leftTime.asObservable()
        .subscribe([weak](std::int64_t seconds) {
            if (auto self = weak.lock()) self->leftBtn->setTitle(otcCountDownText(seconds), platform::UIControlStateNormal);
        })
        .disposed(disBag);
    // The first tap acts at once; more within the second fold into the last, which acts at its end.
    rx::ui::tap(rightBtn)
        .asObservable()
        .throttle(1.0, true)
        .subscribe([weak](const rx::Unit&) {
            auto self = weak.lock();
            if (self && self->rightBtnCallback) self->rightBtnCallback();
        })
        .disposed(disBag);
    // Throttled apart from the right button, so a tap on one does not hold back the other.
    rx::ui::tap(leftBtn)
        .asObservable()
        .throttle(1.0, true)
        .subscribe([weak](const rx::Unit&) {
            auto self = weak.lock();
            if (self && self->leftBtnCallback) self->leftBtnCallback();
        })
        .disposed(disBag);
}

void EXCountDownBtnFooter::setTitles(const std::string& left, const std::string& right) {
    leftBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    rightBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    // The same color as in the normal state, so the title looks no different while the button is
    // disabled.
    leftBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateDisabled);
    leftBtn->setTitle(left, platform::UIControlStateNormal);
    rightBtn->setTitle(right, platform::UIControlStateNormal);
}

void EXCountDownBtnFooter::startCountDown() {
    // Ends a countdown still running; otherwise two intervals would lower the same counter and it
    // would fall twice as fast.
    stopCountDown();
    std::weak_ptr<EXCountDownBtnFooter> weak = std::static_pointer_cast<EXCountDownBtnFooter>(shared_from_this());
    // The first tick comes after a second, and the starting value itself is not published here: a
    // start at 3 publishes 2, 1 and 0.
    disposable = rx::Observable<std::int64_t>::interval(1.0).subscribe([weak](std::int64_t) {
        auto self = weak.lock();
        if (!self) return;
        // Stops at zero: a start at 0 shows 0s once and ends, never -1s.
        self->countDownSeconds = std::max<std::int64_t>(0, self->countDownSeconds - 1);
        self->leftTime.accept(self->countDownSeconds);
        if (self->countDownSeconds < 1) {
            // Stops before signalling, so that a listener may start a new countdown from
            // countDownStopped; in the other order this call would end the new one.
            self->stopCountDown();
            self->countDownStopped.accept(true);
        }
    });
}

void EXCountDownBtnFooter::stopCountDown() {
    // May be called with nothing running, and repeatedly, since the pointer is cleared after it is
    // disposed of.
    if (disposable) disposable->dispose();
    disposable.reset();
}

// Hiding alone would leave the right button at half width, so the flag is kept for layoutSubviews.
// A running countdown is not stopped by this.
void EXCountDownBtnFooter::setLeftRemoved(bool removed) {
    leftRemoved_ = removed;
    leftBtn->setHidden(removed);
    setNeedsLayout();
}

void EXCountDownBtnFooter::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const double gap = 10, side = 15, height = 44, top = 10;
    if (leftRemoved_) {
        rightBtn->setFrame({side, top, size.width - 2 * side, height});
        return;
    }
    // At a width of 375 each button gets (375 - 30 - 10) / 2 = 167.5, with the right one starting
    // at 192.5. With the left one removed, the right one is 345 wide.
    const double width = (size.width - 2 * side - gap) / 2;
    leftBtn->setFrame({side, top, width, height});
    rightBtn->setFrame({side + width + gap, top, width, height});
}

void EXOTCOrderInfoCell::onCreate() {
    orderTitle = platform::UILabel::create();
    orderTitle->setFont(Keelbase::ThemeFont::BodyRegular());
    orderValue = platform::UILabel::create();
    orderValue->setFont(Keelbase::ThemeFont::BodyRegular());
    orderValue->setTextAlignment(platform::NSTextAlignment::right);
    actionBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    std::weak_ptr<EXOTCOrderInfoCell> weak = std::static_pointer_cast<EXOTCOrderInfoCell>(shared_from_this());
    actionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->actionTapped();
        },
        platform::UIControlEventTouchUpInside);
    setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    // The element type is spelled out because labels and a button have different pointer types,
    // from which a bare braced list could not deduce one.
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{orderTitle, orderValue, actionBtn})
        contentView()->addSubview(v);
}

void EXOTCOrderInfoCell::configure(const OTCOrderInfoModel& model) {
    // Kept because actionTapped and layoutSubviews read it after this call.
    cellModel = model;
    orderTitle->setText(model.title);
    orderTitle->setTextColor(model.titleColor);
    orderValue->setText(model.value);
    orderValue->setTextColor(model.valueColor);
    const char* image = model.actionType == OTCOrderInfoActionType::actionCopy      ? "trade_compared"
                        : model.actionType == OTCOrderInfoActionType::actionQRCode  ? "personal_qrcode"
                        : model.actionType == OTCOrderInfoActionType::actionContact ? "fiat_contactnumber"
                                                                                    : nullptr;
    // Set both ways on each call, so a reused cell neither keeps an earlier row's button nor hides
    // one it needs.
    actionBtn->setHidden(!image);
    if (image) actionBtn->setImage(Keelbase::UIImageTheme::themeImageNamed(image), platform::UIControlStateNormal);
    setNeedsLayout();
}

// Copying and showing the code are done here, while contact is left to the owner through
// actionCallback; without one the tap does nothing.
void EXOTCOrderInfoCell::actionTapped() {
    switch (cellModel.actionType) {
        case OTCOrderInfoActionType::actionCopy:
            Keelbase::copyToPasteBoard(cellModel.value);
            Keelbase::KeelbaseAlert::showSuccess(LanguageTools::getString("common_tip_copySuccess"));
            break;
        case OTCOrderInfoActionType::actionQRCode:
            Keelbase::KeelbaseAlert::showPhotoBrowser({cellModel.valueIcon});
            break;
        case OTCOrderInfoActionType::actionContact:
            if (actionCallback) actionCallback(2);
            break;
        case OTCOrderInfoActionType::none:
            break;
    }
}

void EXOTCOrderInfoCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The value ends at width - trailing - 5. At 375 that is 360 with no action, and 340 with one,
    // exactly where the button begins.
    const double trailing = cellModel.actionType == OTCOrderInfoActionType::none ? 10 : 30;
    orderTitle->setFrame({15, 0, size.width * 0.45, size.height});
    orderValue->setFrame({size.width * 0.45 + 15, 0, size.width * 0.55 - 15 - trailing - 5, size.height});
    actionBtn->setFrame({size.width - 15 - 20, (size.height - 20) / 2, 20, 20});
}

std::shared_ptr<EXOTCOrderDetailMsgFooter> EXOTCOrderDetailMsgFooter::create() {
    auto footer = std::make_shared<EXOTCOrderDetailMsgFooter>();
    footer->msgLabel = platform::UILabel::create();
    footer->msgLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    footer->msgLabel->setTextColor(Keelbase::ThemeState::warning());
    // Zero lifts the limit on lines, so a long message wraps.
    footer->msgLabel->setNumberOfLines(0);
    footer->addSubview(footer->msgLabel);
    return footer;
}

void EXOTCOrderDetailMsgFooter::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // A margin of 15 on every side: 375 by 80 leaves 345 by 50. A footer smaller than its margins,
    // such as one not yet sized, gets 0 instead of a negative size.
    msgLabel->setFrame({15, 15, std::max(0.0, size.width - 30), std::max(0.0, size.height - 30)});
}

}  // namespace Tradehall
