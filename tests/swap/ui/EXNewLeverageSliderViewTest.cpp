/*
 * Exercises a leverage slider whose value passes through rounding up, a cap at the available level
 * and a callback, while markers, captions and a progress bar follow it. Most tests set values in
 * code and compare the list of reported levels, so both the numbers and how often they are
 * reported matter. Others use a real tap, the thumb's geometry, ranges too small to divide, and
 * the release of the view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using Swap::EXNewLeverageSliderView;

namespace {

class EXNewLeverageSliderViewTest : public swapui::SwapUIFixture {
protected:
    // The callback is attached after creation, so a level reported while the slider is being built
    // is not recorded. Passing 0 for available opens the whole range.
    std::shared_ptr<EXNewLeverageSliderView> shown(int minLevel, int maxLevel, int available, bool tip) {
        auto slider = EXNewLeverageSliderView::create({0, 200, 345, 50}, minLevel, maxLevel, available, tip);
        slider->valueChangedCallback = [this](int level) { reported.push_back(level); };
        window->addSubview(slider);
        window->layoutIfNeeded();
        return slider;
    }
    static std::vector<std::string> captions(const EXNewLeverageSliderView& slider) {
        std::vector<std::string> out;
        for (const auto& label : slider.textLabelArray) out.push_back(label->text());
        return out;
    }
    // Shared by every slider that a test creates, in call order, so a test that wants a fresh list
    // has to clear it.
    std::vector<int> reported;
};

TEST_F(EXNewLeverageSliderViewTest, MarkersAndCaptionsFollowTheRange) {
    struct Case {
        int minLevel;
        int maxLevel;
        std::vector<std::string> captions;
    };
    // The first caption is the minimum and the rest are multiples of 25, as 1 to 125 shows. The
    // range 1 to 30 gets just its two ends, although 25 lies inside it.
    for (const auto& c : std::vector<Case>{
             {1, 100, {"1x", "25x", "50x", "75x", "100x"}},
             {1, 125, {"1x", "25x", "50x", "75x", "100x", "125x"}},
             {1, 50, {"1x", "25x", "50x"}},
             {1, 30, {"1x", "30x"}},
             {1, 200, {"1x", "25x", "50x", "75x", "100x", "125x", "150x", "175x", "200x"}},
         }) {
        auto slider = shown(c.minLevel, c.maxLevel, 0, false);
        EXPECT_EQ(slider->availableLevel, c.maxLevel) << "0 stands for the whole range";
        EXPECT_EQ(captions(*slider), c.captions) << c.maxLevel;
        for (const auto& marker : slider->partViewArray) EXPECT_TRUE(marker->isSelected()) << c.maxLevel;
        EXPECT_EQ(slider->bottomSlider()->progress(), 1);
    }
    auto thirty = shown(1, 30, 0, false);
    // The second marker is captioned 30x but lights at level 29. 28 falls short, while 28.5 is
    // rounded up to 29 and reaches it.
    thirty->setSliderValue(28);
    EXPECT_FALSE(thirty->partViewArray[1]->isSelected());
    thirty->setSliderValue(28.5f);
    EXPECT_TRUE(thirty->partViewArray[1]->isSelected()) << "level 29 reaches the second marker";
    // In tip mode the captions are left out, but 0 to 100 still has its five markers.
    auto tip = shown(0, 100, 0, true);
    EXPECT_TRUE(tip->textLabelArray.empty());
    EXPECT_EQ(tip->partViewArray.size(), 5u);
}

TEST_F(EXNewLeverageSliderViewTest, LevelsRoundUpAndStopAtTheAvailableLevel) {
    auto slider = shown(1, 100, 20, false);
    // 37.2 rounds up to 38 and is cut to 20. Below, 20.4 would become 21 and is cut too, while 0.5
    // becomes 1.
    slider->setSliderValue(37.2f);
    EXPECT_EQ(slider->slider()->value(), 20) << "pinned at the available level";
    slider->setSliderValue(20.4f);
    slider->setSliderValue(0.5f);
    slider->setSliderValue(1);
    EXPECT_EQ(reported, (std::vector<int>{20, 20, 1, 1})) << "rounding up never passes the available level";
    EXPECT_LT(slider->bottomSlider()->progress(), 0) << "a value of exactly 1 shows an empty bar";

    reported.clear();
    // The second argument keeps the callback quiet. In leverage mode, further down, a value of 0
    // is reported even so.
    slider->setSliderValue(12, true);
    EXPECT_TRUE(reported.empty()) << "display only";
    slider->reset();
    // Outside leverage mode reset reports 0, below this slider's minimum of 1.
    EXPECT_EQ(reported, (std::vector<int>{0}));
    slider->isLever = true;
    slider->setSliderValue(0, true);
    slider->reset();
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 1})) << "leverage mode reports the minimum for 0, display only or not";
}

TEST_F(EXNewLeverageSliderViewTest, SmallAndEmptyRangesShowTheirEndsWithoutDividingByZero) {
    auto twenty = shown(1, 20, 0, false);
    EXPECT_EQ(captions(*twenty), (std::vector<std::string>{"1x", "20x"}));
    // With a range shorter than 25 the step is the whole span, 20 - 1 = 19.
    EXPECT_EQ(twenty->markerStep(), 19);
    twenty->setSliderValue(19.5f);
    EXPECT_EQ(reported.back(), 20);
    EXPECT_TRUE(twenty->partViewArray[1]->isSelected());

    // Minimum and maximum are equal, so dividing by the span would give infinity or NaN. One
    // marker, a step of 0 and finite progress are expected instead, and a value of 5 is pulled
    // back to 0.
    auto empty = shown(0, 0, 0, false);
    EXPECT_EQ(empty->partViewArray.size(), 1u);
    EXPECT_EQ(empty->markerStep(), 0);
    EXPECT_EQ(empty->bottomSlider()->progress(), 0);
    empty->setSliderValue(5);
    EXPECT_EQ(reported.back(), 0);
    EXPECT_TRUE(std::isfinite(empty->bottomSlider()->progress()));
}

TEST_F(EXNewLeverageSliderViewTest, TheThumbIsDrawnAndStandsOffTheTrack) {
    auto slider = shown(1, 100, 0, false);
    const auto& thumb = slider->slider()->thumbImageForState(platform::UIControlStateNormal);
    ASSERT_TRUE(thumb);
    EXPECT_GT(thumb->size().width, 0);
    const auto& inner = *slider->slider();
    const auto track = inner.trackRectForBounds(inner.bounds());
    const auto atStart = inner.thumbRectForValue(0);
    // The overhang is uneven: 5 before the track at the start and 15 past it at the end.
    EXPECT_DOUBLE_EQ(atStart.origin.x, track.origin.x - 5);
    const auto atEnd = inner.thumbRectForValue(100);
    EXPECT_DOUBLE_EQ(atEnd.maxX(), track.maxX() + 15);
}

TEST_F(EXNewLeverageSliderViewTest, TapsSnapToTheQuarterStops) {
    auto slider = shown(0, 100, 0, true);
    struct Case {
        double fraction;
        int level;
    };
    // A tap up to 3 levels from a quarter stop lands on it, as 47 goes to 50 and 3 to 0. At 29 the
    // tap keeps its own level, and 53.5 is rounded up to 54.
    for (const auto& c : std::vector<Case>{{0.26, 25}, {0.29, 29}, {0.03, 0}, {0.47, 50}, {0.535, 54}, {1.0, 100}})
        EXPECT_EQ(slider->tappedLevel(c.fraction), c.level) << c.fraction;

    // The tap is given in window coordinates, so the slider's bounds are converted first. At 74%
    // the tap is one level short of 75 and snaps there.
    const auto track = slider->slider()->convertRectToView(slider->slider()->bounds(), window.get());
    window->tap({track.origin.x + track.width() * 0.74, track.midY()});
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 75);
    EXPECT_EQ(slider->slider()->value(), 75);
    EXPECT_TRUE(slider->topTipView()->isHidden());
    EXPECT_TRUE(slider->partViewArray[3]->isSelected());
    EXPECT_FALSE(slider->partViewArray[4]->isSelected());
}

TEST_F(EXNewLeverageSliderViewTest, AReleasedSliderLeavesNothingBehind) {
    std::weak_ptr<EXNewLeverageSliderView> weak;
    {
        auto slider = shown(0, 100, 0, true);
        slider->setSliderValue(40);
        weak = slider;
        // This drops the window's reference and the end of the block drops the test's. If the
        // slider is still alive after that, something it owns holds it in a cycle.
        slider->removeFromSuperview();
    }
    EXPECT_TRUE(weak.expired());
}

}  // namespace
