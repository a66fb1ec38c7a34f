#include "platform/ui/UIView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIViewController.hpp"

namespace platform {

std::shared_ptr<UIView> UIView::create(const CGRect& frame) {
    return std::make_shared<UIView>(frame);
}

UIView::UIView(const CGRect& frame) : UIView(frame, CALayer::layer()) {}

UIView::UIView(const CGRect& frame, std::shared_ptr<CALayer> layer)
    : layer_(layer ? std::move(layer) : CALayer::layer()) {
    layer_->setFrame(frame);
    layer_->view_ = this;
}

UIView::~UIView() {
    layer_->view_ = nullptr;
    for (const auto& c : constraints_) {
        c->active_ = false;
        c->installedOn_.reset();
    }
}

// --- Geometry ---

CGPoint UIView::center() const {
    // The centre of the untransformed frame, whatever the anchor point.
    const CALayer& l = *layer_;
    const CGSize s = l.bounds().size;
    return {l.position().x + (0.5 - l.anchorPoint().x) * s.width,
            l.position().y + (0.5 - l.anchorPoint().y) * s.height};
}

void UIView::setCenter(CGPoint c) {
    const CGSize s = layer_->bounds().size;
    layer_->setPosition(
        {c.x - (0.5 - layer_->anchorPoint().x) * s.width, c.y - (0.5 - layer_->anchorPoint().y) * s.height});
}

void UIView::layerBoundsDidChange(const CGRect& oldBounds) {
    if (oldBounds.size != layer_->bounds().size) {
        // The layer keeps its anchor at `position`, so the frame grows around it.
        setNeedsLayout();
        resizeSubviews(oldBounds.size);
        if (translatesAutoresizingMask_ || !superview()) {
            UIView* placing = placingEngineRoot();
            if (placing->engine_) placing->engine_->viewFrameDidChange(this);
            // An island is also the root of its own solver.
            if (placing != this && isLayoutIsland() && engine_) engine_->viewFrameDidChange(this);
        }
    }
}

void UIView::layerPlacementDidChange() {
    // Mostly a view no solver places (a row moving in its table): nothing to
    // tell, without the walk up to its tree's solver.
    if (!translatesAutoresizingMask_ || !LayoutEngine::placesAnywhere(this) || !superview()) return;
    UIView* placing = placingEngineRoot();
    if (!placing->engine_) return;
    // Views constrained to this one move with it at the next pass.
    if (placing->engine_->viewFrameDidChange(this)) placing->markForLayoutPass();
}

void UIView::resizeSubviews(CGSize oldSize) {
    if (!autoresizesSubviews_) return;
    const CGSize newSize = layer_->bounds().size;
    // Shares the change among the flexible parts in proportion to their
    // sizes, or evenly when they are all zero.
    const auto share = [](CGFloat delta, bool fLead, bool fSize, bool fTrail, CGFloat lead, CGFloat size, CGFloat trail,
                          CGFloat& outLead, CGFloat& outSize) {
        outLead = lead;
        outSize = size;
        const int n = int(fLead) + int(fSize) + int(fTrail);
        if (n == 0 || delta == 0) return;
        const CGFloat total = (fLead ? lead : 0) + (fSize ? size : 0) + (fTrail ? trail : 0);
        if (total > 0) {
            if (fLead) outLead += delta * lead / total;
            if (fSize) outSize += delta * size / total;
        } else {
            if (fLead) outLead += delta / n;
            if (fSize) outSize += delta / n;
        }
    };
    for (const auto& sub : std::vector<std::shared_ptr<UIView>>(subviews_)) {
        const unsigned m = sub->autoresizingMask_;
        if (m == UIViewAutoresizingNone || !sub->translatesAutoresizingMask_) continue;
        const CALayer& l = *sub->layer_;
        const CGSize s = l.bounds().size;
        const CGRect f{l.position().x - l.anchorPoint().x * s.width, l.position().y - l.anchorPoint().y * s.height,
                       s.width, s.height};
        CGRect n = f;
        share(newSize.width - oldSize.width, m & UIViewAutoresizingFlexibleLeftMargin,
              m & UIViewAutoresizingFlexibleWidth, m & UIViewAutoresizingFlexibleRightMargin, f.origin.x, f.size.width,
              oldSize.width - f.origin.x - f.size.width, n.origin.x, n.size.width);
        share(newSize.height - oldSize.height, m & UIViewAutoresizingFlexibleTopMargin,
              m & UIViewAutoresizingFlexibleHeight, m & UIViewAutoresizingFlexibleBottomMargin, f.origin.y,
              f.size.height, oldSize.height - f.origin.y - f.size.height, n.origin.y, n.size.height);
        if (n != f) sub->setFrame(n);
    }
}

// --- Appearance ---

void UIView::setHidden(bool hidden) {
    if (layer_->isHidden() == hidden) return;
    layer_->setHidden(hidden);
    if (auto parent = superview()) parent->subviewHiddenDidChange(this);
}

void UIView::setBackgroundColor(std::shared_ptr<UIColor> color) {
    layer_->setBackgroundColor(std::move(color));
}

void UIView::setContentMode(UIViewContentMode mode) {
    contentMode_ = mode;
}

std::shared_ptr<UIColor> UIView::tintColor() const {
    for (const UIView* v = this; v;) {
        if (v->tintColor_) return v->tintColor_;
        auto parent = v->superview_.lock();
        v = parent.get();
    }
    return nullptr;
}

namespace {
void notifyTint(UIView& view) {
    view.tintColorDidChange();
    for (const auto& sub : std::vector<std::shared_ptr<UIView>>(view.subviews())) notifyTint(*sub);
}
}  // namespace

void UIView::setTintColor(std::shared_ptr<UIColor> color) {
    tintColor_ = std::move(color);
    notifyTint(*this);
}

// --- Hierarchy ---

std::shared_ptr<UIView> UIView::rootView() {
    std::shared_ptr<UIView> v = shared_from_this();
    while (auto parent = v->superview()) v = parent;
    return v;
}

UIView* UIView::rootRaw() {
    // Raw walk: also safe while a subclass is still being constructed.
    UIView* v = this;
    while (auto parent = v->superview_.lock()) v = parent.get();
    return v;
}

bool UIView::isDescendantOfView(const UIView* view) const {
    if (!view) return false;
    for (const UIView* v = this; v;) {
        if (v == view) return true;
        auto parent = v->superview_.lock();
        v = parent.get();
    }
    return false;
}

void UIView::forgetConstraintsLeaving(const UIView* subtreeRoot) {
    // Constraints held above the subtree that tie it to the rest go with it.
    for (auto v = shared_from_this(); v; v = v->superview()) {
        for (const auto& c : std::vector<NSLayoutConstraintPtr>(v->constraints_)) {
            const auto a = c->firstItem();
            const auto b = c->secondItem();
            if ((a && a->isDescendantOfView(subtreeRoot)) || (b && b->isDescendantOfView(subtreeRoot)))
                c->setActive(false);
        }
    }
}

void UIView::detachFromSuperview(UIView* newSuperview) {
    auto parent = superview();
    if (!parent) return;
    auto keep = shared_from_this();
    if (!newSuperview) willMoveToSuperview(nullptr);
    parent->willRemoveSubview(this);
    parent->forgetConstraintsLeaving(this);
    if (LayoutEngine* e = parent->existingEngine()) e->removeSubtree(this);
    auto& v = parent->subviews_;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
    layer_->removeFromSuperlayer();
    superview_.reset();
    superviewAt_ = nullptr;
    parent->setNeedsLayout();
}

void UIView::attachSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (!view || view.get() == this || isDescendantOfView(view.get())) return;
    auto keep = view;
    const bool moving = !view->isSubviewOf(this);
    if (moving) {
        view->willMoveToSuperview(this);
        if (view->superview()) {
            view->detachFromSuperview(this);
        }
    } else {
        auto& v = subviews_;
        auto it = std::find(v.begin(), v.end(), view);
        if (static_cast<std::size_t>(it - v.begin()) < index) --index;
        v.erase(it);
    }
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    // Keep the layer order in step: just below the next subview's layer, or on top.
    if (index + 1 < subviews_.size())
        layer_->insertSublayerBelow(view->layer_, subviews_[index + 1]->layer_);
    else
        layer_->addSublayer(view->layer_);
    if (moving) {
        view->superview_ = weak_from_this();
        view->superviewAt_ = this;
        // An island keeps its solver: what lies inside it stays there.
        if (!view->isLayoutIsland()) {
            view->engine_.reset();
            view->engineUnneeded_ = false;
        } else if (view->engine_) {
            view->engine_->refreshIntrinsicSizesIfViewsChanged();
        }
        UIView* held = heldEngineRoot();
        if (held->engine_)
            held->engine_->addSubtree(view.get());
        else
            held->engineUnneeded_ = false;
        view->setNeedsLayout();
        setNeedsLayout();
        didAddSubview(view.get());
        view->didMoveToSuperview();
    }
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    PLATFORM_DCHECK_MAIN_THREAD();
    attachSubview(view, subviews_.size());
}

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    PLATFORM_DCHECK_MAIN_THREAD();
    attachSubview(view, index);
}

