/*
 * Presents views as overlay entries, controllers as modal pages, and short messages as timed
 * overlays. Most entry methods end editing, fill an attribute set from a shared base, and pass it
 * with the view to EntryDisplay, which owns the display from there. Closing goes through dismiss
 * or dismissEnd, which signal the sheet subject before asking for the dismissal. Drop messages
 * take their own path: showDrop chooses a host view, waits, and places the text where it covers no
 * button if it can.
 */
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/EXPhotoBrowser.hpp"
#include "keelbase/ui/presenter/KeyboardToolbar.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Keelbase {

using EntryKit::Animation;
using EntryKit::EntryAttributes;
using EntryKit::EntryDisplay;
using EntryKit::Interaction;
using EntryKit::kInfiniteDuration;
using EntryKit::Position;
using EntryKit::SizeRule;
using EntryKit::Spring;
using EntryKit::WindowLevel;

namespace {

constexpr Spring kSpring{1, 0};

std::shared_ptr<platform::UIWindow> keyWindow() {
    return platform::UIApplication::shared().keyWindow();
}

void endEditing() {
    // Closes the keyboard through the key window; without one there is nothing to do.
    if (auto window = keyWindow()) window->endEditing(true);
}

// Bottom entries sit over the home-indicator margin on devices that have one.
double bottomOffset() {
    return isiPhonexType() ? -34 : 0;
}

platform::UIStatusBarStyle themedStatusBar() {
    // The bar's content contrasts with the theme: light on dark, dark otherwise.
    return EXTheme::current().global() == UIColorEx::Color::dark ? platform::UIStatusBarStyle::lightContent
                                                                 : platform::UIStatusBarStyle::darkContent;
}

void post(const char* name) {
    platform::NotificationCenter::defaultCenter().post(name);
}

Animation slide(double duration) {
    return Animation::translation(duration, kSpring);
}

// The base of every entry here: it stays until dismissed, over the mask.
EntryAttributes masked(EntryAttributes a) {
    // Works on a copy, so a preset passed in keeps its other settings. The infinite duration means
    // that an entry needs some way to close, by touch or by a call to dismiss.
    a.displayDuration = kInfiniteDuration;
    a.screenBackground = ThemeView::mask();
    return a;
}

// The sheet's settings; the date picker starts from them too.
EntryAttributes sheetAttributes(bool animated) {
    // Touch handling is left to the callers, which must decide what a tap on the mask and on the
    // sheet does.
    EntryAttributes a = masked({});
    a.name = "ExSheet";
    a.windowLevel = WindowLevel::alerts();
    a.position = Position::bottom;
    a.keyboardRelation = EntryKit::KeyboardRelation::bind(0, NAV_H());
    a.verticalOffset = bottomOffset();
    a.scroll = EntryKit::Scroll::disabled();
    a.statusBar = themedStatusBar();
    // An unanimated sheet uses the same slide with a duration of 0, so there is a single path for
    // both cases.
    a.entranceAnimation = slide(animated ? 0.25 : 0);
    a.exitAnimation = slide(animated ? 0.25 : 0);
    a.makesKeyWindow = true;
    return a;
}

// The sheets' close signal, one per run.
struct KeelbaseAlertSheetClose {
    rx::BehaviorSubject<bool> subject{false};
};

}  // namespace

rx::BehaviorSubject<bool>& KeelbaseAlert::sheetCloseSubject() {
    // Kept in the application context, so senders and subscribers share one subject. As a
    // behaviour subject it gives a new subscriber the latest value at once, which is false at the
    // start.
    return platform::AppContext::current().get<KeelbaseAlertSheetClose>().subject;
}

