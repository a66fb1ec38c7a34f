/*
 * Lays out a dialog of a title, a close button, three label rows and a confirm button, and
 * dismisses it when either button is tapped. Construction takes two steps: the constructor styles
 * the view itself, then create() calls build(), which makes the children, wires the taps and pins
 * everything in a chain from top to bottom. The rows get their left texts here. Both buttons end
 * in clickConfirmButton(), so the dialog reports no choice back to its owner.
 */
#include "swap/trading/EXSwapRateAlertView.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// build() calls shared_from_this(), which needs a shared_ptr that already owns the view, so it
// cannot run inside the constructor. A view made with make_shared alone keeps null children.
std::shared_ptr<EXSwapRateAlertView> EXSwapRateAlertView::create() {
    auto view = std::make_shared<EXSwapRateAlertView>();
    view->build();
    return view;
}

EXSwapRateAlertView::EXSwapRateAlertView() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    layer()->setCornerRadius(12);
}

void EXSwapRateAlertView::build() {
    titleLabel = platform::UILabel::create();
    titleLabel->setText(EXLanguageTools::getString("cp_overview_text26"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);

    cancel = platform::UIButton::create();
    cancel->setImage(svg_themeImageNamed("sheet_cancel"), platform::UIControlStateNormal);
    cancel->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    cancel->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);

    // Styles and fills the left label, so the three rows differ in nothing but their text key.
    auto row = [](const char* key) {
        auto view = SLSwapHorDetailView::create();
        view->leftLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        view->leftLabel()->setText(EXLanguageTools::getString(key));
        return view;
    };
    firstView = row("cp_overview_text32");
    secondView = row("cp_overview_text33");
    thirdView = row("cp_overview_text45");

    confirmButton = platform::UIButton::create();
    confirmButton->setTitle(EXLanguageTools::getString("cp_extra_text28"), platform::UIControlStateNormal);
    confirmButton->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    confirmButton->setTitleColor(Keelbase::themeColor("bText4"), platform::UIControlStateNormal);
    confirmButton->setBackgroundColor(Keelbase::themeColor("bButton"));
    // Half of the 44 point height set in the constraints below, which gives fully round ends;
    // change the two together.
    confirmButton->layer()->setCornerRadius(22);
    confirmButton->layer()->setMasksToBounds(true);

    // The view owns the buttons and the buttons keep their handlers, so a strong capture would
    // form a cycle and the dialog would never be freed.
    std::weak_ptr<EXSwapRateAlertView> weak = std::static_pointer_cast<EXSwapRateAlertView>(shared_from_this());
    for (const auto& button : {confirmButton, cancel})
        button->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickConfirmButton();
            },
            platform::UIControlEventTouchUpInside);

    // Children join the view before any constraint is made, because the constraints refer to the
    // superview and to sibling views.
    addSubview(titleLabel);
    addSubview(cancel);
    addSubview(firstView);
    addSubview(secondView);
    addSubview(thirdView);
    addSubview(confirmButton);
    constraints::makeConstraints(titleLabel, [](constraints::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(32);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(cancel, [this](constraints::ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalTo(titleLabel);
    });
    constraints::makeConstraints(firstView, [this](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(16);
        make.leading().equalToSuperview().offset(5);
        make.trailing().equalToSuperview().offset(-5);
        make.height().equalTo(18);
    });
    // Each row hangs 12 below the one before it and copies its sides and height from firstView.
    // With the first row at 68 to 86, the second takes 98 to 116 and the third 128 to 146.
    for (const auto& pair : {std::pair{secondView, firstView}, std::pair{thirdView, secondView}}) {
        const auto& above = pair.second;  // named: lambdas cannot capture structured bindings everywhere
        constraints::makeConstraints(pair.first, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(above).bottom()).offset(12);
            make.leading().trailing().height().equalTo(firstView);
        });
    }
    // Pinning both top and bottom closes the vertical chain, so the content sets the dialog's
    // height: 146 to the end of the rows, 20 gap, 44 button, 20 margin, 230 in all. Without the
    // bottom pin the height would be undetermined.
    constraints::makeConstraints(confirmButton, [this](constraints::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(20);
        make.trailing().equalToSuperview().offset(-20);
        make.top().equalTo(constraints::of(thirdView).bottom()).offset(20);
        make.height().equalTo(44);
        make.bottom().equalToSuperview().offset(-20);
    });
}

void EXSwapRateAlertView::clickConfirmButton() {
    EXAlert::dismiss();
}

}  // namespace Swap