void UIView::insertSubviewAbove(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    attachSubview(view,
                  it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

void UIView::insertSubviewBelow(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    attachSubview(view, it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()));
}

void UIView::removeFromSuperview() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!superview()) return;
    auto keep = shared_from_this();
    // A field taken off the screen gives up its focus, and the keyboard goes
    // with it: left focused, it would keep the keyboard up for nobody, and
    // every sheet bound to the keyboard would float over it. A view put back
    // in its window before the turn ends (a header laid in again) keeps it.
    if (auto* focused = dynamic_cast<UIView*>(UIResponder::current());
        focused && (focused == this || focused->isDescendantOfView(this))) {
        DispatchQueue::main().async([field = focused->weak_from_this()] {
            auto held = field.lock();
            if (!held || UIResponder::current() != held.get()) return;
            const UIView* root = held.get();
            while (auto up = root->superview()) root = up.get();
            const auto* window = dynamic_cast<const UIWindow*>(root);
            if (!window || !window->isVisible()) held->resignFirstResponder();
        });
    }
    detachFromSuperview(nullptr);
    didMoveToSuperview();
}

void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view) {
    if (view && view->superview().get() == this) attachSubview(view, subviews_.size());
}

void UIView::sendSubviewToBack(const std::shared_ptr<UIView>& view) {
    if (view && view->superview().get() == this) attachSubview(view, 0);
}

