#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/Rx.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/libs/rx/Recorder.hpp"

using namespace platform;
using rxtest::Recorder;

TEST(UIBindings, TapsOfAButtonArriveUntilDisposed) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto button = UIButton::create({0, 0, 100, 44});
    window->addSubview(button);
    Recorder<rx::Unit> taps;
    auto d = taps.subscribe(rx::ui::tap(button));
    window->tap({50, 20});
    button->sendActionsForControlEvents(UIControlEventTouchDown);  // not a tap
    window->tap({50, 20});
    EXPECT_EQ(taps->values.size(), 2u);
    d.dispose();
    EXPECT_EQ(button->allControlEvents() & UIControlEventTouchUpInside, 0u);
    window->tap({50, 20});
    EXPECT_EQ(taps->values.size(), 2u);
}

TEST(UIBindings, FieldTextStartsWithTheCurrentTextFollowsEditsAndDropsRepeats) {
    auto field = UITextField::create();
    field->setText("1");
    Recorder<std::string> texts;
    texts.subscribe(rx::ui::text(field));
    field->becomeFirstResponder();
    UIWindow::sendText("2");
    field->sendActionsForControlEvents(UIControlEventEditingChanged);  // same text again
    UIWindow::sendBackspace();
    field->resignFirstResponder();
    EXPECT_EQ(texts->values, (std::vector<std::string>{"1", "12", "1"}));
}

TEST(UIBindings, BindingIntoTheFieldTextSetsItWithoutEcho) {
    auto field = UITextField::create();
    rx::BehaviorRelay<std::string> model(std::string("0.5"));
    int edits = 0;
    field->addTarget([&](UIControl&, const UIEvent*) { ++edits; }, UIControlEventEditingChanged);
    rx::DisposeBag bag;
    model.bind(rx::ui::text(field)).disposed(bag);
    EXPECT_EQ(field->text(), "0.5");
    model.accept("0.75");
    EXPECT_EQ(field->text(), "0.75");
    EXPECT_EQ(edits, 0);
}

TEST(UIBindings, ValueStreamsOfSwitchSliderAndPagesFollowUserChanges) {
    auto sw = UISwitch::create();
    auto slider = UISlider::create({0, 0, 228, 31});
    auto pages = UIPageControl::create({0, 0, 200, 26});
    pages->setNumberOfPages(4);
    Recorder<bool> on;
    Recorder<float> values;
    Recorder<int> page;
    on.subscribe(rx::ui::isOn(sw));
    values.subscribe(rx::ui::value(slider));
    page.subscribe(rx::ui::currentPage(pages));
    sw->setOn(true);
    sw->sendActionsForControlEvents(UIControlEventValueChanged);
    slider->setValue(0.25f);
    slider->sendActionsForControlEvents(UIControlEventValueChanged);
    pages->setCurrentPage(3);
    pages->sendActionsForControlEvents(UIControlEventValueChanged);
    EXPECT_EQ(on->values, (std::vector<bool>{false, true}));
    EXPECT_EQ(values->values, (std::vector<float>{0.0f, 0.25f}));
    EXPECT_EQ(page->values, (std::vector<int>{0, 3}));
}

TEST(UIBindings, StreamsCompleteWhenTheControlGoesAway) {
    auto button = UIButton::create();
    std::weak_ptr<UIButton> weak = button;
    Recorder<rx::Unit> taps;
    auto d = taps.subscribe(rx::ui::tap(button));
    button.reset();
    EXPECT_TRUE(weak.expired());  // the subscription does not keep it alive
    EXPECT_EQ(taps->completions, 1);
}

TEST(UIBindings, BindersSetViewPropertiesWhileTheyLive) {
    auto button = UIButton::create();
    auto label = UILabel::create();
    auto spinner = UIActivityIndicatorView::create();
    rx::BehaviorRelay<bool> valid(false);
    rx::BehaviorRelay<std::string> price(std::string("--"));
    rx::DisposeBag bag;
    valid.bind(rx::ui::isEnabled(button)).disposed(bag);
    valid.bind(rx::ui::isAnimating(spinner)).disposed(bag);
    price.bind(rx::ui::text(label)).disposed(bag);
    price.bind(rx::ui::title(button)).disposed(bag);
    EXPECT_FALSE(button->isEnabled());
    valid.accept(true);
    price.accept("101.5");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(label->text(), "101.5");
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "101.5");
    label.reset();
    price.accept("102");  // the released label is not revived
    EXPECT_EQ(button->currentTitle(), "102");
}

TEST(UIBindings, TextViewTextFollowsEditsAndBindingsSetIt) {
    auto view = UITextView::create();
    Recorder<std::string> texts;
    texts.subscribe(rx::ui::text(view));
    view->becomeFirstResponder();
    UIWindow::sendText("hi");
    view->resignFirstResponder();
    rx::PublishRelay<std::string> model;
    rx::DisposeBag bag;
    model.bind(rx::ui::text(view)).disposed(bag);
    model.accept("reset");
    EXPECT_EQ(view->text(), "reset");
    EXPECT_EQ(texts->values, (std::vector<std::string>{"", "hi"}));
}
