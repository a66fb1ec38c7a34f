#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"

namespace Swap {

class EXCOhorizontalThreeLabelView;

// A history row: the time on the left, the value on the right, a hairline below.
class EXhorizontalTwoLabelTableViewCell : public platform::UITableViewCell {
public:
    EXhorizontalTwoLabelTableViewCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::shared_ptr<EXCOhorizontalThreeLabelView>& mainView() const { return mainView_; }
    const std::shared_ptr<platform::UIView>& horLineView() const { return horLineView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<EXCOhorizontalThreeLabelView> mainView_;
    std::shared_ptr<platform::UIView> horLineView_;
};

}  // namespace Swap
