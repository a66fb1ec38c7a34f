#pragma once

#include <string>

#include "swap/info/EXCOhorizontalThreeLabelTableViewCell.hpp"

namespace Swap {

// A history row: the time on the left, the value on the right, a hairline below.
class EXhorizontalTwoLabelTableViewCell : public EXCOhorizontalThreeLabelTableViewCell {
public:
    EXhorizontalTwoLabelTableViewCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
};

}  // namespace Swap
