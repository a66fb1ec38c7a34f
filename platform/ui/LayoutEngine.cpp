/*
 * Turns views and their layout constraints into a linear system for the cassowary solver, and
 * reads frames back from it. Each view taking part has an Item with x, y, w and h in the root's
 * coordinates, held by pins (a fixed frame), by its intrinsic size, or by constraints. Changes
 * reach the solver in place where possible and set dirty_; solve() then recomputes, and the frame
 * readers return what it left. revision_ counts changes to the set of constraints, so that cached
 * fitting sizes can tell when they no longer apply. A fitting engine leaves the root's size free
 * in order to find it.
 */
#include "platform/ui/LayoutEngine.hpp"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "platform/core/Log.hpp"
#include "platform/graphics/detail/TextBackend.hpp"

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

namespace cw = cassowary;

namespace {

// The frame a view has before its transform: where layout places it.
CGRect layoutFrame(const UIView* view) {
    // Built from position, anchor point and bounds, which a transform does not alter. Position
    // (50,40), anchor (0.5,0.5) and size 20 by 10 give the origin (40,35).
    const CALayer& l = *view->layer();
    const CGSize s = l.bounds().size;
    return {l.position().x - l.anchorPoint().x * s.width, l.position().y - l.anchorPoint().y * s.height, s.width,
            s.height};
}

cw::Relation relationOf(NSLayoutRelation r) {
    switch (r) {
        case NSLayoutRelation::lessThanOrEqual:
            return cw::Relation::LessOrEqual;
        case NSLayoutRelation::greaterThanOrEqual:
            return cw::Relation::GreaterOrEqual;
        case NSLayoutRelation::equal:
            break;
    }
    return cw::Relation::Equal;
}

const char* attributeName(NSLayoutAttribute a) {
    switch (a) {
        case NSLayoutAttribute::left:
            return "left";
        case NSLayoutAttribute::right:
            return "right";
        case NSLayoutAttribute::top:
            return "top";
        case NSLayoutAttribute::bottom:
            return "bottom";
        case NSLayoutAttribute::leading:
            return "leading";
        case NSLayoutAttribute::trailing:
            return "trailing";
        case NSLayoutAttribute::width:
            return "width";
        case NSLayoutAttribute::height:
            return "height";
        case NSLayoutAttribute::centerX:
            return "centerX";
        case NSLayoutAttribute::centerY:
            return "centerY";
        case NSLayoutAttribute::notAnAttribute:
            break;
    }
    return "-";
}

}  // namespace

std::string viewTypeName(const UIView* view) {
    if (!view) return "nothing";
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer that the caller frees, or null on failure; the raw
    // name then stands in, and free accepts null.
    char* name = abi::__cxa_demangle(typeid(*view).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*view).name();
    std::free(name);
    return out;
}

namespace {

// "EXCell.height == UIView.height * 1 + 4" with the views' types, so a
// conflict can be traced to the code that made it.
// A plain platform view is named with the nearest view of the program around it.
std::string placed(const UIView* view) {
    std::string name = viewTypeName(view);
    if (!view || !name.starts_with("platform::")) return name;
    // Gives a text such as "platform::UIView in EXCell". If no outer view lies outside the
    // platform namespace, the plain name is returned.
    for (auto up = view->superview(); up; up = up->superview()) {
        const std::string outer = viewTypeName(up.get());
        if (!outer.starts_with("platform::")) return name + " in " + outer;
    }
    return name;
}

std::string describe(const NSLayoutConstraint& c) {
    std::string out = c.identifier().empty() ? std::string() : c.identifier() + ": ";
    out += placed(c.firstItem().get()) + "." + attributeName(c.firstAttribute());
    out += c.relation() == NSLayoutRelation::equal             ? " == "
           : c.relation() == NSLayoutRelation::lessThanOrEqual ? " <= "
                                                               : " >= ";
    if (c.secondItem() && c.secondAttribute() != NSLayoutAttribute::notAnAttribute)
        out += placed(c.secondItem().get()) + "." + attributeName(c.secondAttribute()) + " * " +
               std::to_string(c.multiplier()) + " + ";
    out += std::to_string(c.constant()) + " @" + std::to_string(static_cast<int>(c.priority()));
    return out;
}

}  // namespace

