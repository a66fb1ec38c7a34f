/*
 * Lays out a column of sample buttons and gives them their colours, so that normal, pressed,
 * disabled and loading looks can be compared on one screen. Loading first creates and places the
 * views, then styles them. Two of the samples also act: they route a link and start or stop the
 * loading state of the first button.
 */
#include "tradehall/shell/devhub/VrDebugButtonsVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"

namespace Tradehall {

void VrDebugButtonsVc::buildViews() {
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    // Shared starting point for the plain samples; the size is provisional, since the loop below
    // sets the final frames.
    auto button = [](const char* title) {
        auto b = EXButton::create({0, 0, 200, 44});
        b->setTitle(std::string(title), platform::UIControlStateNormal);
        return b;
    };
    highlightBtn = button("restart");
    upColorBtn = button("up");
    downColorBtn = button("down");
    disableBtn = button("disable");
    borderBtn = button("border");
    directionBtn = EXDirectionButton::create({0, 0, 200, 44});
    doubleTriangleBtn = EXDirectionButton::create({0, 0, 200, 44});
    textBtn = button("route");
    checkButton = EXCheckBox::create({0, 0, 200, 44});

    // The buttons are members of this screen and keep their actions, so the actions hold it weakly
    // to avoid an ownership cycle.
    std::weak_ptr<VrDebugButtonsVc> weak = std::static_pointer_cast<VrDebugButtonsVc>(shared_from_this());
    highlightBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->testRestart();
        },
        platform::UIControlEventTouchUpInside);
    textBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->actionTest();
        },
        platform::UIControlEventTouchUpInside);

    // One column of samples under the bar.
    const std::vector<std::shared_ptr<platform::UIView>> samples{highlightBtn,      upColorBtn, downColorBtn,
                                                                 disableBtn,        borderBtn,  directionBtn,
                                                                 doubleTriangleBtn, textBtn,    checkButton};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The check box is as tall as its label.
        const platform::CGFloat height = samples[i] == checkButton ? 14 : 44;
        // A step of 56 leaves a gap of 12 under a button 44 high: the first sample starts at 100,
        // the second at 156 and the check box, at index 8, at 548.
        samples[i]->setFrame({20, 100 + 56 * static_cast<platform::CGFloat>(i), 200, height});
        view()->addSubview(samples[i]);
    }
}

void VrDebugButtonsVc::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    setTitle("buttons");
    // Must come before the styling below, which dereferences the button members created here.
    buildViews();

    using namespace Keelbase;
    highlightBtn->setColor(ThemeLabel::colorHighlight());
    // The pressed colour is computed from the normal one, so the two stay related when the theme
    // colour changes. The theme colour is dereferenced and therefore must exist.
    highlightBtn->setHighlightedColor(overlayWhite(*ThemeLabel::colorHighlight()));
    upColorBtn->setColor(ThemekLine::up());
    upColorBtn->setHighlightedColor(overlayWhite(*ThemekLine::up()));
    downColorBtn->setColor(ThemekLine::down());
    downColorBtn->setHighlightedColor(overlayWhite(*ThemekLine::down()));
    disableBtn->setDisabledColor(ThemeBtn::disable());
    // Puts the button in the state that shows the disabled colour; nothing on this screen enables
    // it again.
    disableBtn->setEnabled(false);

    borderBtn->setTitleColor(ThemeView::highlight(), platform::UIControlStateNormal);
    borderBtn->setCornerRadius(1.5);
    borderBtn->layer()->setBorderWidth(1);
    borderBtn->layer()->setBorderColor(ThemeView::border());
    const auto clear = platform::UIColor::clearColor();
    borderBtn->setColor(clear);
    // The normal fill is transparent, so the pressed fill is built by adding the tab background at
    // half opacity to it.
    borderBtn->setHighlightedColor(add(*clear, *ThemeView::bgTab()->withAlphaComponent(0.5)));

    textBtn->setColor(ThemeView::bgTab());
    checkButton->checkLabel->setText("");

    directionBtn->titleLabel->setText("sldkjfsldkfjsldkfjsdljkf");
    directionBtn->setAlighment(HorizontalMargin::marginLeft);
    doubleTriangleBtn->titleLabel->setText("");
    doubleTriangleBtn->setDoubleTriangleStyle(true);
    doubleTriangleBtn->lableRightmargin = 5;
    doubleTriangleBtn->setAlighment(HorizontalMargin::marginRight);

    highlightBtn->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
    // The spinner runs from the start and goes on until the "route" button is tapped, which
    // reaches actionTest.
    highlightBtn->startLoading({kSpinnerSize, kSpinnerSize});
}

// Starts the spinner before routing, so the button is already loading when the route is handled.
void VrDebugButtonsVc::testRestart() {
    highlightBtn->startLoading({kSpinnerSize, kSpinnerSize});
    EXRouterHandler::shared().route(kMarketLink);
}

void VrDebugButtonsVc::actionTest() {
    // Routing comes first here, and the spinner stops whatever the route call answers.
    EXRouterHandler::shared().route(kContractLink);
    highlightBtn->stopLoading();
}

}  // namespace Tradehall
