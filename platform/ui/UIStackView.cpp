/*
 * Lays out a list of arranged views in a row or column and reports the size they need. The list is
 * kept apart from the subviews: inserting a view also makes it a subview, and a subview that is
 * removed leaves the list too. Changes to the list or the settings go through `changed`, which
 * drops the old size and asks for a new layout. `sizeIn` and `layoutSubviews` measure with the
 * same helpers, `visibleArranged`, `naturalSizeIn` and `gapAfter`, so the size reported and the
 * frames set rest on the same numbers.
 */
#include "platform/ui/UIStackView.hpp"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

bool horizontal(UILayoutConstraintAxis axis) {
    return axis == UILayoutConstraintAxis::horizontal;
}
// The code below works on a main axis (`along`) and a cross axis (`across`), so one path serves
// rows and columns; only the final sizes and frames turn back into x and y.
CGFloat along(CGSize s, UILayoutConstraintAxis axis) {
    return horizontal(axis) ? s.width : s.height;
}
CGFloat across(CGSize s, UILayoutConstraintAxis axis) {
    return horizontal(axis) ? s.height : s.width;
}

}  // namespace

std::shared_ptr<UIStackView> UIStackView::create(const std::vector<std::shared_ptr<UIView>>& arranged) {
    auto stack = std::make_shared<UIStackView>();
    for (const auto& view : arranged) stack->addArrangedSubview(view);
    return stack;
}

std::shared_ptr<UIStackView> UIStackView::create(const CGRect& frame) {
    return std::make_shared<UIStackView>(frame);
}

UIStackView::UIStackView(const CGRect& frame) : UIView(frame) {
    setOpaque(false);
}

// Both calls are needed: the first concerns the size this stack reports outwards, the second the
// frames of its own views.
void UIStackView::changed() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
    insertArrangedSubview(view, arranged_.size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (!view || view.get() == this) return;
    // Taking the view out first makes a second insert a move, not a duplicate. The index counts in
    // the list without the view: moving A to 2 in A, B, C leaves B, C, then gives B, C, A. A
    // larger index means the end.
    std::erase(arranged_, view);
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    if (view->superview().get() != this) addSubview(view);
    changed();
}

// The view only leaves the arrangement: it stays a subview and keeps its last frame, which later
// layouts no longer touch.
void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    std::erase(arranged_, view);
    customSpacing_.erase(view.get());
    changed();
}

void UIStackView::willRemoveSubview(UIView* subview) {
    // A view leaving the stack stops being arranged.
    std::erase_if(arranged_, [subview](const std::shared_ptr<UIView>& v) { return v.get() == subview; });
    // The map is keyed by raw address, so an entry left behind could pass its spacing to a later
    // view at the same address.
    customSpacing_.erase(subview);
    changed();
}

// Hidden views take no part in measuring or layout, so showing or hiding an arranged view changes
// both. Other subviews don't matter here.
void UIStackView::subviewHiddenDidChange(UIView* subview) {
    for (const auto& v : arranged_)
        if (v.get() == subview) return changed();
}

void UIStackView::setAxis(UILayoutConstraintAxis axis) {
    axis_ = axis;
    changed();
}

void UIStackView::setDistribution(UIStackViewDistribution distribution) {
    distribution_ = distribution;
    changed();
}

void UIStackView::setAlignment(UIStackViewAlignment alignment) {
    alignment_ = alignment;
    changed();
}

void UIStackView::setSpacing(CGFloat spacing) {
    spacing_ = spacing;
    changed();
}

void UIStackView::setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& afterView) {
    if (!afterView) return;
    // Replaces the general spacing after this one view, and later calls of `setSpacing` leave it
    // in force. It has no effect while the view is the last one visible.
    customSpacing_[afterView.get()] = spacing;
    changed();
}

CGFloat UIStackView::customSpacingAfterView(const std::shared_ptr<UIView>& view) const {
    auto it = customSpacing_.find(view.get());
    return it == customSpacing_.end() ? spacing_ : it->second;
}

void UIStackView::setLayoutMargins(UIEdgeInsets margins) {
    margins_ = margins;
    changed();
}

void UIStackView::setLayoutMarginsRelativeArrangement(bool relative) {
    marginsRelative_ = relative;
    changed();
}

UIEdgeInsets UIStackView::effectiveMargins() const {
    return marginsRelative_ ? margins_ : UIEdgeInsets{};
}

std::vector<std::shared_ptr<UIView>> UIStackView::visibleArranged() const {
    std::vector<std::shared_ptr<UIView>> out;
    for (const auto& v : arranged_)
        if (!v->isHidden()) out.push_back(v);
    return out;
}

CGFloat UIStackView::gapAfter(const std::shared_ptr<UIView>& view) const {
    return customSpacingAfterView(view);
}

