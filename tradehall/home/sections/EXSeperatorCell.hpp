#pragma once

#include <memory>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/home/sections/EXHomeBaseCell.hpp"

namespace Tradehall {

// A blank row with a hairline across its middle that its owner may show:
// the home table's spacer rows, the profile page's "line" rows.
class EXSeperatorCell : public EXHomeBaseCell {
public:
    EXSeperatorCell(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                    std::string reuseIdentifier = {});
    const std::shared_ptr<platform::UIView>& lineV() const { return lineV_; }

private:
    std::shared_ptr<platform::UIView> lineV_;
};

// One row of the home announcement ticker: the notice title.
class HomeAnnouncementTC : public platform::UITableViewCell {
public:
    HomeAnnouncementTC(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                       std::string reuseIdentifier = "HomeAnnouncementTC");
    const std::shared_ptr<platform::UILabel>& label() const { return label_; }

private:
    std::shared_ptr<platform::UILabel> label_;
};

}  // namespace Tradehall
