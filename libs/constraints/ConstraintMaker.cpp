/*
 * Turns chained layout descriptions into platform layout constraints and remembers on each view
 * which of them are installed. A block run against a maker records lines, each with its
 * attributes, relation, target and adjustment; nothing reaches the platform while the block runs.
 * Afterwards build() expands a line into up to one platform constraint per attribute, and
 * activate() installs them and puts the line on the view's list. Removing, remaking and updating
 * work from that list. The superview is looked up when a line is built, so a view placed relative
 * to its superview must be added to it first.
 */
#include "libs/constraints/ConstraintMaker.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.hpp"
#include "platform/ui/LayoutEngine.hpp"

namespace constraints {

using platform::NSLayoutAttribute;
using platform::NSLayoutConstraint;
using platform::NSLayoutConstraintPtr;

namespace {

const char* const kInstalledKey = "constraints.installed";

// Expansion order of composite attributes.
constexpr unsigned kOrder[] = {Attribute::top,     Attribute::left,     Attribute::bottom, Attribute::right,
                               Attribute::leading, Attribute::trailing, Attribute::width,  Attribute::height,
                               Attribute::centerX, Attribute::centerY};

NSLayoutAttribute platformAttribute(unsigned a) {
    switch (a) {
        case Attribute::left:
            return NSLayoutAttribute::left;
        case Attribute::right:
            return NSLayoutAttribute::right;
        case Attribute::top:
            return NSLayoutAttribute::top;
        case Attribute::bottom:
            return NSLayoutAttribute::bottom;
        case Attribute::leading:
            return NSLayoutAttribute::leading;
        case Attribute::trailing:
            return NSLayoutAttribute::trailing;
        case Attribute::width:
            return NSLayoutAttribute::width;
        case Attribute::height:
            return NSLayoutAttribute::height;
        case Attribute::centerX:
            return NSLayoutAttribute::centerX;
        case Attribute::centerY:
            return NSLayoutAttribute::centerY;
        default:
            return NSLayoutAttribute::notAnAttribute;
    }
}

bool isSize(unsigned a) {
    return a == Attribute::width || a == Attribute::height;
}
// Width belongs here too, so a point target or point offset gives its x to a width and its y to a
// height.
bool isHorizontal(unsigned a) {
    return a == Attribute::left || a == Attribute::right || a == Attribute::leading || a == Attribute::trailing ||
           a == Attribute::centerX || a == Attribute::width;
}
// Edges whose inside lies towards smaller coordinates.
bool isTrailingEdge(unsigned a) {
    return a == Attribute::right || a == Attribute::bottom || a == Attribute::trailing;
}

// The view owns its list of installed lines, made on first use, while a line refers back to its
// view weakly, so the two do not keep each other alive. The reference leads to the stored list
// itself: changes through it last, and a caller that needs a snapshot has to copy it.
std::vector<ConstraintPtr>& registry(const UIViewPtr& view) {
    std::any& slot = view->associatedObject(kInstalledKey);
    if (!slot.has_value()) slot = std::make_shared<std::vector<ConstraintPtr>>();
    return *std::any_cast<std::shared_ptr<std::vector<ConstraintPtr>>&>(slot);
}

}  // namespace

// --- Constraint ---

Constraint::Constraint(std::weak_ptr<UIView> from, unsigned attributes)
    : from_(std::move(from)), attributes_(attributes) {}

// Works in two steps: a base value from the target, then the one adjustment in force on top of it.
// View and item targets start from 0, so their constant is the adjustment alone.
CGFloat Constraint::constantFor(unsigned a) const {
    CGFloat base = 0;
    switch (target_.kind) {
        case Target::Kind::number:
            base = target_.number;
            break;
        case Target::Kind::size:
            base = a == Attribute::width ? target_.size.width : a == Attribute::height ? target_.size.height : 0;
            break;
        case Target::Kind::point:
            base = isHorizontal(a) ? target_.point.x : target_.point.y;
            break;
        case Target::Kind::insets: {
            // Coordinates grow to the right and downwards, so the right and bottom insets are
            // negated to point inwards: a right inset of 10 ends the view 10 points before the
            // superview's right edge.
            const UIEdgeInsets& i = target_.insets;
            if (a == Attribute::left || a == Attribute::leading) base = i.left;
            if (a == Attribute::right || a == Attribute::trailing) base = -i.right;
            if (a == Attribute::top) base = i.top;
            if (a == Attribute::bottom) base = -i.bottom;
            break;
        }
        default:
            break;
    }
    switch (adjust_) {
        case Adjust::none:
            break;
        case Adjust::offset:
            base += amount_;
            break;
        case Adjust::inset:
            // An inset of 10 gives +10 on the left, -10 on the right and -20 on the width, which
            // loses it at both ends; a centre stays where it is.
            if (isSize(a))
                base -= 2 * amount_;
            else if (a != Attribute::centerX && a != Attribute::centerY)
                base += isTrailingEdge(a) ? -amount_ : amount_;
            break;
        case Adjust::insets: {
            const UIEdgeInsets& i = insets_;
            if (a == Attribute::left || a == Attribute::leading) base += i.left;
            if (a == Attribute::right || a == Attribute::trailing) base -= i.right;
            if (a == Attribute::top) base += i.top;
            if (a == Attribute::bottom) base -= i.bottom;
            if (a == Attribute::width) base -= i.left + i.right;
            if (a == Attribute::height) base -= i.top + i.bottom;
            // Unequal insets move the centre by half their difference: left 10 and right 4 shift
            // it by 3, while the width shrinks by 14.
            if (a == Attribute::centerX) base += (i.left - i.right) / 2;
            if (a == Attribute::centerY) base += (i.top - i.bottom) / 2;
            break;
        }
        case Adjust::pointOffset:
            base += isHorizontal(a) ? pointOffset_.x : pointOffset_.y;
            break;
        case Adjust::sizeOffset:
            if (a == Attribute::width) base += sizeOffset_.width;
            if (a == Attribute::height) base += sizeOffset_.height;
            break;
    }
    return base;
}

// Expands the attribute bits in the fixed order of kOrder. Attributes whose counterpart cannot be
// found are left out, so made_ may be shorter than the attribute set. The line counts as built
// even when its view is gone, and then stays empty.
void Constraint::build() {
    built_ = true;
    made_.clear();
    const auto from = from_.lock();
    if (!from) return;
    for (unsigned a : kOrder) {
        if (!(attributes_ & a)) continue;
        UIViewPtr second;
        unsigned secondAttr = a;
        switch (target_.kind) {
            case Target::Kind::view:
                second = target_.view.lock();
                break;
            case Target::Kind::item: {
                second = target_.view.lock();
                // A single target attribute serves every line; a composite one matches each.
                const unsigned t = target_.attributes;
                // Clearing the lowest set bit leaves zero only when there was a single one. A
                // target of left and right together pairs left with left and right with right and
                // drops a top line, while a target of bottom alone serves a top line as top to
                // bottom.
                if (t & (t - 1)) {
                    if (!(t & a)) second = nullptr;
                } else {
                    secondAttr = t;
                }
                break;
            }
            case Target::Kind::none:
            case Target::Kind::number:
            case Target::Kind::point:
            case Target::Kind::insets:
            case Target::Kind::size:
                // Sizes stand alone; positions are taken from the superview.
                if (!isSize(a) || target_.kind == Target::Kind::none) second = from->superview();
                // A width of 44 thus becomes a plain width with no second item, while a left of 8
                // becomes the superview's left plus 8. With no target value at all, a size follows
                // the superview's size.
                if (isSize(a) && target_.kind != Target::Kind::none) second = nullptr;
                if (!isSize(a) && !second) {
                    platform::log(platform::LogLevel::Warning,
                                  "constraints: a position relative to the superview needs one (" +
                                      platform::viewTypeName(from.get()) + " has none)");
                    continue;
                }
                break;
        }
        // A view or item target that is gone must not fall through: without a second item the
        // constraint would turn into one against a bare constant.
        if ((target_.kind == Target::Kind::view || target_.kind == Target::Kind::item) && !second) continue;
        // The multiplier scales the second item's attribute, so it is replaced by 1 when there is
        // no second item.
        auto c = NSLayoutConstraint::constraintWithItem(
            from, platformAttribute(a), relation_, second,
            second ? platformAttribute(secondAttr) : NSLayoutAttribute::notAnAttribute, second ? multiplier_ : 1,
            constantFor(a));
        c->setPriority(priority_);
        if (!identifier_.empty()) c->setIdentifier(identifier_);
        made_.push_back(c);
    }
}

// Builds on first use only, so later calls return the same platform constraints and any change
// made to them is kept.
const std::vector<NSLayoutConstraintPtr>& Constraint::layoutConstraints() {
    if (!built_) build();
    return made_;
}

// A line that produced nothing is not put on the view's list. Activating again is harmless to the
// list, as a line already there is not added twice. The line must be held by a shared pointer,
// since it hands itself to the list.
void Constraint::activate() {
    auto& made = layoutConstraints();
    if (made.empty()) return;
    NSLayoutConstraint::activateConstraints(made);
    if (auto view = from_.lock()) {
        auto& list = registry(view);
        const auto self = shared_from_this();
        if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
    }
}

// The platform constraints stay in made_, so a later activate() installs the same ones again with
// their current constants.
void Constraint::deactivate() {
    NSLayoutConstraint::deactivateConstraints(made_);
    if (auto view = from_.lock()) {
        auto& list = registry(view);
        list.erase(std::remove(list.begin(), list.end(), shared_from_this()), list.end());
    }
}

bool Constraint::isActive() const {
    // The empty check matters because all_of is true for an empty range, which would report a line
    // with no constraints as active.
    return !made_.empty() && std::all_of(made_.begin(), made_.end(), [](const auto& c) { return c->isActive(); });
}

// Changes constants in place, walking kOrder and made_ together with one forward cursor. Relation,
// target and multiplier are left as they were built.
void Constraint::refreshConstants() {
    std::size_t i = 0;
    for (unsigned a : kOrder) {
        if (!(attributes_ & a)) continue;
        for (; i < made_.size(); ++i) {
            if (made_[i]->firstAttribute() == platformAttribute(a)) {
                made_[i]->setConstant(constantFor(a));
                ++i;
                break;
            }
        }
    }
}

// The new amount replaces the earlier adjustment and is not added to it: 10 and then 20 leaves the
// target's base plus 20. Before the line is built only the stored values change, and build() picks
// them up.
void Constraint::updateOffset(CGFloat amount) {
    adjust_ = Adjust::offset;
    amount_ = amount;
    refreshConstants();
}

void Constraint::updateInset(CGFloat amount) {
    adjust_ = Adjust::inset;
    amount_ = amount;
    refreshConstants();
}

void Constraint::updateInsets(const UIEdgeInsets& insets) {
    adjust_ = Adjust::insets;
    insets_ = insets;
    refreshConstants();
}

void Constraint::updatePriority(UILayoutPriority priority) {
    // Stored as well as applied, so a line not built yet gets this priority when it is.
    priority_ = priority;
    for (const auto& c : made_) c->setPriority(priority);
}

// --- Editable ---

ConstraintMakerEditable& ConstraintMakerEditable::offset(CGFloat amount) {
    // Offsets and insets of every form share one slot, so the last call in a chain wins: an offset
    // of 10 followed by an inset of 5 leaves only the inset.
    c_->adjust_ = Constraint::Adjust::offset;
    c_->amount_ = amount;
    return *this;
}

ConstraintMakerEditable& ConstraintMakerEditable::offset(CGPoint amount) {
    c_->adjust_ = Constraint::Adjust::pointOffset;
    c_->pointOffset_ = amount;
    return *this;
}

ConstraintMakerEditable& ConstraintMakerEditable::offset(CGSize amount) {
    c_->adjust_ = Constraint::Adjust::sizeOffset;
    c_->sizeOffset_ = amount;
    return *this;
}

ConstraintMakerEditable& ConstraintMakerEditable::inset(CGFloat amount) {
    c_->adjust_ = Constraint::Adjust::inset;
    c_->amount_ = amount;
    return *this;
}

ConstraintMakerEditable& ConstraintMakerEditable::inset(const UIEdgeInsets& insets) {
    c_->adjust_ = Constraint::Adjust::insets;
    c_->insets_ = insets;
    return *this;
}

ConstraintMakerEditable& ConstraintMakerEditable::multipliedBy(CGFloat k) {
    // A NaN or infinite factor is ignored and the multiplier set before stays.
    if (std::isfinite(k)) c_->multiplier_ = k;
    return *this;
}

ConstraintMakerEditable& ConstraintMakerEditable::dividedBy(CGFloat k) {
    // Stored as the reciprocal, so dividing by 4 gives a multiplier of 0.25; zero is ignored, as
    // it has none.
    if (k != 0 && std::isfinite(k)) c_->multiplier_ = 1 / k;
    return *this;
}

ConstraintMakerEditable& ConstraintMakerEditable::priority(UILayoutPriority p) {
    c_->priority_ = p;
    return *this;
}

ConstraintMakerEditable& ConstraintMakerEditable::labeled(std::string identifier) {
    c_->identifier_ = std::move(identifier);
    return *this;
}

// --- Extendable ---

ConstraintMakerEditable ConstraintMakerExtendable::relate(platform::NSLayoutRelation relation, Target target) {
    // The line holds one relation and one target, so relating it again before it is built replaces
    // both.
    c_->relation_ = relation;
    c_->target_ = std::move(target);
    return ConstraintMakerEditable(c_);
}

ConstraintMakerEditable ConstraintMakerExtendable::equalToSuperview() {
    Target t;
    // Carries no view: build() takes the superview for every attribute of the line, sizes
    // included.
    t.kind = Target::Kind::none;
    return relate(platform::NSLayoutRelation::equal, t);
}

Target ConstraintMakerExtendable::of(const UIViewPtr& view) {
    Target t;
    t.kind = Target::Kind::view;
    t.view = view;
    return t;
}

Target ConstraintMakerExtendable::fromItem(const ConstraintItem& item) {
    Target t;
    t.kind = Target::Kind::item;
    t.view = item.view;
    t.attributes = item.attributes;
    return t;
}

Target ConstraintMakerExtendable::num(CGFloat n) {
    Target t;
    t.kind = Target::Kind::number;
    t.number = n;
    return t;
}

Target ConstraintMakerExtendable::sized(CGSize s) {
    Target t;
    t.kind = Target::Kind::size;
    t.size = s;
    return t;
}

Target ConstraintMakerExtendable::pointed(CGPoint p) {
    Target t;
    t.kind = Target::Kind::point;
    t.point = p;
    return t;
}

Target ConstraintMakerExtendable::inset(const UIEdgeInsets& i) {
    Target t;
    t.kind = Target::Kind::insets;
    t.insets = i;
    return t;
}

// --- Maker ---

ConstraintMakerExtendable ConstraintMaker::start(unsigned attributes) {
    auto c = std::make_shared<Constraint>(view_, attributes);
    // Listed before it has a relation or target; the rest of the chain fills in this same object
    // through the shared pointer.
    lines_.push_back(c);
    return ConstraintMakerExtendable(c);
}

std::vector<ConstraintPtr> prepareConstraints(const UIViewPtr& view, const ConstraintBlock& block) {
    if (!view || !block) return {};
    ConstraintMaker maker(view);
    block(maker);
    // Built only after the block returns, when every chain is complete. A multiplier or identifier
    // set later would not reach the constraints made here.
    for (const auto& c : maker.lines()) c->layoutConstraints();
    return maker.lines();
}

std::vector<ConstraintPtr> makeConstraints(const UIViewPtr& view, const ConstraintBlock& block) {
    if (!view) return {};
    // Otherwise the platform also derives constraints from the view's frame, which would compete
    // with the ones installed here.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto lines = prepareConstraints(view, block);
    for (const auto& c : lines) c->activate();
    return lines;
}

void removeConstraints(const UIViewPtr& view) {
    if (!view) return;
    // A copy, because deactivate() erases each line from the view's list, which would upset a loop
    // running over that list.
    const auto installed = registry(view);
    for (const auto& c : installed) c->deactivate();
    registry(view).clear();
}

std::vector<ConstraintPtr> remakeConstraints(const UIViewPtr& view, const ConstraintBlock& block) {
    removeConstraints(view);
    return makeConstraints(view, block);
}

std::vector<ConstraintPtr> updateConstraints(const UIViewPtr& view, const ConstraintBlock& block) {
    if (!view) return {};
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto lines = prepareConstraints(view, block);
    // A copy taken before anything is added, so the lines of this block are compared with what was
    // installed earlier and not with one another.
    const auto installed = registry(view);
    const auto same = [](const NSLayoutConstraintPtr& a, const NSLayoutConstraintPtr& b) {
        // Constant and priority are left out of the comparison because they are the two things an
        // update may change. A different relation, second item or multiplier makes it another
        // constraint, which is installed beside the old one.
        return a->firstAttribute() == b->firstAttribute() && a->relation() == b->relation() &&
               a->secondItem() == b->secondItem() && a->secondAttribute() == b->secondAttribute() &&
               a->multiplier() == b->multiplier();
    };
    for (const auto& line : lines) {
        std::vector<NSLayoutConstraintPtr> unmatched;
        for (const auto& wanted : line->layoutConstraints()) {
            NSLayoutConstraintPtr match;
            for (const auto& old : installed) {
                for (const auto& existing : old->layoutConstraints())
                    if (existing->isActive() && same(existing, wanted)) match = existing;
            }
            if (match) {
                // The installed constraint takes the new values and still belongs to its older
                // line. A new line whose every part is matched is returned without being
                // activated.
                match->setConstant(wanted->constant());
                match->setPriority(wanted->priority());
            } else {
                unmatched.push_back(wanted);
            }
        }
        if (!unmatched.empty()) {
            // Only the new parts of the line are installed.
            line->made_ = unmatched;
            // The line is already built, so activate() uses the shortened list and does not expand
            // the attributes again. If the left edge matches and the width does not, only the
            // width is installed.
            line->activate();
        }
    }
    return lines;
}

std::vector<ConstraintPtr> installedConstraints(const UIViewPtr& view) {
    // Checked first because registry() would create an empty list on a view that never had one.
    // The caller gets a copy, so changing it leaves the view's own list alone.
    if (!view || !view->hasAssociatedObject(kInstalledKey)) return {};
    return registry(view);
}

}  // namespace constraints
