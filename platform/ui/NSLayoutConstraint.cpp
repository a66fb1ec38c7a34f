/*
 * Links two views' attributes by a linear relation and hands that relation to the layout solver
 * while it is active. Activation finds an ancestor of both items, stores the constraint in that
 * view's list, and gives it to the solver held at or above that view if one exists. Later changes
 * to the constant or priority go through the same view, remembered weakly in `installedOn_`. On an
 * inactive constraint they are only stored, to be read at activation.
 */
#include "platform/ui/NSLayoutConstraint.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

namespace {

// Climbs from `a` and returns the first view that `b` descends from, so the nearest shared one.
// Without `b` the answer is `a` itself: a fixed width is held by its own view. Null means the two
// are in separate trees.
std::shared_ptr<UIView> commonAncestor(const std::shared_ptr<UIView>& a, const std::shared_ptr<UIView>& b) {
    if (!b) return a;
    for (auto x = a; x; x = x->superview())
        if (b->isDescendantOfView(x.get())) return x;
    return nullptr;
}

}  // namespace

std::shared_ptr<NSLayoutConstraint> NSLayoutConstraint::constraintWithItem(
    const std::shared_ptr<UIView>& view1, NSLayoutAttribute attr1, NSLayoutRelation relation,
    const std::shared_ptr<UIView>& view2, NSLayoutAttribute attr2, CGFloat multiplier, CGFloat constant) {
    return std::make_shared<NSLayoutConstraint>(view1, attr1, relation, view2, attr2, multiplier, constant);
}

// Without a second view `attr2` is dropped, leaving only the constant on the right. A multiplier
// that is NaN or infinite becomes 1 and such a constant 0, so neither reaches the solver's
// arithmetic.
NSLayoutConstraint::NSLayoutConstraint(const std::shared_ptr<UIView>& view1, NSLayoutAttribute attr1,
                                       NSLayoutRelation relation, const std::shared_ptr<UIView>& view2,
                                       NSLayoutAttribute attr2, CGFloat multiplier, CGFloat constant)
    : first_(view1),
      second_(view2),
      attr1_(attr1),
      attr2_(view2 ? attr2 : NSLayoutAttribute::notAnAttribute),
      relation_(relation),
      multiplier_(std::isfinite(multiplier) ? multiplier : 1),
      constant_(std::isfinite(constant) ? constant : 0) {}

NSLayoutConstraint::~NSLayoutConstraint() = default;

// Works in list order and skips nulls; one constraint refused for want of a common ancestor does
// not stop the rest.
void NSLayoutConstraint::activateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        if (c) c->setActive(true);
}

void NSLayoutConstraint::deactivateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        if (c) c->setActive(false);
}

void NSLayoutConstraint::setActive(bool active) {
    if (active == active_) return;
    // The erase below may drop the last other reference, so this one keeps the object alive until
    // the method returns. It requires the constraint to be owned by a shared_ptr.
    auto keep = shared_from_this();
    if (!active) {
        active_ = false;
        broken_ = false;
        auto installed = installedOn_.lock();
        installedOn_.reset();
        if (!installed) return;
        auto& list = installed->constraints_;
        list.erase(std::remove(list.begin(), list.end(), keep), list.end());
        if (auto* e = installed->existingEngine()) e->removeConstraint(this);
        installed->setNeedsLayout();
        return;
    }
    const auto first = firstItem();
    const auto second = secondItem();
    const auto ancestor = first ? commonAncestor(first, second) : nullptr;
    if (!ancestor || attr1_ == NSLayoutAttribute::notAnAttribute) {
        // A warning like every other layout fault, naming the views, so it can be found and mended.
        log(LogLevel::Warning,
            "layout: constraint " + describeConstraint(*this) + " has no common ancestor for its items; not activated");
        return;
    }
    UIView* held = ancestor->heldEngineRoot();
    // Islands between an item and the solver that takes this constraint join
    // that solver, outermost first, so that one solver places the item.
    std::vector<std::shared_ptr<UIView>> islands;
    for (const auto& item : {first, second}) {
        if (!item) continue;
        // The item itself is passed over: an island takes part in the outer solver as one view.
        for (auto v = item; v && v.get() != held; v = v->superview())
            if (v != item && v->isLayoutIsland()) islands.push_back(v);
    }
    // Each climb listed the inner islands first, hence the reverse walk.
    for (auto it = islands.rbegin(); it != islands.rend(); ++it) (*it)->setOwnsLayout(false);
    // Read again, since merging islands may change which view holds the solver.
    held = ancestor->heldEngineRoot();
    active_ = true;
    installedOn_ = ancestor;
    ancestor->constraints_.push_back(keep);
    if (held->engine_)
        held->engine_->addConstraint(this);
    else
        held->engineUnneeded_ = false;
    ancestor->setNeedsLayout();
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    if (!std::isfinite(constant) || constant == constant_) return;
    constant_ = constant;
    if (!active_) return;
    if (auto installed = installedOn_.lock()) {
        // The solver gets only the pointer, so `constant_` must be set before this call.
        if (auto* e = installed->existingEngine()) e->updateConstant(this);
        // The solver's view is walked at the next pass to solve it.
        installed->markForLayoutPass();
    }
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    // NaN would pass through the clamp and differ from any stored value, so it is refused first. A
    // priority of 0 is raised to 1.
    if (!std::isfinite(priority)) return;
    priority = std::clamp(priority, 1.0f, UILayoutPriorityRequired);
    if (priority == priority_) return;
    priority_ = priority;
    if (!active_) return;
    if (auto installed = installedOn_.lock()) {
        if (auto* e = installed->existingEngine()) {
            // A new priority means leaving and rejoining the solver, while a constant is updated
            // in place. `priority_` already holds the new value when the removal runs.
            e->removeConstraint(this);
            e->addConstraint(this);
        }
        installed->markForLayoutPass();
    }
}

NSLayoutConstraintPtr NSLayoutAnchor::make(NSLayoutRelation relation, const NSLayoutAnchor* other, CGFloat multiplier,
                                           CGFloat constant) const {
    return NSLayoutConstraint::constraintWithItem(item(), attribute_, relation, other ? other->item() : nullptr,
                                                  other ? other->attribute_ : NSLayoutAttribute::notAnAttribute,
                                                  multiplier, constant);
}

}  // namespace platform