// Shows a centred card that sizes its height to its content. It does not become the key window,
// unlike the sheets. The card itself has to report its taps, since nothing here listens for them.
void KeelbaseAlert::showAlert(const std::shared_ptr<platform::UIView>& alertView, double offset,
                              std::optional<bool> touchCanDissmiss, std::optional<WindowLevel> windowLevel) {
    endEditing();
    EntryAttributes a = masked(EntryAttributes::centerFloat());
    a.name = "ExAlert";
    a.windowLevel = windowLevel.value_or(WindowLevel::alerts());
    a.width = SizeRule::offset(offset);
    a.height = SizeRule::intrinsic();
    // A non-zero offset also caps the width by that offset and the height at 80 percent, so on a
    // screen 800 high a card stops at 640. With an offset of 0 both caps come from the content.
    if (offset != 0) {
        a.maxWidth = SizeRule::offset(offset);
        a.maxHeight = SizeRule::ratio(0.8);
    } else {
        a.maxWidth = SizeRule::intrinsic();
        a.maxHeight = SizeRule::intrinsic();
    }
    // The flag governs the mask and the card alike: when true, a tap on the card's own surface
    // closes it too. Absent means false, and touches are then absorbed.
    const bool closes = touchCanDissmiss.value_or(false);
    a.screenInteraction = closes ? Interaction::dismiss() : Interaction::absorbTouches();
    a.entryInteraction = closes ? Interaction::dismiss() : Interaction::absorbTouches();
    a.scroll = EntryKit::Scroll::disabled();
    a.statusBar = themedStatusBar();
    // The card grows from 0.9 to full size while it fades in, and leaves by fading alone.
    Animation in;
    in.scale = Animation::Scale{0.9, 1, 0.2, kSpring};
    in.fade = Animation::Fade{0, 1, 0.3};
    a.entranceAnimation = in;
    Animation out;
    out.fade = Animation::Fade{1, 0, 0.2};
    a.exitAnimation = out;
    a.makesKeyWindow = false;
    EntryDisplay::display(alertView, std::move(a));
}

// The two flags are independent: one decides whether a tap on the mask closes the sheet, the other
// whether touches on the sheet are passed on to what lies beneath.
void KeelbaseAlert::showSheet(const std::shared_ptr<platform::UIView>& sheetView, bool animated, bool bgTapCancel,
                              bool allowForwardTouch) {
    endEditing();
    EntryAttributes a = sheetAttributes(animated);
    a.screenInteraction = bgTapCancel ? Interaction::dismiss() : Interaction::absorbTouches();
    a.entryInteraction = allowForwardTouch ? Interaction::forward() : Interaction::absorbTouches();
    a.lifecycleEvents.willAppear = [] { post(sheetWillAppearNotification); };
    a.lifecycleEvents.didAppear = [] { post(sheetDidAppearNotification); };
    // Signals here as well as in dismiss, so a sheet closed by a tap on the mask is reported too.
    // A close through dismiss can therefore deliver false twice, and subscribers should accept the
    // repeat.
    a.lifecycleEvents.willDisappear = [] {
        sheetCloseSubject().onNext(false);
        post(sheetDismissedNotification);
    };
    EntryDisplay::display(sheetView, std::move(a));
}

// Starts from the sheet's settings, including its name and keyboard handling, then lowers the
// window level and leaves the key window alone. It sets no lifecycle events, so the sheet
// notifications are not posted for it.
void KeelbaseAlert::showDatePicker(const std::shared_ptr<platform::UIView>& dateView) {
    endEditing();
    EntryAttributes a = sheetAttributes(true);
    a.windowLevel = WindowLevel::normal();
    a.screenInteraction = Interaction::dismiss();
    a.entryInteraction = Interaction::absorbTouches();
    a.makesKeyWindow = false;
    EntryDisplay::display(dateView, std::move(a));
}

// The ratio sets the height: 0.6 on a screen 800 high gives 480. The animated flag is not read, so
// the slide runs either way.
void KeelbaseAlert::showVc(const std::shared_ptr<platform::UIViewController>& controller, bool /*animated*/,
                           double ratio) {
    EntryAttributes a = masked(EntryAttributes::bottomFloat());
    a.width = SizeRule::offset(0);
    a.height = SizeRule::ratio(ratio);
    a.verticalOffset = 0;
    a.safeAreaOverridden = true;
    a.screenInteraction = Interaction::dismiss();
    a.entryInteraction = Interaction::absorbTouches();
    a.scroll = EntryKit::Scroll::edgeCrossingDisabled(true);
    a.roundCorners = EntryKit::RoundCorners::top(10);
    a.entranceAnimation = slide(0.5);
    a.exitAnimation = Animation::translation(0.35);
    // Gives the controller the same slide when another entry replaces it as when it is dismissed.
    a.popBehavior = EntryKit::PopBehavior::animatedOut(Animation::translation(0.35));
    a.makesKeyWindow = true;
    EntryDisplay::display(controller, std::move(a));
}