void UIView::exchangeSubviewAtIndex(std::size_t index1, std::size_t index2) {
    if (index1 >= subviews_.size() || index2 >= subviews_.size() || index1 == index2) return;
    std::swap(subviews_[index1], subviews_[index2]);
    // Rebuild the relative order of the view layers among the sublayers.
    auto& layers = layer_->sublayers_;
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i]->view_ && layers[i]->view_->superview().get() == this) slots.push_back(i);
    for (std::size_t i = 0; i < slots.size() && i < subviews_.size(); ++i) layers[slots[i]] = subviews_[i]->layer_;
}

std::shared_ptr<UIView> UIView::viewWithTag(int tag) {
    if (tag_ == tag) return shared_from_this();
    for (const auto& sub : subviews_)
        if (auto found = sub->viewWithTag(tag)) return found;
    return nullptr;
}

// --- Hit testing and conversion ---

std::shared_ptr<UIView> UIView::hitTest(CGPoint point, const UIEvent* event) {
    if (isHidden() || !userInteractionEnabled_ || layer_->opacity() < 0.01f) return nullptr;
    if (!pointInside(point, event)) return nullptr;
    const auto subs = subviews_;
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        const CGPoint local = (*it)->layer_->transformToSuperlayer().inverted().apply(point);
        if (auto hit = (*it)->hitTest(local, event)) return hit;
    }
    return shared_from_this();
}

bool UIView::pointInside(CGPoint point, const UIEvent* /*event*/) {
    return bounds().contains(point);
}

CGPoint UIView::convertPointToView(CGPoint point, const UIView* view) const {
    return layer_->convertPointToLayer(point, view ? view->layer_.get() : nullptr);
}

CGPoint UIView::convertPointFromView(CGPoint point, const UIView* view) const {
    return layer_->convertPointFromLayer(point, view ? view->layer_.get() : nullptr);
}

CGRect UIView::convertRectToView(const CGRect& rect, const UIView* view) const {
    return layer_->convertRectToLayer(rect, view ? view->layer_.get() : nullptr);
}

CGRect UIView::convertRectFromView(const CGRect& rect, const UIView* view) const {
    return layer_->convertRectFromLayer(rect, view ? view->layer_.get() : nullptr);
}