std::string describeConstraint(const NSLayoutConstraint& constraint) {
    return describe(constraint);
}

namespace {

// How many solvers of the thread place each view inside their trees. Rows
// move on every re-sort of a list, and mostly no solver holds pins for them:
// this tells so without a walk up the tree to its solver.
std::unordered_map<const UIView*, int>& placedViews() {
    // Per thread, so no lock is needed. It counts rather than flags, since a view can sit in its
    // tree's solver and in a trial one at the same time.
    thread_local std::unordered_map<const UIView*, int> placed;
    return placed;
}

// Erasing at zero keeps a view's address from lingering after the last solver lets go of it, where
// a new view at that address would seem placed.
void forgetPlaced(const UIView* view) {
    auto& placed = placedViews();
    auto it = placed.find(view);
    if (it != placed.end() && --it->second <= 0) placed.erase(it);
}

}  // namespace

// The root's item exists from the start, so parent lookups end at it and items_.at(root_)
// succeeds.
LayoutEngine::LayoutEngine(UIView* root, bool fitting) : root_(root), fitting_(fitting) {
    ensureItem(root);
}

// Gives back this engine's counts using the map's keys alone, without reading the views.
LayoutEngine::~LayoutEngine() {
    for (const auto& [view, item] : items_)
        if (view != root_) forgetPlaced(view);
}

// The root of an engine is not counted, so a view that is merely a root answers false.
bool LayoutEngine::placesAnywhere(const UIView* view) {
    const auto& placed = placedViews();
    return !placed.empty() && placed.count(view) > 0;
}

// Finds or creates the item of a view. Parents are created first, by recursion, because addPins
// needs the parent's variables. A view whose chain of superviews misses the root gets null, and
// nothing is added for it or its ancestors.
LayoutEngine::Item* LayoutEngine::ensureItem(UIView* view) {
    if (!view) return nullptr;
    auto it = items_.find(view);
    if (it != items_.end()) return &it->second;
    UIView* parent = nullptr;
    if (view != root_) {
        parent = view->superview().get();
        // Only views of this tree take part.
        if (!parent || !ensureItem(parent)) return nullptr;
    }
    Item& item = items_[view];
    if (view != root_) ++placedViews()[view];
    // Any change to what the solver holds raises this, which retires the sizes cached in fits_.
    ++revision_;
    item.parent = parent;
    item.translates = view->translatesAutoresizingMaskIntoConstraints();
    addPins(view, item);
    addIntrinsic(view, item);
    return &item;
}

// The order x, y, width, height is relied on elsewhere: viewFrameDidChange and fitTranslatingView
// reach the size through pins 2 and 3. A fitting root has two pins, and a view placed by
// constraints has none.
void LayoutEngine::addPins(UIView* view, Item& item) {
    if (view == root_) {
        item.pins.push_back(item.x == 0);
        item.pins.push_back(item.y == 0);
        if (!fitting_) {
            const CGSize s = view->bounds().size;
            item.pins.push_back(item.w == s.width);
            item.pins.push_back(item.h == s.height);
        }
    } else if (item.translates) {
        // Variables are in root coordinates while a frame is relative to the parent. With a parent
        // at x = 100, a frame at x = 10 solves to 110, and it follows when the parent moves, with
        // its pin unchanged.
        const Item& p = items_.at(item.parent);
        const CGRect f = layoutFrame(view);
        item.pins.push_back(item.x == p.x + f.origin.x);
        item.pins.push_back(item.y == p.y + f.origin.y);
        item.pins.push_back(item.w == f.size.width);
        item.pins.push_back(item.h == f.size.height);
    }
    for (const auto& c : item.pins) add(c);
}

// Order: horizontal hugging, horizontal resistance, then the same two vertically. addIntrinsic and
// fitTranslatingView index the strengths by it.
std::array<UILayoutPriority, 4> LayoutEngine::intrinsicPriorities(const UIView* view) {
    const auto h = UILayoutConstraintAxis::horizontal, v = UILayoutConstraintAxis::vertical;
    return {view->contentHuggingPriorityForAxis(h), view->contentCompressionResistancePriorityForAxis(h),
            view->contentHuggingPriorityForAxis(v), view->contentCompressionResistancePriorityForAxis(v)};
}

