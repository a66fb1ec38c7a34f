/*
 * Shows a ring chart with a two-column legend on a card. create registers a view builder under the
 * class name and then instantiates the view, and onCreate styles it and makes it the chart's
 * delegate. configure adds the legend rows, hands the scaled slices to the chart and selects the
 * first one. Legend taps go to the chart, and the selection changes it reports arrive in
 * pieChartSliceSelectionChanged, which keeps selectedIndex and fills the centre labels. Slice,
 * legend item and data entry share one index throughout.
 */
#include "tradehall/assets/EXAssetsPieChartAlert.hpp"

#include <charconv>
#include <cstdio>
#include <mutex>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

namespace {

constexpr double kLegendHeight = 28;
constexpr double kLegendGap = 15;

// The shortest text that reads back as the same double.
std::string shortestText(double value) {
    // to_chars writes no terminating zero, so the string is built from the range up to end. For
    // example 0.1 gives "0.1" and not its long binary expansion.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

// Registers the builder once per process, even with several threads, and leaves a builder already
// registered under the name in force. Instances should come from here, so that the name is known
// before the view is built.
std::shared_ptr<EXAssetsPieChartActionView> EXAssetsPieChartActionView::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXAssetsPieChartActionView")) return;
        // A bordered box: the swatch, the title, the share at the right.
        NibBaseView::registerNib("EXAssetsPieChartActionView", [](NibBaseView& owner) {
            // The downcast is unchecked, so this name may only be used to build this class.
            auto& item = static_cast<EXAssetsPieChartActionView&>(owner);
            auto content = platform::UIView::create();
            item.mainView = platform::UIView::create();
            item.colorView = platform::UIView::create();
            item.leftLabel = platform::UILabel::create();
            item.rightLabel = platform::UILabel::create();
            content->addSubview(item.mainView);
            item.mainView->addSubview(item.colorView);
            item.mainView->addSubview(item.leftLabel);
            item.mainView->addSubview(item.rightLabel);
            constraints::makeConstraints(item.mainView, [&](ConstraintMaker& make) { make.edges().equalTo(content); });
            constraints::makeConstraints(item.colorView, [&](ConstraintMaker& make) {
                make.left().equalTo(item.mainView).offset(8);
                make.centerY().equalTo(item.mainView);
                make.width().height().equalTo(8);
            });
            constraints::makeConstraints(item.leftLabel, [&](ConstraintMaker& make) {
                // The title starts 22 points from the left edge: 8 of margin, 8 of swatch and 6 of
                // gap.
                make.left().equalTo(constraints::of(item.colorView).right()).offset(6);
                make.centerY().equalTo(item.mainView);
            });
            constraints::makeConstraints(item.rightLabel, [&](ConstraintMaker& make) {
                make.right().equalTo(item.mainView).offset(-8);
                make.centerY().equalTo(item.mainView);
            });
            // The view owns the recognizer and the recognizer owns the closure, so a strong
            // capture would form a cycle. shared_from_this also requires that a shared_ptr already
            // owns the item when the builder runs.
            std::weak_ptr<EXAssetsPieChartActionView> weak =
                std::static_pointer_cast<EXAssetsPieChartActionView>(item.shared_from_this());
            owner.addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](auto&) {
                if (auto self = weak.lock()) self->onTapAction();
            }));
            return content;
        });
    });
    return NibBaseView::create<EXAssetsPieChartActionView>();
}