void UIView::draw(const CGRect& /*rect*/) {}

bool UIView::drawsOwnContent() const {
    return typeid(*this) != typeid(UIView);
}

UIResponder* UIView::nextResponder() const {
    if (auto vc = controller_.lock()) return vc.get();
    return superview_.lock().get();
}

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return;
    if (auto old = recognizer->view(); old && old.get() != this) old->removeGestureRecognizer(recognizer);
    if (std::find(recognizers_.begin(), recognizers_.end(), recognizer) != recognizers_.end()) return;
    recognizer->view_ = weak_from_this();
    recognizers_.push_back(recognizer);
}

void UIView::removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    auto it = std::find(recognizers_.begin(), recognizers_.end(), recognizer);
    if (it == recognizers_.end()) return;
    (*it)->view_.reset();
    recognizers_.erase(it);
}

bool UIView::drawViewHierarchyInRect(const CGRect& rect, bool afterScreenUpdates) {
    auto context = UIGraphicsGetCurrentContext();
    if (!context) return false;
    if (afterScreenUpdates) layoutIfNeeded();
    const CGRect b = bounds();
    if (b.isEmpty()) return true;
    context->saveGState();
    context->translateBy(rect.origin.x, rect.origin.y);
    context->scaleBy(rect.size.width / b.size.width, rect.size.height / b.size.height);
    context->translateBy(-b.origin.x, -b.origin.y);
    layer_->renderInContext(context);
    context->restoreGState();
    return true;
}

namespace {

// Shows a fixed image of another view.
class SnapshotView : public UIView {
public:
    SnapshotView(const CGRect& frame, std::shared_ptr<UIImage> image) : UIView(frame), image_(std::move(image)) {}
    void draw(const CGRect&) override {
        if (image_) image_->drawInRect(bounds());
    }

private:
    std::shared_ptr<UIImage> image_;
};

}  // namespace

std::shared_ptr<UIView> UIView::snapshotViewAfterScreenUpdates(bool afterUpdates) {
    if (afterUpdates) layoutIfNeeded();
    const CGRect b = bounds();
    std::shared_ptr<UIImage> image;
    if (auto context = CGContext::createBitmap(b.size, UIGraphicsDefaultScale(), false)) {
        context->translateBy(-b.origin.x, -b.origin.y);
        layer_->renderInContext(context);
        image = context->makeImage();
    }
    auto view = std::make_shared<SnapshotView>(CGRect{0, 0, b.size.width, b.size.height}, std::move(image));
    view->setCenter(center());
    view->setOpaque(false);
    return view;
}

bool UIView::hasAssociatedObject(const std::string& key) const {
    auto it = associated_.find(key);
    return it != associated_.end() && it->second.has_value();
}

// --- Layout ---

void UIView::setNeedsLayout() {
    LayoutEngine::viewsMayHaveChanged();
    needsLayout_ = true;
    markForLayoutPass();
}

void UIView::setNeedsUpdateConstraints() {
    needsUpdateConstraints_ = true;
    markForLayoutPass();
}

void UIView::markForLayoutPass() {
    subtreeNeedsLayout_ = true;
    // A marked view's ancestors are all marked: the walk up stops at the first.
    // A parent that still lives is where its child's pointer says, so the
    // walk takes no share of it: every change of a row's label passes here.
    for (const UIView* view = this; !view->superview_.expired();) {
        auto* parent = const_cast<UIView*>(view->superviewAt_);
        if (parent->subtreeNeedsLayout_) break;
        parent->subtreeNeedsLayout_ = true;
        view = parent;
    }
}

bool UIView::visitedByEveryPass() const {
    // The guide follows the view's place on the screen, which an ancestor's
    // move changes without marking anything here.
    return safeAreaGuide_ != nullptr;
}

void UIView::checkNothingForLayoutPass() const {
    const bool toSolve = engine_ ? engine_->isDirty() || engine_->isStale() : isLayoutIsland() && !engineUnneeded_;
    const char* left = needsLayout_              ? "its layout"
                       : needsUpdateConstraints_ ? "its constraints"
                       : subtreeNeedsLayout_     ? "a mark"
                       : visitedByEveryPass()    ? "its guide"
                       : toSolve                 ? "its solver"
                                                 : nullptr;
    if (left) {
        log(LogLevel::Error, std::string("layout: a view left out of the layout pass still has ") + left +
                                 " to do: " + typeid(*this).name());
        std::abort();
    }
    for (const auto& sub : subviews_) sub->checkNothingForLayoutPass();
}

