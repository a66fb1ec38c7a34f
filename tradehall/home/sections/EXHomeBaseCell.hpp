#pragma once

#include <memory>
#include <string>

#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace Tradehall {

// The base of every home section cell: the "bBg1" background on the cell and
// its content view, no highlight, its content cut at its bounds, and the two
// top corners rounded by 20 points while `roundCorners` is on (the mask made
// anew only for a new size). The hosts write `roundCorners` on every
// configuration, since a reused cell keeps it.
class EXHomeBaseCell : public EXBaseCell {
public:
    static constexpr double kCornerRadius = 20;

    explicit EXHomeBaseCell(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                            std::string reuseIdentifier = {});

    bool roundCorners = false;

    void layoutSubviews() override;
    // The radius the last layout pass masked the top corners with.
    double maskedRadius() const { return maskedRadius_; }

private:
    double maskedRadius_ = 0;
    platform::CGSize maskedSize_;  // the bounds the rounded mask was made for
};

// The view controller a view sits in: the nearest one up its superviews.
std::shared_ptr<platform::UIViewController> homeHostController(const platform::UIView& view);

}  // namespace Tradehall