std::array<double, 4> LayoutEngine::strengthsOf(const std::array<UILayoutPriority, 4>& priorities) {
    std::array<double, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) out[i] = cw::strength::fromPriority(priorities[i]);
    return out;
}

namespace {
// Zero is a real size; any negative value counts as having none.
bool hasMetric(CGFloat value) {
    return value != UIViewNoIntrinsicMetric && value >= 0;
}
}  // namespace

// measuredWidth is -1 until updateValues has measured the view at a solved width; until then the
// unbounded size is used.
CGSize LayoutEngine::ownSize(const UIView* view, const Item& item) {
    return item.follows && item.measuredWidth >= 0 ? view->intrinsicContentSizeAtWidth(item.measuredWidth)
                                                   : view->intrinsicContentSize();
}

// Adds the view's own size as a pair of soft constraints on each axis. For a width of 80, w <= 80
// has the hugging strength and w >= 80 the resistance, so growing or shrinking costs by priority.
// `given` passes in a size already measured. Callers clear the old constraints first, which also
// keeps a view from entering followers_ twice.
void LayoutEngine::addIntrinsic(UIView* view, Item& item, std::optional<CGSize> given) {
    // Pins already fix the size of a translating view. A fitting root has no size pins, so its own
    // size still counts.
    if (item.translates && !(fitting_ && view == root_)) return;
    item.follows = view->intrinsicHeightFollowsWidth();
    if (!item.follows) item.measuredWidth = -1;
    const CGSize size = given ? *given : ownSize(view, item);
    if (item.follows) followers_.push_back(view);
    item.intrinsicSize = size;
    item.intrinsicPriorities = intrinsicPriorities(view);
    const std::array<double, 4> strengths = strengthsOf(item.intrinsicPriorities);
    const auto axis = [&](CGFloat value, const cw::Variable& v, double hug, double resist) {
        // An axis without a size adds nothing, so the list holds zero, two or four entries, width
        // before height; setIntrinsic counts on this layout.
        if (!hasMetric(value)) return;
        item.intrinsic.push_back(cw::withStrength(v <= value, hug));
        item.intrinsic.push_back(cw::withStrength(v >= value, resist));
    };
    axis(size.width, item.w, strengths[0], strengths[1]);
    axis(size.height, item.h, strengths[2], strengths[3]);
    for (const auto& c : item.intrinsic) add(c);
}

// A refusal is logged and layout goes on with what the solver did accept.
void LayoutEngine::add(const cw::Constraint& c) {
    if (solver_.addConstraint(c) != cw::SolverResult::Ok)
        log(LogLevel::Warning, "layout: a view's own size or frame conflicts with its constraints; ignoring it");
    dirty_ = true;
    ++revision_;
}

// Leading is treated as left and trailing as right, whatever the text direction. Values are in
// root coordinates: x = 10 and w = 40 give a trailing edge of 50 and a centerX of 30.
cw::Expression LayoutEngine::expressionFor(UIView* view, int attribute) {
    Item* item = ensureItem(view);
    if (!item) return {};
    switch (static_cast<NSLayoutAttribute>(attribute)) {
        case NSLayoutAttribute::left:
        case NSLayoutAttribute::leading:
            return item->x;
        case NSLayoutAttribute::right:
        case NSLayoutAttribute::trailing:
            return item->x + item->w;
        case NSLayoutAttribute::top:
            return item->y;
        case NSLayoutAttribute::bottom:
            return item->y + item->h;
        case NSLayoutAttribute::width:
            return item->w;
        case NSLayoutAttribute::height:
            return item->h;
        case NSLayoutAttribute::centerX:
            return item->x + item->w * 0.5;
        case NSLayoutAttribute::centerY:
            return item->y + item->h * 0.5;
        case NSLayoutAttribute::notAnAttribute:
            break;
    }
    return {};
}

