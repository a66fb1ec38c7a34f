#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

// The framework's row for a list without entries: an illustration over
// "No records yet".
class EXSTransactionEmptyTC : public platform::UITableViewCell {
public:
    EXSTransactionEmptyTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::shared_ptr<platform::UILabel>& tipLabel() const { return tipLabel_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIImageView> iconView_;
    std::shared_ptr<platform::UILabel> tipLabel_;
};

}  // namespace Swap
