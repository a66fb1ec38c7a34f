/*
 * Builds the account screens' input row and top bar in code, under the names an interface file
 * would have, and gives them their behaviour. A registered builder creates the outlets and
 * constraints, and onCreate then styles them and connects the events, so it needs the builder to
 * have run first. In the row, editing events feed textSignal_, which drives the clear button,
 * while the placeholder is fitted again at every layout. The bar sets its own height when it
 * enters a view and closes the screen that holds it.
 */
#include "tradehall/base/kit/views/EXAccountInfoInputView.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"

namespace Tradehall {

namespace {

// The interface files of the row and the bar: what they hold and where.
void registerAccountInputFiles() {
    // Both create() methods come through here, and the once-flag lets only the first call
    // register. The two builders are registered together, so it does not matter which view is made
    // first.
    static std::once_flag once;
    std::call_once(once, [] {
        NibBaseView::registerNib("EXAccountInfoInputView", [](NibBaseView& owner) {
            // The cast is unchecked: this name must only be used to load an
            // EXAccountInfoInputView, since the builder writes straight into that class's outlets.
            auto& row = static_cast<EXAccountInfoInputView&>(owner);
            auto content = platform::UIView::create();
            row.bg = platform::UIView::create();
            row.bg1 = platform::UIView::create();
            row.leftSelectView = platform::UIView::create();
            row.countryLabel = platform::UILabel::create();
            row.codeLabel = platform::UILabel::create();
            row.arrowImageView = platform::UIImageView::create();
            row.inputTextField = platform::UITextField::create();
            row.clearButton = platform::UIButton::create();
            row.eyebutton = platform::UIButton::create();
            row.actionButton = platform::UIButton::create();
            row.hintLine = platform::UIView::create();
            // The views join the content before any constraint is made, because constraints
            // between views need a common ancestor. The order is also the stacking order, which
            // puts the two backgrounds behind the controls.
            for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{
                     row.bg, row.bg1, row.leftSelectView, row.inputTextField, row.actionButton, row.eyebutton,
                     row.clearButton, row.hintLine})
                content->addSubview(v);
            row.leftSelectView->addSubview(row.countryLabel);
            row.leftSelectView->addSubview(row.codeLabel);
            row.leftSelectView->addSubview(row.arrowImageView);
            using constraints::ConstraintMaker;
            using constraints::of;
            constraints::makeConstraints(row.bg, [&](ConstraintMaker& make) { make.edges().equalTo(content); });
            constraints::makeConstraints(row.bg1, [&](ConstraintMaker& make) { make.edges().equalTo(content); });
            constraints::makeConstraints(row.hintLine, [&](ConstraintMaker& make) {
                make.left().right().bottom().equalTo(content);
                make.height().equalTo(1);
            });
            constraints::makeConstraints(row.leftSelectView, [&](ConstraintMaker& make) {
                make.left().top().equalTo(content);
                make.bottom().equalTo(of(row.hintLine).top());
            });
            constraints::makeConstraints(row.countryLabel, [&](ConstraintMaker& make) {
                make.left().equalTo(row.leftSelectView);
                make.centerY().equalTo(row.leftSelectView);
            });
            constraints::makeConstraints(row.codeLabel, [&](ConstraintMaker& make) {
                make.left().equalTo(of(row.countryLabel).right()).offset(4);
                make.centerY().equalTo(row.leftSelectView);
            });
            // This chain from the left edge to the arrow gives the country block its width, as no
            // width is set on it. With labels 30 and 40 wide, the arrow spans 78 to 90 and the
            // block is 102 wide.
            constraints::makeConstraints(row.arrowImageView, [&](ConstraintMaker& make) {
                make.left().equalTo(of(row.codeLabel).right()).offset(4);
                make.right().equalTo(row.leftSelectView).offset(-12);
                make.centerY().equalTo(row.leftSelectView);
                make.width().height().equalTo(12);
            });
            constraints::makeConstraints(row.actionButton, [&](ConstraintMaker& make) {
                make.right().top().equalTo(content);
                make.bottom().equalTo(of(row.hintLine).top());
            });
            // The right-hand controls are chained from the action button leftwards, and hiding one
            // does not remove its constraints. The field therefore ends 60 points left of the
            // action button (4 + 24 + 4 + 24 + 4), whether or not the eye and clear buttons are
            // shown.
            constraints::makeConstraints(row.eyebutton, [&](ConstraintMaker& make) {
                make.right().equalTo(of(row.actionButton).left()).offset(-4);
                make.centerY().equalTo(row.inputTextField);
                make.width().height().equalTo(24);
            });
            constraints::makeConstraints(row.clearButton, [&](ConstraintMaker& make) {
                make.right().equalTo(of(row.eyebutton).left()).offset(-4);
                make.centerY().equalTo(row.inputTextField);
                make.width().height().equalTo(24);
            });
            constraints::makeConstraints(row.inputTextField, [&](ConstraintMaker& make) {
                // Two alternative left edges are kept for the field; setLeftPartShown leaves just
                // one of them active.
                row.fieldAfterBlock = make.left().equalTo(of(row.leftSelectView).right()).constraint();
                row.fieldAtEdge = make.left().equalTo(content).constraint();
                make.top().equalTo(content);
                make.bottom().equalTo(of(row.hintLine).top());
                make.right().equalTo(of(row.clearButton).left()).offset(-4);
            });
            return content;
        });
        NibBaseView::registerNib("EXAccountNavigationBar", [](NibBaseView& owner) {
            auto& bar = static_cast<EXAccountNavigationBar&>(owner);
            auto content = platform::UIView::create();
            bar.leftButton = platform::UIButton::create();
            content->addSubview(bar.leftButton);
            constraints::makeConstraints(bar.leftButton, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(12);
                make.bottom().equalTo(content);
                make.width().height().equalTo(44);
            });
            return content;
        });
    });
}

