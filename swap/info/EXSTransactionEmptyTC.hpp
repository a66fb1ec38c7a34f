#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

// The row a framework list shows when it has nothing to show: the kit's
// empty-data picture over a short line. Selecting it shows nothing and a tap
// on the line does nothing.
class EXSTransactionEmptyTC : public platform::UITableViewCell {
public:
    EXSTransactionEmptyTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::shared_ptr<platform::UIImageView>& imgV() const { return imgV_; }
    const std::shared_ptr<platform::UILabel>& label() const { return label_; }

    void clickLabel() {}

private:
    std::shared_ptr<platform::UIImageView> imgV_;
    std::shared_ptr<platform::UILabel> label_;
};

}  // namespace Swap
