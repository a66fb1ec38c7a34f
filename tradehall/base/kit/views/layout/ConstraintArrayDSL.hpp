#pragma once

#include <memory>
#include <vector>

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

enum class ConstraintAxis { horizontal, vertical };

// The constraint builder over a list of views: one block on each view, or
// the views spread over their common superview in a row, a column or a grid.
// The arrangements only add constraints, and do nothing for fewer than two
// views or views without a common superview.
struct ConstraintArrayDSL {
    std::vector<platform::UIViewPtr> array;

    std::vector<constraints::ConstraintPtr> prepareConstraintsForEachView(
        const constraints::ConstraintBlock& block) const;
    void makeConstraintsForEachView(const constraints::ConstraintBlock& block) const;
    void remakeConstraintsForEachView(const constraints::ConstraintBlock& block) const;
    void updateConstraintsForEachView(const constraints::ConstraintBlock& block) const;
    void removeConstraintsForEachView() const;

    // Equal gaps; the items share the rest.
    void distributeWithFixedSpacing(ConstraintAxis axis, platform::CGFloat fixedSpacing, platform::CGFloat leadSpacing,
                                    platform::CGFloat tailSpacing) const;
    // Items of one length; the gaps share the rest.
    void distributeWithFixedItemLength(ConstraintAxis axis, platform::CGFloat fixedItemLength,
                                       platform::CGFloat leadSpacing, platform::CGFloat tailSpacing) const;
    void distributeGridWithFixedItemSize(int fixedLineCount, platform::CGFloat fixedItemWidth,
                                         platform::CGFloat fixedItemHeight, platform::CGFloat topInset,
                                         platform::CGFloat leftInset, platform::CGFloat bottomInset,
                                         platform::CGFloat rightInset) const;
    void distributeGridWithFixedSpacing(int fixedLineCount, platform::CGFloat fixedLineSpacing,
                                        platform::CGFloat fixedInteritemSpacing, platform::CGFloat topInset,
                                        platform::CGFloat leftInset, platform::CGFloat bottomInset,
                                        platform::CGFloat rightInset) const;

    // The nearest view holding every view of the list, or none.
    platform::UIViewPtr commonSuperview() const;
};

}  // namespace Tradehall
