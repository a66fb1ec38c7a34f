/*
 * Builds table rows and section headers or footers from a content view plus parts that are created
 * on demand. The content view is made in the constructor but attached later, when it is asked for,
 * when the superview changes or at layout. Accessors and setters just record state and call
 * setNeedsLayout; layoutSubviews then turns that state into frames. Labels and the image sit in
 * the content view and slide with a swipe, while backgrounds and the separator belong to the cell
 * itself and stay put.
 */
#include "platform/ui/UITableViewCell.hpp"

#include <algorithm>

#include "platform/graphics/UIFont.hpp"
#include "platform/ui/ContentViewAttach.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace platform {

std::shared_ptr<UITableViewCell> UITableViewCell::create(UITableViewCellStyle style,
                                                         const std::string& reuseIdentifier) {
    return std::make_shared<UITableViewCell>(style, reuseIdentifier);
}

UITableViewCell::UITableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
    : UIView(CGRect{0, 0, 320, 44}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
    // The size is provisional, since layoutSubviews sets the frame again from the current bounds.
    contentView_ = UIView::create(bounds());
    contentView_->setOpaque(false);
    contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    // Placed by its frame, a cell solves its own constraints: reuse then
    // moves none of them in or out of the table's solver.
    setOwnsLayout(true);
}

// The result refers to the cell's own member, so copy the pointer if it must outlive the cell.
const std::shared_ptr<UIView>& UITableViewCell::contentView() const {
    detail::attachContentView(*this, contentView_);
    return contentView_;
}

// Even a read creates the label, so a cell whose row has no title stays lighter if this is not
// called.
std::shared_ptr<UILabel> UITableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = UILabel::create();
        textLabel_->setFont(UIFont::systemFontOfSize(17));
        contentView()->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

// Callers must check for null before use.
std::shared_ptr<UILabel> UITableViewCell::detailTextLabel() {
    // The default style has no detail line.
    if (style_ == UITableViewCellStyle::defaultStyle) return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = UILabel::create();
        detailTextLabel_->setFont(UIFont::systemFontOfSize(style_ == UITableViewCellStyle::subtitle ? 12 : 17));
        if (style_ == UITableViewCellStyle::value1) detailTextLabel_->setTextAlignment(NSTextAlignment::right);
        contentView()->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

std::shared_ptr<UIImageView> UITableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = UIImageView::create();
        contentView()->addSubview(imageView_);
        setNeedsLayout();
    }
    return imageView_;
}

// Covers cells whose content view nobody has asked for yet.
void UITableViewCell::didMoveToSuperview() {
    detail::attachContentView(*this, contentView_);
}

UITableViewCell::~UITableViewCell() = default;

void UITableViewCell::setSelected(bool selected, bool animated) {
    setSelectedAnimated(selected, animated);
}

// A table tells each row it puts on screen, or takes off, its state again:
// only a change lays the row out anew.
void UITableViewCell::setSelectedAnimated(bool selected, bool /*animated*/) {
    if (selected == selected_) return;
    selected_ = selected;
    setNeedsLayout();
}

// Layout shows the selected look when either flag is set, so ending a highlight on a selected row
// leaves that look in place.
void UITableViewCell::setHighlighted(bool highlighted, bool /*animated*/) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    setNeedsLayout();
}

void UITableViewCell::setSeparator(bool shown, const std::shared_ptr<UIColor>& color, UIEdgeInsets insets) {
    if (!shown) {
        // The view is hidden rather than dropped, so a reused cell can show it again without a new
        // one. Color and insets are left as they were.
        if (separatorView_) separatorView_->setHidden(true);
        return;
    }
    if (!separatorView_) {
        separatorView_ = UIView::create();
        separatorView_->setUserInteractionEnabled(false);
    }
    separatorView_->setHidden(false);
    separatorView_->setBackgroundColor(color);
    separatorInsets_ = insets;
    if (separatorView_->superview().get() != this) addSubview(separatorView_);
    // Needed even when the line was already showing, because new insets take effect only in
    // layoutSubviews.
    setNeedsLayout();
}

