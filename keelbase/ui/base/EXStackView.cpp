/*
 * Lays out the arranged views through the base stack view, then centres a separator in the gap
 * between each two visible neighbours. Configuration changes do not touch the separators: they
 * mark the layout as stale, and the layout pass rebuilds the separator list from current state.
 * That pass also links the configuration weakly to its stack view, which is how hiding a
 * configuration later reaches the screen.
 */
#include "keelbase/ui/base/EXStackView.hpp"

#include <algorithm>

#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::UILayoutConstraintAxis;

const EXStackView::Configuration& EXStackView::Configuration::defaultConfiguration() {
    // The theme colour is read whenever the separator is drawn, so a theme
    // change reaches separators built from this one shared value.
    static const Configuration value(
        platform::UIColor::dynamic([](const platform::UITraitCollection&) { return UIColorEx().fill5(); }), -1, -1, -1);
    return value;
}

CGFloat EXStackView::Configuration::pixelOfOne() {
    // The scale is read once and kept for the life of the program; at scale 3 the value is a third
    // of a point.
    static const CGFloat value = 1 / platform::UIScreen::mainScreen().scale();
    return value;
}

void EXStackView::Configuration::setHidden(bool hidden) {
    isHidden_ = hidden;
    // The link is set during a layout pass, so before the first one only the flag changes and that
    // pass picks it up.
    if (auto stack = stackView_.lock()) {
        stack->setNeedsLayout();
        if (stack->superview()) stack->layoutIfNeeded();
    }
}

std::shared_ptr<EXStackView> EXStackView::create(const std::vector<std::shared_ptr<platform::UIView>>& arranged) {
    auto stack = std::make_shared<EXStackView>();
    for (const auto& view : arranged) stack->addArrangedSubview(view);
    return stack;
}

EXStackView::EXStackView(const platform::CGRect& frame)
    : platform::UIStackView(frame), separatorConfiguration_(Configuration::defaultConfiguration()) {}

void EXStackView::setSeparatorConfiguration(std::optional<Configuration> configuration) {
    separatorConfiguration_ = std::move(configuration);
    configurationDidChange();
}

void EXStackView::configurationDidChange() {
    if (isLayoutDisabled_) return;
    setNeedsLayout();
    // Outside a view tree the pass is left pending.
    if (superview()) layoutIfNeeded();
}

void EXStackView::layoutSubviews() {
    platform::UIStackView::layoutSubviews();

    // Every pass places the separators afresh from the current state. The
    // views of the last pass are reused for it, so a pass builds no views
    // unless the count grows; the ones left over leave the tree.
    std::vector<std::shared_ptr<Separator>> previous = std::move(separators_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before being
    // refilled.
    separators_.clear();
    const auto dropUnused = [&] {
        // Views are reused from the front, so those past the new count are the surplus. On an
        // early return the new list is empty and all the old ones go.
        for (std::size_t i = separators_.size(); i < previous.size(); ++i) previous[i]->removeFromSuperview();
    };

    isLayoutDisabled_ = true;
    if (separatorConfiguration_) {
        // shared_from_this needs a shared owner, so the stack view must be held by a shared_ptr
        // before it is laid out.
        separatorConfiguration_->stackView_ = std::static_pointer_cast<EXStackView>(shared_from_this());
    }
    isLayoutDisabled_ = false;

    if (!separatorConfiguration_ || separatorConfiguration_->isHidden()) return dropUnused();
    const Configuration& configuration = *separatorConfiguration_;

    std::vector<std::shared_ptr<platform::UIView>> visible;
    for (const auto& view : arrangedSubviews()) {
        if (!view->isHidden() && view->alpha() > 0.01) visible.push_back(view);
    }
    if (visible.size() < 2) return dropUnused();

    const platform::CGRect b = bounds();
    if (b.size.width <= 0 || b.size.height <= 0) return dropUnused();

    const CGFloat pixel = Configuration::pixelOfOne();
    const bool vertical = axis() == UILayoutConstraintAxis::vertical;
    // A size below one pixel is derived: in a vertical stack 300 points wide at scale 3, the
    // separator becomes 300 wide and a third of a point high.
    const CGFloat w = configuration.width >= pixel ? configuration.width : (vertical ? b.size.width : pixel);
    const CGFloat h = configuration.height >= pixel ? configuration.height : (vertical ? pixel : b.size.height);
    CGFloat radius = configuration.cornerRadius;
    if (radius < 0) {
        // Half the shorter side gives fully rounded ends: a height of 4 gives radius 2. For a
        // one-pixel line, half is less than a pixel and the corners stay square.
        const CGFloat half = std::min(w, h) / 2;
        radius = half < pixel ? 0 : half;
    }

    for (std::size_t i = 0; i + 1 < visible.size(); ++i) {
        const platform::CGRect first = visible[i]->frame(), second = visible[i + 1]->frame();
        std::shared_ptr<Separator> separator;
        if (i < previous.size()) {
            separator = previous[i];
            separator->setBounds({0, 0, w, h});
        } else {
            separator = std::make_shared<Separator>(platform::CGRect{0, 0, w, h});
        }
        separator->setBackgroundColor(configuration.color);
        separator->layer()->setCornerRadius(radius);
        separator->layer()->setMasksToBounds(radius > 0);
        if (vertical) {
            // The centre lies midway across the gap: with the first view ending at 40 and the next
            // starting at 48, it is at 44.
            separator->setCenter({b.midX(), (first.maxY() + second.minY()) / 2});
        } else {
            separator->setCenter({(first.maxX() + second.minX()) / 2, b.midY()});
        }
        separators_.push_back(std::move(separator));
    }
    dropUnused();

    // Separators lie above the arranged views, in order, as plain subviews.
    const auto& subs = subviews();
    // Compares the tail of the subviews with the separators, so an order that is already right
    // causes no tree changes during layout. The size test comes first because it keeps the tail's
    // start inside the list.
    const bool onTop = subs.size() >= separators_.size() &&
                       std::equal(separators_.begin(), separators_.end(), subs.end() - separators_.size(),
                                  [](const auto& a, const auto& b) { return a == b; });
    if (!onTop) {
        // Each separator in turn goes to the front, so together they end up last and in list
        // order.
        for (const auto& separator : separators_) {
            if (separator->superview().get() == this) {
                bringSubviewToFront(separator);
            } else {
                addSubview(separator);
            }
        }
    }
}

}  // namespace Keelbase
