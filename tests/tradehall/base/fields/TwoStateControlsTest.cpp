/*
 * Checks the switch, the check box and the corner badge: each has to flip once per touch and
 * report that flip as its owners expect. The tests send touches through a key window, then compare
 * the control's state, its images or colours, and the callbacks and events it sent. Changes made
 * from code are checked apart from touches, because they do not report in the same way. Layout,
 * log warnings and the badge's triangle path are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/fields/FieldIcons.hpp"
#include "tradehall/base/kit/fields/CheckMarkView.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"

using namespace Tradehall;
using platform::CGPoint;
using platform::UIControl;
using platform::UIEvent;
using Phase = platform::UITouch::Phase;

namespace {

class TwoStateControls : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // Counts one control's events of a kind.
    std::shared_ptr<int> count(const std::shared_ptr<UIControl>& control, unsigned events) {
        // The closure shares ownership of the counter, so it stays valid for as long as either the
        // control or the test holds it.
        auto counter = std::make_shared<int>(0);
        control->addTarget([counter](UIControl&, const UIEvent*) { ++*counter; }, events);
        return counter;
    }
    // A finger pressed at `from`, moved through the points and lifted at the last.
    void drag(CGPoint from, const std::vector<CGPoint>& through) {
        window->sendTouch(Phase::began, from);
        for (const auto& p : through) window->sendTouch(Phase::moved, p);
        // With no points to move through, the finger lifts where it was pressed, which makes a
        // plain tap.
        window->sendTouch(Phase::ended, through.empty() ? from : through.back());
    }
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace

TEST_F(TwoStateControls, SwitchFlipsOncePerTapAndTellsItsOwner) {
    auto sw = EXSwitch::create({100, 100, 50, 30});
    window->addSubview(sw);
    std::vector<bool> told;
    sw->onValueChangeCallback = [&](bool on) { told.push_back(on); };

    // The centre of the switch: 100 + 50 / 2 across and 100 + 30 / 2 down.
    window->tap({125, 115});
    EXPECT_TRUE(sw->isOn);
    EXPECT_TRUE(sw->isSelected());
    window->tap({125, 115});
    EXPECT_FALSE(sw->isOn);
    EXPECT_FALSE(sw->isSelected());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(TwoStateControls, DraggedSwitchFlipsOnlyOnLiftWhateverTheNumberOfMoves) {
    // Odd and even counts both matter: a switch that also flipped on each move would end up off
    // again for some of them.
    for (int moves : {1, 2, 3, 4}) {
        auto sw = EXSwitch::create({100, 100, 50, 30});
        window->addSubview(sw);
        int calls = 0;
        sw->onValueChangeCallback = [&](bool) { ++calls; };
        std::vector<CGPoint> path;
        // Steps of 8 from 105 reach at most 137 after four moves, still inside the switch, which
        // ends at 150.
        for (int i = 1; i <= moves; ++i) path.push_back({105.0 + 8 * i, 115});
        drag({105, 115}, path);
        EXPECT_TRUE(sw->isOn) << moves << " moves";
        EXPECT_EQ(calls, 1) << moves << " moves";
        // The next switch takes the same frame, so this one must not stay there to receive its
        // touches.
        sw->removeFromSuperview();
    }
}

TEST_F(TwoStateControls, SwitchReleasedOutsideStaysAndOwnersSetItThroughSelected) {
    auto sw = EXSwitch::create({100, 100, 50, 30});
    window->addSubview(sw);
    int calls = 0;
    sw->onValueChangeCallback = [&](bool) { ++calls; };
    // Pressed on the switch but lifted far outside it, which has to count as a cancelled touch.
    drag({110, 115}, {{300, 600}});
    EXPECT_FALSE(sw->isOn);
    EXPECT_EQ(calls, 0);

    // The initial state from a model: selected shows the on image, isOn follows the next flip.
    sw->setSelected(true);
    EXPECT_EQ(sw->currentImage(), sw->imageForState(platform::UIControlStateSelected));
    // isOn was false after the drag, so a flip counted from that value would end at true. Ending
    // at false shows that setSelected moved the starting point, and the single call shows that it
    // did not notify the owner itself.
    window->tap({125, 115});
    EXPECT_FALSE(sw->isOn);
    EXPECT_EQ(calls, 1);
}

TEST_F(TwoStateControls, CheckBoxTouchFlipsItWithOneCallbackAndOneChangeEvent) {
    auto box = EXCheckBox::create({20, 200, 200, 20});
    window->addSubview(box);
    // The change event and checkCallback are separate channels; a touch has to use both, once
    // each.
    auto changes = count(box, platform::UIControlEventValueChanged);
    std::vector<bool> told;
    box->checkCallback = [&](bool checked) { told.push_back(checked); };

    window->tap({30, 210});
    EXPECT_TRUE(box->isChecked);
    EXPECT_EQ(*changes, 1);
    window->tap({30, 210});
    EXPECT_FALSE(box->isChecked);
    EXPECT_EQ(*changes, 2);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(TwoStateControls, ObserverTogglingOnEachChangeStaysInStepWithTheBox) {
    auto box = EXCheckBox::create({20, 200, 200, 20});
    window->addSubview(box);
    bool mirrored = false;
    // An observer that toggles instead of reading the state stays right only with exactly one
    // event per flip; a doubled event would cancel itself out.
    box->addTarget([&](UIControl&, const UIEvent*) { mirrored = !mirrored; }, platform::UIControlEventValueChanged);
    for (int i = 0; i < 3; ++i) {
        window->tap({30, 210});
        EXPECT_EQ(mirrored, box->isChecked) << "after touch " << i + 1;
    }
}

TEST_F(TwoStateControls, SelectingCheckBoxFromCodeSendsOneChangeAndNoCallback) {
    auto box = EXCheckBox::create({20, 200, 200, 20});
    auto changes = count(box, platform::UIControlEventValueChanged);
    int callbacks = 0;
    box->checkCallback = [&](bool) { ++callbacks; };

    // Selecting from code moves isChecked along and sends the change event, but checkCallback
    // stays silent.
    box->setSelected(true);
    EXPECT_TRUE(box->isChecked);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TwoStateControls, CheckBoxLaysOutIconAndLabelAndMovesTheLabelOnNewSpacing) {
    auto box = EXCheckBox::create({20, 200, 200, 20});
    window->addSubview(box);
    window->layoutIfNeeded();
    // The 16-point icon is centred in the box's height of 20, so its top is at (20 - 16) / 2 = 2.
    // The label starts at 20, which is the icon plus a gap of 4, and takes the remaining 180 of
    // 200.
    EXPECT_EQ(box->checkIcon->frame(), (platform::CGRect{0, 2, 16, 16}));
    EXPECT_DOUBLE_EQ(box->checkLabel->frame().origin.x, 20);
    EXPECT_DOUBLE_EQ(box->checkLabel->frame().size.width, 180);

    // A gap of 10 moves the label to 16 + 10 = 26 and leaves it 200 - 26 = 174.
    box->updateTextSpacing(10);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(box->checkLabel->frame().origin.x, 26);
    EXPECT_DOUBLE_EQ(box->checkLabel->frame().size.width, 174);
}

// Owners size the box (the asset list's is 20 high): the label takes the
// box's height without a layout conflict; a box left to itself is as high
// as its 14-point label.
TEST_F(TwoStateControls, CheckBoxTakesItsOwnersHeightWithoutALayoutConflict) {
    std::vector<std::string> warnings;
    // Layout conflicts show up only as log lines, so they are caught here by prefix. The sink
    // captures warnings by reference and has to be replaced before that vector goes away.
    const auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view line) {
        if (line.starts_with("layout:") || line.starts_with("constraints:")) warnings.emplace_back(line);
    });
    auto sized = EXCheckBox::create();
    // Gets no height below, so its own content decides it.
    auto free = EXCheckBox::create();
    window->addSubview(sized);
    window->addSubview(free);
    constraints::makeConstraints(sized, [&](constraints::ConstraintMaker& make) {
        make.left().top().equalTo(window).offset(20);
        make.width().equalTo(200);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(free, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(window).offset(20);
        make.top().equalTo(window).offset(100);
        make.width().equalTo(200);
    });
    window->layoutIfNeeded();
    platform::setLogSink(previous);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_DOUBLE_EQ(sized->checkLabel->frame().size.height, 20);
    EXPECT_DOUBLE_EQ(free->frame().size.height, 14);
    EXPECT_DOUBLE_EQ(free->checkLabel->frame().size.height, 14);
}

namespace {

// A card that keeps a badge, as the hosts of the application do.
class Card : public platform::UIView, public MarkCheckable {
public:
    // A factory rather than a constructor, because the badge is handed a shared pointer to its
    // host and the card must already be owned by one.
    static std::shared_ptr<Card> create(CheckStyle style) {
        auto card = std::make_shared<Card>();
        card->setFrame({50, 300, 120, 80});
        card->badge = CheckMarkView::create(style, false, std::static_pointer_cast<MarkCheckable>(card));
        // With the card at 50, 300 the badge covers 130 to 170 across and 300 to 340 down in the
        // window, so a tap at 150, 320 hits its centre.
        card->badge->setFrame({80, 0, 40, 40});
        card->addSubview(card->badge);
        return card;
    }
    std::shared_ptr<CheckMarkView> checkMarkView() override { return badge; }
    // Records what the host was told, then passes the call on so that the inherited handling still
    // takes place.
    void setChecked(bool checked) override {
        told.push_back(checked);
        MarkCheckable::setChecked(checked);
    }
    std::shared_ptr<CheckMarkView> badge;
    std::vector<bool> told;
};

}  // namespace

TEST_F(TwoStateControls, BadgeTapFlipsItColoursTheTriangleAndTellsTheHost) {
    struct Row {
        CheckStyle style;
        // Of the four styles only checkMarkBig keeps its tick visible while unchecked.
        bool tickHiddenWhenUnchecked;
    };
    const std::vector<Row> rows = {
        {CheckStyle::checkMark, true},
        {CheckStyle::checkMarkBig, false},
        {CheckStyle::xMark, true},
        {CheckStyle::xMarkBig, true},
    };
    for (const auto& row : rows) {
        auto card = Card::create(row.style);
        window->addSubview(card);
        window->layoutIfNeeded();
        auto& badge = *card->badge;
        const int style = static_cast<int>(row.style);

        window->tap({150, 320});
        EXPECT_TRUE(badge.checked) << style;
        EXPECT_FALSE(badge.checkIcon->isHidden()) << style;
        EXPECT_EQ(badge.bgLayer->fillColor(), badge.highlightColor) << style;

        platform::RunLoop::advance(1);  // a separate tap, not the second of a double tap
        window->tap({150, 320});
        EXPECT_FALSE(badge.checked) << style;
        EXPECT_EQ(badge.checkIcon->isHidden(), row.tickHiddenWhenUnchecked) << style;
        EXPECT_EQ(badge.bgLayer->fillColor(), badge.unCheckColor) << style;
        // The host heard each flip once and in order; a second notification from either tap would
        // lengthen the list.
        EXPECT_EQ(card->told, (std::vector<bool>{true, false})) << style;
        card->removeFromSuperview();
    }
}

TEST_F(TwoStateControls, BadgeTriangleCoversTheTopRightHalf) {
    auto card = Card::create(CheckStyle::checkMark);
    window->addSubview(card);
    window->layoutIfNeeded();
    // The path is read through the optional on the next line, so the test has to stop here if
    // there is none.
    ASSERT_TRUE(card->badge->bgLayer->path().has_value());
    const auto& elements = card->badge->bgLayer->path()->elements();
    ASSERT_EQ(elements.size(), 4u);
    // From the top left corner along the diagonal to the bottom right, up to the top right and
    // back, with 40 being the badge's side.
    EXPECT_EQ(elements[0].points[0], (CGPoint{0, 0}));
    EXPECT_EQ(elements[1].points[0], (CGPoint{40, 40}));
    EXPECT_EQ(elements[2].points[0], (CGPoint{40, 0}));
    EXPECT_EQ(elements[3].points[0], (CGPoint{0, 0}));
}

TEST_F(TwoStateControls, BadgeWhoseHostIsGoneStillFlips) {
    // The empty host stands for one that has gone; the badge must flip without anyone to tell.
    auto badge = CheckMarkView::create(CheckStyle::xMark, false, {});
    badge->setFrame({0, 0, 30, 30});
    window->addSubview(badge);
    window->tap({20, 10});
    EXPECT_TRUE(badge->checked);
}

TEST_F(TwoStateControls, ImagesFollowTheStateAndRoundStyleTakesEffectAtTheNextChange) {
    // Each icon gets a size of its own, so the width of a shown image tells which one it is.
    fieldtest::FieldIcons icons(
        {{"public_selected_square", 10}, {"public_checked", 12}, {"quotes_unselected", 14}, {"public_open", 16}});
    // A missing image gives 0, which matches none of the sizes above.
    auto side = [](const std::shared_ptr<platform::UIImage>& image) { return image ? image->size().width : 0.0; };
    auto box = EXCheckBox::create({20, 200, 200, 20});
    box->setChecked(true);
    EXPECT_EQ(side(box->checkIcon->image()), 10);
    // Changing the style does not redraw: the icon stays at 10 until the next change of state.
    // Unchecking then gives 14, and checking again gives 12 instead of 10.
    box->circleStyle = true;
    EXPECT_EQ(side(box->checkIcon->image()), 10);
    box->setChecked(false);
    EXPECT_EQ(side(box->checkIcon->image()), 14);
    box->setChecked(true);
    EXPECT_EQ(side(box->checkIcon->image()), 12);

    auto sw = EXSwitch::create({100, 100, 50, 30});
    EXPECT_EQ(side(sw->imageForState(platform::UIControlStateSelected)), 16);
    // Assigning isOn alone changes no image.
    sw->isOn = true;
    // An owner that wants the on image has to go through setSelected.
    EXPECT_NE(sw->currentImage(), sw->imageForState(platform::UIControlStateSelected));
}
