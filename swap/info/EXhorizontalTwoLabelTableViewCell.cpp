#include "swap/info/EXhorizontalTwoLabelTableViewCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/info/EXCOhorizontalThreeLabelView.hpp"

namespace Swap {

EXhorizontalTwoLabelTableViewCell::EXhorizontalTwoLabelTableViewCell(platform::UITableViewCellStyle style,
                                                                     const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    mainView_ = EXCOhorizontalThreeLabelView::create(EXCOhorizontalThreeLabelView::Style::cell);
    mainView_->collapseMiddle();
    horLineView_ = platform::UIView::create();
    horLineView_->setBackgroundColor(Keelbase::ThemeView::seperator());
    contentView()->addSubview(mainView_);
    contentView()->addSubview(horLineView_);
}

void EXhorizontalTwoLabelTableViewCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    mainView_->setFrame(contentView()->bounds());
    const auto b = bounds();
    horLineView_->setFrame({0, b.height() - 0.5, b.width(), 0.5});
}

}  // namespace Swap