// Adding a constraint already held does nothing. One whose views are not all in this tree is
// passed over without being marked broken.
void LayoutEngine::addConstraint(NSLayoutConstraint* c) {
    if (constraints_.count(c)) return;
    const auto first = c->firstItem();
    if (!first || c->firstAttribute() == NSLayoutAttribute::notAnAttribute || !ensureItem(first.get())) return;
    const auto second = c->secondItem();
    const bool hasSecond = second && c->secondAttribute() != NSLayoutAttribute::notAnAttribute;
    if (hasSecond && !ensureItem(second.get())) return;

    cw::Expression lhs = expressionFor(first.get(), static_cast<int>(c->firstAttribute()));
    cw::Expression rhs = hasSecond ? expressionFor(second.get(), static_cast<int>(c->secondAttribute())) *
                                         static_cast<double>(c->multiplier())
                                   : cw::Expression();
    // Everything moves to one side: right == 0.5 * other.width + 8 becomes x + w - 0.5 * other.w -
    // 8 == 0. The constant is therefore stored as -8, the sign updateConstant must use.
    rhs = rhs + cw::Expression(c->constant());
    const cw::Constraint cc(lhs - rhs, relationOf(c->relation()), cw::strength::fromPriority(c->priority()));
    const cw::SolverResult r = solver_.addConstraint(cc);
    dirty_ = true;
    ++revision_;
    if (r != cw::SolverResult::Ok) {
        if (fitting_) return;  // a trial solve leaves the tree's own state alone
        // Recorded twice on purpose: the flag lets updateConstant try again, and the engine's set
        // tells viewFrameDidChange and fitTranslatingView that the solution is incomplete.
        c->broken_ = true;
        broken_.insert(c);
        log(LogLevel::Warning,
            "layout: unable to satisfy constraint " + describe(*c) + " together with the others; ignoring it");
        return;
    }
    if (!fitting_) c->broken_ = false;
    broken_.erase(c);
    // The cw::Constraint is kept because later removals and constant changes hand it to the solver
    // to name this constraint.
    constraints_.emplace(c, cc);
}

// The broken state is cleared before the lookup, since a broken constraint is not in constraints_
// and would be missed by the early return.
void LayoutEngine::removeConstraint(NSLayoutConstraint* c) {
    auto it = constraints_.find(c);
    c->broken_ = false;
    broken_.erase(c);
    if (it == constraints_.end()) return;
    solver_.removeConstraint(it->second);
    constraints_.erase(it);
    dirty_ = true;
    ++revision_;
}

// A new constant changes a value and not the structure, so revision_ stays; fitTranslatingView
// compares the constants themselves.
void LayoutEngine::updateConstant(NSLayoutConstraint* c) {
    auto it = constraints_.find(c);
    if (it == constraints_.end()) {
        // A broken constraint may fit with its new constant.
        if (c->broken_) addConstraint(c);
        return;
    }
    // The solver holds `lhs - rhs`, so the constant enters negated.
    if (solver_.updateConstant(it->second, -c->constant()) != cw::SolverResult::Ok) {
        // The refused constraint leaves the solver and joins the broken ones, so its next constant
        // goes through addConstraint again.
        solver_.removeConstraint(it->second);
        constraints_.erase(it);
        ++revision_;
        c->broken_ = true;
        broken_.insert(c);
        log(LogLevel::Warning, "layout: new constant of constraint " + describe(*c) + " conflicts; ignoring it");
    }
    dirty_ = true;
}

// Returns true when the view has pins here and the new frame was passed to them. Otherwise the
// frame does not feed this solver and nothing is marked dirty.
bool LayoutEngine::viewFrameDidChange(UIView* view) {
    auto it = items_.find(view);
    if (it == items_.end()) return false;
    Item& item = it->second;
    if (item.pins.empty()) return false;
    if (view == root_) {
        // A fitting root has no size pins to move.
        if (item.pins.size() == 4) {
            // The pins read w - width == 0, hence the negated sizes, and both go in as one update.
            const cw::Solver::ConstantChange changes[2] = {{&item.pins[2], -view->bounds().size.width},
                                                           {&item.pins[3], -view->bounds().size.height}};
            const bool moved = solver_.updateConstants(changes) == cw::SolverResult::Ok;
            // A solver kept across trees (a reused cell's) would otherwise
            // keep a constraint broken at an earlier size, or refuse the new one.
            if (!moved || !broken_.empty()) stale_ = true;
        }
    } else {
        const CGRect f = layoutFrame(view);
        const cw::Solver::ConstantChange changes[4] = {{&item.pins[0], -f.origin.x},
                                                       {&item.pins[1], -f.origin.y},
                                                       {&item.pins[2], -f.size.width},
                                                       {&item.pins[3], -f.size.height}};
        // A frame that contradicts its constraints moves as far as each pin can.
        if (solver_.updateConstants(changes) != cw::SolverResult::Ok)
            for (const auto& change : changes) solver_.updateConstant(*change.constraint, change.constant);
    }
    dirty_ = true;
    return true;
}