// Walks up from the view itself to the nearest one that belongs to a controller. The result is
// null when the view is in no screen.
std::shared_ptr<platform::UIViewController> owningScreen(const platform::UIView& view) {
    for (const platform::UIView* v = &view; v; v = v->superview().get()) {
        if (auto controller = v->viewController()) return controller;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<EXAccountInfoInputView> EXAccountInfoInputView::create() {
    registerAccountInputFiles();
    return NibBaseView::create<EXAccountInfoInputView>();
}

void EXAccountInfoInputView::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    // The fitted size is never below 12, so 0 matches no result and forces the new text onto the
    // field even if it fits at the same size as the old one.
    placeholderPoints_ = 0;
    fitPlaceholder();
    setNeedsLayout();
}

void EXAccountInfoInputView::fitPlaceholder() {
    // Before the outlets exist the text is only stored; the end of onCreate applies it.
    if (!inputTextField) return;
    // A long hint beside the row's buttons takes a smaller size rather than be cut.
    const platform::CGFloat room = inputTextField->placeholderRectForBounds(inputTextField->bounds()).size.width;
    // The search starts again from 16 at each call, so a hint that was shrunk grows back when the
    // row widens. It goes down one point at a time: a hint that first fits at 14 is measured at
    // 16, 15 and 14. At 12 it stops even if the text is still too wide, and a field with no width
    // yet keeps 16.
    platform::CGFloat points = 16;
    const auto fontAt = [](platform::CGFloat size) { return Keelbase::ThemeFont::getFont(size, platform::UIFontWeight::medium); };
    while (room > 0 && points > 12 &&
           platform::sizeWithAttributes(placeholder_, {.font = fontAt(points)}).width > room)
        points -= 1;
    // Layout calls this often; an unchanged size leaves the field's placeholder untouched.
    if (points == placeholderPoints_) return;
    placeholderPoints_ = points;
    inputTextField->setAttributedPlaceholder(platform::NSAttributedString::create(
        placeholder_, {.font = fontAt(points), .foregroundColor = Keelbase::ThemeLabel::colorDark()}));
}

void EXAccountInfoInputView::layoutSubviews() {
    NibBaseView::layoutSubviews();
    if (!placeholder_.empty()) fitPlaceholder();
}

void EXAccountInfoInputView::onCreate() {
    auto self = std::static_pointer_cast<EXAccountInfoInputView>(shared_from_this());
    // The handlers below are stored in controls and subscriptions this row owns, so they hold it
    // weakly to avoid an ownership cycle.
    std::weak_ptr<EXAccountInfoInputView> weak = self;
    // Text on the page: the link and the grey text shades, not the button faces' colours, which do not read on it.
    actionButton->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    actionButton->setTitleColor(Keelbase::ThemeLabel::colorDark(), platform::UIControlStateDisabled);
    clearButton->setImage(Keelbase::UIImageTheme::themeImageNamedFromPod("public_deleteall"),
                          platform::UIControlStateNormal);
    inputTextField->setDelegate(self);
    for (const auto& label : {countryLabel, codeLabel}) {
        label->setTextColor(Keelbase::ThemeLabel::colorLite());
        label->setFont(Keelbase::ThemeFont::HeadRegular());
    }
    inputTextField->setTextColor(Keelbase::ThemeLabel::colorLite());
    inputTextField->setFont(Keelbase::ThemeFont::HeadRegular());
    arrowImageView->setImage(Keelbase::UIImageTheme::themeImageNamed("coins_drop_down"));
    hintLine->setBackgroundColor(Keelbase::ThemeTextField::seperator());

    // Every editing event, not only changes: focus decides the clear button too.
    textSignal_ = rx::ui::detail::controlValues<std::string, platform::UITextField>(
        inputTextField, platform::UIControlEventAllEditingEvents, [](platform::UITextField& f) { return f.text(); },
        true);
    // Losing focus is an editing event as well, so the clear button also goes away when the user
    // leaves the field without changing the text.
    textSignal_
        ->subscribe([weak](const std::string& text) {
            if (auto s = weak.lock()) s->applyClearRule(text);
        })
        .disposed(bag_);

    clearButton->setHidden(true);
    eyebutton->setHidden(true);
    actionButton->setHidden(true);
    clearButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto s = weak.lock();
            if (!s) return;
            s->inputTextField->setText("");
            // Setting the text from code raises no editing event, so it is sent by hand; otherwise
            // textSignal_ would keep the old text and the clear button would stay visible.
            s->inputTextField->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
        },
        platform::UIControlEventTouchUpInside);
    eyebutton->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_Invisible"), platform::UIControlStateNormal);
    eyebutton->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_visible"), platform::UIControlStateSelected);
    eyebutton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto s = weak.lock();
            if (!s) return;
            // The selected state stands for readable text: a tap on a hidden secret turns secure
            // entry off and selects the button, which shows the "assets_visible" image.
            const bool secure = !s->inputTextField->isSecureTextEntry();
            s->inputTextField->setSecureTextEntry(secure);
            s->eyebutton->setSelected(!secure);
        },
        platform::UIControlEventTouchUpInside);
    // The builder made both left edges of the field, and this call settles on the row's edge. It
    // also resets showLeftSecticon, so the country block has to be turned on after onCreate.
    setLeftPartShown(false);
    leftSelectView->setUserInteractionEnabled(true);
    leftSelectView->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto s = weak.lock()) s->click();
        }));
    // Applies a placeholder that was set while there was no field to show it.
    if (!placeholder_.empty()) setPlaceholder(placeholder_);
}

