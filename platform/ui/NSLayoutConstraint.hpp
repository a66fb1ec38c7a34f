#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"

namespace platform {

class UIView;

enum class NSLayoutAttribute {
    notAnAttribute,
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY,
};

enum class NSLayoutRelation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };

enum class UILayoutConstraintAxis { horizontal, vertical };

// 1...1000; 1000 is required. Lower priorities give way to higher ones.
using UILayoutPriority = float;
inline constexpr UILayoutPriority UILayoutPriorityRequired = 1000;
inline constexpr UILayoutPriority UILayoutPriorityDefaultHigh = 750;
inline constexpr UILayoutPriority UILayoutPriorityDefaultLow = 250;
inline constexpr UILayoutPriority UILayoutPriorityFittingSizeLevel = 50;

// A linear relation between two view attributes:
//   firstItem.firstAttribute  relation  secondItem.secondAttribute * multiplier + constant
// or, without a second item, `firstItem.firstAttribute relation constant`.
// Items are held weakly; an active constraint is held by the nearest common
// ancestor of its items, as the views' installed constraints.
class NSLayoutConstraint : public std::enable_shared_from_this<NSLayoutConstraint> {
public:
    static std::shared_ptr<NSLayoutConstraint> constraintWithItem(const std::shared_ptr<UIView>& view1,
                                                                  NSLayoutAttribute attr1, NSLayoutRelation relation,
                                                                  const std::shared_ptr<UIView>& view2,
                                                                  NSLayoutAttribute attr2, CGFloat multiplier,
                                                                  CGFloat constant);
    static std::shared_ptr<NSLayoutConstraint> create(const std::shared_ptr<UIView>& view1, NSLayoutAttribute attr1,
                                                      NSLayoutRelation relation, const std::shared_ptr<UIView>& view2,
                                                      NSLayoutAttribute attr2, CGFloat multiplier, CGFloat constant) {
        return constraintWithItem(view1, attr1, relation, view2, attr2, multiplier, constant);
    }

    NSLayoutConstraint(const std::shared_ptr<UIView>& view1, NSLayoutAttribute attr1, NSLayoutRelation relation,
                       const std::shared_ptr<UIView>& view2, NSLayoutAttribute attr2, CGFloat multiplier,
                       CGFloat constant);
    virtual ~NSLayoutConstraint();
    NSLayoutConstraint(const NSLayoutConstraint&) = delete;
    NSLayoutConstraint& operator=(const NSLayoutConstraint&) = delete;

    static void activateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    std::shared_ptr<UIView> firstItem() const { return first_.lock(); }
    std::shared_ptr<UIView> secondItem() const { return second_.lock(); }
    NSLayoutAttribute firstAttribute() const { return attr1_; }
    NSLayoutAttribute secondAttribute() const { return attr2_; }
    NSLayoutRelation relation() const { return relation_; }
    CGFloat multiplier() const { return multiplier_; }

    CGFloat constant() const { return constant_; }
    // Moves an active constraint in place; the next layout re-solves from
    // where the last one ended rather than from scratch.
    void setConstant(CGFloat constant);

    UILayoutPriority priority() const { return priority_; }
    void setPriority(UILayoutPriority priority);

    // Activating needs the items to share an ancestor; without one the
    // constraint stays inactive (and says so on the console).
    bool isActive() const { return active_; }
    void setActive(bool active);

    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    bool shouldBeArchived() const { return shouldBeArchived_; }
    void setShouldBeArchived(bool v) { shouldBeArchived_ = v; }

    // The view holding the active constraint (the items' nearest common ancestor).
    std::shared_ptr<UIView> installedView() const { return installedOn_.lock(); }

    // True while it is active but could not be met together with the required
    // constraints around it; layout then ignores it.
    bool isBroken() const { return broken_; }

private:
    friend class UIView;
    friend class LayoutEngine;

