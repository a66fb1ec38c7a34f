#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIView.hpp"

// A small builder over the platform's layout constraints:
//
//   constraints::makeConstraints(view, [&](constraints::ConstraintMaker& make) {
//       make.left().right().equalTo(superview).inset(15);
//       make.top().equalTo(constraints::of(header).bottom()).offset(8);
//       make.height().equalTo(44).priority(750);
//   });
//
// Each line is one builder `Constraint` that becomes one platform constraint
// per attribute (edges: top, left, bottom, right; size: width, height;
// centre: centerX, centerY). The views keep what the builder made, so
// remake, update and remove can find it again.
namespace constraints {

using platform::CGFloat;
using platform::CGPoint;
using platform::CGSize;
using platform::UIEdgeInsets;
using platform::UILayoutPriority;
using platform::UIView;
using platform::UIViewPtr;

// Attributes as bits, so a line can name several.
enum Attribute : unsigned {
    left = 1u << 0,
    right = 1u << 1,
    top = 1u << 2,
    bottom = 1u << 3,
    leading = 1u << 4,
    trailing = 1u << 5,
    width = 1u << 6,
    height = 1u << 7,
    centerX = 1u << 8,
    centerY = 1u << 9,
    edges = top | left | bottom | right,
    size = width | height,
    center = centerX | centerY,
};

// A view's attribute(s) as the other side of a relation: `of(view).bottom()`.
struct ConstraintItem {
    std::weak_ptr<UIView> view;
    unsigned attributes = 0;
};

// What a line is related to.
struct Target {
    enum class Kind { none, view, item, number, size, point, insets };
    Kind kind = Kind::none;
    std::weak_ptr<UIView> view;
    unsigned attributes = 0;
    CGFloat number = 0;
    CGSize size;
    CGPoint point;
    UIEdgeInsets insets;
};

// One line of a maker: a relation from attributes of a view to a target.
class Constraint : public std::enable_shared_from_this<Constraint> {
public:
    Constraint(std::weak_ptr<UIView> from, unsigned attributes);

    // Installs the platform constraints (making them on first use).
    void activate();
    void deactivate();
    bool isActive() const;

    // In-place changes of made constraints; the next layout follows.
    void updateOffset(CGFloat amount);
    void updateInset(CGFloat amount);
    void updateInsets(const UIEdgeInsets& insets);
    void updatePriority(UILayoutPriority priority);

    // The platform constraints, made on demand; empty when the line cannot
    // be built (no view, no superview for a constant, an unknown target).
    const std::vector<platform::NSLayoutConstraintPtr>& layoutConstraints();

    std::shared_ptr<UIView> view() const { return from_.lock(); }
    unsigned attributes() const { return attributes_; }

private:
    friend std::vector<std::shared_ptr<Constraint>> updateConstraints(
        const UIViewPtr& view, const std::function<void(class ConstraintMaker&)>& block);
    friend class ConstraintMakerExtendable;
    friend class ConstraintMakerEditable;
    friend class ConstraintMaker;

    enum class Adjust { none, offset, inset, insets, pointOffset, sizeOffset };

    CGFloat constantFor(unsigned attribute) const;
    void build();
    void refreshConstants();