void LayoutEngine::intrinsicSizeDidChange(UIView* view) {
    auto it = items_.find(view);
    if (it == items_.end()) return;
    Item& item = it->second;
    if (item.translates && !(fitting_ && view == root_)) return;
    // Whether the height depends on the width decides membership in followers_, so a switch
    // rebuilds the intrinsic part rather than moving constants.
    if (view->intrinsicHeightFollowsWidth() != item.follows) {
        clearIntrinsic(view, item);
        ++revision_;
        dirty_ = true;
        addIntrinsic(view, item);
        return;
    }
    // Labels report a change on every new text, mostly of the same size, and
    // a price moves by a digit's width: only what changed reaches the solver.
    // A wrapping one is measured at the width it has.
    setIntrinsic(view, item, ownSize(view, item));
}

// Brings the solver to a new intrinsic size by the cheapest route: nothing if size and priorities
// are the same, new constants if the constraints keep their shape, else a rebuild.
void LayoutEngine::setIntrinsic(UIView* view, Item& item, CGSize size) {
    // Priorities, not their strengths, are compared: most calls change nothing.
    const std::array<UILayoutPriority, 4> priorities = intrinsicPriorities(view);
    if (size == item.intrinsicSize && priorities == item.intrinsicPriorities) return;
    dirty_ = true;
    // In-place changes need the same strengths and the same axes present; otherwise the existing
    // constraints are the wrong ones or the wrong number.
    if (priorities == item.intrinsicPriorities && hasMetric(size.width) == hasMetric(item.intrinsicSize.width) &&
        hasMetric(size.height) == hasMetric(item.intrinsicSize.height)) {
        // Both constraints of an axis read `size - value`: the constant moves in place.
        // An axis whose size stayed (a wrapped text's height) is left alone.
        std::size_t k = 0;
        // From 80 by 20 to 80 by 24, the width is skipped but still moves k to 2, and entries 2
        // and 3 receive -24.
        const CGFloat was[2] = {item.intrinsicSize.width, item.intrinsicSize.height};
        const CGFloat now[2] = {size.width, size.height};
        std::array<cw::Solver::ConstantChange, 4> changes;
        std::size_t count = 0;
        for (int a = 0; a < 2; ++a) {
            // An axis without a size has no constraints in the list, so k must stay where it is.
            if (!hasMetric(now[a])) continue;
            if (now[a] != was[a])
                for (int i = 0; i < 2; ++i) changes[count++] = {&item.intrinsic[k + i], -now[a]};
            k += 2;
        }
        if (solver_.updateConstants({changes.data(), count}) == cw::SolverResult::Ok) {
            item.intrinsicSize = size;
            return;
        }
    }
    // Also reached when the solver refuses the new constants. Handing over `size` avoids measuring
    // the view a second time.
    clearIntrinsic(view, item);
    ++revision_;
    addIntrinsic(view, item, size);
}

// Leaves measuredWidth as it is, so a rebuild of a width-following view can still measure at its
// last width.
void LayoutEngine::clearIntrinsic(const UIView* view, Item& item) {
    for (const auto& c : item.intrinsic) solver_.removeConstraint(c);
    item.intrinsic.clear();
    if (!item.follows) return;
    item.follows = false;
    std::erase(followers_, view);
}

void LayoutEngine::dropPinsAndIntrinsic(const UIView* view, Item& item) {
    for (const auto& c : item.pins) solver_.removeConstraint(c);
    item.pins.clear();
    clearIntrinsic(view, item);
    dirty_ = true;
    ++revision_;
}

// The flag is read again before anything is added, since addPins and addIntrinsic both act on it.
// Children pinned to this view refer to its variables, which stay, so their pins remain valid.
void LayoutEngine::translationDidChange(UIView* view) {
    auto it = items_.find(view);
    if (it == items_.end()) return;
    Item& item = it->second;
    dropPinsAndIntrinsic(view, item);
    item.translates = view->translatesAutoresizingMaskIntoConstraints();
    addPins(view, item);
    addIntrinsic(view, item);
}