void UIView::layoutIfNeeded() {
    PLATFORM_DCHECK_MAIN_THREAD();
    rootView()->layoutTree();
}

namespace {

// Visits the subviews in order without copying their list. A visit may
// change the list (a view removing or adding one): the rest is then walked
// from a copy of the list as it stands, each view still a subview; one
// visited twice finds nothing left to do.
template <class Visit>
void walkSubviews(const UIView& owner, Visit visit) {
    const auto& list = owner.subviews();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto sub = list[i];
        visit(*sub);
        if (i < list.size() && list[i] == sub) continue;
        for (const auto& rest : std::vector<std::shared_ptr<UIView>>(list))
            if (rest->superview().get() == &owner) visit(*rest);
        return;
    }
}

}  // namespace

void UIView::updateConstraintsIfNeeded() {
    // A view asking for it is marked for the layout pass, and so are its ancestors.
    walkSubviews(*this, [](UIView& sub) {
        if (sub.walkedByLayoutPass()) sub.updateConstraintsIfNeeded();
    });
    if (needsUpdateConstraints_) {
        needsUpdateConstraints_ = false;
        updateConstraints();
    }
}

bool UIView::isLayoutIsland() const {
    return ownsLayout_ && translatesAutoresizingMask_ && !superview_.expired();
}

UIView* UIView::heldEngineRoot() {
    UIView* v = this;
    while (!v->isLayoutIsland()) {
        auto parent = v->superview_.lock();
        if (!parent) break;
        v = parent.get();
    }
    return v;
}

UIView* UIView::placingEngineRoot() {
    auto parent = superview_.lock();
    return parent ? parent->heldEngineRoot() : this;
}

LayoutEngine* UIView::existingEngine() {
    return heldEngineRoot()->engine_.get();
}

void UIView::collectConstraints(std::vector<NSLayoutConstraint*>& out) const {
    for (const auto& c : constraints_) out.push_back(c.get());
    for (const auto& sub : subviews_)
        if (!sub->isLayoutIsland()) sub->collectConstraints(out);
}

bool UIView::reachedFromOutside() const {
    const auto inside = [this](const std::shared_ptr<UIView>& item) {
        return item && item.get() != this && item->isDescendantOfView(this);
    };
    for (auto v = superview(); v; v = v->superview())
        for (const auto& c : v->constraints_)
            if (inside(c->firstItem()) || inside(c->secondItem())) return true;
    return false;
}

void UIView::changeIslandStatus(const std::function<void()>& change) {
    const bool was = isLayoutIsland();
    change();
    const bool now = isLayoutIsland();
    if (was == now) return;
    // Only a view in a tree changes: a root solves its own tree either way.
    engine_.reset();
    engineUnneeded_ = false;
    UIView* placing = placingEngineRoot();
    if (LayoutEngine* e = placing->engine_.get()) {
        if (now)
            e->removeInside(this);
        else
            e->addInside(this);
    } else {
        placing->engineUnneeded_ = false;
    }
    setNeedsLayout();
    if (auto parent = superview()) parent->setNeedsLayout();
}

void UIView::setOwnsLayout(bool owns) {
    if (owns == ownsLayout_) return;
    // What an outside constraint reaches must stay in the outside solver.
    if (owns && superview() && reachedFromOutside()) return;
    changeIslandStatus([&] { ownsLayout_ = owns; });
}

LayoutEngine* UIView::engine() {
    if (engine_ && engine_->isStale()) engine_.reset();
    if (engine_) return engine_.get();
    if (engineUnneeded_) return nullptr;
    std::vector<NSLayoutConstraint*> all;
    collectConstraints(all);
    if (all.empty()) {
        engineUnneeded_ = true;
        return nullptr;
    }
    engine_ = std::make_unique<LayoutEngine>(this);
    for (auto* c : all) engine_->addConstraint(c);
    return engine_.get();
}

