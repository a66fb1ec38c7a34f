/*
 * Builds a dimmed overlay with a centred panel holding a title, a scrolling text and two buttons.
 * The factory constructs the view and then runs the build step, which attaches the subviews, wires
 * the presses and lays everything out once. Each way out takes the overlay off its parent, but
 * only the open button reports back, through a delayed task that holds the view until the callback
 * has run. The panel is laid out from both ends: the title from the top, the buttons from the
 * bottom, and the text gets what remains.
 */
#include "swap/info/EXSwapOpenSwapView.hpp"

#include <algorithm>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

namespace {
// Seconds between the open press and the callback; the removal itself does not wait for it.
constexpr double kOpenSwapCallbackDelay = 0.4;

// The overlay's tap is for the dimmed area and the panel's blank parts; a
// touch on a button stays with the button.
class OpenSwapTapFilter : public platform::UIGestureRecognizerDelegate {
public:
    bool shouldReceiveTouch(platform::UIGestureRecognizer&, const platform::UITouch& touch) override {
        // The touched view may be a child of the button, such as its title label, so the whole
        // chain of parents is searched for a control, not just the view that was hit.
        for (auto view = touch.view(); view; view = view->superview())
            if (std::dynamic_pointer_cast<platform::UIControl>(view)) return false;
        return true;
    }
};
}  // namespace

std::shared_ptr<EXSwapOpenSwapView> EXSwapOpenSwapView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSwapOpenSwapView>(frame);
    // Kept out of the constructor because the build step calls shared_from_this, which needs a
    // shared_ptr to own the view already.
    view->build();
    return view;
}

EXSwapOpenSwapView::EXSwapOpenSwapView(const platform::CGRect&)
    : platform::UIView(platform::UIScreen::mainScreen().bounds()) {}

const std::shared_ptr<platform::UIView>& EXSwapOpenSwapView::mainView() {
    if (!mainView_) {
        mainView_ = platform::UIView::create();
        mainView_->setBackgroundColor(Keelbase::ThemeView::alertBg());
    }
    return mainView_;
}

const std::shared_ptr<platform::UILabel>& EXSwapOpenSwapView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setText(EXLanguageTools::getString("cp_content_text18"));
        titleLabel_->setTextAlignment(platform::NSTextAlignment::center);
        // Zero lifts the line limit, so a long translation wraps; the layout then measures the
        // height it needs.
        titleLabel_->setNumberOfLines(0);
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
        titleLabel_->setFont(Keelbase::ThemeFont::H3Bold());
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UITextView>& EXSwapOpenSwapView::tipsView() {
    if (!tipsView_) {
        tipsView_ = platform::UITextView::create();
        tipsView_->setEditable(false);
        tipsView_->setScrollEnabled(true);
        tipsView_->setBackgroundColor(Keelbase::ThemeView::alertBg());
        const std::string text = EXLanguageTools::getString("cp_extra_text117");
        platform::NSParagraphStyle paragraph;
        paragraph.lineSpacing = 5;
        paragraph.paragraphSpacing = 20;
        paragraph.alignment = platform::NSTextAlignment::left;
        platform::NSTextAttributes attributes;
        attributes.foregroundColor = Keelbase::ThemeLabel::colorMedium();
        attributes.font = Keelbase::ThemeFont::BodyRegular();
        attributes.paragraphStyle = paragraph;
        tipsView_->setAttributedText(platform::NSMutableAttributedString::create(text, attributes));
    }
    return tipsView_;
}

const std::shared_ptr<platform::UIButton>& EXSwapOpenSwapView::openContractBtn() {
    if (!openContractBtn_) {
        openContractBtn_ = platform::UIButton::create();
        Keelbase::setBackgroundColor(*openContractBtn_, Keelbase::ThemeBtn::highlight(),
                                     platform::UIControlStateNormal);
        openContractBtn_->setTitle(EXLanguageTools::getString("cp_overview_text66"), platform::UIControlStateNormal);
        openContractBtn_->titleLabel()->setNumberOfLines(2);
        openContractBtn_->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeBtn::highlight()),
                                        platform::UIControlStateNormal);
        openContractBtn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    }
    return openContractBtn_;
}

const std::shared_ptr<platform::UIButton>& EXSwapOpenSwapView::cancelButton() {
    if (!cancelButton_) {
        cancelButton_ = platform::UIButton::create();
        cancelButton_->setTitle(EXLanguageTools::getString("cp_overview_text56"), platform::UIControlStateNormal);
        cancelButton_->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        cancelButton_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    }
    return cancelButton_;
}