    std::weak_ptr<UIView> from_;
    unsigned attributes_;
    platform::NSLayoutRelation relation_ = platform::NSLayoutRelation::equal;
    Target target_;
    CGFloat multiplier_ = 1;
    UILayoutPriority priority_ = platform::UILayoutPriorityRequired;
    std::string identifier_;
    Adjust adjust_ = Adjust::none;
    CGFloat amount_ = 0;
    UIEdgeInsets insets_;
    CGPoint pointOffset_;
    CGSize sizeOffset_;
    bool built_ = false;
    std::vector<platform::NSLayoutConstraintPtr> made_;
};

using ConstraintPtr = std::shared_ptr<Constraint>;

// After the relation: constants, multiplier, priority.
class ConstraintMakerEditable {
public:
    explicit ConstraintMakerEditable(ConstraintPtr c) : c_(std::move(c)) {}
    ConstraintMakerEditable& offset(CGFloat amount);
    ConstraintMakerEditable& offset(CGPoint amount);
    ConstraintMakerEditable& offset(CGSize amount);
    // Towards the inside: leading edges move in by `amount`, trailing ones back.
    ConstraintMakerEditable& inset(CGFloat amount);
    ConstraintMakerEditable& inset(const UIEdgeInsets& insets);
    ConstraintMakerEditable& insets(const UIEdgeInsets& insets) { return inset(insets); }
    ConstraintMakerEditable& multipliedBy(CGFloat k);
    ConstraintMakerEditable& dividedBy(CGFloat k);
    ConstraintMakerEditable& priority(UILayoutPriority p);
    ConstraintMakerEditable& labeled(std::string identifier);
    ConstraintPtr constraint() const { return c_; }

private:
    ConstraintPtr c_;
};

// Before the relation: more attributes, then `equalTo` and friends.
class ConstraintMakerExtendable {
public:
    explicit ConstraintMakerExtendable(ConstraintPtr c) : c_(std::move(c)) {}
    ConstraintMakerExtendable& left() { return add(Attribute::left); }
    ConstraintMakerExtendable& right() { return add(Attribute::right); }
    ConstraintMakerExtendable& top() { return add(Attribute::top); }
    ConstraintMakerExtendable& bottom() { return add(Attribute::bottom); }
    ConstraintMakerExtendable& leading() { return add(Attribute::leading); }
    ConstraintMakerExtendable& trailing() { return add(Attribute::trailing); }
    ConstraintMakerExtendable& width() { return add(Attribute::width); }
    ConstraintMakerExtendable& height() { return add(Attribute::height); }
    ConstraintMakerExtendable& centerX() { return add(Attribute::centerX); }
    ConstraintMakerExtendable& centerY() { return add(Attribute::centerY); }
    ConstraintMakerExtendable& edges() { return add(Attribute::edges); }
    ConstraintMakerExtendable& size() { return add(Attribute::size); }
    ConstraintMakerExtendable& center() { return add(Attribute::center); }

    ConstraintMakerEditable equalTo(const UIViewPtr& view) {
        return relate(platform::NSLayoutRelation::equal, of(view));
    }
    ConstraintMakerEditable equalTo(const ConstraintItem& item) {
        return relate(platform::NSLayoutRelation::equal, fromItem(item));
    }
    ConstraintMakerEditable equalTo(CGFloat number) { return relate(platform::NSLayoutRelation::equal, num(number)); }
    ConstraintMakerEditable equalTo(CGSize s) { return relate(platform::NSLayoutRelation::equal, sized(s)); }
    ConstraintMakerEditable equalTo(CGPoint p) { return relate(platform::NSLayoutRelation::equal, pointed(p)); }
    ConstraintMakerEditable equalTo(const UIEdgeInsets& i) {
        return relate(platform::NSLayoutRelation::equal, inset(i));
    }
    // Relative to the view's superview (positions) or a constant (sizes).
    ConstraintMakerEditable equalToSuperview();

    ConstraintMakerEditable lessThanOrEqualTo(const UIViewPtr& view) {
        return relate(platform::NSLayoutRelation::lessThanOrEqual, of(view));
    }
    ConstraintMakerEditable lessThanOrEqualTo(const ConstraintItem& item) {
        return relate(platform::NSLayoutRelation::lessThanOrEqual, fromItem(item));
    }
    ConstraintMakerEditable lessThanOrEqualTo(CGFloat number) {
        return relate(platform::NSLayoutRelation::lessThanOrEqual, num(number));
    }
    ConstraintMakerEditable lessThanOrEqualTo(CGSize s) {
        return relate(platform::NSLayoutRelation::lessThanOrEqual, sized(s));
    }
    ConstraintMakerEditable greaterThanOrEqualTo(const UIViewPtr& view) {
        return relate(platform::NSLayoutRelation::greaterThanOrEqual, of(view));
    }
    ConstraintMakerEditable greaterThanOrEqualTo(const ConstraintItem& item) {
        return relate(platform::NSLayoutRelation::greaterThanOrEqual, fromItem(item));
    }
    ConstraintMakerEditable greaterThanOrEqualTo(CGFloat number) {
        return relate(platform::NSLayoutRelation::greaterThanOrEqual, num(number));
    }
    ConstraintMakerEditable greaterThanOrEqualTo(CGSize s) {
        return relate(platform::NSLayoutRelation::greaterThanOrEqual, sized(s));
    }

private:
    ConstraintMakerExtendable& add(unsigned a) {
        c_->attributes_ |= a;
        return *this;
    }
    ConstraintMakerEditable relate(platform::NSLayoutRelation relation, Target target);
    static Target of(const UIViewPtr& view);
    static Target fromItem(const ConstraintItem& item);
    static Target num(CGFloat n);
    static Target sized(CGSize s);
    static Target pointed(CGPoint p);
    static Target inset(const UIEdgeInsets& i);

