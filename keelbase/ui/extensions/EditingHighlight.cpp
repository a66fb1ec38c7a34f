/*
 * Recolours a view as a text field begins and ends editing. Two subscriptions share one copy of
 * the colour callbacks; each event checks that guard and view still live, asks for its colour and
 * hands it to paint.
 */
#include "keelbase/ui/extensions/EditingHighlight.hpp"

#include "libs/rx/UIBindings.hpp"
#include "platform/ui/CALayer.hpp"

namespace Keelbase {

namespace {

void paint(platform::UIView& view, bool borderMode, const platform::UIColorPtr& color) {
    if (borderMode)
        view.layer()->setBorderColor(color);
    else
        view.setBackgroundColor(color);
}

}  // namespace

void bindEditingHighlight(const std::shared_ptr<platform::UITextField>& input,
                          const std::shared_ptr<platform::UIView>& view, bool borderMode,
                          EditingHighlightColors colors, std::weak_ptr<const void> guard, rx::DisposeBag& bag) {
    if (!input || !view) return;
    std::weak_ptr<platform::UIView> weakView = view;
    // Both handlers outlive this call, so the callbacks move to shared storage that they keep
    // alive.
    auto shared = std::make_shared<EditingHighlightColors>(std::move(colors));
    rx::ui::controlEvent(input, platform::UIControlEventEditingDidBegin)
        .subscribe([guard, weakView, borderMode, shared](const rx::Unit&) {
            // A guard that is empty from the start never locks, so nothing would ever be painted.
            auto alive = guard.lock();
            auto target = weakView.lock();
            if (!alive || !target || !shared->editing) return;
            paint(*target, borderMode, shared->editing());
        })
        .disposed(bag);
    rx::ui::controlEvent(input, platform::UIControlEventEditingDidEnd)
        .subscribe([guard, weakView, borderMode, shared](const rx::Unit&) {
            auto alive = guard.lock();
            auto target = weakView.lock();
            if (!alive || !target) return;
            // Without an end callback for this mode the view keeps the editing colour.
            const auto& end = borderMode ? shared->endBorder : shared->endBackground;
            if (end) paint(*target, borderMode, end());
        })
        .disposed(bag);
}

}  // namespace Keelbase
