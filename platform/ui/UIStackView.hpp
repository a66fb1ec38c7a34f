#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/UIView.hpp"

namespace platform {

enum class UIStackViewDistribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
enum class UIStackViewAlignment {
    fill,
    leading,
    top = leading,
    firstBaseline,
    center,
    trailing,
    bottom = trailing,
    lastBaseline
};

// Lines up its arranged subviews along an axis. Hidden arranged views take
// no room and no spacing. Each view's natural size is its intrinsic size,
// else the size its constraints fit, else its current size.
//
// Along the axis (`distribution`): fill keeps natural sizes and gives the
// room left to the view that hugs least (the first of equals) or takes room
// from the view that resists compression least (the last of equals);
// fillEqually makes them equal; fillProportionally scales natural sizes;
// equalSpacing spreads the room between them; equalCentering spaces their
// centres equally. `spacing` is the gap, or the least gap for the two equal
// kinds. Across the axis (`alignment`): fill stretches, the others place
// natural sizes at one edge or the centre.
class UIStackView : public UIView {
public:
    static std::shared_ptr<UIStackView> create(const std::vector<std::shared_ptr<UIView>>& arranged = {});
    static std::shared_ptr<UIStackView> create(const CGRect& frame);
    explicit UIStackView(const CGRect& frame = CGRect{});

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
    // Also makes the view a subview.
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    // Leaves the view a subview, as the platform does.
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);

    UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis);
    UIStackViewDistribution distribution() const { return distribution_; }
    void setDistribution(UIStackViewDistribution distribution);
    UIStackViewAlignment alignment() const { return alignment_; }
    void setAlignment(UIStackViewAlignment alignment);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    // A gap after one view that replaces `spacing` there.
    void setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& afterView);
    CGFloat customSpacingAfterView(const std::shared_ptr<UIView>& view) const;
    UIEdgeInsets layoutMargins() const { return margins_; }
    void setLayoutMargins(UIEdgeInsets margins);
    bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative);

    CGSize intrinsicContentSize() const override;
    bool intrinsicHeightFollowsWidth() const override;
    CGSize intrinsicContentSizeAtWidth(CGFloat width) const override;
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;
    void willRemoveSubview(UIView* subview) override;
    void subviewHiddenDidChange(UIView* subview) override;

private:
    std::vector<std::shared_ptr<UIView>> visibleArranged() const;
    CGSize naturalSize(const UIView& view) const;
    // The natural size, down a vertical stack with its height measured at
    // the width the view gets from `room` across when that is less.
    CGSize naturalSizeIn(const UIView& view, CGFloat room) const;
    // The stack's natural size; `room`: its width less its margins, when known.
    CGSize sizeIn(CGFloat room) const;
    CGFloat gapAfter(const std::shared_ptr<UIView>& view) const;
    UIEdgeInsets effectiveMargins() const;
    void changed();

    std::vector<std::shared_ptr<UIView>> arranged_;
    std::map<const UIView*, CGFloat> customSpacing_;
    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
    UIStackViewDistribution distribution_ = UIStackViewDistribution::fill;
    UIStackViewAlignment alignment_ = UIStackViewAlignment::fill;
    CGFloat spacing_ = 0;
    UIEdgeInsets margins_{};
    bool marginsRelative_ = false;
};

using UIStackViewPtr = std::shared_ptr<UIStackView>;

}  // namespace platform
