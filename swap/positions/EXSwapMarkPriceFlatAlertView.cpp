/*
 * Builds a confirmation alert whose texts can be replaced after creation and which can show a
 * one-line summary of the order between its message and its buttons. `create` constructs the
 * alert, then `initLayout` adds the summary view, the constraints and the button handlers. The
 * owner fills it through `config` or `configAttr`, and for the summary through `updateVolume`
 * together with `setIsShowConfirmView`; filling the summary does not show it. Both buttons dismiss
 * through `EXAlert`, and confirm then runs `confirmCallback`.
 */
#include "swap/positions/EXSwapMarkPriceFlatAlertView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXAlert.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// Sets every property on each call, so it suits first-time set-up; later updates write single
// properties and keep the font and alignment given here.
void flatLabel(platform::UILabel& label, const std::string& text, std::shared_ptr<platform::UIFont> font,
               std::shared_ptr<platform::UIColor> color, platform::NSTextAlignment alignment) {
    label.setText(text);
    label.setFont(std::move(font));
    label.setTextColor(std::move(color));
    label.setTextAlignment(alignment);
}

}  // namespace

std::shared_ptr<EXSwapAlertConfirmView> EXSwapAlertConfirmView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSwapAlertConfirmView>(frame);
    view->build();
    return view;
}

// The dashes hold the places of side, contract and volume until `updateVolume` on the alert
// replaces them. The two captions around the volume are set here and are not written again by the
// alert.
EXSwapAlertConfirmView::EXSwapAlertConfirmView(const platform::CGRect& frame) : platform::UIView(frame) {
    using platform::NSTextAlignment;
    flatLabel(*typeLabel, "-", Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemekLine::up(), NSTextAlignment::left);
    flatLabel(*nameLabel, "-", Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite(),
              NSTextAlignment::left);
    flatLabel(*volumeLeftLabel, EXLanguageTools::getString("cp_order_text59"), Keelbase::ThemeFont::BodyRegular(),
              Keelbase::ThemeLabel::colorMedium(), NSTextAlignment::right);
    flatLabel(*volumeLabel, "-", Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite(),
              NSTextAlignment::center);
    flatLabel(*volumeRightLabel, EXLanguageTools::getString("cp_overview_text9"), Keelbase::ThemeFont::BodyRegular(),
              Keelbase::ThemeLabel::colorMedium(), NSTextAlignment::right);
}

// Side and contract name run from the left edge, while the volume group is chained from the right
// edge inward: right caption, volume, left caption. A longer volume therefore pushes its left
// caption further left and leaves the right one in place.
void EXSwapAlertConfirmView::build() {
    for (const auto& label : {typeLabel, nameLabel, volumeLeftLabel, volumeLabel, volumeRightLabel}) addSubview(label);
    of(typeLabel).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.centerY().equalToSuperview();
    });
    of(nameLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(typeLabel).right()).offset(6);
        make.centerY().equalToSuperview();
    });
    of(volumeRightLabel).makeConstraints([](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-10);
        make.centerY().equalToSuperview();
    });
    of(volumeLabel).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(of(volumeRightLabel).left()).offset(-4);
        make.centerY().equalToSuperview();
    });
    of(volumeLeftLabel).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(of(volumeLabel).left()).offset(-4);
        make.centerY().equalToSuperview();
    });
}

// `confirmView` is null until `initLayout` has run, and `updateVolume` and `setIsShowConfirmView`
// use it without a check, so an alert has to come from here.
std::shared_ptr<EXSwapMarkPriceFlatAlertView> EXSwapMarkPriceFlatAlertView::create(const platform::CGRect& frame) {
    auto alert = std::make_shared<EXSwapMarkPriceFlatAlertView>(frame);
    alert->initLayout();
    return alert;
}

EXSwapMarkPriceFlatAlertView::EXSwapMarkPriceFlatAlertView(const platform::CGRect& frame) : platform::UIView(frame) {
    using platform::NSTextAlignment;
    layer()->setCornerRadius(1.5);
    setBackgroundColor(Keelbase::ThemeView::bg());
    flatLabel(*titleLabel, EXLanguageTools::getString("cp_order_text46"), Keelbase::ThemeFont::HeadBold(),
              Keelbase::ThemeLabel::colorLite(), NSTextAlignment::left);
    flatLabel(*tipsLabel, "", Keelbase::ThemeFont::SecondaryBold(), platform::UIColor::redColor(),
              NSTextAlignment::left);
    flatLabel(*messageLabel, "", Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium(),
              NSTextAlignment::left);
    // Zero removes the line limit, so a long message wraps and pushes down what is placed below
    // it.
    messageLabel->setNumberOfLines(0);
    cancelButton->setTitle(EXLanguageTools::getString("cp_overview_text56"), platform::UIControlStateNormal);
    cancelButton->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    cancelButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    confirmButton->setTitle(EXLanguageTools::getString("cp_calculator_text16"), platform::UIControlStateNormal);
    confirmButton->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    confirmButton->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
}