// The null checks let a layout registered elsewhere leave out some of the views. The last call
// gives the border its unselected colour.
void EXAssetsPieChartActionView::onCreate() {
    if (mainView) {
        mainView->layer()->setBorderWidth(1);
        mainView->layer()->setCornerRadius(4);
    }
    if (colorView) colorView->layer()->setCornerRadius(2);
    for (const auto& label : {leftLabel, rightLabel}) {
        if (!label) continue;
        label->setFont(Keelbase::ThemeFont::SecondaryRegular());
        label->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    setSelected(false);
}

// Changes only the stored flag and the border and notifies nobody, so the chart's delegate method
// can call it without starting another round of selection.
void EXAssetsPieChartActionView::setSelected(bool selected) {
    selected_ = selected;
    if (mainView)
        mainView->layer()->setBorderColor(selected ? Keelbase::ThemeView::highlight()
                                                   : Keelbase::ThemeView::seperator());
}

void EXAssetsPieChartActionView::onTapAction() {
    // Empty until configure assigns it, so a tap on the unused second place of an odd last row
    // does nothing.
    if (didTapAction) didTapAction();
}

std::shared_ptr<EXAssetsPieChartAlert> EXAssetsPieChartAlert::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXAssetsPieChartAlert")) return;
        // The close button, the ring with its two centre labels, the legend.
        NibBaseView::registerNib("EXAssetsPieChartAlert", [](NibBaseView& owner) {
            auto& alert = static_cast<EXAssetsPieChartAlert&>(owner);
            auto content = platform::UIView::create();
            alert.closeButton = platform::UIButton::create();
            alert.pieChart = charts::PieChartView::create();
            alert.pieChartTopLabel = platform::UILabel::create();
            alert.pieChartBottomLabel = platform::UILabel::create();
            alert.actionItemsStackView = platform::UIStackView::create();
            alert.actionItemsStackView->setAxis(platform::UILayoutConstraintAxis::vertical);
            alert.actionItemsStackView->setSpacing(10);
            for (const auto& sub : std::initializer_list<std::shared_ptr<platform::UIView>>{
                     alert.closeButton, alert.pieChart, alert.pieChartTopLabel, alert.pieChartBottomLabel,
                     alert.actionItemsStackView})
                content->addSubview(sub);
            constraints::makeConstraints(alert.closeButton, [&](ConstraintMaker& make) {
                make.top().equalTo(content).offset(16);
                make.right().equalTo(content).offset(-16);
                make.width().height().equalTo(20);
            });
            constraints::makeConstraints(alert.pieChart, [&](ConstraintMaker& make) {
                make.top().equalTo(content).offset(40);
                make.centerX().equalTo(content);
                make.width().height().equalTo(200);
            });
            constraints::makeConstraints(alert.pieChartTopLabel, [&](ConstraintMaker& make) {
                make.centerX().equalTo(alert.pieChart);
                // This label ends 2 points above the ring's centre and the next one starts 2
                // points below it, so the pair stays centred with a gap of 4.
                make.bottom().equalTo(constraints::of(alert.pieChart).centerY()).offset(-2);
            });
            constraints::makeConstraints(alert.pieChartBottomLabel, [&](ConstraintMaker& make) {
                make.centerX().equalTo(alert.pieChart);
                make.top().equalTo(constraints::of(alert.pieChart).centerY()).offset(2);
            });
            // Pinned at top and bottom, the legend gives the card its height. Five slices make
            // three rows: 3 * 28 + 2 * 10 = 104, and with 40 + 200 + 24 above and 24 below the
            // card is 392 high.
            constraints::makeConstraints(alert.actionItemsStackView, [&](ConstraintMaker& make) {
                make.top().equalTo(constraints::of(alert.pieChart).bottom()).offset(24);
                make.left().equalTo(content).offset(16);
                make.right().equalTo(content).offset(-16);
                make.bottom().equalTo(content).offset(-24);
            });
            return content;
        });
    });
    return NibBaseView::create<EXAssetsPieChartAlert>();
}

void EXAssetsPieChartAlert::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    layer()->setCornerRadius(12);
    if (closeButton) {
        closeButton->setImage(Keelbase::UIImageTheme::themeImageNamed("public_close"), platform::UIControlStateNormal);
        // Weak because the button belongs to the alert, and its handler would otherwise keep the
        // alert alive.
        std::weak_ptr<EXAssetsPieChartAlert> weak = std::static_pointer_cast<EXAssetsPieChartAlert>(shared_from_this());
        closeButton->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->onCloseAction();
            },
            platform::UIControlEventTouchUpInside);
    }
    if (pieChartTopLabel) pieChartTopLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    if (pieChartBottomLabel) {
        pieChartBottomLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
        pieChartBottomLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
    if (!pieChart) return;
    // Must be in place before configure selects the first slice, or the centre labels would miss
    // that selection.
    pieChart->delegate = std::static_pointer_cast<EXAssetsPieChartAlert>(shared_from_this());
    pieChart->setOutlineColor(Keelbase::ThemeView::alertBg());
}