void KeelbaseAlert::showCenterView(const std::shared_ptr<platform::UIView>& view) {
    endEditing();
    EntryAttributes a = masked({});
    a.position = Position::center;
    // Zero offsets on both axes stretch the entry to the full available size, so the view places
    // its own content within it.
    a.width = SizeRule::offset(0);
    a.height = SizeRule::offset(0);
    a.entryInteraction = Interaction::absorbTouches();
    a.makesKeyWindow = true;
    EntryDisplay::display(view, std::move(a));
}

void KeelbaseAlert::showDropView(const std::shared_ptr<platform::UIView>& view, double offset, bool animated) {
    if (!view) return;
    endEditing();
    EntryAttributes a = masked({});
    a.position = Position::top;
    // The size is fixed from the view's current frame, so the caller must size the view before
    // this call; later frame changes are not followed. The null check above has to come before
    // this read.
    a.width = SizeRule::constant(view->frame().width());
    a.height = SizeRule::constant(view->frame().height());
    a.verticalOffset = offset;
    a.safeAreaOverridden = true;
    a.screenInteraction = Interaction::dismiss();
    a.entryInteraction = Interaction::absorbTouches();
    a.scroll = EntryKit::Scroll::disabled();
    a.statusBar = themedStatusBar();
    a.entranceAnimation = slide(animated ? 0.25 : 0);
    a.exitAnimation = slide(animated ? 0.25 : 0);
    a.makesKeyWindow = true;
    EntryDisplay::display(view, std::move(a));
}

void KeelbaseAlert::showInputView(const std::shared_ptr<platform::UIView>& inputView,
                                  std::function<void()> maskTapAction) {
    endEditing();
    EntryAttributes a = masked({});
    a.name = "EXInputView";
    a.windowLevel = WindowLevel::normal();
    a.position = Position::bottom;
    a.maxWidth = SizeRule::constant(platform::UIScreen::mainScreen().bounds().width());
    a.maxHeight = SizeRule::intrinsic();
    a.verticalOffset = bottomOffset();
    // With an action, a tap on the mask runs it and the entry stays, so the action has to close it
    // if that is wanted. Without one, the tap closes the entry.
    a.screenInteraction = maskTapAction ? Interaction::absorbTouches(std::move(maskTapAction)) : Interaction::dismiss();
    a.entryInteraction = Interaction::absorbTouches();
    a.scroll = EntryKit::Scroll::disabled();
    a.statusBar = themedStatusBar();
    a.entranceAnimation = slide(0.25);
    a.exitAnimation = slide(0.25);
    // Read before the entry is displayed, since willAppear turns the toolbar off. The saved value
    // is put back after the entry has gone, so a toolbar that was already off stays off.
    const bool toolbarBefore = KeyboardToolbar::enableAutoToolbar();
    a.lifecycleEvents.willAppear = [] { KeyboardToolbar::enableAutoToolbar() = false; };
    a.lifecycleEvents.didDisappear = [toolbarBefore] { KeyboardToolbar::enableAutoToolbar() = toolbarBefore; };
    a.makesKeyWindow = true;
    EntryDisplay::display(inputView, std::move(a));
}

