/*
 * Wraps a three-label view and a separator line in a reusable table cell. Texts and highlight
 * flags are handed straight to the inner view, which owns the labels, while this cell only sizes
 * the two subviews to its content area.
 */
#include "swap/info/EXCOhorizontalThreeLabelTableViewCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/info/EXCOhorizontalThreeLabelView.hpp"

namespace Swap {

EXCOhorizontalThreeLabelTableViewCell::EXCOhorizontalThreeLabelTableViewCell(platform::UITableViewCellStyle style,
                                                                             const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    mainView_ = EXCOhorizontalThreeLabelView::create(EXCOhorizontalThreeLabelView::Style::cell);
    horLineView_ = platform::UIView::create();
    horLineView_->setBackgroundColor(Keelbase::ThemeView::seperator());
    contentView()->addSubview(mainView_);
    // Added after the main view so that it is drawn on top: the main view fills the whole row,
    // including the strip the line lies on.
    contentView()->addSubview(horLineView_);
}

void EXCOhorizontalThreeLabelTableViewCell::setHighlightLabel(bool left, bool middle, bool right) {
    mainView_->setHighlight({left, middle, right});
}

void EXCOhorizontalThreeLabelTableViewCell::setCell(const std::string& left, const std::string& middle,
                                                    const std::string& right) {
    mainView_->setData(left, middle, right);
}

void EXCOhorizontalThreeLabelTableViewCell::layoutSubviews() {
    // The base layout runs first so that the content view's bounds read below are current.
    platform::UITableViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    mainView_->setFrame(b);
    // The line takes the last half point inside the row: at a height of 44 it starts at 43.5.
    horLineView_->setFrame({0, b.height() - 0.5, b.width(), 0.5});
}

}  // namespace Swap