    ConstraintPtr c_;
};

// Collects the lines of one make/remake/update call for one view.
class ConstraintMaker {
public:
    explicit ConstraintMaker(const UIViewPtr& view) : view_(view) {}

    ConstraintMakerExtendable left() { return start(Attribute::left); }
    ConstraintMakerExtendable right() { return start(Attribute::right); }
    ConstraintMakerExtendable top() { return start(Attribute::top); }
    ConstraintMakerExtendable bottom() { return start(Attribute::bottom); }
    ConstraintMakerExtendable leading() { return start(Attribute::leading); }
    ConstraintMakerExtendable trailing() { return start(Attribute::trailing); }
    ConstraintMakerExtendable width() { return start(Attribute::width); }
    ConstraintMakerExtendable height() { return start(Attribute::height); }
    ConstraintMakerExtendable centerX() { return start(Attribute::centerX); }
    ConstraintMakerExtendable centerY() { return start(Attribute::centerY); }
    ConstraintMakerExtendable edges() { return start(Attribute::edges); }
    ConstraintMakerExtendable size() { return start(Attribute::size); }
    ConstraintMakerExtendable center() { return start(Attribute::center); }

    const std::vector<ConstraintPtr>& lines() const { return lines_; }

private:
    ConstraintMakerExtendable start(unsigned attributes);

    std::weak_ptr<UIView> view_;
    std::vector<ConstraintPtr> lines_;
};

using ConstraintBlock = std::function<void(ConstraintMaker&)>;

// Makes the block's constraints on `view` (switching it to constraint layout) and installs them.
std::vector<ConstraintPtr> makeConstraints(const UIViewPtr& view, const ConstraintBlock& block);
// Removes what the builder made on `view` before, then makes the block's constraints.
std::vector<ConstraintPtr> remakeConstraints(const UIViewPtr& view, const ConstraintBlock& block);
// Changes the constants (and priorities) of the builder's constraints on `view` that
// match a line in attribute, relation, target and multiplier; installs lines that match none.
std::vector<ConstraintPtr> updateConstraints(const UIViewPtr& view, const ConstraintBlock& block);
// Removes every constraint the builder made on `view`.
void removeConstraints(const UIViewPtr& view);
// Builds the block's lines without installing them.
std::vector<ConstraintPtr> prepareConstraints(const UIViewPtr& view, const ConstraintBlock& block);
// The builder's installed constraints on `view`.
std::vector<ConstraintPtr> installedConstraints(const UIViewPtr& view);

// The fluent entry: `of(view).makeConstraints(...)`, `of(view).bottom()`.
class ConstraintViewDSL {
public:
    explicit ConstraintViewDSL(UIViewPtr view) : view_(std::move(view)) {}
    ConstraintItem left() const { return {view_, Attribute::left}; }
    ConstraintItem right() const { return {view_, Attribute::right}; }
    ConstraintItem top() const { return {view_, Attribute::top}; }
    ConstraintItem bottom() const { return {view_, Attribute::bottom}; }
    ConstraintItem leading() const { return {view_, Attribute::leading}; }
    ConstraintItem trailing() const { return {view_, Attribute::trailing}; }
    ConstraintItem width() const { return {view_, Attribute::width}; }
    ConstraintItem height() const { return {view_, Attribute::height}; }
    ConstraintItem centerX() const { return {view_, Attribute::centerX}; }
    ConstraintItem centerY() const { return {view_, Attribute::centerY}; }
    ConstraintItem edges() const { return {view_, Attribute::edges}; }
    ConstraintItem size() const { return {view_, Attribute::size}; }
    ConstraintItem center() const { return {view_, Attribute::center}; }

    std::vector<ConstraintPtr> makeConstraints(const ConstraintBlock& b) const {
        return constraints::makeConstraints(view_, b);
    }
    std::vector<ConstraintPtr> remakeConstraints(const ConstraintBlock& b) const {
        return constraints::remakeConstraints(view_, b);
    }
    std::vector<ConstraintPtr> updateConstraints(const ConstraintBlock& b) const {
        return constraints::updateConstraints(view_, b);
    }
    void removeConstraints() const { constraints::removeConstraints(view_); }
    std::vector<ConstraintPtr> prepareConstraints(const ConstraintBlock& b) const {
        return constraints::prepareConstraints(view_, b);
    }

private:
    UIViewPtr view_;
};

inline ConstraintViewDSL of(UIViewPtr view) {
    return ConstraintViewDSL(std::move(view));
}

}  // namespace constraints