// Takes a fraction of 1, so 0.256 stands for 25.6 percent. The multiplication is done on decimal
// text, because in binary 0.07 * 100 gives 7.000000000000001.
std::string EXAssetsPieChartAlert::legendShare(double value) {
    const auto percent = Swap::bigMul(shortestText(value), "100", 12, false);
    return Keelbase::formatAmountUseDecimal(percent, "2", true, Keelbase::AmountSign::nonNegative) + "%";
}

namespace {

// Two legend items side by side, of one size, a gap apart.
class LegendRow : public platform::UIView {
public:
    using platform::UIView::UIView;
    // Only the height is fixed; the width is left to the stack view, which stretches the row.
    platform::CGSize intrinsicContentSize() const override {
        return {platform::UIViewNoIntrinsicMetric, kLegendHeight};
    }
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        const auto b = bounds();
        // A row 343 wide gives items of (343 - 15) / 2 = 164, the second starting at 179. Before
        // the first real layout the width may be 0, and the lower bound keeps the result from
        // going negative.
        const double width = std::max(0.0, (b.size.width - kLegendGap) / 2);
        const auto& items = subviews();
        for (std::size_t i = 0; i < items.size() && i < 2; ++i)
            items[i]->setFrame({static_cast<double>(i) * (width + kLegendGap), 0, width, b.size.height});
    }
};

}  // namespace

// Appends two items to actionCollection, so row r holds the items 2r and 2r + 1, which matches the
// slice order. Without a stack view no items are made, and the callers check the collection's size
// for that reason.
void EXAssetsPieChartAlert::addLegendRow() {
    if (!actionItemsStackView) return;
    auto row = std::make_shared<LegendRow>(platform::CGRect{});
    for (int column = 0; column < 2; ++column) {
        auto item = EXAssetsPieChartActionView::create();
        row->addSubview(item);
        // Hides the content and not the item itself, so the item still takes its half of the row;
        // configure reveals those that get a slice.
        if (item->mainView) item->mainView->setHidden(true);
        actionCollection.push_back(item);
    }
    actionItemsStackView->addArrangedSubview(row);
}

// Call once for each alert: the legend rows are added to those already there and not replaced.
void EXAssetsPieChartAlert::configure(std::vector<EXAssetsPieChartData> slices) {
    data = std::move(slices);
    const auto n = data.size();
    // Rounds up, so 5 slices give 3 rows and 6 items, the last of which stays hidden. No slices
    // give no rows.
    for (std::size_t row = 0; row < (n + 1) / 2; ++row) addLegendRow();
    // Zero values are passed over, so the division below never has a zero divisor. It stays empty
    // when no slice is above zero.
    std::optional<double> smallest;
    for (const auto& slice : data)
        if (slice.value > 0 && (!smallest || slice.value < *smallest)) smallest = slice.value;
    std::vector<charts::PieSlice> chartSlices;
    std::weak_ptr<EXAssetsPieChartAlert> weakAlert =
        std::static_pointer_cast<EXAssetsPieChartAlert>(shared_from_this());
    for (std::size_t i = 0; i < n; ++i) {
        const auto& slice = data[i];
        // Scales the weights so that the smallest positive slice becomes 1 and the proportions
        // stay: 0.5, 0.3 and 0.2 become 2.5, 1.5 and 1. When all values are 0, each slice gets 2,
        // so the ring is drawn in equal parts instead of vanishing.
        const double weight = smallest ? slice.value / *smallest : std::max(slice.value, 2.0);
        const auto color = Keelbase::extColorWithHex(slice.colorHexString);
        chartSlices.push_back({weight, color});
        // The chart slice is already added, so a missing legend item does not remove its part of
        // the ring.
        if (i >= actionCollection.size()) continue;
        const auto& item = actionCollection[i];
        if (item->mainView) item->mainView->setHidden(false);
        if (item->colorView) item->colorView->setBackgroundColor(color);
        if (item->leftLabel) item->leftLabel->setText(slice.title);
        if (item->rightLabel) item->rightLabel->setText(legendShare(slice.value));
        std::weak_ptr<EXAssetsPieChartActionView> weakItem = item;
        // The item stores this closure and the alert holds the item, so strong captures of either
        // would form a cycle. The index is copied, as the loop variable is gone by the time of a
        // tap.
        item->didTapAction = [weakItem, weakAlert, index = static_cast<int>(i)] {
            auto alive = weakItem.lock();
            auto alert = weakAlert.lock();
            if (alive && alert) alert->onLegendTapped(index);
        };
    }
    if (!pieChart) return;
    pieChart->setSlices(std::move(chartSlices));
    // Follows setSlices because the index refers to the new slices. It opens the alert with a
    // slice chosen; with no data nothing is selected.
    if (n > 0) pieChart->selectSlice(0, true);
}

