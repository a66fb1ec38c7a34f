/*
 * Drives two debug screens through the shared screen fixture and checks their state after user
 * input and repeated layout. The field tests tap a selection field, fetch the sheet it opened from
 * the entry display, answer it and read the field again. The spinner test runs layout passes on a
 * loading sample and compares animation, constraints and frames between passes. State that follows
 * a tap or an answer is read after settle().
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tests/tradehall/shell/devhub/DevhubTestSupport.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"
#include "tradehall/shell/devhub/VrDebugLoading.hpp"
#include "tradehall/shell/devhub/VrDebugTextfieldVc.hpp"

using namespace Tradehall;

namespace {

class FieldSamples : public devhubtest::ScreenFixture {
protected:
    void SetUp() override {
        // The base fixture has to be ready first, because show() relies on it.
        ScreenFixture::SetUp();
        screen = VrDebugTextfieldVc::create();
        show(screen);
    }
    // Turns the line's colour into four plain numbers, so colours from different sources can be
    // compared by value.
    std::array<double, 4> lineColor() const {
        return themetest::rgba(screen->selectionField->baseLine()->backgroundColor());
    }

    std::shared_ptr<VrDebugTextfieldVc> screen;
};

TEST_F(FieldSamples, TheSelectionFieldOpensTheFourOptionsAndAnyAnswerClosesItsLook) {
    // The error colour is taken from the other field, so the check is that both agree, whatever
    // the colour is.
    const auto error = themetest::rgba(screen->testA->baseLine()->backgroundColor());
    EXPECT_EQ(lineColor(), error) << "both fields start in their error look";
    EXPECT_EQ(screen->selectionField->input()->text(), "");

    struct Case {
        const char* what;
        std::function<void(EXActionSheetView&)> answer;
    };
    // Both answers run on the same screen, so the cancel case starts from the look that the choose
    // case left behind and not from the error look.
    const std::vector<Case> cases{
        {"choose",
         [](EXActionSheetView& sheet) {
             auto row = std::static_pointer_cast<EXActionSheetButtonItem>(sheet.contentStacks->arrangedSubviews()[1]);
             row->actionBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
         }},
        {"cancel", [](EXActionSheetView& sheet) { sheet.cancelAction(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen->selectionField->tapped();
        settle();
        auto sheet = std::dynamic_pointer_cast<EXActionSheetView>(EntryKit::EntryDisplay::displayedView());
        ASSERT_TRUE(sheet);
        const auto& rows = sheet->contentStacks->arrangedSubviews();
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto row = std::static_pointer_cast<EXActionSheetButtonItem>(rows[i]);
            EXPECT_EQ(row->actionBtn->titleForState(platform::UIControlStateNormal),
                      VrDebugTextfieldVc::sheetOptions()[i]);
            // Index 3 is expected on both rounds, although the first round presses the row at
            // index 1.
            EXPECT_EQ(row->actionBtn->isSelected(), i == 3);
        }
        EXPECT_TRUE(screen->selectionField->triangle->isChecked);
        c.answer(*sheet);
        settle();
        EXPECT_EQ(lineColor(), themetest::rgba(Keelbase::ThemeTextField::seperator()));
        EXPECT_FALSE(screen->selectionField->triangle->isChecked);
        EXPECT_FALSE(EntryKit::EntryDisplay::isCurrentlyDisplaying());
    }
}

class SpinnerSample : public devhubtest::ScreenFixture {};

TEST_F(SpinnerSample, TheSpinnerTurnsCentredThroughEveryLayoutBesideACheckedCross) {
    auto screen = VrDebugLoadingVc::create();
    show(screen);
    auto sample = screen->loadingSample;
    ASSERT_TRUE(sample);
    sample->layoutIfNeeded();
    const auto& spinner = sample->loadingView;
    ASSERT_EQ(spinner->superview(), sample);
    // Kept so that later passes can be compared with this very animation; a restarted one would
    // differ.
    auto turn = spinner->layer()->animationForKey("rotate");
    ASSERT_TRUE(turn);
    // 75 + 50 + 75 makes 200, so the spinner is centred in a sample 200 points wide and high.
    EXPECT_EQ(spinner->frame(), (platform::CGRect{75, 75, 50, 50}));
    // Counted after the first pass, so a pass that added its constraints again would show as
    // growth.
    const auto constraintsAfterFirst = sample->constraints().size();

    for (int pass = 0; pass < 3; ++pass) {
        sample->setNeedsLayout();
        sample->layoutIfNeeded();
    }
    EXPECT_EQ(spinner->layer()->animationForKey("rotate"), turn) << "the turn goes on";
    EXPECT_EQ(sample->constraints().size(), constraintsAfterFirst);

    // Taken off, it starts again at the next pass.
    sample->endLoading();
    sample->setNeedsLayout();
    sample->layoutIfNeeded();
    EXPECT_EQ(spinner->superview(), sample);
    EXPECT_TRUE(spinner->layer()->animationForKey("rotate"));

    auto mark = sample->checkMarkView();
    EXPECT_EQ(mark->superview(), sample);
    EXPECT_EQ(mark->style, CheckStyle::xMark);
    EXPECT_TRUE(mark->checked);
    // 160 + 40 reaches 200, which puts the mark against the right edge at the top.
    EXPECT_EQ(mark->frame(), (platform::CGRect{160, 0, 40, 40}));
    // The mark holds its presenter weakly, and the cast gives both sides the same pointer type.
    EXPECT_EQ(mark->presenter.lock(), std::dynamic_pointer_cast<MarkCheckable>(sample));
}

}  // namespace