void EXAccountInfoInputView::setLeftPartShown(bool shown) {
    showLeftSecticon = shown;
    if (!leftSelectView) return;
    leftSelectView->setHidden(!shown);
    if (shown) {
        // Hiding the block does not free its width, so the field's left edge has to switch too.
        // The old constraint is turned off before the new one is turned on, as the two together
        // would tie the field to two different places.
        fieldAtEdge->deactivate();
        fieldAfterBlock->activate();
    } else {
        fieldAfterBlock->deactivate();
        fieldAtEdge->activate();
    }
    setNeedsLayout();
}

void EXAccountInfoInputView::setTextNotifying(const std::string& text) {
    // The text is set before the event is sent because the observers read it from the field when
    // the event arrives.
    inputTextField->setText(text);
    inputTextField->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
}

std::string EXAccountInfoInputView::text() const {
    return inputTextField ? inputTextField->text() : std::string();
}

void EXAccountInfoInputView::click() {
    if (leftPartClick) leftPartClick();
}

void EXAccountInfoInputView::applyClearRule(const std::string& text) {
    // The button needs all three: focus, showClearButton and some text. The rule runs on editing
    // events only, so a change of showClearButton shows at the next one.
    clearButton->setHidden(!(inputTextField->isFirstResponder() && showClearButton && !text.empty()));
}