// A negative intrinsic dimension means the view has none. Each missing one comes from the fitted
// size if that is positive, else from the current frame. A childless view without constraints,
// with intrinsic size {-1, 31} and a frame 200 wide, measures {200, 31}.
CGSize UIStackView::naturalSize(const UIView& view) const {
    CGSize size = view.intrinsicContentSize();
    const bool needW = size.width < 0, needH = size.height < 0;
    if (!needW && !needH) return size;
    CGSize fitted{0, 0};
    if (!view.constraints().empty() || !view.subviews().empty())
        fitted = view.systemLayoutSizeFittingSize(UILayoutFittingCompressedSize);
    const CGSize current = view.frame().size;
    if (needW) size.width = fitted.width > 0 ? fitted.width : current.width;
    if (needH) size.height = fitted.height > 0 ? fitted.height : current.height;
    return size;
}

// `room` is the width a column offers its views; a negative one means no limit, and a row ignores
// it. Only the height is measured again: the width returned may still exceed `room`, and
// `layoutSubviews` caps it.
CGSize UIStackView::naturalSizeIn(const UIView& view, CGFloat room) const {
    CGSize size = naturalSize(view);
    if (horizontal(axis_) || room < 0 || size.width <= room) return size;
    // Squeezed across, wrapping text takes more lines than it has unwrapped.
    if (view.intrinsicHeightFollowsWidth()) {
        size.height = view.intrinsicContentSizeAtWidth(room).height;
    } else if (view.intrinsicContentSize().height < 0 && (!view.constraints().empty() || !view.subviews().empty())) {
        const CGSize fitted =
            view.systemLayoutSizeFittingSize({room, 0}, UILayoutPriorityRequired, UILayoutPriorityFittingSizeLevel);
        if (fitted.height > 0) size.height = fitted.height;
    }
    return size;
}

CGSize UIStackView::intrinsicContentSize() const {
    return sizeIn(-1);
}

// A column's height can depend on its width through the views in it, so a column nested in another
// is measured again by `naturalSizeIn` when squeezed.
bool UIStackView::intrinsicHeightFollowsWidth() const {
    return !horizontal(axis_);
}

CGSize UIStackView::intrinsicContentSizeAtWidth(CGFloat width) const {
    const UIEdgeInsets m = effectiveMargins();
    if (horizontal(axis_) || width <= 0) return sizeIn(-1);
    // The views get only the width between the margins: a width of 300 with 10 on each side
    // measures them in 280.
    return sizeIn(std::max<CGFloat>(0, width - m.left - m.right));
}

CGSize UIStackView::sizeIn(CGFloat room) const {
    const auto views = visibleArranged();
    const UIEdgeInsets m = effectiveMargins();
    CGFloat main = 0, cross = 0, largest = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const CGSize s = naturalSizeIn(*views[i], room);
        main += along(s, axis_);
        largest = std::max(largest, along(s, axis_));
        cross = std::max(cross, across(s, axis_));
        // Gaps stand only between visible views, so none follows the last.
        if (i + 1 < views.size()) main += gapAfter(views[i]);
    }
    // Equal shares must be as long as the largest view for none to be squeezed. Lengths of 30, 50
    // and 40 with gaps of 10 need 170 here, not the 140 of their plain sum; `layoutSubviews` then
    // gives each (170 - 20) / 3 = 50.
    if (distribution_ == UIStackViewDistribution::fillEqually && !views.empty()) {
        main = largest * static_cast<CGFloat>(views.size());
        for (std::size_t i = 0; i + 1 < views.size(); ++i) main += gapAfter(views[i]);
    }
    if (horizontal(axis_)) return {main + m.left + m.right, cross + m.top + m.bottom};
    return {cross + m.left + m.right, main + m.top + m.bottom};
}

CGSize UIStackView::sizeThatFits(CGSize) const {
    return intrinsicContentSize();
}

