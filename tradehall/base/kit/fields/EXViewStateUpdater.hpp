#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// A value a state gives a key path: none, a number or a colour.
using EXStateValue = std::variant<std::monostate, platform::CGFloat, platform::UIColorPtr>;

// Sets a view's key path ("backgroundColor", "layer.borderColor",
// "layer.borderWidth") to a value; other paths and values of the wrong kind
// change nothing. True when something was set.
bool setStateValue(platform::UIView& view, const std::string& keypath, const EXStateValue& value);

// One reaction: the key path of a view set to what the provider gives for a state.
class EXViewStateConfigurationItem {
public:
    using Provider = std::function<EXStateValue(bool)>;
    EXViewStateConfigurationItem(std::weak_ptr<platform::UIView> target, std::string keypath, Provider provider);

    static std::shared_ptr<EXViewStateConfigurationItem> item(std::weak_ptr<platform::UIView> target,
                                                              std::string keypath, EXStateValue off, EXStateValue on);
    static std::shared_ptr<EXViewStateConfigurationItem> backgroundColor(platform::UIColorPtr off,
                                                                         platform::UIColorPtr on);
    static std::shared_ptr<EXViewStateConfigurationItem> borderColor(platform::UIColorPtr off, platform::UIColorPtr on);
    static std::shared_ptr<EXViewStateConfigurationItem> borderWidth(platform::CGFloat off, platform::CGFloat on);

    // Held weakly, so reactions never keep the views they change alive.
    std::weak_ptr<platform::UIView> target;
    const std::string keypath;
    const Provider dynamicProvider;

    // Acts on `target` while it lives, else on `fallback`; with neither, nothing.
    void invoke(platform::UIView* fallback, bool state) const;
};

using EXViewStateConfigurationItemPtr = std::shared_ptr<EXViewStateConfigurationItem>;

// Reactions run together for a state: the items in order, then the callback.
class EXViewStateUpdater {
public:
    static std::shared_ptr<EXViewStateUpdater> create(std::function<void(bool)> updater);
    static std::shared_ptr<EXViewStateUpdater> create(std::vector<EXViewStateConfigurationItemPtr> items);

    std::function<void(bool)> dynamicUpdater;
    std::vector<EXViewStateConfigurationItemPtr> dynamicItems;

    void invokeWith(platform::UIView* fallback, bool state) const;
};

using EXViewStateUpdaterPtr = std::shared_ptr<EXViewStateUpdater>;

// A 0.5-point "main1" border while highlighted, none otherwise; made once.
const std::vector<EXViewStateConfigurationItemPtr>& defaultHighlightItems();

// A view with a two-valued highlight state and an updater run on each write of it.
class EXHighlightable {
public:
    virtual ~EXHighlightable() = default;

    bool isHighlighted() const { return highlighted_; }
    // Writing the same state again runs the updater again.
    void setHighlighted(bool highlighted);
    const EXViewStateUpdaterPtr& highlightUpdater() const { return updater_; }
    // Installs the updater and runs it at once for the current state.
    void setHighlightUpdater(EXViewStateUpdaterPtr updater);

protected:
    // The view the updater's items fall back to.
    virtual platform::UIView& highlightView() = 0;

private:
    void applyHighlight();
    bool highlighted_ = false;
    EXViewStateUpdaterPtr updater_;
};

// A highlightable view whose text input's editing notifications can drive the state.
class EXInputHighlightable : public EXHighlightable {
public:
    bool highlightObserving() const { return !observers_.empty(); }
    // On: installs the default items when there is no updater, then follows
    // begin and end editing of `textEditingStateObject` only. Off: stops
    // following; state and updater stay.
    void setHighlightObserving(bool observing);

    virtual platform::NotificationName textDidBeginEditingNotification() const = 0;
    virtual platform::NotificationName textDidEndEditingNotification() const = 0;
    virtual const void* textEditingStateObject() const = 0;

private:
    std::vector<platform::ObserverToken> observers_;
};

}  // namespace Tradehall