void UIView::layoutTree() {
    auto keep = shared_from_this();
    updateConstraintsIfNeeded();
    // Layout code may change constraints or frames of views already laid
    // out; a few more rounds settle it, and the cap stops a layout that
    // keeps changing itself.
    for (int round = 0; round < 8; ++round) {
        bool changed = false;
        layoutPass(this, changed);
        if (!changed) break;
    }
}

void UIView::layoutPass(UIView* root, bool& changed) {
    // Kept alive by the caller: `layoutTree` holds the tree's root, and each
    // view's pass holds the subview it visits.
    if (safeAreaGuide_) {
        // The guide follows where this view now sits against the screen's edges.
        const CGRect b = bounds();
        const UIEdgeInsets in = safeAreaInsets();
        const CGRect want{b.origin.x + in.left, b.origin.y + in.top,
                          std::max<CGFloat>(0, b.size.width - in.left - in.right),
                          std::max<CGFloat>(0, b.size.height - in.top - in.bottom)};
        if (safeAreaGuide_->frameView_->frame() != want) {
            safeAreaGuide_->frameView_->setFrame(want);
            changed = true;
        }
    }
    // Every view of the tree asks its root's solver: mostly one already built
    // and solved, answered here without the calls.
    const LayoutEngine* built = root->engine_.get();
    LayoutEngine* e = built && !built->isStale()        ? root->engine_.get()
                      : !built && root->engineUnneeded_ ? nullptr
                                                        : root->engine();
    if (e && e->isDirty() && e->solve()) {
        // Filled into a spare kept between passes: a pass runs for every
        // solver of the tree, and a solve's frames were a fresh list each.
        thread_local std::vector<std::pair<UIView*, CGRect>> spare;
        auto frames = std::move(spare);
        e->constrainedFrames(frames);
        for (const auto& [v, f] : frames) {
            const CALayer& l = *v->layer_;
            const CGSize s = l.bounds().size;
            const CGRect current{l.position().x - l.anchorPoint().x * s.width,
                                 l.position().y - l.anchorPoint().y * s.height, s.width, s.height};
            if (current == f) continue;
            v->layer_->setBounds({l.bounds().origin, f.size});
            v->layer_->setPosition(
                {f.origin.x + l.anchorPoint().x * f.size.width, f.origin.y + l.anchorPoint().y * f.size.height});
            changed = true;
        }
        spare = std::move(frames);
    }
    if (needsLayout_) {
        needsLayout_ = false;
        layoutSubviews();
        if (LayoutEngine* e = root->engine_.get(); e && e->isDirty()) changed = true;
        // Inside an island it may also have changed the tree's own solver, laid out already.
        if (UIView* top = rootRaw(); top != root && top->engine_ && top->engine_->isDirty()) changed = true;
    }
    walkSubviews(*this, [&](UIView& sub) {
        if (sub.walkedByLayoutPass()) {
            sub.layoutPass(sub.isLayoutIsland() ? &sub : root, changed);
        } else {
#ifdef TRADEHALL_DEBUG
            sub.checkNothingForLayoutPass();
#endif
        }
    });
    // Still marked when a visit below (or here) asked again, for the next
    // round or pass; so is a solver something changed after it was solved.
    bool pending = needsLayout_ || needsUpdateConstraints_ || visitedByEveryPass() ||
                   (engine_ && (engine_->isDirty() || engine_->isStale()));
    for (std::size_t i = 0; !pending && i < subviews_.size(); ++i) pending = subviews_[i]->walkedByLayoutPass();
    subtreeNeedsLayout_ = pending;
}

UIEdgeInsets UIView::safeAreaInsets() const {
    auto root = const_cast<UIView*>(this)->rootView();
    const auto* window = dynamic_cast<const UIWindow*>(root.get());
    if (!window) return {};
    const UIEdgeInsets screen = UIScreen::mainScreen().safeAreaInsets();
    const CGRect w = window->bounds();
    const CGRect r = convertRectToView(bounds(), window);
    const CGSize size = bounds().size;
    auto reach = [](CGFloat into, CGFloat limit) { return std::clamp<CGFloat>(into, 0, std::max<CGFloat>(0, limit)); };
    return {reach(w.origin.y + screen.top - r.origin.y, size.height),
            reach(w.origin.x + screen.left - r.origin.x, size.width),
            reach(r.maxY() - (w.maxY() - screen.bottom), size.height),
            reach(r.maxX() - (w.maxX() - screen.right), size.width)};
}

