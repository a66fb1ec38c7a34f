/*
 * Turns platform views into reactive endpoints: input from the user becomes streams, and values
 * sent the other way are written into the view. Target-based controls share one path, where a
 * subscription registers a target, reads the control at each event and passes the result on; the
 * text view takes the same steps through notifications. Within a subscription, the event handler,
 * the disposer and a callback tied to the view's destruction share one flag, so whichever ends the
 * stream first silences the others. Two-way properties compare before writing, while the binders
 * at the end write whatever they receive.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/rx/Binder.hpp"
#include "libs/rx/ControlEvent.hpp"
#include "libs/rx/ControlProperty.hpp"
#include "libs/rx/Disposable.hpp"
#include "libs/rx/Observable.hpp"
#include "libs/rx/Unit.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIActivityIndicatorView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIPageControl.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UISwitch.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UITextView.hpp"

// Streams of control events and values, and binders that set view
// properties. Every stream holds its control weakly, sends on the main
// thread (controls live there), and completes when the control goes away.
namespace rx::ui {

namespace detail {

// Lives in a view's side data and fires its callbacks when the view is destroyed.
class ViewLifetime {
public:
    // Moves the list to a local first, so the loop does not walk a member that a callback could
    // still change.
    ~ViewLifetime() {
        auto callbacks = std::move(callbacks_);
        for (auto& callback : callbacks)
            if (callback) callback();
    }
    // A callback stays registered after its subscription is disposed, so it must check for itself
    // whether it still has anything to do.
    void onEnd(std::function<void()> callback) {
        std::erase_if(callbacks_, [](const std::function<void()>& c) { return !c; });
        callbacks_.push_back(std::move(callback));
    }

private:
    std::vector<std::function<void()>> callbacks_;
};

// Returns the one lifetime object of a view, creating it on first use. The pointer form of
// any_cast yields null for an empty slot instead of throwing, and that null leads to the creation.
// Later subscriptions to the same view find the stored object and add their callbacks to it.
inline std::shared_ptr<ViewLifetime> lifetimeOf(platform::UIView& view) {
    static const std::string key = "rx.ui.lifetime";
    auto& slot = view.associatedObject(key);
    if (auto* existing = std::any_cast<std::shared_ptr<ViewLifetime>>(&slot)) return *existing;
    auto lifetime = std::make_shared<ViewLifetime>();
    slot = lifetime;
    return lifetime;
}

// The control's events mapped to values; `current` also sends the value at
// subscription (for properties).
template <typename T, typename C>
Observable<T> controlValues(const std::shared_ptr<C>& control, unsigned events, std::function<T(C&)> read,
                            bool current) {
    std::weak_ptr<C> weak = control;
    return Observable<T>::create([weak, events, read, current](const Observer<T>& observer) {
        auto strong = weak.lock();
        // A control that died before the subscription gives an empty, completed stream.
        if (!strong) {
            observer.onCompleted();
            return Disposable::create([] {});
        }
        // A plain bool is enough because events, disposal and destruction are all expected on the
        // main thread.
        auto active = std::make_shared<bool>(true);
        // Sent before the target is registered, so a change the observer makes to the control in
        // response is not reported through this subscription.
        if (current) observer.onNext(read(*strong));
        const auto id = strong->addTarget(
            [observer, read, active](platform::UIControl& sender, const platform::UIEvent*) {
                // The cast holds because the target was added to a C, which is therefore the
                // sender.
                if (*active) observer.onNext(read(static_cast<C&>(sender)));
            },
            events);
        // Captures the observer and the flag but not the control, which is already being torn down
        // when this runs.
        lifetimeOf(*strong)->onEnd([observer, active] {
            if (!*active) return;
            *active = false;
            observer.onCompleted();
        });
        // Clearing the flag first turns the lifetime callback, which remains registered, into a
        // no-op: disposing a subscription must not complete it later.
        return Disposable::create([weak, id, active] {
            *active = false;
            if (auto c = weak.lock()) c->removeTarget(id);
        });
    });
}

// Joins the reading stream, which starts with the current value, to a guarded writer. T needs
// operator== for both the repeat filter and the guard.
template <typename T, typename C>
ControlProperty<T> controlProperty(const std::shared_ptr<C>& control, unsigned events, std::function<T(C&)> read,
                                   std::function<void(C&, const T&)> write) {
    std::weak_ptr<C> weak = control;
    return ControlProperty<T>(controlValues<T, C>(control, events, read, true).distinctUntilChanged(),
                              [weak, read, write](const T& value) {
                                  auto c = weak.lock();
                                  // Skips a write that would change nothing. If a field holding
                                  // "ab" sends "ab" through a two-way binding and gets it back,
                                  // the setter is not called and the loop ends there.
                                  if (c && !(read(*c) == value)) write(*c, value);
                              });
}

}  // namespace detail

// Any events of a control, as taps.
inline ControlEvent<Unit> controlEvent(const std::shared_ptr<platform::UIControl>& control, unsigned events) {
    // No initial element, since subscribing is not an event. Repeats are not filtered either: two
    // Units always compare equal, so a filter would drop each tap after the first.
    return ControlEvent<Unit>(detail::controlValues<Unit, platform::UIControl>(
        control, events, [](platform::UIControl&) { return Unit{}; }, false));
}

// Completed taps (touch up inside).
inline ControlEvent<Unit> tap(const std::shared_ptr<platform::UIButton>& button) {
    return controlEvent(button, platform::UIControlEventTouchUpInside);
}

// The field's text: the current text at once, then each edit; repeats dropped.
inline ControlProperty<std::string> text(const std::shared_ptr<platform::UITextField>& field) {
    // Several of these events can report the same text. Reads of "a", "ab", "ab" reach the
    // subscriber as "a", "ab".
    return detail::controlProperty<std::string, platform::UITextField>(
        field, platform::UIControlEventAllEditingEvents | platform::UIControlEventValueChanged,
        [](platform::UITextField& f) { return f.text(); },
        [](platform::UITextField& f, const std::string& t) { f.setText(t); });
}

// The text view's text: the current text at once, then each edit; repeats dropped.
inline ControlProperty<std::string> text(const std::shared_ptr<platform::UITextView>& view) {
    // Built by hand because edits arrive here as notifications, not through control targets; the
    // flag and the ending work as in controlValues.
    std::weak_ptr<platform::UITextView> weak = view;
    auto values = Observable<std::string>::create([weak](const Observer<std::string>& observer) {
        auto strong = weak.lock();
        if (!strong) {
            observer.onCompleted();
            return Disposable::create([] {});
        }
        auto active = std::make_shared<bool>(true);
        observer.onNext(strong->text());
        // The shared optional lets the copyable disposer destroy the token at disposal, even while
        // copies of the closure remain. Passing the view as the object limits the observation to
        // its own notifications.
        auto token = std::make_shared<std::optional<platform::ObserverToken>>(
            platform::NotificationCenter::defaultCenter().addObserver(
                platform::UITextViewTextDidChangeNotification, strong.get(),
                [observer, weak, active](const platform::Notification&) {
                    if (auto v = weak.lock(); v && *active) observer.onNext(v->text());
                }));
        detail::lifetimeOf(*strong)->onEnd([observer, active] {
            if (!*active) return;
            *active = false;
            observer.onCompleted();
        });
        return Disposable::create([token, active] {
            *active = false;
            token->reset();
        });
    });
    // Writes only a differing text, so a value coming back from a two-way binding does not reset
    // the view.
    return ControlProperty<std::string>(values.distinctUntilChanged(), [weak](const std::string& t) {
        if (auto v = weak.lock(); v && v->text() != t) v->setText(t);
    });
}

inline ControlProperty<bool> isOn(const std::shared_ptr<platform::UISwitch>& control) {
    return detail::controlProperty<bool, platform::UISwitch>(
        control, platform::UIControlEventValueChanged, [](platform::UISwitch& s) { return s.isOn(); },
        [](platform::UISwitch& s, const bool& on) { s.setOn(on); });
}

// The guard compares floats exactly, so even a tiny difference is written to the slider.
inline ControlProperty<float> value(const std::shared_ptr<platform::UISlider>& slider) {
    return detail::controlProperty<float, platform::UISlider>(
        slider, platform::UIControlEventValueChanged, [](platform::UISlider& s) { return s.value(); },
        [](platform::UISlider& s, const float& v) { s.setValue(v); });
}

inline ControlProperty<int> currentPage(const std::shared_ptr<platform::UIPageControl>& pages) {
    return detail::controlProperty<int, platform::UIPageControl>(
        pages, platform::UIControlEventValueChanged, [](platform::UIPageControl& p) { return p.currentPage(); },
        [](platform::UIPageControl& p, const int& page) { p.setCurrentPage(page); });
}

// Write-only: the control's state is neither read nor compared, so a repeated value calls the
// setter again.
inline Binder<bool> isEnabled(const std::shared_ptr<platform::UIControl>& control) {
    return Binder<bool>(control, [](platform::UIControl& c, const bool& on) { c.setEnabled(on); });
}

inline Binder<bool> isSelected(const std::shared_ptr<platform::UIControl>& control) {
    return Binder<bool>(control, [](platform::UIControl& c, const bool& on) { c.setSelected(on); });
}

// Takes the base view type, so it also serves views that are not controls.
inline Binder<bool> isHidden(const std::shared_ptr<platform::UIView>& view) {
    return Binder<bool>(view, [](platform::UIView& v, const bool& hidden) { v.setHidden(hidden); });
}

inline Binder<std::string> text(const std::shared_ptr<platform::UILabel>& label) {
    return Binder<std::string>(label, [](platform::UILabel& l, const std::string& t) { l.setText(t); });
}

// The state is captured when the binder is made, so one binder sets the title for that state
// alone; other states need their own binders.
inline Binder<std::string> title(const std::shared_ptr<platform::UIButton>& button,
                                 unsigned state = platform::UIControlStateNormal) {
    return Binder<std::string>(button, [state](platform::UIButton& b, const std::string& t) { b.setTitle(t, state); });
}

inline Binder<bool> isAnimating(const std::shared_ptr<platform::UIActivityIndicatorView>& spinner) {
    return Binder<bool>(spinner, [](platform::UIActivityIndicatorView& s, const bool& on) {
        if (on)
            s.startAnimating();
        else
            s.stopAnimating();
    });
}

}  // namespace rx::ui