// A layout island is listed as a view, because the outer tree places it, but not as a holder, and
// the walk stops there: its own constraints and its subviews are left out.
void LayoutEngine::collectSubtree(UIView* v, std::vector<UIView*>& views, std::vector<UIView*>& holders) {
    views.push_back(v);
    if (v->isLayoutIsland()) return;
    holders.push_back(v);
    for (const auto& sub : v->subviews()) collectSubtree(sub.get(), views, holders);
}

// Removes the constraints held by `holders`, then the items of `views` with their pins and
// intrinsic sizes. Views that had no item are skipped.
void LayoutEngine::removeViews(const std::vector<UIView*>& views, const std::vector<UIView*>& holders) {
    for (UIView* v : holders)
        for (const auto& c : v->constraints()) removeConstraint(c.get());
    for (UIView* v : views) {
        auto it = items_.find(v);
        if (it == items_.end()) continue;
        dropPinsAndIntrinsic(v, it->second);
        items_.erase(it);
        if (v != root_) forgetPlaced(v);
        ++revision_;
    }
}

void LayoutEngine::removeSubtree(UIView* subtreeRoot) {
    std::vector<UIView*> views, holders;
    collectSubtree(subtreeRoot, views, holders);
    removeViews(views, holders);
}

// Adds constraints alone; addConstraint creates items for the views they name, so a view no
// constraint mentions costs nothing.
void LayoutEngine::addSubtree(UIView* subtreeRoot) {
    std::vector<UIView*> views, holders;
    collectSubtree(subtreeRoot, views, holders);
    for (UIView* v : holders)
        for (const auto& c : v->constraints()) addConstraint(c.get());
}

// The view keeps its own item, and what lies beneath it goes. Naming it a holder directly takes in
// its own constraints even if it is a layout island, where collectSubtree would stop.
void LayoutEngine::removeInside(UIView* view) {
    std::vector<UIView*> views, holders{view};
    for (const auto& sub : view->subviews()) collectSubtree(sub.get(), views, holders);
    removeViews(views, holders);
}

void LayoutEngine::addInside(UIView* view) {
    std::vector<UIView*> views, holders{view};
    for (const auto& sub : view->subviews()) collectSubtree(sub.get(), views, holders);
    for (UIView* v : holders)
        for (const auto& c : v->constraints()) addConstraint(c.get());
}

// Priorities are capped at 999, so even a target asked for at 1000 stays below required and gives
// way to content that must be larger. The last two constraints rule out negative sizes.
void LayoutEngine::addFittingTarget(CGSize target, float horizontalPriority, float verticalPriority) {
    Item& item = items_.at(root_);
    add(cw::withStrength(item.w == target.width, cw::strength::fromPriority(std::min(horizontalPriority, 999.0f))));
    add(cw::withStrength(item.h == target.height, cw::strength::fromPriority(std::min(verticalPriority, 999.0f))));
    add(item.w >= 0);
    add(item.h >= 0);
}

