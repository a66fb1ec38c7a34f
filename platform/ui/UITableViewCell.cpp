#include "platform/ui/UITableViewCell.hpp"

namespace platform {

std::shared_ptr<UITableViewCell> UITableViewCell::create(UITableViewCellStyle style,
                                                         const std::string& reuseIdentifier) {
    return std::make_shared<UITableViewCell>(style, reuseIdentifier);
}

UITableViewCell::UITableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
    : UIView(CGRect{0, 0, 320, 44}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
    contentView_ = UIView::create(bounds());
    contentView_->setOpaque(false);
    contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
}

namespace {

// A constructor has no shared owner to be the content view's superview, so
// the content view joins its cell the first time it is asked for with one.
void attachContentView(const UIView& owner, const std::shared_ptr<UIView>& contentView) {
    if (contentView->superview().get() == &owner) return;
    auto self = const_cast<UIView&>(owner).weak_from_this().lock();
    if (!self) return;
    contentView->setFrame(self->bounds());
    self->insertSubview(contentView, 0);
}

}  // namespace

const std::shared_ptr<UIView>& UITableViewCell::contentView() const {
    attachContentView(*this, contentView_);
    return contentView_;
}

void UITableViewCell::didMoveToSuperview() {
    attachContentView(*this, contentView_);
}

UITableViewCell::~UITableViewCell() = default;

void UITableViewCell::setSelected(bool selected, bool animated) {
    setSelectedAnimated(selected, animated);
}

void UITableViewCell::setSelectedAnimated(bool selected, bool /*animated*/) {
    selected_ = selected;
    setNeedsLayout();
}

void UITableViewCell::setHighlighted(bool highlighted, bool /*animated*/) {
    highlighted_ = highlighted;
    setNeedsLayout();
}

void UITableViewCell::layoutSubviews() {
    const CGRect b = bounds();
    const bool showSelected = (selected_ || highlighted_) && selectionStyle != UITableViewCellSelectionStyle::none;
    for (const auto& bg : {backgroundView, selectedBackgroundView}) {
        if (!bg) continue;
        const bool wanted = bg == backgroundView || showSelected;
        if (wanted && bg->superview().get() != this) insertSubview(bg, 0);
        if (!wanted && bg->superview().get() == this) bg->removeFromSuperview();
        if (wanted) bg->setFrame(b);
    }
    attachContentView(*this, contentView_);
    contentView_->setFrame({b.origin.x - swipeOffset_, b.origin.y, b.size.width, b.size.height});
}

std::shared_ptr<UITableViewHeaderFooterView> UITableViewHeaderFooterView::create(const std::string& reuseIdentifier) {
    return std::make_shared<UITableViewHeaderFooterView>(reuseIdentifier);
}

UITableViewHeaderFooterView::UITableViewHeaderFooterView(std::string reuseIdentifier)
    : UIView(CGRect{0, 0, 320, 28}), reuseIdentifier_(std::move(reuseIdentifier)) {
    contentView_ = UIView::create(bounds());
    contentView_->setOpaque(false);
    contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
}

const std::shared_ptr<UIView>& UITableViewHeaderFooterView::contentView() const {
    attachContentView(*this, contentView_);
    return contentView_;
}

void UITableViewHeaderFooterView::didMoveToSuperview() {
    attachContentView(*this, contentView_);
}

void UITableViewHeaderFooterView::layoutSubviews() {
    attachContentView(*this, contentView_);
    contentView_->setFrame(bounds());
}

}  // namespace platform