// Works as a toggle: tapping item 2 clears the others and selects 2, and tapping it again
// deselects it. The item is switched first, because its new state is what the chart is told.
void EXAssetsPieChartAlert::onLegendTapped(int index) {
    if (index < 0 || index >= static_cast<int>(actionCollection.size())) return;
    for (int i = 0; i < static_cast<int>(actionCollection.size()); ++i)
        if (i != index) actionCollection[static_cast<std::size_t>(i)]->setSelected(false);
    const auto& item = actionCollection[static_cast<std::size_t>(index)];
    item->setSelected(!item->selected());
    if (pieChart) pieChart->selectSlice(index, item->selected());
}

// Starting with nothing selected, choosing slice 0 stores 0, as an empty selectedIndex equals no
// index. Choosing slice 2 then switches slice 0 off in the chart and stores 2, and deselecting 2
// empties selectedIndex again.
void EXAssetsPieChartAlert::pieChartSliceSelectionChanged(charts::PieChartView& chart, int index, bool selected) {
    if (selectedIndex == index) {
        selectedIndex.reset();
    } else {
        if (selectedIndex) chart.setSliceSelected(*selectedIndex, false);
        if (selected) selectedIndex = index;
    }
    // Checked separately from data, because the legend has one item more than data when the count
    // is odd, and none without a stack view.
    if (index >= 0 && index < static_cast<int>(actionCollection.size()))
        actionCollection[static_cast<std::size_t>(index)]->setSelected(selected);
    if (!pieChartTopLabel || !pieChartBottomLabel) return;
    // With no slice selected both centre labels are blanked, so the text of the previous slice
    // does not linger.
    if (!selected || index < 0 || index >= static_cast<int>(data.size())) {
        pieChartTopLabel->setText("");
        pieChartBottomLabel->setText("");
        return;
    }
    const auto& slice = data[static_cast<std::size_t>(index)];
    // The centre share is relative to the sum of all values, unlike the legend, which takes each
    // value as a fraction of 1. A value of 0.5 in a sum of 0.8 reads 62.50% here and as 50 percent
    // in the legend; the two agree when the values add up to 1.
    double total = 0;
    for (const auto& each : data) total += each.value;
    pieChartTopLabel->setText(slice.title);
    // The slice's colour, in the shade that reads on the card when the slice's own does not.
    pieChartTopLabel->setTextColor(
        Keelbase::readableShade(Keelbase::extColorWithHex(slice.colorHexString), backgroundColor()));
    char share[64];
    // A total of zero shows 0.00% instead of dividing by zero.
    std::snprintf(share, sizeof share, "%.2f%%", total > 0 ? slice.value / total * 100 : 0.0);
    pieChartBottomLabel->setText(share);
}

void EXAssetsPieChartAlert::onCloseAction() {
    Keelbase::KeelbaseAlert::dismiss();
}

}  // namespace Tradehall
