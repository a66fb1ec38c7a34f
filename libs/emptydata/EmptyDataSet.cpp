/*
 * Shows a placeholder view inside a scroll view while its list has no items. Setting a source or
 * delegate attaches one shared state record to the scroll view and registers a reload observer, so
 * each later reload runs the decision again. That decision either hides the placeholder or refills
 * it from the source: a custom view, or an image, title, description and button. The placeholder
 * then stacks its parts in a centred column. Source and delegate are held weakly, so the caller
 * must keep them alive.
 */
#include "libs/emptydata/EmptyDataSet.hpp"

#include <algorithm>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UITableView.hpp"

namespace emptydata {

using platform::CGRect;
using platform::CGSize;
using platform::UIButton;

namespace {

const std::string kStateKey = "emptydata.state";

// Hangs off the scroll view as an associated object. `view` is made on the first showing and kept
// after hiding, so `visible`, not a non-null `view`, tells whether the placeholder is on screen.
struct State {
    std::weak_ptr<EmptyDataSetSource> source;
    std::weak_ptr<EmptyDataSetDelegate> delegate;
    std::size_t reloadObserver = 0;
    std::shared_ptr<EmptyDataSetView> view;
    bool visible = false;
};

// Lookups pass `create` as false, so merely asking about a scroll view attaches nothing to it. The
// setters pass true.
std::shared_ptr<State> stateOf(UIScrollView& scrollView, bool create) {
    if (scrollView.hasAssociatedObject(kStateKey)) {
        // The pointer form of `any_cast` gives null on a type mismatch instead of throwing, and
        // the code then goes on as if no state were stored.
        if (auto* state = std::any_cast<std::shared_ptr<State>>(&scrollView.associatedObject(kStateKey))) return *state;
    }
    if (!create) return nullptr;
    auto state = std::make_shared<State>();
    scrollView.associatedObject(kStateKey) = state;
    // Every full reload of the list asks the questions again.
    std::weak_ptr<UIView> weak = scrollView.weak_from_this();
    // Registered only when the state is created, so calling the setters again adds no second
    // observer. The weak capture keeps the callback from prolonging the scroll view's life.
    state->reloadObserver = scrollView.addReloadObserver([weak] {
        if (auto scroll = std::static_pointer_cast<UIScrollView>(weak.lock())) reloadEmptyDataSet(*scroll);
    });
    return state;
}

std::shared_ptr<EmptyDataSetView> makeView(UIScrollView& scrollView, const std::shared_ptr<State>& state) {
    auto view = std::make_shared<EmptyDataSetView>();
    view->addSubview(view->contentView());
    // Shown before its list is laid out, it still grows with the list.
    view->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    std::weak_ptr<UIView> weakScroll = scrollView.weak_from_this();
    // The state owns the view and the view's handlers own these captures, so a strong pointer to
    // the state here would form a cycle that never frees.
    std::weak_ptr<State> weakState = state;
    auto viewTap = std::make_shared<platform::UITapGestureRecognizer>([weakScroll, weakState](auto& tap) {
        auto scroll = std::static_pointer_cast<UIScrollView>(weakScroll.lock());
        auto st = weakState.lock();
        if (!scroll || !st || tap.state() != platform::UIGestureRecognizer::State::ended) return;
        // The delegate is looked up at tap time, so one set or replaced after the view was made
        // still gets the tap.
        if (auto delegate = st->delegate.lock(); delegate && st->view)
            delegate->emptyDataSetDidTapView(*scroll, *st->view);
    });
    // A tap on the button is the button's as well: the view's tap must not take it away.
    viewTap->cancelsTouchesInView = false;
    view->addGestureRecognizer(viewTap);
    view->button()->addTarget(
        [weakScroll, weakState](platform::UIControl& sender, const platform::UIEvent*) {
            auto scroll = std::static_pointer_cast<UIScrollView>(weakScroll.lock());
            auto st = weakState.lock();
            if (!scroll || !st) return;
            if (auto delegate = st->delegate.lock())
                delegate->emptyDataSetDidTapButton(*scroll, static_cast<UIButton&>(sender));
        },
        platform::UIControlEventTouchUpInside);
    return view;
}

// Does nothing unless the placeholder is showing, so repeated reloads of a filled list send no
// disappear callbacks.
void hide(UIScrollView& scrollView, State& state) {
    if (!state.visible) return;
    // Locked once, so both callbacks reach the same object even if the delegate is replaced during
    // the first.
    auto delegate = state.delegate.lock();
    if (delegate) delegate->emptyDataSetWillDisappear(scrollView);
    if (state.view) {
        state.view->prepareForReuse();
        state.view->removeFromSuperview();
    }
    // Cleared before the last callback, so a delegate asking there already sees the placeholder as
    // gone.
    state.visible = false;
    scrollView.setScrollEnabled(true);
    if (delegate) delegate->emptyDataSetDidDisappear(scrollView);
}

}  // namespace

// --- View ---

EmptyDataSetView::EmptyDataSetView() {
    setClipsToBounds(true);
    // A list filled before its first layout has no size yet: the placeholder grows with it.
    setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    // Added once the view is held (`makeView`): added here its content would
    // have no way up to it, and its texts no way up to their list.
    contentView_ = UIView::create();

    // The parts are created here but not added to the content view; a reload adds just those that
    // have something to show.
    imageView_ = platform::UIImageView::create();
    imageView_->setContentMode(platform::UIViewContentMode::scaleAspectFit);

    titleLabel_ = platform::UILabel::create();
    titleLabel_->setFont(platform::UIFont::systemFontOfSize(27));
    // Greys dark enough to read on a white list (4.5:1 and more).
    titleLabel_->setTextColor(UIColor::colorWithWhite(0.4));
    titleLabel_->setTextAlignment(platform::NSTextAlignment::center);
    // Zero means no line limit, so long text wraps and the measured height grows with it.
    titleLabel_->setNumberOfLines(0);

    detailLabel_ = platform::UILabel::create();
    detailLabel_->setFont(platform::UIFont::systemFontOfSize(17));
    detailLabel_->setTextColor(UIColor::colorWithWhite(0.4));
    detailLabel_->setTextAlignment(platform::NSTextAlignment::center);
    detailLabel_->setNumberOfLines(0);

    button_ = UIButton::create();
}

// Passing null just drops the current custom view. While one is set, layout measures it alone and
// ignores the other parts.
void EmptyDataSetView::setCustomView(std::shared_ptr<UIView> view) {
    if (customView_) customView_->removeFromSuperview();
    customView_ = std::move(view);
    if (customView_) contentView_->addSubview(customView_);
    setNeedsLayout();
}

void EmptyDataSetView::prepareForReuse() {
    // Loops over a copy, because each removal changes the content view's own list of subviews.
    for (const auto& sub : std::vector<std::shared_ptr<UIView>>(contentView_->subviews())) sub->removeFromSuperview();
    customView_.reset();
    imageView_->setImage(nullptr);
    titleLabel_->setAttributedText(nullptr);
    detailLabel_->setAttributedText(nullptr);
    for (unsigned state : {platform::UIControlStateNormal, platform::UIControlStateHighlighted}) {
        button_->setAttributedTitle(nullptr, state);
        button_->setImage(nullptr, state);
    }
    verticalOffset = 0;
    verticalSpace = 11;
}

void EmptyDataSetView::layoutSubviews() {
    const CGRect b = bounds();
    // The side padding is a sixteenth of the width but at least 16. A width of 320 gives 20 and
    // leaves 280 for the parts; a width of 200 rounds to 13, is raised to 16 and leaves 168.
    // Before the first layout the width is 0, and the outer clamp keeps the result from going
    // negative.
    const CGFloat padding = std::max<CGFloat>(16, std::round(b.size.width / 16));
    const CGFloat maxWidth = std::max<CGFloat>(0, b.size.width - 2 * padding);

    // The parts in order from the top, each with its size.
    std::vector<std::pair<UIView*, CGSize>> parts;
    if (customView_) {
        // Width and height are chosen separately: the intrinsic size if positive, else the view's
        // current size, else the whole placeholder. The padding limit does not apply to a custom
        // view.
        const CGSize natural = customView_->intrinsicContentSize();
        const CGSize own = customView_->bounds().size;
        parts.push_back({customView_.get(),
                         {natural.width > 0 ? natural.width : (own.width > 0 ? own.width : b.size.width),
                          natural.height > 0 ? natural.height : (own.height > 0 ? own.height : b.size.height)}});
    } else {
        for (const auto& sub : contentView_->subviews()) {
            // The image can be read without a null check because the image view is added only
            // after it gets an image, and `prepareForReuse` removes it before clearing that image.
            CGSize size = sub == imageView_ ? imageView_->image()->size() : sub->sizeThatFits({maxWidth, 100000});
            size.width = std::min(size.width, maxWidth);
            parts.push_back({sub.get(), size});
        }
    }
    const CGFloat space = customView_ ? 0 : verticalSpace;
    CGFloat width = 0, height = 0;
    for (const auto& [view, size] : parts) {
        width = std::max(width, size.width);
        height += size.height;
    }
    // The spacing goes between parts only. The guard matters with no parts, where the unsigned
    // `size() - 1` would wrap to a huge number.
    if (parts.size() > 1) height += space * static_cast<CGFloat>(parts.size() - 1);

    // Parts 40 and 20 high with a spacing of 11 make a column of 71. In a height of 480 with no
    // offset it starts at 204.5, and the second part sits at 51 inside it.
    contentView_->setFrame({(b.size.width - width) / 2, (b.size.height - height) / 2 + verticalOffset, width, height});
    CGFloat y = 0;
    for (const auto& [view, size] : parts) {
        view->setFrame({(width - size.width) / 2, y, size.width, size.height});
        y += size.height + space;
    }
}

// --- Attaching and reloading ---

void setEmptyDataSetSource(UIScrollView& scrollView, std::weak_ptr<EmptyDataSetSource> source) {
    auto state = stateOf(scrollView, true);
    state->source = std::move(source);
    // A null or expired source hides the placeholder at once, while a live one shows nothing until
    // the next reload.
    if (!state->source.lock()) hide(scrollView, *state);
}

void setEmptyDataSetDelegate(UIScrollView& scrollView, std::weak_ptr<EmptyDataSetDelegate> delegate) {
    stateOf(scrollView, true)->delegate = std::move(delegate);
}

std::shared_ptr<EmptyDataSetSource> emptyDataSetSource(UIScrollView& scrollView) {
    auto state = stateOf(scrollView, false);
    return state ? state->source.lock() : nullptr;
}

std::shared_ptr<EmptyDataSetDelegate> emptyDataSetDelegate(UIScrollView& scrollView) {
    auto state = stateOf(scrollView, false);
    return state ? state->delegate.lock() : nullptr;
}

// A scroll view that is neither a table nor a collection counts 0 items, so it is treated as
// empty.
int itemsCount(UIScrollView& scrollView) {
    int items = 0;
    if (auto* table = dynamic_cast<platform::UITableView*>(&scrollView)) {
        for (int s = 0, n = table->numberOfSections(); s < n; ++s) items += table->numberOfRowsInSection(s);
    } else if (auto* collection = dynamic_cast<platform::UICollectionView*>(&scrollView)) {
        for (int s = 0, n = collection->numberOfSections(); s < n; ++s) items += collection->numberOfItemsInSection(s);
    }
    return items;
}

void reloadEmptyDataSet(UIScrollView& scrollView) {
    auto state = stateOf(scrollView, false);
    if (!state) return;
    auto source = state->source.lock();
    if (!source) {
        hide(scrollView, *state);
        return;
    }
    auto delegate = state->delegate.lock();
    const bool shouldDisplay = !delegate || delegate->emptyDataSetShouldDisplay(scrollView);
    // Forcing wins over both the item count and a refusal from `emptyDataSetShouldDisplay`.
    const bool forced = delegate && delegate->emptyDataSetShouldBeForcedToDisplay(scrollView);
    if (!forced && (!shouldDisplay || itemsCount(scrollView) > 0)) {
        hide(scrollView, *state);
        return;
    }

    // Runs on each reload that shows the placeholder, even if it is already visible, so appear
    // callbacks can outnumber disappear ones.
    if (delegate) delegate->emptyDataSetWillAppear(scrollView);
    if (!state->view) state->view = makeView(scrollView, state);
    auto& view = *state->view;
    // Index 0 puts the placeholder behind the scroll view's other subviews.
    if (view.superview().get() != &scrollView) scrollView.insertSubview(state->view, 0);
    // Must come before the filling below: it drops parts left from the last reload and resets the
    // offset and spacing that are set further down.
    view.prepareForReuse();

    // A custom view takes precedence, and the source is then not asked for image, texts or button.
    if (auto custom = source->customViewForEmptyDataSet(scrollView)) {
        view.setCustomView(custom);
    } else {
        auto content = view.contentView();
        if (auto image = source->imageForEmptyDataSet(scrollView)) {
            view.imageView()->setImage(image);
            content->addSubview(view.imageView());
        }
        // An empty text is skipped like a missing one, so it leaves no stray gap in the column.
        // The order of these additions is the order from top to bottom.
        if (auto title = source->titleForEmptyDataSet(scrollView); title && title->length() > 0) {
            view.titleLabel()->setAttributedText(title);
            content->addSubview(view.titleLabel());
        }
        if (auto detail = source->descriptionForEmptyDataSet(scrollView); detail && detail->length() > 0) {
            view.detailLabel()->setAttributedText(detail);
            content->addSubview(view.detailLabel());
        }
        // A title or an image for either state is enough to show the button.
        bool hasButton = false;
        for (unsigned st : {platform::UIControlStateNormal, platform::UIControlStateHighlighted}) {
            if (auto title = source->buttonTitleForEmptyDataSet(scrollView, st)) {
                view.button()->setAttributedTitle(title, st);
                hasButton = true;
            }
            if (auto image = source->buttonImageForEmptyDataSet(scrollView, st)) {
                view.button()->setImage(image, st);
                hasButton = true;
            }
        }
        if (hasButton) content->addSubview(view.button());
    }
    view.verticalOffset = source->verticalOffsetForEmptyDataSet(scrollView);
    view.verticalSpace = source->spaceHeightForEmptyDataSet(scrollView);
    view.setBackgroundColor(source->backgroundColorForEmptyDataSet(scrollView));
    view.setHidden(false);
    // Without a delegate the defaults differ: touches are allowed here, but scrolling below is
    // switched off until the placeholder hides.
    view.setUserInteractionEnabled(!delegate || delegate->emptyDataSetShouldAllowTouch(scrollView));
    view.setFrame({0, 0, scrollView.bounds().size.width, scrollView.bounds().size.height});
    view.setNeedsLayout();
    // Lays out right away, so the parts have their frames before the delegate hears that the
    // placeholder appeared.
    view.layoutIfNeeded();
    scrollView.setScrollEnabled(delegate && delegate->emptyDataSetShouldAllowScroll(scrollView));
    state->visible = true;
    if (delegate) delegate->emptyDataSetDidAppear(scrollView);
}

bool isEmptyDataSetVisible(UIScrollView& scrollView) {
    auto state = stateOf(scrollView, false);
    return state && state->visible;
}

std::shared_ptr<EmptyDataSetView> emptyDataSetView(UIScrollView& scrollView) {
    auto state = stateOf(scrollView, false);
    // Returns null while hidden, although the state still keeps the view for the next showing.
    return state && state->visible ? state->view : nullptr;
}

}  // namespace emptydata
