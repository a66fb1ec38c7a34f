/*
 * Rolls cells upward one at a time, asking a data source for the views and telling a delegate
 * about taps. Each call to timerHandle places the incoming cell below the visible area, advances
 * the index and animates both cells; the completion then makes the incoming cell current and puts
 * the old one in the reuse list. The isAnimating flag keeps rolls from overlapping. Data source
 * and delegate are held weakly, so their owners must keep them alive.
 */
#include "tradehall/base/kit/views/controls/EXMarqueenView.hpp"

#include <algorithm>

#include "platform/animation/UIViewAnimation.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Tradehall {

std::shared_ptr<EXMarqueenView> EXMarqueenView::create(const platform::CGRect& frame) {
    auto marquee = std::make_shared<EXMarqueenView>(frame);
    marquee->build();
    return marquee;
}

EXMarqueenView::EXMarqueenView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXMarqueenView::build() {
    setClipsToBounds(true);
    std::weak_ptr<EXMarqueenView> weak = std::static_pointer_cast<EXMarqueenView>(shared_from_this());
    // The view owns the recognizer, so a strong capture here would form a cycle and keep both
    // alive.
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->handleCellTapAction();
    }));
}

void EXMarqueenView::touchesBegan(const platform::UITouchSet&, const platform::UIEvent*) {}

void EXMarqueenView::dropFromReuse(const EXMarqueenCellPtr& cell) {
    reuseCells.erase(std::remove(reuseCells.begin(), reuseCells.end(), cell), reuseCells.end());
}

// With 3 items and index 2, next wraps to 0. timerHandle then raises the index to 3, and the check
// at the top of the following call brings it back to 0, matching the cell in view.
void EXMarqueenView::prepareCells() {
    auto source = dataSource.lock();
    if (!source) return;
    const int n = source->numberOfItems(*this);
    if (n <= 0) return;
    if (currentIndex > n - 1) currentIndex = 0;
    const auto size = bounds().size;
    // A missing current cell is placed first; the incoming one always follows,
    // so even the first roll brings the next entry into view.
    if (!currentCell) {
        currentCell = source->cellForItem(*this, currentIndex);
        if (!currentCell) return;
        currentCell->setFrame({{0, 0}, size});
        addSubview(currentCell);
    }
    const int next = currentIndex + 1 > n - 1 ? 0 : currentIndex + 1;
    willShowCell = source->cellForItem(*this, next);
    if (willShowCell) {
        willShowCell->setFrame({{0, size.height}, size});
        addSubview(willShowCell);
    }
    // Cells now on screen leave the reuse list only after the data source had its chance to take
    // them from it; left there, a visible cell could be handed out again.
    dropFromReuse(currentCell);
    if (willShowCell) dropFromReuse(willShowCell);
}

void EXMarqueenView::timerHandle() {
    if (isAnimating) return;
    prepareCells();
    // Advanced before the animation ends, so a tap during a roll reports the entry coming in.
    ++currentIndex;
    isAnimating = true;
    const auto size = bounds().size;
    auto outgoing = currentCell;
    auto incoming = willShowCell;
    std::weak_ptr<EXMarqueenView> weak = std::static_pointer_cast<EXMarqueenView>(shared_from_this());
    platform::UIViewAnimation::animate(
        0.5,
        [&] {
            // For a height of 30, the outgoing cell moves from 0 to -30 while the incoming one
            // moves from 30 to 0.
            if (outgoing) outgoing->setFrame({{0, -size.height}, size});
            if (incoming) incoming->setFrame({{0, 0}, size});
        },
        [weak, outgoing, incoming](bool) {
            auto self = weak.lock();
            if (!self) return;
            if (outgoing && incoming) {
                self->reuseCells.push_back(outgoing);
                outgoing->removeFromSuperview();
                self->currentCell = incoming;
                self->willShowCell = nullptr;
            }
            // Cleared even when a cell was missing, or every later tick would be ignored.
            self->isAnimating = false;
        });
}

void EXMarqueenView::handleCellTapAction() {
    if (auto source = dataSource.lock()) {
        const int n = source->numberOfItems(*this);
        // The index can equal the item count after a roll past the last entry, so it is wrapped
        // before being reported.
        if (currentIndex > n - 1) currentIndex = 0;
    }
    if (auto listener = delegate.lock()) listener->didSelectItem(*this, currentIndex);
}

}  // namespace Tradehall
