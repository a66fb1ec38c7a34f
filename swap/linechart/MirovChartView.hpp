/*
 * Declares a chart view that hosts set up through public fields and then draw with show(), along
 * with its value bubble, its x label cell and two scrolling classes that override touch handling.
 * The chart also implements the data source and flow layout delegate of a collection view,
 * supplying one item per entry of dataArrOfX, each Xmargin wide. The fields are plain members, so
 * assigning one runs no code and redraws nothing by itself. Results are read through const
 * accessors, and a selection can be made from code with selectAtContentX().
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {
// Forward declarations are enough because this header names such classes only through shared or
// weak pointers; code that calls into one needs its full definition.
class UIColor;
class UIFont;
class UILabel;
class CAShapeLayer;
class CAGradientLayer;
}  // namespace platform

namespace Swap {

// A series value as hosts hand it over: a number or a number's text.
using MirovValue = std::variant<double, std::string>;

// The value bubble of a selected point.
class DalvLinesPaoPaoView : public platform::UIView {
public:
    static std::shared_ptr<DalvLinesPaoPaoView> create();
    DalvLinesPaoPaoView();
    std::string number;
    bool showPrecent = false;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> contentLabel;
    void show(const std::vector<MirovValue>& values, const std::string& title,
              const std::vector<std::shared_ptr<platform::UIColor>>& colors);
    // Static, so it works from the values alone and can be called before a bubble exists; an
    // instance's number and showPrecent cannot influence it.
    static double getWidthAndHeight(const std::vector<MirovValue>& values);
    void layoutSubviews() override;
};

// One x label of the strip.
class DalvLinesCell : public platform::UICollectionViewCell {
public:
    DalvLinesCell();
    // A weak reference keeps nothing alive; the owning label pointer of this class is label_. Lock
    // it and check the result before use.
    std::weak_ptr<platform::UILabel> titleLB;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> label_;
};

// The plot area and the strip hand their touches to the chart first.
class DalvTouchScroll : public platform::UIScrollView {
public:
    using platform::UIScrollView::UIScrollView;
    void touchesBegan(const platform::UITouchSet& touches, const platform::UIEvent* event) override;
    void touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent* event) override;
};

class DalvTouchCollectionView : public platform::UICollectionView {
public:
    using platform::UICollectionView::UICollectionView;
    void touchesBegan(const platform::UITouchSet& touches, const platform::UIEvent* event) override;
    void touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent* event) override;
};

// A small scrollable chart of smooth lines over date texts, with a dashed
// value grid, a stroke animation and a tap selection.
class MirovChartView : public platform::UIView,
                       public platform::UICollectionViewDataSource,
                       public platform::UICollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<MirovChartView> create(const platform::CGRect& frame = {});
    explicit MirovChartView(const platform::CGRect& frame);

    std::vector<std::string> dataArrOfX;
    // Both alternatives may occur in one list, say the number 1.5 next to the text "1.5", so a
    // reader has to handle each element by the type it holds.
    std::vector<std::vector<MirovValue>> leftDataArr;
    std::vector<std::vector<MirovValue>> rightDataArr;
    std::vector<std::string> leftColorStrArr;
    std::vector<std::string> rightColorStrArr;
    std::vector<std::vector<std::shared_ptr<platform::UIColor>>> colors;
    double proportion = 0.5;
    double lineWidth = 1;
    int chartViewStyle = 0;
    int chartLayerStyle = 0;
    int lineLayerStyle = 0;
    std::shared_ptr<platform::UIFont> x_Font, y_Font;
    std::shared_ptr<platform::UIColor> x_Color, y_Color;
    std::shared_ptr<platform::UIColor> drawDashLineColor;
    // Read by sizeForItemAtIndexPath() as the item width: ten texts at the default 50 take 500
    // points of items, before any spacing the layout adds.
    double Xmargin = 50;
    int row = 10;
    std::string number;
    std::string paoPaoNumber;
    bool showPrecent = false;
    bool isFloating = false;

    void show();
    void clear();
    void scrollToEnd();
    // Selects the point nearest a content x, as a tap there does.
    void selectAtContentX(double x);

    // State of the last `show`.
    const std::shared_ptr<DalvTouchScroll>& chartScrollView() const { return chartScrollView_; }
    // These accessors return references to the members, not snapshots. Copy a container before
    // calling something that may rebuild it, since iterators and element references into the old
    // contents can dangle.
    const std::shared_ptr<DalvTouchCollectionView>& xAxiCollectionView() const { return xAxiCollectionView_; }
    const std::vector<std::shared_ptr<platform::UILabel>>& Ylabels() const { return Ylabels_; }
    const std::vector<std::shared_ptr<platform::UIView>>& dashlines() const { return dashlines_; }
    const std::vector<std::vector<platform::CGPoint>>& leftPointArr() const { return leftPointArr_; }
    const std::vector<std::shared_ptr<platform::CAShapeLayer>>& curveLayers() const { return curves_; }
    const std::vector<std::shared_ptr<platform::UIView>>& charCircleViewArr() const { return charCircleViewArr_; }
    const std::shared_ptr<platform::UIView>& selectView() const { return selectView_; }
    const std::shared_ptr<DalvLinesPaoPaoView>& paopaoView() const { return paopaoView_; }
    double titleWOfY() const { return titleWOfY_; }
    double Ymin() const { return Ymin_; }
    double Ymax() const { return Ymax_; }
    bool showSelect() const { return showSelect_; }
    // Starts at 0, which is also the position of a first point, so the number alone does not prove
    // a selection; check showSelect() as well.
    int selectIndex() const { return selectIndex_; }

    void touchesBegan(const platform::UITouchSet& touches, const platform::UIEvent* event) override;
    void touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent* event) override;

    // Scroll views and the strip.
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;
    // Counts dataArrOfX at the moment of the call, not a copy taken earlier. After changing that
    // array the strip must be reloaded, or the view's item count and this one disagree. An empty
    // array gives zero items.
    int numberOfItemsInSection(platform::UICollectionView&, int) override {
        return static_cast<int>(dataArrOfX.size());
    }
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView& view,
                                                                           const platform::NSIndexPath& path) override;
    // Answers with a size for every path, so the optional is never empty here; the height is fixed
    // at 20.
    std::optional<platform::CGSize> sizeForItemAtIndexPath(platform::UICollectionView&,
                                                           platform::UICollectionViewLayout&,
                                                           const platform::NSIndexPath&) override {
        return platform::CGSize{Xmargin, 20};
    }

private:
    void canculateData();
    std::string valueText(double value, const std::string& decimals) const;
    void layoutChart();
    void showLeftRightView();
    void drawSeries(const std::vector<platform::CGPoint>& points, std::size_t index);
    void addGradientFill(const platform::CGPath& outline, const std::shared_ptr<platform::UIColor>& color);
    void clearSelection();
    // The result owns the chart. Stored in a closure that the chart or its subviews keep, it would
    // form a cycle, so such closures need a weak pointer made from it.
    std::shared_ptr<MirovChartView> self();

    std::shared_ptr<DalvTouchScroll> chartScrollView_;
    std::shared_ptr<DalvTouchCollectionView> xAxiCollectionView_;
    std::vector<std::shared_ptr<platform::UILabel>> Ylabels_;
    std::vector<std::shared_ptr<platform::UIView>> dashlines_;
    std::vector<std::vector<platform::CGPoint>> leftPointArr_;
    std::vector<std::shared_ptr<platform::CAShapeLayer>> curves_;
    // Typed as the base layer class, so layers of different kinds fit in one list, while curves_
    // takes shape layers only.
    std::vector<std::shared_ptr<platform::CALayer>> drawn_;
    double Ymin_ = 0, Ymax_ = 0, totalDiff_ = 0, leftJiange_ = 0;
    bool same_ = true;
    double titleWOfY_ = 35;
    static constexpr double topBottomInset = 3;
    platform::CGPoint lastPoint_;
    std::shared_ptr<platform::UIView> selectView_;
    std::shared_ptr<DalvLinesPaoPaoView> paopaoView_;
    std::vector<std::shared_ptr<platform::UIView>> charCircleViewArr_;
    bool showSelect_ = false;
    int selectIndex_ = 0;
};

}  // namespace Swap