void UITableViewCell::layoutSubviews() {
    const CGRect b = bounds();
    const bool showSelected = (selected_ || highlighted_) && selectionStyle != UITableViewCellSelectionStyle::none;
    for (const auto& bg : {backgroundView, selectedBackgroundView}) {
        if (!bg) continue;
        // backgroundView stays in whenever it is set; the selected one is present only while
        // selected or highlighted. One view assigned to both counts as backgroundView and is kept.
        const bool wanted = bg == backgroundView || showSelected;
        if (wanted && bg->superview().get() != this) insertSubview(bg, 0);
        if (!wanted && bg->superview().get() == this) bg->removeFromSuperview();
        if (wanted) bg->setFrame(b);
    }
    detail::attachContentView(*this, contentView_);
    // A positive swipe offset moves the content left: at 80 in a 320 wide cell it spans -80 to
    // 240, baring 80 on the right.
    contentView_->setFrame({b.origin.x - swipeOffset_, b.origin.y, b.size.width, b.size.height});
    // The style's subviews: image at the leading edge, then the text lines.
    constexpr CGFloat kMargin = 16;
    const CGFloat h = b.size.height;
    CGFloat x = kMargin;
    if (imageView_) {
        const CGSize s = imageView_->sizeThatFits({h, h});
        imageView_->setFrame({x, (h - s.height) / 2, s.width, s.height});
        // An image 30 wide moves the text start from 16 to 62; an image with no width takes no
        // room, nor a second margin.
        if (s.width > 0) x += s.width + kMargin;
    }
    const CGFloat width = std::max<CGFloat>(0, b.size.width - x - kMargin);
    const bool hasDetail = detailTextLabel_ && !detailTextLabel_->text().empty();
    if (style_ == UITableViewCellStyle::subtitle && hasDetail) {
        const CGFloat th = textLabel_ ? textLabel_->sizeThatFits({width, h}).height : 0;
        const CGFloat dh = detailTextLabel_->sizeThatFits({width, h}).height;
        // Centers the two lines as one block: in a height of 44 with lines of 20 and 15, they
        // start at 4.5 and 24.5. Without a title th is 0, so the detail is centered alone.
        const CGFloat top = (h - th - dh) / 2;
        if (textLabel_) textLabel_->setFrame({x, top, width, th});
        detailTextLabel_->setFrame({x, top + th, width, dh});
    } else if (style_ == UITableViewCellStyle::value1 && hasDetail) {
        // The detail gets its width first and the title the rest, less a gap of 8. With 288
        // available and a detail of 60, the title gets 220; a detail that fills the row leaves it
        // 0.
        const CGFloat dw = std::min(width, detailTextLabel_->sizeThatFits({width, h}).width);
        detailTextLabel_->setFrame({x + width - dw, 0, dw, h});
        if (textLabel_) textLabel_->setFrame({x, 0, std::max<CGFloat>(0, width - dw - 8), h});
    } else {
        if (textLabel_) textLabel_->setFrame({x, 0, width, h});
        // Collapsed to no width, so a frame from an earlier layout does not linger beside the
        // full-width title.
        if (detailTextLabel_) detailTextLabel_->setFrame({x + width, 0, 0, h});
    }
    if (separatorView_ && !separatorView_->isHidden()) {
        // A hairline along the bottom, over the content, within the insets.
        constexpr CGFloat kHairline = 0.5;
        // Subviews added since the last layout, such as a content view attached late, would
        // otherwise cover the line.
        bringSubviewToFront(separatorView_);
        separatorView_->setFrame({separatorInsets_.left, b.size.height - kHairline,
                                  std::max<CGFloat>(0, b.size.width - separatorInsets_.left - separatorInsets_.right),
                                  kHairline});
    }
}

std::shared_ptr<UITableViewHeaderFooterView> UITableViewHeaderFooterView::create(const std::string& reuseIdentifier) {
    return std::make_shared<UITableViewHeaderFooterView>(reuseIdentifier);
}

// Unlike a cell, this view does not call setOwnsLayout.
UITableViewHeaderFooterView::UITableViewHeaderFooterView(std::string reuseIdentifier)
    : UIView(CGRect{0, 0, 320, 28}), reuseIdentifier_(std::move(reuseIdentifier)) {
    contentView_ = UIView::create(bounds());
    contentView_->setOpaque(false);
    contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
}

const std::shared_ptr<UIView>& UITableViewHeaderFooterView::contentView() const {
    detail::attachContentView(*this, contentView_);
    return contentView_;
}

void UITableViewHeaderFooterView::didMoveToSuperview() {
    detail::attachContentView(*this, contentView_);
}

void UITableViewHeaderFooterView::layoutSubviews() {
    detail::attachContentView(*this, contentView_);
    contentView_->setFrame(bounds());
}

}  // namespace platform
