#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIView.hpp"

namespace charts {

class PieChartView;

// One slice: its weight against the others' and its colour.
struct PieSlice {
    double weight = 0;
    platform::UIColorPtr color;
};

// Hears every change of a slice's selection, by a tap or by a call.
class PieChartViewDelegate {
public:
    virtual ~PieChartViewDelegate() = default;
    virtual void pieChartSliceSelectionChanged(PieChartView& chart, int index, bool selected) = 0;
};

// A ring of slices drawn clockwise from the top, each in its colour with an
// outline between them. A selected slice moves out of the ring; a tap on a
// slice flips its selection.
class PieChartView : public platform::UIView {
public:
    static std::shared_ptr<PieChartView> create(const platform::CGRect& frame = {});
    explicit PieChartView(const platform::CGRect& frame);

    std::weak_ptr<PieChartViewDelegate> delegate;

    void setSlices(std::vector<PieSlice> slices);
    const std::vector<PieSlice>& slices() const { return slices_; }
    void setOutlineColor(platform::UIColorPtr color);

    // Selects or deselects a slice and tells the delegate.
    void selectSlice(int index, bool selected);
    // Changes a slice's selection without telling anyone.
    void setSliceSelected(int index, bool selected);
    bool isSliceSelected(int index) const;
    // The slice under a point of this view; -1 for none.
    int sliceAt(platform::CGPoint point) const;

    void draw(const platform::CGRect& rect) override;
    void touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent* event) override;

private:
    struct Geometry {
        platform::CGPoint center;
        double outer = 0;
        double inner = 0;
        double pop = 0;
    };
    Geometry geometry() const;
    // Start and end angle of each slice, radians clockwise from the top.
    std::vector<std::pair<double, double>> angles() const;

    std::vector<PieSlice> slices_;
    std::vector<bool> selected_;
    platform::UIColorPtr outline_;
};

}  // namespace charts