void KeelbaseAlert::showAlertFollowKeyboard(const std::shared_ptr<EXAlertFollowKeyboard>& alertView) {
    // The argument is an interface, but only a view can be displayed. A null pointer or an object
    // that is not also a view ends the call before the keyboard is touched.
    auto view = std::dynamic_pointer_cast<platform::UIView>(alertView);
    if (!view) return;
    endEditing();
    EntryAttributes a = masked({});
    a.name = "ExAlertFollowKeyboard";
    a.windowLevel = WindowLevel::normal();
    a.position = Position::bottom;
    // Binds the entry to the keyboard so that it moves with it, with no extra distance on either
    // side.
    a.keyboardRelation = EntryKit::KeyboardRelation::bind(0, 0);
    a.maxWidth = SizeRule::constant(platform::UIScreen::mainScreen().bounds().width());
    a.maxHeight = SizeRule::intrinsic();
    a.verticalOffset = bottomOffset();
    a.screenInteraction = Interaction::absorbTouches();
    a.entryInteraction = Interaction::absorbTouches();
    a.scroll = EntryKit::Scroll::enabled(true, 0.5, Spring{0.3, 10});
    a.lifecycleEvents.willAppear = [] { KeyboardToolbar::enableAutoToolbar() = false; };
    a.lifecycleEvents.willDisappear = [] { KeyboardToolbar::enableAutoToolbar() = true; };
    a.entranceAnimation = slide(0);
    a.exitAnimation = slide(0);
    a.makesKeyWindow = true;
    EntryDisplay::display(view, std::move(a));
}

void KeelbaseAlert::showPhotoBrowser(const std::vector<std::string>& urls) {
    auto top = AppService::topViewController();
    // Without a controller to present from, the request is dropped. An empty list still opens the
    // browser, on a blank page.
    if (!top) return;
    auto browser = EXPhotoBrowser::create(urls, 0);
    browser->setCurrentPhotoIndex(0);
    top->presentViewController(browser, true, [] {});
}

void KeelbaseAlert::showSuccess(const std::string& msg, bool holdResponder,
                                const std::shared_ptr<platform::UIView>& in) {
    showDrop(msg, DropMessageType::success, holdResponder, in);
}

void KeelbaseAlert::showFail(const std::string& msg, bool holdResponder, const std::shared_ptr<platform::UIView>& in) {
    showDrop(msg, DropMessageType::fail, holdResponder, in);
}

void KeelbaseAlert::showWarning(const std::string& msg, bool holdResponder,
                                const std::shared_ptr<platform::UIView>& in) {
    showDrop(msg, DropMessageType::warning, holdResponder, in);
}

namespace {

// The buttons shown in `view`, in the message's own points.
void collectButtons(const platform::UIView& view, const platform::UIView& message, std::vector<platform::CGRect>& out) {
    // Returning here skips the whole subtree, so buttons inside a hidden or almost transparent
    // parent do not count. The message's own overlay is left out so that it cannot block itself.
    if (&view == &message || view.isHidden() || view.alpha() <= 0.01) return;
    if (dynamic_cast<const platform::UIButton*>(&view) && view.isUserInteractionEnabled())
        out.push_back(view.convertRectToView(view.bounds(), &message));
    // Recursion goes on below a button too, and the rectangles are converted to one shared space
    // so they can be compared directly.
    for (const auto& sub : view.subviews()) collectButtons(*sub, message, out);
}

// A drop message is read over the screen, never over a button the screen
// offers: from the middle it moves up or down, a band at a time, to the
// first place clear of every button shown. It may lie over the field it is
// about.
void placeClearOfControls(platform::UIView& host, progresshud::ProgressHUD& hud) {
    // Any earlier vertical offset is cleared and the layout forced first, so the bezel's frame is
    // measured at the middle; the steps below are relative to that position.
    hud.setOffset({hud.offset().x, 0});
    hud.layoutIfNeeded();
    const auto bezel = hud.bezelView()->frame();
    std::vector<platform::CGRect> controls;
    collectButtons(host, hud, controls);
    const auto bounds = hud.bounds();
    // Nearest places come first, up before down. With a bezel 40 high a band is 64, so the offsets
    // tried are 0, -64, 64, -128, 128, -192 and 192. If none of them is both on screen and clear,
    // the message stays in the middle.
    for (const double step : {0.0, -1.0, 1.0, -2.0, 2.0, -3.0, 3.0}) {
        const double dy = step * (bezel.size.height + 24);
        const platform::CGRect placed{bezel.origin.x, bezel.origin.y + dy, bezel.size.width, bezel.size.height};
        // A place that would leave the overlay's bounds is skipped even when no button is there.
        if (placed.minY() < bounds.minY() || placed.maxY() > bounds.maxY()) continue;
        const bool covers = std::any_of(controls.begin(), controls.end(),
                                        [&](const platform::CGRect& c) { return c.intersects(placed); });
        if (covers) continue;
        hud.setOffset({hud.offset().x, dy});
        return;
    }
}

}  // namespace