// Finds the size a pinned view would take if its size were free, borrowing this solver instead of
// building another. It swaps the size pins for trial constraints, reads the result and puts the
// pins back. nullopt means the question cannot be answered here. The early checks leave the solver
// alone unless it is complete: nothing broken, not stale, and no redundant constraints.
std::optional<CGSize> LayoutEngine::fitTranslatingView(UIView* view, CGSize target, float horizontalPriority,
                                                       float verticalPriority) {
    if (fitting_ || stale_ || !broken_.empty() || view == root_) return std::nullopt;
    auto it = items_.find(view);
    if (it == items_.end() || !it->second.translates || it->second.pins.size() != 4) return std::nullopt;
    Item& item = it->second;
    // Only where the view's own constraints are all there is: a small view
    // in a large tree is cheaper to solve alone.
    for (const auto& [v, i] : items_) {
        // Climbs from each view towards the root. Arriving there without meeting `view` means the
        // tree has another branch, and the shortcut is given up.
        const UIView* up = v;
        while (up && up != view && up != root_) up = items_.at(up).parent;
        if (up == root_ && v != root_) return std::nullopt;
    }
    // Comes before the constants are gathered, so the cache key describes current sizes; it can
    // also break or add constraints, hence the check that follows.
    refreshIntrinsicSizes();
    // Unpinning the size would loosen a constraint its pins made redundant.
    if (!broken_.empty() || solver_.hasRedundantConstraint()) return std::nullopt;
    const CGSize own = view->intrinsicContentSize();
    const std::array<UILayoutPriority, 4> priorities = intrinsicPriorities(view);
    // The whole question: the constraints (as of this revision) and every
    // constant they hold now, the view's own size and the targets.
    Fit question{revision_, view, {}, {}};
    question.inputs.reserve(10 + 6 * items_.size() + constraints_.size());
    question.inputs.insert(question.inputs.end(),
                           {target.width, target.height, horizontalPriority, verticalPriority, own.width, own.height,
                            priorities[0], priorities[1], priorities[2], priorities[3]});
    // Comparing plain lists works because the revision must match too: with the same items and
    // constraints, the maps are walked in the same order.
    for (const auto& [v, i] : items_) {
        for (const auto& c : i.pins) question.inputs.push_back(c.expression().constant);
        for (const auto& c : i.intrinsic) question.inputs.push_back(c.expression().constant);
    }
    for (const auto& [c, cc] : constraints_) question.inputs.push_back(cc.expression().constant);
    for (const Fit& f : fits_)
        if (f.revision == question.revision && f.view == view && f.inputs == question.inputs) return f.size;
    const std::array<double, 4> strengths = strengthsOf(priorities);
    // What a solver made for the view alone would hold besides its constraints.
    std::vector<cw::Constraint> trial{
        cw::withStrength(item.w == target.width, cw::strength::fromPriority(std::min(horizontalPriority, 999.0f))),
        cw::withStrength(item.h == target.height, cw::strength::fromPriority(std::min(verticalPriority, 999.0f))),
        item.w >= 0, item.h >= 0};
    const auto axis = [&](CGFloat value, const cw::Variable& v, double hug, double resist) {
        if (!hasMetric(value)) return;
        trial.push_back(cw::withStrength(v <= value, hug));
        trial.push_back(cw::withStrength(v >= value, resist));
    };
    // The view's own size has to be given here, as a translating view carries no intrinsic
    // constraints.
    axis(own.width, item.w, strengths[0], strengths[1]);
    axis(own.height, item.h, strengths[2], strengths[3]);

    // Left in place, the required pins would simply give back the size the view has now.
    solver_.removeConstraint(item.pins[2]);
    solver_.removeConstraint(item.pins[3]);
    // Counts the constraints that went in, so a refusal halfway undoes exactly those.
    std::size_t added = 0;
    while (added < trial.size() && solver_.addConstraint(trial[added]) == cw::SolverResult::Ok) ++added;
    std::optional<CGSize> size;
    if (added == trial.size()) {
        // Also measures width-following texts at the trial width, so their wrapped height enters
        // the result.
        updateValues();
        size = CGSize{item.w.value(), item.h.value()};
    }
    for (std::size_t i = 0; i < added; ++i) solver_.removeConstraint(trial[i]);
    // If a size pin cannot return, the solver no longer matches the tree. stale_ records that and
    // keeps the result out of the cache.
    if (solver_.addConstraint(item.pins[2]) != cw::SolverResult::Ok ||
        solver_.addConstraint(item.pins[3]) != cw::SolverResult::Ok)
        stale_ = true;
    // The variables still hold trial values, so the next solve() must compute them afresh.
    dirty_ = true;
    if (size && !stale_) {
        // The same constraints again: a reused cell shown with the same content again meets the same question.
        question.size = *size;
        constexpr std::size_t kFitsKept = 8;
        // Eight answers are kept, and the oldest makes room.
        if (fits_.size() == kFitsKept) fits_.erase(fits_.begin());
        fits_.push_back(std::move(question));
    }
    return size;
}

namespace {
// Counts the thread's views asking for layout or reporting a new size.
thread_local std::uint64_t viewChanges = 1;
}  // namespace

void LayoutEngine::viewsMayHaveChanged() {
    ++viewChanges;
}

// Raising the count first means other engines on this thread will read their sizes again too, at
// their next refreshIntrinsicSizesIfViewsChanged.
void LayoutEngine::refreshIntrinsicSizesOf(UIView& island) {
    if (!island.engine_) return;
    viewsMayHaveChanged();
    island.engine_->refreshIntrinsicSizes();
}

