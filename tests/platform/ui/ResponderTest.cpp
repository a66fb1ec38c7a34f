/*
 * Checks two sides of the responder chain: which view holds the keyboard, and where a touch goes
 * that a view leaves unhandled. Observers record the keyboard notifications in order while focus
 * moves between two fields, and a controller counts the touches that climb to it from a plain
 * subview.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

class Field : public UIView {
public:
    using UIView::UIView;
    std::string text;
    bool canBecomeFirstResponder() const override { return true; }
    bool isTextInput() const override { return true; }
    void insertText(const std::string& t) override { text += t; }
    // Calling pop_back on an empty string is undefined, so a backspace with no text does nothing.
    void deleteBackward() override {
        if (!text.empty()) text.pop_back();
    }
};

// Catches touches that views pass up the chain.
class Catcher : public UIViewController {
public:
    int began = 0;
    void touchesBegan(const UITouchSet&, const UIEvent*) override { ++began; }
};

}  // namespace

TEST(Responder, KeyboardShowsForTheFirstFieldStaysBetweenFieldsAndHidesAtTheEnd) {
    std::vector<std::string> heard;
    auto& center = NotificationCenter::defaultCenter();
    std::vector<ObserverToken> tokens;
    for (const char* name : {UIKeyboardWillShowNotification, UIKeyboardDidShowNotification,
                             UIKeyboardWillHideNotification, UIKeyboardDidHideNotification}) {
        // The lambda copies name, which changes with each turn of the loop, but refers to heard,
        // which gathers the names in posting order.
        tokens.push_back(center.addObserver(name, nullptr, [&heard, name](const Notification& n) {
            heard.push_back(name);
            EXPECT_NE(n.info<CGRect>(UIKeyboardFrameEndUserInfoKey), nullptr);
        }));
    }
    auto window = UIWindow::create({0, 0, 375, 812});
    auto a = std::make_shared<Field>(CGRect{0, 0, 100, 40});
    auto b = std::make_shared<Field>(CGRect{0, 50, 100, 40});
    window->addSubview(a);
    window->addSubview(b);

    EXPECT_TRUE(a->becomeFirstResponder());
    EXPECT_TRUE(b->becomeFirstResponder());
    EXPECT_FALSE(a->isFirstResponder());
    UIWindow::sendText("12");
    UIWindow::sendText(".5");
    UIWindow::sendBackspace();
    // Typing goes to b, the current responder: "12" and ".5" make "12.5", and the backspace takes
    // the 5.
    EXPECT_EQ(b->text, "12.");
    EXPECT_TRUE(window->endEditing());
    EXPECT_EQ(UIResponder::current(), nullptr);
    // Exactly four entries: going from a to b must add no hide and no second show.
    EXPECT_EQ(heard, (std::vector<std::string>{UIKeyboardWillShowNotification, UIKeyboardDidShowNotification,
                                               UIKeyboardWillHideNotification, UIKeyboardDidHideNotification}));
}

TEST(Responder, UnhandledTouchesClimbFromTheViewToItsController) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto catcher = std::make_shared<Catcher>();
    window->setRootViewController(catcher);
    window->makeKeyAndVisible();
    auto inner = UIView::create({10, 10, 50, 50});
    catcher->view()->addSubview(inner);
    // The point lies within inner, which spans 10 to 60 both ways and has no touch handling of its
    // own here, so the count comes from the climb.
    window->tap({20, 20});
    EXPECT_EQ(catcher->began, 1);
    EXPECT_EQ(inner->nextResponder(), catcher->view().get());
    EXPECT_EQ(catcher->view()->nextResponder(), catcher.get());
    EXPECT_EQ(catcher->nextResponder(), window.get());
}