    std::weak_ptr<UIView> first_, second_;
    NSLayoutAttribute attr1_, attr2_;
    NSLayoutRelation relation_;
    CGFloat multiplier_;
    CGFloat constant_;
    UILayoutPriority priority_ = UILayoutPriorityRequired;
    bool active_ = false;
    bool broken_ = false;
    bool shouldBeArchived_ = false;
    std::string identifier_;
    std::weak_ptr<UIView> installedOn_;
};

using NSLayoutConstraintPtr = std::shared_ptr<NSLayoutConstraint>;

// Anchors: a view attribute that makes constraints with another of the same kind.
class NSLayoutAnchor {
public:
    NSLayoutAnchor(std::weak_ptr<UIView> view, NSLayoutAttribute attribute)
        : view_(std::move(view)), attribute_(attribute) {}
    std::shared_ptr<UIView> item() const { return view_.lock(); }
    NSLayoutAttribute attribute() const { return attribute_; }

protected:
    NSLayoutConstraintPtr make(NSLayoutRelation relation, const NSLayoutAnchor* other, CGFloat multiplier,
                               CGFloat constant) const;

private:
    std::weak_ptr<UIView> view_;
    NSLayoutAttribute attribute_;
};

// Anchors along one axis: left/right/leading/trailing/centerX (X) or top/bottom/centerY (Y).
template <class Tag>
class NSLayoutAxisAnchor : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
    NSLayoutConstraintPtr constraintEqualToAnchor(const NSLayoutAxisAnchor& a, CGFloat constant = 0) const {
        return make(NSLayoutRelation::equal, &a, 1, constant);
    }
    NSLayoutConstraintPtr constraintGreaterThanOrEqualToAnchor(const NSLayoutAxisAnchor& a,
                                                               CGFloat constant = 0) const {
        return make(NSLayoutRelation::greaterThanOrEqual, &a, 1, constant);
    }
    NSLayoutConstraintPtr constraintLessThanOrEqualToAnchor(const NSLayoutAxisAnchor& a, CGFloat constant = 0) const {
        return make(NSLayoutRelation::lessThanOrEqual, &a, 1, constant);
    }
};
struct XAxisTag;
struct YAxisTag;
using NSLayoutXAxisAnchor = NSLayoutAxisAnchor<XAxisTag>;
using NSLayoutYAxisAnchor = NSLayoutAxisAnchor<YAxisTag>;

// Width and height anchors also relate to constants and take multipliers.
class NSLayoutDimension : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
    NSLayoutConstraintPtr constraintEqualToConstant(CGFloat c) const {
        return make(NSLayoutRelation::equal, nullptr, 1, c);
    }
    NSLayoutConstraintPtr constraintGreaterThanOrEqualToConstant(CGFloat c) const {
        return make(NSLayoutRelation::greaterThanOrEqual, nullptr, 1, c);
    }
    NSLayoutConstraintPtr constraintLessThanOrEqualToConstant(CGFloat c) const {
        return make(NSLayoutRelation::lessThanOrEqual, nullptr, 1, c);
    }
    NSLayoutConstraintPtr constraintEqualToAnchor(const NSLayoutDimension& a, CGFloat multiplier = 1,
                                                  CGFloat constant = 0) const {
        return make(NSLayoutRelation::equal, &a, multiplier, constant);
    }
    NSLayoutConstraintPtr constraintGreaterThanOrEqualToAnchor(const NSLayoutDimension& a, CGFloat multiplier = 1,
                                                               CGFloat constant = 0) const {
        return make(NSLayoutRelation::greaterThanOrEqual, &a, multiplier, constant);
    }
    NSLayoutConstraintPtr constraintLessThanOrEqualToAnchor(const NSLayoutDimension& a, CGFloat multiplier = 1,
                                                            CGFloat constant = 0) const {
        return make(NSLayoutRelation::lessThanOrEqual, &a, multiplier, constant);
    }
};

}  // namespace platform