void UIStackView::layoutSubviews() {
    const auto views = visibleArranged();
    if (views.empty()) return;
    const std::size_t n = views.size();
    const CGRect area = UIEdgeInsetsInsetRect(bounds(), effectiveMargins());
    const CGFloat length = along(area.size, axis_);
    const CGFloat thickness = across(area.size, axis_);

    std::vector<CGSize> natural(n);
    std::vector<CGFloat> sizes(n), gaps(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        natural[i] = naturalSizeIn(*views[i], thickness);
        sizes[i] = along(natural[i], axis_);
        if (i + 1 < n) gaps[i] = gapAfter(views[i]);
    }
    const CGFloat gapTotal = std::accumulate(gaps.begin(), gaps.end(), CGFloat{0});
    const CGFloat naturalTotal = std::accumulate(sizes.begin(), sizes.end(), CGFloat{0});
    // What the gaps leave for the views. It goes below zero when the gaps alone are longer than
    // the area, hence the clamps to 0 further down.
    const CGFloat room = length - gapTotal;

    // Natural sizes first, then room given to or taken from views by priority.
    auto fillByPriority = [&] {
        CGFloat extra = room - std::accumulate(sizes.begin(), sizes.end(), CGFloat{0});
        if (extra > 0) {
            std::size_t pick = 0;
            for (std::size_t i = 1; i < n; ++i)
                if (views[i]->contentHuggingPriorityForAxis(axis_) < views[pick]->contentHuggingPriorityForAxis(axis_))
                    pick = i;
            // One view takes all the extra: the one with the lowest hugging priority, the first
            // among equals. With 200 of room, equal priorities and sizes of 50 and 60, the first
            // becomes 140.
            sizes[pick] += extra;
            return;
        }
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), 0);
        // Least resistant first; among equals the later view gives way first.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const auto pa = views[a]->contentCompressionResistancePriorityForAxis(axis_);
            const auto pb = views[b]->contentCompressionResistancePriorityForAxis(axis_);
            return pa != pb ? pa < pb : a > b;
        });
        for (std::size_t i : order) {
            if (extra >= 0) break;
            // A view may shrink to zero before the next one has to give. Sizes of 50 and 60 with
            // equal resistance in 80 of room become 50 and 30.
            const CGFloat take = std::min(sizes[i], -extra);
            sizes[i] -= take;
            extra += take;
        }
    };

    switch (distribution_) {
        case UIStackViewDistribution::fill:
            fillByPriority();
            break;
        case UIStackViewDistribution::fillEqually:
            std::fill(sizes.begin(), sizes.end(), std::max<CGFloat>(0, room / static_cast<CGFloat>(n)));
            break;
        case UIStackViewDistribution::fillProportionally:
            if (naturalTotal > 0) {
                // Scales each view by the same factor, whether the room is larger or smaller: 20
                // and 60 in 120 of room become 30 and 90. Without any natural length there is no
                // ratio to keep, and the views share the room equally.
                for (auto& s : sizes) s = std::max<CGFloat>(0, s * room / naturalTotal);
            } else {
                std::fill(sizes.begin(), sizes.end(), std::max<CGFloat>(0, room / static_cast<CGFloat>(n)));
            }
            break;
        case UIStackViewDistribution::equalSpacing:
            if (naturalTotal > room) {
                fillByPriority();
            } else if (n > 1) {
                // Measured from `length`, not `room`, because this gap replaces the configured
                // ones instead of adding to them. Views of 50, 50 and 40 in a length of 200 get
                // gaps of 30. A larger configured gap is kept.
                const CGFloat gap = (length - naturalTotal) / static_cast<CGFloat>(n - 1);
                for (std::size_t i = 0; i + 1 < n; ++i) gaps[i] = std::max(gaps[i], gap);
            }
            break;
        case UIStackViewDistribution::equalCentering:
            if (naturalTotal > room) {
                fillByPriority();
            } else if (n > 1) {
                // The first and last views touch the ends, and the centres between them are evenly
                // spaced. Sizes of 20, 40 and 60 in 200 put the outer centres at 10 and 170, a
                // step of 80, so the gaps are 50 and 30.
                const CGFloat first = sizes.front() / 2, last = length - sizes.back() / 2;
                const CGFloat step = (last - first) / static_cast<CGFloat>(n - 1);
                // Even centres can bring large neighbours closer than their configured gap. If
                // that happens for one pair, the whole row or column falls back to equal gaps.
                bool fits = true;
                for (std::size_t i = 0; i + 1 < n; ++i)
                    if (step - sizes[i] / 2 - sizes[i + 1] / 2 < gaps[i]) fits = false;
                if (fits) {
                    for (std::size_t i = 0; i + 1 < n; ++i) gaps[i] = step - sizes[i] / 2 - sizes[i + 1] / 2;
                } else {
                    const CGFloat gap = (length - naturalTotal) / static_cast<CGFloat>(n - 1);
                    for (std::size_t i = 0; i + 1 < n; ++i) gaps[i] = std::max(gaps[i], gap);
                }
            }
            break;
    }

    CGFloat pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // A view isn't made thicker than the area, so centring doesn't push it out over both
        // edges: a 40-point view in a thickness of 100 starts at 30.
        CGFloat crossSize = std::min(across(natural[i], axis_), thickness);
        CGFloat crossPos = 0;
        switch (alignment_) {
            case UIStackViewAlignment::fill:
                crossSize = thickness;
                break;
            case UIStackViewAlignment::leading:
            case UIStackViewAlignment::firstBaseline:
                break;
            case UIStackViewAlignment::center:
                crossPos = (thickness - crossSize) / 2;
                break;
            case UIStackViewAlignment::trailing:
            case UIStackViewAlignment::lastBaseline:
                crossPos = thickness - crossSize;
                break;
        }
        // The area's origin carries the margins and the bounds origin into the frame, since `pos`
        // and `crossPos` count from zero.
        CGRect frame = horizontal(axis_) ? CGRect{area.origin.x + pos, area.origin.y + crossPos, sizes[i], crossSize}
                                         : CGRect{area.origin.x + crossPos, area.origin.y + pos, crossSize, sizes[i]};
        views[i]->setFrame(frame);
        pos += sizes[i] + gaps[i];
    }
}

}  // namespace platform
