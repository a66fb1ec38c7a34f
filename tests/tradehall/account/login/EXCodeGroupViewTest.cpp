/*
 * Drives the six-box code entry through a window: keys go to a hidden text field, and the tests
 * read back the labels, cursors and underlines that show its text. Reports from inputDone are
 * collected in a list, where a true flag marks a complete code. The sixth character locks the
 * group, and showError empties and unlocks it after a delay. Tests therefore run pending work
 * after typing and advance the run loop's clock to get past that delay.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/account/login/EXCodeGroupView.hpp"

namespace Tradehall {
namespace {

// The group in a window, typed into as a keyboard would.
class CodeGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
        group = EXCodeGroupView::create();
        group->setFrame({{20, 100}, {335, 56}});
        window->addSubview(group);
        window->layoutIfNeeded();
        group->inputDone.subscribe([this](const auto& e) { reports.push_back(e); }).disposed(bag);
        // Cleared right after subscribing, so that a value delivered on subscription is not taken
        // for something the test caused.
        reports.clear();
    }
    void TearDown() override {
        // Replacing the bag ends the subscription, whose callback points at this fixture, before
        // the view and the window go.
        bag = rx::DisposeBag();
        group.reset();
        window.reset();
        platform::UIApplication::shared().reset();
    }
    // The group hands the field out weakly, so this is null once the field is gone.
    std::shared_ptr<platform::UITextField> field() { return group->inputTextField.lock(); }
    void type(const std::string& text) {
        // sendText takes no target, so the field must have the focus before any text is sent.
        if (!field()->isFirstResponder()) field()->becomeFirstResponder();
        platform::UIWindow::sendText(text);
        platform::RunLoop::runPending();
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& l : *group->labelArray) out.push_back(l->text());
        return out;
    }
    std::vector<bool> cursors() const {
        std::vector<bool> out;
        for (const auto& c : *group->blinkViewArray) out.push_back(!c->isHidden());
        return out;
    }
    bool lineIs(std::size_t i, const std::shared_ptr<platform::UIColor>& colour) const {
        return (*group->lineViewArray)[i]->backgroundColor()->isEqual(*colour);
    }
    // Leaves out the open-code reports that redraws send, so a test can count completions alone.
    std::vector<std::pair<bool, std::string>> completes() const {
        std::vector<std::pair<bool, std::string>> out;
        for (const auto& r : reports)
            if (r.first) out.push_back(r);
        return out;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXCodeGroupView> group;
    std::vector<std::pair<bool, std::string>> reports;
    rx::DisposeBag bag;
};

TEST_F(CodeGroupTest, SixBoxesAreLaidOutSideBySideWithTheFirstCursorShown) {
    ASSERT_EQ(group->stackView.lock()->arrangedSubviews().size(), 6u);
    ASSERT_EQ(group->labelArray->size(), 6u);
    const auto& boxes = group->stackView.lock()->arrangedSubviews();
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_GT(boxes[i]->frame().origin.x, boxes[i - 1]->frame().origin.x) << i;
        EXPECT_GT(boxes[i]->frame().size.width, 0) << i;
    }
    EXPECT_EQ(cursors(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(lineIs(0, Keelbase::ThemeLabel::colorHighlight()));
    EXPECT_TRUE(lineIs(1, Keelbase::ThemeView::seperator()));
    EXPECT_EQ(group->inputDone.value(), std::make_pair(false, std::string()));
    EXPECT_TRUE(field()->isHidden()) << "the field only takes the keys";
}

TEST_F(CodeGroupTest, TypedCharactersSpreadOverTheBoxesAndTheSixthReportsOnce) {
    type("12");
    type("a");  // any character is shown as typed
    // Three characters fill indexes 0 to 2, so the cursor and the highlighted line move on to
    // index 3, the next empty box.
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "a", "", "", ""}));
    EXPECT_EQ(cursors(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_TRUE(lineIs(3, Keelbase::ThemeLabel::colorHighlight()));
    EXPECT_TRUE(completes().empty());
    EXPECT_EQ(reports.back(), std::make_pair(false, std::string())) << "each redraw first reports an open code";

    type("456");
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "a", "4", "5", "6"}));
    // With six characters there is no next box, so no cursor is left.
    EXPECT_EQ(cursors(), std::vector<bool>(6, false));
    EXPECT_EQ(completes(), (std::vector<std::pair<bool, std::string>>{{true, "12a456"}}));

    // Locked: a seventh key is refused, a deletion changes nothing shown.
    type("7");
    EXPECT_EQ(field()->text(), "12a456");
    platform::UIWindow::sendBackspace();
    platform::RunLoop::runPending();
    // Field and boxes part here: the field drops to five characters, while the locked boxes and
    // inputDone keep the completed code.
    EXPECT_EQ(field()->text(), "12a45");
    EXPECT_EQ(shown()[5], "6");
    EXPECT_EQ(completes().size(), 1u);
    EXPECT_EQ(group->inputDone.value(), std::make_pair(true, std::string("12a456")));
}

TEST_F(CodeGroupTest, TextsSetInCodeFillTheBoxesOnlyWhenTheyFit) {
    struct Case {
        std::string text;
        std::vector<std::string> boxes;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"12 45", {"1", "2", " ", "4", "5", ""}, false},
        {"1234567", {"", "", "", "", "", ""}, false},  // too long: the boxes stay as they were
        {"654321", {"6", "5", "4", "3", "2", "1"}, true},
    };
    for (const auto& c : cases) {
        // Empties and unlocks the group for each case. The blank boxes expected for the
        // seven-character text are the ones this call leaves.
        group->resetCode();
        reports.clear();
        field()->setText(c.text);
        // The event a keystroke would cause is sent by hand, because the text is set in code.
        field()->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
        EXPECT_EQ(shown(), c.boxes) << c.text;
        EXPECT_EQ(!completes().empty(), c.complete) << c.text;
    }
}

TEST_F(CodeGroupTest, AnErrorTurnsTheLinesRedThenEmptiesAndUnlocksAfterASecond) {
    type("123456");
    ASSERT_TRUE(group->lock);
    group->showError();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(lineIs(i, platform::UIColor::redColor())) << i;
    // The two steps sit on either side of the one-second delay: at 0.9 s the old code still shows,
    // at 1.1 s the group is empty and unlocked.
    platform::RunLoop::advance(0.9);
    EXPECT_EQ(shown()[0], "1");
    platform::RunLoop::advance(0.2);
    EXPECT_FALSE(group->lock);
    EXPECT_EQ(field()->text(), "");
    EXPECT_EQ(shown(), std::vector<std::string>(6, ""));
    EXPECT_FALSE(field()->isFirstResponder()) << "the keyboard closes";
    EXPECT_EQ(cursors(), std::vector<bool>(6, false));

    // A tap brings the keyboard and the first cursor back.
    window->tap({group->frame().origin.x + 30, group->frame().origin.y + 20});
    platform::RunLoop::runPending();
    EXPECT_TRUE(field()->isFirstResponder());
    EXPECT_EQ(cursors()[0], true);
    type("98");
    EXPECT_EQ(shown()[1], "8");
}

TEST_F(CodeGroupTest, EndingTheEditHidesTheCursor) {
    type("1");
    ASSERT_TRUE(cursors()[1]);
    // One character puts the cursor at index 1. Giving up the focus hides it and returns that line
    // to the separator colour.
    field()->resignFirstResponder();
    EXPECT_EQ(cursors(), std::vector<bool>(6, false));
    EXPECT_TRUE(lineIs(1, Keelbase::ThemeView::seperator()));
}

}  // namespace
}  // namespace Tradehall