void EXSwapOpenSwapView::build() {
    setBackgroundColor(Keelbase::ThemeView::mask());
    addSubview(mainView());
    mainView_->addSubview(titleLabel());
    mainView_->addSubview(tipsView());
    mainView_->addSubview(openContractBtn());
    mainView_->addSubview(cancelButton());
    // The view owns the buttons and the recognizer, and these own the handlers. Weak captures keep
    // that from becoming a cycle, and a handler that outlives the view does nothing.
    std::weak_ptr<EXSwapOpenSwapView> weak = std::static_pointer_cast<EXSwapOpenSwapView>(shared_from_this());
    openContractBtn_->addTarget(
        [weak](platform::UIControl& sender, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickOpenContractBtn(dynamic_cast<platform::UIButton*>(&sender));
        },
        platform::UIControlEventTouchUpInside);
    cancelButton_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickCancelButton();
        },
        platform::UIControlEventTouchUpInside);
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->dismiss();
    });
    // Held in a member so that the filter lives as long as the view, whatever hold the recognizer
    // has on its delegate.
    tapFilter_ = std::make_shared<OpenSwapTapFilter>();
    tap->delegate = tapFilter_;
    addGestureRecognizer(tap);
    setUserInteractionEnabled(true);
    // Gives every subview a frame at once, without waiting for the first layout pass. All four
    // subviews must exist by now, since the layout uses the members directly.
    layoutSubviews();
}

void EXSwapOpenSwapView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto b = bounds();
    // Margins are 32 at the sides and 99 at the top and bottom: a 375 x 812 screen gives a 311 x
    // 614 panel. The floors at 0 keep a very small view from producing negative sizes.
    const platform::CGRect panel{32, 99, std::max(0.0, b.width() - 64), std::max(0.0, b.height() - 198)};
    mainView_->setFrame(panel);
    Keelbase::roundCorners(*mainView_, platform::UIRectCornerAllCorners, 12);
    const double inner = std::max(0.0, panel.width() - 40);
    // The height of 10000 is only a generous ceiling, so the answer is the title's wrapped height
    // at the inner width.
    const double titleHeight = titleLabel_->sizeThatFits({inner, 10000}).height;
    titleLabel_->setFrame({20, 20, inner, titleHeight});
    // The buttons are placed upwards from the bottom edge. In a panel 614 high the cancel button
    // starts at 576, and the open button, 44 high with a gap of 12, starts at 520.
    const double cancelTop = panel.height() - 20 - 18;
    cancelButton_->setFrame({(panel.width() - inner) / 2, cancelTop, inner, 18});
    const double openTop = cancelTop - 12 - 44;
    openContractBtn_->setFrame({20, openTop, inner, 44});
    const double tipsTop = 20 + titleHeight + 16;
    // The text ends 20 above the open button. With a title 30 high it starts at 66 and, with that
    // button at 520, is 434 high; a title that leaves no room gives it height 0.
    tipsView_->setFrame({20, tipsTop, inner, std::max(0.0, openTop - 20 - tipsTop)});
}

void EXSwapOpenSwapView::clickOpenContractBtn(platform::UIButton*) {
    // The task keeps the prompt alive, so the presenter hears back even
    // though the prompt is already gone.
    auto self = std::static_pointer_cast<EXSwapOpenSwapView>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(kOpenSwapCallbackDelay, [self] {
        // The callback is looked up when the task runs, so the one set at that moment is called,
        // and an unset one is skipped.
        if (self->alertCallback) self->alertCallback(0);
    });
    dismiss(self);
}

void EXSwapOpenSwapView::clickCancelButton() {
    // The callback is not called here, so cancelling gives the presenter no answer; a tap on the
    // dimmed area ends the same way.
    removeFromSuperview();
}

void EXSwapOpenSwapView::dismiss() {
    removeFromSuperview();
}

void EXSwapOpenSwapView::dismiss(const std::shared_ptr<platform::UIView>& v) {
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window || !v) return;
    // The search only asks whether some prompt stands directly in the window; what gets removed is
    // the view passed in, which need not be the one found. Returning straight after the removal
    // means the loop never goes on over a list that has just changed.
    for (const auto& sub : window->subviews()) {
        if (std::dynamic_pointer_cast<EXSwapOpenSwapView>(sub)) {
            v->removeFromSuperview();
            return;
        }
    }
}

}  // namespace Swap