void EXSwapMarkPriceFlatAlertView::initLayout() {
    confirmView = EXSwapAlertConfirmView::create();
    confirmView->setBackgroundColor(Keelbase::ThemeView::bgTab());
    // Matches the initial false of `isShowConfirmView_`; `setIsShowConfirmView` changes the flag
    // and the visibility together from then on.
    confirmView->setHidden(true);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             titleLabel, tipsLabel, messageLabel, confirmView, cancelButton, confirmButton})
        addSubview(part);
    of(titleLabel).makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(18);
        make.left().equalToSuperview().offset(20);
    });
    of(tipsLabel).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel).bottom()).offset(10);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    of(messageLabel).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(tipsLabel).bottom()).offset(10);
        make.left().equalTo(titleLabel);
        make.right().equalToSuperview().offset(-20);
    });
    // These constraints stay in force while the view is hidden, so it still takes its place in the
    // layout. That is why the buttons have to be attached to a different view when the summary is
    // off.
    of(confirmView).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(messageLabel).bottom()).offset(15);
        make.left().right().equalTo(messageLabel);
        make.height().equalTo(36);
    });
    // Needs the subviews and the constraints above, as the buttons hang below either the message
    // or the summary.
    placeButtons();
    // The alert owns both buttons and they keep the handlers, so the handlers hold the alert
    // weakly to avoid a cycle.
    std::weak_ptr<EXSwapMarkPriceFlatAlertView> weak =
        std::static_pointer_cast<EXSwapMarkPriceFlatAlertView>(shared_from_this());
    cancelButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickCancelButton();
        },
        platform::UIControlEventTouchUpInside);
    confirmButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickConfirmButton();
        },
        platform::UIControlEventTouchUpInside);
}

// Runs at creation and again at each call of `setIsShowConfirmView`, hence `remakeConstraints`: it
// replaces the previous set, where adding a second one would tie the buttons to both views at
// once.
void EXSwapMarkPriceFlatAlertView::placeButtons() {
    // Under the order's line when it shows, so the two never overlap.
    const auto above = isShowConfirmView_ ? std::static_pointer_cast<platform::UIView>(confirmView)
                                          : std::static_pointer_cast<platform::UIView>(messageLabel);
    // With the summary, the confirm button starts 15 + 36 + 15 = 66 below the message; without it,
    // 26 below.
    const platform::CGFloat gap = isShowConfirmView_ ? 15 : 26;
    of(confirmButton).remakeConstraints([this, above, gap](ConstraintMaker& make) {
        make.top().equalTo(of(above).bottom()).offset(gap);
        make.right().equalTo(messageLabel);
        make.height().equalTo(20);
        // Closes the vertical chain from the title to the alert's own bottom edge, so the height
        // can follow the texts and the summary.
        make.bottom().equalToSuperview().offset(-16);
    });
    of(cancelButton).remakeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalTo(confirmButton);
        make.right().equalTo(of(confirmButton).left()).offset(-30);
    });
}

// The flag must be stored before `placeButtons`, which reads it to choose the view above the
// buttons.
void EXSwapMarkPriceFlatAlertView::setIsShowConfirmView(bool show) {
    isShowConfirmView_ = show;
    confirmView->setHidden(!show);
    placeButtons();
}

// Sets the plain message itself and passes a null attributed one, so that `configAttr` leaves the
// message alone and handles the other texts for both variants.
void EXSwapMarkPriceFlatAlertView::config(const std::string& title, const std::string& message,
                                          const std::string& cancelText, const std::string& confirmText,
                                          const std::string& tipsText) {
    if (!message.empty()) messageLabel->setText(message);
    configAttr(title, nullptr, cancelText, confirmText, tipsText);
}

// Empty strings and a null message are skipped, so a caller can change one text and keep the rest.
// It follows that a text cannot be cleared this way: an empty `tipsText` keeps the tip that was
// set before.
void EXSwapMarkPriceFlatAlertView::configAttr(const std::string& title,
                                              const std::shared_ptr<platform::NSAttributedString>& message,
                                              const std::string& cancelText, const std::string& confirmText,
                                              const std::string& tipsText) {
    if (!title.empty()) titleLabel->setText(title);
    if (message) messageLabel->setAttributedText(message);
    if (!cancelText.empty()) cancelButton->setTitle(cancelText, platform::UIControlStateNormal);
    if (!confirmText.empty()) confirmButton->setTitle(confirmText, platform::UIControlStateNormal);
    if (!tipsText.empty()) tipsLabel->setText(tipsText);
}

// Unlike `config`, this writes the three texts even when they are empty, which clears them. A null
// `typeColor` keeps the colour the side label has at that moment, at first the theme's `up`
// colour.
void EXSwapMarkPriceFlatAlertView::updateVolume(const std::string& type,
                                                const std::shared_ptr<platform::UIColor>& typeColor,
                                                const std::string& name, const std::string& volume) {
    confirmView->typeLabel->setText(type);
    if (typeColor) confirmView->typeLabel->setTextColor(typeColor);
    confirmView->nameLabel->setText(name);
    confirmView->volumeLabel->setText(volume);
}

// Only dismisses; no callback tells the owner that the alert was cancelled.
void EXSwapMarkPriceFlatAlertView::clickCancelButton() {
    EXAlert::dismiss();
}

// Dismissing first means that an alert presented by the callback comes after this dismissal and is
// not closed by it. The dismissal may drop the last outside reference to this alert; the button's
// handler holds a locked pointer during the call, so `confirmCallback` can still be read. Code
// calling this directly should hold a reference of its own.
void EXSwapMarkPriceFlatAlertView::clickConfirmButton() {
    EXAlert::dismiss();
    if (confirmCallback) confirmCallback();
}

}  // namespace Swap
