#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The empty row of a list: a small picture and a no-data caption; tapping the
// caption checks whether the market catalogue needs a reload.
class EXTransactionEmptyTC : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "EXTransactionEmptyTC";

    static std::shared_ptr<EXTransactionEmptyTC> create(
        platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
        const std::string& reuseIdentifier = kReuseIdentifier);
    EXTransactionEmptyTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::shared_ptr<platform::UIImageView>& imgV() const { return imgV_; }
    const std::shared_ptr<platform::UILabel>& label() const { return label_; }

    void clickLabel();

private:
    void build();

    std::shared_ptr<platform::UIImageView> imgV_;
    std::shared_ptr<platform::UILabel> label_;
};

}  // namespace Tradehall
