/*
 * Checks how a text field style recolours the view bound to an input when editing begins and ends,
 * and that binding keeps neither views nor finished inputs alive. The tests drive it through the
 * first responder state of inputs in a key window, then read the colour from the view's background
 * or its layer's border, depending on the mode given to bind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

using namespace Tradehall;
using platform::UITextField;

namespace {

class FocusHighlight : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace

namespace {

// One way of showing the highlight: on the border when borderMode is true, otherwise on the
// background.
struct StyleCase {
    const char* what;
    bool borderMode;
};

}  // namespace

TEST_F(FocusHighlight, StyleRecoloursOnlyTheBoundViewOnEachEditing) {
    for (const StyleCase& c : {StyleCase{"background", false}, StyleCase{"border", true}}) {
        // A new style for each mode, because the loop changes highlightColor further down.
        auto style = EXTextFieldStyle::create();
        auto first = UITextField::create({0, 0, 100, 30});
        auto second = UITextField::create({0, 50, 100, 30});
        auto firstLine = platform::UIView::create();
        auto secondLine = platform::UIView::create();
        window->addSubview(first);
        window->addSubview(second);
        style->bind(first, firstLine, c.borderMode);
        style->bind(second, secondLine, c.borderMode);
        // Reads the property that the current mode is expected to paint.
        auto shown = [&](const platform::UIViewPtr& view) {
            return c.borderMode ? view->layer()->borderColor() : view->backgroundColor();
        };
        const auto endColour = c.borderMode ? Keelbase::ThemeView::border() : Keelbase::ThemeTextField::seperator();

        first->becomeFirstResponder();
        EXPECT_EQ(shown(firstLine), style->highlightColor) << c.what;
        // The second input has not been edited yet, so null also shows that binding alone paints
        // nothing.
        EXPECT_EQ(shown(secondLine), nullptr) << c.what;
        first->resignFirstResponder();
        EXPECT_EQ(shown(firstLine), endColour) << c.what;
        // In border mode the background must stay untouched through a whole editing.
        if (c.borderMode) {
            EXPECT_EQ(firstLine->backgroundColor(), nullptr) << c.what;
        }

        // A colour set between two editings shows at the next begin.
        auto green = platform::UIColor::greenColor();
        style->highlightColor = green;
        first->becomeFirstResponder();
        EXPECT_EQ(shown(firstLine), green) << c.what;
        first->resignFirstResponder();
        first->removeFromSuperview();
        second->removeFromSuperview();
    }
}

TEST_F(FocusHighlight, SharedStyleDoesNotKeepBoundViewsAlive) {
    auto input = UITextField::create({0, 0, 100, 30});
    window->addSubview(input);
    std::weak_ptr<platform::UIView> weakLine;
    {
        // This block holds the only strong reference the test has, so the view dies at the closing
        // brace unless the binding kept it.
        auto line = platform::UIView::create();
        weakLine = line;
        EXTextFieldStyle::shared()->bind(input, line, false);
    }
    EXPECT_TRUE(weakLine.expired());
    input->becomeFirstResponder();  // the binding finds its view gone and does nothing
    EXPECT_TRUE(input->isEditing());
}

TEST_F(FocusHighlight, SharedStyleLetsGoOfBindingsOfReleasedInputs) {
    auto style = EXTextFieldStyle::create();
    for (int i = 0; i < 200; ++i) {
        // Input and view are both released at the end of each pass, leaving 200 finished bindings
        // to set against the limit of 100.
        auto input = UITextField::create();
        auto line = platform::UIView::create();
        style->bind(input, line, false);
    }
    // Ended subscriptions are dropped as the bag grows, so a long run does not pile them up.
    EXPECT_LT(style->disposebg.size(), 100u);
}