// The message type does not affect the look. The host is chosen at the time of the call, but the
// message appears 1.15 seconds later, so the host is checked again then.
void KeelbaseAlert::showDrop(const std::string& message, DropMessageType /*msgType*/, bool holdResponder,
                             const std::shared_ptr<platform::UIView>& in) {
    if (!holdResponder) endEditing();
    // The text is white in both themes: the toast colour keeps it readable in
    // the day theme too, where the normal state colour is white itself.
    auto background = ThemeView::toast();
    std::shared_ptr<platform::UIView> target = in;
    // Falls back to the view of the top controller; if there is none either, the message is
    // dropped.
    if (!target) {
        if (auto top = AppService::topViewController()) target = top->view();
    }
    if (!target) return;
    // The wait must not keep a closed screen alive, so the host is held weakly and a released one
    // ends the message silently.
    std::weak_ptr<platform::UIView> weakTarget = target;
    platform::DispatchQueue::main().asyncAfter(1.15, [weakTarget, background, message] {
        auto host = weakTarget.lock();
        if (!host) return;
        // Asked over a window gone since (an entry's, closed with the spinner
        // it showed): over the window the person sees now.
        if (auto window = std::dynamic_pointer_cast<platform::UIWindow>(host); window && !window->isVisible())
            if (auto key = platform::UIApplication::shared().keyWindow()) host = key;
        // Its own overlay, never a spinner's: a spinner hidden meanwhile
        // would take the word with it.
        auto hud = messageOverlay(*host);
        hud->showAnimated(true);
        hud->setMode(progresshud::ProgressHUDMode::text);
        hud->setHorizontalMargin(16);
        hud->setVerticalMargin(12);
        hud->label()->setFont(ThemeFont::BodyMedium());
        // The overlay takes no touches, so the screen beneath stays usable while the message is
        // up.
        hud->setUserInteractionEnabled(false);
        hud->bezelView()->setStyle(progresshud::ProgressHUDBackgroundStyle::solidColor);
        hud->bezelView()->setColor(background);
        hud->label()->setTextColor(platform::UIColor::whiteColor());
        hud->label()->setText(message);
        hud->label()->setNumberOfLines(0);
        // Comes after the font, margins, text and line count are set, because it measures the
        // bezel, whose size depends on them.
        placeClearOfControls(*host, *hud);
        hud->hideAnimated(true, 3);
        // Gets the same 3 seconds as the hide delay above; the two values belong together.
        messageShown(message, 3);
    });
}

// The close signal goes out before the dismissal is requested, so subscribers hear it while the
// entry may still be on screen. It is sent even when no entry is displayed.
void KeelbaseAlert::dismiss() {
    sheetCloseSubject().onNext(false);
    EntryDisplay::dismiss(EntryDisplay::Descriptor::displayed, [] {});
}

void KeelbaseAlert::refit() {
    EntryDisplay::refit();
}

// Like dismiss, but with a follow-up: the delay is counted from the end of the dismissal, not from
// this call. With a delay of 0.5, complete runs on the main queue half a second after the entry
// has gone. An empty function is skipped.
void KeelbaseAlert::dismissEnd(std::function<void()> complete, double delay) {
    sheetCloseSubject().onNext(false);
    EntryDisplay::dismiss(EntryDisplay::Descriptor::displayed, [complete = std::move(complete), delay] {
        if (complete) platform::DispatchQueue::main().asyncAfter(delay, complete);
    });
}

bool KeelbaseAlert::isCurrentlyDisplaying() {
    return EntryDisplay::isCurrentlyDisplaying();
}

void KeelbaseAlert::resignFirstResponder() {
    endEditing();
}

}  // namespace Keelbase