void LayoutEngine::refreshIntrinsicSizesIfViewsChanged() {
    if (sizesReadAt_ != viewChanges) refreshIntrinsicSizes();
}

void LayoutEngine::refreshIntrinsicSizes() {
    // Counted before reading: a change made while reading reads again next time.
    sizesReadAt_ = viewChanges;
    // A plain label reports every change of its size itself (a subclass may not).
    const unsigned fonts = detail::fontSetGeneration();
    // A change in the set of fonts can alter a label's size without the label reporting it, so
    // plain labels are measured again in that case.
    const bool labels = fonts != fontsReadAt_;
    fontsReadAt_ = fonts;
    // The views are gathered before any is measured: measuring calls into the views, and a change
    // to items_ from there would upset a loop over it.
    std::vector<UIView*> sized;
    for (const auto& [v, i] : items_) {
        if (i.translates && !(fitting_ && v == root_)) continue;
        if (!labels && typeid(*v) == typeid(UILabel)) continue;
        sized.push_back(const_cast<UIView*>(v));
    }
    for (UIView* v : sized) intrinsicSizeDidChange(v);
}

// Solves, then measures each width-following view at the width it received and solves again if a
// size changed. A new height can shift other views and their widths, hence the repeated passes.
void LayoutEngine::updateValues() {
    solver_.updateVariables();
    // Wrapping at the width it got keeps a text's lines, so this settles in
    // a pass or two; the bound only stops a size that keeps flipping.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses && !followers_.empty(); ++pass) {
        bool moved = false;
        // Works on a copy, because setIntrinsic may rebuild a view's constraints and so take it
        // out of followers_ and append it again.
        for (UIView* view : std::vector<UIView*>(followers_)) {
            auto it = items_.find(view);
            if (it == items_.end() || !it->second.follows) continue;
            Item& item = it->second;
            // Given all of its own width, the view is measured as it is
            // unbounded: the next content then starts from its own width,
            // not from one that hugged the last.
            const double solved = item.w.value();
            // Zero stands for unbounded. With an intrinsic width of 120, a solved width of 150
            // asks for 0 and one of 90 asks for 90.
            const double width = solved >= item.intrinsicSize.width ? 0 : solved;
            if (width == item.measuredWidth) continue;
            item.measuredWidth = width;
            const CGSize before = item.intrinsicSize;
            setIntrinsic(view, item, view->intrinsicContentSizeAtWidth(width));
            moved = moved || item.intrinsicSize != before;
        }
        // No size changed in this pass, so the values already solved are final.
        if (!moved) return;
        solver_.updateVariables();
    }
}

// Returns whether values were recomputed, so a caller can skip applying frames that have not
// changed.
bool LayoutEngine::solve() {
    if (!dirty_) return false;
    updateValues();
    // Cleared after updateValues, not before, since setIntrinsic sets it again while texts are
    // being measured.
    dirty_ = false;
    return true;
}

// Turns root coordinates back into the parent's: x = 110 in a parent at 100 gives 10. The root has
// no parent and is returned as solved.
CGRect LayoutEngine::frameOf(const Item& item) const {
    double px = 0, py = 0;
    if (item.parent) {
        const Item& p = items_.at(item.parent);
        px = p.x.value();
        py = p.y.value();
    }
    return {item.x.value() - px, item.y.value() - py, item.w.value(), item.h.value()};
}

// Reads the values of the last solve without starting one, so call solve() first. `frame` is left
// untouched when the view has no item.
bool LayoutEngine::solvedFrame(const UIView* view, CGRect& frame) const {
    auto it = items_.find(view);
    if (it == items_.end()) return false;
    frame = frameOf(it->second);
    return true;
}

CGSize LayoutEngine::solvedRootSize() const {
    const Item& item = items_.at(root_);
    return {item.w.value(), item.h.value()};
}

// Lists the views whose frames are results of the solve. The root and translating views are left
// out, since their frames are what the pins feed in. The order is the map's, so a child may come
// before its parent.
void LayoutEngine::constrainedFrames(std::vector<std::pair<UIView*, CGRect>>& out) const {
    out.clear();
    for (const auto& [view, item] : items_)
        if (view != root_ && !item.translates) out.emplace_back(const_cast<UIView*>(view), frameOf(item));
}

}  // namespace platform
