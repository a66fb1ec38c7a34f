#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/charts/PieChartView.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// One slice of the spot account's distribution.
struct EXAssetsPieChartData {
    std::string title;
    double value = 0;  // the share, as a fraction of 1
    std::string colorHexString;
};

// One legend item: a colour swatch, the title and the share in a bordered
// box that marks the selection.
class EXAssetsPieChartActionView : public NibBaseView {
public:
    static std::shared_ptr<EXAssetsPieChartActionView> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UIView> mainView;
    std::shared_ptr<platform::UIView> colorView;
    std::shared_ptr<platform::UILabel> leftLabel;
    std::shared_ptr<platform::UILabel> rightLabel;
    std::function<void()> didTapAction;

    bool selected() const { return selected_; }
    // Paints the box's border: highlighted when selected, a separator when not.
    void setSelected(bool selected);
    void onTapAction();

protected:
    void onCreate() override;

private:
    bool selected_ = false;
};

// The pop-up of the distribution chart: the ring, the selected slice's title
// and share in its middle, and a legend of two items a row.
class EXAssetsPieChartAlert : public NibBaseView, public charts::PieChartViewDelegate {
public:
    static std::shared_ptr<EXAssetsPieChartAlert> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<charts::PieChartView> pieChart;
    std::shared_ptr<platform::UIStackView> actionItemsStackView;
    std::vector<std::shared_ptr<EXAssetsPieChartActionView>> actionCollection;
    std::optional<int> selectedIndex;
    std::vector<EXAssetsPieChartData> data;
    std::shared_ptr<platform::UILabel> pieChartTopLabel;
    std::shared_ptr<platform::UILabel> pieChartBottomLabel;
    std::shared_ptr<platform::UIButton> closeButton;

    // Draws the slices and their legend, then selects the first slice.
    void configure(std::vector<EXAssetsPieChartData> slices);
    void addLegendRow();
    void onLegendTapped(int index);
    void onCloseAction();
    void pieChartSliceSelectionChanged(charts::PieChartView& chart, int index, bool selected) override;

    // The legend's share: the fraction times 100, cut to two decimals, with "%".
    static std::string legendShare(double value);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