bool EXAccountInfoInputView::textFieldShouldBeginEditing(platform::UITextField&) {
    // Editing is always allowed; the two delegate questions serve here as the moments to switch
    // the line's colour.
    hintLine->setBackgroundColor(Keelbase::UIColorEx().named("main1"));
    return true;
}

bool EXAccountInfoInputView::textFieldShouldEndEditing(platform::UITextField&) {
    hintLine->setBackgroundColor(Keelbase::ThemeTextField::seperator());
    return true;
}

bool EXAccountInfoInputView::shouldChangeCharactersIn(platform::UITextField&, platform::NSRange range,
                                                      const std::string&) {
    return static_cast<std::int64_t>(range.location) < inputMaxLength;
}

std::shared_ptr<EXAccountNavigationBar> EXAccountNavigationBar::create() {
    registerAccountInputFiles();
    return NibBaseView::create<EXAccountNavigationBar>();
}

void EXAccountNavigationBar::onCreate() {
    std::weak_ptr<EXAccountNavigationBar> weak = std::static_pointer_cast<EXAccountNavigationBar>(shared_from_this());
    leftButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->onLeftButtonAction();
        },
        platform::UIControlEventTouchUpInside);
    // This is the starting icon and replaces any name set earlier, so a screen that wants another
    // one sets it after onCreate.
    setLeftIcon("login_close");
}

void EXAccountNavigationBar::setLeftIcon(std::optional<std::string> name) {
    leftIcon_ = std::move(name);
    // An empty optional is stored but leaves the button's current image as it is.
    if (leftIcon_ && leftButton)
        leftButton->setImage(Keelbase::UIImageTheme::themeImageNamed(*leftIcon_), platform::UIControlStateNormal);
}

platform::CGFloat EXAccountNavigationBar::barHeight() const {
    // The button fills the lower 44 points, below the status area: with a status height of 47 the
    // bar is 91 high.
    return Keelbase::getStatusHeight() + 44;
}

void EXAccountNavigationBar::didMoveToSuperview() {
    NibBaseView::didMoveToSuperview();
    // This is also called on removal, when there is no superview and nothing to size.
    if (!superview()) return;
    // The earlier height is turned off first, so that moving the bar to another view never leaves
    // two heights in force. The new one reads the status height afresh.
    if (height_) height_->deactivate();
    constraints::makeConstraints(shared_from_this(), [&](constraints::ConstraintMaker& make) {
        height_ = make.height().equalTo(barHeight()).constraint();
    });
}

void EXAccountNavigationBar::onLeftButtonAction() {
    auto screen = owningScreen(*this);
    if (!screen) return;
    auto nav = screen->navigationController();
    // A screen with others beneath it on the stack is popped; the root of a stack is dismissed if
    // it was presented.
    if (nav && nav->viewControllers().size() > 1) {
        nav->popViewControllerAnimated(true);
    } else if (screen->presentingViewController() || (nav && nav->presentingViewController())) {
        // Dismissal goes to the navigation controller when there is one, so the whole stack leaves
        // and not just its root.
        auto presented = nav ? std::static_pointer_cast<platform::UIViewController>(nav) : screen;
        presented->dismissViewControllerAnimated(true, {});
    }
    // Reached whenever a screen was found, also when it was neither popped nor dismissed.
    BusinessTools::resetToRootAfterLogout();
}

}  // namespace Tradehall
