#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"
#include "tradehall/base/kit/fields/EXViewStateUpdater.hpp"

using namespace Tradehall;
using platform::UITextField;

namespace {

// A box around one text field, highlighted while the field is edited.
class Box : public platform::UIView, public EXInputHighlightable {
public:
    static std::shared_ptr<Box> create() {
        auto box = std::make_shared<Box>();
        box->setFrame({0, 0, 200, 44});
        box->field->setFrame({0, 0, 200, 44});
        box->addSubview(box->field);
        return box;
    }
    platform::NotificationName textDidBeginEditingNotification() const override {
        return platform::UITextFieldTextDidBeginEditingNotification;
    }
    platform::NotificationName textDidEndEditingNotification() const override {
        return platform::UITextFieldTextDidEndEditingNotification;
    }
    const void* textEditingStateObject() const override { return static_cast<const platform::UIView*>(field.get()); }
    std::shared_ptr<UITextField> field = UITextField::create();

protected:
    platform::UIView& highlightView() override { return *this; }
};

class FocusHighlight : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    std::shared_ptr<Box> addBox() {
        auto box = Box::create();
        window->addSubview(box);
        return box;
    }
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace

TEST_F(FocusHighlight, DefaultItemsDrawAThinMainBorderOnlyWhileEditing) {
    auto box = addBox();
    box->setHighlightObserving(true);
    ASSERT_TRUE(box->highlightUpdater());
    EXPECT_EQ(box->layer()->borderWidth(), 0);

    box->field->becomeFirstResponder();
    EXPECT_TRUE(box->isHighlighted());
    EXPECT_DOUBLE_EQ(box->layer()->borderWidth(), 0.5);
    EXPECT_EQ(box->layer()->borderColor(), Keelbase::UIColorEx().main1());

    box->field->resignFirstResponder();
    EXPECT_FALSE(box->isHighlighted());
    EXPECT_EQ(box->layer()->borderWidth(), 0);
    EXPECT_EQ(box->layer()->borderColor(), nullptr);
}

TEST_F(FocusHighlight, ObservingTwiceFollowsOnceAndOffKeepsStateAndUpdater) {
    auto box = addBox();
    std::vector<bool> runs;
    box->setHighlightUpdater(EXViewStateUpdater::create([&](bool state) { runs.push_back(state); }));
    runs.clear();
    box->setHighlightObserving(true);
    box->setHighlightObserving(true);
    box->field->becomeFirstResponder();
    EXPECT_EQ(runs, (std::vector<bool>{true}));

    const auto updater = box->highlightUpdater();
    box->setHighlightObserving(false);
    box->field->resignFirstResponder();
    EXPECT_TRUE(box->isHighlighted());
    EXPECT_EQ(runs, (std::vector<bool>{true}));

    // On again: subscribes anew and keeps the installed updater.
    box->setHighlightObserving(true);
    EXPECT_EQ(box->highlightUpdater(), updater);
    box->field->becomeFirstResponder();
    box->field->resignFirstResponder();
    EXPECT_EQ(runs, (std::vector<bool>{true, true, false}));
}

TEST_F(FocusHighlight, AnotherFieldsEditingLeavesTheViewAlone) {
    auto box = addBox();
    auto other = UITextField::create({0, 100, 100, 30});
    window->addSubview(other);
    box->setHighlightObserving(true);
    other->becomeFirstResponder();
    EXPECT_FALSE(box->isHighlighted());
}

TEST_F(FocusHighlight, NewUpdaterRunsAtOnceForTheStoredStateAndReplacesTheOld) {
    auto box = addBox();
    int oldRuns = 0;
    box->setHighlightUpdater(EXViewStateUpdater::create([&](bool) { ++oldRuns; }));
    box->setHighlighted(true);
    std::vector<bool> newRuns;
    box->setHighlightUpdater(EXViewStateUpdater::create([&](bool state) { newRuns.push_back(state); }));
    EXPECT_EQ(newRuns, (std::vector<bool>{true}));
    box->setHighlighted(true);  // the same state again runs again
    EXPECT_EQ(newRuns, (std::vector<bool>{true, true}));
    EXPECT_EQ(oldRuns, 2);
}

TEST_F(FocusHighlight, ItemsActOnTheirOwnTargetWhileItLivesElseOnTheFallback) {
    auto box = addBox();
    auto line = platform::UIView::create();
    auto red = platform::UIColor::redColor();
    auto blue = platform::UIColor::blueColor();
    auto updater = EXViewStateUpdater::create(std::vector<EXViewStateConfigurationItemPtr>{
        EXViewStateConfigurationItem::item(line, "backgroundColor", red, blue),
        EXViewStateConfigurationItem::borderWidth(0, 2),
    });
    EXPECT_FALSE(updater->dynamicUpdater);
    updater->invokeWith(box.get(), true);
    EXPECT_EQ(line->backgroundColor(), blue);
    EXPECT_EQ(box->backgroundColor(), nullptr);
    EXPECT_EQ(box->layer()->borderWidth(), 2);

    line.reset();
    updater->invokeWith(box.get(), false);
    EXPECT_EQ(box->backgroundColor(), red);
    updater->invokeWith(nullptr, true);  // neither: nothing happens
    EXPECT_EQ(box->backgroundColor(), red);
}

TEST_F(FocusHighlight, HighlightUpdaterDoesNotKeepTheViewAlive) {
    std::weak_ptr<Box> gone;
    {
        auto box = addBox();
        box->setHighlightObserving(true);
        gone = box;
        box->removeFromSuperview();
    }
    EXPECT_TRUE(gone.expired());
    // A notification after the view is gone reaches nobody.
    platform::NotificationCenter::defaultCenter().post(platform::UITextFieldTextDidBeginEditingNotification);
}

namespace {

struct StyleCase {
    const char* what;
    bool borderMode;
};

}  // namespace

TEST_F(FocusHighlight, StyleRecoloursOnlyTheBoundViewOnEachEditing) {
    for (const StyleCase& c : {StyleCase{"background", false}, StyleCase{"border", true}}) {
        auto style = EXTextFieldStyle::create();
        auto first = UITextField::create({0, 0, 100, 30});
        auto second = UITextField::create({0, 50, 100, 30});
        auto firstLine = platform::UIView::create();
        auto secondLine = platform::UIView::create();
        window->addSubview(first);
        window->addSubview(second);
        style->bind(first, firstLine, c.borderMode);
        style->bind(second, secondLine, c.borderMode);
        auto shown = [&](const platform::UIViewPtr& view) {
            return c.borderMode ? view->layer()->borderColor() : view->backgroundColor();
        };
        const auto endColour = c.borderMode ? Keelbase::ThemeView::border() : Keelbase::ThemeTextField::seperator();

        first->becomeFirstResponder();
        EXPECT_EQ(shown(firstLine), style->highlightColor) << c.what;
        EXPECT_EQ(shown(secondLine), nullptr) << c.what;
        first->resignFirstResponder();
        EXPECT_EQ(shown(firstLine), endColour) << c.what;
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
        auto input = UITextField::create();
        auto line = platform::UIView::create();
        style->bind(input, line, false);
    }
    // Ended subscriptions are dropped as the bag grows, so a long run does not pile them up.
    EXPECT_LT(style->disposebg.size(), 100u);
}
