/*
 * Applies constraint blocks to a list of views, or spreads the views over their common superview.
 * The arrangements look up that superview first, then walk the list in order and tie each view to
 * the superview's edges, to its neighbours or to both. Where item sizes are fixed, the positions
 * come from multipliers of the superview's far edge; where gaps are fixed, the views are chained
 * to one another. The small axis helpers let one piece of code serve both rows and columns.
 */
#include "tradehall/base/kit/views/layout/ConstraintArrayDSL.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;
using platform::CGFloat;
using platform::UIViewPtr;

namespace {

// Climbs from a and, at each step, climbs the whole chain of b, so the first match is the nearest
// one. A view counts as its own ancestor: if a contains b, the result is a itself. Either one
// being null, or the two being in separate trees, gives null.
UIViewPtr closestCommonAncestor(const UIViewPtr& a, const UIViewPtr& b) {
    for (auto x = a; x; x = x->superview()) {
        for (auto y = b; y; y = y->superview()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

// These six helpers turn an axis into edges: lead is left or top, tail is right or bottom, length
// is width or height. The first three start a constraint on the view being laid out, the other
// three name the edge or size of another view to compare with.
constraints::ConstraintMakerExtendable leadOf(ConstraintMaker& make, ConstraintAxis axis) {
    return axis == ConstraintAxis::horizontal ? make.left() : make.top();
}
constraints::ConstraintMakerExtendable tailOf(ConstraintMaker& make, ConstraintAxis axis) {
    return axis == ConstraintAxis::horizontal ? make.right() : make.bottom();
}
constraints::ConstraintMakerExtendable lengthOf(ConstraintMaker& make, ConstraintAxis axis) {
    return axis == ConstraintAxis::horizontal ? make.width() : make.height();
}
constraints::ConstraintItem leadItem(const UIViewPtr& view, ConstraintAxis axis) {
    return axis == ConstraintAxis::horizontal ? of(view).left() : of(view).top();
}
constraints::ConstraintItem tailItem(const UIViewPtr& view, ConstraintAxis axis) {
    return axis == ConstraintAxis::horizontal ? of(view).right() : of(view).bottom();
}
constraints::ConstraintItem lengthItem(const UIViewPtr& view, ConstraintAxis axis) {
    return axis == ConstraintAxis::horizontal ? of(view).width() : of(view).height();
}

}  // namespace

// Joins the results in the order of the views. If the block makes two constraints for each view,
// index 2 is the first constraint of the second view.
std::vector<constraints::ConstraintPtr> ConstraintArrayDSL::prepareConstraintsForEachView(
    const constraints::ConstraintBlock& block) const {
    std::vector<constraints::ConstraintPtr> all;
    for (const auto& view : array) {
        auto made = constraints::prepareConstraints(view, block);
        all.insert(all.end(), made.begin(), made.end());
    }
    return all;
}

void ConstraintArrayDSL::makeConstraintsForEachView(const constraints::ConstraintBlock& block) const {
    for (const auto& view : array) constraints::makeConstraints(view, block);
}

void ConstraintArrayDSL::remakeConstraintsForEachView(const constraints::ConstraintBlock& block) const {
    for (const auto& view : array) constraints::remakeConstraints(view, block);
}

void ConstraintArrayDSL::updateConstraintsForEachView(const constraints::ConstraintBlock& block) const {
    for (const auto& view : array) constraints::updateConstraints(view, block);
}

void ConstraintArrayDSL::removeConstraintsForEachView() const {
    for (const auto& view : array) constraints::removeConstraints(view);
}

// Narrows the result view by view and stops as soon as two views share no ancestor. A list of one
// view returns that view itself and not its parent, which does not touch the arrangements because
// they need at least two views.
UIViewPtr ConstraintArrayDSL::commonSuperview() const {
    if (array.empty()) return nullptr;
    UIViewPtr result = array.front();
    for (std::size_t i = 1; i < array.size() && result; ++i) result = closestCommonAncestor(result, array[i]);
    return result;
}

// Pins the first view to the lead edge and the last to the tail edge, with equal lengths and fixed
// gaps between, so the length is whatever remains. Three views across 300 points with lead 10,
// tail 10 and gaps of 5 get (300 - 20 - 10) / 3 = 90 each.
void ConstraintArrayDSL::distributeWithFixedSpacing(ConstraintAxis axis, CGFloat fixedSpacing, CGFloat leadSpacing,
                                                    CGFloat tailSpacing) const {
    if (array.size() < 2) return;
    const auto superview = commonSuperview();
    if (!superview) return;
    UIViewPtr previous;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const auto& view = array[i];
        constraints::makeConstraints(view, [&](ConstraintMaker& make) {
            if (!previous) {
                leadOf(make, axis).equalTo(leadItem(superview, axis)).offset(leadSpacing);
            } else {
                // Each length is tied to the previous view's, which makes all of them equal
                // through the chain.
                lengthOf(make, axis).equalTo(lengthItem(previous, axis));
                leadOf(make, axis).equalTo(tailItem(previous, axis)).offset(fixedSpacing);
            }
            // This closes the chain: without a pinned tail the shared length would have no value.
            // Insets count inwards, hence the minus sign.
            if (i + 1 == array.size()) tailOf(make, axis).equalTo(tailItem(superview, axis)).offset(-tailSpacing);
        });
        previous = view;
    }
}

// Pins the first and last views to the edges and places those between by proportion, so the gaps
// come out equal without spacer views. Nothing keeps the gaps positive: items too long for the
// superview overlap.
void ConstraintArrayDSL::distributeWithFixedItemLength(ConstraintAxis axis, CGFloat fixedItemLength,
                                                       CGFloat leadSpacing, CGFloat tailSpacing) const {
    if (array.size() < 2) return;
    const auto superview = commonSuperview();
    if (!superview) return;
    const auto n = array.size();
    for (std::size_t i = 0; i < n; ++i) {
        constraints::makeConstraints(array[i], [&](ConstraintMaker& make) {
            lengthOf(make, axis).equalTo(fixedItemLength);
            if (i == 0) {
                leadOf(make, axis).equalTo(leadItem(superview, axis)).offset(leadSpacing);
            } else if (i + 1 == n) {
                tailOf(make, axis).equalTo(tailItem(superview, axis)).offset(-tailSpacing);
            } else {
                // With i between the first and last index, n is at least 3 here, so the divisor is
                // never zero.
                const CGFloat k = static_cast<CGFloat>(i) / static_cast<CGFloat>(n - 1);
                // The tail edge moves evenly from leadSpacing + fixedItemLength at k = 0 to the
                // superview's tail less tailSpacing at k = 1. With a width of 300, three items of
                // 60, lead 10 and tail 20, the middle one has k = 0.5 and ends at 150 + 35 - 10 =
                // 175. It covers 115 to 175, between 10 to 70 and 220 to 280, so both gaps are 45.
                tailOf(make, axis)
                    .equalTo(tailItem(superview, axis))
                    .multipliedBy(k)
                    .offset((fixedItemLength + leadSpacing) * (1 - k) -
                            static_cast<CGFloat>(i) * tailSpacing / static_cast<CGFloat>(n - 1));
            }
        });
    }
}

// fixedLineCount is the number of items in a row. Cells keep their size and the gaps take up what
// is left in both directions. With a single row or a single column, both opposite edges are pinned
// around a fixed size, so the superview must measure exactly the insets plus one item in that
// direction.
void ConstraintArrayDSL::distributeGridWithFixedItemSize(int fixedLineCount, CGFloat fixedItemWidth,
                                                         CGFloat fixedItemHeight, CGFloat topInset, CGFloat leftInset,
                                                         CGFloat bottomInset, CGFloat rightInset) const {
    if (array.size() < 2 || fixedLineCount < 1) return;
    const auto superview = commonSuperview();
    if (!superview) return;
    const std::size_t columns = static_cast<std::size_t>(fixedLineCount);
    // Rounds up so that a partly filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const std::size_t rows = (array.size() + columns - 1) / columns;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const std::size_t row = i / columns;
        const std::size_t column = i % columns;
        constraints::makeConstraints(array[i], [&](ConstraintMaker& make) {
            make.width().equalTo(fixedItemWidth);
            make.height().equalTo(fixedItemHeight);
            if (row == 0) make.top().equalTo(of(superview).top()).offset(topInset);
            if (row + 1 == rows) {
                make.bottom().equalTo(of(superview).bottom()).offset(-bottomInset);
            } else if (row > 0) {
                // Reached only for rows strictly between the first and the last, so rows is at
                // least 3. In a height of 400 with three rows of 100 and insets of 10, row 1 ends
                // at 200 + 55 - 5 = 250, leaving gaps of 40 above and below.
                const CGFloat k = static_cast<CGFloat>(row) / static_cast<CGFloat>(rows - 1);
                make.bottom()
                    .equalTo(of(superview).bottom())
                    .multipliedBy(k)
                    .offset((fixedItemHeight + topInset) * (1 - k) -
                            static_cast<CGFloat>(row) * bottomInset / static_cast<CGFloat>(rows - 1));
            }
            if (column == 0) make.left().equalTo(of(superview).left()).offset(leftInset);
            if (column + 1 == columns) {
                make.right().equalTo(of(superview).right()).offset(-rightInset);
            } else if (column > 0) {
                // The same proportion across the row. In a width of 320 with four columns of 60
                // and insets of 10, column 1 ends at about 106.7 + 46.7 - 3.3 = 150, so it starts
                // at 90, 20 points after column 0.
                const CGFloat k = static_cast<CGFloat>(column) / static_cast<CGFloat>(columns - 1);
                make.right()
                    .equalTo(of(superview).right())
                    .multipliedBy(k)
                    .offset((fixedItemWidth + leftInset) * (1 - k) -
                            static_cast<CGFloat>(column) * rightInset / static_cast<CGFloat>(columns - 1));
            }
        });
    }
}

// The gaps are fixed and the equal cells share the rest. Three columns in a width of 320 with side
// insets of 10 and gaps of 15 give (320 - 20 - 30) / 3 = 90 each. The list should fill at least
// one row, because only a view in the last column pins the right edge.
void ConstraintArrayDSL::distributeGridWithFixedSpacing(int fixedLineCount, CGFloat fixedLineSpacing,
                                                        CGFloat fixedInteritemSpacing, CGFloat topInset,
                                                        CGFloat leftInset, CGFloat bottomInset,
                                                        CGFloat rightInset) const {
    if (array.size() < 2 || fixedLineCount < 1) return;
    const auto superview = commonSuperview();
    if (!superview) return;
    const std::size_t columns = static_cast<std::size_t>(fixedLineCount);
    const std::size_t rows = (array.size() + columns - 1) / columns;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const std::size_t row = i / columns;
        const std::size_t column = i % columns;
        constraints::makeConstraints(array[i], [&](ConstraintMaker& make) {
            // The first cell fixes just the top left corner. Its size follows from the later
            // cells, which are tied to it and pinned to the other edges.
            if (i == 0) {
                make.top().equalTo(of(superview).top()).offset(topInset);
                make.left().equalTo(of(superview).left()).offset(leftInset);
                return;
            }
            // The previous view in the list may sit at the end of the row above; that is enough
            // for equal sizes, and it is the left neighbour whenever column is above 0.
            const auto& previous = array[i - 1];
            make.width().equalTo(of(previous).width());
            make.height().equalTo(of(previous).height());
            if (row == 0) {
                make.top().equalTo(of(superview).top()).offset(topInset);
            } else {
                // The view directly above is one full row back in the list; row is at least 1
                // here, so the index cannot go below zero.
                make.top().equalTo(of(array[i - columns]).bottom()).offset(fixedLineSpacing);
            }
            if (row + 1 == rows) make.bottom().equalTo(of(superview).bottom()).offset(-bottomInset);
            if (column == 0) {
                make.left().equalTo(of(superview).left()).offset(leftInset);
            } else {
                make.left().equalTo(of(previous).right()).offset(fixedInteritemSpacing);
            }
            if (column + 1 == columns) make.right().equalTo(of(superview).right()).offset(-rightInset);
        });
    }
}

}  // namespace Tradehall
