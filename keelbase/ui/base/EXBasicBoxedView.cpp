/*
 * Builds a horizontal row lazily and pins it inside the box. `finishCreation` reads `contentView`,
 * which creates the centre group with it; the side groups join the row when first asked for, so an
 * unused one takes no space.
 */
#include "keelbase/ui/base/EXBasicBoxedView.hpp"

#include "libs/constraints/ConstraintMaker.hpp"

namespace Keelbase {

using platform::UILayoutConstraintAxis;
using platform::UILayoutPriorityRequired;
using platform::UIStackViewAlignment;
using platform::UIStackViewDistribution;

EXBasicBoxedView::EXBasicBoxedView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXBasicBoxedView::finishCreation() {
    if (created_) return;
    created_ = true;
    addSubview(contentView());
    pinContentView();
}

void EXBasicBoxedView::pinContentView() {
    auto row = contentView();
    // Before creation, or after the row was replaced by one not added here, the box is not the
    // row's superview and there is nothing to pin against; `finishCreation` pins later with the
    // stored insets.
    if (row->superview().get() != this) return;
    const auto inset = contentInset();
    constraints::remakeConstraints(row, [&](constraints::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(inset.top);
        make.left().equalToSuperview().offset(inset.left);
        // Offsets point down and right, so the far edges need negative ones: a bottom inset of 8
        // ends the row 8 above the box's edge.
        make.bottom().equalToSuperview().offset(-inset.bottom);
        make.right().equalToSuperview().offset(-inset.right);
    });
}

void EXBasicBoxedView::setContentInset(platform::UIEdgeInsets inset) {
    contentInset_ = inset;
    pinContentView();
}

std::shared_ptr<EXStackView> EXBasicBoxedView::makeGroup(bool keepSeparators) {
    auto group = std::make_shared<EXStackView>();
    if (!keepSeparators) group->setSeparatorConfiguration(std::nullopt);
    group->setAxis(UILayoutConstraintAxis::horizontal);
    group->setSpacing(5);
    group->setDistribution(UIStackViewDistribution::fillProportionally);
    group->setAlignment(UIStackViewAlignment::center);
    return group;
}

std::shared_ptr<EXStackView> EXBasicBoxedView::contentView() {
    if (!contentView_) {
        // The centre is in the row from the start, which lets the side groups be placed around it.
        auto row = EXStackView::create({centerView()});
        row->setSeparatorConfiguration(std::nullopt);
        row->setAxis(UILayoutConstraintAxis::horizontal);
        row->setSpacing(5);
        row->setAlignment(UIStackViewAlignment::center);
        contentView_ = std::move(row);
    }
    return contentView_;
}

std::shared_ptr<EXStackView> EXBasicBoxedView::centerView() {
    if (!centerView_) centerView_ = makeGroup(false);
    return centerView_;
}

std::shared_ptr<EXStackView> EXBasicBoxedView::leadingView() {
    if (!leadingView_) {
        auto group = makeGroup(false);
        // Required priorities hold a side group at its natural width, leaving the centre to
        // stretch or shrink.
        group->setContentHuggingPriority(UILayoutPriorityRequired, UILayoutConstraintAxis::horizontal);
        group->setContentCompressionResistancePriority(UILayoutPriorityRequired, UILayoutConstraintAxis::horizontal);
        leadingView_ = group;
        // Index 0 works even when the trailing group came first: centre, trailing becomes leading,
        // centre, trailing.
        contentView()->insertArrangedSubview(group, 0);
    }
    return leadingView_;
}

std::shared_ptr<EXStackView> EXBasicBoxedView::trailingView() {
    if (!trailingView_) {
        auto group = makeGroup(true);
        group->setContentHuggingPriority(UILayoutPriorityRequired, UILayoutConstraintAxis::horizontal);
        group->setContentCompressionResistancePriority(UILayoutPriorityRequired, UILayoutConstraintAxis::horizontal);
        trailingView_ = group;
        // Appending suffices here, as the leading group enters only at the front.
        contentView()->addArrangedSubview(group);
    }
    return trailingView_;
}

}  // namespace Keelbase
