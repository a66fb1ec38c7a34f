/*
 * Turns a two-valued state into changes on views. An updater runs its items and then its callback;
 * each item asks its provider for the state's value and hands it to setStateValue, which writes
 * the property. A highlightable view stores its state first and then runs its updater on itself as
 * the fallback view. The input variant feeds that same setter from the begin and end editing
 * notifications, and its token list doubles as the flag for whether it is observing.
 */
#include "tradehall/base/kit/fields/EXViewStateUpdater.hpp"

#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/ui/CALayer.hpp"

namespace Tradehall {

// A colour path accepts a colour or none, and none clears the colour by setting null. The border
// width accepts only a number, so none leaves the old width in place and gives false.
bool setStateValue(platform::UIView& view, const std::string& keypath, const EXStateValue& value) {
    const auto* color = std::get_if<platform::UIColorPtr>(&value);
    const bool none = std::holds_alternative<std::monostate>(value);
    if (keypath == "backgroundColor" && (color || none)) {
        view.setBackgroundColor(color ? *color : nullptr);
        return true;
    }
    if (keypath == "layer.borderColor" && (color || none)) {
        view.layer()->setBorderColor(color ? *color : nullptr);
        return true;
    }
    if (keypath == "layer.borderWidth") {
        if (const auto* number = std::get_if<platform::CGFloat>(&value)) {
            view.layer()->setBorderWidth(*number);
            return true;
        }
    }
    return false;
}

EXViewStateConfigurationItem::EXViewStateConfigurationItem(std::weak_ptr<platform::UIView> target, std::string keypath,
                                                           Provider provider)
    : target(std::move(target)), keypath(std::move(keypath)), dynamicProvider(std::move(provider)) {}

// Both values are copied into the provider, so the item depends on nothing the caller keeps. With
// off 0 and on 0.5, state true yields 0.5.
std::shared_ptr<EXViewStateConfigurationItem> EXViewStateConfigurationItem::item(std::weak_ptr<platform::UIView> target,
                                                                                 std::string keypath, EXStateValue off,
                                                                                 EXStateValue on) {
    return std::make_shared<EXViewStateConfigurationItem>(std::move(target), std::move(keypath),
                                                          [off, on](bool state) { return state ? on : off; });
}

// A null colour becomes the empty value, which setStateValue treats as clearing the colour. The
// empty target never locks, so the item acts on whichever view is passed as the fallback, and one
// item can serve many views.
std::shared_ptr<EXViewStateConfigurationItem> EXViewStateConfigurationItem::backgroundColor(platform::UIColorPtr off,
                                                                                            platform::UIColorPtr on) {
    return item({}, "backgroundColor", off ? EXStateValue(off) : EXStateValue(),
                on ? EXStateValue(on) : EXStateValue());
}

std::shared_ptr<EXViewStateConfigurationItem> EXViewStateConfigurationItem::borderColor(platform::UIColorPtr off,
                                                                                        platform::UIColorPtr on) {
    return item({}, "layer.borderColor", off ? EXStateValue(off) : EXStateValue(),
                on ? EXStateValue(on) : EXStateValue());
}

std::shared_ptr<EXViewStateConfigurationItem> EXViewStateConfigurationItem::borderWidth(platform::CGFloat off,
                                                                                        platform::CGFloat on) {
    return item({}, "layer.borderWidth", off, on);
}

void EXViewStateConfigurationItem::invoke(platform::UIView* fallback, bool state) const {
    // The locked pointer stays in scope to the end, so the target cannot be destroyed while it is
    // being changed.
    auto alive = target.lock();
    platform::UIView* view = alive ? alive.get() : fallback;
    if (!view || !dynamicProvider) return;
    setStateValue(*view, keypath, dynamicProvider(state));
}

std::shared_ptr<EXViewStateUpdater> EXViewStateUpdater::create(std::function<void(bool)> updater) {
    auto made = std::make_shared<EXViewStateUpdater>();
    made->dynamicUpdater = std::move(updater);
    return made;
}

std::shared_ptr<EXViewStateUpdater> EXViewStateUpdater::create(std::vector<EXViewStateConfigurationItemPtr> items) {
    auto made = std::make_shared<EXViewStateUpdater>();
    made->dynamicItems = std::move(items);
    return made;
}

// Null items are skipped. As the callback comes last, it sees what the items set and can override
// it.
void EXViewStateUpdater::invokeWith(platform::UIView* fallback, bool state) const {
    for (const auto& item : dynamicItems)
        if (item) item->invoke(fallback, state);
    if (dynamicUpdater) dynamicUpdater(state);
}

const std::vector<EXViewStateConfigurationItemPtr>& defaultHighlightItems() {
    // The items carry no target, so all views can share them. The colour object is fetched on the
    // first call and reused after that. State false gives width 0 and no colour, state true width
    // 0.5 and "main1".
    static const std::vector<EXViewStateConfigurationItemPtr> items = {
        EXViewStateConfigurationItem::borderWidth(0, 0.5),
        EXViewStateConfigurationItem::borderColor(nullptr, Keelbase::UIColorEx().main1()),
    };
    return items;
}

void EXHighlightable::setHighlighted(bool highlighted) {
    // Stored before the updater runs, so a callback that reads isHighlighted() sees the new state.
    highlighted_ = highlighted;
    applyHighlight();
}

void EXHighlightable::setHighlightUpdater(EXViewStateUpdaterPtr updater) {
    updater_ = std::move(updater);
    applyHighlight();
}

// Does nothing without an updater. It calls the pure virtual highlightView(), so an updater must
// not be run from this class's constructor.
void EXHighlightable::applyHighlight() {
    // Held while it runs: a callback may install another updater.
    if (auto updater = updater_) updater->invokeWith(&highlightView(), highlighted_);
}

void EXInputHighlightable::setHighlightObserving(bool observing) {
    // Repeating the current setting must stop here, or a second pair of observers would be
    // registered and each notification handled twice.
    if (observing == highlightObserving()) return;
    if (!observing) {
        for (auto& token : observers_) token.remove();
        observers_.clear();
        return;
    }
    // Installing the defaults also applies them at once, so the view matches its current state
    // before the first notification arrives.
    if (!highlightUpdater()) setHighlightUpdater(EXViewStateUpdater::create(defaultHighlightItems()));
    std::weak_ptr<platform::UIView> weakView = highlightView().weak_from_this();
    // Makes one handler per state: follow(true) for begin and follow(false) for end. The check of
    // highlightObserving() makes a handler that still runs after observing was switched off do
    // nothing.
    auto follow = [weakView, this](bool state) {
        return [weakView, this, state](const platform::Notification&) {
            // The tokens die with the view, so `this` is alive while the view is.
            if (auto view = weakView.lock(); view && highlightObserving()) setHighlighted(state);
        };
    };
    auto& center = platform::NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver(textDidBeginEditingNotification(), textEditingStateObject(), follow(true)));
    observers_.push_back(center.addObserver(textDidEndEditingNotification(), textEditingStateObject(), follow(false)));
}

}  // namespace Tradehall
