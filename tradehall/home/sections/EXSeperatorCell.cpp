/*
 * Builds two plain table cells entirely in their constructors: a transparent row with a one-point
 * line across its middle, and a row whose single label fills its content view. Neither binds data
 * itself; an owner reaches the line or the label through the accessors.
 */
#include "tradehall/home/sections/EXSeperatorCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"

namespace Tradehall {

EXSeperatorCell::EXSeperatorCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : EXHomeBaseCell(style, std::move(reuseIdentifier)), lineV_(platform::UIView::create()) {
    contentView()->setBackgroundColor(platform::UIColor::clearColor());
    setBackgroundColor(platform::UIColor::clearColor());
    lineV_->setBackgroundColor(Keelbase::ThemeView::seperator());
    // The row starts blank, and an owner that wants the line unhides it through lineV().
    lineV_->setHidden(true);
    contentView()->addSubview(lineV_);
    constraints::makeConstraints(lineV_, [](constraints::ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().right().equalToSuperview();
        make.centerY().equalToSuperview();
    });
}

HomeAnnouncementTC::HomeAnnouncementTC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)), label_(platform::UILabel::create()) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    label_->setTextColor(Keelbase::ThemeLabel::colorLite());
    label_->setFont(Keelbase::ThemeFont::SecondaryRegular());
    contentView()->addSubview(label_);
    constraints::makeConstraints(label_, [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The status is read once, while the cell is being built, so a reused cell keeps this
    // background even if the home status changes afterwards.
    contentView()->setBackgroundColor(EXHomeViewModel::homeViewStatus() == HomeViewStatus::second
                                          ? Keelbase::ThemeNav::bg()
                                          : Keelbase::ThemeView::bg());
}

}  // namespace Tradehall
