/*
 * Builds the base class's three-label row and collapses its middle once, at construction, so a
 * reused cell keeps its two-column form.
 */
#include "swap/info/EXhorizontalTwoLabelTableViewCell.hpp"

#include "swap/info/EXCOhorizontalThreeLabelView.hpp"

namespace Swap {

EXhorizontalTwoLabelTableViewCell::EXhorizontalTwoLabelTableViewCell(platform::UITableViewCellStyle style,
                                                                     const std::string& reuseIdentifier)
    : EXCOhorizontalThreeLabelTableViewCell(style, reuseIdentifier) {
    mainView()->collapseMiddle();
}

}  // namespace Swap
