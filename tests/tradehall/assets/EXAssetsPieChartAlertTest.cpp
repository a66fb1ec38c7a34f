/*
 * Checks how the pie chart alert turns fractions into slice weights, legend entries and a centre
 * text, and how its selection moves. A tap on the legend and a selection on the ring lead to the
 * same state: selectedIndex, the selected slice, the highlighted legend entry and the centre
 * labels, which have to agree. The last test draws the alert in both themes and compares it with
 * stored images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tradehall/assets/EXAssetsPieChartAlert.hpp"

using namespace Tradehall;

namespace {

class PieChartAlert : public presentertest::PresenterFixture {
protected:
    // Declared before alert, so the texts are in place when the alert is created and outlast the
    // fixture's hold on it.
    languagetest::ScopedLanguageToolsTexts texts;
    std::shared_ptr<EXAssetsPieChartAlert> alert = EXAssetsPieChartAlert::create();

    // A hidden entry yields "-" instead of being skipped, so unused places show up in the
    // comparison.
    std::vector<std::string> legend() const {
        std::vector<std::string> out;
        for (const auto& item : alert->actionCollection)
            out.push_back(item->mainView->isHidden() ? "-" : item->leftLabel->text() + " " + item->rightLabel->text());
        return out;
    }
    std::vector<bool> highlighted() const {
        std::vector<bool> out;
        for (const auto& item : alert->actionCollection) out.push_back(item->selected());
        return out;
    }
    // The bar keeps the two labels apart; with both cleared only "|" is left.
    std::string centre() const { return alert->pieChartTopLabel->text() + "|" + alert->pieChartBottomLabel->text(); }
};

// These fractions add up to 1, so a share of the sum and the stored fraction look the same here.
std::vector<EXAssetsPieChartData> threeSlices() {
    return {{"BTC", 0.5, "3078FF"}, {"ETH", 0.3, "ED6821"}, {"USDT", 0.2, "7A2AE3"}};
}

}  // namespace

TEST_F(PieChartAlert, SlicesWeighAgainstTheSmallestAndTheFirstOpensSelected) {
    alert->configure(threeSlices());
    const auto& slices = alert->pieChart->slices();
    ASSERT_EQ(slices.size(), 3u);
    // Each weight is the value divided by the smallest one: 0.5 / 0.2 = 2.5, 0.3 / 0.2 = 1.5 and
    // 0.2 / 0.2 = 1.
    EXPECT_DOUBLE_EQ(slices[0].weight, 2.5);
    EXPECT_DOUBLE_EQ(slices[1].weight, 1.5);
    EXPECT_DOUBLE_EQ(slices[2].weight, 1.0);
    // Three slices need two rows of two entries; the fourth entry has no slice and is hidden.
    EXPECT_EQ(alert->actionItemsStackView->arrangedSubviews().size(), 2u);
    EXPECT_EQ(legend(), (std::vector<std::string>{"BTC 50.00%", "ETH 30.00%", "USDT 20.00%", "-"}));
    EXPECT_EQ(alert->selectedIndex, 0);
    EXPECT_TRUE(alert->pieChart->isSliceSelected(0));
    EXPECT_EQ(highlighted(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(centre(), "BTC|50.00%");
    EXPECT_EQ(alert->actionCollection[0]->mainView->layer()->borderColor(), Keelbase::ThemeView::highlight());
    EXPECT_EQ(alert->actionCollection[1]->mainView->layer()->borderColor(), Keelbase::ThemeView::seperator());
}

TEST_F(PieChartAlert, LegendTapsMoveTheSelectionAndASecondTapClearsIt) {
    alert->configure(threeSlices());
    alert->actionCollection[2]->onTapAction();
    EXPECT_EQ(alert->selectedIndex, 2);
    EXPECT_FALSE(alert->pieChart->isSliceSelected(0));
    EXPECT_TRUE(alert->pieChart->isSliceSelected(2));
    EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(centre(), "USDT|20.00%");

    alert->actionCollection[2]->onTapAction();
    // Having no selection is an index without a value, since 0 already means the first slice.
    EXPECT_FALSE(alert->selectedIndex.has_value());
    EXPECT_FALSE(alert->pieChart->isSliceSelected(2));
    EXPECT_EQ(centre(), "|");

    // A tap on the ring reports the same way.
    alert->pieChart->selectSlice(1, true);
    // Nothing was selected before this, so the new state can only come from the ring's own report.
    EXPECT_EQ(alert->selectedIndex, 1);
    EXPECT_EQ(highlighted(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(PieChartAlert, ZeroSlicesAndSharesThatDoNotAddUpToOne) {
    // The sum is 0.5, so A with 0.25 is half of it: 50.00% in the centre, but 25.00% in the
    // legend.
    alert->configure({{"A", 0.25, "3078FF"}, {"B", 0, "ED6821"}, {"C", 0.25, "13B887"}});
    // A zero slice weighs 0 and keeps its legend entry. Dividing by the smallest value of all,
    // here 0, could not give this, as 0 / 0 is not a number.
    EXPECT_DOUBLE_EQ(alert->pieChart->slices()[1].weight, 0);
    EXPECT_EQ(legend(), (std::vector<std::string>{"A 25.00%", "B 0.00%", "C 25.00%", "-"}));
    // The centre shows the share of the sum, the legend the stored fraction.
    EXPECT_EQ(centre(), "A|50.00%");
    // 0.123456 is 12.3456 percent and is cut; rounding would give 12.35%.
    EXPECT_EQ(EXAssetsPieChartAlert::legendShare(0.123456), "12.34%");

    auto flat = EXAssetsPieChartAlert::create();
    flat->configure({{"X", 0, "3078FF"}, {"Y", 0, "ED6821"}});
    // With all values zero there is nothing to divide by, and equal weights split the ring evenly.
    EXPECT_DOUBLE_EQ(flat->pieChart->slices()[0].weight, 2);
    EXPECT_DOUBLE_EQ(flat->pieChart->slices()[1].weight, 2);
}

TEST_F(PieChartAlert, DistributionChartMatchesItsGoldenImagesInDayAndNight) {
    struct Case {
        const char* name;
        Keelbase::EXTheme theme;
    };
    for (const auto& c : {Case{"pie_chart_alert_day", Keelbase::EXTheme::light()},
                          Case{"pie_chart_alert_night", Keelbase::EXTheme::dark()}}) {
        SCOPED_TRACE(c.name);
        c.theme.active();
        // The fixture's alert was made before the theme was switched, so a new one is created
        // under each theme.
        auto shown = EXAssetsPieChartAlert::create();
        shown->configure({{"BTC", 0.45, "3078FF"},
                          {"ETH", 0.25, "ED6821"},
                          {"USDT", 0.15, "7A2AE3"},
                          {"SOL", 0.1, "13B887"},
                          {"Other", 0.05, "FFB965"}});
        // The frame is set and laid out by hand before the bounds are read, because they give the
        // size of the image.
        shown->setFrame({0, 0, 335, 392});
        shown->layoutIfNeeded();
        const auto b = shown->bounds();
        platform::UIGraphicsImageRenderer renderer(b.size, {2, false});
        const auto image = renderer.image([&](platform::CGContext&) { shown->drawViewHierarchyInRect(b, true); });
        // The golden folder is found through the path this source was compiled from, so the source
        // tree must still be there when the test runs.
        testsupport::expectMatchesGolden(image, std::filesystem::path(__FILE__).parent_path() / "golden", c.name);
    }
}
