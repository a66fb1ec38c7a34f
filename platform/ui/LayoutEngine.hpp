#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/layout/Solver.hpp"

namespace platform {

class UIView;
class NSLayoutConstraint;

// The dynamic type of a view, demangled, for layout warnings.
std::string viewTypeName(const UIView* view);
// "EXCell.height == UIView.height * 1 + 4 @1000" with the views' types, for layout warnings.
std::string describeConstraint(const NSLayoutConstraint& constraint);

// The solver of one view tree. Each view that takes part has four unknowns
// (left, top, width, height) in the root's bounds space. Views that
// translate their autoresizing mask are pinned to their frames by required
// constraints, updated in place when the frame moves; the others get their
// frames from the solution. An island in the tree (a view that owns its
// layout) takes part as one view: what lies inside it has its own solver.
class LayoutEngine {
public:
    // `fitting`: the root's own size is left to its constraints (no pins).
    LayoutEngine(UIView* root, bool fitting = false);
    ~LayoutEngine();
    LayoutEngine(const LayoutEngine&) = delete;
    LayoutEngine& operator=(const LayoutEngine&) = delete;

    void addConstraint(NSLayoutConstraint* c);
    void removeConstraint(NSLayoutConstraint* c);
    void updateConstant(NSLayoutConstraint* c);
    // Re-reads a translating view's frame into its pins; false when this
    // solver does not place the view by its frame (nothing changed).
    bool viewFrameDidChange(UIView* view);
    // Some solver of the thread places `view` inside its tree (as a view of
    // it, not its root): false means a move of the view concerns none.
    static bool placesAnywhere(const UIView* view);
    void intrinsicSizeDidChange(UIView* view);
    // Reads every view's own size again: a view may change it unannounced
    // (a stack view's follows its arranged views), which a solver made
    // afresh would see, and one kept across trees would not.
    void refreshIntrinsicSizes();
    // The same, unless no view of the thread asked for layout since the
    // last read: a cell measured just before it joins a table.
    void refreshIntrinsicSizesIfViewsChanged();
    // A view asked for layout or changed its own size.
    static void viewsMayHaveChanged();
    // What a view that keeps its solver reads when it stays in its tree but
    // shows new content (a cell kept across a reload): each view that solver
    // sizes reads its own size again, as when the view joins a tree.
    static void refreshIntrinsicSizesOf(UIView& island);
    // The view switched between translating its frame and being placed by constraints.
    void translationDidChange(UIView* view);
    // A subtree leaves the tree: its constraints and views go.
    void removeSubtree(UIView* subtreeRoot);
    // A subtree joined the tree: its constraints come in.
    void addSubtree(UIView* subtreeRoot);
    // What lies inside a view of the tree (the constraints it and its
    // subviews hold, and those subviews) goes to its own solver, or comes back.
    void removeInside(UIView* view);
    void addInside(UIView* view);
    // Adds the fitting targets of the root at their priorities.
    void addFittingTarget(CGSize target, float horizontalPriority, float verticalPriority);

    // The size `view`, a view of the tree placed by its frame, takes near
    // `target` by the constraints inside it, solved here instead of in a
    // solver of its own: its size pins make way for the targets for one
    // solve and come back. Nothing when this solver cannot stand in for one
    // made afresh (a constraint here is broken, or the view takes no part).
    std::optional<CGSize> fitTranslatingView(UIView* view, CGSize target, float horizontalPriority,
                                             float verticalPriority);
    // A size the root's pins cannot take, or a constraint broken here: only
    // adding every constraint again at the root's new size tells what holds,
    // as a view joining a tree would have.
    bool isStale() const { return stale_; }

    bool isDirty() const { return dirty_; }
    // Solves when something changed; true when it did.
    bool solve();
    // The frame of `view` in its superview as solved; false when it takes no part.
    bool solvedFrame(const UIView* view, CGRect& frame) const;
    CGSize solvedRootSize() const;
    // Views whose frames come from the solution (taking part, not translating,
    // not the root) with those frames, into `out` (cleared first).
    void constrainedFrames(std::vector<std::pair<UIView*, CGRect>>& out) const;
    bool contains(const UIView* view) const { return items_.count(view) > 0; }

private:
    struct Item {
        cassowary::Variable x, y, w, h;
        std::vector<cassowary::Constraint> pins;       // x, y, w, h pinned to the frame
        std::vector<cassowary::Constraint> intrinsic;  // hugging and compression
        // What `intrinsic` was made from: the size and its four priorities.
        CGSize intrinsicSize;
        std::array<float, 4> intrinsicPriorities{};
        bool translates = true;
        UIView* parent = nullptr;
        // The view's height follows its width, and the width it was last
        // measured at: 0 when it got all of its own, negative before any
        // solve gave it one.
        bool follows = false;
        double measuredWidth = -1;
    };

    Item* ensureItem(UIView* view);
    // The item's solved frame in its superview.
    CGRect frameOf(const Item& item) const;
    void addPins(UIView* view, Item& item);
    // `size`: the view's own size when already read.
    void addIntrinsic(UIView* view, Item& item, std::optional<CGSize> size = std::nullopt);
    // The view's own size at the width it was last given, when it follows one.
    static CGSize ownSize(const UIView* view, const Item& item);
    void setIntrinsic(UIView* view, Item& item, CGSize size);
    void clearIntrinsic(const UIView* view, Item& item);
    // The priorities of hugging and resisting, across then down, and their strengths.
    static std::array<float, 4> intrinsicPriorities(const UIView* view);
    static std::array<double, 4> strengthsOf(const std::array<float, 4>& priorities);
    cassowary::Expression expressionFor(UIView* view, int attribute);
    void dropPinsAndIntrinsic(const UIView* view, Item& item);
    // The views of a subtree, and those of them whose constraints this solver
    // holds: an island below keeps its own, and what lies inside it.
    static void collectSubtree(UIView* v, std::vector<UIView*>& views, std::vector<UIView*>& holders);
    void removeViews(const std::vector<UIView*>& views, const std::vector<UIView*>& holders);
    void add(const cassowary::Constraint& c);
    // Updates the solved values; while a view whose height follows its
    // width was measured at another width than it got, measures it again
    // there and solves again.
    void updateValues();

    UIView* root_;
    bool fitting_;
    bool dirty_ = true;
    bool stale_ = false;
    // Moves on whenever a constraint or a view joins or leaves the solver.
    std::uint64_t revision_ = 0;
    // Sizes already fitted, each with everything its answer depended on.
    struct Fit {
        std::uint64_t revision;
        const UIView* view;
        std::vector<double> inputs;
        CGSize size;
    };
    std::vector<Fit> fits_;
    // The thread's view changes as of the last full read of sizes (0: none yet).
    std::uint64_t sizesReadAt_ = 0;
    // The fonts on offer as of that read: a plain label's size moves
    // unannounced only when they change.
    unsigned fontsReadAt_ = ~0u;
    cassowary::Solver solver_;
    std::unordered_set<const NSLayoutConstraint*> broken_;
    std::unordered_map<const UIView*, Item> items_;
    // The views whose height follows their width, with size constraints here.
    std::vector<UIView*> followers_;
    std::unordered_map<const NSLayoutConstraint*, cassowary::Constraint> constraints_;
};

}  // namespace platform
