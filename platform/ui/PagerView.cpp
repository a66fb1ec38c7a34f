#include "platform/ui/PagerView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace platform {

const std::shared_ptr<UIView>& PagerViewCell::contentView() {
    if (!contentView_) {
        contentView_ = UIView::create();
        addSubview(contentView_);
    }
    return contentView_;
}

const std::shared_ptr<UIImageView>& PagerViewCell::imageView() {
    if (!imageView_) {
        imageView_ = UIImageView::create();
        contentView()->addSubview(imageView_);
    }
    return imageView_;
}

const std::shared_ptr<UILabel>& PagerViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = UILabel::create();
        contentView()->addSubview(textLabel_);
    }
    return textLabel_;
}

void PagerViewCell::layoutSubviews() {
    UIView::layoutSubviews();
    if (contentView_) contentView_->setFrame(bounds());
    if (imageView_) imageView_->setFrame(bounds());
    if (textLabel_) textLabel_->setFrame(bounds());
}

std::shared_ptr<PagerView> PagerView::create(const CGRect& frame) {
    auto pager = std::make_shared<PagerView>(frame);
    pager->build();
    return pager;
}

PagerView::PagerView(const CGRect& frame) : UIView(frame) {}

PagerView::~PagerView() {
    if (slideTask_) DispatchQueue::main().cancel(*slideTask_);
}

void PagerView::build() {
    setClipsToBounds(true);
    std::weak_ptr<PagerView> weak = std::static_pointer_cast<PagerView>(shared_from_this());
    addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        auto self = weak.lock();
        if (!self || self->count_ == 0) return;
        if (auto listener = self->delegate.lock()) listener->didSelectItemAt(*self, self->current_);
    }));
}

void PagerView::setAutomaticSlidingInterval(double seconds) {
    interval_ = std::max(0.0, seconds);
    restartTimer();
}

void PagerView::registerCell(const std::string& identifier, CellFactory factory) {
    factories_[identifier] = std::move(factory);
}

std::shared_ptr<PagerViewCell> PagerView::dequeueReusableCell(const std::string& identifier, int) {
    auto& pool = reusable_[identifier];
    for (const auto& cell : pool) {
        if (cell != shown_) return cell;
    }
    const auto factory = factories_.find(identifier);
    auto cell = factory != factories_.end() && factory->second ? factory->second() : std::make_shared<PagerViewCell>();
    cell->reuseIdentifier = identifier;
    pool.push_back(cell);
    return cell;
}

void PagerView::reloadData() {
    auto source = dataSource.lock();
    count_ = source ? std::max(0, source->numberOfItems(*this)) : 0;
    if (shown_) shown_->removeFromSuperview();
    shown_.reset();
    current_ = count_ == 0 ? 0 : std::clamp(current_, 0, count_ - 1);
    if (count_ > 0) show(current_);
    restartTimer();
}

std::shared_ptr<PagerViewCell> PagerView::cellForItemAt(int index) const {
    return index == current_ ? shown_ : nullptr;
}

void PagerView::scrollToItem(int index, bool) {
    if (index < 0 || index >= count_ || index == current_) return;
    show(index);
    restartTimer();
}

void PagerView::slideToNext() {
    if (count_ < 2) return;
    // Without looping the pager goes back to the first page instead of past the last.
    show((current_ + 1) % count_);
}

void PagerView::show(int index) {
    auto source = dataSource.lock();
    if (!source) return;
    auto cell = source->cellForItemAt(*this, index);
    if (!cell) return;
    if (shown_ && shown_ != cell) shown_->removeFromSuperview();
    current_ = index;
    shown_ = cell;
    cell->setFrame(bounds());
    if (cell->superview().get() != this) addSubview(cell);
    if (auto listener = delegate.lock()) listener->willDisplay(*this, *cell, index);
}

void PagerView::setSlidingPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    restartTimer();
}

void PagerView::restartTimer() {
    auto& main = DispatchQueue::main();
    if (slideTask_) main.cancel(*slideTask_);
    slideTask_.reset();
    if (paused_ || interval_ <= 0 || count_ < 2) return;
    std::weak_ptr<PagerView> weak = std::static_pointer_cast<PagerView>(shared_from_this());
    slideTask_ = main.schedule(interval_, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->slideTask_.reset();
        self->slideToNext();
        self->restartTimer();
    });
}

void PagerView::layoutSubviews() {
    UIView::layoutSubviews();
    if (shown_) shown_->setFrame(bounds());
}

}  // namespace platform
