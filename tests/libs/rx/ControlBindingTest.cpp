/*
 * Checks how values pass between relays, controls and handlers. A fake control offers its text as
 * a property that can be both observed and set, and its taps as an event; relays and subjects are
 * then bound to properties, binders, other relays or plain functions. Bindings last until they are
 * disposed, their bag goes or the source fails, and a binder also stops acting when its target is
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/Rx.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/libs/rx/Recorder.hpp"

namespace {

using rx::BehaviorRelay;
using rx::ControlEvent;
using rx::ControlProperty;
using rx::PublishRelay;
using rx::Unit;
using rxtest::Recorder;

// How a control exposes its events and values: a field with text and a
// button with taps, as the UI controls will.
class FakeField {
public:
    ControlProperty<std::string> text() {
        // Reads come from text_ and writes go through setText, so bound values count in sets while
        // typed ones don't. The lambda keeps a raw this, so the property must not be used after
        // the field is gone.
        return ControlProperty<std::string>(text_.asObservable(), [this](const std::string& t) { setText(t); });
    }
    ControlEvent<Unit> tap() { return ControlEvent<Unit>(taps_.asObservable()); }

    void type(const std::string& t) { text_.accept(t); }
    void press() { taps_.accept(Unit{}); }
    void setText(const std::string& t) {
        ++sets;
        text_.accept(t);
    }
    std::string current() const { return text_.value(); }

    int sets = 0;

private:
    BehaviorRelay<std::string> text_{std::string()};
    PublishRelay<Unit> taps_;
};

struct Label {
    std::string text;
    bool enabled = false;
};

TEST(ControlBinding, TextPropertyStartsWithTheCurrentTextAndDropsRepeats) {
    FakeField field;
    field.type("a");
    Recorder<std::string> rec;
    // Subscribing delivers the current "a" at once, which makes the next typed "a" a repeat that
    // is dropped.
    rec.subscribe(field.text().distinctUntilChanged());
    field.type("a");
    field.type("ab");
    EXPECT_EQ(rec->values, (std::vector<std::string>{"a", "ab"}));

    Recorder<std::string> changes;
    // changed() leaves out the current "ab" that a plain subscription would start with.
    changes.subscribe(field.text().changed());
    field.type("abc");
    EXPECT_EQ(changes->values, std::vector<std::string>{"abc"});
}

TEST(ControlBinding, BindingToAPropertySetsTheControl) {
    FakeField field;
    BehaviorRelay<std::string> model(std::string("x"));
    auto d = model.bind(field.text());
    model.accept("y");
    EXPECT_EQ(field.current(), "y");
    // One set for the "x" delivered on binding, one for "y".
    EXPECT_EQ(field.sets, 2);
    d.dispose();
    model.accept("z");
    EXPECT_EQ(field.current(), "y");
}

TEST(ControlBinding, BinderAppliesOnlyWhileItsTargetLives) {
    auto label = std::make_shared<Label>();
    std::weak_ptr<Label> weak = label;
    BehaviorRelay<bool> valid(false);
    rx::DisposeBag bag;
    valid.bind(rx::Binder<bool>(label, [](Label& l, const bool& on) { l.enabled = on; })).disposed(bag);
    // Already on the main thread, the binder applies the value at once; the check below needs no
    // run loop.
    valid.accept(true);
    EXPECT_TRUE(label->enabled);
    label.reset();
    valid.accept(false);  // the binder must not revive or touch the released label
    EXPECT_TRUE(weak.expired());
}

TEST(ControlBinding, BinderFedFromABackgroundThreadAppliesOnTheMainThread) {
    auto label = std::make_shared<Label>();
    bool appliedOnMain = false;
    rx::Binder<std::string> binder(label, [&appliedOnMain](Label& l, const std::string& t) {
        appliedOnMain = platform::DispatchQueue::isMainThread();
        l.text = t;
    });
    platform::DispatchQueue::global().async([binder] { binder.onNext("from worker"); });
    // The wait pumps the main queue, where the binder applies the text. The label is thus written
    // and read on one thread and needs no lock.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return label->text == "from worker"; }, 5.0));
    EXPECT_TRUE(appliedOnMain);
}

TEST(ControlBinding, ThrottledTapsOfAButtonReachAWeaklyHeldScreen) {
    FakeField button;
    struct Screen {
        int submits = 0;
    };
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> weak = screen;
    rx::DisposeBag bag;
    button.tap()
        .throttle(1.0)
        .subscribe([weak](Unit) {
            if (auto s = weak.lock()) ++s->submits;
        })
        .disposed(bag);
    // The first press passes at once and opens a window of 1 s. The other two fall inside it, and
    // only the latest is sent when it closes: 1 submit now, 2 after the advance.
    button.press();
    button.press();
    button.press();
    EXPECT_EQ(screen->submits, 1);
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(screen->submits, 2);
}

TEST(ControlBinding, BindToRelayAndFunctionForwardsElementsOnly) {
    rx::PublishSubject<int> source;
    BehaviorRelay<int> relay(0);
    std::vector<int> seen;
    rx::DisposeBag bag;
    source.bind(relay).disposed(bag);
    source.bind([&seen](const int& v) { seen.push_back(v); }).disposed(bag);
    source.onNext(4);
    // The error ends both bindings but isn't passed on to the relay or the function.
    source.onError(rx::Error{});
    EXPECT_EQ(relay.value(), 4);
    EXPECT_EQ(seen, std::vector<int>{4});
    relay.accept(5);  // the relay itself lives on after the binding failed
    EXPECT_EQ(relay.value(), 5);
}

}  // namespace
