#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"

namespace Swap {

class EXCOhorizontalThreeLabelView;

// A list row of three texts in the cell style above a hairline.
class EXCOhorizontalThreeLabelTableViewCell : public platform::UITableViewCell {
public:
    EXCOhorizontalThreeLabelTableViewCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::shared_ptr<EXCOhorizontalThreeLabelView>& mainView() const { return mainView_; }
    const std::shared_ptr<platform::UIView>& horLineView() const { return horLineView_; }

    // Flagged texts take the light label colour; the others keep theirs.
    void setHighlightLabel(bool left, bool middle, bool right);
    void setCell(const std::string& left, const std::string& middle, const std::string& right);

    void layoutSubviews() override;

private:
    std::shared_ptr<EXCOhorizontalThreeLabelView> mainView_;
    std::shared_ptr<platform::UIView> horLineView_;
};

}  // namespace Swap