const std::shared_ptr<UILayoutGuide>& UIView::safeAreaLayoutGuide() {
    if (!safeAreaGuide_) {
        safeAreaGuide_ = std::make_shared<UILayoutGuide>(shared_from_this());
        setNeedsLayout();
    }
    return safeAreaGuide_;
}

UILayoutGuide::UILayoutGuide(const std::shared_ptr<UIView>& owner) : owner_(owner) {
    frameView_ = UIView::create(owner->bounds());
    frameView_->setHidden(true);
    frameView_->setUserInteractionEnabled(false);
    owner->addSubview(frameView_);
}

CGSize UIView::sizeThatFits(CGSize /*size*/) const {
    return bounds().size;
}

void UIView::sizeToFit() {
    const CGSize size = sizeThatFits(bounds().size);
    const CGRect f = frame();
    setFrame({f.origin, size});
}

void UIView::invalidateIntrinsicContentSize() {
    LayoutEngine::viewsMayHaveChanged();
    UIView* placing = placingEngineRoot();
    if (placing->engine_) {
        placing->engine_->intrinsicSizeDidChange(this);
        // A superview's mark below reaches the solver's view otherwise.
        if (placing == this) markForLayoutPass();
    }
    if (auto parent = superview()) parent->setNeedsLayout();
}

UILayoutPriority UIView::contentHuggingPriorityForAxis(UILayoutConstraintAxis axis) const {
    return hugging_[axis == UILayoutConstraintAxis::horizontal ? 0 : 1];
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    hugging_[axis == UILayoutConstraintAxis::horizontal ? 0 : 1] = priority;
    invalidateIntrinsicContentSize();
}

UILayoutPriority UIView::contentCompressionResistancePriorityForAxis(UILayoutConstraintAxis axis) const {
    return compression_[axis == UILayoutConstraintAxis::horizontal ? 0 : 1];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    compression_[axis == UILayoutConstraintAxis::horizontal ? 0 : 1] = priority;
    invalidateIntrinsicContentSize();
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translates == translatesAutoresizingMask_) return;
    // What an outside constraint reaches must stay in the outside solver.
    if (translates && ownsLayout_ && superview() && reachedFromOutside()) ownsLayout_ = false;
    // An island placed by constraints no longer is one: its size may come from inside.
    changeIslandStatus([&] { translatesAutoresizingMask_ = translates; });
    if (LayoutEngine* e = placingEngineRoot()->engine_.get()) e->translationDidChange(this);
    setNeedsLayout();
}

void UIView::addConstraint(const NSLayoutConstraintPtr& constraint) {
    if (constraint) constraint->setActive(true);
}

void UIView::addConstraints(const std::vector<NSLayoutConstraintPtr>& constraints) {
    for (const auto& c : constraints) addConstraint(c);
}

void UIView::removeConstraint(const NSLayoutConstraintPtr& constraint) {
    if (constraint && constraint->installedView().get() == this) constraint->setActive(false);
}

void UIView::removeConstraints(const std::vector<NSLayoutConstraintPtr>& constraints) {
    for (const auto& c : constraints) removeConstraint(c);
}

CGSize UIView::systemLayoutSizeFittingSize(CGSize target, UILayoutPriority horizontal,
                                           UILayoutPriority vertical) const {
    auto* self = const_cast<UIView*>(this);
    // A cell's content view is measured again on every reuse: the solver its
    // cell keeps already holds its constraints, so it answers in place when
    // nothing else there bears on them (the parent holds no constraint).
    if (auto parent = superview(); parent && translatesAutoresizingMask_ && !isLayoutIsland() &&
                                   parent.get() == self->placingEngineRoot() && parent->constraints_.empty()) {
        if (LayoutEngine* e = parent->engine_.get()) {
            // The trial leaves the solver to be solved again.
            auto size = e->fitTranslatingView(self, target, horizontal, vertical);
            parent->markForLayoutPass();
            if (size) return *size;
        }
    }
    LayoutEngine engine(self, true);
    std::vector<NSLayoutConstraint*> all;
    collectConstraints(all);
    for (auto* c : all) engine.addConstraint(c);
    engine.addFittingTarget(target, horizontal, vertical);
    engine.solve();
    return engine.solvedRootSize();
}

}  // namespace platform
